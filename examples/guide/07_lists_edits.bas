REM A to-do list: type a task, press Add; the list keeps them sorted.
LABEL ADD_TASK
EDIT 1
LEFT 1, 10
TOP 1, 10
WIDTH 1, 200
BUTTON 2
CAPTION 2, "Add"
LEFT 2, 220
TOP 2, 8
LIST 3
LEFT 3, 10
TOP 3, 40
WIDTH 3, 285
SORT_ON 3
ON_CLICK 2, ADD_TASK
TEXT 1, "water the plants"
GOSUB ADD_TASK
TEXT 1, "buy bread"
GOSUB ADD_TASK
PRINT COUNT(3); " tasks, the first is: "; ITEM_READ$(3, 1)
END

ADD_TASK:
IF TRIM$(TEXT$(1)) <> "" THEN ITEM_ADD 3, TRIM$(TEXT$(1))
TEXT 1, ""
SET_FOCUS 1
RETURN
REM expect: 2 tasks, the first is: buy bread

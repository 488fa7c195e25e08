REM sheet: an order form whose lines go into a Calc workbook. Calc works out
REM each line and the total with formulas; the total is shown on the form and
REM copied to the clipboard. Change a quantity or a price and press "Add up".
REM Closing the window ends Calc (it asks whether to keep the workbook).
DIM I%, ROW$, TOTAL$
LABEL ADD_UP, CLOSING
CAPTION 0, "Order"
WIDTH 0, 380
HEIGHT 0, 200
ALPHA 1
CAPTION 1, "Item"
LEFT 1, 10
TOP 1, 10
ALPHA 2
CAPTION 2, "Quantity"
LEFT 2, 150
TOP 2, 10
ALPHA 3
CAPTION 3, "Price"
LEFT 3, 250
TOP 3, 10
REM Three order lines: edit boxes 11-13, 21-23 and 31-33 (item, quantity, price).
FOR I% = 1 TO 3
  EDIT 10 * I% + 1
  LEFT 10 * I% + 1, 10
  TOP 10 * I% + 1, 6 + 28 * I%
  EDIT 10 * I% + 2
  LEFT 10 * I% + 2, 150
  TOP 10 * I% + 2, 6 + 28 * I%
  WIDTH 10 * I% + 2, 80
  EDIT 10 * I% + 3
  LEFT 10 * I% + 3, 250
  TOP 10 * I% + 3, 6 + 28 * I%
  WIDTH 10 * I% + 3, 80
NEXT I%
TEXT 11, "Pencils"
TEXT 12, "12"
TEXT 13, "0.35"
TEXT 21, "Notebooks"
TEXT 22, "3"
TEXT 23, "2.5"
TEXT 31, "Erasers"
TEXT 32, "2"
TEXT 33, "0.8"
BUTTON 40
CAPTION 40, "Add up"
LEFT 40, 10
TOP 40, 130
ALPHA 41
LEFT 41, 150
TOP 41, 136
WIDTH 41, 200
ON_CLICK 40, ADD_UP
ON_CLOSE 0, CLOSING

EXCEL_START
EXCEL_FILE_NEW 1
EXCEL_WRITE "A1", "Item"
EXCEL_WRITE "B1", "Quantity"
EXCEL_WRITE "C1", "Price"
EXCEL_WRITE "D1", "Amount"
EXCEL_WRITE "C5", "Total"
EXCEL_WRITE "D5", "=SUM(D2:D4)"
GOSUB ADD_UP
END

ADD_UP:
FOR I% = 1 TO 3
  ROW$ = STR$(I% + 1)
  EXCEL_WRITE "A" + ROW$, TEXT$(10 * I% + 1)
  EXCEL_WRITE "B" + ROW$, TEXT$(10 * I% + 2)
  EXCEL_WRITE "C" + ROW$, TEXT$(10 * I% + 3)
  EXCEL_WRITE "D" + ROW$, "=B" + ROW$ + "*C" + ROW$
NEXT I%
TOTAL$ = EXCEL_READ$("D5")
CAPTION 41, "Total: " + TOTAL$ + " (copied)"
CLIPBOARD_STRING_COPY TOTAL$
REM The note goes on one line under the button, written afresh each time.
CLS
PRINT_LOCATE 10, 166
PRINT "Total "; TOTAL$; ", copied to the clipboard"
RETURN

CLOSING:
EXCEL_STOP
RETURN

REM Standard error carries only the runtime's own messages: no notes from the
REM toolkit or the sound system about a missing sound card, a window that
REM cannot be raised, or an empty file name.
SOUND 1
MOVIE 2
TO_FOREGROUND 0
LIST 3
FILE_SAVE 3, ""
REM error: (105) Impossible to Save to the FILE. Line : 8

#pragma once
// The frames between the runtime and zoltravex-calc, its bridge to LibreOffice
// Calc, on the bridge's standard input and output. Frames are those of the
// editor link (app/EditorLink.h: encodeFrame, takeFrame). Texts travel in
// Latin-1, as the runtime keeps them; file names are absolute.
#include <cstdint>

#include "values/ErrorNumbers.h"

namespace zx::calc {

// Requests, by frame identifier.
enum Request : uint32_t {
    kNewWorkbook = 1,    // no bytes: Calc's new spreadsheet document
    kOpenWorkbook = 2,   // the file name
    kCloseWorkbooks = 3, // no bytes: every workbook, saving as the close rule says
    kWriteCells = 4,     // the cell reference, a NUL, the value
    kReadCell = 5,       // the cell reference
    kQuit = 6,           // close the workbooks, end Calc, remove its profile
    kDetach = 7,         // the runtime ends and Calc has windows: leave it running
};

// Answers, by frame identifier. The bridge sends kOffice as soon as soffice
// runs, kReady (or kFailed with 111) once Calc is connected, then one answer
// per request.
enum Answer : uint32_t {
    kDone = 100,
    kText = 101,    // the bytes of the text
    kNumber = 102,  // the number in C locale, 17 significant digits
    kFailed = 103,  // the decimal number of the runtime error
    kReady = 104,
    // The office's process group and profile folder ("<group> <folder>"): if
    // the bridge dies without ending them, the runtime does.
    kOffice = 105,
};

// kFailed carries the runtime's own error numbers: errors::CannotLoadFile
// (the file does not open as a workbook), errors::NotCorrectExpression (Calc
// refuses the cell reference), errors::CannotSaveFile (a save at close
// failed), errors::NoFileOpen (the workbook was closed in Calc) and
// errors::CannotRunSpreadsheet (no Calc, not connected, or Calc gone).

}  // namespace zx::calc

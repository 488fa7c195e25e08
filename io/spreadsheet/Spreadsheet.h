#pragma once
// The spreadsheet family as a module: EXCEL_START, EXCEL_STOP, the workbook
// statements and EXCEL_READ$, on LibreOffice Calc through the zoltravex-calc
// bridge. `withWindows`: Calc shows its windows (the runtime is not headless).
#include <memory>

#include "host/Module.h"

namespace zx {

std::unique_ptr<Module> makeSpreadsheetModule(bool withWindows);

}  // namespace zx

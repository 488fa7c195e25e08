// The one list of the runtime's modules, in two parts: these, and those of
// app/ModuleList.cpp. A new statement family is a folder with its module,
// its keywords marked with the family in host/Keywords.def, and one line in
// the part its code belongs to.
#include "app/ModuleList.h"

#include "host/CoreModules.h"
#include "host/Runtime.h"
#include "host/errors/ErrorModule.h"
#include "io/FileStatements.h"

namespace zx {

void installCoreModules(Runtime& rt)
{
    rt.install(makeControlModule());
    rt.install(makeErrorModule());
    rt.install(makeValueModule());
    rt.install(makePrintModule());
    rt.install(makeFileModule());
}

}  // namespace zx

#pragma once
// The object family as a module: objects, object commands, events, print
// targets and the input source, with their functions and system variables,
// on the Qt front end.
#include <memory>
#include <string>

#include "host/Module.h"

namespace zx {

class GuiFrontend;
class Runtime;

std::unique_ptr<Module> makeObjectModule(GuiFrontend& frontend);

// The parts, each adding its own statement handlers.
void registerObjectStatements(StatementTable& t);
void registerGeometryStatements(StatementTable& t);
void registerTextStatements(StatementTable& t);
void registerFontStatements(StatementTable& t);
void registerListStatements(StatementTable& t);
void registerGridStatements(StatementTable& t);
void registerBarStatements(StatementTable& t);
void registerContentStatements(StatementTable& t);
void registerEventStatements(StatementTable& t);
void registerPrintTargetStatements(StatementTable& t);
// Functions on the runtime's evaluator.
void registerObjectFunctions(Runtime& rt);
// The system variables of objects, events and keys.
bool guiNumber(Runtime& rt, SystemVariable v, double& out);
bool guiString(Runtime& rt, SystemVariable v, std::string& out);
// INPUT from an edit box or a combo box, through the front end's hooks.
void connectInputSource(Runtime& rt, GuiFrontend& frontend);

}  // namespace zx

#pragma once
// Registers the statements, functions and system variables of the object
// subsystem (objects, object commands, events, print targets) and connects
// the runtime to the Qt front end. Called once per Runtime, right after it
// is constructed.
namespace zx {

class GuiFrontend;
class Runtime;

void registerGuiStatements(Runtime& rt, GuiFrontend& frontend);

// The parts, each registering its own statement handlers.
void registerObjectStatements();
void registerGeometryStatements();
void registerTextStatements();
void registerFontStatements();
void registerListStatements();
void registerGridStatements();
void registerBarStatements();
void registerContentStatements();
void registerEventStatements();
void registerPrintTargetStatements();
// Functions and system variables need the runtime's evaluator.
void registerObjectFunctions(Runtime& rt);
void registerSystemValues(Runtime& rt);
// Print targets and the input source, through the front end's hooks.
void connectPrintTargets(Runtime& rt, GuiFrontend& frontend);

}  // namespace zx

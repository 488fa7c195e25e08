#pragma once
// Libraries of the runtime's own that load the first time a program needs
// them (the 3D engine, the media players): their heavy dependencies then
// cost nothing to programs that never use them.
#include <string>

namespace zx {

struct PluginLibrary {
    const char* file;          // for example "libzoltravex-3d.so"
    const char* environment;   // names another file to load instead, when set
    const char* entry;         // the one function the runtime asks for
    const char* what;          // for messages: "the 3D engine"
    const char* consequence;   // for messages: "3D statements are not available"
    bool global = false;       // its code serves the libraries loaded after it
};

// Loads `library` and returns its entry point; null, after a message on
// standard error, when it is missing or does not load. It is looked for
// beside the running executable (and, for stand-alone executables, where
// zoltravex was built and where it is installed). Never unloaded: its
// classes and objects live as long as the process.
void* loadPluginEntry(const PluginLibrary& library);

// A stand-alone executable also looks where zoltravex was built and where it
// is installed, after looking beside itself.
void lookForPluginsWithTheRuntime();

}  // namespace zx

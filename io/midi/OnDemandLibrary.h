#pragma once
// A library the MIDI outputs open the first time they are used instead of
// linking it: a program that plays no MIDI starts without the library and the
// dozens it depends on, and the runtime still starts where it is missing.
#include <string>

namespace zx {

class OnDemandLibrary {
public:
    // Opens `soname` by the linker's search. The library stays loaded for the
    // rest of the process: its threads may outlive any one output.
    explicit OnDemandLibrary(const char* soname);

    // Points `function` at the export `name` (null when it is missing).
    template <typename Function>
    void find(Function*& function, const char* name)
    {
        function = reinterpret_cast<Function*>(symbol(name));
    }

    // Empty when the library and every function looked up were found, else
    // what is missing, for a line on standard error.
    const std::string& missing() const { return missing_; }

private:
    void* symbol(const char* name);

    std::string soname_;
    void* handle_ = nullptr;
    std::string missing_;
};

// Writes why a MIDI output cannot open on standard error: "zoltravex: MIDI
// cannot use <library> (<what is missing>)".
void reportMissingMidiLibrary(const std::string& missing);

// A library's table of functions, with what was missing when it was filled.
template <typename Functions>
struct LoadedFunctions {
    Functions functions{};
    std::string missing;

    // The table when it is complete, else null after the line on standard
    // error: each output that cannot open says why.
    const Functions* usable() const
    {
        if (missing.empty()) return &functions;
        reportMissingMidiLibrary(missing);
        return nullptr;
    }
};

}  // namespace zx

// One shared object loaded by DLL_ON at a time; its exports are called with
// up to six pointer-sized integers (so that ADR values survive on 64-bit) and
// their results read as 32-bit signed integers.
#include "io/outside/UserLibrary.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/LineInfo.h"
#include "host/Runtime.h"
#include "io/outside/SharedObject.h"
#include "values/Details.h"
#include "values/ErrorNumbers.h"
#include "values/Evaluator.h"
#include "values/FunctionCall.h"
#include "values/NumberText.h"

namespace zx {

namespace {

constexpr int kMostArguments = 6;

class LoadedLibrary : public RuntimeExtension {
public:
    explicit LoadedLibrary(Runtime&) {}

    bool loaded() const { return object_.isOpen(); }

    // The name as given; a bare name the dynamic linker does not find is
    // also looked for in the current directory.
    bool load(const std::string& name)
    {
        if (object_.open(name)) return true;
        return name.find('/') == std::string::npos && object_.open("./" + name);
    }

    void unload()
    {
        last_ = nullptr;
        exports_.clear();
        object_.close();
    }

    // The export of that exact name, looked up once; null when missing. A
    // loop mostly calls one export: the last one found is kept at hand.
    void* find(std::string_view name)
    {
        if (last_ && last_->first == name) return last_->second;
        auto it = exports_.find(name);
        if (it == exports_.end()) it = exports_.emplace(std::string(name), object_.symbol(std::string(name))).first;
        last_ = &*it;
        return it->second;
    }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SharedObject object_;
    std::unordered_map<std::string, void*, NameHash, std::equal_to<>> exports_;
    const std::pair<const std::string, void*>* last_ = nullptr;  // stays valid: entries never move
};

// Calls `f` with the C calling convention: `count` integer arguments, the
// first one as the first parameter; a 32-bit result.
int32_t callExport(void* f, const intptr_t* a, int count)
{
    using A = intptr_t;
    switch (count) {
    case 0: return reinterpret_cast<int32_t (*)()>(f)();
    case 1: return reinterpret_cast<int32_t (*)(A)>(f)(a[0]);
    case 2: return reinterpret_cast<int32_t (*)(A, A)>(f)(a[0], a[1]);
    case 3: return reinterpret_cast<int32_t (*)(A, A, A)>(f)(a[0], a[1], a[2]);
    case 4: return reinterpret_cast<int32_t (*)(A, A, A, A)>(f)(a[0], a[1], a[2], a[3]);
    case 5: return reinterpret_cast<int32_t (*)(A, A, A, A, A)>(f)(a[0], a[1], a[2], a[3], a[4]);
    default: return reinterpret_cast<int32_t (*)(A, A, A, A, A, A)>(f)(a[0], a[1], a[2], a[3], a[4], a[5]);
    }
}

void dllOn(Runtime& rt, LineInfo& line)
{
    std::string name;
    if (!rt.stringArg(line, 0, name, errors::NotCorrectStringExpression)) return;
    LoadedLibrary& library = rt.extension<LoadedLibrary>();
    if (library.loaded()) {
        rt.reportError(errors::LibraryAlreadyInUse);
        return;
    }
    if (!library.load(name)) rt.reportError(errors::CannotLoadLibrary);
}

void dllOff(Runtime& rt, LineInfo&)
{
    LoadedLibrary& library = rt.extension<LoadedLibrary>();
    if (!library.loaded()) {
        rt.reportError(errors::NoLibraryInUse);
        return;
    }
    library.unload();
}

// DLL_CALLk(name, a1, ..., ak): the arguments must be whole numbers within
// 64 bits; then a library must be loaded and export the name.
bool callLibrary(LoadedLibrary& library, FunctionCall& call)
{
    intptr_t arguments[kMostArguments] = {};
    const int count = call.argumentCount() - 1;
    for (int i = 0; i < count; ++i) {
        int64_t v;
        if (!call.whole(i + 1, v)) return call.fail(details::ErrorInFunction);
        arguments[i] = static_cast<intptr_t>(v);
    }
    if (!library.loaded()) return call.fail(details::NoDllLoaded);
    void* f = library.find(call.text(0));
    if (!f) return call.fail(details::ErrorInFunction);
    return call.returnNumber(callExport(f, arguments, count));
}

class UserLibraryModule : public Module {
public:
    const char* name() const override { return "library"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_DLL_ON, dllOn);
        t.add(Stmt::K_DLL_OFF, dllOff);
    }
    void addFunctions(Runtime& rt) override
    {
        static constexpr std::string_view kSignatures[] = {"T", "TN", "TNN", "TNNN", "TNNNN", "TNNNNN", "TNNNNNN"};
        LoadedLibrary& library = rt.extension<LoadedLibrary>();
        for (int k = 0; k <= kMostArguments; ++k) {
            const std::string name = "DLL_CALL" + std::to_string(k);
            rt.evaluator().defineFunction(name, kSignatures[k], false,
                                          [&library](FunctionCall& call) { return callLibrary(library, call); });
        }
    }
    void resetForRun(Runtime& rt) override { rt.extension<LoadedLibrary>().unload(); }
    void endProcess(Runtime& rt) override { rt.extension<LoadedLibrary>().unload(); }
};

}  // namespace

std::unique_ptr<Module> makeUserLibraryModule() { return std::make_unique<UserLibraryModule>(); }

}  // namespace zx

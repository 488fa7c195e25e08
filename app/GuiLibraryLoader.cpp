// zoltravex's side of libzoltravex-gui.so.
#include "app/GuiLibrary.h"
#include "host/PluginLibrary.h"

namespace zx {

GuiHost* loadGuiHost(int& argc, char** argv, bool headless)
{
    // Global: the 3D engine and the media players, loaded later, use its code.
    static constexpr PluginLibrary kGuiPlugin{kGuiLibrary, "ZOLTRAVEX_GUI_LIBRARY", kGuiEntry, "the window library",
                                              "windows are not available", true};
    static GuiHost* host = nullptr;
    if (host) return host;
    using Entry = GuiHost* (*)(int&, char**, bool);
    if (const auto entry = reinterpret_cast<Entry>(loadPluginEntry(kGuiPlugin))) host = entry(argc, argv, headless);
    return host;
}

}  // namespace zx

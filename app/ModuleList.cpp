// The second part of the list of the runtime's modules (app/CoreModuleList.cpp):
// families that need Qt's application object, in libzoltravex-gui.so.
#include "app/ModuleList.h"

#include "app/Engine3DProxy.h"
#include "app/SoundProxy.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/clipboard/Clipboard.h"
#include "gui/draw2d/Draw2D.h"
#include "gui/sprites/Sprites.h"
#include "host/Runtime.h"
#include "io/midi/Midi.h"
#include "io/outside/Launch.h"
#include "io/outside/UserLibrary.h"
#include "io/port/ParallelPort.h"
#include "io/spreadsheet/Spreadsheet.h"

namespace zx {

void makeApplicationModules(std::vector<std::unique_ptr<Module>>& modules, GuiFrontend* gui)
{
    modules.push_back(makeUserLibraryModule());
    modules.push_back(makeSpreadsheetModule(gui && !gui->headless()));
    modules.push_back(makeLaunchModule());
    modules.push_back(makePortModule());
    modules.push_back(makeMidiModule());
    if (!gui) return;
    modules.push_back(makeObjectModule(*gui));
    modules.push_back(makeDraw2DModule());
    modules.push_back(makeSpriteModule());
    modules.push_back(makeEngine3DProxyModule(*gui));  // the Scene3D and Object3D families
    modules.push_back(makeClipboardModule());
    modules.push_back(makeSoundProxyModule());  // the Sound family
}

void installModules(Runtime& rt, GuiFrontend* gui)
{
    installCoreModules(rt);
    std::vector<std::unique_ptr<Module>> modules;
    makeApplicationModules(modules, gui);
    for (auto& m : modules) rt.install(std::move(m));
}

}  // namespace zx

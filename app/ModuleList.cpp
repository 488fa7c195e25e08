// The one list of the runtime's modules. A new statement family is a folder
// with its module, its keywords marked with the family in host/Keywords.def,
// and one line here.
#include "app/ModuleList.h"

#include "app/Engine3DProxy.h"
#include "app/SoundProxy.h"
#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/clipboard/Clipboard.h"
#include "gui/draw2d/Draw2D.h"
#include "gui/sprites/Sprites.h"
#include "host/CoreModules.h"
#include "host/Runtime.h"
#include "host/errors/ErrorModule.h"
#include "io/FileStatements.h"
#include "io/midi/Midi.h"
#include "io/outside/Launch.h"
#include "io/outside/UserLibrary.h"
#include "io/port/ParallelPort.h"
#include "io/spreadsheet/Spreadsheet.h"

namespace zx {

void installModules(Runtime& rt, GuiFrontend* gui)
{
    rt.install(makeControlModule());
    rt.install(makeErrorModule());
    rt.install(makeValueModule());
    rt.install(makePrintModule());
    rt.install(makeFileModule());
    rt.install(makeUserLibraryModule());
    rt.install(makeSpreadsheetModule(gui && !gui->headless()));
    rt.install(makeLaunchModule());
    rt.install(makePortModule());
    rt.install(makeMidiModule());
    if (!gui) return;
    rt.install(makeObjectModule(*gui));
    rt.install(makeDraw2DModule());
    rt.install(makeSpriteModule());
    rt.install(makeEngine3DProxyModule(*gui));  // the Scene3D and Object3D families
    rt.install(makeClipboardModule());
    rt.install(makeSoundProxyModule());  // the Sound family
}

}  // namespace zx

/*
 * Maps each object kind to the keyword that creates it, with Kind::None giving FORM0 instead of a
 * keyword of its own.
 */
#include "gui/ObjectKinds.h"

namespace zx {

const char* kindName(Kind k)
{
    // There is no default case, so a compiler can warn when a new enumerator is given no name.
    switch (k) {
    case Kind::None: return "FORM0";
    case Kind::Scene3D: return "SCENE3D";
    case Kind::Button: return "BUTTON";
    case Kind::Edit: return "EDIT";
    case Kind::Memo: return "MEMO";
    case Kind::Combo: return "COMBO";
    case Kind::Alpha: return "ALPHA";
    case Kind::Form: return "FORM";
    case Kind::List: return "LIST";
    case Kind::Picture: return "PICTURE";
    case Kind::Check: return "CHECK";
    case Kind::Option: return "OPTION";
    case Kind::MainMenu: return "MAIN_MENU";
    case Kind::SubMenu: return "SUB_MENU";
    case Kind::Sound: return "SOUND";
    case Kind::Movie: return "MOVIE";
    case Kind::TrackBar: return "TRACK_BAR";
    case Kind::OpenDialog: return "OPEN_DIALOG";
    case Kind::SaveDialog: return "SAVE_DIALOG";
    case Kind::ScrollBar: return "SCROLL_BAR";
    case Kind::ProgressBar: return "PROGRESS_BAR";
    case Kind::Spin: return "SPIN";
    case Kind::Grid: return "GRID";
    case Kind::Container: return "CONTAINER";
    case Kind::DList: return "DLIST";
    case Kind::Scene2D: return "SCENE2D";
    case Kind::Timer: return "TIMER";
    case Kind::ContainerOption: return "CONTAINER_OPTION";
    case Kind::Image: return "IMAGE";
    }
    // Reached only for a value outside the 29 listed enumerators, such as an integer cast to Kind.
    return "";
}

}  // namespace zx

#pragma once
// The kinds of program objects, named after their creating keywords, and sets
// of kinds for the acceptance checks of statements and functions.
#include <cstdint>
#include <initializer_list>

namespace zx {

enum class Kind : int {
    None = 0,  // a free record, and FORM0
    Scene3D = 1,
    Button = 2,
    Edit = 3,
    Memo = 4,
    Combo = 5,
    Alpha = 6,
    Form = 7,
    List = 8,
    Picture = 9,
    Check = 10,
    Option = 11,
    MainMenu = 12,
    SubMenu = 13,
    Sound = 14,
    Movie = 15,
    TrackBar = 16,
    OpenDialog = 17,
    SaveDialog = 18,
    ScrollBar = 19,
    ProgressBar = 20,
    Spin = 21,
    Grid = 22,
    Container = 23,
    DList = 26,
    Scene2D = 27,
    Timer = 28,
    ContainerOption = 32,
    Image = 41,
};

// A set of kinds; FORM0 is the member `Kind::None` (object 0).
class KindSet {
public:
    constexpr KindSet() = default;
    constexpr KindSet(std::initializer_list<Kind> kinds)
    {
        for (Kind k : kinds) bits_ |= bit(k);
    }
    constexpr bool has(Kind k) const { return (bits_ & bit(k)) != 0; }
    constexpr KindSet operator|(KindSet o) const { return fromBits(bits_ | o.bits_); }
    constexpr KindSet operator-(KindSet o) const { return fromBits(bits_ & ~o.bits_); }
    // Every kind that exists, FORM0 included.
    static constexpr KindSet all()
    {
        return {Kind::None, Kind::Scene3D, Kind::Button, Kind::Edit, Kind::Memo, Kind::Combo, Kind::Alpha,
                Kind::Form, Kind::List, Kind::Picture, Kind::Check, Kind::Option, Kind::MainMenu,
                Kind::SubMenu, Kind::Sound, Kind::Movie, Kind::TrackBar, Kind::OpenDialog,
                Kind::SaveDialog, Kind::ScrollBar, Kind::ProgressBar, Kind::Spin, Kind::Grid,
                Kind::Container, Kind::DList, Kind::Scene2D, Kind::Timer, Kind::ContainerOption,
                Kind::Image};
    }

private:
    static constexpr uint64_t bit(Kind k) { return uint64_t(1) << static_cast<int>(k); }
    static constexpr KindSet fromBits(uint64_t b)
    {
        KindSet s;
        s.bits_ = b;
        return s;
    }
    uint64_t bits_ = 0;
};

namespace kinds {

inline constexpr KindSet Form0{Kind::None};
// Every created object: the statements that do not name FORM0 refuse it.
inline constexpr KindSet AnyObject = KindSet::all() - Form0;
// Controls and windows placed on screen with a geometry.
inline constexpr KindSet Placed{Kind::Scene3D, Kind::Button, Kind::Edit, Kind::Memo, Kind::Combo,
                                Kind::Alpha, Kind::Form, Kind::List, Kind::Picture, Kind::Check,
                                Kind::Option, Kind::Movie, Kind::TrackBar, Kind::ScrollBar,
                                Kind::ProgressBar, Kind::Spin, Kind::Grid, Kind::Container,
                                Kind::Scene2D, Kind::ContainerOption};
inline constexpr KindSet Dialogs{Kind::OpenDialog, Kind::SaveDialog};
inline constexpr KindSet Lists{Kind::Memo, Kind::Combo, Kind::List, Kind::DList};
inline constexpr KindSet Bars{Kind::TrackBar, Kind::ScrollBar, Kind::ProgressBar};
inline constexpr KindSet Fonts{Kind::None, Kind::Form, Kind::Button, Kind::Edit, Kind::Memo, Kind::Combo,
                               Kind::Alpha, Kind::List, Kind::Picture, Kind::Check, Kind::Option,
                               Kind::Spin, Kind::Grid, Kind::Container, Kind::ContainerOption};
// Kinds that fire a click notification.
inline constexpr KindSet Clickable{Kind::None, Kind::Scene3D, Kind::Button, Kind::Edit, Kind::Memo,
                                   Kind::Combo, Kind::Alpha, Kind::Form, Kind::List, Kind::Picture,
                                   Kind::Check, Kind::Option, Kind::SubMenu, Kind::Spin, Kind::Grid,
                                   Kind::Container, Kind::Scene2D, Kind::ContainerOption};
// Kinds whose mouse notifications are attached at creation.
inline constexpr KindSet Mouse{Kind::None, Kind::Scene3D, Kind::Button, Kind::Edit, Kind::Memo,
                               Kind::Alpha, Kind::Form, Kind::List, Kind::Picture, Kind::Check,
                               Kind::Option, Kind::ProgressBar, Kind::Spin, Kind::Grid,
                               Kind::Container, Kind::Scene2D};

}  // namespace kinds

// The creating keyword of a kind ("BUTTON" ...), "FORM0" for Kind::None.
const char* kindName(Kind k);

}  // namespace zx

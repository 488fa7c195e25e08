#pragma once
// The look of check boxes and radio buttons: their indicator and the gap
// before the caption take the room the default control sizes leave them,
// so that usual captions fit the default widths.
class QStyle;

namespace zx {

// One style shared by every check box and radio button (owned by the application).
QStyle* checkControlStyle();

}  // namespace zx

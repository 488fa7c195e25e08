#pragma once
// Keys as programs see them: Windows virtual-key codes and the modifier
// value of KEY_UP_SPECIAL and KEY_DOWN_SPECIAL.
#include <Qt>

namespace zx {

// The virtual-key code of a Qt key (letters 65-90, digits 48-57, arrows
// 37-40, F1 112 ...); keypad keys when `modifiers` holds the keypad flag.
// 0 for a key without a code.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// Shift 1, Alt 2, Ctrl 3, a held left mouse button 4 (key down only),
// Shift+Alt 4, Shift+Ctrl 5, Alt+Ctrl 6: later matches win.
int modifierValue(Qt::KeyboardModifiers modifiers, bool leftButtonDown, bool keyDown);

}  // namespace zx

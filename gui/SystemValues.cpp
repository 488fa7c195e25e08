// The system variables of objects, events and keys: NUMBER_OBJECTS,
// NUMBER_EVENTS, NUMBER_CLICK and the other last objects, the KEY_ codes,
// SCANCODE, INKEY$, SCREEN_X and SCREEN_Y.
#include <QGuiApplication>
#include <QScreen>

#include "gui/GuiFrontend.h"
#include "gui/GuiStatements.h"
#include "gui/ObjectArgs.h"

namespace zx {

bool guiNumber(Runtime& rt, SystemVariable v, double& out)
{
    GuiState& s = guiState(rt);
    switch (v) {
    case SystemVariable::NUMBER_OBJECTS: out = s.objects.count; return true;
    case SystemVariable::NUMBER_EVENTS: out = rt.scheduler().pendingHandlers(); return true;
    case SystemVariable::NUMBER_CLICK: out = s.keys.lastClick; return true;
    case SystemVariable::NUMBER_CHANGE: out = s.keys.lastChange; return true;
    case SystemVariable::NUMBER_KEY_UP: out = s.keys.lastKeyUp; return true;
    case SystemVariable::NUMBER_KEY_DOWN: out = s.keys.lastKeyDown; return true;
    case SystemVariable::KEY_UP_CODE: out = s.keys.upCode; return true;
    case SystemVariable::KEY_UP_SPECIAL: out = s.keys.upSpecial; return true;
    case SystemVariable::KEY_DOWN_CODE: out = s.keys.downCode; return true;
    case SystemVariable::KEY_DOWN_SPECIAL: out = s.keys.downSpecial; return true;
    case SystemVariable::SCANCODE: {
        // The highest key held down or pressed since the last reading.
        out = 0;
        for (int code = 255; code > 0; --code) {
            const auto i = static_cast<size_t>(code);
            if (s.keys.down[i] || s.keys.pressedSinceRead[i]) {
                out = code;
                break;
            }
        }
        s.keys.pressedSinceRead.fill(false);
        return true;
    }
    case SystemVariable::SCREEN_X:
    case SystemVariable::SCREEN_Y: {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QSize size = screen ? screen->size() : QSize();
        out = v == SystemVariable::SCREEN_X ? size.width() : size.height();
        return true;
    }
    default: return false;
    }
}

bool guiString(Runtime& rt, SystemVariable v, std::string& out)
{
    if (v != SystemVariable::INKEY_S) return false;
    GuiState& s = guiState(rt);
    // Keys typed meanwhile reach the buffer; no handler runs inside the
    // expression being evaluated.
    rt.scheduler().defer();
    s.frontend->letMessagesThrough();
    rt.scheduler().undefer();
    const int c = s.frontend->takeTypedCharacter();
    out = c < 0 ? std::string() : std::string(1, static_cast<char>(c));
    return true;
}

}  // namespace zx

#pragma once
// What the evaluator needs from the rest of the runtime: the message language
// and the values of system variables and host-side functions.
#include <string>
#include <string_view>

namespace zx {

// System variables in their declaration order: they occupy store slots 1..29.
enum class SystemVariable : int {
    PARAM_NUMBER = 1, SCANCODE, TIME_S, DATE_S, DIR_CURRENT_S, FILE_FIND_FIRST_S,
    FILE_FIND_NEXT_S, INKEY_S, ERROR_TYPE_S, ERROR_NUMBER, ERROR_LINE, KEY_UP_CODE,
    KEY_UP_SPECIAL, KEY_DOWN_CODE, KEY_DOWN_SPECIAL, MESSAGE_TEXT_S,
    CLIPBOARD_STRING_PASTE_S, NUMBER_VARIABLES, SCREEN_X, SCREEN_Y, NUMBER_OBJECTS,
    NUMBER_EVENTS, NUMBER_CLICK, NUMBER_CHANGE, NUMBER_CURRENT_LINE, NUMBER_KEY_UP,
    NUMBER_KEY_DOWN, NUMBER_SPRITES, NUMBER_3D_OBJECTS,
};
inline constexpr int kSystemVariableCount = 29;

class EvalHost {
public:
    virtual ~EvalHost() = default;
    // 1 English, 2 French: selects the language of failure details.
    virtual int messageLanguage() const = 0;
    // Computed value of a system variable that the host owns. Return false to let
    // the values layer answer itself (e.g. NUMBER_VARIABLES) or to fail the read.
    // To fail with a cause (FILE_FIND_NEXT$), call Evaluator::setErrorDetail
    // before returning false; otherwise the previous detail stays.
    virtual bool systemNumber(SystemVariable v, double& out) { return false; }
    virtual bool systemString(SystemVariable v, std::string& out) { return false; }
};

}  // namespace zx

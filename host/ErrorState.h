#pragma once
// The state behind error reporting: the trap, the last error, the language.
#include <string>

namespace zx {

struct ErrorState {
    int messageLanguage = 1;      // 1 English, 2 French; lives for the process
    std::string errorMessage;     // ERROR_TYPE$
    bool errorTrapOn = false;
    int errorHandlerLine = 0;
    int errorNumber = 0;          // ERROR_NUMBER
    std::string errorLineText;    // ERROR_LINE, as text

    void resetForRun()
    {
        errorMessage.clear();
        errorTrapOn = false;
        errorHandlerLine = 0;
        errorNumber = 0;
        errorLineText.clear();
    }
};

}  // namespace zx

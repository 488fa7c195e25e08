#pragma once
// The language's numbered error messages (2 to 149) in English (1) and French (2).

namespace zx {

// Latin-1 text of error `number`, or nullptr when the number has no text.
const char* errorMessage(int number, int language);
// Whether the message is followed by the evaluator's detail text.
bool errorTakesDetail(int number);

}  // namespace zx

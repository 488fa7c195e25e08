// The numbered messages of the language, English and French, as Latin-1 bytes.
#include "host/ErrorMessages.h"

#include <array>
#include <cstddef>

namespace zx {
namespace {

struct MessagePair {
    const char* english;
    const char* french;
    bool takesDetail;
};

// Indexed by error number; numbers without a message stay empty.
constexpr std::array<MessagePair, 150> kMessages = [] {
    std::array<MessagePair, 150> table{};
#define ZX_ERROR(number, name, english, french, detail) table[number] = {english, french, detail};
#include "values/Errors.def"
    return table;
}();

}  // namespace

const char* errorMessage(int number, int language)
{
    if (number < 2 || number >= static_cast<int>(kMessages.size()))
        return nullptr;
    const MessagePair& m = kMessages[static_cast<size_t>(number)];
    return language == 2 ? m.french : m.english;
}

bool errorTakesDetail(int number)
{
    return number >= 2 && number < static_cast<int>(kMessages.size())
        && kMessages[static_cast<size_t>(number)].takesDetail;
}

}  // namespace zx

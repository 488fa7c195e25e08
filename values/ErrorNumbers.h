#pragma once
// The numbered errors of the language by name (0 is success); the texts
// belong to the error reporter. values/Errors.def defines them.
namespace zx::errors {

inline constexpr int None = 0;
#define ZX_ERROR(number, name, english, french, detail) inline constexpr int name = number;
#include "values/Errors.def"

}  // namespace zx::errors

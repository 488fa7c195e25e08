#pragma once
// The longest text a program can hold: evaluated texts and texts read from
// files alike. Beyond it a statement fails with its numbered error instead of
// asking the machine for gigabytes.
#include <cstddef>

namespace zx {

inline constexpr size_t kMaxTextLength = size_t{1} << 28;

}  // namespace zx

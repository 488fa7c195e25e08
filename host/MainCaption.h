#pragma once
// FORM0's caption, which names the runtime and its version (zoltravex --version).
namespace zx {

inline constexpr const char* kMainCaption = "ZOLTRAVEX V 0.9.21i4";

}  // namespace zx

#pragma once
// Whether a window manager runs on the display: it puts frames around new
// windows, which then appear a moment later than the windows themselves.
namespace zx {

bool windowManagerRuns();

}  // namespace zx

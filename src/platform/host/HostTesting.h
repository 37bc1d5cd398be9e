#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace Morvane::Platform::HostTesting {

// Desktop events as the window system sends them, so a test can drive the real frame loop on SDL's
// dummy video driver. They queue up and reach the loop at its next wait.
enum class WindowChange { Minimise, Restore, FocusLost, FocusGained, Close };
void Post(WindowChange change);
void PostBackKey();
// Left mouse button at a point of the window (in window points).
void PostMouse(bool down, glm::ivec2 windowPoint);
void PostText(std::string_view utf8);

} // namespace Morvane::Platform::HostTesting

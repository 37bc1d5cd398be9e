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
// Ctrl with a letter key ('a' to 'z').
void PostShortcut(char letter);
// The input method's unfinished letters with the cursor among them.
void PostComposition(std::string_view utf8, int cursor);

} // namespace Morvane::Platform::HostTesting

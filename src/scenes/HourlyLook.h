#pragma once

#include <glm/vec2.hpp>

namespace Morvane::Platform {
class Button;
class Object;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// Screen "hourly" under `parent`, stretched over it: rays and the coin pile with its amount, the puzzle's
// title, the day card (bar through the hourly pack with each puzzle's coins), the countdown to the next
// puzzle and the double / continue buttons. The day card's show animation starts the chain; the screen's
// hide animation ends it. Returns the object carrying its UIScreenHourlyCompleteOverlay and PanelAnimation.
Platform::Object& BuildHourlyCompleteScreen(Platform::Object& parent);

// Where the home screen's hourly pill stands, from the screen's middle.
constexpr glm::vec2 HourlyPillCentre{0.f, -545.f};
constexpr glm::vec2 HourlyPillSize{740.f, 130.f};

// The hourly pill's look under `parent`, in its place: a cream pill with the clock ("Clock"), an empty
// caption ("Caption") and the hidden video mark of early play ("AdsIcon").
Platform::Button& BuildHourlyPillLook(Platform::Object& parent);

// The main screen's hourly-puzzle button under `parent`: the pill's look showing the title or the
// countdown, and the video mark while early play is offered. Returns the button's object.
Platform::Object& BuildHourlyPuzzleButton(Platform::Object& parent);

} // namespace Morvane::Zandrel

#pragma once

#include "platform/host/HeadlessRunner.h"

#include <functional>
#include <glm/vec2.hpp>
#include <span>

namespace Morvane::Zandrel::Robot {

// The robot's input, sent the way the window sends it. Frames are stepped without drawing: the software
// renderer costs far more than a frame of the game, and only screenshots need pixels.
class Hands {
public:
    // The game the hands play on; a restart hands them the new one.
    void Use(Platform::HeadlessRunner& runner) { runner_ = &runner; }
    // Called before every frame: lets work of other threads land at a fixed frame, not whenever the
    // machine gets to it.
    void BeforeEachFrame(std::function<void()> settle) { settle_ = std::move(settle); }

    void Step(int frames = 1);
    void Tap(glm::vec2 canvas);
    // Press at the first point, move through the rest (steps per segment), release at the last.
    void Swipe(std::span<const glm::vec2> points, int stepsPerSegment = 3);
    void Key(Platform::Key key);
    // Virtual seconds played, across restarts.
    double Seconds() const { return seconds_; }

private:
    void Pointer(Platform::PointerPhase phase, glm::vec2 canvas);

    Platform::HeadlessRunner* runner_ = nullptr;
    std::function<void()> settle_;
    double seconds_ = 0;
};

} // namespace Morvane::Zandrel::Robot

/*
 * Turns taps, swipes and keys into injected engine events, each followed by one frame, so a tap
 * takes two frames. Use must have set the runner before any of this is called.
 */
#include "Hands.h"

namespace Morvane::Zandrel::Robot {

void Hands::Step(int frames) {
    Platform::Engine& engine = runner_->GetEngine();
    for (int i = 0; i < frames; ++i) {
        // Runs ahead of the frame so that what it settles is visible to that same frame.
        if (settle_) settle_();
        engine.Frame(runner_->FrameSeconds());
        seconds_ += runner_->FrameSeconds();
    }
}

void Hands::Pointer(Platform::PointerPhase phase, glm::vec2 canvas) {
    Platform::Engine& engine = runner_->GetEngine();
    engine.InjectPointer(0, phase, engine.CanvasToPixel(canvas));
    Step();
}

void Hands::Tap(glm::vec2 canvas) {
    Pointer(Platform::PointerPhase::Down, canvas);
    Pointer(Platform::PointerPhase::Up, canvas);
}

void Hands::Swipe(std::span<const glm::vec2> points, int stepsPerSegment) {
    if (points.empty()) return;
    Pointer(Platform::PointerPhase::Down, points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        for (int s = 1; s <= stepsPerSegment; ++s) {
            // With three steps t is 1/3, 2/3 and 1, so each segment ends exactly on its point.
            const float t = static_cast<float>(s) / static_cast<float>(stepsPerSegment);
            Pointer(Platform::PointerPhase::Move, points[i - 1] + (points[i] - points[i - 1]) * t);
        }
    Pointer(Platform::PointerPhase::Up, points.back());
}

void Hands::Key(Platform::Key key) {
    runner_->GetEngine().InjectKey(key);
    Step();
}

} // namespace Morvane::Zandrel::Robot

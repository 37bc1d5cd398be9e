#pragma once

#include "platform/tween/Tween.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Morvane::Platform {

// Runs every tween once a frame on the injected clock. A tween made during a frame (after the clock
// ticked) starts at that frame's update without time passing, so it takes exactly its duration of frames.
class TweenSystem {
public:
    // Runs after routines and delayed calls, before LateUpdate.
    static constexpr int kSystemOrder = 100;

    static TweenSystem& Instance();
    TweenSystem() = default;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void Add(std::shared_ptr<detail::TweenNode> node);
    // Advances the tweens by the clock's last frame (game time, or real time for those ignoring time scale).
    void Update();

    // Kills the top-level tweens whose target is `target`; returns how many.
    int Kill(const Trackable& target, bool complete = false);
    bool IsTweening(const Trackable& target) const;
    int ActiveCount() const;
    // A sizing hint only: more tweens still run.
    void SetCapacity(int tweens, int sequences);
    // Ends everything without callbacks (a fresh engine).
    void Clear();

private:
    // Joins the current engine's frame once per engine; a new engine drops the old engine's tweens.
    void EnsureAttached();
    void Advance(detail::TweenNode& node, float delta, float unscaledDelta, std::uint64_t frame);
    void Collect();

    std::vector<std::shared_ptr<detail::TweenNode>> tweens_;
    std::vector<std::shared_ptr<detail::TweenNode>> pending_;
    bool updating_ = false;
    // The engine's system handle is never destroyed by us: it may outlive its engine (tests make many).
    alignas(std::max_align_t) std::byte handleStorage_[64]{};
    Handle<Trackable> attachedCanvas_;
};

} // namespace Morvane::Platform

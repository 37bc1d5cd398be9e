/*
 * Keeps the list of live tween nodes and moves each one on once per frame through a callback
 * registered with the engine. Add puts a node on the list, or in a waiting list while Update is
 * walking the main one, and Advance takes a node through its delay, start, position, callbacks and
 * end. Nodes that have ended or moved into a sequence stay listed until Collect sweeps them out,
 * so the other methods test active and nested themselves.
 */
#include "platform/tween/TweenSystem.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <new>

namespace Morvane::Platform {

namespace {

using detail::kTimeEpsilon;

// Calls a copy, so a callback that replaces or clears the stored function does not destroy the one
// that is running.
void Fire(const std::function<void()>& f) {
    if (f) {
        auto call = f;
        call();
    }
}

} // namespace

TweenSystem& TweenSystem::Instance() {
    static TweenSystem system;
    return system;
}

void TweenSystem::EnsureAttached() {
    static_assert(sizeof(SystemHandle) <= sizeof(handleStorage_));
    if (!Engine::Exists()) return;
    Object& canvas = Engine::Instance().Canvas();
    if (attachedCanvas_.Get() == &canvas) return;
    // The previous engine is gone with its objects (their tweens read dead owners); its handle is
    // left unrun on purpose, as removing it would reach into the destroyed engine.
    if (attachedCanvas_.Get() != nullptr)
        std::launder(reinterpret_cast<SystemHandle*>(handleStorage_))->Remove();
    // Runs before the caller's new node is stored, so Add must attach first and push afterwards;
    // the other way round the new tween would be cleared too.
    Clear();
    new (handleStorage_) SystemHandle(Engine::Instance().AddSystem(kSystemOrder, [this] { Update(); }));
    attachedCanvas_ = Handle<Trackable>(&canvas);
}

void TweenSystem::Add(std::shared_ptr<detail::TweenNode> node) {
    EnsureAttached();
    node->bornFrame = Clock::Instance().FrameCount();
    (updating_ ? pending_ : tweens_).push_back(std::move(node));
}

void TweenSystem::Update() {
    const Clock& clock = Clock::Instance();
    updating_ = true;
    // Index loop: callbacks may add tweens (they wait in pending_) or kill any tween.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // A shared copy, because a callback may clear the list, and the node must outlive its own
        // step.
        auto keep = tweens_[i];
        try {
            Advance(*keep, clock.DeltaTime(), clock.UnscaledDeltaTime(), clock.FrameCount());
        } catch (const std::exception& e) {
            // One faulty tween (or callback) is reported and dropped; the others still run this frame.
            Log::Error("A tween failed and was stopped: {}", e.what());
            keep->Kill(true);
        }
    }
    updating_ = false;
    Collect();
}

void TweenSystem::Advance(detail::TweenNode& node, float delta, float unscaledDelta, std::uint64_t frame) {
    if (!node.active || node.nested) return;
    if (!node.OwnerAlive()) {
        node.Kill(true);
        return;
    }
    if (!node.playing) return;
    double dt = node.ignoreTimeScale ? unscaledDelta : delta;
    // Creation frame: the node begins and shows its first position, but no time passes.
    if (node.bornFrame == frame) dt = 0;
    if (node.delayElapsed < node.delay) {
        node.delayElapsed += dt;
        if (node.delayElapsed + kTimeEpsilon < node.delay) return;
        // Time left over after the delay goes into the animation. With a delay of 0.25 and frames
        // of 0.1, the third frame reaches 0.3 and plays 0.05.
        dt = std::max(0.0, node.delayElapsed - node.delay);
        node.delayElapsed = node.delay;
    }
    node.Begin();
    // The start callback may have killed or paused the node.
    if (!node.active || !node.playing) return;
    const double full = node.FullDuration();
    double next = node.position + dt;
    const bool done = next + kTimeEpsilon >= full;
    // Snaps to the exact end, so the last value shown has no rounding left in it.
    if (done) next = full;
    node.position = next;
    node.Goto(next);
    // Showing a position runs setters and, in a sequence, callbacks; if one of them ended this
    // node, its update and completion are not reported.
    if (!node.active) return;
    Fire(node.onUpdate);
    if (done && node.active) {
        Fire(node.onComplete);
        node.Kill(false);
    }
}

void TweenSystem::Collect() {
    auto gone = [](const std::shared_ptr<detail::TweenNode>& n) {
        if (n->active && !n->nested) return false;
        // Nested nodes that are still active leave the list unreleased, since their sequence goes
        // on using them with their callbacks.
        if (!n->active) n->Release();
        return true;
    };
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), gone), tweens_.end());
    for (auto& n : pending_)
        if (!gone(n)) tweens_.push_back(std::move(n));
    pending_.clear();
}

int TweenSystem::Kill(const Trackable& target, bool complete) {
    int count = 0;
    // Copies: kill callbacks may start new tweens on the same target.
    auto all = tweens_;
    all.insert(all.end(), pending_.begin(), pending_.end());
    for (auto& n : all) {
        if (!n->active || n->nested || n->target != &target) continue;
        if (complete)
            n->CompleteNow();
        else
            n->Kill(false);
        ++count;
    }
    // Erasing during Update would shift the indices of its loop; there the sweep waits for the end
    // of the frame.
    if (!updating_) Collect();
    return count;
}

bool TweenSystem::IsTweening(const Trackable& target) const {
    // Paused and delayed tweens match too, as only active is tested.
    auto match = [&](const auto& n) { return n->active && !n->nested && n->target == &target; };
    return std::any_of(tweens_.begin(), tweens_.end(), match) ||
           std::any_of(pending_.begin(), pending_.end(), match);
}

int TweenSystem::ActiveCount() const {
    auto live = [](const auto& n) { return n->active && !n->nested; };
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                            std::count_if(pending_.begin(), pending_.end(), live));
}

void TweenSystem::SetCapacity(int tweens, int sequences) {
    // Tweens and sequences share one list, so the sizes add up; a negative size counts as zero.
    tweens_.reserve(static_cast<std::size_t>(std::max(0, tweens)) +
                    static_cast<std::size_t>(std::max(0, sequences)));
}

void TweenSystem::Clear() {
    // Both lists are empty before the first node is killed, so nothing reached from here sees a
    // half-cleared list.
    auto all = std::move(tweens_);
    all.insert(all.end(), pending_.begin(), pending_.end());
    tweens_.clear();
    pending_.clear();
    for (auto& n : all) {
        n->Kill(true);
        n->Release();
    }
}

} // namespace Morvane::Platform

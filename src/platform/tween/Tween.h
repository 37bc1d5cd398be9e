#pragma once

#include "platform/scene/Handle.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Morvane::Platform {

enum class LoopType {
    Restart,     // every loop starts again from the start value
    Yoyo,        // odd loops run backwards
    Incremental, // every loop continues from where the previous one ended (tweeners only)
};

class TweenSystem;
class TweenRef;

namespace detail {

// Durations and frame times are floats: three frames of 0.1 s must finish a 0.3 s tween.
inline constexpr double kTimeEpsilon = 1e-6;

// One animation on the timeline: a tweener (values) or a sequence (other nodes). Handles share it,
// so a handle kept after the end reads as inactive instead of dangling.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    virtual ~TweenNode() = default;

    // Settings, fixed once the node has started.
    double duration = 0;
    double delay = 0;
    int loops = 1; // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool ignoreTimeScale = false;

    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // The owner ends the node with it; the target is what Kill(target) matches (usually the owner).
    Handle<Trackable> owner;
    const Trackable* target = nullptr;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool reachedEnd = false; // inside a sequence: completion already reported for this pass
    double delayElapsed = 0;
    double position = 0; // time past the delay, within [0, FullDuration()]
    int lastLoop = 0;
    std::uint64_t bornFrame = 0;
    std::weak_ptr<TweenNode> parent; // the sequence holding it, or none at top level
    bool nested = false;

    double FullDuration() const;
    bool OwnerAlive() const { return owner.Get() != nullptr; }
    bool IsInfinite() const { return loops < 0; }

    // Capture start values (first time the node is reached).
    virtual void Startup() {}
    // Shows the node at a position of its loops.
    void Goto(double pos);
    // Back to the start values, as at creation but started.
    void Rewind();
    // Jumps to the end (of the current loop when infinite) and completes.
    void CompleteNow();
    // Ends the node: callbacks unless silent (its owner died), children first.
    void Kill(bool silent);
    // Captures the start values and fires the start callback, once.
    void Begin();
    // Drops the callbacks once the node is off the timeline, so captures cannot keep each other alive.
    virtual void Release();
    bool IsPlayingInTree() const;

protected:
    // Shows a time within one loop (already mirrored for a yoyo's way back).
    virtual void ShowLoop(double local, int loop) = 0;
    // A restart loop begins again: sequences rewind their children.
    virtual void OnLoopRestart() {}
    virtual void KillChildren(bool /*silent*/) {}
    float Progress(double local) const;
};

// A value animation: `startup` reads the start value, `apply` writes the value for an eased progress.
class Tweener final : public TweenNode {
public:
    std::function<void(const Tweener&)> startup;
    std::function<void(const Tweener&, float eased, int loop)> apply;

    void Startup() override;
    void Release() override;

protected:
    void ShowLoop(double local, int loop) override;
};

class SequenceNode final : public TweenNode {
public:
    struct Entry {
        double at = 0;
        std::shared_ptr<TweenNode> node; // or
        std::function<void()> callback;  // a callback at `at`
        bool fired = false;
    };
    std::vector<Entry> entries; // ordered by `at`
    double lastJoinAt = 0;
    double lastLocal = 0;

    void Add(double at, std::shared_ptr<TweenNode> node, std::function<void()> callback);
    void Release() override;

protected:
    void ShowLoop(double local, int loop) override;
    void OnLoopRestart() override;
    void KillChildren(bool silent) override;

private:
    void Forward(double local);
    void Backward(double local);
};

std::shared_ptr<TweenNode> NodeOf(const TweenRef& ref);

} // namespace detail

// A handle to a tween or sequence; empty handles and ended tweens read as inactive. Copying shares it.
class TweenRef {
public:
    TweenRef() = default;

    void Play();
    void Pause();
    // Back to the start (values rewound, delay again), playing; start callbacks do not fire again.
    void Restart();
    // Jumps to the end (infinite loops: the end of the current loop), firing what lies on the way.
    void Complete();
    // Ends it now; `complete` first jumps to the end.
    void Kill(bool complete = false);

    // True from creation until it completes or is killed (inside a sequence: while the sequence is).
    bool IsActive() const;
    bool IsPlaying() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return node_ != nullptr; }

protected:
    explicit TweenRef(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> node_;
    friend std::shared_ptr<detail::TweenNode> detail::NodeOf(const TweenRef& ref);
    friend class TweenSystem;
};

// Settings shared by tweens and sequences, chaining on the concrete handle type.
template <class Self> class TweenSettings : public TweenRef {
public:
    Self& SetEase(Ease e) {
        return Set([&](auto& n) { n.ease = e; });
    }
    Self& SetDelay(float seconds) {
        return Set([&](auto& n) { n.delay = seconds > 0 ? seconds : 0; });
    }
    // count -1 loops forever; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        return Set([&](auto& n) {
            n.loops = count == 0 ? 1 : (count < 0 ? -1 : count);
            n.loopType = type;
        });
    }
    // The end value is added to the start value.
    Self& SetRelative(bool on = true) {
        return Set([&](auto& n) { n.relative = on; });
    }
    // Runs on real time, not game time (pauses, slow motion).
    Self& SetIgnoreTimeScale(bool on = true) {
        return Set([&](auto& n) { n.ignoreTimeScale = on; });
    }
    Self& OnStart(std::function<void()> f) {
        return Set([f = std::move(f)](auto& n) mutable { n.onStart = std::move(f); });
    }
    Self& OnUpdate(std::function<void()> f) {
        return Set([f = std::move(f)](auto& n) mutable { n.onUpdate = std::move(f); });
    }
    Self& OnComplete(std::function<void()> f) {
        return Set([f = std::move(f)](auto& n) mutable { n.onComplete = std::move(f); });
    }
    // Fires once whenever it ends: completed, killed, or its sequence ended; not when its owner died.
    Self& OnKill(std::function<void()> f) {
        return Set([f = std::move(f)](auto& n) mutable { n.onKill = std::move(f); });
    }

protected:
    using TweenRef::TweenRef;
    template <class F> Self& Set(F&& f) {
        if (node_ && !node_->started) f(*node_);
        return static_cast<Self&>(*this);
    }
};

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::Tweener> node) : TweenSettings(std::move(node)) {}
};

// A timeline of tweens, intervals and callbacks. Build it before it first updates; nested sequences work.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    // Plays from the next update unless paused; the owner ends it with its life.
    static Sequence Create(Trackable& owner);

    // After everything so far.
    Sequence& Append(const TweenRef& tween);
    // At the same time as the last appended or joined item.
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float at, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceNode> node) : TweenSettings(std::move(node)) {}
    detail::SequenceNode& Node() const;
    void Adopt(const TweenRef& tween, double at);
};

} // namespace Morvane::Platform

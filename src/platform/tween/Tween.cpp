/*
 * Moves tweens and sequences by position: Goto turns a time into a loop number and a time within
 * that loop, and ShowLoop applies an eased value or, in a sequence, passes the time on to the
 * children. TweenRef and Sequence are handles to shared nodes. A nested node is driven by its
 * sequence, so Play, Pause, Restart and Complete on its own handle do nothing. Callbacks may kill
 * the node that is running them, which is why active is tested again after many calls.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morvane::Platform {

namespace detail {

namespace {

// Copies first: a callback may replace or drop the function that is running.
void Fire(const std::function<void()>& f) {
    if (f) {
        auto call = f;
        call();
    }
}

} // namespace

// Leaves out the delay: 0.5 seconds with 3 loops gives 1.5. An endless node with no length counts
// as 0, not infinity.
double TweenNode::FullDuration() const {
    if (loops < 0) return duration > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return duration * loops;
}

float TweenNode::Progress(double local) const {
    // A node with no length is at its end from the start; this also avoids dividing by zero.
    if (duration <= 0) return 1.0f;
    return static_cast<float>(std::clamp(local / duration, 0.0, 1.0));
}

// With a duration of 2 and 3 loops, position 5 is loop 2 at local time 1. Position 6 would begin a
// fourth loop, so it is held at loop 2, local time 2, the very end. In a yoyo, odd loops run
// backwards: position 2.5 is loop 1 at 0.5 and is shown at 1.5.
void TweenNode::Goto(double pos) {
    int loop = 0;
    double local = 0;
    if (duration <= 0) {
        loop = loops > 0 ? loops - 1 : 0;
    } else {
        const double whole = std::floor(pos / duration);
        if (loops > 0 && whole >= loops) {
            loop = loops - 1;
            local = duration;
        } else {
            // Capped because converting a double too large for an int is undefined, and an endless
            // node's count has no bound.
            loop = static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max())));
            local = pos - whole * duration;
        }
    }
    const auto mirrored = [this](int l) { return loopType == LoopType::Yoyo && l % 2 == 1; };
    if (loop != lastLoop) {
        if (loop > lastLoop) {
            // Finish the loop we were in (its callbacks), then begin the new one.
            ShowLoop(mirrored(lastLoop) ? 0 : duration, lastLoop);
            // A yoyo goes on from where the last loop ended, so it is not taken back to its start.
            if (loopType != LoopType::Yoyo) OnLoopRestart();
        } else {
            OnLoopRestart();
        }
        lastLoop = loop;
    }
    ShowLoop(mirrored(loop) ? duration - local : local, loop);
}

// A node that never started has shown nothing and needs no undoing. The started flag stays set, so
// a restart runs neither Startup nor onStart again.
void TweenNode::Rewind() {
    if (started) {
        ShowLoop(0, 0);
        OnLoopRestart();
    }
    lastLoop = 0;
    position = 0;
    delayElapsed = 0;
    reachedEnd = false;
}

// Begin comes first so that a tween not yet started still gets its set-up before it jumps to the
// end. Afterwards onUpdate, onComplete and onKill follow in that order, unless a callback kills
// the node on the way.
void TweenNode::CompleteNow() {
    if (!active) return;
    Begin();
    if (!active) return;
    // An endless node has no last position, so it stops at the end of its current loop, which for
    // a yoyo on its way back is 0.
    if (IsInfinite()) {
        const bool back = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
        ShowLoop(back ? 0 : duration, lastLoop);
    } else {
        position = FullDuration();
        Goto(position);
    }
    if (!active) return;
    Fire(onUpdate);
    if (!active) return;
    Fire(onComplete);
    Kill(false);
}

void TweenNode::Kill(bool silent) {
    if (!active) return;
    // Cleared before any callback runs, so a Kill from within onKill returns at once. Children are
    // killed before the node's own onKill.
    active = false;
    playing = false;
    KillChildren(silent);
    if (!silent && onKill) {
        auto call = std::move(onKill);
        onKill = nullptr;
        call();
    }
}

void TweenNode::Begin() {
    if (started) return;
    // Set before the callbacks so that one leading back here cannot start the node twice.
    started = true;
    Startup();
    Fire(onStart);
}

// Dropping the callbacks also frees what they captured; a callback holding a handle to its own
// tween would otherwise keep both alive in a circle.
void TweenNode::Release() {
    onStart = onUpdate = onComplete = onKill = nullptr;
}

bool TweenNode::IsPlayingInTree() const {
    if (!active || !playing) return false;
    if (!nested) return true;
    // A nested node plays only while the sequences above it do; if its parent is gone it counts as
    // stopped.
    auto up = parent.lock();
    return up && up->IsPlayingInTree();
}

void Tweener::Startup() {
    if (startup && OwnerAlive()) startup(*this);
}

void Tweener::Release() {
    TweenNode::Release();
    startup = nullptr;
    apply = nullptr;
}

void Tweener::ShowLoop(double local, int loop) {
    if (apply && OwnerAlive()) apply(*this, Evaluate(ease, Progress(local)), loop);
}

// A node placed at 1 with a delay of 0.5 and a length of 2 ends at 3.5, and the sequence grows to
// that if it was shorter.
void SequenceNode::Add(double at, std::shared_ptr<TweenNode> node, std::function<void()> callback) {
    Check(!started, "a sequence cannot change once it has started");
    Entry entry{at, std::move(node), std::move(callback), false};
    double end = at;
    if (entry.node) {
        if (entry.node->IsInfinite()) {
            // An endless tween would make the sequence endless too; it runs once instead.
            Log::Warning("An endlessly looping tween inside a sequence runs once");
            entry.node->loops = 1;
        }
        end = at + entry.node->delay + entry.node->FullDuration();
    }
    duration = std::max(duration, end);
    // Inserting after entries with the same time keeps them in the order they were added.
    const auto place = std::upper_bound(entries.begin(), entries.end(), at,
                                        [](double t, const Entry& e) { return t < e.at; });
    entries.insert(place, std::move(entry));
}

void SequenceNode::Release() {
    TweenNode::Release();
    for (auto& e : entries) {
        e.callback = nullptr;
        if (e.node) e.node->Release();
    }
}

void SequenceNode::ShowLoop(double local, int /*loop*/) {
    // An equal time counts as forward, so entries placed at 0 run on the first step, when the time
    // is still 0.
    if (local >= lastLocal)
        Forward(local);
    else
        Backward(local);
}

void SequenceNode::Forward(double local) {
    for (auto& e : entries) {
        if (!active) return;
        if (e.callback) {
            // The tolerance keeps a rounding error from holding a due callback back until the next
            // step.
            if (!e.fired && e.at <= local + kTimeEpsilon) {
                e.fired = true;
                Fire(e.callback);
            }
            continue;
        }
        TweenNode& child = *e.node;
        if (!child.active) continue;
        if (!child.OwnerAlive()) {
            child.Kill(true);
            continue;
        }
        double childLocal = local - e.at - child.delay;
        // Goes on instead of stopping, because entries are sorted without their own delays: a
        // later entry may be due before this one.
        if (childLocal + kTimeEpsilon < 0) continue;
        childLocal = std::max(0.0, childLocal);
        const double full = child.FullDuration();
        // A child already at its end is left alone, so later changes to its target stand.
        if (child.started && child.position >= full) continue;
        // Begun only when reached, so its set-up runs after earlier entries have been moved to
        // this time.
        child.Begin();
        if (!child.active || !active) continue;
        // Snaps to the exact end when within the tolerance, so the test that leaves finished
        // children alone holds on the next step.
        const double pos = childLocal + kTimeEpsilon >= full ? full : childLocal;
        child.position = pos;
        child.Goto(pos);
        if (!child.active) continue;
        Fire(child.onUpdate);
        if (pos >= full && !child.reachedEnd && child.active) {
            // Keeps onComplete to one call per loop of the sequence; OnLoopRestart clears the
            // mark.
            child.reachedEnd = true;
            Fire(child.onComplete);
        }
    }
    lastLocal = local;
}

// Runs from last to first, so where two children drive the same value, the earlier one has the
// final say. Callbacks do not fire on the way back, and children that never started are passed
// over.
void SequenceNode::Backward(double local) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!active) return;
        if (!it->node) continue;
        TweenNode& child = *it->node;
        if (!child.active || !child.started) continue;
        if (!child.OwnerAlive()) {
            child.Kill(true);
            continue;
        }
        // For a child at 1 with a delay of 0.5, local time 2 gives 0.5, and local time 1 is
        // clamped to 0.
        const double pos = std::clamp(local - it->at - child.delay, 0.0, child.FullDuration());
        if (pos == child.position) continue;
        child.position = pos;
        child.Goto(pos);
        if (child.active) Fire(child.onUpdate);
    }
    lastLocal = local;
}

void SequenceNode::OnLoopRestart() {
    // Moves the children back first, then clears the marks so that callbacks and completions can
    // fire again in the new loop.
    Backward(0);
    for (auto& e : entries) {
        e.fired = false;
        if (e.node) e.node->reachedEnd = false;
    }
    lastLocal = 0;
}

void SequenceNode::KillChildren(bool silent) {
    for (auto& e : entries)
        if (e.node) e.node->Kill(silent);
}

std::shared_ptr<TweenNode> NodeOf(const TweenRef& ref) {
    return ref.node_;
}

} // namespace detail

void TweenRef::Play() {
    if (node_ && node_->active && !node_->nested) node_->playing = true;
}

void TweenRef::Pause() {
    if (node_ && node_->active && !node_->nested) node_->playing = false;
}

void TweenRef::Restart() {
    if (!node_ || !node_->active || node_->nested) return;
    node_->Rewind();
    node_->playing = true;
    // As if made now: this frame's update passes no time.
    node_->bornFrame = Clock::Instance().FrameCount();
}

void TweenRef::Complete() {
    if (node_ && !node_->nested) node_->CompleteNow();
}

// A nested tween may be killed too, but asking to complete it has no effect, since its position
// belongs to the sequence.
void TweenRef::Kill(bool complete) {
    if (!node_ || !node_->active) return;
    if (complete && !node_->nested)
        node_->CompleteNow();
    else
        node_->Kill(false);
}

bool TweenRef::IsActive() const {
    return node_ && node_->active;
}

bool TweenRef::IsPlaying() const {
    return node_ && node_->IsPlayingInTree();
}

// With loops included, an endless tween reports infinity.
float TweenRef::Duration(bool includeLoops) const {
    if (!node_) return 0;
    return static_cast<float>(includeLoops ? node_->FullDuration() : node_->duration);
}

float TweenRef::Elapsed(bool includeLoops) const {
    if (!node_) return 0;
    if (includeLoops || node_->duration <= 0) return static_cast<float>(node_->position);
    // At position 5 with a duration of 2, the time within the loop is 1.
    return static_cast<float>(std::fmod(node_->position, node_->duration));
}

int TweenRef::CompletedLoops() const {
    if (!node_) return 0;
    const auto& n = *node_;
    // There is no length to divide by, so all loops count as done once the node has started.
    if (n.duration <= 0) return n.started && n.position >= n.FullDuration() ? std::max(n.loops, 1) : 0;
    const double whole = std::floor(n.position / n.duration);
    return static_cast<int>(std::min(whole, static_cast<double>(std::numeric_limits<int>::max())));
}

Sequence Sequence::Create(Trackable& owner) {
    auto node = std::make_shared<detail::SequenceNode>();
    node->owner = Handle<Trackable>(&owner);
    node->target = &owner;
    // A sequence runs its timeline as given.
    node->ease = Ease::Linear;
    TweenSystem::Instance().Add(node);
    return Sequence(std::move(node));
}

detail::SequenceNode& Sequence::Node() const {
    Check(node_ != nullptr, "empty sequence");
    // The cast relies on node_ holding a SequenceNode, as Create makes it.
    return static_cast<detail::SequenceNode&>(*node_);
}

void Sequence::Adopt(const TweenRef& tween, double at) {
    auto child = detail::NodeOf(tween);
    Check(child != nullptr, "appending an empty tween");
    Check(child.get() != node_.get(), "a sequence cannot hold itself");
    // A tween can belong to one sequence only, and one already running has a position of its own
    // that would clash with the timeline.
    Check(!child->nested && !child->started && child->active, "a tween joins a sequence before it starts");
    child->nested = true;
    child->parent = node_;
    Node().Add(at, std::move(child), nullptr);
}

Sequence& Sequence::Append(const TweenRef& tween) {
    auto& n = Node();
    // Noted before Adopt, which lengthens the sequence. After a 1 second Append and a 3 second
    // Join, the next Append starts at 3, and a Join after it also starts at 3.
    n.lastJoinAt = n.duration;
    Adopt(tween, n.duration);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    Adopt(tween, Node().lastJoinAt);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenRef& tween) {
    // Leaves lastJoinAt alone, so a later Join still goes with the last appended tween.
    Adopt(tween, std::max(0.0f, at));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& n = Node();
    Check(!n.started, "a sequence cannot change once it has started");
    // A gap has no entry of its own; only the end moves, and the next Append starts there.
    n.duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto& n = Node();
    Check(!n.started, "a sequence cannot change once it has started");
    const double shift = std::max(0.0f, seconds);
    // All entries move by the same amount, so they stay sorted. lastJoinAt moves with them, so a
    // later Join still lines up with its tween.
    for (auto& e : n.entries)
        e.at += shift;
    n.lastJoinAt += shift;
    n.duration += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& n = Node();
    // Takes no time: the length stays the same, and a tween appended next starts at this same
    // moment, after the callback.
    n.Add(n.duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    Node().Add(std::max(0.0f, at), nullptr, std::move(callback));
    return *this;
}

} // namespace Morvane::Platform

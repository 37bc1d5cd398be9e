/*
 * Runs the coroutines and delayed calls of a component and keeps its enabled state. StartRoutine
 * and InvokeRepeating add slots to a ComponentTiming made on first use, and
 * ObjectAccess::TickTimers later wakes those that are due. Stopping or cancelling only marks a
 * slot; Sweep erases marked slots once no tick is in progress. This lets a routine or call stop
 * itself, or start others, while it is running. CloneMap's lookups for copied templates stand at
 * the end.
 */
#include "platform/scene/Component.h"

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <typeinfo>

namespace Morvane::Platform {

namespace Detail {

// Slots are held by unique_ptr, so a reference to one stays valid when a running routine starts
// another and the vector grows.
struct RoutineSlot {
    RoutineId id = 0;
    std::vector<Routine> stack; // the running routine and the nested ones it awaits, innermost last
    // Frame of the last suspension; Ready compares it with the current frame to prevent a second
    // resume in the same ordinary pass.
    std::uint64_t yieldFrame = 0;
    bool stopped = false;
};

struct InvokeSlot {
    std::string name;
    double due = 0;
    float interval = 0;
    bool repeating = false;
    std::function<void()> call;
    std::uint64_t scheduledFrame = 0;
    bool cancelled = false;
};

struct ComponentTiming {
    std::vector<std::unique_ptr<RoutineSlot>> routines;
    std::vector<std::unique_ptr<InvokeSlot>> invokes;
    RoutineId nextId = 1;
    // A count rather than a flag, because a routine resumed by TickTimers may call StartRoutine,
    // which raises it again.
    int ticking = 0; // slots are erased only outside a tick, never under a running frame

    void Sweep() {
        if (ticking > 0) return;
        std::erase_if(routines, [](const auto& r) { return r->stopped; });
        std::erase_if(invokes, [](const auto& i) { return i->cancelled; });
    }
};

} // namespace Detail

namespace {

using Detail::RoutineSlot;
using Kind = Detail::RoutineWait::Kind;

std::uint64_t CurrentFrame(const Component& c) {
    return c.HasObject() ? c.GetObject().GetEngine().FrameIndex() : 0;
}

// Resumes the innermost routine and follows nested starts and ends until the slot waits again.
void Advance(Component& owner, RoutineSlot& slot) {
    while (!slot.stopped && !slot.stack.empty()) {
        auto handle = slot.stack.back().Get();
        handle.resume();
        // The routine may have stopped its own slot while it ran; nothing more of it may be
        // resumed.
        if (slot.stopped) return;
        auto& promise = handle.promise();
        if (handle.done()) {
            // Copied out before pop_back removes the routine whose promise holds it.
            const std::exception_ptr error = promise.error;
            slot.stack.pop_back();
            if (error) {
                // An exception in a nested routine ends the whole slot: the routines awaiting it
                // are not resumed and do not get to catch it.
                slot.stopped = true;
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    ObjectAccess::Report(owner, "routine", e.what());
                } catch (...) {
                    ObjectAccess::Report(owner, "routine", "unknown exception");
                }
                return;
            }
            // The awaiting routine, if there is one, goes on at once, without losing a frame.
            continue;
        }
        if (promise.child) {
            // The child moves from the promise to the top of the stack, and the loop runs it up to
            // its first wait straight away.
            slot.stack.push_back(Routine::Adopt(std::exchange(promise.child, {})));
            continue;
        }
        slot.yieldFrame = CurrentFrame(owner);
        return;
    }
    slot.stopped = true;
}

// The slot must not be stopped, since its stack may then be empty. A routine that yields in frame
// 10 for the next frame is refused by the ordinary pass of frame 10 and woken by that of frame 11.
// An end-of-frame wait begun in frame 10 can still be met by the closing pass of frame 10.
bool Ready(const RoutineSlot& slot, bool endOfFrame, std::uint64_t frame) {
    const auto& wait = slot.stack.back().Get().promise().wait;
    const Clock& clock = Clock::Instance();
    if (endOfFrame) return wait.kind == Kind::EndOfFrame && frame >= slot.yieldFrame;
    if (frame <= slot.yieldFrame) return false;
    switch (wait.kind) {
    case Kind::NextFrame:
    case Kind::None:
        return true;
    case Kind::ScaledTime:
        return clock.Time() >= wait.until;
    case Kind::RealTime:
        return clock.UnscaledTime() >= wait.until;
    case Kind::Until:
        // A missing condition counts as met, so the routine cannot hang on it.
        return !wait.condition || wait.condition();
    case Kind::EndOfFrame:
    case Kind::Child:
        return false;
    }
    return false;
}

} // namespace

Component::Component() = default;

// Only the enabled flag is taken over. The copy starts with no object, no hooks sent and no
// routines or delayed calls of its own.
Component::Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Object& Component::GetObject() const {
    return Deref(object_, "component without object");
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object the flag is merely recorded.
    if (object_) ObjectAccess::RefreshComponent(*this);
}

bool Component::ActiveAndEnabled() const {
    return live_ && !destroyed_;
}

std::unique_ptr<Component> Component::Clone() const {
    throw CheckFailure(std::string("component cannot be copied: ") + typeid(*this).name());
}

RoutineId Component::StartRoutine(Routine routine) {
    Check(routine.Valid(), "empty routine");
    // The component's own enabled flag is not consulted here, only the object's state and whether
    // the component is destroyed.
    if (!object_ || !object_->ActiveInHierarchy() || destroyed_) {
        Log::Warning("Routine not started on inactive object {}", object_ ? object_->Path() : "(none)");
        // Ids start at 1, so 0 stands for a routine that was not started.
        return 0;
    }
    if (!timing_) timing_ = std::make_unique<Detail::ComponentTiming>();
    auto& timing = *timing_;
    timing.routines.push_back(std::make_unique<RoutineSlot>());
    RoutineSlot& slot = *timing.routines.back();
    slot.id = timing.nextId++;
    slot.stack.push_back(std::move(routine));
    // Copied now because Sweep may erase the slot: a routine without a wait is finished before
    // this method returns, and its id then matches nothing.
    const RoutineId id = slot.id;
    // Keeps the slot alive should the routine call StopRoutine on itself during its first run.
    ++timing.ticking;
    Advance(*this, slot);
    --timing.ticking;
    timing.Sweep();
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (!timing_) return;
    for (auto& slot : timing_->routines)
        if (slot->id == id) slot->stopped = true;
    timing_->Sweep();
}

void Component::StopAllRoutines() {
    if (!timing_) return;
    for (auto& slot : timing_->routines)
        slot->stopped = true;
    timing_->Sweep();
}

int Component::RunningRoutineCount() const {
    if (!timing_) return 0;
    return static_cast<int>(std::count_if(timing_->routines.begin(), timing_->routines.end(),
                                          [](const auto& r) { return !r->stopped; }));
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    InvokeRepeating(std::move(name), delay, 0, std::move(call));
    // The call above has created timing_ and appended the slot, so back() is the one to turn into
    // a single call.
    timing_->invokes.back()->repeating = false;
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    if (!timing_) timing_ = std::make_unique<Detail::ComponentTiming>();
    auto slot = std::make_unique<Detail::InvokeSlot>();
    slot->name = std::move(name);
    // A negative delay counts as 0. Even then the call waits for a later frame, because TickTimers
    // compares scheduledFrame.
    slot->due = Clock::Instance().Time() + std::max(0.f, delay);
    slot->interval = interval;
    slot->repeating = true;
    slot->call = std::move(call);
    slot->scheduledFrame = CurrentFrame(*this);
    timing_->invokes.push_back(std::move(slot));
}

void Component::CancelInvoke(const std::string& name) {
    if (!timing_) return;
    // Several calls may share a name; all of them are cancelled.
    for (auto& slot : timing_->invokes)
        if (slot->name == name) slot->cancelled = true;
    timing_->Sweep();
}

void Component::CancelInvoke() {
    if (!timing_) return;
    for (auto& slot : timing_->invokes)
        slot->cancelled = true;
    timing_->Sweep();
}

bool Component::IsInvoking(const std::string& name) const {
    if (!timing_) return false;
    return std::any_of(timing_->invokes.begin(), timing_->invokes.end(),
                       [&](const auto& i) { return !i->cancelled && i->name == name; });
}

bool Component::IsInvoking() const {
    if (!timing_) return false;
    return std::any_of(timing_->invokes.begin(), timing_->invokes.end(),
                       [](const auto& i) { return !i->cancelled; });
}

// The ordinary pass resumes routines and then makes the due calls; the end-of-frame pass resumes
// routines only. The result tells whether anything ran.
bool ObjectAccess::TickTimers(Component& c, bool endOfFrame) {
    if (!c.timing_ || c.destroyed_) return false;
    bool ran = false;
    auto& timing = *c.timing_;
    const std::uint64_t frame = CurrentFrame(c);
    ++timing.ticking;
    // Slots added while ticking wait for the next pass.
    const std::size_t routines = timing.routines.size();
    for (std::size_t i = 0; i < routines; ++i) {
        RoutineSlot& slot = *timing.routines[i];
        if (!slot.stopped && Ready(slot, endOfFrame, frame)) {
            Advance(c, slot);
            ran = true;
        }
    }
    if (!endOfFrame) {
        const double now = Clock::Instance().Time();
        const std::size_t invokes = timing.invokes.size();
        for (std::size_t i = 0; i < invokes; ++i) {
            auto& slot = *timing.invokes[i];
            if (slot.cancelled || frame <= slot.scheduledFrame || now < slot.due) continue;
            if (slot.repeating && slot.interval > 0) {
                slot.due += slot.interval;
                // Due at 10 with interval 1, a pass at 10.2 sets 11 and keeps the rhythm. A pass
                // at 13.5 would leave 11 in the past, so the next call is set for 14.5 and the
                // missed ones are dropped rather than made in a burst.
                if (slot.due < now) slot.due = now + slot.interval;
            } else {
                // Marked before the call, so IsInvoking no longer counts it while it runs, and the
                // call can schedule a successor under the same name. An interval of 0 or less also
                // ends here after one call.
                slot.cancelled = true;
            }
            auto call = slot.call; // the call may cancel or add invokes
            Guarded(c, "invoke", [&] { call(); });
            ran = true;
        }
    }
    --timing.ticking;
    timing.Sweep();
    return ran;
}

void ObjectAccess::Report(const Component& c, const char* hook, const char* what) {
    Log::Error("Exception in {} of {} on {}: {}", hook, typeid(c).name(),
               c.HasObject() ? c.GetObject().Path() : "(none)", what);
}

} // namespace Morvane::Platform

namespace Morvane::Platform {

// Null stays null. The cast is needed because an unmapped original is handed back through the same
// mutable pointer type as a copy.
Object* CloneMap::Map(const Object* original) const {
    if (!original) return nullptr;
    auto it = objects_.find(original);
    return it == objects_.end() ? const_cast<Object*>(original) : it->second;
}

Component* CloneMap::Map(const Component* original) const {
    if (!original) return nullptr;
    auto it = components_.find(original);
    return it == components_.end() ? const_cast<Component*>(original) : it->second;
}

} // namespace Morvane::Platform

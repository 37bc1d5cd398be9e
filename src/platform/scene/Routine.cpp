/*
 * Turns each co_await in a routine into a wait record in its promise, then suspends it, as the
 * returned awaiter is never ready.
 */
#include "platform/scene/Routine.h"

#include "platform/core/Clock.h"

namespace Morvane::Platform {

using Kind = Detail::RoutineWait::Kind;

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // An absolute deadline: at time 10, a wait of 2.5 stores 12.5.
    wait = {Kind::ScaledTime, Clock::Instance().Time() + w.seconds, {}};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {Kind::RealTime, Clock::Instance().UnscaledTime() + w.seconds, {}};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    wait = {Kind::EndOfFrame, 0, {}};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = {Kind::NextFrame, 0, {}};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = {Kind::Until, 0, std::move(w.condition)};
    return {};
}

Routine::Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    wait = {Kind::Child, 0, {}};
    // Release empties the nested routine, whose destructor would otherwise destroy the coroutine
    // frame that child now points to.
    child = nested.Release();
    return {};
}

} // namespace Morvane::Platform

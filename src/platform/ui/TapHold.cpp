/*
 * Remembers when a hold last started; a refused Take leaves that time alone, so repeated taps do
 * not lengthen the hold.
 */
#include "platform/ui/TapHold.h"

#include "platform/core/Clock.h"

namespace Morvane::Platform {

bool TapHold::Holding() const {
    if (!since_) return false;
    const double elapsed = Clock::Instance().UnscaledTime() - *since_;
    return elapsed >= 0 && elapsed < seconds_;
}

void TapHold::Start() {
    since_ = Clock::Instance().UnscaledTime();
}

bool TapHold::Take() {
    if (Holding()) return false;
    Start();
    return true;
}

} // namespace Morvane::Platform

/*
 * Keeps game time, advanced by Tick, and wall time, read from the system or derived from a virtual
 * base. Virtual time is that base plus the unscaled time elapsed since it was set, so it stands
 * still between ticks. Local time adds the zone offset to UTC.
 */
#include "platform/core/Clock.h"

#include <cmath>
#include <ctime>

namespace Morvane::Platform {

Clock& Clock::Instance() {
    static Clock clock;
    return clock;
}

std::chrono::system_clock::time_point Clock::UtcNowPrecise() const {
    if (!virtual_) return std::chrono::system_clock::now();
    // Virtual wall time follows unscaled game time, so a slowed game does not slow the calendar.
    const auto elapsed = std::chrono::duration<double>(unscaledTime_ - virtualBaseUnscaled_);
    return virtualBase_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

UtcTime Clock::UtcNow() const {
    return std::chrono::floor<std::chrono::seconds>(UtcNowPrecise());
}

std::chrono::seconds Clock::LocalOffset() const {
    if (offsetOverridden_) return localOffset_;
    // The offset is looked up for the current moment, virtual or real, so it follows daylight
    // saving changes.
    const std::time_t now = std::chrono::system_clock::to_time_t(UtcNowPrecise());
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

UtcTime Clock::LocalNow() const {
    return UtcNow() + LocalOffset();
}

void Clock::SetTimeScale(float scale) {
    // A negative or NaN scale would run game time backwards or poison it; treat it as a stop.
    timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
}

void Clock::Tick(float unscaledSeconds) {
    // A negative or non-finite step counts as zero, yet the frame is still counted.
    const float real = std::isfinite(unscaledSeconds) && unscaledSeconds > 0 ? unscaledSeconds : 0.0f;
    unscaledDeltaTime_ = real;
    deltaTime_ = real * timeScale_;
    unscaledTime_ += real;
    time_ += deltaTime_;
    ++frameCount_;
}

void Clock::SetVirtualUtc(UtcTime now) {
    virtual_ = true;
    virtualBase_ = now;
    // Set to 12:00 when unscaled time is 30, the clock reads 12:00:15 once it reaches 45.
    virtualBaseUnscaled_ = unscaledTime_;
}

void Clock::JumpVirtualUtc(std::chrono::seconds by) {
    // Jumping from real time first pins the virtual clock to the current second.
    if (!virtual_) SetVirtualUtc(UtcNow());
    virtualBase_ += by;
}

void Clock::SetLocalOffsetForTesting(std::chrono::seconds offset) {
    offsetOverridden_ = true;
    localOffset_ = offset;
}

void Clock::Reset() {
    *this = Clock{};
}

} // namespace Morvane::Platform

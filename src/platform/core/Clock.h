#pragma once

#include <chrono>
#include <cstdint>

namespace Morvane::Platform {

using UtcTime = std::chrono::sys_seconds;

// The one injected clock: wall time (UTC and the local zone offset) and game time.
// Game time advances only through Tick, scaled by TimeScale; tests and the headless robot
// drive everything through SetUtcOffsetForTesting and Tick.
class Clock {
public:
    static Clock& Instance();

    UtcTime UtcNow() const;
    std::chrono::system_clock::time_point UtcNowPrecise() const;
    // Local wall time as seconds since the epoch in the local zone (UTC plus the zone offset).
    UtcTime LocalNow() const;
    std::chrono::seconds LocalOffset() const;

    // Game time, in seconds since start-up.
    double Time() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    std::uint64_t FrameCount() const { return frameCount_; }

    // Advances game time by one frame of real seconds (already capped by the frame loop).
    void Tick(float unscaledSeconds);

    // Virtual wall time: when set, UtcNow reads virtualNow plus the game time elapsed since.
    void SetVirtualUtc(UtcTime now);
    void JumpVirtualUtc(std::chrono::seconds by);
    void SetLocalOffsetForTesting(std::chrono::seconds offset);
    bool IsVirtual() const { return virtual_; }
    void Reset();

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
    bool virtual_ = false;
    std::chrono::system_clock::time_point virtualBase_{};
    double virtualBaseUnscaled_ = 0;
    bool offsetOverridden_ = false;
    std::chrono::seconds localOffset_{0};
};

} // namespace Morvane::Platform

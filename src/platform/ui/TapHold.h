#pragma once

#include <optional>

namespace Morvane::Platform {

// Lets one tap act and holds back the taps that follow for a while, so a double tap is one tap. Measured
// on the clock's real seconds; a clock set back (a new run under test) ends the hold.
class TapHold {
public:
    // How far apart the two taps of a double tap come at most.
    static constexpr double DoubleTapSeconds = 0.5;

    explicit TapHold(double seconds) : seconds_(seconds) {}

    // True while the last tap taken still holds.
    bool Holding() const;
    // Starts a hold now.
    void Start();
    // Starts a hold and says yes, unless one is running.
    bool Take();

private:
    double seconds_;
    std::optional<double> since_;
};

} // namespace Morvane::Platform

#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "services/ads/AdEvents.h"

#include <chrono>
#include <string>

namespace Morvane::Platform {
class Button;
class Object;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// The main screen's hourly-puzzle button: the puzzle's title while one is due, otherwise the time left to
// it. Before that time a rewarded video can open the puzzle early, twice per run and only on the day the
// next puzzle falls on.
class MainHourlyPuzzleButton : public Platform::Component {
public:
    static constexpr int MaxEarlyPlaysPerRun = 2;

    // Set in the scene.
    Platform::Handle<Platform::UIText> timeText;
    Platform::Handle<Platform::Object> adsIcon; // the video mark of early play
    // Found on the component's own object when the scene leaves it empty.
    Platform::Handle<Platform::Button> button;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnUpdateButtonText();
    void OnHourlyPuzzleButtonClicked();

    // "hh:mm:ss" with the hours of the day when there is at least one, else "mm:ss"; never negative.
    static std::string CountdownText(std::chrono::seconds left);

private:
    // The title of the puzzle due: "Hourly puzzle 3/10", or the plain title at the day's first one.
    std::string Title() const;
    bool PuzzleAvailable() const;
    bool EarlyPlayOffered() const;
    // Throws with the report's place when a part is missing.
    void Refresh();
    void CheckParts() const;
    void PlayPuzzle();
    void OnWatchedAd();

    Platform::ScopedConnection languageChanged_;
    AdConnection adGranted_;
};

} // namespace Morvane::Zandrel

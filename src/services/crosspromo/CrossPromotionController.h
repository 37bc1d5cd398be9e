#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Events.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// Promotes the maker's other games in the popup "crossPromotion": at most once per 24 hours on its own,
// and only after enough boards of this run; the more-games button opens it at any time. After two taps on
// promoted games the automatic popup stays off from the next start on. Kept in "crp.dat".
class CrossPromotionController {
public:
    using Date = Platform::UtcTime;

    static constexpr int gapBetweenShown = 86400; // seconds
    static constexpr int boardsCompletedForSession1 = 10;
    static constexpr int boardsCompletedPerSessionAfterSession1 = 1;

    // One promoted game of a row: its short identifier and its picture's name.
    struct Promoted {
        std::string gameID;
        std::string imageName;
    };
    // The games the running game promotes, in display order (none for an unknown game).
    static std::vector<Promoted> PromotedGamesOf(std::string_view runningGameID);

    // Reads "crp.dat" and subscribes to the game manager's board resets. Once per run.
    static std::unique_ptr<CrossPromotionController> LoadCrossPromotion();
    // The run's controller (the game manager keeps it), or none while the feature is switched off.
    static CrossPromotionController* Info();

    CrossPromotionController() = default;
    CrossPromotionController(const CrossPromotionController&) = delete;
    CrossPromotionController& operator=(const CrossPromotionController&) = delete;

    // Automatic opening, when the wait is over and enough boards were completed.
    void CheckForCrossPromotion();
    // The more-games button: opens without the readiness test.
    void OnOpenButtonClicked();
    void HideCrossPromo();
    // A promoted game's row was tapped: counted, reported, and its store page opened.
    void OnElementClicked(const std::string& elementID);

    std::string gameID;
    int boardsCompletedInSession = 0;
    Date nextTimeShowPopup;
    int numberClicked = 0;

private:
    void loadNewCrossPromotion();
    void loadCrossPromotionFromMemory(const std::string& path);
    void saveCrossPromotionToMemory();
    void OnBoardComplete(bool completed);
    bool IsCrossPromoReady() const;
    void ShowCrossPromo(bool isFromButton);

    Platform::ScopedConnection boardReset_;
};

} // namespace Morvane::Zandrel

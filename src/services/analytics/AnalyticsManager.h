#pragma once

#include "platform/scene/SingletonComponent.h"
#include "platform/sdk/analytics/AnalyticsServices.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel {

// One user property as sent: integer properties travel as their decimal text with parseToInt.
struct UserProperty {
    std::string key;
    std::string value;
    bool parseToInt = false;
    bool operator==(const UserProperty&) const = default;
};

// The one entry point of every analytics report. Each event goes to up to four services, each in its
// own guard: a failure is reported and never reaches the caller. Nothing is queued or retried; a
// service whose gate is closed receives nothing.
class AnalyticsManager : public Platform::SingletonComponent<AnalyticsManager> {
public:
    // What the manager reads of the game; the game manager links it once its records exist and
    // unlinks it when it goes. The suite's gate stays closed while no game is linked.
    struct GameLink {
        std::function<std::string()> playerId;
        std::function<bool()> isNewPlayer;
        // The 18 user properties, read afresh at each call (see UserPropertiesOf).
        std::function<std::vector<UserProperty>()> userProperties;
        std::string platform = "android";
    };

    using Values = std::vector<std::string>;

    void LinkGame(GameLink link);
    void UnlinkGame();
    bool GameLinked() const { return linked_; }
    const GameLink& Link() const { return link_; }

    // The services; the local ones in the data folder unless others were set first.
    void SetServices(Platform::AnalyticsServices services);
    Platform::AnalyticsServices& Services();

    // The start-up step: device statistics on, user id, initialise, "Initial:Loading:GameManager".
    void Start() override;

    // The application's error report: one design event of the three texts; never raises.
    void submitExceptionAnalytics(std::string_view name, std::string_view reason, std::string_view message);
    void submitGameAnalyticsEventAsString(std::string_view eventName, std::string_view parameterName,
                                          const Values& parameterValues);
    void submitGameAnalyticsEventAsInt(std::string_view eventName, std::string_view parameterName,
                                       int parameterValue);
    void submitTulvexAnalyticsEventAsString(std::string_view eventName, std::string_view parameterName,
                                            const Values& parameterValues);
    void submitAnalyticsEventAsString(std::string_view eventName, std::string_view parameterName,
                                      const Values& parameterValues);
    void submitAnalyticsEventAsInt(std::string_view eventName, std::string_view parameterName,
                                   int parameterValue, bool isCurrency);
    void submitLevelEvent(std::string_view action, std::string_view levelID, int levelNumber,
                          std::string_view word, std::string_view words);
    void submitPowerUpEvent(std::string_view powerUpType, std::string_view levelID, int price);
    void submitAdEvent(std::string_view placement, std::string_view action);
    void submitHiddenCoinsEvent(std::string_view levelID, std::string_view action, int amount);
    void submitDailyRewardEvent(std::string_view action, std::string_view rewardType, int amount);
    void submitVideoAdDoubleEvent(std::string_view action, std::string_view levelID);
    void submitVirtualCurrencyEvent(std::string_view levelID, bool earn, std::string_view name,
                                    std::string_view reason, int value);
    // Test groups (the "idtest_" prefix already removed), in order.
    void submitIDTest(const std::vector<std::pair<std::string, std::string>>& idTest);
    void submitCampaignEvent(std::string_view campaign, std::string_view source, std::string_view medium);
    void submitAnalyticsProperty(std::string_view paramName, std::string_view value, bool parseToInt);
    void submitAllAnalyticsProperties();
    void setUserIDOnAnalytics();
    void submitAdResponseIDAnalytics(std::string_view placement, std::string_view adID);
    void submitAnalyticsScreen(std::string_view screenName);

    // The text rules: trimmed of white space at both ends; design parts also cut to 64 UTF-16 units.
    static std::string Trim(std::string_view text);
    static std::string DesignPart(std::string_view text);
    static constexpr std::size_t DesignPartLength = 64;

private:
    bool SuiteOpen() const;
    bool SocialOpen();
    template <class F> void Guarded(std::string_view key, F&& send);
    // Sends one generic design event; throws on failure (the callers decide how it is reported).
    void SendDesign(const Values& parts);

    Platform::AnalyticsServices services_;
    bool servicesSet_ = false;
    GameLink link_;
    bool linked_ = false;
};

} // namespace Morvane::Zandrel

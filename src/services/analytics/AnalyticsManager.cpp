/*
 * Turns each game event into calls on up to four services: the analytics suite, the engine
 * analytics, the game-analytics service and the social sender. A submit method shapes its texts
 * and numbers once, then makes each send in its own Guarded block, so an exception in one becomes
 * a design event and the next still runs. Suite sends wait for SuiteOpen, which needs a linked
 * game and the finished check of ServerManager; social sends wait for SocialOpen. Engine and
 * game-analytics sends have no such gate. All of them share the one set of services held by the
 * manager, which Services creates on first use.
 */
#include "services/analytics/AnalyticsManager.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "services/analytics/ServerManager.h"

#include <charconv>
#include <exception>
#include <fmt/format.h>
#include <stdexcept>

namespace Morvane::Zandrel {

using Platform::AnalyticsParams;
using Platform::Deref;

namespace {

// Tests one UTF-16 unit. That is enough because no listed character needs a surrogate pair, and
// half of a pair falls in none of the ranges.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Converts before trimming because characters such as 0xA0 take more than one byte in UTF-8 and
// could not be matched byte by byte. The kept range is [first, last): two blanks, "a b" and one
// blank give first = 2 and last = 5, so three units remain and the inner blank stays.
std::u16string TrimU16(std::string_view text) {
    std::u16string units = Platform::Text::ToU16(text);
    std::size_t first = 0, last = units.size();
    while (first < last && IsWhiteSpace(units[first]))
        ++first;
    // The test against first stops this loop on text that is all white space, where first has
    // already reached last and the result is empty.
    while (last > first && IsWhiteSpace(units[last - 1]))
        --last;
    return units.substr(first, last - first);
}

// Values of the string forms for the suite, engine and social senders: trimmed and run together.
std::string Concatenated(const AnalyticsManager::Values& values) {
    // No separator is added, so {" a ", "b c"} becomes "ab c" and the borders between values are
    // lost. An empty list gives an empty string.
    std::string joined;
    for (const auto& v : values)
        joined += AnalyticsManager::Trim(v);
    return joined;
}

// Builds the colon form for callers that send a design event directly. Unlike SendDesign it
// neither trims nor cuts the parts. The colon depends on text already being there, so an empty
// part in the middle keeps its place ("Ads::top"), while an empty first part leaves no leading
// colon.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (auto part : parts) {
        if (!text.empty()) text += ':';
        text += part;
    }
    return text;
}

std::string Str(std::string_view text) {
    return std::string(text);
}

// Strict parse of the whole text: "12a", " 5", empty text and 2147483648 all throw. Callers
// therefore need a guard around it.
int ParseInt32(std::string_view text) {
    std::string_view digits = text;
    // std::from_chars accepts a minus sign but not a plus sign, so the plus is removed here and
    // "+7" gives 7.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Comparing end with the end of the digits is what rejects trailing characters; from_chars
    // alone reports success for "12a" and stops at the "a".
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a 32-bit integer", text));
    return value;
}

} // namespace

std::string AnalyticsManager::Trim(std::string_view text) {
    return Platform::Text::ToUtf8(TrimU16(text));
}

// Trims first, so leading blanks do not use up the limit, then cuts by UTF-16 units rather than
// bytes. A text of 70 units keeps 64, or 63 when the 64th is the first half of a surrogate pair.
std::string AnalyticsManager::DesignPart(std::string_view text) {
    std::u16string units = TrimU16(text);
    if (units.size() > DesignPartLength) {
        units.resize(DesignPartLength);
        // A cut through a surrogate pair would leave half a character; drop it.
        if (units.back() >= 0xD800 && units.back() <= 0xDBFF) units.pop_back();
    }
    return Platform::Text::ToUtf8(units);
}

// Takes over the callbacks; a second call replaces the earlier link. The flag is kept apart from
// them because a link may leave some callbacks empty, so each user tests the callback it needs.
void AnalyticsManager::LinkGame(GameLink link) {
    link_ = std::move(link);
    linked_ = true;
}

// Assigning an empty link destroys the callbacks along with whatever they captured, and puts the
// platform back to its default "android".
void AnalyticsManager::UnlinkGame() {
    link_ = {};
    linked_ = false;
}

// Setting the flag keeps Services from putting the local set in place of this one. Call it before
// the first report, or the local set is created and used until then.
void AnalyticsManager::SetServices(Platform::AnalyticsServices services) {
    services_ = std::move(services);
    servicesSet_ = true;
}

Platform::AnalyticsServices& AnalyticsManager::Services() {
    // The flag is set only after creation succeeds, so if making the local set throws, the next
    // call tries again.
    if (!servicesSet_) SetServices(Platform::AnalyticsServices::LocalInDataFolder());
    return services_;
}

// Evaluated at every send, so unlinking the game closes the suite at once. Exists must be tested
// before Instance is dereferenced. The result says nothing about the suite pointer itself, which
// is why senders still pass it through Deref.
bool AnalyticsManager::SuiteOpen() const {
    return linked_ && ServerManager::Exists() && ServerManager::Instance()->isFirebaseAvailable();
}

// Call it inside a Guarded block, because Services may have to create the set here. The social
// pointer goes through Deref at this point, and callers then use it directly. Not const, since
// Services can change the manager.
bool AnalyticsManager::SocialOpen() {
    return Deref(Services().social.get(), "social app events").IsInitialized();
}

// Runs send immediately, which is why the lambdas may capture locals and string views by
// reference. A return inside the lambda ends that one send, not the submit method. The key names
// the failed send: an exception "x" under "AnalyticsGAAd" is reported as
// "Exception:AnalyticsGAAd:x".
template <class F> void AnalyticsManager::Guarded(std::string_view key, F&& send) {
    try {
        send();
    } catch (const std::exception& e) {
        submitExceptionAnalytics("Exception", key, e.what());
    } catch (...) {
        submitExceptionAnalytics("Exception", key, "unknown error");
    }
}

// Joins by position, so an empty part still holds its place between colons. Each part is trimmed
// and cut on its own: {"Error", "Server", " x "} is sent as "Error:Server:x". A colon inside a
// part is not escaped and reads as a further level. The event's value is fixed at 1.0.
void AnalyticsManager::SendDesign(const Values& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ':';
        text += DesignPart(parts[i]);
    }
    Deref(Services().game.get(), "game-analytics service").DesignEvent(text, 1.0);
}

void AnalyticsManager::Start() {
    // One guard covers the whole sequence: a failure at any step skips the steps after it and
    // gives a single report.
    Guarded("AnalyticsInit", [&] {
        auto& engine = Deref(Services().engine.get(), "engine analytics");
        auto& game = Deref(Services().game.get(), "game-analytics service");
        engine.SetDeviceStats(true);
        // The engine's user id is handed over before Initialize. setUserIDOnAnalytics later passes
        // the player's own id to the same setter.
        game.SetCustomUserId(engine.UserId());
        game.Initialize();
        SendDesign({"Initial", "Loading", "GameManager"});
    });
}

void AnalyticsManager::submitExceptionAnalytics(std::string_view name, std::string_view reason,
                                                std::string_view message) {
    // Also in the log, so a run that reported an error can be told from a clean one.
    Platform::Log::Error("{}:{}:{}", name, reason, message);
    // Calls SendDesign directly and not through Guarded, because Guarded reports its failures by
    // calling this method and a failing service would then make the two call each other without
    // end.
    try {
        SendDesign({Str(name), Str(reason), Str(message)});
    } catch (const std::exception& e) {
        // Never fed back into the report: the engine event is the last resort, and its failure is dropped.
        try {
            // Carries the text of the failure to send, not the report that was being sent; the
            // three original texts are in the log line above.
            Deref(Services().engine.get(), "engine analytics")
                .CustomEvent("Exception", {{"AnalyticsException", Trim(e.what())}});
        } catch (...) {
        }
    }
}

void AnalyticsManager::submitGameAnalyticsEventAsString(std::string_view eventName,
                                                        std::string_view parameterName,
                                                        const Values& parameterValues) {
    // The log runs the values together while the design event keeps them apart: "Error", "Server"
    // and {"A", "B"} log "Error:Server:AB" and send "Error:Server:A:B". The name is compared
    // untrimmed.
    if (eventName == "Error")
        Platform::Log::Error("Error:{}:{}", parameterName, Concatenated(parameterValues));
    Guarded("AnalyticsGAEventString", [&] {
        Values parts{Str(eventName), Str(parameterName)};
        parts.insert(parts.end(), parameterValues.begin(), parameterValues.end());
        SendDesign(parts);
    });
}

// The number becomes the last part of the event's text, not its value: "Coins", "Win" and 5 send
// "Coins:Win:5" with value 1.0.
void AnalyticsManager::submitGameAnalyticsEventAsInt(std::string_view eventName,
                                                     std::string_view parameterName, int parameterValue) {
    Guarded("AnalyticsGAEventInt", [&] {
        SendDesign({Str(eventName), Str(parameterName), std::to_string(parameterValue)});
    });
}

// Sends the values as one parameter, run together. It has no gate, so it also works while the
// suite is shut.
void AnalyticsManager::submitTulvexAnalyticsEventAsString(std::string_view eventName,
                                                          std::string_view parameterName,
                                                          const Values& parameterValues) {
    Guarded("AnalyticsTulvexEventString", [&] {
        Deref(Services().engine.get(), "engine analytics")
            .CustomEvent(Trim(eventName), {{Trim(parameterName), Concatenated(parameterValues)}});
    });
}

void AnalyticsManager::submitAnalyticsEventAsString(std::string_view eventName,
                                                    std::string_view parameterName,
                                                    const Values& parameterValues) {
    // Trimmed once for the suite and social sends. The two methods called in between get the raw
    // texts, since they trim for themselves, and stand outside any guard here because they bring
    // their own.
    const std::string e = Trim(eventName), p = Trim(parameterName), v = Concatenated(parameterValues);
    Guarded("AnalyticsFirebaseEventString", [&] {
        if (!SuiteOpen()) return;
        Deref(Services().suite.get(), "analytics suite").LogEvent(e, {{p, v}});
    });
    submitTulvexAnalyticsEventAsString(eventName, parameterName, parameterValues);
    submitGameAnalyticsEventAsString(eventName, parameterName, parameterValues);
    Guarded("AnalyticsFBEventString", [&] {
        if (!SocialOpen()) return;
        auto& social = *Services().social;
        social.LogAppEvent(e, 1.0, {{p, v}});
        // A share adds a second social event, chosen by the parameter: "Help" sends "Request"
        // without a value, while any other sends "Invite" with one person invited. The comparison
        // uses the trimmed texts.
        if (e != "Share") return;
        if (p == "Help")
            social.LogAppEvent("Request", std::nullopt, {});
        else
            social.LogAppEvent("Invite", 1.0, {{"number_invited", std::int64_t{1}}});
    });
}

void AnalyticsManager::submitAnalyticsEventAsInt(std::string_view eventName, std::string_view parameterName,
                                                 int parameterValue, bool isCurrency) {
    const std::string e = Trim(eventName), p = Trim(parameterName);
    const std::int64_t v = parameterValue;
    using Suite = Platform::AnalyticsSuite;
    Guarded("AnalyticsFirebaseEventInt", [&] {
        if (!SuiteOpen()) return;
        auto& suite = Deref(Services().suite.get(), "analytics suite");
        // The flag changes the suite's event only. With "Buy", "price", 5 and true, the suite gets
        // the value 5 and the currency "USD" but no "price", while the other services get "price"
        // = 5 or its text form.
        if (isCurrency)
            suite.LogEvent(e, {{Str(Suite::Value), v}, {Str(Suite::Currency), std::string("USD")}});
        else
            suite.LogEvent(e, {{p, v}});
    });
    Guarded("AnalyticsTulvexEventInt", [&] {
        Deref(Services().engine.get(), "engine analytics").CustomEvent(e, {{p, v}});
    });
    submitGameAnalyticsEventAsInt(eventName, parameterName, parameterValue);
    Guarded("AnalyticsFBEventInt", [&] {
        if (!SocialOpen()) return;
        auto& social = *Services().social;
        social.LogAppEvent(e, 1.0, {{p, v}});
        // Follows every integer event that passes the social gate. The number moves into the
        // event's value and the event's name into the description; the parameter name is left out.
        social.LogAppEvent("fb_mobile_achievement_unlocked", static_cast<double>(parameterValue),
                           {{"fb_description", e}, {"fb_content_type", std::string("Progression")}});
    });
}

void AnalyticsManager::submitLevelEvent(std::string_view action, std::string_view levelID, int levelNumber,
                                        std::string_view word, std::string_view words) {
    // Built once and shared by the suite, engine and social sends, so a parameter added here
    // reaches all three. The game-analytics service gets only the level ID and number, with a
    // status.
    const AnalyticsParams params{{"levelID", Str(levelID)},
                                 {"levelNumber", std::int64_t{levelNumber}},
                                 {"levelAction", Str(action)},
                                 {"levelWord", Str(word)},
                                 {"levelWords", Str(words)}};
    Guarded("AnalyticsFirebaseLevel", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent("Level", params);
    });
    Guarded("AnalyticsTulvexLevel",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent("Level", params); });
    Guarded("AnalyticsGALevel", [&] {
        using Platform::ProgressionStatus;
        // Stays empty for actions not listed below, such as "wordFound", and then no progression
        // event is sent. That differs from ProgressionStatus::Undefined, which is a status that
        // does get sent.
        std::optional<ProgressionStatus> status;
        if (action == "start") status = ProgressionStatus::Start;
        if (action == "complete") status = ProgressionStatus::Complete;
        if (action == "exit") status = ProgressionStatus::Fail;
        if (action == "reset" || action == "shuffle" || action == "solve")
            status = ProgressionStatus::Undefined;
        if (status)
            Deref(Services().game.get(), "game-analytics service")
                .ProgressionEvent(*status, levelID, std::to_string(levelNumber));
    });
    Guarded("AnalyticsFBLevel", [&] {
        // Actions kept from the social sender; the return leaves the whole lambda. "exit" is among
        // them although the game-analytics service receives it as Fail. An action not listed, such
        // as "start", goes out with value 0.0.
        for (std::string_view quiet : {"reset", "solve", "shuffle", "exit", "wordFound", "wordPotFound"})
            if (action == quiet) return;
        if (!SocialOpen()) return;
        auto& social = *Services().social;
        const bool complete = action == "complete";
        social.LogAppEvent("Level", complete ? 1.0 : 0.0, params);
        // Completion is the only action that sends two social events: "Level" with value 1.0, then
        // the achieved event holding just the level ID.
        if (complete) social.LogAppEvent("fb_mobile_level_achieved", 1.0, {{"fb_level", Str(levelID)}});
    });
}

void AnalyticsManager::submitPowerUpEvent(std::string_view powerUpType, std::string_view levelID, int price) {
    const AnalyticsParams params{
        {"levelID", Str(levelID)}, {"powerUpName", Str(powerUpType)}, {"powerUpPrice", std::int64_t{price}}};
    Guarded("AnalyticsFirebasePowerUp", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent("PowerUp", params);
    });
    Guarded("AnalyticsTulvexPowerUp",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent("PowerUp", params); });
    // The price is absent here: "hint" in level "12" at price 50 gives "PowerUp:hint:12" with
    // value 1.0, and the other services get the 50 in their parameters.
    Guarded("AnalyticsGAPowerUp", [&] {
        Deref(Services().game.get(), "game-analytics service")
            .DesignEvent(Joined({"PowerUp", powerUpType, levelID}), 1.0);
    });
    Guarded("AnalyticsFBPowerUp", [&] {
        if (SocialOpen()) Services().social->LogAppEvent("PowerUp", 1.0, params);
    });
}

void AnalyticsManager::submitAdEvent(std::string_view placement, std::string_view action) {
    const AnalyticsParams params{{"adsPlacement", Str(placement)}, {"adsAction", Str(action)}};
    Guarded("AnalyticsFirebaseAd", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent("Ads", params);
    });
    Guarded("AnalyticsTulvexAd",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent("Ads", params); });
    // The action comes before the placement, the reverse of the method's arguments: placement
    // "top" with action "click" gives "Ads:click:top".
    Guarded("AnalyticsGAAd", [&] {
        Deref(Services().game.get(), "game-analytics service")
            .DesignEvent(Joined({"Ads", action, placement}), 1.0);
    });
    Guarded("AnalyticsFBAd", [&] {
        // The value is 1.0 for impressions and 0.0 for the rest, so a sum of the values counts
        // impressions only.
        if (SocialOpen()) Services().social->LogAppEvent("Ads", action == "impression" ? 1.0 : 0.0, params);
    });
}

void AnalyticsManager::submitHiddenCoinsEvent(std::string_view levelID, std::string_view action, int amount) {
    const AnalyticsParams params{{"levelID", Str(levelID)},
                                 {"hiddenCoinsAction", Str(action)},
                                 {"hiddenCoinsAmount", std::int64_t{amount}}};
    Guarded("AnalyticsFirebaseHiddenCoin", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent("HiddenCoins", params);
    });
    Guarded("AnalyticsTulvexHiddenCoin",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent("HiddenCoins", params); });
    // The amount travels as the event's value, not in its text, so events of the same action and
    // level share one name whatever the amount.
    Guarded("AnalyticsGAHiddenCoin", [&] {
        Deref(Services().game.get(), "game-analytics service")
            .DesignEvent(Joined({"HiddenCoins", action, levelID}), static_cast<double>(amount));
    });
    Guarded("AnalyticsFBHiddenCoin", [&] {
        // Lost coins are kept from the social sender alone. The action is tested first, so the
        // gate is not consulted for them.
        if (action != "lost" && SocialOpen())
            Services().social->LogAppEvent("HiddenCoins", static_cast<double>(amount), params);
    });
}

void AnalyticsManager::submitDailyRewardEvent(std::string_view action, std::string_view rewardType,
                                              int amount) {
    // The hourly reward changes the event's name on every service, and the action is still sent as
    // well: an hourly "coins" reward of 20 gives the design event "HourlyDailyReward:hourly:coins"
    // with value 20.
    const std::string name = action == "hourly" ? "HourlyDailyReward" : "DailyReward";
    const AnalyticsParams params{{"dailyRewardAction", Str(action)},
                                 {"dailyRewardType", Str(rewardType)},
                                 {"dailyRewardAmount", std::int64_t{amount}}};
    Guarded("AnalyticsFirebaseDaily", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent(name, params);
    });
    Guarded("AnalyticsTulvexDaily",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent(name, params); });
    Guarded("AnalyticsGADaily", [&] {
        Deref(Services().game.get(), "game-analytics service")
            .DesignEvent(Joined({name, action, rewardType}), static_cast<double>(amount));
    });
    Guarded("AnalyticsFBDaily", [&] {
        if (SocialOpen()) Services().social->LogAppEvent(name, static_cast<double>(amount), params);
    });
}

void AnalyticsManager::submitVideoAdDoubleEvent(std::string_view action, std::string_view levelID) {
    const AnalyticsParams params{{"doubleAction", Str(action)}, {"levelID", Str(levelID)}};
    Guarded("AnalyticsFirebaseDouble", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").LogEvent("Double", params);
    });
    Guarded("AnalyticsTulvexDouble",
            [&] { Deref(Services().engine.get(), "engine analytics").CustomEvent("Double", params); });
    // The level is the last part, so the events of one action share the prefix "Double:action"
    // across levels.
    Guarded("AnalyticsGADouble", [&] {
        Deref(Services().game.get(), "game-analytics service")
            .DesignEvent(Joined({"Double", action, levelID}), 1.0);
    });
    Guarded("AnalyticsFBDouble", [&] {
        if (SocialOpen()) Services().social->LogAppEvent("Double", 1.0, params);
    });
}

void AnalyticsManager::submitVirtualCurrencyEvent(std::string_view levelID, bool earn, std::string_view name,
                                                  std::string_view reason, int value) {
    // The reason is "usage" or "usage:item type"; pieces after the second are not sent.
    const auto colon = reason.find(':');
    // Without a colon, find gives npos and substr returns the whole reason.
    const std::string_view usagePiece = reason.substr(0, colon);
    // For "reward:coins:x" the colons are at 6 and 12, so five units from 7 give "coins". With no
    // second colon the count comes from npos and is huge, and substr stops at the end of the text.
    // A reason without any colon serves as both usage and item type.
    const std::string_view typePiece =
        colon == std::string_view::npos ? usagePiece
                                        : reason.substr(colon + 1, reason.find(':', colon + 1) - colon - 1);
    const std::string currency = Trim(name), usage = Trim(usagePiece);
    // Widened before the sign is changed, because negating the smallest int would overflow. Only
    // the engine and social sends use the signed form: spending 30 sends -30 there, while the
    // suite and the game-analytics service get 30 and show the direction by event name or flow.
    const std::int64_t signedValue = earn ? std::int64_t{value} : -std::int64_t{value};
    using Suite = Platform::AnalyticsSuite;
    Guarded("AnalyticsFirebaseVC", [&] {
        if (!SuiteOpen()) return;
        Deref(Services().suite.get(), "analytics suite")
            .LogEvent(earn ? Suite::EarnVirtualCurrency : Suite::SpendVirtualCurrency,
                      {{Str(Suite::VirtualCurrencyName), currency},
                       {Str(Suite::Value), std::int64_t{value}},
                       {"levelID", Str(levelID)},
                       {"usage", usage}});
    });
    Guarded("AnalyticsTulvexVC", [&] {
        // The currency is used as the engine's event name, so only these two are let through; any
        // other name is skipped there without a report but still goes to the other services.
        if (currency != "hardCurrency" && currency != "softCurrency") return;
        Deref(Services().engine.get(), "engine analytics")
            .CustomEvent(currency, {{"levelID", Str(levelID)}, {"value", signedValue}, {"usage", usage}});
    });
    Guarded("AnalyticsGAVC", [&] {
        // The last argument below is the currency name limited to 16 UTF-16 units; "hardCurrency"
        // has 12 and passes whole.
        const std::u16string units = Platform::Text::ToU16(currency);
        Deref(Services().game.get(), "game-analytics service")
            .ResourceEvent(earn ? Platform::ResourceFlow::Source : Platform::ResourceFlow::Sink, currency,
                           static_cast<double>(value), Trim(typePiece),
                           Platform::Text::ToUtf8(units.substr(0, 16)));
    });
    Guarded("AnalyticsFBVC", [&] {
        if (SocialOpen())
            Services().social->LogAppEvent(
                currency, static_cast<double>(signedValue),
                {{"levelID", Str(levelID)}, {"value", signedValue}, {"usage", usage}});
    });
}

void AnalyticsManager::submitIDTest(const std::vector<std::pair<std::string, std::string>>& idTest) {
    // Each pair gets its own set of guards, so a failure for one test does not hold back the
    // following ones. The suite stores the group as a user property; the other three receive an
    // event.
    for (const auto& [k, v] : idTest) {
        const std::string key = Trim(k), group = Trim(v);
        Guarded("AnalyticsFirebaseProperty", [&] {
            if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").SetUserProperty(key, group);
        });
        // Takes the untrimmed pair because the design event trims and cuts each part itself.
        submitGameAnalyticsEventAsString("ABTestID", k, {v});
        Guarded("AnalyticsTulvexEventString", [&] {
            Deref(Services().engine.get(), "engine analytics").CustomEvent("ABTestID", {{key, group}});
        });
        Guarded("AnalyticsFBEventString", [&] {
            if (SocialOpen()) Services().social->LogAppEvent("ABTestID", 1.0, {{key, group}});
        });
    }
}

void AnalyticsManager::submitCampaignEvent(std::string_view campaign, std::string_view source,
                                           std::string_view medium) {
    using Suite = Platform::AnalyticsSuite;
    // Goes to the suite alone, so a campaign reported before the suite is open is not recorded by
    // any service.
    Guarded("AnalyticsCampaign", [&] {
        if (!SuiteOpen()) return;
        Deref(Services().suite.get(), "analytics suite")
            .LogEvent(Suite::CampaignDetails, {{Str(Suite::Campaign), Str(campaign)},
                                               {Str(Suite::Source), Str(source)},
                                               {Str(Suite::Medium), Str(medium)}});
    });
}

void AnalyticsManager::submitAnalyticsProperty(std::string_view paramName, std::string_view value,
                                               bool parseToInt) {
    const std::string name = Trim(paramName), text = Trim(value);
    // The suite gets the text form even for integer properties; parseToInt only decides what the
    // engine receives. For "+7" the suite stores "+7" and the engine gets 7.
    Guarded("AnalyticsFirebaseProperty", [&] {
        if (SuiteOpen()) Deref(Services().suite.get(), "analytics suite").SetUserProperty(name, text);
    });
    if (parseToInt) {
        // A text that is not an integer is reported like a failed send rather than thrown at the caller.
        Guarded("AnalyticsTulvexPropertyInt", [&] {
            // Parsing inside the guard means a bad number costs only the engine's event; the suite
            // has already been served above.
            const std::int64_t number = ParseInt32(value);
            Deref(Services().engine.get(), "engine analytics").CustomEvent("UserProperty", {{name, number}});
        });
    } else {
        Guarded("AnalyticsTulvexPropertySt", [&] {
            Deref(Services().engine.get(), "engine analytics").CustomEvent("UserProperty", {{name, text}});
        });
    }
}

void AnalyticsManager::submitAllAnalyticsProperties() {
    // Both tests are needed: the game may be unlinked, or linked without this callback, and
    // calling an empty std::function throws.
    if (!linked_ || !link_.userProperties) return;
    for (const auto& p : link_.userProperties())
        submitAnalyticsProperty(p.key, p.value, p.parseToInt);
}

void AnalyticsManager::setUserIDOnAnalytics() {
    Guarded("AnalyticsUserID", [&] {
        // Tested before the call so that the report names the absent player record instead of the
        // general error of an empty std::function.
        Platform::Check(linked_ && static_cast<bool>(link_.playerId), "no player record");
        Deref(Services().game.get(), "game-analytics service").SetCustomUserId(link_.playerId());
    });
}

void AnalyticsManager::submitAdResponseIDAnalytics(std::string_view placement, std::string_view adID) {
    Guarded("AnalyticsFirebaseAdResposnse", [&] {
        if (SuiteOpen())
            Deref(Services().suite.get(), "analytics suite")
                .SetCustomKey(Str(placement) + "_ad_response_id", adID);
    });
}

void AnalyticsManager::submitAnalyticsScreen(std::string_view) {}

} // namespace Morvane::Zandrel

#pragma once

#include "platform/core/Clock.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {
class Random;
class Scrollbar;
class Slider;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Combinations;
struct DifficultyBalance;
class WordBoard;
class Level;
class Localization;
class Pack;
class Vocabulary;

// A shipped asset that is missing or malformed. The start stops with this message, which names the asset.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shared stateless functions, split over Utilities*.cpp by topic.
class Utilities {
public:
    using Date = Platform::UtcTime;

    // Identifiers: a level id is pack id x 1000 + the level's index in its pack.
    static int LevelIDToPackID(int levelID);
    // Throws std::invalid_argument when the text is not a decimal integer.
    static int LevelIDToPackID(std::string_view levelID);
    static int PackIDToLevelID(int packID);
    // Zero-padded to five digits below 100000; a negative id keeps its sign ahead ("-00001").
    static std::string LevelIDToString(int levelID);
    static std::string LevelToString(const Level& level);
    static std::string PackIDToString(int packID);
    static std::string PackToString(const Pack& pack);

    // Dates: "yyyyMMddHHmmss", UTC, no zone marker. The minimum date stands for "not set".
    static Date MinDate();
    static Date MaxDate();
    // isUTCNow and addSeconds only take part when the date cannot be written (a year outside 1..9999).
    static std::string ConvertDateToString(Date date, bool isUTCNow = false, int addSeconds = 0);
    // Empty or unreadable text gives the minimum date, or the current time with isUTCNow.
    static Date ConvertStringToDate(std::string_view text, bool isUTCNow = false);

    // Conversions.
    // i rounded to the nearest multiple of v, ties to the even multiple.
    static int RoundNumberToMultiple(double i, int v);
    // "true", "t", "1" and "false", "f", "0" in any case; anything else reads false and is reported.
    static bool ConvertToBoolean(std::string_view value);
    // The platform's API level read from the operating-system description ("... API-29 ..."); 10 otherwise.
    static int GetSDKLevelUsingTulvex();
    static int GetSDKLevelFromDescription(std::string_view description);

    // Content loaders. Missing or malformed shipped assets throw ContentError; a missing levels part
    // only ends the level list.
    static constexpr std::string_view ContentSetSuffix = "_v1";
    // Writes the content-set preferences ("LevelSetToLoad", "PackSetToLoad") and loads every pack with
    // its levels, sorted, with global positions set.
    static std::map<int, Pack> loadPackAndLevelDataFromFile(bool isNewPlayer);
    static std::vector<Pack> LoadPacks(std::string_view fileSuffix);
    static std::vector<Level> LoadLevels(std::string_view fileSuffix);
    static Combinations LoadCombinations();
    static Localization LoadLocalization(std::string_view language);
    // Board words, then bonus words, of the language's dictionaries.
    static Vocabulary LoadVocabulary(std::string_view language);
    // The game's one way into the board generator. A seed of -1 becomes a draw below 1000 from the
    // general random source; the board, or none when generation fails.
    using DesignEvent =
        std::function<void(const std::string&, const std::string&, const std::vector<std::string>&)>;
    static std::optional<WordBoard> GenerateWordBoard(const Level& level,
                                                      const std::vector<std::u16string>& words, int seed,
                                                      Platform::Random& rand,
                                                      const DifficultyBalance& balance,
                                                      const DesignEvent& onEvent = {});

    // Store pages, game identifiers and the support mail (UtilitiesStore.cpp). The package ids come
    // from the deployment's "packageIds" (short id -> package id) and "packageId" (this build's).
    static void OpenAppStorePage();
    static void OpenAppStorePage(const std::string& id, const std::string& source);
    static std::string StorePageLink(std::string_view packageId, std::string_view source = {});
    // Opens a link, or tells the player that nothing on this device opens it.
    static void OpenLinkOrTell(const std::string& url);
    static std::string GetInternalGameIdentifier();
    static std::string GetExternalGameIdentifier(std::string_view id);
    // A "mailto:" link that fills in the player's mail program.
    static std::string MailLink(const std::string& to, const std::string& subject, const std::string& body);
    // With a relay it sends on the mail thread, without one it opens the player's mail program; `onDone(sent,
    // error)` runs on the main thread, so a caller can keep the player's text when the mail did not go. A
    // body under 3 characters sends nothing and calls nothing.
    using MailDone = std::function<void(bool sent, const std::string& error)>;
    static void SendEmailFromTulvex(const std::string& subjectParam, const std::string& bodyParam,
                                    const std::string& emailParam, MailDone onDone = {});
    static std::string SupportMailBody(const std::string& bodyParam, const std::string& emailParam);
    static void ShareToSocial(const std::string& subject, const std::string& text,
                              const std::string& filePath);
    static const std::string& ApplicationVersion();
    static void SetApplicationVersion(std::string version);

    // Slider and scroll-bar animations (UtilitiesAnimation.cpp).
    // After delayAnimation seconds the slider's value moves from where it is to finalValue in animTime.
    static void SliderSetValuesAndAnimation(Platform::Slider& sliderObject, float finalValue, float animTime,
                                            std::function<void()> onTweenFinished = {},
                                            float delayAnimation = 0);
    // The handle's size moves to currentValue / maxValue; rounding keeps a small fill visible and holds
    // back a nearly full one.
    static void ScrollBarSetValuesAndAnimation(Platform::Scrollbar& scrollbarObject, float maxValue,
                                               float currentValue, bool roundedFillResult, float animTime,
                                               std::function<void()> onTweenFinished = {});

private:
    // Reports through the analytics manager when it exists; tools and tests without one only log.
    static void ReportDesign(std::string_view eventName, std::string_view parameterName,
                             std::string_view value);
    static void ReportException(std::string_view reason, std::string_view message);
};

} // namespace Morvane::Zandrel

/*
 * Loads, saves and remotely tunes the settings record through the Fields table, where each row
 * ties a JSON name to a member pointer and a remote kind. ObtainForStart picks the bundled asset
 * or the stored file, and both go through ReadJson, which checks each value's type. Setters and
 * remote updates assign the member first and then write the whole record with
 * saveSettingsToMemory. The map of auto solver seconds by board size is derived from
 * autoSolverConfig and is not saved, so a load has to end with BuildAutoSolverTable.
 */
#include "game/records/Settings.h"

#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/Player.h"
#include "game/records/RecordsReport.h"
#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace Morvane::Zandrel {

namespace {

using Platform::Json;

// How a remote "settings_" value is read and stored.
enum class Remote {
    None,         // no remote key
    Integer,      // decimal integer
    Float,        // decimal number
    Boolean,      // ConvertToBoolean into a bool field
    AdSwitch,     // ConvertToBoolean into a 0/1 field through its property, then the ads refresh
    Text,         // stored unchanged
    Notification, // integer through the Notification property, which raises its event
};

using Member = std::variant<int Settings::*, float Settings::*, bool Settings::*, std::string Settings::*>;

// The remote kind must fit the member's type: Integer, Notification and AdSwitch go with int,
// Float with float, Boolean with bool, Text with std::string. updateValuesFromServer picks the
// type by the kind with std::get, so a mismatch there throws std::bad_variant_access instead of
// storing.
struct Field {
    // Serves as the JSON key and as the tail of the remote key. After a rename, ReadJson no longer
    // finds the value in files already stored, and the field keeps its default.
    std::string_view name;
    Member member;
    Remote remote;
    // Ads format refreshed after an AdSwitch change; remote key when it is not "settings_" + name.
    std::string_view adFormat = {};
    std::string_view remoteKey = {};
};

// Every persistent field once, in the order of "conf.dat".
const std::array<Field, 64> Fields{{
    {"language", &Settings::language, Remote::None},
    {"sound", &Settings::sound, Remote::Integer},
    {"notification", &Settings::notification, Remote::Notification},
    {"currentsLevelsDifficulty", &Settings::currentsLevelsDifficulty, Remote::None},
    {"levelsDifficultyConfiguration", &Settings::levelsDifficultyConfiguration, Remote::None},
    {"difficultyLastLevelsBufferSize", &Settings::difficultyLastLevelsBufferSize, Remote::None},
    {"initialAmountOfHardCurrency", &Settings::initialAmountOfHardCurrency, Remote::Integer},
    {"hiddenCoinsPotCapacity", &Settings::hiddenCoinsPotCapacity, Remote::Integer},
    {"firstBoardSideModal", &Settings::firstBoardSideModal, Remote::Integer},
    {"firstBoardSocial", &Settings::firstBoardSocial, Remote::Integer},
    {"startingHints", &Settings::startingHints, Remote::Integer},
    {"firstBoardHint", &Settings::firstBoardHint, Remote::Integer},
    {"hintPrice", &Settings::hintPrice, Remote::Integer},
    {"startingHintsBoard", &Settings::startingHintsBoard, Remote::Integer},
    {"firstBoardHintBoard", &Settings::firstBoardHintBoard, Remote::Integer},
    {"hintBoardPrice", &Settings::hintBoardPrice, Remote::Integer},
    {"startingHintsWord", &Settings::startingHintsWord, Remote::Integer},
    {"firstBoardHintWord", &Settings::firstBoardHintWord, Remote::Integer},
    {"hintWordPrice", &Settings::hintWordPrice, Remote::Integer},
    {"minLenghtWords", &Settings::minLenghtWords, Remote::Integer},
    {"maxLenghtWords", &Settings::maxLenghtWords, Remote::Integer},
    {"firstBoardWordPot", &Settings::firstBoardWordPot, Remote::Integer},
    {"minLevelsForDoublePotOnLevelCompleteScreen", &Settings::minLevelsForDoublePotOnLevelCompleteScreen,
     Remote::Integer},
    {"minWordsForDoublePotOnLevelCompleteScreen", &Settings::minWordsForDoublePotOnLevelCompleteScreen,
     Remote::Integer},
    {"platform", &Settings::platform, Remote::None},
    {"interstitialAdsBoardFrequency", &Settings::interstitialAdsBoardFrequency, Remote::Integer},
    {"interstitialAdsTimeFrequency", &Settings::interstitialAdsTimeFrequency, Remote::Integer},
    {"interstitialVideoAdsFrequency", &Settings::interstitialVideoAdsFrequency, Remote::Integer},
    {"maxInterstitialAdsPerSession", &Settings::maxInterstitialAdsPerSession, Remote::Integer},
    {"maxRewardedVideoAdsHardCurrencyDay", &Settings::maxRewardedVideoAdsHardCurrencyDay, Remote::Integer},
    {"maxRewardedVideoAdsPowerUpDay", &Settings::maxRewardedVideoAdsPowerUpDay, Remote::Integer},
    {"adsEnabled", &Settings::adsEnabled, Remote::AdSwitch, "all"},
    // The remote key of the banner switch has an "s" after "banner".
    {"bannerAdsEnabled", &Settings::bannerAdsEnabled, Remote::AdSwitch, "banner",
     "settings_bannersAdsEnabled"},
    {"interstitialStaticAdsEnabled", &Settings::interstitialStaticAdsEnabled, Remote::AdSwitch,
     "interstitial"},
    {"interstitialVideoAdsEnabled", &Settings::interstitialVideoAdsEnabled, Remote::AdSwitch, "interstitial"},
    {"rewardedAdsEnabled", &Settings::rewardedAdsEnabled, Remote::AdSwitch, "rewarded"},
    {"minBoardsForAds", &Settings::minBoardsForAds, Remote::Integer},
    {"hardCurrencyAmountPerRewardedVideo", &Settings::hardCurrencyAmountPerRewardedVideo, Remote::Integer},
    {"hourlyPuzzleGap", &Settings::hourlyPuzzleGap, Remote::Integer},
    {"dailyRewardConfigNormal", &Settings::dailyRewardConfigNormal, Remote::Text},
    {"dailyRewardConfigSpecial", &Settings::dailyRewardConfigSpecial, Remote::Text},
    {"hourlyDailyRewardConfig", &Settings::hourlyDailyRewardConfig, Remote::Text},
    {"rateUsPopUpGap", &Settings::rateUsPopUpGap, Remote::Integer},
    {"rateUsPopUpMinLevels", &Settings::rateUsPopUpMinLevels, Remote::Integer},
    {"rateUsPopUpReward", &Settings::rateUsPopUpReward, Remote::Integer},
    {"autoSolverConfig", &Settings::autoSolverConfig, Remote::None},
    {"settingsVersion", &Settings::settingsVersion, Remote::None},
    {"freeCoinsAmount", &Settings::freeCoinsAmount, Remote::Integer},
    {"freeCoinsMaxSession", &Settings::freeCoinsMaxSession, Remote::Integer},
    {"freeCoinsMaxBalance", &Settings::freeCoinsMaxBalance, Remote::Integer},
    {"rewardMultiplierLastRewardEnabled", &Settings::rewardMultiplierLastRewardEnabled, Remote::Boolean},
    {"rewardMultiplierHighTierMax", &Settings::rewardMultiplierHighTierMax, Remote::Float},
    {"rewardMultiplierHighTierMin", &Settings::rewardMultiplierHighTierMin, Remote::Float},
    {"rewardMultiplierMidTierMax", &Settings::rewardMultiplierMidTierMax, Remote::Float},
    {"rewardMultiplierMidTierMin", &Settings::rewardMultiplierMidTierMin, Remote::Float},
    {"rewardMultiplierLowTierMax", &Settings::rewardMultiplierLowTierMax, Remote::Float},
    {"rewardMultiplierLowTierMin", &Settings::rewardMultiplierLowTierMin, Remote::Float},
    {"minBoardsToBalanceDifficulty", &Settings::minBoardsToBalanceDifficulty, Remote::Integer},
    {"multiplierPowerUpPriceDifficulty", &Settings::multiplierPowerUpPriceDifficulty, Remote::Integer},
    {"ratioToDecreaseDifficulty", &Settings::ratioToDecreaseDifficulty, Remote::Integer},
    // The timed mode's four keys are read in the device's number format, which here is the invariant one.
    {"realMoneyTimeLimit", &Settings::realMoneyTimeLimit, Remote::Integer},
    {"realMoneyTimeScore", &Settings::realMoneyTimeScore, Remote::Integer},
    {"realMoneyWordScore", &Settings::realMoneyWordScore, Remote::Integer},
    {"realMoneyLevelCompleteScore", &Settings::realMoneyLevelCompleteScore, Remote::Integer},
}};

// "sound" gives "settings_sound". A row with its own remoteKey answers to that key alone, so
// "settings_bannerAdsEnabled" matches no row.
std::string RemoteKey(const Field& f) {
    return f.remoteKey.empty() ? "settings_" + std::string(f.name) : std::string(f.remoteKey);
}

// Returns null for an unknown key and also for a field marked None, so "settings_language" cannot
// change the language. The pointer refers to the static table and stays valid.
const Field* FindRemote(std::string_view key) {
    for (const auto& f : Fields)
        if (f.remote != Remote::None && RemoteKey(f) == key) return &f;
    return nullptr;
}

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    // Leaving here for blank text ensures that the second search below finds a character, so the
    // length cannot wrap around. For " 12\n" first is 1 and the last is 2, which gives a length of
    // 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
}

// Accepts surrounding blanks and one leading plus, which std::from_chars would refuse by itself: "
// +75 " gives 75.
int ParseInt(std::string_view key, std::string_view raw) {
    std::string_view text = TrimSpaces(raw);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, otherwise "75abc" or "75.5" would pass as 75. A number such
    // as 2147483648 fails through the error code, since it does not fit in an int.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("{}: \"{}\" is not a 32-bit integer", key, raw));
    return value;
}

float ParseFloat(std::string_view key, std::string_view raw) {
    std::string_view text = TrimSpaces(raw);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan" as floats; the isfinite test keeps them out of
    // the reward multipliers.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("{}: \"{}\" is not a number", key, raw));
    return value;
}

// Floats are written by their shortest text, so 0.1 reads back as 0.1 and not as its double widening.
double Widen(float value) {
    // A direct cast would store 0.1f as 0.10000000149011612. The text "0.1" parsed as a double
    // narrows to the same float again when ApplyStoredValue reads it.
    return std::stod(fmt::format("{}", value));
}

int ReadInt(const Json& v, std::string_view name) {
    if (v.is_number_integer()) {
        // The value is taken at 64 bits and range-checked before the cast, so 3000000000 is
        // refused rather than wrapped to a negative int. A JSON number with a fraction part, even
        // 75.0, is not an integer here and is refused too.
        const auto wide = v.get<long long>();
        if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
            return static_cast<int>(wide);
    }
    throw std::runtime_error(fmt::format("settings field {} is not a 32-bit integer", name));
}

// The member pointer's type selects the branch at compile time, and each branch checks the JSON
// type before it assigns. A throw therefore leaves this field as it was and passes up through
// ReadJson to the loader.
void ApplyStoredValue(Settings& s, const Field& f, const Json& v) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, int>) {
                s.*member = ReadInt(v, f.name);
            } else if constexpr (std::is_same_v<T, float>) {
                // Any JSON number will do, so a whole 1 in the asset is fine for a multiplier.
                if (!v.is_number())
                    throw std::runtime_error(fmt::format("settings field {} is not a number", f.name));
                s.*member = v.get<float>();
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!v.is_boolean())
                    throw std::runtime_error(fmt::format("settings field {} is not true or false", f.name));
                s.*member = v.get<bool>();
            } else {
                // Null is accepted for texts only and reads as empty; for the other types it
                // throws.
                if (v.is_null()) {
                    s.*member = "";
                } else if (v.is_string()) {
                    s.*member = v.get<std::string>();
                } else {
                    throw std::runtime_error(fmt::format("settings field {} is not a text", f.name));
                }
            }
        },
        f.member);
}

} // namespace

// A new record holds the defaults, but its auto solver map is empty. Until BuildAutoSolverTable
// runs, getAutoSolverForSize gives the fallback of 3600 for every size.
Settings::Settings(Hooks hooks) : hooks_(std::move(hooks)) {}

// Writes every row of the table, including fields still at their default. The hooks and the auto
// solver map have no row and stay out of the document.
Json Settings::ToJson() const {
    Json document = Json::object();
    for (const auto& f : Fields)
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(this->*member)>, float>)
                    document[std::string(f.name)] = Widen(this->*member);
                else
                    document[std::string(f.name)] = this->*member;
            },
            f.member);
    return document;
}

// Assigns field by field, so a throw leaves the earlier rows already changed. Callers read into a
// fresh record and drop it on failure. The auto solver map is not refreshed here.
void Settings::ReadJson(const Json& document) {
    if (!document.is_object()) throw std::runtime_error("settings document is not an object");
    for (const auto& f : Fields)
        if (const auto it = document.find(std::string(f.name)); it != document.end())
            ApplyStoredValue(*this, f, *it);
}

// Parses "size_seconds" pairs separated by semicolons: "0_60;9_60;16_120" gives 0 to 60, 9 to 60
// and 16 to 120. The first entry for a size wins because try_emplace leaves an existing key alone,
// so "9_60;9_90" gives 60. Clearing first lets the method be called again after the text changes.
void Settings::BuildAutoSolverTable() {
    autoSolverConfigBySize_.clear();
    std::string_view rest = autoSolverConfig;
    while (true) {
        const auto semicolon = rest.find(';');
        const std::string_view part = rest.substr(0, semicolon);
        const auto underscore = part.find('_');
        if (underscore != std::string_view::npos) {
            const std::string_view sizeText = part.substr(0, underscore);
            std::string_view secondsText = part.substr(underscore + 1);
            // Drops anything after a second underscore, so "16_120_5" still reads as 120 seconds.
            secondsText = secondsText.substr(0, secondsText.find('_'));
            int size = 0, seconds = 0;
            const auto a = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
            const auto b =
                std::from_chars(secondsText.data(), secondsText.data() + secondsText.size(), seconds);
            // A pair that is not two integers is skipped, like a part with one piece.
            if (a.ec == std::errc{} && a.ptr == sizeText.data() + sizeText.size() && b.ec == std::errc{} &&
                b.ptr == secondsText.data() + secondsText.size() && !sizeText.empty() && !secondsText.empty())
                autoSolverConfigBySize_.try_emplace(size, seconds);
        }
        // The last pair has no semicolon after it, so the test comes after the pair is handled. An
        // empty text makes one pass and adds nothing.
        if (semicolon == std::string_view::npos) break;
        rest.remove_prefix(semicolon + 1);
    }
}

// Looks for the exact size, not the nearest one below it. With the default text, 16 gives 120 but
// 20 gives 3600.
int Settings::getAutoSolverForSize(int size) const {
    const auto it = autoSolverConfigBySize_.find(size);
    return it == autoSolverConfigBySize_.end() ? AutoSolverFallbackSeconds : it->second;
}

void Settings::saveSettingsToMemory() const {
    // PersistenceHelper reports a failed write itself; the values stay in memory for the next save.
    PersistenceHelper::SaveToMemory(PersistenceHelper::SaveDataPath(), PersistenceHelper::ConfigFileName,
                                    ToJson());
}

// Only reads the values: the language, the version and the auto solver map are left for the
// callers to set. Keys absent from the asset keep their defaults, and any read failure comes out
// as one ContentError.
std::unique_ptr<Settings> Settings::ParseAsset(const Hooks& hooks) {
    auto settings = std::make_unique<Settings>(hooks);
    try {
        settings->ReadJson(PersistenceHelper::LoadFromResources(PersistenceHelper::ConfigFilesBundleDataPath,
                                                                PersistenceHelper::ConfigBundleFileName));
    } catch (const std::exception& e) {
        throw ContentError(fmt::format("the settings asset {} cannot be loaded: {}", AssetPath, e.what()));
    }
    return settings;
}

std::unique_ptr<Settings> Settings::loadSettingsFromBundle(const Hooks& hooks) {
    auto settings = ParseAsset(hooks);
    // This already saves the record and sends the language reports. Nobody can have subscribed to
    // the new object yet, so OnLanguageChanged reaches no listener.
    settings->SetLanguage(getLocaleFromSystem());
    settings->settingsVersion = SETTING_VERSION;
    settings->BuildAutoSolverTable();
    // SetLanguage saved before the version was set, so this save is the one that stores
    // SETTING_VERSION. Without it a lower number from the asset would stay in the file, and the
    // next start would rebuild the record again.
    settings->saveSettingsToMemory();
    return settings;
}

namespace {

// "conf.dat" or its backup copy, or none. A stored language the game has no texts for reads as the
// system language, so a damaged value cannot stop the start.
std::unique_ptr<Settings> ReadStored(const Settings::Hooks& hooks) {
    auto settings = std::make_unique<Settings>(hooks);
    const bool loaded = PersistenceHelper::LoadFromMemory(
        PersistenceHelper::SaveDataPath(), PersistenceHelper::ConfigFileName, [&](const Json& document) {
            // Each document is read into its own record. If ReadJson throws halfway, the values
            // read so far are discarded with the candidate and cannot mix with those of another
            // copy.
            auto candidate = std::make_unique<Settings>(hooks);
            candidate->ReadJson(document);
            settings = std::move(candidate);
        });
    if (!loaded) return nullptr;
    if (!Settings::IsSupportedLanguage(settings->language)) {
        Platform::Log::Warning("stored language \"{}\" is not offered; using the system language",
                               settings->language);
        // Assigned directly, not through SetLanguage, so loading does not write the file, send
        // reports or touch the prefs. The file keeps the old code until the next save.
        settings->language = Settings::getLocaleFromSystem();
    }
    return settings;
}

} // namespace

// Does not look at the version; ObtainForStart does that with the result. A record read from the
// file is returned without being saved again.
std::unique_ptr<Settings> Settings::loadSettingsFromMemory(std::string_view, const Hooks& hooks) {
    auto settings = ReadStored(hooks);
    if (!settings) return loadSettingsFromBundle(hooks);
    settings->BuildAutoSolverTable();
    return settings;
}

std::unique_ptr<Settings> Settings::loadSettingsFromBundleAfterUpdate(const Hooks& hooks) {
    auto settings = ParseAsset(hooks);
    // The stored record has to be read before the first setter runs, because SetLanguage
    // overwrites "conf.dat" with the asset's values. Both kept values are then taken from this
    // separate object.
    if (const auto stored = ReadStored(hooks)) {
        settings->SetLanguage(stored->language);
        settings->SetNotification(stored->notification);
    } else {
        settings->SetLanguage(getLocaleFromSystem());
    }
    settings->settingsVersion = SETTING_VERSION;
    settings->BuildAutoSolverTable();
    settings->saveSettingsToMemory();
    return settings;
}

Settings::Obtained Settings::ObtainForStart(bool newPlayer, const Hooks& hooks) {
    if (newPlayer) return {loadSettingsFromBundle(hooks), false};
    auto settings = loadSettingsFromMemory("", hooks);
    // With SETTING_VERSION at 34, a stored 33 is rebuilt, while 34 or higher is kept. If no file
    // could be read, the record above came from the asset with version 34, so the flag stays
    // false.
    if (settings->settingsVersion < SETTING_VERSION) return {loadSettingsFromBundleAfterUpdate(hooks), true};
    return {std::move(settings), false};
}

// Every code returned here must appear in LANGUAGE_LIST, since ReadStored uses the result to
// replace an unsupported language.
std::string Settings::LocaleFromLanguage(std::string_view systemLanguage) {
    // Only the part before the region counts, in lower case: "pt-BR" and "PT_pt" both become "pt".
    // Without a separator the whole text is used.
    std::string code = Platform::Text::ToLower(systemLanguage.substr(0, systemLanguage.find_first_of("-_")));
    // Catalan and Basque systems get the Spanish texts instead of the English fallback.
    if (code == "es" || code == "ca" || code == "eu") return "es";
    if (code == "sv") return "se";
    for (std::string_view listed : {"nl", "fr", "de", "it", "pl", "pt"})
        if (code == listed) return code;
    return "en";
}

std::string Settings::getLocaleFromSystem() {
    return LocaleFromLanguage(Platform::Device::Language());
}

bool Settings::IsSupportedLanguage(std::string_view code) {
    std::string_view rest = LANGUAGE_LIST;
    while (!rest.empty()) {
        const auto semicolon = rest.find(';');
        // Compares whole entries, so a fragment such as "e" or an empty code is not accepted. Case
        // matters as well: "EN" does not match.
        if (rest.substr(0, semicolon) == code) return true;
        if (semicolon == std::string_view::npos) break;
        rest.remove_prefix(semicolon + 1);
    }
    return false;
}

// Neither checks the code against LANGUAGE_LIST nor compares it with the current one, so callers
// pass a supported code and each call saves and reports, even for the same language.
void Settings::SetLanguage(const std::string& code) {
    language = code;
    saveSettingsToMemory();
    // Calling an empty std::function throws std::bad_function_call, so both hooks are tested
    // first.
    if (hooks_.reportProperty) hooks_.reportProperty("language", code);
    if (hooks_.reportEvent) hooks_.reportEvent("Player", "Language", code);
    // Written now: the loading captions of the next start read it, also after a crash.
    Platform::Prefs::Instance().SetString("language", code);
    Platform::Prefs::Instance().Save();
    // Raised last, so that listeners find the field and the prefs entry already updated.
    OnLanguageChanged();
}

// Raises the event even when the value is unchanged; updateValuesFromServer compares before it
// calls this.
void Settings::SetNotification(int value) {
    notification = value;
    saveSettingsToMemory();
    OnNotificationChanged(notification);
}

// Stores exactly 0 or 1, because the getters count only 1 as on. The field must be a member of
// this same record, as that is what gets saved.
void Settings::SetSwitch(int& field, bool on) {
    field = on ? 1 : 0;
    saveSettingsToMemory();
}

// This setter and the four after it do not call updateAdNetworkHandlers; only the remote path does
// that after a change.
void Settings::SetAdsEnabled(bool on) {
    SetSwitch(adsEnabled, on);
}
void Settings::SetBannerAdsEnabled(bool on) {
    SetSwitch(bannerAdsEnabled, on);
}
void Settings::SetInterstitialStaticAdsEnabled(bool on) {
    SetSwitch(interstitialStaticAdsEnabled, on);
}
void Settings::SetInterstitialVideoAdsEnabled(bool on) {
    SetSwitch(interstitialVideoAdsEnabled, on);
}
void Settings::SetRewardedAdsEnabled(bool on) {
    SetSwitch(rewardedAdsEnabled, on);
}

// One try block surrounds the whole loop. Given hintPrice "80", startingHints "abc" and sound "0",
// all with their "settings_" prefix, 80 is stored, "abc" is reported and sound is never reached.
// The auto solver map needs no rebuild here because autoSolverConfig has no remote key.
void Settings::updateValuesFromServer(const std::vector<std::pair<std::string, std::string>>& newValues) {
    try {
        for (const auto& [key, value] : newValues) {
            // An empty value means no change, so a remote text cannot clear a field such as
            // dailyRewardConfigNormal.
            if (value.empty()) continue;
            const Field* f = FindRemote(key);
            // Keys that belong to no remote field are passed over without a report, and the update
            // goes on.
            if (!f) continue;
            switch (f->remote) {
            case Remote::Integer: {
                auto& field = this->*std::get<int Settings::*>(f->member);
                // Parsed into a local first, so a throw here or in the price check leaves the
                // field untouched.
                const int v = ParseInt(key, value);
                // A price below zero would pay the player for each power-up.
                if (v < 0 && f->name.ends_with("Price"))
                    throw std::invalid_argument(fmt::format("{}: a price of {} is below zero", key, v));
                // Leaves the switch, not the loop. Skipping equal values matters because each save
                // writes the whole record.
                if (v == field) break;
                field = v;
                saveSettingsToMemory();
                break;
            }
            case Remote::Notification: {
                const int v = ParseInt(key, value);
                if (v != notification) SetNotification(v);
                break;
            }
            case Remote::Float: {
                auto& field = this->*std::get<float Settings::*>(f->member);
                const float v = ParseFloat(key, value);
                // Exact comparison is enough, since equal texts parse to equal floats: "2.25"
                // matches the default 2.25f and causes no write.
                if (v == field) break;
                field = v;
                saveSettingsToMemory();
                break;
            }
            case Remote::Boolean: {
                auto& field = this->*std::get<bool Settings::*>(f->member);
                const bool v = Utilities::ConvertToBoolean(value);
                if (v == field) break;
                field = v;
                saveSettingsToMemory();
                break;
            }
            case Remote::AdSwitch: {
                auto& field = this->*std::get<int Settings::*>(f->member);
                const bool v = Utilities::ConvertToBoolean(value);
                // Compares the on state and not the number. A stored 2 counts as off, so a remote
                // false leaves it alone and a remote true turns it into 1.
                if (v == (field == 1)) break;
                SetSwitch(field, v);
                // Called after the switch is stored, so a handler that reads the record sees the
                // new state. Both interstitial switches refresh the same format.
                if (hooks_.updateAdNetworkHandlers) hooks_.updateAdNetworkHandlers(std::string(f->adFormat));
                break;
            }
            case Remote::Text: {
                auto& field = this->*std::get<std::string Settings::*>(f->member);
                if (value == field) break;
                field = value;
                saveSettingsToMemory();
                break;
            }
            // FindRemote never returns such a field; the case keeps the switch complete over the
            // enum.
            case Remote::None:
                break;
            }
        }
    } catch (const std::exception& e) {
        RecordsReport::Exception("SettingsUpdateValuesServer", e.what());
    }
}

// The values are matched by position, minimum before maximum in each tier, which is the reverse of
// the order in the Fields table. The six multipliers are all floats, so a swapped pair would still
// compile.
RewardSettings Settings::RewardSizing() const {
    return {hintPrice,
            rewardMultiplierHighTierMin,
            rewardMultiplierHighTierMax,
            rewardMultiplierMidTierMin,
            rewardMultiplierMidTierMax,
            rewardMultiplierLowTierMin,
            rewardMultiplierLowTierMax,
            rewardMultiplierLastRewardEnabled};
}

} // namespace Morvane::Zandrel

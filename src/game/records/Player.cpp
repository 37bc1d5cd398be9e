/*
 * Keeps the player's record: reads it at start or creates it, changes it through setters, and
 * works out the size of rewards. One table, kFields, drives both reading and saving, so the two
 * cannot drift apart. Dates live twice, as a time for comparing and as a text for the file, and
 * have to change together. Most setters save the whole record at once, and many then report the
 * value through the callbacks of the context. After a load, PrepareLoaded must run before the
 * record is used, because it rebuilds the dates and the reward list from their texts.
 */
#include "game/records/Player.h"

#include "game/PowerUps.h"
#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/RecordsReport.h"
#include "platform/core/Random.h"
#include "puzzle/model/JsonFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

namespace Morvane::Zandrel {

using Platform::Json;
using Platform::UtcTime;

namespace {

using Member = std::variant<int PlayerData::*, bool PlayerData::*, std::string PlayerData::*,
                            std::vector<int> PlayerData::*>;
// Ties a JSON key to a member of PlayerData. A new saved value needs only a row in kFields if its
// type is among the four of Member; another type also needs its own branch in ReadField.
struct Field {
    const char* key;
    Member member;
};

// The saved fields, in the order of "pla.dat". Dates are saved only as their texts.
const std::array kFields{
    Field{"playerID", &PlayerData::playerID},
    Field{"installSource", &PlayerData::installSource},
    Field{"installDateString", &PlayerData::installDateString},
    Field{"hardCurrencyBalance", &PlayerData::hardCurrencyBalance},
    Field{"caratsBalance", &PlayerData::caratsBalance},
    Field{"hiddenCoinsPotAmount", &PlayerData::hiddenCoinsPotAmount},
    Field{"hiddenCoinsPotCapacity", &PlayerData::hiddenCoinsPotCapacity},
    Field{"hiddenCoinsPotCapacityIDs", &PlayerData::hiddenCoinsPotCapacityIDs},
    Field{"lastPackRewardGiven", &PlayerData::lastPackRewardGiven},
    Field{"lastCaratsRewardGiven", &PlayerData::lastCaratsRewardGiven},
    Field{"wordPotMultiplier", &PlayerData::wordPotMultiplier},
    Field{"currentHints", &PlayerData::currentHints},
    Field{"currentHintsBoard", &PlayerData::currentHintsBoard},
    Field{"currentHintsWord", &PlayerData::currentHintsWord},
    Field{"lastConnectionDateString", &PlayerData::lastConnectionDateString},
    Field{"numOfSession", &PlayerData::numOfSession},
    Field{"numOfBoardsPlayed", &PlayerData::numOfBoardsPlayed},
    Field{"numOfBoardsPlayedToday", &PlayerData::numOfBoardsPlayedToday},
    Field{"numOfPacksUnlocked", &PlayerData::numOfPacksUnlocked},
    Field{"numOfPowerUpsUsed", &PlayerData::numOfPowerUpsUsed},
    Field{"numOfPowerUpsUsedLastLevelsList", &PlayerData::numOfPowerUpsUsedLastLevelsList},
    Field{"numOfPowerUpsUsedLastLevels", &PlayerData::numOfPowerUpsUsedLastLevels},
    Field{"sessionSincePaid", &PlayerData::sessionSincePaid},
    Field{"lastPurchaseDateString", &PlayerData::lastPurchaseDateString},
    Field{"numOfPurchases", &PlayerData::numOfPurchases},
    Field{"mainTutorialCompleted", &PlayerData::mainTutorialCompleted},
    Field{"size9TutorialCompleted", &PlayerData::size9TutorialCompleted},
    Field{"size16TutorialCompleted", &PlayerData::size16TutorialCompleted},
    Field{"size25TutorialCompleted", &PlayerData::size25TutorialCompleted},
    Field{"size36TutorialCompleted", &PlayerData::size36TutorialCompleted},
    Field{"size49TutorialCompleted", &PlayerData::size49TutorialCompleted},
    Field{"size64TutorialCompleted", &PlayerData::size64TutorialCompleted},
    Field{"size81TutorialCompleted", &PlayerData::size81TutorialCompleted},
    Field{"size100TutorialCompleted", &PlayerData::size100TutorialCompleted},
    Field{"powerUpHintTypeTutorialCompleted", &PlayerData::powerUpHintTypeTutorialCompleted},
    Field{"powerUpHintBoardTypeTutorialCompleted", &PlayerData::powerUpHintBoardTypeTutorialCompleted},
    Field{"powerUpHintWordTypeTutorialCompleted", &PlayerData::powerUpHintWordTypeTutorialCompleted},
    Field{"hourlyPuzzleTutorialCompleted", &PlayerData::hourlyPuzzleTutorialCompleted},
    Field{"askForHelpTutorialCompleted", &PlayerData::askForHelpTutorialCompleted},
    Field{"wordPotTutorialCompleted", &PlayerData::wordPotTutorialCompleted},
    Field{"hiddenCoinsTutorialCompleted", &PlayerData::hiddenCoinsTutorialCompleted},
    Field{"sideModalTutorialCompleted", &PlayerData::sideModalTutorialCompleted},
    Field{"autoSolveTutorialCompleted", &PlayerData::autoSolveTutorialCompleted},
    Field{"tournamentTutorialCompleted", &PlayerData::tournamentTutorialCompleted},
    Field{"bannerAds", &PlayerData::bannerAds},
    Field{"bannerAdsWatched", &PlayerData::bannerAdsWatched},
    Field{"bannerAdsClicked", &PlayerData::bannerAdsClicked},
    Field{"staticAds", &PlayerData::staticAds},
    Field{"staticAdsWatched", &PlayerData::staticAdsWatched},
    Field{"numOfStaticAdsWatchedToday", &PlayerData::numOfStaticAdsWatchedToday},
    Field{"staticAdsClicked", &PlayerData::staticAdsClicked},
    Field{"videoAds", &PlayerData::videoAds},
    Field{"videoAdsWatched", &PlayerData::videoAdsWatched},
    Field{"videoAdsClicked", &PlayerData::videoAdsClicked},
    Field{"videoAdsHardCurrencyShownToday", &PlayerData::videoAdsHardCurrencyShownToday},
    Field{"videoAdsPowerUpShownToday", &PlayerData::videoAdsPowerUpShownToday},
    Field{"nextDailyRewardAtString", &PlayerData::nextDailyRewardAtString},
    Field{"dailyRewardGivenRewardsString", &PlayerData::dailyRewardGivenRewardsString},
    Field{"nextHourlyDailyRewardAtString", &PlayerData::nextHourlyDailyRewardAtString},
    Field{"activeHourlyPuzzleIndex", &PlayerData::activeHourlyPuzzleIndex},
    Field{"nextHourlyPuzzleAtString", &PlayerData::nextHourlyPuzzleAtString},
    Field{"rateUsPopUpCompleted", &PlayerData::rateUsPopUpCompleted},
    Field{"nextTimeForRateUsPopUpString", &PlayerData::nextTimeForRateUsPopUpString},
    Field{"freeCoinsPopUpCompleted", &PlayerData::freeCoinsPopUpCompleted},
};

// Names the record in error messages; loading and saving go by FileName.
constexpr const char* kRecord = "pla.dat";

// A key missing from the file leaves the member at its PlayerData default, so a save without a
// newer field still loads. A value of the wrong kind throws, which makes the whole file unusable
// for PersistenceHelper.
void ReadField(const Json& object, PlayerData& data, const Field& field) {
    const auto it = object.find(field.key);
    if (it == object.end()) return;
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(data.*member)>;
            // The pointer's type picks the branch at compile time, so each member type gets only
            // its own conversion.
            if constexpr (std::is_same_v<T, int>) {
                data.*member = JsonFields::Int(object, kRecord, field.key, 0);
            } else if constexpr (std::is_same_v<T, bool>) {
                if (!it->is_boolean())
                    throw std::runtime_error(fmt::format("{}: \"{}\" is no boolean", kRecord, field.key));
                data.*member = it->template get<bool>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                data.*member = JsonFields::String(object, kRecord, field.key, "");
            } else {
                if (!it->is_array())
                    throw std::runtime_error(fmt::format("{}: \"{}\" is no list", kRecord, field.key));
                // Collected aside first, so a bad element throws before the member is touched.
                T list;
                for (const Json& element : *it) {
                    // JsonFields::Int looks a value up by key, so each element is wrapped in an
                    // object of one member. List elements thus go through the same conversion as
                    // plain numbers, and under the field's own name.
                    Json holder = Json::object();
                    holder[field.key] = element;
                    list.push_back(JsonFields::Int(holder, kRecord, field.key, 0));
                }
                data.*member = std::move(list);
            }
        },
        field.member);
}

// Goes by kFields alone: a PlayerData member without a row there is not saved and starts from its
// default after a load.
Json ToJson(const PlayerData& data) {
    Json object = Json::object();
    for (const Field& field : kFields)
        std::visit([&](auto member) { object[field.key] = data.*member; }, field.member);
    return object;
}

int SaturatedAdd(int value, int by) {
    // Added in 64 bits, since int overflow is undefined. A counter at 2147483647 stays there
    // instead of turning negative.
    long long sum = static_cast<long long>(value) + by;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A float price multiple truncated toward zero, kept in range so the conversion is defined.
int TruncatedProduct(float multiplier, int price) {
    const float product = multiplier * static_cast<float>(price);
    // NaN compares false with both bounds below and would reach the cast, so it is caught first.
    if (std::isnan(product)) return 0;
    // This is the largest float below 2^31; the next one up no longer fits an int. Ordinary values
    // just lose their fraction: 1.5 times 25 is 37.5 and gives 37.
    if (product >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

// Nearest multiple of 5, ties to the even multiple; kept where the multiple is an int.
int RoundToFive(int value) {
    // Rounding up may add a few units, so the value is first moved away from the ends of the
    // range: 2147483647 becomes 2147483642 and rounds to 2147483640.
    constexpr int limit = std::numeric_limits<int>::max() - 5;
    return Utilities::RoundNumberToMultiple(std::clamp(value, -limit, limit), 5);
}

// Converted once and kept, because each new PlayerData needs it several times.
const std::string& MinText() {
    static const std::string text = Utilities::ConvertDateToString(Utilities::MinDate());
    return text;
}

// A stored date; an empty, unreadable or minimum text gives the fallback.
UtcTime FromText(const std::string& text, UtcTime fallback) {
    const UtcTime date = Utilities::ConvertStringToDate(text, false);
    return date == Utilities::MinDate() ? fallback : date;
}

// The date of a time: that day at 00:00:00.
UtcTime DayOf(UtcTime time) {
    // floor goes to the earlier midnight for times before 1970 as well, where a plain cast would
    // round to the later one.
    return std::chrono::floor<std::chrono::days>(time);
}

// True for 10, 25, 50 and 100, then for 500, 1000, 1500 and so on. The test for n > 0 keeps out
// zero, which 500 also divides.
bool IsMilestone(int n) {
    return n == 10 || n == 25 || n == 50 || n == 100 || (n > 0 && n % 500 == 0);
}

// One template serves both the setter and the const query: the return type follows Data and is
// bool* or const bool*. Size 4 has the main tutorial's flag, and a size outside the list gives
// null.
template <typename Data>
auto TutorialBoardFlag(Data& data, int boardSize) -> decltype(&data.mainTutorialCompleted) {
    switch (boardSize) {
    case 4:
        return &data.mainTutorialCompleted;
    case 9:
        return &data.size9TutorialCompleted;
    case 16:
        return &data.size16TutorialCompleted;
    case 25:
        return &data.size25TutorialCompleted;
    case 36:
        return &data.size36TutorialCompleted;
    case 49:
        return &data.size49TutorialCompleted;
    case 64:
        return &data.size64TutorialCompleted;
    case 81:
        return &data.size81TutorialCompleted;
    case 100:
        return &data.size100TutorialCompleted;
    default:
        return nullptr;
    }
}

template <typename Data>
auto TutorialPowerUpFlag(Data& data, std::optional<int> type) -> decltype(&data.mainTutorialCompleted) {
    const PowerUp* powerUp = type ? PowerUpAt(*type) : nullptr;
    // Each power-up carries a pointer to its own flag in PlayerData, so no switch is needed here.
    // `->` binds tighter than `.*`, so that pointer is fetched first and then applied to data.
    return powerUp ? &(data.*powerUp->tutorialCompleted) : nullptr;
}

} // namespace

// Every date starts at the minimum, which stands for "not set" throughout this record, with the
// matching text beside it.
PlayerData::PlayerData()
    : installDateString(MinText()), installDate(Utilities::MinDate()), lastConnectionDateString(MinText()),
      lastConnectionDate(Utilities::MinDate()), lastPurchaseDateString(MinText()),
      lastPurchaseDate(Utilities::MinDate()), nextDailyRewardAtString(MinText()),
      nextDailyRewardAt(Utilities::MinDate()), nextHourlyDailyRewardAtString(MinText()),
      nextHourlyDailyRewardAt(Utilities::MinDate()), nextHourlyPuzzleAtString(MinText()),
      nextHourlyPuzzleAt(Utilities::MinDate()), nextTimeForRateUsPopUpString(MinText()),
      nextTimeForRateUsPopUp(Utilities::MinDate()) {}

Player Player::loadNewPlayer(PlayerContext context, const NewPlayerValues& values) {
    Player player(std::move(context));
    PlayerData& d = player.data_;
    // Read once, so the install and the first connection carry the same moment. Now() throws
    // without a clock, before anything is saved.
    const UtcTime now = player.Now();
    d.playerID = values.playerID;
    player.SetDate(d.installDate, d.installDateString, now);
    player.SetDate(d.lastConnectionDate, d.lastConnectionDateString, now);
    d.hardCurrencyBalance = values.initialAmountOfHardCurrency;
    d.currentHints = values.startingHints;
    d.currentHintsBoard = values.startingHintsBoard;
    d.currentHintsWord = values.startingHintsWord;
    d.activeHourlyPuzzleIndex = 0;
    // Saved right away, so the next start loads this record instead of creating another.
    player.savePlayerToMemory();
    return player;
}

std::optional<PlayerData> Player::ReadFromMemory(const std::filesystem::path& saveFolder) {
    std::optional<PlayerData> result;
    PersistenceHelper::LoadFromMemory(saveFolder, FileName, [&](const Json& document) {
        JsonFields::RequireObject(document, kRecord);
        // A fresh record for each attempt, moved out only after every field was read. If the main
        // file fails halfway, the backup starts from defaults again. The load's return value is
        // not needed, as an empty result says the same.
        PlayerData data;
        for (const Field& field : kFields)
            ReadField(document, data, field);
        result = std::move(data);
    });
    return result;
}

Player Player::loadPlayerFromMemory(PlayerContext context, const NewPlayerValues& values) {
    // Must come before the context is moved into the player, because it needs the save folder.
    auto data = ReadFromMemory(context.saveFolder);
    if (!data) return loadNewPlayer(std::move(context), values);
    Player player(std::move(context));
    player.data_ = std::move(*data);
    // Prepared before saving, so the raised session counters and the new connection date reach the
    // file.
    player.PrepareLoaded(player.Now());
    player.savePlayerToMemory();
    return player;
}

// Turns the saved form into the working one. The dates must be rebuilt before
// checkLastConnectionDate compares them.
void Player::PrepareLoaded(UtcTime now) {
    PlayerData& d = data_;
    d.numOfSession = SaturatedAdd(d.numOfSession, 1);
    d.sessionSincePaid = SaturatedAdd(d.sessionSincePaid, 1);
    d.dailyRewardGivenRewards.clear();
    // An empty text means no rewards; without this test the code below would make one empty entry
    // of it.
    if (!d.dailyRewardGivenRewardsString.empty()) {
        std::string_view rest = d.dailyRewardGivenRewardsString;
        // Cuts at each semicolon, and what follows the last one is added after the loop.
        // "a_5;b_10" gives "a_5" in the loop and "b_10" behind it.
        for (std::size_t cut; (cut = rest.find(';')) != std::string_view::npos; rest.remove_prefix(cut + 1))
            d.dailyRewardGivenRewards.emplace_back(rest.substr(0, cut));
        d.dailyRewardGivenRewards.emplace_back(rest);
    }
    const UtcTime min = Utilities::MinDate();
    // FromText would turn the minimum into now. Here the minimum is kept as it is, and only an
    // unreadable text falls back to the current time.
    d.installDate = d.installDateString == MinText() ? min : FromText(d.installDateString, now);
    // Falling back to now makes the last connection today, so the check below sees no change of
    // day.
    d.lastConnectionDate = FromText(d.lastConnectionDateString, now);
    d.lastPurchaseDate = FromText(d.lastPurchaseDateString, min);
    d.nextDailyRewardAt = FromText(d.nextDailyRewardAtString, min);
    d.nextHourlyDailyRewardAt = FromText(d.nextHourlyDailyRewardAtString, min);
    d.nextHourlyPuzzleAt = FromText(d.nextHourlyPuzzleAtString, min);
    d.nextTimeForRateUsPopUp = FromText(d.nextTimeForRateUsPopUpString, min);
    checkLastConnectionDate(now);
}

void Player::checkLastConnectionDate(UtcTime currentConnection) {
    PlayerData& d = data_;
    // Compares calendar days, not hours passed: from 23:50 to 00:10 is a new day. A clock that was
    // set back gives an earlier day and resets neither video counter.
    const UtcTime today = DayOf(currentConnection);
    d.numOfStaticAdsWatchedToday = 0;
    d.numOfBoardsPlayedToday = 0;
    d.videoAdsHourlySkipShownToday = 0;
    if (today > DayOf(d.lastConnectionDate)) {
        d.videoAdsHardCurrencyShownToday = 0;
        d.videoAdsPowerUpShownToday = 0;
    }
    // Written only after the comparison above, which needs the previous connection. A minimum time
    // is not stored, as it would read as "not set".
    if (currentConnection != Utilities::MinDate())
        SetDate(d.lastConnectionDate, d.lastConnectionDateString, currentConnection);
    // A full round is cleared only once the day of the next reward has come. List and text go
    // together, or the next load would bring the old rewards back.
    if (today >= DayOf(d.nextDailyRewardAt) &&
        d.dailyRewardGivenRewards.size() >= static_cast<std::size_t>(DAILY_REWARD_DAYS)) {
        d.dailyRewardGivenRewards.clear();
        d.dailyRewardGivenRewardsString.clear();
    }
    // Once the puzzle's day is over, the series starts again at index 0. On that day itself the
    // index stays.
    if (today > DayOf(d.nextHourlyPuzzleAt)) {
        SetDate(d.nextHourlyPuzzleAt, d.nextHourlyPuzzleAtString, Utilities::MinDate());
        d.activeHourlyPuzzleIndex = 0;
    }
}

std::string Player::ToJsonText(const PlayerData& data) {
    return PersistenceHelper::RecordText(ToJson(data));
}

// The outcome is not passed on: PersistenceHelper reports a failure, and play goes on with the
// record in memory.
void Player::savePlayerToMemory() const {
    PersistenceHelper::SaveToMemory(context_.saveFolder, FileName, ToJson(data_));
}

UtcTime Player::Now() const {
    // A missing clock is a setup error and stops here, before a day could be worked out from a
    // wrong time.
    if (!context_.now) throw std::logic_error("the player record has no clock");
    return context_.now();
}

// The only text that reaches the file is `text`, so a date changed without it would be lost at the
// next load.
void Player::SetDate(UtcTime& date, std::string& text, UtcTime value) {
    date = value;
    text = Utilities::ConvertDateToString(value);
}

// Stores and saves before reporting, so the file already holds the value when a callback runs.
// Either callback may be unset, and a null prefix means the counter has no milestones. Only an
// exact hit counts: 25 boards report "LevelsPlayedNew25", while a jump from 24 to 26 reports none.
void Player::SetReported(int& field, int value, const char* property, const char* milestonePrefix) {
    field = value;
    savePlayerToMemory();
    if (context_.reportProperty) context_.reportProperty(property, std::to_string(value), true);
    if (milestonePrefix && IsMilestone(value) && context_.reportMilestone)
        context_.reportMilestone(fmt::format("{}{}", milestonePrefix, value));
}

// Appends rather than replaces: "a" followed by "b" gives "a;b", and an id given twice is listed
// twice.
void Player::SetHiddenCoinsPotCapacityIDs(const std::string& productID) {
    std::string& ids = data_.hiddenCoinsPotCapacityIDs;
    ids = ids.empty() ? productID : ids + ";" + productID;
    savePlayerToMemory();
}

void Player::SetHardCurrencyBalance(int v) {
    SetReported(data_.hardCurrencyBalance, v, "hardCurrencyBalance", nullptr);
}
// The reported name, "hintsBalance", is not the saved key "currentHints". Renaming one leaves the
// other as it was; the same goes for the next two setters.
void Player::SetCurrentHints(int v) {
    SetReported(data_.currentHints, v, "hintsBalance", nullptr);
}
void Player::SetCurrentHintsBoard(int v) {
    SetReported(data_.currentHintsBoard, v, "hintBoardBalance", nullptr);
}
void Player::SetCurrentHintsWord(int v) {
    SetReported(data_.currentHintsWord, v, "hintsWordBalance", nullptr);
}

// `v` is the new total, while today's counter rises by one per call whatever `v` is. It is raised
// first, so the save in SetReported covers both.
void Player::SetNumOfBoardsPlayed(int v) {
    data_.numOfBoardsPlayedToday = SaturatedAdd(data_.numOfBoardsPlayedToday, 1);
    SetReported(data_.numOfBoardsPlayed, v, "numOfBoardsPlayed", "LevelsPlayedNew");
}

void Player::SetNumOfPacksUnlocked(int v) {
    SetReported(data_.numOfPacksUnlocked, v, "numOfPacksUnlocked", nullptr);
}

// Power-ups used in an hourly level count in the total but not in the counter for the last levels.
void Player::SetNumOfPowerUpsUsed(int v, bool currentLevelIsHourly) {
    if (!currentLevelIsHourly)
        data_.numOfPowerUpsUsedLastLevels = SaturatedAdd(data_.numOfPowerUpsUsedLastLevels, 1);
    SetReported(data_.numOfPowerUpsUsed, v, "numOfPowerUpsUsed", "PowerUpsUsedNew");
}

void Player::SetNumOfPurchases(int v) {
    // Session counter and date change before SetReported, whose save writes them along with the
    // number of purchases. The date is then reported separately as text.
    data_.sessionSincePaid = 0;
    SetDate(data_.lastPurchaseDate, data_.lastPurchaseDateString, Now());
    SetReported(data_.numOfPurchases, v, "numOfPurchases", nullptr);
    if (context_.reportProperty)
        context_.reportProperty("lastPurchaseDate", data_.lastPurchaseDateString, false);
}

void Player::SetBannerAdsWatched(int v) {
    SetReported(data_.bannerAdsWatched, v, "bannerAdsWatched", nullptr);
}
void Player::SetBannerAdsClicked(int v) {
    SetReported(data_.bannerAdsClicked, v, "bannerAdsClicked", "BannerAdsClickedNew");
}

// As with the boards played, each call adds one to today's counter ahead of the shared save.
void Player::SetStaticAdsWatched(int v) {
    data_.numOfStaticAdsWatchedToday = SaturatedAdd(data_.numOfStaticAdsWatchedToday, 1);
    SetReported(data_.staticAdsWatched, v, "staticAdsWatched", nullptr);
}

void Player::SetStaticAdsClicked(int v) {
    SetReported(data_.staticAdsClicked, v, "staticAdsClicked", "StaticAdsClickedNew");
}
void Player::SetVideoAdsWatched(int v) {
    SetReported(data_.videoAdsWatched, v, "videoAdsWatched", "VideoAdsWatchedNew");
}
void Player::SetVideoAdsClicked(int v) {
    SetReported(data_.videoAdsClicked, v, "videoAdsClicked", "VideoAdsClickedNew");
}

void Player::SetNextDailyRewardAt(UtcTime t) {
    SetDate(data_.nextDailyRewardAt, data_.nextDailyRewardAtString, t);
    // Setting the daily reward also moves the hourly one, to one hour from now rather than from
    // `t`.
    SetDate(data_.nextHourlyDailyRewardAt, data_.nextHourlyDailyRewardAtString,
            Now() + std::chrono::hours{1});
    savePlayerToMemory();
}

void Player::SetNextHourlyDailyRewardAt(UtcTime t) {
    SetDate(data_.nextHourlyDailyRewardAt, data_.nextHourlyDailyRewardAtString, t);
    savePlayerToMemory();
}

void Player::SetNextHourlyPuzzleAt(UtcTime t) {
    SetDate(data_.nextHourlyPuzzleAt, data_.nextHourlyPuzzleAtString, t);
    // A puzzle due tomorrow ends today's series and sets the index to 0; a time on any other day
    // moves it on by one. At 10:00, a next puzzle at 11:00 turns index 2 into 3, and one at 08:00
    // tomorrow turns it into 0.
    if (DayOf(t) == DayOf(Now() + std::chrono::days{1}))
        data_.activeHourlyPuzzleIndex = 0;
    else
        data_.activeHourlyPuzzleIndex = SaturatedAdd(data_.activeHourlyPuzzleIndex, 1);
    savePlayerToMemory();
}

void Player::SetNextTimeForRateUsPopUp(UtcTime t) {
    SetDate(data_.nextTimeForRateUsPopUp, data_.nextTimeForRateUsPopUpString, t);
    savePlayerToMemory();
}

// Not a plain getter: a full round is emptied before it is returned, without looking at the date.
// That change reaches the file only with the next save. The reference points into the record, so
// later additions show through it.
const std::vector<std::string>& Player::DailyRewardGetGivenRewards() {
    if (data_.dailyRewardGivenRewards.size() >= static_cast<std::size_t>(DAILY_REWARD_DAYS)) {
        data_.dailyRewardGivenRewards.clear();
        data_.dailyRewardGivenRewardsString.clear();
    }
    return data_.dailyRewardGivenRewards;
}

void Player::DailyRewardAddGivenRewards(const std::string& rewardType, int rewardAmount) {
    data_.dailyRewardGivenRewards.push_back(fmt::format("{}_{}", rewardType, rewardAmount));
    // The text is rebuilt from the whole list, so the two always agree. Type "a" with amount 5
    // adds "a_5". A semicolon inside a type would split the entry in two at the next load.
    data_.dailyRewardGivenRewardsString = fmt::format("{}", fmt::join(data_.dailyRewardGivenRewards, ";"));
    savePlayerToMemory();
}

// An unknown size sets no flag, but the record is still saved.
void Player::setTutorialBoardCompleted(int boardSize) {
    if (bool* flag = TutorialBoardFlag(data_, boardSize)) *flag = true;
    savePlayerToMemory();
}

bool Player::isTutorialBoardCompleted(int boardSize) const {
    const bool* flag = TutorialBoardFlag(data_, boardSize);
    // A size without a flag counts as completed, so callers are not told to show a tutorial that
    // could never be marked as done.
    return flag ? *flag : true;
}

void Player::setTutorialPowerUpCompleted(std::optional<PowerUpType> type) {
    // Without a type there is nothing to mark, so the save is skipped as well.
    if (!type) return;
    if (bool* flag = TutorialPowerUpFlag(data_, type)) *flag = true;
    savePlayerToMemory();
}

bool Player::isTutorialPowerUpCompleted(std::optional<PowerUpType> type) const {
    const bool* flag = TutorialPowerUpFlag(data_, type);
    // No type, or one that PowerUpAt does not find, counts as completed, as with unknown board
    // sizes.
    return flag ? *flag : true;
}

// The values carry no names, so a reader can tell them apart only by position; a value added in
// the middle would shift all that follow. The language comes from the caller because the record
// does not hold it.
std::string Player::PropiertiesToString(const std::string& language) const {
    const PlayerData& d = data_;
    return fmt::format(
        "{} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {} - {}",
        d.hardCurrencyBalance, d.currentHints, d.currentHintsBoard, d.currentHintsWord, d.installSource,
        Utilities::ConvertDateToString(d.lastConnectionDate), d.numOfBoardsPlayed, d.numOfPowerUpsUsed,
        d.numOfPacksUnlocked, d.numOfPurchases, Utilities::ConvertDateToString(d.lastPurchaseDate),
        d.bannerAdsWatched, d.bannerAdsClicked, d.staticAdsWatched, d.staticAdsClicked, d.videoAdsWatched,
        d.videoAdsClicked, language);
}

void Player::ResetNextHourlyPuzzleAfterDeleting() {
    // Set directly, because SetNextHourlyPuzzleAt would raise the index for a time that falls
    // today. Unlike that setter this one does not save, so the change reaches the file with the
    // next save.
    data_.nextHourlyPuzzleAt = DayOf(Now());
    data_.nextHourlyPuzzleAtString = Utilities::ConvertDateToString(data_.nextHourlyPuzzleAt);
    data_.activeHourlyPuzzleIndex = 0;
}

// Draws between two multiples of the hint price. With price 100 and multiples 0.5 and 1.5 the
// range is 50 to 150, and a drawn 73 becomes 75. If `amount` is 100, that 75 is too little, and a
// second draw is made from 100 to 300.
int Player::DrawTier(float min, float max, int amount, int hintPrice, Platform::Random& random) const {
    const int lo = TruncatedProduct(min, hintPrice);
    const int hi = TruncatedProduct(max, hintPrice);
    int value = RoundToFive(random.Range(lo, hi));
    // The tripling is done in 64 bits and clamped: an amount of 1000000000 gives an upper end of
    // 2147483647 instead of overflowing.
    if (value < amount) value = RoundToFive(random.Range(amount, ClampToInt(3LL * amount)));
    return value;
}

// Keeps rewards from shrinking: with 60 given last, a drawn 40 is answered with 60 and nothing
// changes, while 75 is returned and remembered. `lastGiven` must refer to a field of data_, or the
// save would not contain it. When disabled, the remembered value is neither used nor updated.
int Player::LastRewardRule(int value, int& lastGiven, bool enabled) {
    if (!enabled) return value;
    if (value < lastGiven) return lastGiven;
    lastGiven = value;
    savePlayerToMemory();
    return value;
}

// Chooses a reward by how the balance compares with the hint price. For "pack" at price 100, a
// balance of 80 draws from the high tier, 150 from the mid tier, and from 200 on nothing is drawn.
int Player::CheckRewardToGive(std::string_view type, int amount, const RewardSettings& s,
                              Platform::Random& random) {
    // Widened to 64 bits so that 2 * p below cannot overflow.
    const long long c = data_.hardCurrencyBalance;
    const long long p = s.hintPrice;
    const bool lastOn = s.rewardMultiplierLastRewardEnabled;
    // The tiers are lambdas so that only the chosen one draws; the others take nothing from the
    // random generator.
    auto high = [&] {
        return DrawTier(s.rewardMultiplierHighTierMin, s.rewardMultiplierHighTierMax, amount, s.hintPrice,
                        random);
    };
    auto mid = [&] {
        return DrawTier(s.rewardMultiplierMidTierMin, s.rewardMultiplierMidTierMax, amount, s.hintPrice,
                        random);
    };
    auto low = [&] {
        return DrawTier(s.rewardMultiplierLowTierMin, s.rewardMultiplierLowTierMax, amount, s.hintPrice,
                        random);
    };
    // For players with enough balance: the larger of the last reward and `amount`, without
    // remembering the result. With the rule off it is just `amount`.
    auto keepLast = [&](int last) { return lastOn && last > amount ? last : amount; };
    if (type == "pack") {
        if (c < p) return LastRewardRule(high(), data_.lastPackRewardGiven, lastOn);
        if (c < 2 * p) return LastRewardRule(mid(), data_.lastPackRewardGiven, lastOn);
        return keepLast(data_.lastPackRewardGiven);
    }
    if (type == "metaReward") {
        // Has a single step, unlike "pack": from one hint price upward it already falls back on
        // the last reward. It remembers its own last value, so the two types do not influence each
        // other.
        if (c < p) return LastRewardRule(mid(), data_.lastCaratsRewardGiven, lastOn);
        return keepLast(data_.lastCaratsRewardGiven);
    }
    if (type == "daily") {
        if (c < p) return mid();
        if (c < 2 * p)
            return DrawTier(s.rewardMultiplierMidTierMin, s.rewardMultiplierLowTierMax, amount, s.hintPrice,
                            random);
        return amount;
    }
    if (type == "hourlyDaily") return c < p ? low() : amount;
    // An unknown type gets the plain amount, with no draw and no change to the record.
    return amount;
}

} // namespace Morvane::Zandrel

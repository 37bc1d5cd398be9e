/*
 * Feeds arbitrary bytes to the game's save-file readers and checks that what one start reads and
 * saves, the next start reads the same. Prepare must run first: it sets up a scratch data folder,
 * a copy of the assets, a fixed clock and a fixed random seed. RunOne then clears the saves,
 * writes the input where the chosen reader expects its file, and calls that row's run function.
 * Most run functions load twice and compare the results as text, throwing Broken on a difference.
 * The seed functions go the other way, mostly letting the game's own code write a file and
 * returning its bytes as a starting input.
 */
#include "SaveReaders.h"

#include "economy/rewards/MetaRewardsController.h"
#include "economy/store/Store.h"
#include "economy/tournament/Tournament.h"
#include "economy/tournament/TournamentController.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/Player.h"
#include "game/records/Progression.h"
#include "game/records/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Guard.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/remote/RemoteConfig.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "puzzle/model/WordBoard.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace Morvane::Zandrel::Fuzz {
namespace {

namespace fs = std::filesystem;
using Platform::Json;
using Platform::UtcTime;

// The contexts below all report this one moment, and Prepare sets the virtual clock to it, so two
// starts within a run cannot differ because time has passed.
const UtcTime kNow = UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 2}} + std::chrono::hours{12};

// Asked for anew on each call, because the folder is known only once Prepare has set it.
fs::path Root() {
    return Platform::DataFolder::Root();
}

// Reports a broken rule by exception. RunOne lets Broken through unchanged, and the fuzz target
// turns it into an abort.
void Expect(bool ok, std::string_view what) {
    if (!ok) throw Broken(std::string(what));
}

// `again` is what the next start read, `first` what this one did.
template <typename T> void ExpectSame(const T& again, const T& first, std::string_view what) {
    // Both values go into the message, so T needs a formatter as well as a comparison. That is why
    // the callers turn their objects into text first.
    if (again != first)
        throw Broken(fmt::format("{}:\n this start: {}\n next start: {}", what, first, again));
}

// Writes a file the way the game does and reads it back as text, for the seeds.
std::string Written(const fs::path& file) {
    // A file that is missing or cannot be read gives an empty text and no error, so a seed may
    // come out empty.
    return Platform::ReadFile(file).value_or("");
}

// Removes every save so that the next input starts from nothing.
void ClearSaves() {
    // Goes through the top level of each folder only and removes files and links. Subfolders stay,
    // and with them the assets copy and the hourly player's folder under the root.
    for (const fs::path& folder :
         {Root(), PersistenceHelper::BackupPath(Root()), Platform::DataFolder::PlatformDir()}) {
        // With an error code, a folder that does not exist gives an empty range where the plain
        // form would throw.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error))
            if (entry.is_regular_file(error) || entry.is_symlink(error)) fs::remove(entry.path(), error);
    }
    // The backup folder goes altogether, while the platform folder is made again so that readers
    // with files in it find it in place.
    std::error_code error;
    fs::remove_all(PersistenceHelper::BackupPath(Root()), error);
    fs::create_directories(Platform::DataFolder::PlatformDir(), error);
}

// ---- player ----

PlayerContext PlayerAt(const fs::path& folder) {
    return {folder, [] { return kNow; }, {}, {}};
}

// The input is not needed as an argument, since RunOne has already written it to the player file.
// Loading has to save the record by itself, because ReadFromMemory then looks only at what is on
// disk.
void RunPlayer(std::string_view) {
    const Player first = Player::loadPlayerFromMemory(PlayerAt(Root()), {"fuzz"});
    const auto again = Player::ReadFromMemory(Root());
    // Must come before the comparison, which dereferences the optional.
    Expect(again.has_value(), "the player record read at a start was not saved");
    ExpectSame(Player::ToJsonText(*again), first.ToJsonText(), "the next start reads another player");
}

// There is no save call here: the seed is whatever loadNewPlayer and the two setters have left in
// the file.
std::vector<std::string> PlayerSeeds() {
    ClearSaves();
    Player player = Player::loadNewPlayer(PlayerAt(Root()), {"seed", 777, 3, 2, 1});
    player.SetNumOfBoardsPlayed(12);
    player.SetNextHourlyPuzzleAt(kNow + std::chrono::hours{2});
    return {Written(Root() / Player::FileName)};
}

// ---- progression: the progress, the generated boards, the board in play, the hourly boards ----

Player& HourlyPlayer() {
    // Its own folder, so that clearing the saves leaves it; its hourly puzzle runs, so hourly boards stay.
    static Player player = [] {
        Player p = Player::loadNewPlayer(PlayerAt(Root() / "player"), {});
        p.SetNextHourlyPuzzleAt(kNow + std::chrono::hours{1});
        return p;
    }();
    return player;
}

// Three packs at positions 0 to 2 with ten levels each. The level ID is the pack ID times 1000
// plus the index, so pack 2 holds 2000 to 2009. ProgressionSeeds relies on 1000 to 1002 being in
// pack 1.
const Progression::Packs& SmallPacks() {
    static const Progression::Packs packs = [] {
        Progression::Packs made;
        int position = 0;
        for (int id : {1, 2, 3}) {
            Pack pack;
            pack.SetPackID(id);
            pack.SetPackPosition(position++);
            for (int i = 0; i < 10; ++i) {
                Level level;
                level.SetLevelID(id * 1000 + i);
                pack.AddLevel(level);
            }
            made.emplace(id, pack);
        }
        return made;
    }();
    return packs;
}

// Static because LoadProgression hands out its address through a callback, which must stay valid
// as long as any progression may call it. Its words include AB, the word on SmallBoard, and CAT,
// the pot word of the seeds.
Vocabulary& SmallVocabulary() {
    static Vocabulary vocabulary = [] {
        Vocabulary v;
        v.AddBoardWords("CAT;DOG;ANT;BEE;AB;CD;EFGH", 1);
        return v;
    }();
    return vocabulary;
}

// The player, the packs and the vocabulary are shared statics, so two progressions loaded one
// after the other differ only through the files under the root.
std::unique_ptr<Progression> LoadProgression() {
    return Progression::loadProgressionFromMemory({Root(), [] { return &SmallVocabulary(); }}, HourlyPlayer(),
                                                  SmallPacks(), nullptr);
}

// Puts the current level, the completed boards and all three board maps into one text for
// comparing. The order of the boards counts too: the same boards listed in another order make
// another text.
std::string Describe(const Progression& p) {
    std::string text = fmt::format("current {} |", p.CurrentLevelID());
    for (const auto& id : p.CompletedBoards())
        text += id + ",";
    for (const BoardStateMap* map : {&p.BoardStates(), &p.BoardStatesOngoing(), &p.BoardStatesHourly()}) {
        // The separator marks where each map starts, so a board that moves from one map to another
        // between starts shows up as a difference.
        text += "\n|";
        for (const BoardState& s : map->States())
            text += PersistenceHelper::ConvertToJsonString(Progression::ConvertBoardStateToJson(s));
    }
    return text;
}

// Serves four rows of the table. They differ only in which file RunOne fills with the input; the
// other progression files are absent when the first load begins.
void RunProgression(std::string_view) {
    const auto first = LoadProgression();
    const auto second = LoadProgression();
    ExpectSame(Describe(*second), Describe(*first), "the next start reads another progression");
}

// A finished 2x2 board: "AB" on its top row.
WordBoard SmallBoard(int levelID, Platform::Random& random) {
    Level level;
    level.SetLevelID(levelID);
    level.SetWidth(2);
    level.SetHeight(2);
    WordBoard board(level, {u"AB"}, random);
    // One entry for each of the 2 x 2 cells. Only the first two are filled in, so the bottom row
    // keeps its default tiles.
    board.WordTiles().resize(4);
    for (int i = 0; i < 2; ++i) {
        WordTile& tile = board.WordTiles()[static_cast<std::size_t>(i)];
        tile.hasLetter = true;
        tile.letter = i == 0 ? u'A' : u'B';
        tile.wordIndex = 0;
        // Positions in a word count from one while the word index counts from zero: A gets 1 and B
        // gets 2, both in word 0.
        tile.letterPositionInWord = i + 1;
    }
    return board;
}

// The four progression files as the game writes them.
std::vector<std::string> ProgressionSeeds(std::string_view file) {
    // Goes through the whole sequence whichever file is asked for, and returns just that one at
    // the end.
    ClearSaves();
    Platform::Random random(5);
    {
        // Lives in its own block, so the progression is gone before the file is read for the seed.
        auto p = LoadProgression();
        for (int i = 0; i < 3; ++i)
            p->createNewBoardState(SmallBoard(1000 + i, random));
        // A copy, so the edits below reach the progression only when OnBoardStateChanged is given
        // the changed state.
        BoardState state = *p->GetBoardStateOfLevel(1001);
        state.hiddenCoinsFound = 2;
        state.hintLettersShown = {{0, 1}};
        state.potWords = {u"CAT"};
        p->OnBoardStateChanged(state);
        p->OnBoardStateCompleted("01000");
        p->SetCurrentLevelID(1001);
        // The hourly board reuses the edited state under another ID and is written straight to its
        // file, in a tree with a boardStates array, without going through the progression.
        BoardState hourly = state;
        hourly.wordBoardId = "999001";
        Json tree = Json::object();
        tree["boardStates"] = Json::array({Progression::ConvertBoardStateToJson(hourly)});
        PersistenceHelper::SaveToMemoryConvertToJson(
            Root(), PersistenceHelper::HourlyBoardStatesProgressionFileName, tree);
    }
    return {Written(Root() / file)};
}

// ---- settings ("conf.dat") ----

std::string SettingsText(const Settings& settings) {
    return PersistenceHelper::RecordText(settings.ToJson());
}

void RunSettings(std::string_view) {
    // ObtainForStart stands for a whole start: the first call meets the input, the second whatever
    // the first left on disk.
    const auto first = Settings::ObtainForStart(false).settings;
    const auto second = Settings::ObtainForStart(false).settings;
    // Either pointer may be null, so this has to come before both are dereferenced.
    Expect(first && second, "no settings at a start");
    ExpectSame(SettingsText(*second), SettingsText(*first), "the next start reads other settings");
}

// Moves the language and the notification switch to set values before the file is read.
std::vector<std::string> SettingsSeeds() {
    ClearSaves();
    auto settings = Settings::loadSettingsFromBundle();
    settings->SetLanguage("de");
    settings->SetNotification(0);
    return {Written(Root() / PersistenceHelper::ConfigFileName)};
}

// ---- store ("sto.dat") ----

StoreContext StoreAt(Platform::Random& random) {
    StoreContext context;
    context.saveFolder = Root();
    context.now = [] { return kNow; };
    // The store gets a pointer to the caller's generator, so the generator has to be declared
    // before the store and outlive it.
    context.random = &random;
    context.counters = [] { return StoreTriggerCounters{}; };
    // Gives each type its own price: 75 for type 0, 125 for type 1, 175 for type 2.
    context.settingsPrice = [](int type) { return 75 + 50 * type; };
    return context;
}

std::string StoreText(const Store& store) {
    return store.Record().ToText();
}

void RunStore(std::string_view) {
    // One generator serves both starts and is not reseeded between them, so a value the second
    // start draws again instead of reading is likely to differ and be noticed.
    Platform::Random random(3);
    const auto first = Store::createStore(true, StoreAt(random));
    const auto second = Store::createStore(true, StoreAt(random));
    // The text comes first because its failure message shows both sides. The record comparison
    // after it can only say that something differs, but also covers fields the text might leave
    // out.
    ExpectSame(StoreText(*second), StoreText(*first), "the next start reads another store");
    Expect(second->Record() == first->Record(), "the next start reads another store record");
}

std::vector<std::string> StoreSeeds() {
    ClearSaves();
    Platform::Random random(3);
    auto store = Store::createStore(true, StoreAt(random));
    store->setStore();
    store->resetStore();
    return {Written(Root() / Store::FileName)};
}

// ---- tournaments ("tour.dat", "tourController.dat") ----

TournamentContext TournamentAt(Platform::Random& random) {
    TournamentContext context;
    context.saveFolder = Root();
    context.now = [] { return kNow; };
    context.random = &random;
    // Returns the key itself, so names and texts do not depend on any language file.
    context.text = [](std::string_view key) { return std::string(key); };
    context.numOfSession = [] { return 3; };
    return context;
}

std::string Describe(const Tournament* tournament) {
    // A missing tournament reads as "none" and one without participants as an empty text, so the
    // two never compare equal.
    if (!tournament) return "none";
    std::string text;
    for (const auto& p : tournament->participants)
        text += fmt::format("{}={};", p.name, p.score);
    return text;
}

void RunTournament(std::string_view) {
    Platform::Random random(4);
    // The result may be null for some inputs. The raw pointers go to Describe, which accepts that.
    const auto first = Tournament::LoadTournament("", TournamentAt(random));
    const auto second = Tournament::LoadTournament("", TournamentAt(random));
    ExpectSame(Describe(second.get()), Describe(first.get()), "the next start reads another tournament");
}

// Without the version: a record made from the shipped asset keeps the asset's version, and the next start
// stamps it after refreshing the same tuning values from the asset.
std::string Describe(const TournamentController& c) {
    // Times are written as raw tick counts, so the comparison is exact to the clock's resolution.
    // The active tournament is added through the overload above, which also copes with there being
    // none.
    return fmt::format("finish {} start {} refresh {} check {} dur {} {} {} max {} tier {} name {} score {} "
                       "claimed {} | {}",
                       c.dateToFinish.time_since_epoch().count(), c.dateToStart.time_since_epoch().count(),
                       c.dateToRefresh.time_since_epoch().count(), c.dateLastCheck.time_since_epoch().count(),
                       c.tournamentDuration, c.secondsToRefreshLastCheck, c.secondsToRefresh, c.maxTier,
                       c.currentTier, c.PlayerName(), c.playerScore, c.RewardClaimed(),
                       Describe(c.ActiveTournament()));
}

void RunTournamentController(std::string_view) {
    Platform::Random random(4);
    const auto first = TournamentController::loadTournamentFromMemory("", TournamentAt(random));
    const auto second = TournamentController::loadTournamentFromMemory("", TournamentAt(random));
    Expect(first && second, "no tournament controller at a start");
    ExpectSame(Describe(*second), Describe(*first), "the next start reads another tournament controller");
}

// Both tournament files come from this one sequence. The score is changed and the leaderboard
// asked for before reading, and the leaderboard itself is dropped because only the file matters.
std::vector<std::string> TournamentSeeds(std::string_view file) {
    ClearSaves();
    Platform::Random random(4);
    auto controller = TournamentController::loadTournamentFromMemory("", TournamentAt(random));
    controller->UpdatePlayerScore(40);
    (void)controller->GetTournamentLeaderboard();
    return {Written(Root() / file)};
}

// ---- carat milestones: the shipped table, read through the game's loader from a copy of the assets ----

void RunRewards(std::string_view input) {
    // The first byte doubles as the player's balance, from 0 to 255 * 97 = 24735. A table that
    // opens with a brace, byte 123, gives 11931. The cast to unsigned keeps bytes above 127 from
    // turning negative.
    const int balance = input.empty() ? 0 : static_cast<unsigned char>(input.front()) * 97;
    MetaRewardsController controller = MetaRewardsController::LoadMetaRewards(balance);
    // Nothing is compared here; the reader fails only by crashing or by letting an exception out.
    // Each round asks for the amounts and then gives the reward, so later rounds ask again after a
    // reward was given.
    for (int i = 0; i < 4; ++i) {
        const auto& current = controller.CurrentMetaReward();
        (void)controller.getConditionAmountByMetaReward(nullptr);
        (void)controller.getPreviousConditionAmountByMetaReward(nullptr);
        // There may be no current reward, so it is tested before its ID is used.
        if (current) (void)controller.getRewardAmountByRewardID(current->rewardID);
        controller.onGiveMetaReward();
    }
}

std::vector<std::string> RewardsSeeds() {
    // Read from the source tree and not from the scratch copy, which RunOne overwrites with
    // inputs. If the file cannot be read, the seed is an empty table.
    return {Platform::ReadFile(fs::path(ZANDREL_SOURCE_DIR) / "assets/ConfigFiles/MetaRewards.json")
                .value_or("{\"Info\":[]}")};
}

// ---- local reminders (platform/notifications.json) ----

class QuietNotifier : public Platform::DesktopNotifier {
public:
    // Claims success without showing anything, so reminders can come due during a run without
    // reaching the desktop.
    bool Show(const Platform::LocalNotification&) override { return true; }
};

fs::path NotificationsFile() {
    // Has to be the same file as the path in the notifications row of the table, or the input
    // would never be read.
    return Platform::DataFolder::PlatformDir() / "notifications.json";
}

std::string Describe(const Platform::LocalNotifications& n) {
    std::string text;
    for (const auto& c : n.Channels())
        text += fmt::format("[{}|{}|{}]", c.id, c.name, c.description);
    for (const auto& p : n.Pending())
        text += fmt::format("({} {} {} {} {} {} {} {} {})", p.id, p.channelId, p.title, p.text, p.smallIcon,
                            p.largeIcon, p.group, p.intentData, p.fireTime.time_since_epoch().count());
    return text;
}

void RunNotifications(std::string_view) {
    const auto notifier = std::make_shared<QuietNotifier>();
    // Reads the input. The channel and the reminder are then added on top of whatever it
    // contained, so the saved file mixes both.
    Platform::LocalNotifications first(NotificationsFile(), notifier);
    // What the game does at a pause: a channel and a reminder for tomorrow.
    first.RegisterChannel({"fuzz", "Fuzz", ""});
    Platform::LocalNotification reminder;
    reminder.channelId = "fuzz";
    reminder.title = "Come back";
    first.Send(reminder, kNow + std::chrono::hours{24});
    // Built while the first is still alive, so the channel and the reminder must already have been
    // saved by the calls that added them.
    Platform::LocalNotifications second(NotificationsFile(), notifier);
    // Compared before anything is shown, because ShowDue works on the second object alone. It is
    // given a time 24 hours after the new reminder falls due.
    ExpectSame(Describe(second), Describe(first), "the next start reads other reminders");
    (void)second.ShowDue(kNow + std::chrono::hours{48});
}

std::vector<std::string> NotificationsSeeds() {
    ClearSaves();
    Platform::LocalNotifications n(NotificationsFile(), std::make_shared<QuietNotifier>());
    n.RegisterChannel({"daily", "Daily", "The daily puzzle"});
    Platform::LocalNotification reminder;
    reminder.channelId = "daily";
    reminder.title = "Puzzle";
    reminder.text = "A new one";
    reminder.intentData = "daily";
    n.Send(reminder, kNow + std::chrono::hours{3});
    return {Written(NotificationsFile())};
}

// ---- remote values (the cache of the last answer, platform/remote-config.json) ----

fs::path RemoteCache() {
    return Platform::DataFolder::PlatformDir() / "remote-config.json";
}

// Only the cache file is set in the options. The keys are shared out by prefix, so
// settings_hintPrice goes to the settings and store_timedOffers to the store, while a key such as
// abtest_x goes to neither. Empty values are skipped.
void RunRemote(std::string_view) {
    Platform::HttpRemoteConfig::Options options;
    options.cacheFile = RemoteCache();
    Platform::HttpRemoteConfig config(options);
    std::vector<std::pair<std::string, std::string>> settingsValues;
    std::vector<std::pair<std::string, std::string>> storeValues;
    for (const auto& key : config.Keys()) {
        const std::string value = config.GetString(key, "");
        if (value.empty()) continue;
        if (key.starts_with("settings_")) settingsValues.emplace_back(key, value);
        if (key.starts_with("store_")) storeValues.emplace_back(key, value);
    }
    // Whatever the server sent and the records took must survive their save: the next start reads it.
    {
        // Starts from the bundled settings, so the remote values are the only part that comes from
        // the input.
        auto settings = Settings::loadSettingsFromBundle();
        settings->updateValuesFromServer(settingsValues);
        settings->saveSettingsToMemory();
        const auto again = Settings::loadSettingsFromMemory("");
        ExpectSame(SettingsText(*again), SettingsText(*settings),
                   "remote settings do not survive their save");
    }
    Platform::Random random(3);
    auto store = Store::createStore(true, StoreAt(random));
    // An exception may leave the store with part of the values taken. The check below still
    // applies then: whatever the store holds after resetStore must be read back the same.
    try {
        store->updateValuesFromServer(storeValues);
    } catch (const std::exception&) {
        // A value the store cannot use ends the update; the game reports it and plays on.
    }
    store->resetStore();
    const auto again = Store::createStore(true, StoreAt(random));
    ExpectSame(StoreText(*again), StoreText(*store), "remote store values do not survive their save");
}

std::vector<std::string> RemoteSeeds() {
    // Written by hand, since the cache holds a server's answer that the game does not produce
    // itself. It has keys for the settings, for the store and for neither. The two pieces join
    // into one JSON text, so the comma ending the first is needed.
    return {R"({"settings_hintPrice":"80","settings_language":"fr","store_storeScheduled":"default",)"
            R"("store_saleStartDate":"20260301000000","store_saleExpirityDate":"20260310000000",)"
            R"("store_timedOffers":"60;coins_1","abtest_x":"1","idtest_y":"2"})"};
}

// ---- preferences (platform/prefs.json) ----

void RunPrefs(std::string_view) {
    Platform::Prefs& prefs = Platform::Prefs::Instance();
    // The preferences are one object for the whole process and still hold values from the previous
    // input, so the file has to be loaded before anything is read.
    prefs.Load();
    prefs.SetInt("fuzz", prefs.GetInt("fuzz") + 1);
    (void)prefs.GetFloat("volume", 1.f);
    (void)prefs.GetString("name");
    Expect(prefs.Save(), "preferences not saved");
    // The comparison is between two saved files: load, save, load again, save again. A value that
    // changes its form on the way through the file makes the second text differ.
    const std::string first = Written(Platform::DataFolder::PlatformDir() / "prefs.json");
    prefs.Load();
    Expect(prefs.Save(), "preferences not saved");
    ExpectSame(Written(Platform::DataFolder::PlatformDir() / "prefs.json"), first,
               "the next start reads other preferences");
}

std::vector<std::string> PrefsSeeds() {
    ClearSaves();
    Platform::Prefs& prefs = Platform::Prefs::Instance();
    // ClearSaves removes files but not what the object holds in memory, so old values have to be
    // dropped here or they would end up in the seed.
    prefs.DeleteAll();
    prefs.SetInt("music", 1);
    prefs.SetFloat("volume", 0.5f);
    // The quotation marks inside the value make the seed contain escaped characters.
    prefs.SetString("name", "Ana \"A\"");
    prefs.Save();
    return {Written(Platform::DataFolder::PlatformDir() / "prefs.json")};
}

// A std::string so that file names can be appended with plus. The slash matters as well: RunOne
// takes it as the sign that a file has no backup.
const std::string kPlatform = "platform/";

} // namespace

// Each row gives a name, the file relative to the data folder, the seed function and the run
// function. The list is built on first use and never changes, so the pointers FindReader hands out
// stay valid.
const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{
        {"player", std::string(Player::FileName), PlayerSeeds, RunPlayer},
        {"progress", std::string(PersistenceHelper::CurrentProgressionFileName),
         [] { return ProgressionSeeds(PersistenceHelper::CurrentProgressionFileName); }, RunProgression},
        {"boards", "lev_0.dat", [] { return ProgressionSeeds("lev_0.dat"); }, RunProgression},
        {"ongoing", std::string(PersistenceHelper::OnGoingBoardStatesProgressionFileName),
         [] { return ProgressionSeeds(PersistenceHelper::OnGoingBoardStatesProgressionFileName); },
         RunProgression},
        {"hourly", std::string(PersistenceHelper::HourlyBoardStatesProgressionFileName),
         [] { return ProgressionSeeds(PersistenceHelper::HourlyBoardStatesProgressionFileName); },
         RunProgression},
        {"settings", std::string(PersistenceHelper::ConfigFileName), SettingsSeeds, RunSettings},
        {"store", std::string(Store::FileName), StoreSeeds, RunStore},
        {"tournament", std::string(Tournament::FileName),
         [] { return TournamentSeeds(Tournament::FileName); }, RunTournament},
        {"tournament_controller", std::string(TournamentController::FileName),
         [] { return TournamentSeeds(TournamentController::FileName); }, RunTournamentController},
        {"rewards", "assets/ConfigFiles/MetaRewards.json", RewardsSeeds, RunRewards},
        {"notifications", kPlatform + "notifications.json", NotificationsSeeds, RunNotifications},
        {"remote", kPlatform + "remote-config.json", RemoteSeeds, RunRemote},
        {"prefs", kPlatform + "prefs.json", PrefsSeeds, RunPrefs},
    };
    return readers;
}

// Matches the whole name exactly and returns null for an unknown one, which the caller has to
// check.
const Reader* FindReader(std::string_view name) {
    const auto& all = Readers();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Reader& r) { return r.name == name; });
    return found == all.end() ? nullptr : &*found;
}

void Prepare(const std::string& scratch) {
    // The setup is done once per process, and later calls return at once even with another folder.
    // The flag is set before the work, so a setup that failed halfway is not tried again.
    static bool done = false;
    if (done) return;
    done = true;
    // Deletes the folder with everything in it, so the caller must pass one that holds nothing
    // worth keeping.
    fs::remove_all(scratch);
    Platform::Check(Platform::DataFolder::Set(fs::path(scratch)).Ok(), "cannot make the fuzz data folder");
    // The shipped assets, copied so that the rewards table can be replaced by the input.
    const fs::path shipped = fs::path(ZANDREL_SOURCE_DIR) / "assets";
    // Placed inside the data folder because the rewards row names its file relative to that
    // folder.
    const fs::path assets = Root() / "assets";
    fs::create_directories(assets);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        // Only this folder is really copied, since inputs overwrite a file in it; through a link
        // they would change the source tree. The rest is only linked, which saves the copying.
        if (entry.path().filename() == "ConfigFiles")
            fs::copy(entry.path(), assets / "ConfigFiles", fs::copy_options::recursive);
        else
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    Platform::Resources::SetRoot(assets);
    // The clock and the seed come before the hourly player is built, because that player is made
    // once and then used for every later input.
    Platform::Clock::Instance().SetVirtualUtc(kNow);
    Platform::Random::SeedGeneral(1);
    (void)HourlyPlayer();
}

void RunOne(const Reader& reader, std::string_view input) {
    // Clearing the saves and reseeding before each input keeps a failure repeatable from that
    // input, whatever ran earlier.
    ClearSaves();
    Platform::Random::SeedGeneral(1);
    // Everything before the separator is the main file and everything after it the backup. Without
    // a separator, substr receives npos and the whole input is the main file.
    const auto split = input.find(kBackupSeparator);
    const std::string_view main = input.substr(0, split);
    if (!reader.file.empty()) {
        // Writing happens outside the try block, so a full disk is not reported as a fault of the
        // reader.
        Platform::Check(Platform::WriteFileAtomic(Root() / reader.file, main).Ok(), "cannot write the input");
        // A backup is written only when the input has a separator and the file lies directly in
        // the data folder.
        if (split != std::string_view::npos && reader.file.find('/') == std::string::npos)
            Platform::Check(Platform::WriteFileAtomic(PersistenceHelper::BackupPath(Root()) / reader.file,
                                                      input.substr(split + 1))
                                .Ok(),
                            "cannot write the input's backup");
    }
    try {
        reader.run(main);
    } catch (const Broken&) {
        // Caught ahead of the general handler, so that a failed check keeps its own message.
        throw;
    } catch (const std::exception& e) {
        // A reader has to cope with any content, so an ordinary exception that escapes it counts
        // as a failure and is passed on under the reader's name.
        throw Broken(fmt::format("{} let an exception out: {}", reader.name, e.what()));
    }
}

} // namespace Morvane::Zandrel::Fuzz

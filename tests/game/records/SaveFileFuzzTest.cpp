// Damaged save files: every load ends either in the file as it is (when it still reads) or in its backup
// copy, restored as the main file, or in the defaults; a failed write leaves the old file whole.
#include "ProgressionFixture.h"
#include "game/Utilities.h"
#include "game/records/PersistenceHelper.h"
#include "platform/core/Random.h"

#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

using Platform::Json;
namespace fs = std::filesystem;

constexpr int kMutations = 120;

// The damage of round i: cut short, emptied, a document of the wrong type, or a few bytes changed.
std::string Damage(const std::string& text, int i, Platform::Random& random) {
    static const char* wrongTypes[] = {"[]", "3", "\"x\"", "null", "true", "[{\"boardStates\":[]}]"};
    switch (i % 8) {
    case 0:
        return text.substr(0, static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()))));
    case 1:
        return "";
    case 2:
        return wrongTypes[random.Range(0, 6)];
    default: {
        static const char special[] = "\"\\{}[],:0-9eE.tfn \x01\x7f\xc3\xff";
        std::string damaged = text;
        for (int n = random.Range(1, 5); n > 0; --n) {
            const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(damaged.size())));
            damaged[at] = random.Range(0, 2) ? special[random.Range(0, sizeof special - 1)]
                                             : static_cast<char>(random.Range(0, 256));
        }
        return damaged;
    }
    }
}

class SaveFileFuzzTest : public Testing::ProgressionFixture {
protected:
    // Everything the progression holds, as text.
    static std::string Describe(const Progression& p) {
        std::string text = std::to_string(p.CurrentLevelID()) + "|";
        for (const auto& id : p.CompletedBoards())
            text += id + ",";
        for (const BoardStateMap* map : {&p.BoardStates(), &p.BoardStatesOngoing(), &p.BoardStatesHourly()}) {
            text += "|";
            for (const BoardState& s : map->States())
                text += PersistenceHelper::ConvertToJsonString(Progression::ConvertBoardStateToJson(s));
        }
        return text;
    }

    BoardState State(const std::string& id, int coins) {
        BoardState s = SmallState(id);
        s.hiddenCoinsFound = coins;
        s.hintLettersShown = {{0, 1}};
        s.potWords = {u"CAT"};
        return s;
    }

    // Writes the full set of progression files with states tagged by `coins`.
    void WriteProgression(int coins) {
        Progression p(Context());
        for (int i = 0; i < 3; ++i)
            p.createNewBoardState(Board(1000 + i, 2, {u"AB"}, u"AB..", {0, 0}, {1, 2}));
        p.OnBoardStateChanged(State("01001", coins));
        p.OnBoardStateChanged(State("01002", coins));
        Json hourly = Json::object();
        hourly["boardStates"] = Json::array({Progression::ConvertBoardStateToJson(State("999001", coins))});
        PersistenceHelper::SaveToMemoryConvertToJson(folder_, "hour_0.dat", hourly);
        p.SetCurrentLevelID(1000 + coins);
        p.OnBoardStateCompleted("01000");
    }
    Platform::Random fuzz_{20261229};
};

TEST_F(SaveFileFuzzTest, DamagedPlayerFileEndsInItselfTheBackupOrANewPlayer) {
    PlayerContext context{folder_, [] { return Now(); }, {}, {}};
    Player backup = Player::loadNewPlayer(context, {"backup", 222, 1, 1, 1});
    fs::create_directories(Backup());
    fs::copy_file(folder_ / "pla.dat", Backup() / "pla.dat", fs::copy_options::overwrite_existing);
    const std::string backupText = Get(Backup() / "pla.dat");
    Player main = Player::loadNewPlayer(context, {"main", 111, 3, 3, 3});
    main.SetNumOfBoardsPlayed(42);
    const std::string mainText = Get(folder_ / "pla.dat");

    int fellBack = 0;
    for (int i = 0; i < kMutations; ++i) {
        const bool damageBackup = i % 5 == 4;
        const std::string damaged = Damage(mainText, i, fuzz_);
        Put(folder_ / "pla.dat", damaged);
        Put(Backup() / "pla.dat", damageBackup ? Damage(backupText, i + 1, fuzz_) : backupText);
        const auto loaded = Player::ReadFromMemory(folder_);
        if (loaded && Exists(folder_ / "pla.dat") && Get(folder_ / "pla.dat") == damaged)
            continue; // still read
        if (!damageBackup) {
            ASSERT_TRUE(loaded);
            EXPECT_EQ(Player::ToJsonText(*loaded), backupText);
            EXPECT_EQ(Get(folder_ / "pla.dat"), backupText);
            ++fellBack;
        } else if (!loaded) {
            EXPECT_FALSE(Exists(folder_ / "pla.dat"));
            EXPECT_EQ(Player::loadPlayerFromMemory(context, {"new", 500, 2, 2, 2}).HardCurrencyBalance(),
                      500);
        }
    }
    EXPECT_GT(fellBack, kMutations / 2);
}

TEST_F(SaveFileFuzzTest, DamagedProgressionFilesEndInThemselvesOrTheirBackups) {
    WriteProgression(2);
    ASSERT_TRUE(PersistenceHelper::BackupAllFiles(folder_).Ok());
    // The backup rules leave the hourly file out; give it one so that both endings can be checked.
    fs::copy_file(folder_ / "hour_0.dat", Backup() / "hour_0.dat");
    const std::string fromBackup = Describe(*Load());
    WriteProgression(3);
    std::map<std::string, std::string> mainTexts;
    for (const char* name : {"prog_0.dat", "lev_0.dat", "curr_0.dat", "hour_0.dat"})
        mainTexts[name] = Get(folder_ / name);

    for (const auto& [name, text] : mainTexts) {
        SCOPED_TRACE(name);
        int fellBack = 0;
        for (int i = 0; i < kMutations; ++i) {
            for (const auto& [other, otherText] : mainTexts)
                Put(folder_ / other, otherText);
            const std::string damaged = Damage(text, i, fuzz_);
            Put(folder_ / name, damaged);
            auto loaded = Load();
            if (Get(folder_ / name) == damaged) {
                // It still read: whatever it gave saves and reads back the same.
                loaded->saveAllBoardStatesToMemory();
                loaded->saveCurrentBoardStateToMemory();
                loaded->saveHourlyBoardStateToMemory();
                loaded->saveCurrentProgressToMemory();
                EXPECT_EQ(Describe(*Load()), Describe(*loaded));
                continue;
            }
            ++fellBack;
            // It ended in the backup copy, which is the main file again, so the next start reads the same.
            EXPECT_EQ(Get(folder_ / name), Get(Backup() / name));
            EXPECT_EQ(Describe(*Load()), Describe(*loaded));
        }
        EXPECT_GT(fellBack, kMutations / 2);
    }
    // With every main file from the backup, the progression is the backup's.
    for (const auto& [name, text] : mainTexts)
        Put(folder_ / name, "{");
    EXPECT_EQ(Describe(*Load()), fromBackup);
}

TEST_F(SaveFileFuzzTest, ProgressionWithoutFilesOrBackupsStartsEmpty) {
    WriteProgression(2);
    for (const char* name : {"prog_0.dat", "lev_0.dat", "curr_0.dat", "hour_0.dat"})
        Put(folder_ / name, "[");
    auto loaded = Load();
    EXPECT_EQ(Describe(*loaded), "-1||||");
    for (const char* name : {"prog_0.dat", "curr_0.dat", "hour_0.dat"})
        EXPECT_FALSE(Exists(folder_ / name)) << name;
    // The generated boards are renumbered from the first file on.
    EXPECT_EQ(Get(folder_ / "lev_0.dat"), R"({"boardStates":[]})");
}

TEST_F(SaveFileFuzzTest, EachFailedWriteLeavesEveryFileOldOrNew) {
    // A language change rewrites the generated boards, the hourly and the in-play file; fail each write in
    // turn.
    auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = Get(entry.path());
        return files;
    };
    WriteProgression(2);
    const auto before = snapshot();
    {
        auto p = Load();
        p->SetCurrentLevelID(1000);
        p->deleteOnGoingBoardStates();
    }
    const auto after = snapshot();
    for (int n = 1; n <= 3; ++n) { // lev_0, hour_0, curr_0
        SCOPED_TRACE(n);
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.is_regular_file()) fs::remove(entry.path());
        for (const auto& [name, text] : before)
            Put(folder_ / name, text);
        reports_.clear();
        Platform::FailNthWriteForTesting(n);
        auto p = Load();
        p->SetCurrentLevelID(1000);
        p->deleteOnGoingBoardStates();
        Platform::FailNthWriteForTesting(0);
        EXPECT_EQ(reports_, std::vector<std::string>{"Exception:PersistenceSaveJSON"});
        for (const auto& [name, text] : snapshot()) {
            if (name.ends_with(".tmp")) continue; // the interrupted write's leftover, never read
            const bool old = before.contains(name) && before.at(name) == text;
            const bool fresh = after.contains(name) && after.at(name) == text;
            EXPECT_TRUE(old || fresh) << name;
        }
    }
    // The player record likewise keeps its old file when its save fails.
    PlayerContext context{folder_, [] { return Now(); }, {}, {}};
    Player player = Player::loadNewPlayer(context, {});
    const std::string saved = Get(folder_ / "pla.dat");
    Platform::FailNthWriteForTesting(1);
    player.SetHardCurrencyBalance(1);
    EXPECT_EQ(Get(folder_ / "pla.dat"), saved);
}

} // namespace
} // namespace Morvane::Zandrel

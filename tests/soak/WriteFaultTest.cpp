// Writes fail while the robot plays a level: one write at a time in turn, then every write as on a full
// disk. The game plays the level to its end, every save file stays whole (old or new), nothing saved
// before is lost, and the next start plays on.
#include "SoakFixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace Morvane::Zandrel::Testing {
namespace {

class WriteFaultTest : public SoakFixture {
protected:
    // A folder one level into the game, copied for each run.
    void SetUp() override {
        SoakFixture::SetUp();
        ASSERT_EQ(RunRobot(1, 1), 0) << lastOutput_;
        fs::copy(Data(), folder_ / "start", fs::copy_options::recursive);
        start_ = Check();
    }

    void Restore() {
        fs::remove_all(Data());
        fs::copy(folder_ / "start", Data(), fs::copy_options::recursive);
    }

    // One level with the faults of `env`; the run may report the failed writes (exit 4), nothing worse.
    // `check` looks at the files the faulty run left.
    void PlayThrough(std::map<std::string, std::optional<std::string>> env,
                     const std::function<void()>& check = {}) {
        Preload(env);
        const auto code = RunRobot(2, 1, {}, env);
        ASSERT_TRUE(code.has_value()) << "the level did not end in time";
        EXPECT_TRUE(*code == 0 || *code == 4) << lastOutput_;
        EXPECT_NE(lastOutput_.find("\"levels\": 1"), std::string::npos) << lastOutput_;
        ExpectKept(start_, Check());
        if (check) check();
        const auto next = RunRobot(3, 1);
        EXPECT_EQ(next, 0) << "the next start: " << lastOutput_;
    }

    // The fault library goes in ahead of the sanitizers' runtime, which must be told that this is meant.
    static void Preload(std::map<std::string, std::optional<std::string>>& env) {
        env["LD_PRELOAD"] = ZANDREL_FAIL_WRITES;
        const char* asan = std::getenv("ASAN_OPTIONS");
        env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    }

    int WritesInALevel() {
        const fs::path count = folder_ / "writes";
        std::map<std::string, std::optional<std::string>> env{{"ZANDREL_COUNT_WRITES", count.string()}};
        Preload(env);
        RunRobot(2, 1, {}, env);
        int n = 0;
        std::ifstream(count) >> n;
        return n;
    }

    Saved start_;
};

TEST_F(WriteFaultTest, EachWriteOfALevelFailingInTurnLeavesWholeFiles) {
    const int writes = WritesInALevel();
    ASSERT_GT(writes, 0) << "the preloaded fault library saw no write";
    // A few of the level's writes in turn (all of them in the long run): the first, the last, between.
    for (int n : {1, writes / 3 + 1, 2 * writes / 3 + 1, writes}) {
        SCOPED_TRACE(n);
        Restore();
        PlayThrough({{"ZANDREL_FAIL_WRITE", std::to_string(n)}});
    }
}

TEST_F(WriteFaultTest, AFullDiskDuringALevelLeavesTheOldFiles) {
    Restore();
    const auto saves = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(Data()))
            if (entry.path().extension() == ".dat")
                files[entry.path().filename().string()] = Platform::ReadFile(entry.path()).value_or("");
        return files;
    };
    const auto before = saves();
    PlayThrough({{"ZANDREL_FULL_DISK", "1"}}, [&] { EXPECT_EQ(saves(), before); });
}

} // namespace
} // namespace Morvane::Zandrel::Testing

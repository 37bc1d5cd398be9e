// A damaged "conf.dat" ends in itself (when it still reads), in its restored backup copy, or in the
// shipped settings.
#include "game/GameFixture.h"
#include "game/records/JsonHelper.h"
#include "game/records/PersistenceHelper.h"
#include "game/records/RecordsReport.h"
#include "game/records/Settings.h"
#include "platform/core/Random.h"

#include <nlohmann/json.hpp>

namespace Morvane::Zandrel {
namespace {

// Loads are meant to fail here, so the sink drops every report. It is set after the base SetUp and
// removed before the base TearDown.
class SettingsFileFuzzTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        RecordsReport::SetSinkForTesting([](const std::string&, const std::string&, const std::string&) {});
    }
    void TearDown() override {
        RecordsReport::SetSinkForTesting({});
        GameFixture::TearDown();
    }
    // Saves through the real code and returns the exact bytes written. Each call overwrites the
    // main file, so the last call decides what is on disk.
    std::string Saved(int hintPrice) {
        Settings settings;
        settings.hintPrice = hintPrice;
        settings.settingsVersion = Settings::SETTING_VERSION;
        settings.saveSettingsToMemory();
        return Platform::ReadFile(SaveFile("conf.dat")).value();
    }
    // The hint price the damaged text gives when it still reads as settings.
    static std::optional<int> Readable(const std::string& text) {
        // A changed byte can still leave valid settings, for example with another digit in the
        // price, so the expected price is read from the damaged text itself. An exception means
        // the text is unreadable.
        try {
            Settings probe;
            probe.ReadJson(JsonHelper::Parse(text));
            return probe.hintPrice;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
};

TEST_F(SettingsFileFuzzTest, DamagedSettingsEndInThemselvesTheBackupOrTheAsset) {
    // The three sources carry different prices, 111 in the main file, 222 in the backup and 80 in
    // the asset, so the loaded price tells which one was used.
    PutAsset("ConfigFiles/Settings", R"({"hintPrice": 80, "settingsVersion": 34})");
    const auto backup = PersistenceHelper::BackupPath(Platform::DataFolder::Root()) / "conf.dat";
    const std::string backupText = Saved(222);
    ASSERT_TRUE(Platform::WriteFileAtomic(backup, backupText).Ok());
    const std::string mainText = Saved(111);

    // The fixed seed repeats the same damage on every run.
    Platform::Random random(34);
    int fellBack = 0;
    for (int i = 0; i < 120; ++i) {
        std::string damaged = mainText;
        // Of every four rounds one cuts the text short, one replaces it with an empty array or
        // nothing, and two overwrite one to three bytes.
        if (i % 4 == 0)
            damaged.resize(static_cast<std::size_t>(random.Range(0, static_cast<int>(damaged.size()))));
        else if (i % 4 == 1)
            damaged = i % 8 == 1 ? "[]" : "";
        else
            for (int n = random.Range(1, 4); n > 0; --n)
                damaged[static_cast<std::size_t>(random.Range(0, static_cast<int>(damaged.size())))] =
                    static_cast<char>(random.Range(0, 256));
        // Rounds 9, 19, 29 and so on break the backup too, which leaves only the asset.
        const bool backupToo = i % 10 == 9;
        ASSERT_TRUE(Platform::WriteFileAtomic(SaveFile("conf.dat"), damaged).Ok());
        ASSERT_TRUE(Platform::WriteFileAtomic(backup, backupToo ? std::string("{") : backupText).Ok());
        const auto settings = Settings::loadSettingsFromMemory("");
        ASSERT_TRUE(settings);
        if (const auto price = Readable(damaged)) {
            EXPECT_EQ(settings->hintPrice, *price);
        } else if (!backupToo) {
            ++fellBack;
            EXPECT_EQ(settings->hintPrice, 222);
            EXPECT_EQ(Platform::ReadFile(SaveFile("conf.dat")), backupText);
        } else {
            EXPECT_EQ(settings->hintPrice, 80);
        }
    }
    // Guards against damage too mild to test anything. The backup is good in 108 of the 120
    // rounds, and at most 54 of those cut or replace the text, so passing 60 needs byte changes
    // that fall back as well.
    EXPECT_GT(fellBack, 60);
}

} // namespace
} // namespace Morvane::Zandrel

/*
 * Checks which clip the sound manager plays for each game event and how its note index moves. The
 * fixture builds a game manager and a sound manager on one canvas, and the tests call the event
 * handlers directly, then read LastPlayed, tileNoteIndex and the audio sources. The game manager's
 * settings hold the sound switch, so its records have to exist before a test can change it.
 */
#include "game/SoundManager.h"

#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/records/Settings.h"
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

namespace Morvane::Zandrel {
namespace {

class SoundManagerTest : public Testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        gm_ = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        sound_ = &engine_->Canvas().CreateChild("Sound").AddComponent<SoundManager>();
        engine_->Frame(1.f / 60.f);
        ASSERT_TRUE(gm_->HasRecords());
        sound_->LoadClips();
        ASSERT_GE(sound_->audioClipTileSelect.size(), 3u);
        // Three notes make the wrap fall at a known place. The size check above matters because
        // growing the list here would add empty clips, which Note dereferences.
        sound_->audioClipTileSelect.resize(3);
    }
    std::string Note(int i) const { return sound_->audioClipTileSelect[static_cast<std::size_t>(i)]->Name(); }

    GameManager* gm_ = nullptr;
    SoundManager* sound_ = nullptr;
};

// Five selections over three notes play 0, 1, 2, 0, 1 and leave the index at 2. The fail steps it
// back to 1, so the next selection repeats Note(1). At 0 a fail leaves the index where it is.
TEST_F(SoundManagerTest, ATraceRunsThroughTheNotesAndALeavingTileStepsBack) {
    std::vector<std::string> played;
    for (int i = 0; i < 5; ++i) {
        sound_->OnTileSelect();
        played.push_back(sound_->LastPlayed());
    }
    EXPECT_EQ(played, (std::vector<std::string>{Note(0), Note(1), Note(2), Note(0), Note(1)}));
    sound_->OnTileFail();
    EXPECT_EQ(sound_->LastPlayed(), sound_->audioClipTileFail->Name());
    sound_->OnTileSelect();
    EXPECT_EQ(sound_->LastPlayed(), Note(1));
    sound_->OnBoardWordFound();
    EXPECT_EQ(sound_->tileNoteIndex, 0);
    sound_->OnTileFail();
    EXPECT_EQ(sound_->tileNoteIndex, 0);
}

TEST_F(SoundManagerTest, WithTheSoundOffNothingPlaysAndTheNotesStay) {
    sound_->OnTileSelect();
    sound_->OnButtonClick();
    ASSERT_TRUE(sound_->audioSourceUI.IsPlaying());
    gm_->GameSettings().sound = 0;
    const std::string last = sound_->LastPlayed();
    sound_->OnTileSelect();
    sound_->OnBoardWordFound();
    sound_->OnCoins(2.f);
    EXPECT_EQ(sound_->LastPlayed(), last);
    EXPECT_EQ(sound_->tileNoteIndex, 1);
    // A screen change cuts what plays, whatever the switch says.
    sound_->OnScreenChanged();
    EXPECT_FALSE(sound_->audioSourceUI.IsPlaying());
}

TEST_F(SoundManagerTest, CoinsLoopForTheWholeSecondsThatCoverTheDuration) {
    for (const auto& [duration, seconds] : {std::pair{1.2f, 2.0}, std::pair{2.0f, 2.0}}) {
        sound_->OnCoins(duration);
        ASSERT_TRUE(sound_->audioSourceSpecialEffects.ScheduledEndTime());
        // No frame runs between the call and this check, so both sides use the same audio time;
        // 1.2 s is rounded up to 2.
        EXPECT_DOUBLE_EQ(*sound_->audioSourceSpecialEffects.ScheduledEndTime(),
                         Platform::Audio::Time() + seconds);
        EXPECT_TRUE(sound_->audioSourceSpecialEffects.Loop());
    }
}

} // namespace
} // namespace Morvane::Zandrel

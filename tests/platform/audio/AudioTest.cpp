/*
 * Tests clip loading, playback state and the audio device with small generated WAV files and SDL's
 * dummy driver. Playback time comes from a clock that the tests step by hand, so nothing has to
 * wait for real sound. Audio, the clock and the resource root are shared by the whole process, so
 * the fixture sets them up anew before each test.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Morvane::Platform {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit PCM file: a short sine, enough for the mixer to decode.
void WriteWav(const fs::path& file, float seconds, int rate = 22050) {
    // Half a second at 22050 Hz gives 11025 frames, which is 22050 bytes of samples.
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames);
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(static_cast<float>(i) * 0.05f));
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Numbers are written in the host's byte order, which matches WAV's little-endian fields on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 more header bytes plus the samples, 22086
    // for the half-second file.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, at 2 bytes for each mono frame. The next two fields are the bytes per
    // frame and the bits per sample.
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
}

class AudioTest : public ::testing::Test {
protected:
    // One folder per process: tests run side by side would read each other's half-written files.
    fs::path root = fs::path(::testing::TempDir()) / ("zandrel_audio_assets_" + std::to_string(::getpid()));

    void SetUp() override {
        // Closed before the driver is chosen, so that a later Open starts afresh with the dummy
        // driver.
        Audio::Instance().Close();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Clock::Instance().Reset();
        fs::create_directories(root / "Sounds");
        WriteWav(root / "Sounds" / "beep.wav", 0.5f);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads it.
        std::ofstream(root / "Sounds" / "broken.wav") << "RIFF but not really a sound";
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Audio::Instance().Close();
        Audio::Instance().SetMuted(false);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // With an error code, a failed cleanup does not throw.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    void Pass(double seconds) {
        // The clock moves first, so that Update judges the sources at the new time.
        Clock::Instance().Tick(static_cast<float>(seconds));
        Audio::Instance().Update();
    }
};

TEST_F(AudioTest, DummyDeviceOpensAndClipsDecodeWithTheirLength) {
    EXPECT_TRUE(Audio::Instance().Open());
    auto clip = AudioClip::Load("Sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_EQ(AudioClip::Load("Sounds/beep"), clip); // shared while in use
}

TEST_F(AudioTest, MissingOrDamagedClipsAreReportedNotFatal) {
    // Counted as a difference because the error count may already hold errors from earlier tests.
    // The three failed loads must add exactly three.
    const int before = Log::ErrorCount();
    EXPECT_EQ(AudioClip::Load("Sounds/nothing"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sounds/broken"), nullptr);
    EXPECT_EQ(AudioClip::Load("../outside"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), before + 3);
}

TEST_F(AudioTest, ALoopStopsAtItsScheduledTimeAndANewPlayReplacesTheSchedule) {
    AudioSource coins;
    coins.SetClip(AudioClip::Load("Sounds/beep"));
    coins.SetLoop(true);
    coins.Play();
    // The steps 1.75 and 0.25 are exact in binary, so the second lands right on the end time, and
    // a source must already be silent at that moment.
    coins.SetScheduledEndTime(Audio::Time() + 2);
    Pass(1.75);
    EXPECT_TRUE(coins.IsPlaying()); // loops past the clip's own length
    Pass(0.25);
    EXPECT_FALSE(coins.IsPlaying());

    coins.Play();
    coins.SetScheduledEndTime(Audio::Time() + 1);
    // Had the old end time of one second survived this call, the source would be silent after the
    // five-second step.
    coins.Play(); // restarts the loop with no end
    Pass(5);
    EXPECT_TRUE(coins.IsPlaying());
    coins.Stop();
    EXPECT_FALSE(coins.IsPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverEachOtherUntilTheirLengthAndStopCutsThemAll) {
    auto clip = AudioClip::Load("Sounds/beep");
    ASSERT_NE(clip, nullptr);
    AudioSource ui;
    // The first shot runs from 0 to 0.5 and the second from 0.25 to 0.75. The checks fall at
    // 0.625, when only the second is left, and at 0.875, when both are over.
    ui.PlayOneShot(*clip);
    Pass(0.25);
    ui.PlayOneShot(*clip, 0.5f);
    Pass(0.375); // the first has ended, the second still plays
    EXPECT_TRUE(ui.IsPlaying());
    Pass(0.25);
    EXPECT_FALSE(ui.IsPlaying());

    ui.PlayOneShot(*clip);
    ui.Stop();
    EXPECT_FALSE(ui.IsPlaying());
}

TEST_F(AudioTest, MuteSilencesTheDevice) {
    // The device must be open for the volume checks, since without one the master volume reads 0
    // even when not muted.
    ASSERT_TRUE(Audio::Instance().Open());
    EXPECT_EQ(Audio::Instance().MasterVolume(), 1.f);
    Audio::Instance().SetMuted(true);
    EXPECT_EQ(Audio::Instance().MasterVolume(), 0.f);
    Audio::Instance().SetMuted(false);
    EXPECT_EQ(Audio::Instance().MasterVolume(), 1.f);
}

TEST_F(AudioTest, NoDeviceMeansSilenceNeverAnError) {
    // With an unknown driver Open fails, yet clips still load, only without samples, and sources
    // keep their playing state by the clock. Game code that waits for a sound to end therefore
    // works without a device.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const int before = Log::ErrorCount();
    EXPECT_FALSE(Audio::Instance().Open());
    auto clip = AudioClip::Load("Sounds/beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_FALSE(clip->HasSamples());
    AudioSource source;
    source.PlayOneShot(*clip);
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    source.SetScheduledEndTime(Audio::Time() + 1);
    EXPECT_TRUE(source.IsPlaying());
    Pass(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), before);
    EXPECT_EQ(Audio::Instance().MasterVolume(), 0.f);
}

TEST_F(AudioTest, EveryShippedSoundDecodes) {
    const fs::path assets = fs::path(ZANDREL_SOURCE_DIR) / "assets";
    // Replaces the test folder as the root; the next SetUp puts it back.
    Resources::SetRoot(assets);
    int count = 0;
    for (const auto& entry : fs::directory_iterator(assets / "Sounds")) {
        const auto ext = entry.path().extension();
        if (ext != ".wav" && ext != ".ogg") continue;
        // Load takes names without the extension.
        const std::string name = "Sounds/" + entry.path().stem().string();
        auto clip = AudioClip::Load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.f) << name;
        ++count;
    }
    // Keeps the test from passing when the folder holds no sounds.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace Morvane::Platform

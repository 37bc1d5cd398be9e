/*
 * Wraps one SDL_mixer device and hands its channels to the registered sources. Open must succeed
 * before a sound can start; starting one records a fresh serial in channelSerial_ and returns it
 * with the channel number. Later halts, volume changes and timers pass both back, and StillOwns
 * drops the request if the channel has since gone to another sound. Update lets the sources end
 * what is due on the unscaled clock.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace Morvane::Platform {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

// Maps 0..1 to the mixer's integer steps: with MIX_MAX_VOLUME at 128, 0.5 gives 64 and 2.0 is
// capped to 128.
int MixerVolume(float volume) {
    if (!(volume > 0)) return 0; // also NaN
    return static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME));
}

} // namespace

Audio& Audio::Instance() {
    static Audio audio;
    return audio;
}

// Left open at exit on purpose: the host quits SDL first, and closing after that is not safe.
Audio::~Audio() = default;

bool Audio::Open() {
    if (attempted_) return open_;
    // Set before trying, so a failed attempt and its warning are not repeated for every sound;
    // Close clears it.
    attempted_ = true;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("No audio device ({}); the game plays without sound", SDL_GetError());
            return false;
        }
        // Only a subsystem started here is shut down here; one that was already running is left
        // alone.
        ownsSubsystem_ = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("The mixer could not open the audio device ({}); the game plays without sound",
                     Mix_GetError());
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem_ = false;
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kInitialChannels);
    channelSerial_.assign(kInitialChannels, 0);
    open_ = true;
    // Applies a mute that was requested before the device was open.
    Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME);
    return true;
}

void Audio::Close() {
    if (open_) {
        // Sources stop while open_ is still true, since Halt does nothing once it is false.
        for (AudioSource* source : sources_)
            source->Stop();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    open_ = false;
    ownsSubsystem_ = false;
    attempted_ = false;
    channelSerial_.clear();
}

void Audio::SetMuted(bool muted) {
    muted_ = muted;
    if (open_) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

float Audio::MasterVolume() const {
    if (!open_) return 0;
    return static_cast<float>(Mix_MasterVolume(-1)) / MIX_MAX_VOLUME;
}

double Audio::Time() {
    return Clock::Instance().UnscaledTime();
}

void Audio::Update() {
    const double now = Time();
    // Copy: stopping never adds or removes sources, but keep the walk independent of that.
    const auto sources = sources_;
    for (AudioSource* source : sources)
        source->Update(now);
}

int Audio::PlayOnFreeChannel(void* chunk, bool loop, float volume, std::uint64_t& serial) {
    if (!open_ || chunk == nullptr) return -1;
    auto* mix = static_cast<Mix_Chunk*>(chunk);
    int channel = Mix_PlayChannel(-1, mix, loop ? -1 : 0);
    if (channel < 0) {
        // Many sounds at once: widen the mixer rather than drop the new one.
        const int now = Mix_AllocateChannels(-1);
        if (now >= kMaxChannels) return -1;
        // Grows by 16, so 32 becomes 48, up to 256. At that limit the new sound is dropped with -1
        // and serial stays untouched.
        Mix_AllocateChannels(std::min(kMaxChannels, now + 16));
        channel = Mix_PlayChannel(-1, mix, loop ? -1 : 0);
        if (channel < 0) return -1;
    }
    if (static_cast<std::size_t>(channel) >= channelSerial_.size())
        channelSerial_.resize(static_cast<std::size_t>(Mix_AllocateChannels(-1)), 0);
    // A mixer channel keeps the volume of its last sound, so it is set again whenever one starts.
    Mix_Volume(channel, MixerVolume(volume));
    serial = nextSerial_++;
    channelSerial_[static_cast<std::size_t>(channel)] = serial;
    return channel;
}

// If a voice held channel 3 with serial 7 and the channel now carries serial 12, Halt(3, 7) leaves
// the newer sound alone. Zeroing the entry marks the channel as unowned, because serials start at
// 1.
void Audio::Halt(int channel, std::uint64_t serial) {
    if (!StillOwns(channel, serial)) return;
    Mix_HaltChannel(channel);
    channelSerial_[static_cast<std::size_t>(channel)] = 0;
}

bool Audio::StillOwns(int channel, std::uint64_t serial) const {
    return open_ && channel >= 0 && static_cast<std::size_t>(channel) < channelSerial_.size() &&
           channelSerial_[static_cast<std::size_t>(channel)] == serial;
}

void Audio::SetChannelVolume(int channel, std::uint64_t serial, float volume) {
    if (StillOwns(channel, serial)) Mix_Volume(channel, MixerVolume(volume));
}

void Audio::ExpireChannel(int channel, std::uint64_t serial, double seconds) {
    // The mixer's own timer backs up the audio clock, so a loop ends even if no frame calls Update.
    if (StillOwns(channel, serial))
        Mix_ExpireChannel(channel, static_cast<int>(std::max(0.0, seconds) * 1000.0));
}

} // namespace Morvane::Platform

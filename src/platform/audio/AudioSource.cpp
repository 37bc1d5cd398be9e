/*
 * Tracks one main voice and a list of one-shots by their end times on the audio clock. Sources
 * register with Audio on construction, which lets its Update and Close reach them until the
 * destructor removes the pointer. A voice stores the channel and serial it was given, and later
 * changes to the sound go through that pair.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

#include <algorithm>
#include <limits>

namespace Morvane::Platform {

namespace {
constexpr double kForever = std::numeric_limits<double>::infinity();
}

AudioSource::AudioSource() {
    Audio::Instance().sources_.push_back(this);
}

AudioSource::~AudioSource() {
    Stop();
    auto& all = Audio::Instance().sources_;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? std::min(volume, 1.f) : 0.f; // NaN reads as silence
    Audio& audio = Audio::Instance();
    if (main_) audio.SetChannelVolume(main_->channel, main_->serial, volume_);
    // Both factors multiply: a source at 0.5 with a shot scaled 0.4 plays that shot at 0.2.
    for (const Voice& shot : shots_)
        audio.SetChannelVolume(shot.channel, shot.serial, volume_ * shot.volumeScale);
}

void AudioSource::Play() {
    // The old voice and schedule go before the clip check, so Play without a clip just silences
    // the main voice.
    if (main_) StopVoice(*main_);
    main_.reset();
    scheduledEnd_.reset();
    if (!clip_) return;
    Audio& audio = Audio::Instance();
    audio.Open();
    Voice voice;
    // The loop flag is read here only; SetLoop does not change a voice that already plays.
    voice.endsAt = loop_ ? kForever : Audio::Time() + clip_->Length();
    voice.channel = audio.PlayOnFreeChannel(clip_->Chunk(), loop_, volume_, voice.serial);
    main_ = voice;
}

// The source keeps no reference to the clip, so the caller must hold it until the sound ends.
void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    const double now = Audio::Time();
    std::erase_if(shots_, [now](const Voice& v) { return now >= v.endsAt; });
    Audio& audio = Audio::Instance();
    audio.Open();
    Voice voice;
    voice.volumeScale = volumeScale > 0 ? std::min(volumeScale, 1.f) : 0.f;
    voice.endsAt = now + clip.Length();
    voice.channel = audio.PlayOnFreeChannel(clip.Chunk(), false, volume_ * voice.volumeScale, voice.serial);
    shots_.push_back(voice);
}

void AudioSource::Stop() {
    if (main_) StopVoice(*main_);
    main_.reset();
    for (Voice& shot : shots_)
        StopVoice(shot);
    shots_.clear();
    scheduledEnd_.reset();
}

bool AudioSource::IsPlaying() const {
    const double now = Audio::Time();
    if (main_) {
        // The earlier end wins: with a clip end of 12 and a scheduled end of 10, the voice counts
        // as over at 10.
        const double end = std::min(main_->endsAt, scheduledEnd_.value_or(kForever));
        if (now < end) return true;
    }
    return std::any_of(shots_.begin(), shots_.end(), [now](const Voice& v) { return now < v.endsAt; });
}

// Play clears the schedule, so call this after Play.
void AudioSource::SetScheduledEndTime(double audioTime) {
    scheduledEnd_ = audioTime;
    if (main_) Audio::Instance().ExpireChannel(main_->channel, main_->serial, audioTime - Audio::Time());
}

void AudioSource::Update(double now) {
    if (main_) {
        const bool scheduledOver = scheduledEnd_ && now >= *scheduledEnd_;
        if (scheduledOver || now >= main_->endsAt) {
            StopVoice(*main_);
            main_.reset();
            scheduledEnd_.reset();
        }
    }
    // No halt is needed, since one-shots do not loop and the mixer ends them itself.
    std::erase_if(shots_, [now](const Voice& v) { return now >= v.endsAt; });
}

void AudioSource::StopVoice(Voice& voice) {
    Audio::Instance().Halt(voice.channel, voice.serial);
    voice.channel = -1;
}

} // namespace Morvane::Platform

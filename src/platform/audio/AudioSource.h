#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Morvane::Platform {

// A voice that plays a clip (looping or once) and any number of one-shots over it. Playing state is
// kept on the audio clock, so it reads the same with or without a device. Destroying it stops it.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    // 0..1; applies to what already plays too.
    void SetVolume(float volume);

    // (Re)starts the clip on the own voice; clears a scheduled end.
    void Play();
    // Plays the clip once over whatever this source is playing.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    // Stops the own voice and every one-shot.
    void Stop();
    bool IsPlaying() const;
    // Stops the own voice at that audio time (Audio::Time()); replaces an earlier schedule.
    void SetScheduledEndTime(double audioTime);
    std::optional<double> ScheduledEndTime() const { return scheduledEnd_; }

private:
    friend class Audio;
    struct Voice {
        int channel = -1;
        std::uint64_t serial = 0;
        float volumeScale = 1;
        double endsAt = 0; // audio time; infinite while looping
    };
    // Ends what is due on the audio clock.
    void Update(double now);
    void StopVoice(Voice& voice);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    std::optional<Voice> main_;
    std::vector<Voice> shots_;
    std::optional<double> scheduledEnd_;
};

} // namespace Morvane::Platform

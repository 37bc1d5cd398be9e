#pragma once

#include <cstdint>
#include <vector>

namespace Morvane::Platform {

class AudioSource;

// The mixing device. It opens on first use; without a device (none present, the driver refuses, or
// the mixer fails) the game is silent: a warning, never an error, and every call still works.
class Audio {
public:
    static Audio& Instance();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Tries once; true when a device is open.
    bool Open();
    void Close();
    bool Available() const { return open_; }

    bool Muted() const { return muted_; }
    void SetMuted(bool muted);
    // What the device plays at, 0..1 (0 when muted or silent).
    float MasterVolume() const;

    // Seconds on the audio clock: the injected clock's real (unscaled) time.
    static double Time();
    // Stops the loops whose scheduled end has come; once a frame.
    void Update();

private:
    friend class AudioSource;
    Audio() = default;
    ~Audio();

    // A free mixer channel for a new sound, or -1.
    int PlayOnFreeChannel(void* chunk, bool loop, float volume, std::uint64_t& serial);
    // Each acts only while the channel still carries the sound with that serial (channels are reused).
    void Halt(int channel, std::uint64_t serial);
    bool StillOwns(int channel, std::uint64_t serial) const;
    void SetChannelVolume(int channel, std::uint64_t serial, float volume);
    void ExpireChannel(int channel, std::uint64_t serial, double seconds);

    bool attempted_ = false;
    bool open_ = false;
    bool ownsSubsystem_ = false;
    bool muted_ = false;
    std::uint64_t nextSerial_ = 1;
    std::vector<std::uint64_t> channelSerial_;
    std::vector<AudioSource*> sources_;
};

} // namespace Morvane::Platform

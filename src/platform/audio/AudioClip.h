#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace Morvane::Platform {

// A decoded sound. Without an audio device a clip still loads (and checks its file) but holds no samples.
class AudioClip {
public:
    // An asset path without extension ("Sounds/click"): .ogg, then .wav. None, with one error line,
    // when the file is missing or cannot be decoded. Clips are shared while in use.
    static std::shared_ptr<AudioClip> Load(std::string_view assetPath);
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file, std::string name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Length in seconds of real time.
    float Length() const { return length_; }
    bool HasSamples() const { return chunk_ != nullptr; }
    Mix_Chunk* Chunk() const { return chunk_; }

private:
    AudioClip(std::string name, Mix_Chunk* chunk, float length)
        : name_(std::move(name)), chunk_(chunk), length_(length) {}
    std::string name_;
    Mix_Chunk* chunk_;
    float length_;
};

} // namespace Morvane::Platform

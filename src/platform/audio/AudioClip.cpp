/*
 * Finds, decodes and shares sounds. Load turns an asset path into a file and passes it to
 * FromFile, which opens the mixer first because decoding converts the samples to the device's
 * format. A cache of weak pointers gives callers the same clip while somebody holds it, and lets
 * the samples go with the last holder.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <map>

namespace Morvane::Platform {

namespace {

// Divides the decoded bytes by the size of one frame and then by the rate. With 16-bit stereo at
// 44100 Hz a frame is 4 bytes, so 176400 bytes last 1 second.
float LengthOf(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame <= 0) return 0;
    return static_cast<float>(chunk.alen) / static_cast<float>(bytesPerFrame) / static_cast<float>(frequency);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view assetPath) {
    static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> loaded;
    if (auto it = loaded.find(assetPath); it != loaded.end())
        if (auto clip = it->second.lock()) return clip;
    const std::string path(assetPath);
    auto file = Resources::FindFile(path + ".ogg");
    if (!file) file = Resources::FindFile(path + ".wav");
    if (!file) {
        Log::Error("Sound \"{}\" is missing", path);
        return nullptr;
    }
    auto clip = FromFile(*file, path);
    // Failures are not stored, so a later request looks for the file again; an expired entry is
    // overwritten here.
    if (clip) loaded[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file, std::string name) {
    if (!Audio::Instance().Open()) {
        // Silent: nothing to decode into, but a file that is not there is still a fault worth a line.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            Log::Error("Sound \"{}\" is missing", name);
            return nullptr;
        }
        // The constructor is private, so make_shared could not call it.
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, 0));
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Log::Error("Sound \"{}\" cannot be read: {}", name, Mix_GetError());
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, LengthOf(*chunk)));
}

AudioClip::~AudioClip() {
    // The mixer halts any channel still playing it first.
    if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
}

} // namespace Morvane::Platform

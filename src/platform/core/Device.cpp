/*
 * Answers questions about the machine and holds a few process-wide settings. The frame rate, quit
 * and sleep settings are atomics, so they can be set and read from different threads. The
 * installation id lives in a file under the data folder and is created on first request.
 */
#include "platform/core/Device.h"

#include "platform/core/Files.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"

#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <fmt/format.h>
#include <mutex>
#include <sys/utsname.h>

namespace Morvane::Platform::Device {

namespace {
constexpr int DefaultFrameRate = 60;
std::atomic<int> targetFrameRate{DefaultFrameRate};
std::atomic<bool> quitRequested{false};
std::atomic<bool> neverSleeps{false};
std::mutex idMutex;
} // namespace

int SystemMemoryMB() {
    return SDL_GetSystemRAM();
}

int ProcessorCount() {
    // At least 1, so callers can divide work by it.
    return std::max(1, SDL_GetCPUCount());
}

std::string OperatingSystem() {
    std::string description = SDL_GetPlatform();
    utsname names{};
    if (uname(&names) == 0) description += fmt::format(" {} {}", names.release, names.machine);
    return description;
}

std::string Model() {
    std::string model = ReadFile("/sys/devices/virtual/dmi/id/product_name").value_or("");
    // One printable line; anything else would break the support mail's layout.
    std::erase_if(model, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    // Runs after control characters are gone, so a name ending in a space and a newline loses
    // both.
    while (!model.empty() && model.back() == ' ')
        model.pop_back();
    return model.empty() ? "desktop" : model;
}

std::string Language() {
    std::string language = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the list with an entry whose language is null, so an empty list keeps "en".
        if (locales[0].language != nullptr && locales[0].language[0] != '\0') language = locales[0].language;
        SDL_free(locales);
    }
    return Text::ToLower(language);
}

// An id for this installation, kept in the data folder like an app-scoped id on a phone.
std::string UniqueId() {
    // Held over both read and write, so two threads asking for the first time get the same id.
    std::lock_guard lock(idMutex);
    const auto file = DataFolder::PlatformDir() / "device_id";
    // Four rounds of eight hex digits make 32 characters; a stored id of another length is
    // replaced.
    if (auto stored = ReadFile(file); stored && stored->size() == 32) return *stored;
    Random random(Random::EntropySeed());
    std::string id;
    for (int i = 0; i < 4; ++i)
        id += fmt::format("{:08x}", static_cast<unsigned>(random.Range(0, 1 << 16)) << 16 |
                                        static_cast<unsigned>(random.Range(0, 1 << 16)));
    WriteFileAtomic(file, id); // an unsaved id only means a new one next run
    return id;
}

int TargetFrameRate() {
    return targetFrameRate.load();
}

void SetTargetFrameRate(int fps) {
    // Zero or less means the default, so 0 gives 60, while 500 is capped to 240.
    targetFrameRate.store(fps <= 0 ? DefaultFrameRate : std::min(fps, 240));
}

void SetScreenNeverSleeps(bool never) {
    // Stored before the video check, so the getter reports the request even when SDL video is not
    // running.
    neverSleeps.store(never);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool ScreenNeverSleeps() {
    return neverSleeps.load();
}

void Quit() {
    quitRequested.store(true);
}
bool QuitRequested() {
    return quitRequested.load();
}

void ResetForTesting() {
    targetFrameRate.store(DefaultFrameRate);
    quitRequested.store(false);
    neverSleeps.store(false);
}

} // namespace Morvane::Platform::Device

#include "platform/sdk/Links.h"

#include "platform/core/Log.h"

#include <SDL.h>

namespace Morvane::Platform {

namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
} // namespace

bool OpenLink(const std::string& url) {
    if (Opener()) return Opener()(url);
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("the link {} could not be opened: {}", url, SDL_GetError());
    return false;
}

void SetLinkOpenerForTesting(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

} // namespace Morvane::Platform

#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Morvane::Platform {

namespace {

// Animated text asks for many sizes; past this many open faces the cache starts afresh.
constexpr std::size_t MaxOpenFonts = 64;
// Fitting a label tries several sizes and wrapping measures each word again every layout: widths are
// kept, up to this many, as shaping a run costs far more than the lookup.
constexpr std::size_t MaxCachedWidths = 8192;

struct FontCache {
    std::filesystem::path folder;
    // Each face's file, read once: every size opens from it, and glyphs load without a disk seek.
    std::map<std::string, std::vector<unsigned char>> files;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> reportedMissing;
    std::unordered_map<std::string, float> widths;

    ~FontCache() {
        if (TTF_WasInit()) Close();
    }
    void Close() {
        for (auto& [key, font] : open)
            if (font) TTF_CloseFont(font);
        open.clear();
        widths.clear();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

bool EnsureInit() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("Fonts: cannot start the glyph renderer: {}", TTF_GetError());
        return false;
    }
    return true;
}

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TTF_Font* Open(const Font& font, bool bold, int pixelSize) {
    if (pixelSize < 1 || !EnsureInit()) return nullptr;
    FontCache& cache = Cache();
    const std::string& file = bold ? font.boldFile : font.regularFile;
    auto key = std::make_pair(file, pixelSize);
    if (auto it = cache.open.find(key); it != cache.open.end()) return it->second;
    if (cache.open.size() >= MaxOpenFonts) cache.Close();
    auto bytes = cache.files.find(file);
    if (bytes == cache.files.end()) {
        const std::filesystem::path path = Fonts::ResolveFile(file);
        bytes = cache.files.emplace(file, path.empty() ? std::vector<unsigned char>{} : ReadAll(path)).first;
    }
    const std::vector<unsigned char>& data = bytes->second;
    TTF_Font* opened =
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
    if (!opened && cache.reportedMissing.insert(file).second)
        Log::Error("Fonts: cannot open the type face {}: {}", file,
                   data.empty() ? "file not found" : TTF_GetError());
    if (opened) TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    cache.open[key] = opened;
    return opened;
}

} // namespace

void Fonts::SetFolder(std::filesystem::path folder) {
    CloseAll();
    Cache().files.clear();
    Cache().folder = std::move(folder);
}

std::filesystem::path Fonts::ResolveFile(const std::string& file) {
    const std::filesystem::path& folder = Cache().folder;
    std::error_code ec;
    if (!folder.empty() && std::filesystem::is_regular_file(folder / file, ec)) return folder / file;
    return Resources::FontFile(file).value_or(std::filesystem::path());
}

float Fonts::Width(const Font& font, bool bold, int pixelSize, std::string_view utf8) {
    TTF_Font* f = Open(font, bold, pixelSize);
    if (!f || utf8.empty()) return 0;
    FontCache& cache = Cache();
    std::string key = (bold ? font.boldFile : font.regularFile) + '\n' + std::to_string(pixelSize) + '\n';
    key += utf8;
    if (auto it = cache.widths.find(key); it != cache.widths.end()) return it->second;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(f, key.c_str() + (key.size() - utf8.size()), &w, &h) != 0) return 0;
    if (cache.widths.size() >= MaxCachedWidths) cache.widths.clear();
    cache.widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

int Fonts::LineSkip(const Font& font, bool bold, int pixelSize) {
    TTF_Font* f = Open(font, bold, pixelSize);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int Fonts::Height(const Font& font, bool bold, int pixelSize) {
    TTF_Font* f = Open(font, bold, pixelSize);
    return f ? TTF_FontHeight(f) : pixelSize;
}

int Fonts::Ascent(const Font& font, bool bold, int pixelSize) {
    TTF_Font* f = Open(font, bold, pixelSize);
    return f ? TTF_FontAscent(f) : pixelSize;
}

bool Fonts::Available(const Font& font, bool bold) {
    return Open(font, bold, 16) != nullptr;
}

GlyphBitmap Fonts::Render(const Font& font, bool bold, int pixelSize, std::string_view utf8) {
    GlyphBitmap bitmap;
    TTF_Font* f = Open(font, bold, pixelSize);
    if (!f || utf8.empty()) return bitmap;
    const std::string text(utf8);
    int advance = 0;
    int height = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &advance, &height) != 0) return bitmap;
    // The surface ends where the last glyph's advance rounds to, which at many sizes shaves the right
    // edge off a letter such as "s": drawn with a trailing space, it is kept up to its ink and one clear
    // column past it.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, (text + ' ').c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return bitmap;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return bitmap;
    SDL_LockSurface(rgba);
    const auto row = [rgba](int y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgba->pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * rgba->pitch);
    };
    int ink = 0;
    for (int y = 0; y < rgba->h; ++y)
        for (int x = rgba->w - 1; x >= ink; --x)
            if ((row(y)[x] >> 24) != 0) {
                ink = x + 1;
                break;
            }
    bitmap.width = std::min(rgba->w, std::max(advance, ink + 1));
    bitmap.height = rgba->h;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(row(y), bitmap.width,
                    bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

void Fonts::CloseAll() {
    Cache().Close();
}

} // namespace Morvane::Platform

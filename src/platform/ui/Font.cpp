#include "platform/ui/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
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

// Quicksand's figures are spaced unevenly: "4" carries side bearings twice those of "2" or "5", so "2541"
// reads "25 41". Each figure is set on its own ink between one side bearing shared by all ten (their mean, so
// a number keeps its length on the whole), in em.
struct FigureSpacing {
    std::array<float, 10> shift{}; // from the glyph's own origin to where it is drawn
    std::array<float, 10> advance{};
};

// Metrics read at this size are the face's own units for a 1000-unit em, as exact as the outlines.
constexpr int MetricsSize = 1000;

struct FontCache {
    std::filesystem::path folder;
    // Each face's file, read once: every size opens from it, and glyphs load without a disk seek.
    std::map<std::string, std::vector<unsigned char>> files;
    std::map<std::string, std::optional<FigureSpacing>> figures;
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

const std::vector<unsigned char>& FileBytes(const std::string& file) {
    FontCache& cache = Cache();
    auto bytes = cache.files.find(file);
    if (bytes == cache.files.end()) {
        const std::filesystem::path path = Fonts::ResolveFile(file);
        bytes = cache.files.emplace(file, path.empty() ? std::vector<unsigned char>{} : ReadAll(path)).first;
    }
    return bytes->second;
}

TTF_Font* OpenFile(const std::string& file, int pixelSize) {
    const std::vector<unsigned char>& data = FileBytes(file);
    TTF_Font* opened =
        data.empty()
            ? nullptr
            : TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
    if (!opened && Cache().reportedMissing.insert(file).second)
        Log::Error("Fonts: cannot open the type face {}: {}", file,
                   data.empty() ? "file not found" : TTF_GetError());
    if (opened) TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    return opened;
}

const std::string& FileOf(const Font& font, bool bold) {
    return bold ? font.boldFile : font.regularFile;
}

TTF_Font* Open(const Font& font, bool bold, int pixelSize) {
    if (pixelSize < 1 || !EnsureInit()) return nullptr;
    FontCache& cache = Cache();
    auto key = std::make_pair(FileOf(font, bold), pixelSize);
    if (auto it = cache.open.find(key); it != cache.open.end()) return it->second;
    if (cache.open.size() >= MaxOpenFonts) cache.Close();
    TTF_Font* opened = OpenFile(key.first, pixelSize);
    cache.open[key] = opened;
    return opened;
}

// A face that lacks a figure keeps its own spacing.
std::optional<FigureSpacing> ReadFigureSpacing(TTF_Font* face) {
    std::array<int, 10> left{};
    std::array<int, 10> right{};
    float bearings = 0;
    for (int d = 0; d < 10; ++d) {
        const auto glyph = static_cast<Uint32>('0' + d);
        int minY = 0;
        int maxY = 0;
        int advance = 0;
        if (!TTF_GlyphIsProvided32(face, glyph) ||
            TTF_GlyphMetrics32(face, glyph, &left[d], &right[d], &minY, &maxY, &advance) != 0)
            return std::nullopt;
        bearings += static_cast<float>(left[d] + advance - right[d]);
    }
    const float bearing = bearings / 20;
    FigureSpacing spacing;
    for (int d = 0; d < 10; ++d) {
        spacing.shift[d] = (bearing - static_cast<float>(left[d])) / MetricsSize;
        spacing.advance[d] = (static_cast<float>(right[d] - left[d]) + 2 * bearing) / MetricsSize;
    }
    return spacing;
}

const FigureSpacing* Figures(const Font& font, bool bold) {
    const std::string& file = FileOf(font, bold);
    FontCache& cache = Cache();
    auto it = cache.figures.find(file);
    if (it == cache.figures.end()) {
        std::optional<FigureSpacing> spacing;
        if (TTF_Font* face = EnsureInit() ? OpenFile(file, MetricsSize) : nullptr) {
            spacing = ReadFigureSpacing(face);
            TTF_CloseFont(face);
        }
        it = cache.figures.emplace(file, spacing).first;
    }
    return it->second ? &*it->second : nullptr;
}

bool IsFigure(char c) {
    return c >= '0' && c <= '9';
}

// A stretch of a run drawn as the face sets it, and where it starts, in pixels from the run's origin.
struct Piece {
    std::string text;
    float x = 0;
};

struct PlacedRun {
    std::vector<Piece> pieces;
    float advance = 0;
};

// Adds the text's advance as the face sets it; false when the face cannot.
bool Advance(TTF_Font* face, const std::string& text, float& advance) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(face, text.c_str(), &w, &h) != 0) return false;
    advance += static_cast<float>(w);
    return true;
}

// The run as pieces: figures one by one on their even spacing, the text between them whole, keeping its
// kerning (the face kerns no pair with a figure). A run without figures is one piece.
PlacedRun Place(TTF_Font* face, const FigureSpacing* figures, int pixelSize, std::string_view utf8) {
    PlacedRun placed;
    const auto px = static_cast<float>(pixelSize);
    std::size_t start = 0;
    while (start < utf8.size()) {
        const bool figure = figures && IsFigure(utf8[start]);
        std::size_t end = start + 1;
        if (!figure)
            while (end < utf8.size() && !(figures && IsFigure(utf8[end])))
                ++end;
        Piece piece{std::string(utf8.substr(start, end - start)), placed.advance};
        if (figure) {
            const auto d = static_cast<std::size_t>(utf8[start] - '0');
            piece.x += figures->shift[d] * px;
            placed.advance += figures->advance[d] * px;
        } else {
            // Leading blanks are stepped over, not drawn: the renderer sets each glyph after a run's first
            // up to a pixel early, which would lean a mark between blanks ("1 - 6") on the left.
            const std::size_t lead = std::min(piece.text.find_first_not_of(' '), piece.text.size());
            if (lead > 0 && lead < piece.text.size()) {
                if (!Advance(face, piece.text.substr(0, lead), placed.advance)) return {};
                piece.text.erase(0, lead);
                piece.x = placed.advance;
            }
            if (!Advance(face, piece.text, placed.advance)) return {};
        }
        placed.pieces.push_back(std::move(piece));
        start = end;
    }
    return placed;
}

const FigureSpacing* FiguresIn(const Font& font, bool bold, std::string_view utf8) {
    return std::any_of(utf8.begin(), utf8.end(), IsFigure) ? Figures(font, bold) : nullptr;
}

std::size_t At(const GlyphBitmap& bitmap, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x);
}

// Lays the piece's glyphs over the bitmap, its left edge at column x (columns before the bitmap are cut).
void DrawOver(GlyphBitmap& bitmap, TTF_Font* face, const std::string& text, int x) {
    // The surface ends where the last glyph's advance rounds to, which at many sizes shaves the right
    // edge off a letter such as "s": drawn with a trailing space, it keeps all its ink.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(face, (text + ' ').c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    const int width = std::max(bitmap.width, x + rgba->w);
    const int height = std::max(bitmap.height, rgba->h);
    if (width != bitmap.width || height != bitmap.height) {
        std::vector<std::uint32_t> grown(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < bitmap.height; ++y)
            std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width, bitmap.width,
                        grown.begin() + static_cast<std::ptrdiff_t>(y) * width);
        bitmap = {width, height, std::move(grown)};
    }
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch);
        for (int sx = std::max(0, -x); sx < rgba->w; ++sx) {
            std::uint32_t& to = bitmap.pixels[At(bitmap, x + sx, y)];
            // White over white: only coverage adds up, where two glyphs' edges meet.
            const std::uint32_t a = to >> 24;
            const std::uint32_t b = row[sx] >> 24;
            to = to == 0 ? row[sx] : ((a + b - a * b / 255) << 24) | 0x00ffffffU;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

} // namespace

void Fonts::SetFolder(std::filesystem::path folder) {
    CloseAll();
    Cache().files.clear();
    Cache().figures.clear();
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
    std::string key = FileOf(font, bold) + '\n' + std::to_string(pixelSize) + '\n';
    key += utf8;
    if (auto it = cache.widths.find(key); it != cache.widths.end()) return it->second;
    const float width = Place(f, FiguresIn(font, bold, utf8), pixelSize, utf8).advance;
    if (cache.widths.size() >= MaxCachedWidths) cache.widths.clear();
    cache.widths.emplace(std::move(key), width);
    return width;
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
    const PlacedRun placed = Place(f, FiguresIn(font, bold, utf8), pixelSize, utf8);
    for (const Piece& piece : placed.pieces)
        DrawOver(bitmap, f, piece.text, static_cast<int>(std::lround(piece.x)));
    // Kept up to the run's advance, or to its ink and one clear column past it where that reaches further.
    int ink = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = bitmap.width - 1; x >= ink; --x)
            if ((bitmap.pixels[At(bitmap, x, y)] >> 24) != 0) {
                ink = x + 1;
                break;
            }
    const int width =
        std::min(bitmap.width, std::max(static_cast<int>(std::ceil(placed.advance - 1e-3f)), ink + 1));
    if (width == bitmap.width) return bitmap;
    for (int y = 1; y < bitmap.height; ++y) {
        const auto from = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
        std::copy(from, from + width, bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    bitmap.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(bitmap.height));
    bitmap.width = width;
    return bitmap;
}

void Fonts::CloseAll() {
    Cache().Close();
}

} // namespace Morvane::Platform

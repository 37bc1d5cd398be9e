#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

// A type face as its two files in the fonts folder: the one for normal text and the one for bold.
struct Font {
    std::string regularFile = "Quicksand-Medium.ttf";
    std::string boldFile = "Quicksand-Bold.ttf";

    static Font Normal() { return {}; }
    static Font Bold() { return {"Quicksand-Bold.ttf", "Quicksand-Bold.ttf"}; }
    bool operator==(const Font&) const = default;
};

// White glyphs on transparent pixels, RGBA bytes in memory order.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Opened fonts by file and pixel size, over SDL2_ttf. The folder is the host's choice, else "fonts" beside
// the resource root, else the system's Quicksand folder. A missing font file is logged once; text then
// measures zero and draws nothing rather than failing.
class Fonts {
public:
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path ResolveFile(const std::string& file);

    static float Width(const Font& font, bool bold, int pixelSize, std::string_view utf8);
    static int LineSkip(const Font& font, bool bold, int pixelSize);
    static int Height(const Font& font, bool bold, int pixelSize);
    static int Ascent(const Font& font, bool bold, int pixelSize);
    static GlyphBitmap Render(const Font& font, bool bold, int pixelSize, std::string_view utf8);
    static bool Available(const Font& font, bool bold);
    // Closes every open font (between scenes; the next use opens them again).
    static void CloseAll();
};

} // namespace Morvane::Platform

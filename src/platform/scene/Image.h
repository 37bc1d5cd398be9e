#pragma once

#include "platform/core/Files.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Morvane::Platform {

// RGBA pixels, 4 bytes each, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint32_t Pixel(int x, int y) const; // 0xRRGGBBAA
};

FileResult SavePng(const Image& image, const std::filesystem::path& path);

// The pixels of a shipped sprite ("Sprites/Share/shareGame_en"): an SVG drawn at width x height (0, 0
// for its own size), a PNG as it is. None when the sprite is missing or cannot be decoded.
std::optional<Image> LoadSpriteImage(std::string_view spritePath, int width = 0, int height = 0);

} // namespace Morvane::Platform

#pragma once

#include "platform/core/Files.h"

#include <cstdint>
#include <filesystem>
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

} // namespace Morvane::Platform

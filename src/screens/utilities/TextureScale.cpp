/*
 * Rescales a picture by turning its bytes into floats, blending four source pixels for each result
 * pixel and writing the bytes back. Bilinear fills the static source buffer, sizes and ratios
 * first, then starts one thread for each slice of rows but the last, which it computes itself. The
 * threads only read that shared state and write separate rows, so just the finish counter needs
 * the mutex. The picture is changed only after all slices are done.
 */
#include "screens/utilities/TextureScale.h"

#include "platform/core/Device.h"
#include "platform/core/Guard.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace Morvane::Zandrel {

using Morvane::Platform::Check;
using Morvane::Platform::Image;

std::vector<glm::vec4> TextureScale::texColors;
std::vector<glm::vec4> TextureScale::newColors;
int TextureScale::w = 0;
int TextureScale::h = 0;
float TextureScale::ratioX = 0;
float TextureScale::ratioY = 0;
int TextureScale::w2 = 0;
int TextureScale::finishCount = 0;
std::mutex TextureScale::mutex;

namespace {

glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) {
    return a + (b - a) * t;
}

// Clamps before scaling and rounds to the nearest byte: 0.5 gives 127.5 and so 128, and 1.2 gives
// 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

} // namespace

std::vector<TextureScale::ThreadData> TextureScale::Slices(int processorCount, int newHeight) {
    // Capping the count at the number of rows keeps every slice at least one row high.
    int cores = std::min(processorCount, newHeight);
    if (cores < 2) return {{0, newHeight}};
    int slice = newHeight / cores;
    std::vector<ThreadData> slices;
    slices.reserve(static_cast<std::size_t>(cores));
    for (int i = 0; i < cores - 1; ++i)
        slices.push_back({slice * i, slice * (i + 1)});
    // The last slice runs to newHeight and so takes the rows the division left over: 4 processors
    // and 10 rows give [0,2), [2,4), [4,6) and [6,10).
    slices.push_back({slice * (cores - 1), newHeight});
    return slices;
}

void TextureScale::Bilinear(Image& tex, int newWidth, int newHeight) {
    Bilinear(tex, newWidth, newHeight, Morvane::Platform::Device::ProcessorCount());
}

void TextureScale::Bilinear(Image& tex, int newWidth, int newHeight, int processorCount) {
    Check(newWidth > 0 && newHeight > 0, "rescale to an empty picture");
    Check(tex.width > 0 && tex.height > 0 &&
              tex.rgba.size() ==
                  static_cast<std::size_t>(tex.width) * static_cast<std::size_t>(tex.height) * 4,
          "rescale of a picture without pixels");
    texColors.resize(static_cast<std::size_t>(tex.width) * static_cast<std::size_t>(tex.height));
    for (std::size_t i = 0; i < texColors.size(); ++i)
        texColors[i] =
            glm::vec4(tex.rgba[i * 4], tex.rgba[i * 4 + 1], tex.rgba[i * 4 + 2], tex.rgba[i * 4 + 3]) / 255.f;
    // The result gets its full size before any thread starts, so the workers can write by index
    // without the buffer ever moving.
    newColors.assign(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight), glm::vec4(0));
    // Two divisions in single precision, in this order, as the result depends on it.
    ratioX = tex.width > 1 ? 1.0f / (static_cast<float>(newWidth) / static_cast<float>(tex.width - 1)) : 0.f;
    // The step is (source - 1) / new: from 5 rows to 8 it is 0.5, so result row 7 samples at 3.5,
    // halfway between rows 3 and 4. A source one row high gets step 0 and is read at row 0
    // throughout.
    ratioY =
        tex.height > 1 ? 1.0f / (static_cast<float>(newHeight) / static_cast<float>(tex.height - 1)) : 0.f;
    w = tex.width;
    h = tex.height;
    w2 = newWidth;

    std::vector<ThreadData> slices = Slices(processorCount, newHeight);
    {
        std::lock_guard lock(mutex);
        // Reset before the first worker starts, or the count of an earlier call would end the wait
        // too soon.
        finishCount = 0;
    }
    if (slices.size() < 2) {
        BilinearScale(slices.front());
    } else {
        std::vector<std::thread> workers;
        for (std::size_t i = 0; i + 1 < slices.size(); ++i)
            workers.emplace_back(BilinearScale, slices[i]);
        // The calling thread counts itself as finished too, which is why the loop below waits for
        // slices.size() and not for the number of workers.
        BilinearScale(slices.back());
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (finishCount == static_cast<int>(slices.size())) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A worker raises the counter shortly before its thread ends, so the join is still needed:
        // destroying a joinable std::thread terminates the program.
        for (std::thread& t : workers)
            t.join();
    }

    tex.width = newWidth;
    tex.height = newHeight;
    tex.rgba.resize(newColors.size() * 4);
    for (std::size_t i = 0; i < newColors.size(); ++i) {
        const glm::vec4& c = newColors[i];
        tex.rgba[i * 4] = ToByte(c.r);
        tex.rgba[i * 4 + 1] = ToByte(c.g);
        tex.rgba[i * 4 + 2] = ToByte(c.b);
        tex.rgba[i * 4 + 3] = ToByte(c.a);
    }
    // Swapping with an empty vector releases the memory, which clear() would keep as capacity in
    // these static buffers.
    std::vector<glm::vec4>().swap(texColors);
    std::vector<glm::vec4>().swap(newColors);
}

void TextureScale::BilinearScale(ThreadData slice) {
    for (int y = slice.start; y < slice.end; ++y) {
        float fy = static_cast<float>(y) * ratioY;
        int yFloor = static_cast<int>(std::floor(fy));
        // A source one pixel high or wide has no second sample: the edge pixel stands in for it.
        const auto row = [](int r, int width) {
            return static_cast<std::size_t>(r) * static_cast<std::size_t>(width);
        };
        // Row indexes are held to the last source row, then multiplied by the source width w; the
        // result row below uses the new width w2.
        const std::size_t y1 = row(std::min(yFloor, h - 1), w);
        const std::size_t y2 = row(std::min(yFloor + 1, h - 1), w);
        const std::size_t yw = row(y, w2);
        for (int x = 0; x < w2; ++x) {
            float fx = static_cast<float>(x) * ratioX;
            const auto xFloor = static_cast<std::size_t>(std::min(static_cast<int>(std::floor(fx)), w - 1));
            const auto xNext = static_cast<std::size_t>(std::min(static_cast<int>(xFloor) + 1, w - 1));
            float xLerp = fx - std::floor(fx);
            glm::vec4 top = Lerp(texColors[y1 + xFloor], texColors[y1 + xNext], xLerp);
            glm::vec4 bottom = Lerp(texColors[y2 + xFloor], texColors[y2 + xNext], xLerp);
            // The two horizontal blends are mixed by the fraction of fy: at 3.5 the upper and
            // lower rows count half each.
            newColors[yw + static_cast<std::size_t>(x)] = Lerp(top, bottom, fy - static_cast<float>(yFloor));
        }
    }
    // Counted only after the slice's last row is written, so whoever reads the full count under
    // the mutex also sees the finished pixels.
    std::lock_guard lock(mutex);
    ++finishCount;
}

} // namespace Morvane::Zandrel

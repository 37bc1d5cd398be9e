#pragma once

#include "platform/scene/Image.h"

#include <glm/vec4.hpp>
#include <mutex>
#include <vector>

namespace Morvane::Zandrel {

// Bilinear rescale of a picture in place, its rows shared out over worker threads. Main thread only, one
// call at a time.
class TextureScale {
public:
    // A slice of result rows: [start, end).
    struct ThreadData {
        int start = 0;
        int end = 0;
        bool operator==(const ThreadData&) const = default;
    };

    static void Bilinear(Morvane::Platform::Image& tex, int newWidth, int newHeight);
    // The same with a given processor count.
    static void Bilinear(Morvane::Platform::Image& tex, int newWidth, int newHeight, int processorCount);
    // The workers' slices in start order, then the calling thread's (which takes the remainder).
    static std::vector<ThreadData> Slices(int processorCount, int newHeight);

private:
    static void BilinearScale(ThreadData slice);

    static std::vector<glm::vec4> texColors;
    static std::vector<glm::vec4> newColors;
    static int w;
    static int h; // source height, for the bounds of the second sample
    static float ratioX;
    static float ratioY;
    static int w2;
    static int finishCount;
    static std::mutex mutex;
};

} // namespace Morvane::Zandrel

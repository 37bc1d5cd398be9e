#pragma once
// The canvas rectangle an object covers, for tests that check where screens put things.
#include "platform/scene/Geometry.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

namespace Morvane::Zandrel::Testing {

struct Box {
    glm::vec2 min{1e9f}, max{-1e9f};
    explicit Box(const Platform::Object& o) {
        for (glm::vec2 c : o.WorldCorners()) {
            min = glm::min(min, c);
            max = glm::max(max, c);
        }
    }
    bool Holds(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Inside(const Box& o) const {
        return min.x >= o.min.x && min.y >= o.min.y && max.x <= o.max.x && max.y <= o.max.y;
    }
    bool Meets(const Box& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    glm::vec2 Centre() const { return (min + max) / 2.f; }
};

// The same cover as a rectangle, for the checks that measure in them.
inline Platform::RectF WorldBox(const Platform::Object& object) {
    const auto corners = object.WorldCorners();
    return {glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])};
}

} // namespace Morvane::Zandrel::Testing

#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace Morvane::Platform {

// An axis-aligned rectangle given by its corners.
struct RectF {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Shares some area with `o`; rectangles that only touch do not.
    bool Overlaps(const RectF& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool operator==(const RectF&) const = default;
};

// Affine 2D transforms in glm's column-major mat3 (third column is the translation).
glm::mat3 TranslateRotateScale(glm::vec2 translation, float degrees, glm::vec2 scale);
glm::vec2 TransformPoint(const glm::mat3& m, glm::vec2 p);
glm::vec2 TransformVector(const glm::mat3& m, glm::vec2 v);

} // namespace Morvane::Platform

/*
 * Builds and applies the 2D matrices that place objects.
 */
#include "platform/scene/Geometry.h"

#include <cmath>

namespace Morvane::Platform {

// Scales first, then rotates, then moves. With 90 degrees, scale (2, 1) and translation (5, 0),
// the point (1, 0) lands on (5, 2).
glm::mat3 TranslateRotateScale(glm::vec2 translation, float degrees, glm::vec2 scale) {
    const float radians = degrees * 3.14159265358979f / 180.f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    glm::mat3 m(1.f);
    m[0] = glm::vec3(c * scale.x, s * scale.x, 0);
    m[1] = glm::vec3(-s * scale.y, c * scale.y, 0);
    m[2] = glm::vec3(translation, 1);
    return m;
}

glm::vec2 TransformPoint(const glm::mat3& m, glm::vec2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0], m[0][1] * p.x + m[1][1] * p.y + m[2][1]};
}

// Leaves the translation out, for directions and sizes.
glm::vec2 TransformVector(const glm::mat3& m, glm::vec2 v) {
    return {m[0][0] * v.x + m[1][0] * v.y, m[0][1] * v.x + m[1][1] * v.y};
}

} // namespace Morvane::Platform

#pragma once

#include "platform/scene/DrawList.h"
#include "platform/scene/Geometry.h"

#include <optional>
#include <utility>
#include <vector>

namespace Morvane::Platform {

class Graphic;
class Object;
class EnterArea;

// Flattens the active tree into graphics in draw order (own layers sorted), with what drawing and
// hit tests need: placement, inherited alpha, clips and enter areas.
class SceneWalk {
public:
    struct Mask {
        const Object* object;
        int parent;
    };
    struct Item {
        const Graphic* graphic{};
        const Object* object{};
        glm::mat3 world{};
        float alpha{};
        std::optional<PixelRect> clip;
        int layer{};
        int mask{}; // innermost RectMask above, or -1
        bool blocks{};
        const Object* enterObject{}; // nearest EnterArea owner, or nullptr
        float enterRadius{};
    };

    void Collect(const Object& canvas, const glm::mat3& canvasToPixels);
    const std::vector<Item>& Items() const { return items_; }

    // Topmost raycast target whose press area holds the point (canvas units).
    const Object* HitAt(glm::vec2 point) const;
    // Topmost target by enter area along the segment a -> b, one entry per change (nullptr: none),
    // ending with the one at b.
    std::vector<const Object*> EnterSequence(glm::vec2 a, glm::vec2 b) const;

private:
    struct State {
        float alpha{};
        std::optional<PixelRect> clip;
        int layer{};
        int mask{};
        bool blocks{};
        const Object* enterObject{};
        float enterRadius{};
    };
    void Visit(const Object& object, State state);
    bool InsideMasks(int mask, glm::vec2 point) const;
    std::optional<std::pair<float, float>> EnterInterval(const Item& item, glm::vec2 a, glm::vec2 b) const;

    glm::mat3 canvasToPixels_{1.f};
    std::vector<Item> items_;
    std::vector<Mask> masks_;
};

// The part of segment a + t (b - a), t in [0, 1], inside a rect or a circle.
std::optional<std::pair<float, float>> ClipSegmentToRect(glm::vec2 a, glm::vec2 b, const RectF& rect);
std::optional<std::pair<float, float>> ClipSegmentToCircle(glm::vec2 a, glm::vec2 b, glm::vec2 centre,
                                                           float radius);

} // namespace Morvane::Platform

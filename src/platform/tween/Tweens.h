#pragma once

#include "platform/tween/Tween.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Morvane::Platform {

class Object;
class Graphic;
class CanvasGroup;

// Makers of tweens. Each tween plays from the next update, belongs to its target (object, graphic,
// group, or the owner given) and ends with it; start values are read when the tween starts.
class Tweens {
public:
    // World position in canvas units, and per axis.
    static Tween Move(Object& target, glm::vec2 end, float duration);
    static Tween MoveX(Object& target, float end, float duration);
    static Tween MoveY(Object& target, float end, float duration);
    // Pivot position in the parent (LocalPosition).
    static Tween LocalMove(Object& target, glm::vec2 end, float duration);
    static Tween LocalMoveX(Object& target, float end, float duration);
    static Tween LocalMoveY(Object& target, float end, float duration);
    // anchoredPosition.
    static Tween AnchorPos(Object& target, glm::vec2 end, float duration);
    static Tween AnchorPosX(Object& target, float end, float duration);
    static Tween AnchorPosY(Object& target, float end, float duration);

    static Tween Scale(Object& target, glm::vec2 end, float duration);
    static Tween Scale(Object& target, float end, float duration);
    static Tween ScaleX(Object& target, float end, float duration);
    static Tween ScaleY(Object& target, float end, float duration);
    // localRotation in degrees; no wrapping, so 0 to 720 turns twice.
    static Tween Rotate(Object& target, float endDegrees, float duration);
    // The rect's size (Object::SetSize).
    static Tween Size(Object& target, glm::vec2 end, float duration);

    static Tween Fade(Graphic& target, float endAlpha, float duration);
    static Tween Fade(CanvasGroup& target, float endAlpha, float duration);
    static Tween Color(Graphic& target, glm::vec4 end, float duration);

    // Counters: a getter for the start value, a setter for every step. Integers round to nearest.
    static Tween To(Trackable& owner, std::function<float()> getter, std::function<void(float)> setter,
                    float end, float duration);
    static Tween To(Trackable& owner, std::function<int()> getter, std::function<void(int)> setter, int end,
                    float duration);
    static Tween To(Trackable& owner, std::function<glm::vec2()> getter,
                    std::function<void(glm::vec2)> setter, glm::vec2 end, float duration);
    static Tween To(Trackable& owner, std::function<glm::vec4()> getter,
                    std::function<void(glm::vec4)> setter, glm::vec4 end, float duration);

    // Swings `punch` away from the start and back, `vibrato` swings, each back swing scaled by
    // elasticity (0..1); ends on the start value.
    static Tween PunchScale(Object& target, glm::vec2 punch, float duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(Object& target, glm::vec2 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    // Moves the world / local position to `end` in `count` arcs of height `power`.
    static Tween Jump(Object& target, glm::vec2 end, float power, int count, float duration);
    static Tween LocalJump(Object& target, glm::vec2 end, float power, int count, float duration);
    // Shakes anchoredPosition: `vibrato` shakes a second, each turning up to `randomness` degrees from
    // the opposite direction; ends on the start value. Draws from the general random source.
    static Tween ShakePosition(Object& target, float duration, glm::vec2 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    // World position along a Catmull-Rom curve from the start through `points` (the last is the end);
    // each segment takes the same time.
    static Tween Path(Object& target, std::vector<glm::vec2> points, float duration);
    static Tween LocalPath(Object& target, std::vector<glm::vec2> points, float duration);

    // Kills (or completes) the tweens and sequences made for `target` (not those nested in a sequence,
    // which end with it); returns how many.
    static int Kill(const Trackable& target, bool complete = false);
    static bool IsTweening(const Trackable& target);
};

} // namespace Morvane::Platform

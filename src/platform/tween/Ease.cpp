/*
 * Turns an Ease and a progress into eased progress with GLM's easing functions. Evaluate settles
 * both ends and whatever lies beyond them, so Curve only sees values strictly between 0 and 1.
 */
#include "platform/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Morvane::Platform {

namespace {

// An enumerator without a case here would fall through to the last return and act as linear.
float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return glm::sineEaseIn(t);
    case Ease::OutSine:
        return glm::sineEaseOut(t);
    case Ease::InOutSine:
        return glm::sineEaseInOut(t);
    case Ease::InQuad:
        return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Ease::InCubic:
        return glm::cubicEaseIn(t);
    case Ease::OutCubic:
        return glm::cubicEaseOut(t);
    case Ease::InOutCubic:
        return glm::cubicEaseInOut(t);
    case Ease::InQuart:
        return glm::quarticEaseIn(t);
    case Ease::OutQuart:
        return glm::quarticEaseOut(t);
    case Ease::InOutQuart:
        return glm::quarticEaseInOut(t);
    case Ease::InQuint:
        return glm::quinticEaseIn(t);
    case Ease::OutQuint:
        return glm::quinticEaseOut(t);
    case Ease::InOutQuint:
        return glm::quinticEaseInOut(t);
    case Ease::InExpo:
        return glm::exponentialEaseIn(t);
    case Ease::OutExpo:
        return glm::exponentialEaseOut(t);
    case Ease::InOutExpo:
        return glm::exponentialEaseInOut(t);
    case Ease::InCirc:
        return glm::circularEaseIn(t);
    case Ease::OutCirc:
        return glm::circularEaseOut(t);
    case Ease::InOutCirc:
        return glm::circularEaseInOut(t);
    // Back and elastic curves leave the range from 0 to 1 on the way: InBack first dips below 0
    // and OutBack rises above 1. Code that applies the result has to cope with both.
    case Ease::InBack:
        return glm::backEaseIn(t);
    case Ease::OutBack:
        return glm::backEaseOut(t);
    case Ease::InOutBack:
        return glm::backEaseInOut(t);
    case Ease::InElastic:
        return glm::elasticEaseIn(t);
    case Ease::OutElastic:
        return glm::elasticEaseOut(t);
    case Ease::InOutElastic:
        return glm::elasticEaseInOut(t);
    case Ease::InBounce:
        return glm::bounceEaseIn(t);
    case Ease::OutBounce:
        return glm::bounceEaseOut(t);
    case Ease::InOutBounce:
        return glm::bounceEaseInOut(t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // Some curves only come close to their ends (elastic, expo); a finished tween must not be off by a hair.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

} // namespace Morvane::Platform

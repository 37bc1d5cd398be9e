#include "game/Utilities.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"

namespace Morvane::Zandrel {

namespace {

using namespace Morvane::Platform;

// The fill a pot bar shows: a small fill stays visible, a nearly full one is held back from looking full.
float FillTarget(float maxValue, float currentValue, bool rounded) {
    const float ratio = maxValue == 0 || currentValue == 0 ? 0.f : currentValue / maxValue;
    if (!rounded) return ratio;
    if (ratio >= 0.05f && ratio < 0.25f) return 0.25f;
    if (ratio >= 0.75f && ratio <= 0.95f) return 0.75f;
    if (ratio > 1.f) return 1.f;
    return ratio;
}

void WhenDone(Tween tween, std::function<void()> onTweenFinished) {
    if (onTweenFinished) tween.OnComplete(std::move(onTweenFinished));
}

} // namespace

void Utilities::SliderSetValuesAndAnimation(Slider& sliderObject, float finalValue, float animTime,
                                            std::function<void()> onTweenFinished, float delayAnimation) {
    Slider* slider = &sliderObject;
    // The slider keeps each value within its range and tells its listeners, as for any change.
    Tween tween = Tweens::To(
                      sliderObject, [slider] { return slider->Value(); },
                      [slider](float v) { slider->SetValue(v); }, finalValue, animTime)
                      .SetDelay(delayAnimation);
    WhenDone(std::move(tween), std::move(onTweenFinished));
}

void Utilities::ScrollBarSetValuesAndAnimation(Scrollbar& scrollbarObject, float maxValue, float currentValue,
                                               bool roundedFillResult, float animTime,
                                               std::function<void()> onTweenFinished) {
    Scrollbar* bar = &scrollbarObject;
    Tween tween = Tweens::To(
        scrollbarObject, [bar] { return bar->Size(); }, [bar](float v) { bar->SetSize(v); },
        FillTarget(maxValue, currentValue, roundedFillResult), animTime);
    WhenDone(std::move(tween), std::move(onTweenFinished));
}

} // namespace Morvane::Zandrel

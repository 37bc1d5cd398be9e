#include "screens/RowAppear.h"

#include "game/SoundManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"

namespace Morvane::Zandrel {

void RowAppear(Platform::Component& row, float delay, bool playSound) {
    Platform::Object& object = row.GetObject();
    Platform::Tweens::Kill(object);
    object.localScale = glm::vec2(0.f);
    object.SetActive(true);
    Platform::Tween grow = Platform::Tweens::Scale(object, 1.f, 0.2f).SetDelay(delay);
    if (playSound)
        grow.OnComplete([] {
            if (SoundManager::Exists()) SoundManager::Instance()->OnElementAppear();
        });
}

} // namespace Morvane::Zandrel

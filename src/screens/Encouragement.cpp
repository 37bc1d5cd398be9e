/*
 * Builds the cheer and the restart button's pulse as tween sequences and hands them back, so the
 * caller holds the means to stop them. The cheer first puts its text back to a neutral state, then
 * picks one of four entrances and exits, and ends by hiding the text object. The pulse loops
 * without end, so its caller kills it and then calls the reset, which undoes what the tweens had
 * changed by then.
 */
#include "screens/Encouragement.h"

#include "platform/core/Random.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Sequence;
using Platform::Tweens;

Sequence PlayEncouragement(Platform::Component& owner, Platform::UIText& text, const std::string& message,
                           Platform::ParticleSystem* particles) {
    Platform::Random& random = Platform::Random::General();
    Object& o = text.GetObject();
    text.SetText(message);
    // A cheer cut short leaves its text off centre, turned, shrunk or faded. The old tweens are
    // killed before the reset, as one still running would overwrite it.
    Tweens::Kill(o);
    Tweens::Kill(text);
    o.localScale = glm::vec2(1.f);
    o.localRotation = 0;
    text.color.a = 1.f;
    o.SetLocalPosition(glm::vec2(0.f));
    Platform::Handle<Object> handle(&o);
    Sequence s = Sequence::Create(owner);
    // This callback and the closing one run later, perhaps after the text is destroyed, so they
    // hold a handle and test it instead of keeping a reference.
    s.OnStart([handle] {
        if (Object* t = handle.Get()) t->SetActive(true);
    });
    switch (random.Range(0, 4)) {
    case 0:
        o.SetLocalPosition({-1000.f, 0.f});
        s.Append(Tweens::LocalMove(o, {0.f, 0.f}, 0.5f));
        s.Append(Tweens::Scale(o, 1.1f, 0.3f)).Append(Tweens::Scale(o, 1.f, 0.3f));
        s.Append(Tweens::LocalMove(o, {1000.f, 0.f}, 0.5f));
        break;
    case 1: {
        o.SetLocalPosition({1000.f, 0.f});
        const float angle = random.Range(-90.f, 90.f);
        s.Append(Tweens::LocalMove(o, {0.f, 0.f}, 0.5f));
        s.Append(Tweens::Rotate(o, angle, 0.3f)).Append(Tweens::Rotate(o, 0.f, 0.3f));
        s.Append(Tweens::LocalMove(o, {-1000.f, 0.f}, 0.5f));
        break;
    }
    case 2:
        text.color.a = 0.f;
        s.Append(Tweens::Fade(text, 1.f, 0.5f));
        s.AppendInterval(0.3f).Append(Tweens::Fade(text, 0.f, 0.5f));
        break;
    default: {
        o.localScale = glm::vec2(0.f);
        const float angle = random.Range(-90.f, 90.f);
        s.Append(Tweens::Scale(o, 1.f, 0.5f));
        s.Append(Tweens::Rotate(o, angle, 0.3f)).Append(Tweens::Rotate(o, 0.f, 0.3f));
        s.Append(Tweens::Scale(o, 0.f, 0.5f));
        break;
    }
    }
    s.AppendCallback([handle] {
        if (Object* t = handle.Get()) t->SetActive(false);
    });
    if (particles) {
        particles->GetObject().SetActive(true);
        particles->Play();
    }
    return s;
}

Sequence PlayNoSolutionPulse(Platform::Component& owner, Platform::UIImage& icon, glm::vec4 blue) {
    Object& o = icon.GetObject();
    Sequence s = Sequence::Create(owner);
    // One loop lasts two seconds: swell and tint in the first, both undone in the second, under
    // one full relative turn. As it ends where it began, the restart shows no jump.
    s.Insert(0, Tweens::Rotate(o, -360.f, 2.f).SetRelative().SetEase(Platform::Ease::Linear));
    if (Object* holder = o.Parent()) {
        s.Insert(0, Tweens::Scale(*holder, 1.2f, 1.f));
        s.Insert(1, Tweens::Scale(*holder, 1.f, 1.f));
    }
    s.Insert(0, Tweens::Color(icon, blue, 1.f));
    s.Insert(1, Tweens::Color(icon, glm::vec4(1.f), 1.f));
    s.SetLoops(-1, Platform::LoopType::Restart);
    return s;
}

void ResetNoSolutionPulse(Platform::UIImage& icon) {
    Object& o = icon.GetObject();
    o.localRotation = 0;
    if (Object* holder = o.Parent()) holder->localScale = glm::vec2(1.f);
    icon.color = glm::vec4(1.f);
}

} // namespace Morvane::Zandrel

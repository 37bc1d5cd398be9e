#include "scenes/FlowLookParts.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace Morvane::Zandrel::FlowLook {

Platform::UIText& Localized(Object& parent, const std::string& key, int fontSize, glm::vec4 color,
                            bool bold) {
    // The label's object is named by its key: that is what the localisation component reads.
    auto& label = Kit::Label(parent, key, "", fontSize, color, bold);
    label.GetObject().AddComponent<LocalizationManager>();
    return label;
}

Platform::UIImage& Layer(Object& parent, std::string name, const std::string& kitSprite, glm::vec4 color,
                         float radius) {
    Object& object = Kit::Fill(parent.CreateChild(std::move(name)));
    auto& image = object.AddComponent<Platform::UIImage>("Sprites/Kit/" + kitSprite);
    image.type = Platform::UIImage::Type::Sliced;
    image.border = glm::vec4(radius);
    image.color = color;
    image.raycastTarget = false;
    return image;
}

Platform::ParticleSystem& Sparkles(Object& parent, std::string name, glm::vec4 color, int count,
                                   float duration, float speed) {
    Object& object = Kit::Node(parent, std::move(name), Kit::Anchor::Center, {}, {10.f, 10.f});
    auto& effect = object.AddComponent<Platform::ParticleSystem>();
    effect.duration = duration;
    effect.bursts = {{0.f, count}};
    effect.maxParticles = count;
    effect.lifetime = {0.5f * duration, duration};
    effect.speed = {0.4f * speed, speed};
    effect.startSize = {14.f, 30.f};
    effect.spread = 180;
    effect.endSize = 0.2f;
    effect.startColor = color;
    effect.endColor = {color.r, color.g, color.b, 0.f};
    effect.sprite = "Sprites/Kit/disc";
    effect.raycastTarget = false;
    object.SetActive(false);
    return effect;
}

Platform::Scrollbar& FillBar(Object& parent, std::string name, glm::vec4 track, glm::vec4 fill) {
    Object& object = Kit::Node(parent, std::move(name), Kit::Anchor::Center, {}, {300.f, 36.f});
    Layer(object, "Track", "flat", track);
    Object& handle = object.CreateChild("Fill");
    handle.anchorMin = {0.f, 0.f};
    handle.anchorMax = {0.f, 1.f};
    handle.sizeDelta = {0.f, 0.f};
    Layer(handle, "Image", "flat", fill);
    auto& bar = object.AddComponent<Platform::Scrollbar>();
    bar.handleRect = Platform::Handle<Object>(&handle);
    bar.SetInteractable(false);
    bar.SetValueWithoutNotify(0);
    bar.SetSize(0);
    return bar;
}

void FormattedCaption::LateUpdate() {
    Platform::UIText* from = source.Get();
    Platform::UIText* to = target.Get();
    if (!from || !to) return;
    std::string text = from->Text();
    if (GameManager::Exists() && GameManager::Instance()->Initialized()) {
        std::string sentence = GameManager::Instance()->GameLocalization().getLocalizationEntry(key);
        if (const auto at = sentence.find("%s"); at != std::string::npos) sentence.replace(at, 2, text);
        text = std::move(sentence);
    }
    // Trailing blanks of an empty value go, so a sentence without its number still centres.
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    if (text != shown_) {
        shown_ = text;
        to->SetText(text);
    }
}

void RingFill::LateUpdate() {
    if (bar && image && image->FillAmount() != bar->Size()) image->SetFillAmount(bar->Size());
}

} // namespace Morvane::Zandrel::FlowLook

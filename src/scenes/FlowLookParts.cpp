#include "scenes/FlowLookParts.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/LocalizationManager.h"
#include "platform/core/Text.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectMask.h"
#include "platform/scene/Textures.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "platform/ui/VerticalLayout.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "screens/UIScreen.h"
#include "screens/UIScreenController.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Morvane::Zandrel::FlowLook {

Platform::UIText& Localized(Object& parent, const std::string& key, int fontSize, Kit::ThemeColor color,
                            bool bold) {
    // The label's object is named by its key: that is what the localisation component reads.
    auto& label = Kit::Label(parent, key, "", fontSize, color, bold);
    label.GetObject().AddComponent<LocalizationManager>();
    return label;
}

Platform::UIImage& Layer(Object& parent, std::string name, const std::string& kitSprite,
                         Kit::ThemeColor color, float radius) {
    Object& object = Kit::Fill(parent.CreateChild(std::move(name)));
    const std::string sprite = "Sprites/Kit/" + kitSprite;
    auto& image = object.AddComponent<Platform::UIImage>(sprite);
    image.type = Platform::UIImage::Type::Sliced;
    image.border = glm::vec4(radius);
    // The kit's pieces are rounded by half their height: on a wide piece (a button) a corner is a square of
    // that side, not half the width, or it would be squeezed into an oval that shows as a cut corner.
    if (const float aspect = Platform::Textures::SpriteAspect(sprite); aspect > 1.f)
        image.spriteBorder = {0.5f / aspect, 0.5f, 0.5f / aspect, 0.5f};
    Kit::Tint(image, color);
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

Platform::ParticleSystem& BarSparkles(Platform::Slider& bar, std::string name, glm::vec4 color, int count,
                                      float duration, float speed) {
    Object* fill = bar.fillRect.Get();
    Object& tip = Kit::Node(fill ? *fill : bar.GetObject(), "Tip", Kit::Anchor::Right, {}, {10.f, 10.f});
    auto& effect = Sparkles(tip, std::move(name), color, count, duration, speed);
    effect.bursts.clear();
    effect.rate = static_cast<float>(count) / duration;
    return effect;
}

Platform::Scrollbar& FillBar(Object& parent, std::string name, Kit::ThemeColor track, Kit::ThemeColor fill) {
    Object& object = Kit::Node(parent, std::move(name), Kit::Anchor::Center, {}, {300.f, 36.f});
    Layer(object, "Track", "flat", track);
    Object& handle = object.CreateChild("Fill");
    handle.anchorMin = {0.f, 0.f};
    handle.anchorMax = {0.f, 1.f};
    handle.sizeDelta = {0.f, 0.f};
    Layer(handle, "Image", "flat", fill);
    Kit::KeepRoundFill(handle);
    auto& bar = object.AddComponent<Platform::Scrollbar>();
    bar.handleRect = Platform::Handle<Object>(&handle);
    bar.SetInteractable(false);
    bar.SetValueWithoutNotify(0);
    bar.SetSize(0);
    return bar;
}

Platform::UIImage& Icon(Object& parent, const char* name, const char* sprite, Kit::Anchor anchor,
                        glm::vec2 offset, glm::vec2 size, Kit::ThemeColor color) {
    Object& node = Kit::Node(parent, name, anchor, offset, size);
    auto& image = node.AddComponent<Platform::UIImage>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    Kit::Tint(image, color);
    return image;
}

Platform::UIText& Text(Object& parent, const char* name, int size, Kit::ThemeColor color, Kit::Anchor anchor,
                       glm::vec2 offset, glm::vec2 box, Platform::TextAnchor align) {
    auto& label = Kit::Label(parent, name, "", size, color, true, align);
    Kit::Place(label.GetObject(), anchor, offset, box);
    return label;
}

Object& Card(Object& parent, const char* name, Kit::Anchor anchor, glm::vec2 offset, glm::vec2 size) {
    Object& card = Kit::Node(parent, name, anchor, offset, size);
    Layer(card, "Background", "flat", CardColor, 44.f);
    return card;
}

Platform::UIText& TopBar(Object& root, UIScreen& screen, const std::string& titleKey, float titleWidth) {
    auto& back = Kit::IconButton(root, "BackButton", "Sprites/icon_back", Kit::Palette::Shade);
    // A back button in the theme's back, close and restart style.
    auto& backTheme = back.GetObject().AddComponent<ButtonThemeContoller>();
    backTheme.buttonType = ThemeManagerController::ThemeItem::ButtonCloseBackRestart;
    backTheme.buttonBackground = back.GetObject().GetComponent<Platform::UIImage>();
    if (Object* icon = back.GetObject().Find("Icon"))
        backTheme.buttonIcon = icon->GetComponent<Platform::UIImage>();
    Kit::Place(back.GetObject(), Kit::Anchor::TopLeft, {40.f, -40.f}, {Kit::MinTouch, Kit::MinTouch});
    back.onClick.AddListener([&screen] { screen.OnBackClicked(); });
    auto& title = Localized(root, titleKey, 64, Kit::Palette::White);
    Kit::Place(title.GetObject(), Kit::Anchor::Top, {0.f, -40.f}, {titleWidth, Kit::MinTouch});
    return title;
}

Object& ScrollColumn(Object& root, float top, float spacing, float padTop) {
    Object& viewport = root.CreateChild("Viewport");
    viewport.anchorMin = {0.f, 0.f};
    viewport.anchorMax = {1.f, 1.f};
    viewport.sizeDelta = {0.f, -top};
    viewport.anchoredPosition = {0.f, -top / 2.f};
    viewport.AddComponent<Platform::RectMask>();
    // A clear graphic so a drag between rows still reaches the scroll view.
    viewport.AddComponent<Platform::UIImage>().color = glm::vec4(0.f);

    Object& content = viewport.CreateChild("Content");
    content.anchorMin = {0.f, 1.f};
    content.anchorMax = {1.f, 1.f};
    content.pivot = {0.5f, 1.f};
    content.sizeDelta = {0.f, 0.f};
    auto& column = content.AddComponent<Platform::VerticalLayout>();
    column.spacing = spacing;
    column.padding = {60.f, 60.f, padTop, 60.f};
    column.childAlignment = Platform::TextAnchor::UpperCenter;
    column.childControlWidth = false;
    column.childControlHeight = false;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    content.AddComponent<Platform::ContentSizeFitter>().verticalFit =
        Platform::ContentSizeFitter::Fit::PreferredSize;

    auto& scroll = viewport.AddComponent<Platform::ScrollView>();
    scroll.content = H(content);
    scroll.viewport = H(viewport);
    scroll.horizontal = false;
    scroll.vertical = true;
    return content;
}

void FootFade(Object& column) {
    constexpr float height = 100.f;
    Object& fade = Kit::Node(*column.Parent(), "Fade", Kit::Anchor::Bottom, {}, {0.f, height});
    fade.anchorMin.x = 0.f;
    fade.anchorMax.x = 1.f;
    auto& ground = fade.AddComponent<Platform::UIImage>("Sprites/Kit/fade_down");
    ground.raycastTarget = false;
    Kit::Tint(ground, Kit::Palette::Teal);
    column.GetComponent<Platform::VerticalLayout>()->padding.bottom = height + 10.f;
}

Platform::Button& CaptionButton(Object& parent, const char* name, const std::string& key,
                                Kit::ThemeColor color, const char* icon, int fontSize) {
    auto& button = Kit::Button(parent, name, "", color, Kit::Palette::White, 60);
    button.GetObject().Find("Caption")->SetActive(false);
    auto& caption = Localized(button.GetObject(), key, fontSize, Kit::Palette::White);
    // Clear of the round ends, so a long word ("Verdoppeln") shrinks rather than runs into either; an icon
    // stands just before the letters, the pair centred together, and may go a little into the left end.
    constexpr float End = 40.f;
    constexpr float IconSide = 54.f;
    constexpr float IntoEnd = 10.f;
    caption.GetObject().anchoredPosition = {0.f, 6.f};
    caption.GetObject().sizeDelta = {
        -2.f * End - (icon ? IconSide * (1.f + Kit::IconGapShare) - IntoEnd : 0.f), -24.f};
    if (icon)
        Kit::IconBeforeCaption(
            Icon(button.GetObject(), "Icon", icon, Kit::Anchor::Center, {0.f, 6.f}, {IconSide, IconSide})
                .GetObject(),
            caption, End);
    return button;
}

Platform::Button& ThemeAs(Platform::Button& button, ThemeManagerController::ThemeItem style,
                          const std::string& key) {
    Object& object = button.GetObject();
    auto& theme = object.AddComponent<ButtonThemeContoller>();
    theme.buttonType = style;
    theme.buttonBackground = object.GetComponent<Platform::UIImage>();
    const auto part = [&object](const std::string& name) -> Object* { return object.Find(name); };
    // The kit button's glare is drawn for full white, the styles' glares for the layered buttons: it stays.
    if (Object* icon = part("Icon")) theme.buttonIcon = icon->GetComponent<Platform::UIImage>();
    if (Object* caption = part(key)) theme.buttonText = caption->GetComponent<Platform::UIText>();
    return button;
}

namespace {

// The screens' shared ground, while there is one.
const Platform::UIImage* Ground() {
    const UIScreenController* controller =
        UIScreenController::Exists() ? UIScreenController::Instance() : nullptr;
    return controller ? controller->globalBackground.Get() : nullptr;
}

// Whether a face of this colour would melt into the ground: in sRGB the normal ground's teal is about 0.58
// from the theme's violet.
bool LikeTheGround(glm::vec4 colour, const Platform::UIImage& ground) {
    constexpr float Alike = 0.25f;
    return glm::distance(glm::vec3(colour), glm::vec3(ground.color)) < Alike;
}

// A face on a ground of nearly its own colour (violet on the hourly screens' violet) would melt into it:
// there an edge round the face (a rim, a shadow) keeps it apart. Where the ground differs the edge stays off.
class RimWhileAlike : public Platform::Cloneable<RimWhileAlike> {
public:
    Platform::Handle<Platform::UIImage> face, rim;

    void LateUpdate() override {
        const Platform::UIImage* shown = face.Get();
        Platform::UIImage* edge = rim.Get();
        const Platform::UIImage* ground = Ground();
        if (!shown || !edge || !ground) return;
        edge->SetEnabled(shown->GetObject().ActiveInHierarchy() && LikeTheGround(shown->color, *ground));
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        face = map.Map(face);
        rim = map.Map(rim);
    }
};

// A button face on a ground of nearly its own colour (the violet double on the hourly screen's violet)
// takes another colour of the look, so it reads as a button of its own beside its neighbour: same shape and
// depth, only its colour differs, and an edge (a shadow) may show with it. Where the ground differs it keeps
// its style's colour.
class FaceApartFromGround : public Platform::Cloneable<FaceApartFromGround> {
public:
    Platform::Handle<Platform::UIImage> face, edge;
    Kit::ThemeColor usual = Kit::Palette::Violet, apart = Kit::Palette::Orange;

    // As the button shows, so its first frame already has its colour.
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override {
        Platform::UIImage* shown = face.Get();
        const Platform::UIImage* ground = Ground();
        if (!shown || !ground) return;
        const glm::vec4 own = usual, other = apart;
        const bool alike = LikeTheGround(own, *ground);
        // Only a face in the wrong one of the two colours changes: a pressed face stays darkened.
        if (shown->color == (alike ? own : other)) shown->color = alike ? other : own;
        if (Platform::UIImage* under = edge.Get())
            under->SetEnabled(alike && shown->GetObject().ActiveInHierarchy());
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        face = map.Map(face);
        edge = map.Map(edge);
    }
};

// Moves the pair only when which of them shows changes, so a part on its way somewhere (a card flying to
// the centre for its reward) goes undisturbed.
class CentresLoneOne : public Platform::Cloneable<CentresLoneOne> {
public:
    Platform::Handle<Object> left, right, leftFace, rightFace;
    float offset = 0.f;

    void LateUpdate() override {
        Object* first = left.Get();
        Object* second = right.Get();
        if (!first || !second) return;
        const int shown = (Shows(first, leftFace) ? 1 : 0) | (Shows(second, rightFace) ? 2 : 0);
        if (shown == shown_) return;
        shown_ = shown;
        first->anchoredPosition.x = shown == 1 ? 0.f : -offset;
        second->anchoredPosition.x = shown == 2 ? 0.f : offset;
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        left = map.Map(left);
        right = map.Map(right);
        leftFace = map.Map(leftFace);
        rightFace = map.Map(rightFace);
    }

private:
    static bool Shows(const Object* part, const Platform::Handle<Object>& face) {
        const Object* seen = face.Get();
        return part->ActiveSelf() && (!seen || seen->ActiveSelf());
    }
    int shown_ = -1;
};

class ClearsTheBanner : public Platform::Cloneable<ClearsTheBanner> {
public:
    void OnEnable() override {
        if (UIScreenController::Exists())
            UIScreenController::Instance()->HideModalForced(UIScreenController::topModal);
    }
};

} // namespace

void ClearsBannersOnShow(Object& screen) {
    screen.AddComponent<ClearsTheBanner>();
}

void CentreLoneOfPair(Object& holder, Pair pair, float offset) {
    auto& lone = holder.AddComponent<CentresLoneOne>();
    lone.left = H(pair.left);
    lone.right = H(pair.right);
    if (pair.leftFace) lone.leftFace = H(*pair.leftFace);
    if (pair.rightFace) lone.rightFace = H(*pair.rightFace);
    lone.offset = offset;
}

void RimOnLikeGround(Platform::UIImage& face, Platform::UIImage& rim) {
    // On the rim, so it runs (and hides the rim) while the face's button is hidden.
    auto& keepsApart = rim.GetObject().AddComponent<RimWhileAlike>();
    keepsApart.face = &face;
    keepsApart.rim = &rim;
}

void FaceApartOnLikeGround(Platform::UIImage& face, Kit::ThemeColor usual, Kit::ThemeColor apart,
                           Platform::UIImage* edge) {
    auto& keepsApart = face.GetObject().AddComponent<FaceApartFromGround>();
    keepsApart.face = &face;
    keepsApart.edge = edge;
    keepsApart.usual = usual;
    keepsApart.apart = apart;
}

Object& VideoDouble(Object& parent, const char* name, const char* id, glm::vec2 offset) {
    Object& holder = Kit::Node(parent, name, Kit::Anchor::Center, offset, PairButton);
    auto& video = holder.AddComponent<VideoAdsButton>();
    video.id = id;
    auto& button = ThemeAs(
        CaptionButton(holder, "Button", "txt_ui_double", Kit::Palette::Violet, DoubleMark, PairCaption),
        ThemeManagerController::ThemeItem::ButtonAds, "txt_ui_double");
    Kit::Fill(button.GetObject());
    FaceApartOnLikeGround(*button.GetObject().GetComponent<Platform::UIImage>(), Kit::Palette::Violet,
                          Kit::Palette::Orange);
    video.button = H(button.GetObject());
    button.onClick.AddListener([self = H(video)] {
        if (VideoAdsButton* v = self.Get()) v->OnButtonClicked();
    });
    return holder;
}

Closing ClosingButtons(Object& root, const char* doubleName, const char* videoId) {
    Object& twice = VideoDouble(root, doubleName, videoId, {-PairX, -700.f});
    twice.SetActive(false);
    Object& next = Kit::Node(root, "Continue", Kit::Anchor::Center, {PairX, -700.f}, PairButton);
    Kit::Fill(
        ThemeAs(CaptionButton(next, "Button", "txt_ui_continue", Kit::Palette::Green, nullptr, PairCaption),
                ThemeManagerController::ThemeItem::ButtonPositive, "txt_ui_continue")
            .GetObject());
    next.SetActive(false);
    // Side by side, the two captions stand at one size in every language; once the double is spent or no
    // video is ready, Continue stands alone in the middle.
    Kit::OneCaptionSize(root, {&twice, &next});
    CentreLoneOfPair(root, {twice, next, twice.Find("Button")}, PairX);
    return {twice, next};
}

Platform::UIImage& Rays(Object& parent, float y, float side, float share) {
    auto& rays = Icon(parent, "Rays", "Sprites/Kit/rays", Kit::Anchor::Center, {0.f, y}, {side, side},
                      Kit::Palette::White.Faded(share));
    Platform::Tweens::Rotate(rays.GetObject(), -360.f, 90.f)
        .SetEase(Platform::Ease::Linear)
        .SetLoops(-1, Platform::LoopType::Incremental);
    return rays;
}

Platform::UIText& CompleteHeading(Object& root, const char* titleName, float raysY) {
    Rays(root, raysY, 1500.f, 0.3f);
    auto& title =
        Text(root, titleName, 58, Kit::Palette::Navy, Kit::Anchor::Top, {0.f, -300.f}, {800.f, 80.f});
    auto& complete = Localized(root, "txt_ui_level_complete", 132, Kit::Palette::White);
    Kit::Place(complete.GetObject(), Kit::Anchor::Top, {0.f, -370.f}, {1000.f, 160.f});
    return title;
}

void ShownWithText::LateUpdate() {
    if (!text) return;
    const bool wanted = !text->Text().empty();
    for (const auto& target : targets)
        if (Object* shown = target.Get(); shown && shown->ActiveSelf() != wanted) shown->SetActive(wanted);
}

void ShownLike::LateUpdate() {
    const Object* from = source.Get();
    Object* to = target.Get();
    if (from && to && to->ActiveSelf() != from->ActiveSelf()) to->SetActive(from->ActiveSelf());
}

namespace {
void Mirror(const Object& from, const Object& to) {
    for (const auto& piece : to.Children()) {
        const Object* match = from.Find(piece->Name());
        if (!match) continue;
        if (piece->ActiveSelf() != match->ActiveSelf()) piece->SetActive(match->ActiveSelf());
        if (auto* graphic = piece->GetComponent<Platform::Graphic>())
            if (const auto* shown = match->GetComponent<Platform::Graphic>()) graphic->color = shown->color;
        auto* text = piece->GetComponent<Platform::UIText>();
        if (const auto* shown = match->GetComponent<Platform::UIText>();
            text && shown && text->Text() != shown->Text())
            text->SetText(shown->Text());
        auto* bar = piece->GetComponent<Platform::Scrollbar>();
        if (const auto* shown = match->GetComponent<Platform::Scrollbar>();
            bar && shown && bar->Size() != shown->Size())
            bar->SetSize(shown->Size());
        Mirror(*match, *piece);
    }
}
} // namespace

void LooksLike::LateUpdate() {
    if (const Object* from = source.Get()) Mirror(*from, GetObject());
}

void GroundColour::LateUpdate() {
    auto* image = GetObject().GetComponent<Platform::UIImage>();
    if (!image || !UIScreenController::Exists()) return;
    if (const auto* ground = UIScreenController::Instance()->globalBackground.Get())
        image->color = ground->color;
}

void FormattedCaption::LateUpdate() {
    Platform::UIText* from = source.Get();
    Platform::UIText* to = target.Get();
    if (!from || !to) return;
    std::string text = from->Text();
    if (!key.empty() && GameManager::Exists() && GameManager::Instance()->Initialized()) {
        text = Platform::Text::ReplaceFirst(
            GameManager::Instance()->GameLocalization().getLocalizationEntry(key), "%s", text);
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
    if (!bar || !image) return;
    const float amount = bar->Size();
    if (image->FillAmount() != amount) image->SetFillAmount(amount);
    const bool shown = amount > 0.f;
    if (Platform::Object* cap = startCap.Get()) {
        cap->SetActive(shown);
        cap->anchoredPosition = {0.f, capRadius};
    }
    if (Platform::Object* cap = endCap.Get()) {
        cap->SetActive(shown);
        const float angle = glm::two_pi<float>() * std::clamp(amount, 0.f, 1.f);
        cap->anchoredPosition = capRadius * glm::vec2(std::sin(angle), std::cos(angle));
    }
}

} // namespace Morvane::Zandrel::FlowLook

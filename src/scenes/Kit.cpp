#include "scenes/Kit.h"

#include "game/SoundManager.h"
#include "platform/core/Events.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Graphic.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/themes/ThemeManagerController.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvane::Zandrel::Kit {

namespace {

// The themed graphics of one object: each takes its colour again whenever the theme changes.
class ThemeTints : public Platform::Cloneable<ThemeTints> {
public:
    ThemeTints() = default;
    // A copied template's pieces follow the theme as well.
    ThemeTints(const ThemeTints& other) : Cloneable(other), parts_(other.parts_) { Listen(); }
    ThemeTints& operator=(const ThemeTints&) = delete;
    ~ThemeTints() override = default;

    void Add(Platform::Graphic& graphic, ThemeColor color) {
        graphic.color = color;
        std::erase_if(parts_, [&](const Part& part) { return part.graphic.Get() == &graphic; });
        parts_.push_back({Platform::Handle<Platform::Graphic>(&graphic), color, graphic.color});
        Listen();
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        for (Part& part : parts_)
            part.graphic = map.Map(part.graphic);
    }

private:
    struct Part {
        Platform::Handle<Platform::Graphic> graphic;
        ThemeColor color;
        glm::vec4 shown;
    };
    void Listen() {
        if (!listening_.Connected() && ThemeManagerController::Exists())
            listening_ = ThemeManagerController::Instance()->OnThemeChanged.Connect([this] { Recolour(); });
    }
    void Recolour() {
        for (Part& part : parts_) {
            Platform::Graphic* graphic = part.graphic.Get();
            // Whoever recoloured it since holds it now; a fade since holds only its alpha.
            if (!graphic || glm::vec3(graphic->color) != glm::vec3(part.shown)) continue;
            const bool faded = graphic->color.a != part.shown.a;
            const float alpha = graphic->color.a;
            graphic->color = part.color;
            if (faded) graphic->color.a = alpha;
            graphic->SetDirty();
            part.shown = graphic->color;
        }
    }
    std::vector<Part> parts_;
    Platform::ScopedConnection listening_;
};

class ThemeFollower : public Platform::Component {
public:
    explicit ThemeFollower(std::function<void()> recolour) : recolour_(std::move(recolour)) {
        if (ThemeManagerController::Exists())
            listening_ = ThemeManagerController::Instance()->OnThemeChanged.Connect([this] { recolour_(); });
    }

private:
    std::function<void()> recolour_;
    Platform::ScopedConnection listening_;
};

constexpr const char* kPanel = "Sprites/Kit/panel";
constexpr const char* kFlat = "Sprites/Kit/flat";
constexpr const char* kButton = "Sprites/Kit/button";
constexpr const char* kGlare = "Sprites/Kit/glare";
constexpr const char* kCircle = "Sprites/Kit/circle";
constexpr const char* kDisc = "Sprites/Kit/disc";
// Corner radius of the kit sprites as a share of their side.
constexpr float kPanelShare = 40.f / 120.f;
constexpr float kButtonShare = 44.f / 120.f;
// A radius larger than any control: the sliced corners shrink to half the height, a fully round end.
constexpr float kRoundEnds = 400.f;

// A left-to-right bar's round-ended fill. Empty, it shows nothing: its round ends would draw a dot at the
// bar's start. Shorter than it is thick, its corners would squeeze into a blob; it stays as long as it is
// thick, a round start, growing into the bar.
class RoundFill : public Platform::Cloneable<RoundFill> {
public:
    Platform::Handle<Object> fill;

    void LateUpdate() override {
        Object* shown = fill.Get();
        const Object* track = shown ? shown->Parent() : nullptr;
        if (!track) return;
        const glm::vec2 room = track->Rect().Size();
        const float share = shown->anchorMax.x - shown->anchorMin.x;
        if (auto* image = shown->GetComponentInChildren<Platform::UIImage>(true))
            image->SetEnabled(share > 0.f);
        const float thickness = room.y * (shown->anchorMax.y - shown->anchorMin.y) + shown->sizeDelta.y;
        const float extra = std::max(0.f, thickness - share * room.x);
        // Past the bar's end it grows backwards instead.
        const float back = std::max(0.f, extra - (1.f - shown->anchorMax.x) * room.x);
        shown->sizeDelta.x = extra;
        shown->anchoredPosition.x = extra * shown->pivot.x - back;
    }
    void RemapReferences(const Platform::CloneMap& map) override { fill = map.Map(fill); }
};

// Keeps its object's width or height at its texts' largest measure, each frame before the layout pass.
class FollowsText : public Platform::Cloneable<FollowsText> {
public:
    int axis = 0;
    std::vector<Platform::Handle<const Platform::UIText>> texts;
    float padding = 0.f, least = 0.f, most = 0.f;

    void LateUpdate() override {
        float measure = 0.f;
        for (const auto& handle : texts)
            if (const Platform::UIText* shown = handle.Get())
                // The text's own rect is inset from this object by the padding.
                measure =
                    std::max(measure, axis == 0 ? shown->PreferredSize().x
                                                : shown->PreferredHeight(shown->GetObject().Rect().Size().x));
        GetObject().sizeDelta[axis] = std::clamp(measure + padding, least, most);
    }
    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& text : texts)
            text = map.Map(text);
    }
};

void Follow(Object& object, std::initializer_list<const Platform::UIText*> texts, int axis, float padding,
            float least, float most) {
    auto& follows = object.AddComponent<FollowsText>();
    follows.axis = axis;
    for (const Platform::UIText* text : texts)
        follows.texts.emplace_back(text);
    follows.padding = padding;
    follows.least = least;
    follows.most = most;
}

} // namespace

float LongestWord(const Platform::UIText& text) {
    const Platform::FontMeasurer measurer = text.Measurer();
    float longest = 0.f;
    for (const Platform::TextSpan& span : Platform::ParseRichText(text.Text(), text.richText)) {
        const std::string_view shown = span.text;
        for (std::size_t start = 0; start < shown.size();) {
            const std::size_t end = std::min(shown.find_first_of(" \n", start), shown.size());
            longest = std::max(longest, measurer.Width(shown.substr(start, end - start),
                                                       text.bold || span.bold, text.fontSize));
            start = end + 1;
        }
    }
    return longest;
}

namespace {

// How many lines the text takes wrapped to this width.
int LineCount(const Platform::UIText& text, std::string_view shown, float width) {
    Platform::TextLayoutSettings settings = text.Settings();
    settings.bestFit = settings.truncateVertical = false;
    return Platform::LayoutText(Platform::ParseRichText(shown, text.richText), settings, {width, 1e9f},
                                text.Measurer())
        .lineCount;
}

struct ClauseBreak {
    std::string text; // the text with a line break after the clause
    float width = 0.f;
};

// A text of two lines reads better broken after a clause (a comma, colon or sentence end) than evenly
// inside one ("Ordina gli / uccelli, libera i rami" reads "Ordina gli uccelli, / libera i rami"), where
// both lines fit in `most` and the shorter is at least two fifths of the longer, so it is no stub: the most
// even such break and the width it takes, else none.
std::optional<ClauseBreak> BreakAfterClause(const Platform::UIText& text, float full, float most) {
    const std::string& source = text.Text();
    if (source.find('\n') != std::string::npos || LineCount(text, source, full) != 2) return std::nullopt;
    const Platform::FontMeasurer measurer = text.Measurer();
    const auto width = [&](std::string_view part) {
        return measurer.Width(Platform::StripRichText(part), text.bold, text.fontSize);
    };
    std::optional<ClauseBreak> best;
    for (std::size_t at = source.find(' '); at != std::string::npos; at = source.find(' ', at + 1)) {
        if (at == 0 || std::string_view(",;:.!?").find(source[at - 1]) == std::string_view::npos) continue;
        const float first = width(std::string_view(source).substr(0, at)),
                    last = width(std::string_view(source).substr(at + 1));
        const float needed = std::max(first, last) + 2.f;
        if (std::min(first, last) < 0.4f * std::max(first, last) || needed > most ||
            (best && needed >= best->width))
            continue;
        std::string broken = source;
        broken[at] = '\n';
        if (LineCount(text, broken, needed) == 2) best = ClauseBreak{std::move(broken), needed};
    }
    return best;
}

// Keeps its text's rect at the least width that wraps it to as many lines as the placed width does, or
// breaks its two lines after a clause. The placed width is the rect's anchored share of its parent's width
// plus its placed size delta, so a text stretched over its parent narrows as well as one placed at a point.
class EvenWrap : public Platform::Cloneable<EvenWrap> {
public:
    float placed = 0.f;
    float clauseRoom = 0.f; // how wide the rect may grow for a clause's line

    void LateUpdate() override {
        Object& object = GetObject();
        auto* text = object.GetComponent<Platform::UIText>();
        if (!text) return;
        const float scale = text->Measurer().Width("n", text->bold, text->fontSize);
        const Object* parent = object.Parent();
        const float full =
            placed + (parent ? parent->Rect().Size().x * (object.anchorMax.x - object.anchorMin.x) : 0.f);
        const bool same = scale == scale_ && full == full_;
        if (text->Text() == shown_ && same) return;
        // The text set again as it was written shows as it did, broken after its clause.
        if (text->Text() == written_ && same) {
            text->SetText(shown_);
            return;
        }
        // A text set anew is the one to wrap; one this showed is measured again as it was written.
        if (text->Text() != shown_) written_ = text->Text();
        text->SetText(written_);
        scale_ = scale;
        full_ = full;
        const float height = text->PreferredHeight(full);
        // Never narrower than its longest word, which would break between letters.
        float fits = full, short_ = std::min(full, std::max(full / 2.f, LongestWord(*text)));
        while (fits - short_ > 2.f) {
            const float middle = (fits + short_) / 2.f;
            (text->PreferredHeight(middle) <= height + 0.5f ? fits : short_) = middle;
        }
        float width = std::min(full, fits + 2.f);
        if (auto clause = BreakAfterClause(*text, full, std::max(full, clauseRoom))) {
            text->SetText(clause->text);
            width = clause->width;
        }
        shown_ = text->Text();
        object.sizeDelta.x = placed - (full - width);
    }

private:
    std::string written_, shown_;
    float scale_ = 0.f, full_ = 0.f;
};

// Keeps its object's offset from the parent's middle at the placed one, stretched by the parent's height
// over the design canvas's when that is more than one; a growing object also scales by the root of it.
class TallSpread : public Platform::Cloneable<TallSpread> {
public:
    float placed = 0.f;
    bool grows = false;

    void LateUpdate() override {
        Object& object = GetObject();
        const Object* parent = object.Parent();
        if (!parent) return;
        const float stretch = std::max(1.f, parent->Rect().Size().y / Platform::Engine::kDesignCanvas.y);
        object.anchoredPosition.y = placed * stretch;
        if (grows) object.localScale = glm::vec2(std::sqrt(stretch));
    }
};

// Keeps its object's height and offset at the placed ones plus the given shares of the parent's height
// past the design canvas's; on the design's height or less they stay as placed.
class TallGrowth : public Platform::Cloneable<TallGrowth> {
public:
    glm::vec2 placed{0.f}; // height, vertical offset
    float grow = 0.f, move = 0.f, wide = 0.f;

    void LateUpdate() override {
        Object& object = GetObject();
        const Object* parent = object.Parent();
        if (!parent) return;
        const glm::vec2 past =
            glm::max(glm::vec2(0.f), parent->Rect().Size() - Platform::Engine::kDesignCanvas);
        const float extra = past.y + wide * past.x;
        object.sizeDelta.y = placed.x + grow * extra;
        object.anchoredPosition.y = placed.y + move * extra;
    }
};

class IconBeforeText : public Platform::Cloneable<IconBeforeText> {
public:
    Platform::Handle<Platform::UIText> caption;
    float ends = 0.f;

    void LateUpdate() override {
        Platform::UIText* text = caption.Get();
        Object& icon = GetObject();
        const Object* face = icon.Parent();
        if (!text || !face) return;
        const float letters = text->Layout().extent.x;
        const float side = icon.Size().x, gap = IconGapShare * side;
        const float room = face->Size().x - 2.f * ends;
        const float middle = std::min((side + gap) / 2.f, (room - letters) / 2.f);
        text->GetObject().anchoredPosition.x = middle;
        icon.anchoredPosition.x = middle - letters / 2.f - gap - side / 2.f;
    }
    void RemapReferences(const Platform::CloneMap& map) override { caption = map.Map(caption); }
};

// Sets the best-fit captions under its object's children (or under the given parts) to the smallest size
// any of them fits at. With a name, each child's caption is its text of that name.
class SharedCaptionSize : public Platform::Cloneable<SharedCaptionSize> {
public:
    std::vector<Platform::Handle<Object>> parts;
    std::string name;
    // The parts count while the step holding them is hidden too.
    bool hiddenSteps = false;

    SharedCaptionSize() = default;
    // A copy learns its own captions' sizes.
    SharedCaptionSize(const SharedCaptionSize& other)
        : Cloneable(other), parts(other.parts), name(other.name), hiddenSteps(other.hiddenSteps) {}
    SharedCaptionSize& operator=(const SharedCaptionSize&) = delete;
    ~SharedCaptionSize() override = default;

    void RemapReferences(const Platform::CloneMap& map) override {
        for (auto& part : parts)
            part = map.Map(part);
    }

    void LateUpdate() override {
        captions_.clear();
        if (parts.empty())
            for (const auto& child : GetObject().Children())
                Collect(*child);
        else
            for (const auto& part : parts)
                if (const Object* object = part.Get()) Collect(*object);
        int size = std::numeric_limits<int>::max();
        for (Platform::UIText* text : captions_)
            size = std::min(size, Fitted(*text));
        for (Platform::UIText* text : captions_)
            text->maxSize = size;
    }

private:
    void Collect(const Object& part) {
        if (!part.ActiveSelf()) return;
        for (Platform::UIText* text : part.GetComponentsInChildren<Platform::UIText>(hiddenSteps))
            if (text->bestFit && (name.empty() || text->GetObject().Name() == name)) {
                captions_.push_back(text);
                return;
            }
    }

    // The size the caption takes on its own, from the size it was made with; measured again only when its
    // text, rect or scale changed.
    int Fitted(Platform::UIText& text) {
        auto known =
            std::ranges::find_if(designed_, [&](const Designed& d) { return d.text.Get() == &text; });
        if (known == designed_.end())
            known = designed_.insert(
                designed_.end(),
                {Platform::Handle<const Platform::UIText>(&text), text.maxSize, 0, {}, {}, 0.f});
        const glm::vec2 rect = text.GetObject().Rect().Size();
        const float scale = text.Measurer().Width("n", text.bold, known->size);
        if (known->fitted > 0 && known->shown == text.Text() && known->rect == rect && known->scale == scale)
            return known->fitted;
        Platform::TextLayoutSettings settings = text.Settings();
        settings.maxSize = known->size;
        known->fitted = Platform::LayoutText(Platform::ParseRichText(text.Text(), text.richText), settings,
                                             rect, text.Measurer())
                            .fontSize;
        known->shown = text.Text();
        known->rect = rect;
        known->scale = scale;
        return known->fitted;
    }
    struct Designed {
        Platform::Handle<const Platform::UIText> text;
        int size;
        int fitted = 0;
        std::string shown;
        glm::vec2 rect{0.f};
        float scale = 0.f;
    };
    std::vector<Designed> designed_;
    std::vector<Platform::UIText*> captions_;
};

glm::vec2 AnchorPoint(Anchor anchor) {
    switch (anchor) {
    case Anchor::Center:
        return {0.5f, 0.5f};
    case Anchor::Top:
        return {0.5f, 1.f};
    case Anchor::Bottom:
        return {0.5f, 0.f};
    case Anchor::Left:
        return {0.f, 0.5f};
    case Anchor::Right:
        return {1.f, 0.5f};
    case Anchor::TopLeft:
        return {0.f, 1.f};
    case Anchor::TopRight:
        return {1.f, 1.f};
    case Anchor::BottomLeft:
        return {0.f, 0.f};
    case Anchor::BottomRight:
        return {1.f, 0.f};
    }
    return {0.5f, 0.5f};
}

Platform::UIImage& Sliced(Object& object, const char* sprite, ThemeColor color, float radius, float share) {
    auto& image = object.AddComponent<Platform::UIImage>(sprite);
    image.type = Platform::UIImage::Type::Sliced;
    image.border = glm::vec4(radius);
    image.spriteBorder = glm::vec4(share);
    Tint(image, color);
    return image;
}

} // namespace

void Tint(Platform::Graphic& graphic, ThemeColor color) {
    if (!color.field) {
        graphic.color = color;
        return;
    }
    Object& object = graphic.GetObject();
    auto* tints = object.GetComponent<ThemeTints>();
    (tints ? *tints : object.AddComponent<ThemeTints>()).Add(graphic, color);
}

void FollowTheme(Object& object, std::function<void()> recolour) {
    object.AddComponent<ThemeFollower>(std::move(recolour));
}

namespace {
std::vector<Platform::Handle<Platform::UIImage>>& ScreenWashes() {
    static std::vector<Platform::Handle<Platform::UIImage>> washes;
    return washes;
}
} // namespace

void DimsScreen(Platform::UIImage& wash) {
    ScreenWashes().emplace_back(&wash);
}

glm::vec4 ScreenDim() {
    auto& washes = ScreenWashes();
    std::erase_if(washes, [](const auto& wash) { return wash.Get() == nullptr; });
    glm::vec3 premultiplied(0.f);
    float through = 1.f; // the share of what lies under every wash that still shows
    for (const auto& handle : washes) {
        const Platform::UIImage& wash = *handle.Get();
        if (!wash.ActiveAndEnabled()) continue;
        const float alpha = wash.color.a * Platform::CanvasGroup::InheritedAlpha(wash.GetObject());
        premultiplied = premultiplied * (1.f - alpha) + glm::vec3(wash.color) * alpha;
        through *= 1.f - alpha;
    }
    const float alpha = 1.f - through;
    return alpha > 0.f ? glm::vec4(premultiplied / alpha, alpha) : glm::vec4(0.f);
}

Object& Place(Object& object, Anchor anchor, glm::vec2 offset, glm::vec2 size) {
    const glm::vec2 point = AnchorPoint(anchor);
    object.anchorMin = point;
    object.anchorMax = point;
    object.pivot = point;
    object.anchoredPosition = offset;
    object.sizeDelta = size;
    return object;
}

Object& Fill(Object& object, float inset) {
    object.anchorMin = {0.f, 0.f};
    object.anchorMax = {1.f, 1.f};
    object.pivot = {0.5f, 0.5f};
    object.anchoredPosition = {0.f, 0.f};
    object.sizeDelta = glm::vec2(-2.f * inset);
    return object;
}

Object& Node(Object& parent, std::string name, Anchor anchor, glm::vec2 offset, glm::vec2 size) {
    return Place(parent.CreateChild(std::move(name)), anchor, offset, size);
}

Platform::UIImage& Image(Object& parent, std::string name, std::string sprite, ThemeColor color) {
    auto& image =
        Fill(parent.CreateChild(std::move(name))).AddComponent<Platform::UIImage>(std::move(sprite));
    image.preserveAspect = true;
    Tint(image, color);
    return image;
}

std::pair<Platform::UIImage*, Platform::UIImage*> GroundGlows(Object& parent, std::string topName,
                                                              std::string bottomName) {
    auto& top = Image(parent, std::move(topName), "Sprites/Kit/glow");
    Place(top.GetObject(), Anchor::Top, {-200.f, 150.f}, {1500.f, 1500.f});
    auto& bottom = Image(parent, std::move(bottomName), "Sprites/Kit/glow");
    Place(bottom.GetObject(), Anchor::Bottom, {250.f, -250.f}, {1600.f, 1600.f});
    for (Platform::UIImage* glow : {&top, &bottom}) {
        glow->raycastTarget = false;
        glow->rasterScale = 0.25f;
    }
    return {&top, &bottom};
}

Platform::UIImage& Panel(Object& parent, std::string name, ThemeColor color, float radius, bool lip) {
    Object& object = Fill(parent.CreateChild(std::move(name)));
    return Sliced(object, lip ? kPanel : kFlat, color, radius, kPanelShare);
}

// Callers hand their texts on by move; the text view copies what it keeps.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Platform::UIText& Label(Object& parent, std::string name, std::string text, int fontSize, ThemeColor color,
                        bool bold, Platform::TextAnchor alignment) {
    auto& label = Fill(parent.CreateChild(std::move(name))).AddComponent<Platform::UIText>(std::move(text));
    label.fontSize = fontSize;
    label.maxSize = fontSize;
    label.minSize = std::max(12, fontSize / 2);
    label.bestFit = true;
    label.bold = bold;
    Tint(label, color);
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

namespace {
// Every kit button clicks; the sound manager checks the sound switch.
void ClickSound(Platform::Button& button) {
    button.onClick.AddListener([] {
        if (SoundManager::Exists()) SoundManager::Instance()->OnButtonClick();
    });
}
} // namespace

Platform::Button& Button(Object& parent, std::string name, std::string caption, ThemeColor color,
                         ThemeColor textColor, int fontSize) {
    Object& object = parent.CreateChild(std::move(name));
    Place(object, Anchor::Center, {}, {480.f, 140.f});
    auto& body = Sliced(object, kButton, color, kRoundEnds, kButtonShare);
    auto& glare = Sliced(Fill(object.CreateChild("Glare")), kGlare, Palette::White, kRoundEnds, kButtonShare);
    glare.raycastTarget = false;
    auto& label = Label(object, "Caption", std::move(caption), fontSize, textColor);
    // The caption sits on the face, above the lip.
    label.GetObject().anchoredPosition = {0.f, 6.f};
    label.GetObject().sizeDelta = {-60.f, -24.f};
    auto& button = object.AddComponent<Platform::Button>();
    button.targetGraphic = Platform::Handle<Platform::Graphic>(&body);
    ClickSound(button);
    return button;
}

Platform::Button& IconButton(Object& parent, std::string name, std::string iconSprite, ThemeColor color,
                             ThemeColor iconColor) {
    Object& object = parent.CreateChild(std::move(name));
    Place(object, Anchor::Center, {}, {MinTouch, MinTouch});
    auto& body = object.AddComponent<Platform::UIImage>(kCircle);
    Tint(body, color);
    auto& icon = Image(object, "Icon", std::move(iconSprite), iconColor);
    icon.raycastTarget = false;
    Fill(icon.GetObject(), MinTouch * 0.22f).anchoredPosition = {0.f, 3.f};
    auto& button = object.AddComponent<Platform::Button>();
    button.targetGraphic = Platform::Handle<Platform::Graphic>(&body);
    ClickSound(button);
    return button;
}

Platform::UIText& Pill(Object& parent, std::string name, ThemeColor color, std::string iconSprite,
                       std::string text, ThemeColor textColor, int fontSize) {
    Object& object = parent.CreateChild(std::move(name));
    Place(object, Anchor::Center, {}, {320.f, 90.f});
    Sliced(object, kFlat, color, kRoundEnds, kPanelShare);
    float textLeft = 30.f;
    if (!iconSprite.empty()) {
        Object& icon = object.CreateChild("Icon");
        icon.anchorMin = {0.f, 0.f};
        icon.anchorMax = {0.f, 1.f};
        icon.pivot = {0.f, 0.5f};
        icon.anchoredPosition = {10.f, 0.f};
        icon.sizeDelta = {70.f, -20.f};
        auto& image = icon.AddComponent<Platform::UIImage>(std::move(iconSprite));
        image.preserveAspect = true;
        image.raycastTarget = false;
        textLeft = 90.f;
    }
    auto& label = Label(object, "Text", std::move(text), fontSize, textColor);
    Object& labelObject = label.GetObject();
    labelObject.pivot = {0.f, 0.5f};
    labelObject.anchorMin = {0.f, 0.f};
    labelObject.anchorMax = {1.f, 1.f};
    labelObject.anchoredPosition = {textLeft, 0.f};
    labelObject.sizeDelta = {-textLeft - 30.f, -10.f};
    return label;
}

Platform::Slider& Bar(Object& parent, std::string name, ThemeColor trackColor, ThemeColor fillColor) {
    Object& object = parent.CreateChild(std::move(name));
    Place(object, Anchor::Center, {}, {600.f, 48.f});
    Sliced(object, kFlat, trackColor, kRoundEnds, kPanelShare).raycastTarget = false;
    Object& fill = Fill(object.CreateChild("Fill"));
    Sliced(fill, kFlat, fillColor, kRoundEnds, kPanelShare).raycastTarget = false;
    auto& slider = object.AddComponent<Platform::Slider>();
    slider.fillRect = Platform::Handle<Object>(&fill);
    slider.SetInteractable(false);
    slider.SetValueWithoutNotify(0.f);
    KeepRoundFill(fill);
    return slider;
}

Platform::UIImage& Layer(Object& parent, const std::string& sprite, glm::vec4 border, glm::vec4 share,
                         bool hit) {
    auto& image = Fill(parent.CreateChild(sprite.substr(sprite.rfind('_') + 1)))
                      .AddComponent<Platform::UIImage>("Sprites/Kit/" + sprite);
    image.type = Platform::UIImage::Type::Sliced;
    image.border = border;
    image.spriteBorder = share;
    image.raycastTarget = hit;
    // Untinted in the shipped theme; a layer that no applier colours still follows the theme's white.
    Tint(image, Palette::White);
    return image;
}

Layers LayeredPiece(Object& object, const std::string& piece, glm::vec4 border, glm::vec4 share, bool glare) {
    return {&Layer(object, piece + "_base", border, share, true),
            &Layer(object, piece + "_lip", border, share, false),
            &Layer(object, piece + "_shade", border, share, false),
            glare ? &Layer(object, piece + "_glare", border, share, false) : nullptr};
}

void OneCaptionSize(Object& row) {
    row.AddComponent<SharedCaptionSize>();
}

void OneTextSize(Object& list, std::string name) {
    list.AddComponent<SharedCaptionSize>().name = std::move(name);
}

namespace {
SharedCaptionSize& ShareCaptionSize(Object& holder, std::span<Object* const> parts) {
    auto& shared = holder.AddComponent<SharedCaptionSize>();
    for (Object* part : parts)
        shared.parts.emplace_back(part);
    return shared;
}
} // namespace

void OneCaptionSize(Object& holder, std::initializer_list<Object*> parts) {
    ShareCaptionSize(holder, {parts.begin(), parts.size()});
}

void OneCaptionSizeOverSteps(Object& holder, const std::vector<Object*>& parts) {
    ShareCaptionSize(holder, parts).hiddenSteps = true;
}

void WidthFollowsText(Object& object, const Platform::UIText& text, float padding, float least, float most) {
    Follow(object, {&text}, 0, padding, least, most);
}

void WidthFollowsWidest(Object& object, std::initializer_list<const Platform::UIText*> texts, float padding,
                        float least, float most) {
    Follow(object, texts, 0, padding, least, most);
}

void HeightFollowsText(Object& object, const Platform::UIText& text, float padding, float least, float most) {
    Follow(object, {&text}, 1, padding, least, most);
}

void GrowOnTallScreens(Object& object, float grow, float move, float wide) {
    auto& growth = object.AddComponent<TallGrowth>();
    growth.placed = {object.sizeDelta.y, object.anchoredPosition.y};
    growth.grow = grow;
    growth.move = move;
    growth.wide = wide;
}

void EvenLines(Platform::UIText& text, float clauseRoom) {
    auto& wrap = text.GetObject().AddComponent<EvenWrap>();
    wrap.placed = text.GetObject().sizeDelta.x;
    wrap.clauseRoom = clauseRoom;
}

void KeepRoundFill(Object& fill) {
    fill.AddComponent<RoundFill>().fill = Platform::Handle<Object>(&fill);
}

void IconBeforeCaption(Object& icon, Platform::UIText& caption, float ends) {
    auto& before = icon.AddComponent<IconBeforeText>();
    before.caption = Platform::Handle<Platform::UIText>(&caption);
    before.ends = ends;
}

void SpreadOnTallScreens(Object& object, bool grows) {
    auto& spread = object.AddComponent<TallSpread>();
    spread.placed = object.anchoredPosition.y;
    spread.grows = grows;
}

Platform::UIText& Badge(Object& parent, std::string name, std::string text, ThemeColor color, Anchor corner,
                        float diameter) {
    Object& object = parent.CreateChild(std::move(name));
    Place(object, corner, {}, {diameter, diameter});
    object.pivot = {0.5f, 0.5f};
    auto& disc = object.AddComponent<Platform::UIImage>(kDisc);
    Tint(disc, color);
    disc.raycastTarget = false;
    return Label(object, "Count", std::move(text), static_cast<int>(diameter * 0.55f), Palette::White);
}

Platform::RectF BoxIn(const Object& space, const Object& object) {
    Platform::RectF box{glm::vec2(std::numeric_limits<float>::max()),
                        glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec2 corner : object.WorldCorners()) {
        const glm::vec2 local = space.WorldToLocal(corner);
        box.min = glm::min(box.min, local);
        box.max = glm::max(box.max, local);
    }
    return box;
}

} // namespace Morvane::Zandrel::Kit

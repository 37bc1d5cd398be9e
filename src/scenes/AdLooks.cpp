#include "scenes/AdLooks.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "platform/core/Clock.h"
#include "platform/core/Events.h"
#include "platform/core/Guard.h"
#include "platform/core/Text.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/ads/LocalAdSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scenes/Kit.h"
#include "scenes/RewardLooks.h"
#include "services/ads/VideoAdsButton.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace Morvane::Zandrel {

namespace {

using Platform::Object;

struct Promoted {
    const char* id;
    const char* name;
    const char* tagline; // a text key
    const char* icon;
};

// The current language's text of the key; the cards are built when shown, so the language is known.
std::string Text(std::string_view key, std::string_view fallback) {
    if (!GameManager::Exists() || !GameManager::Instance()->Initialized()) return std::string(fallback);
    return GameManager::Instance()->GameLocalization().getLocalizationEntry(key);
}

const Promoted& PromotedGame(const std::string& id) {
    static const Promoted games[] = {
        {"brinnow", "Brinnow", "txt_ad_tagline_brinnow", "Sprites/CrossPromotion/brinnowIcon_4"},
        {"fennick", "Fennick", "txt_ad_tagline_fennick", "Sprites/CrossPromotion/fennickIcon_3"},
        {"ostrel", "Ostrel", "txt_ad_tagline_ostrel", "Sprites/CrossPromotion/ostrelIcon_2"},
    };
    for (const auto& g : games)
        if (id == g.id) return g;
    return games[0];
}

// The game's name and its tagline, joined as the language sets a colon (French spaces it).
std::string Tagline(const Promoted& game) {
    using Platform::Text::ReplaceFirst;
    return ReplaceFirst(ReplaceFirst(Text("txt_ad_tagline", "%s1: %s2"), "%s1", game.name), "%s2",
                        Text(game.tagline, ""));
}

// The tagline as it stands alone, on a line of its own: the table writes it as it reads after the name and
// a colon, which most languages here begin in lower case.
std::string LoneTagline(const Promoted& game) {
    std::u16string line = Platform::Text::ToU16(Text(game.tagline, ""));
    if (line.empty()) return {};
    return Platform::Text::ToUtf8(Platform::Text::ToUpper(line.substr(0, 1)) + line.substr(1));
}

// The small "Ad" mark every ad carries, `height` tall, as wide as its word ("Anzeige", "Annuncio") needs
// with the same room on either side, clear of the rounded ends, and `least` to `most` wide. The word's rect
// is the whole mark, so a word drawn a little wider than measured (small sizes round their glyphs up) keeps
// its last letter whole.
Object& AdMark(Object& parent, Kit::Anchor corner, glm::vec2 offset, float height, float least, float most) {
    Object& mark = Kit::Node(parent, "AdMark", corner, offset, {200.f, height});
    Kit::Panel(mark, "Ground", Kit::Palette::Gold, height / 2.f, false);
    auto& text = Kit::Label(mark, "Text", Text("txt_ad_mark", "Ad"), static_cast<int>(height * 0.62f),
                            Kit::Palette::Navy);
    const float room = height * 0.7f; // on each side
    Kit::WidthFollowsText(mark, text, 2.f * room, least, most);
    mark.sizeDelta.x = std::clamp(text.PreferredSize().x + 2.f * room, least, most);
    return mark;
}

// Draws the local source's cards and banner, and runs the rewarded countdown on real time, so a game
// paused under the card does not stop it.
class AdOverlay : public Platform::Component {
public:
    void Awake() override {
        bridge_ = std::make_shared<Bridge>();
        bridge_->overlay = this;
        Platform::LocalAdSdk::SetPresenter(bridge_);
        languageChanged_ = GameManager::OnLanguageChanged.Connect([this] { RelabelBanner(); });
    }
    void OnDestroy() override {
        if (Platform::LocalAdSdk::Presenter() == bridge_.get()) Platform::LocalAdSdk::SetPresenter(nullptr);
        bridge_->overlay = nullptr;
    }
    // After every LateUpdate, so a wash that follows its sliding panel there has its alpha for this frame.
    void OnLayout() override { DimBanner(); }
    void Update() override {
        // The card covers the whole game, so the back key is the card's: it closes the card as the x does
        // once that pays (never earlier, which would give the reward up).
        if (card_ && Platform::Input::TakeBack() && Earned()) Close();
        if (!card_ || remaining_ <= 0.f) return;
        remaining_ -= Platform::Clock::Instance().UnscaledDeltaTime();
        UpdateCountdown();
    }

    // The banner strip while it shows, else null.
    static const Object* ShownBanner() {
        const auto* bridge = dynamic_cast<const Bridge*>(Platform::LocalAdSdk::Presenter());
        const AdOverlay* overlay = bridge ? bridge->overlay : nullptr;
        const Object* strip = overlay ? overlay->banner_.Get() : nullptr;
        return strip && strip->ActiveInHierarchy() ? strip : nullptr;
    }

    bool ShowCard(const Platform::AdCard& card, std::function<void(bool)> closed,
                  std::function<void()> clicked) {
        if (card_) return false;
        closed_ = std::move(closed);
        clicked_ = std::move(clicked);
        rewarded_ = card.format == Platform::AdFormat::Rewarded;
        remaining_ = rewarded_ ? static_cast<float>(card.countdownSeconds) : 0.f;
        BuildCard(card);
        UpdateCountdown();
        ShowBannerUnlessCovered();
        return true;
    }

    void SetBanner(const Platform::AdCard* card, std::function<void()> clicked) {
        if (auto* old = banner_.Get()) old->Destroy();
        banner_ = nullptr;
        if (!card) return;
        bannerCard_ = *card;
        bannerClicked_ = std::move(clicked);
        const Promoted& game = PromotedGame(card->promotedGame);
        const bool top = card->position == Platform::AdPosition::Top ||
                         card->position == Platform::AdPosition::TopLeft ||
                         card->position == Platform::AdPosition::TopRight;
        // The strip runs from side to side on a screen wider than the phone's, so it reads as docked to the
        // edge rather than as a card jammed against it; its parts stay in the phone-wide middle.
        Object& strip =
            Kit::Node(GetObject(), "Banner", top ? Kit::Anchor::Top : Kit::Anchor::Bottom, {}, {0.f, 150.f});
        strip.anchorMin.x = 0.f;
        strip.anchorMax.x = 1.f;
        Kit::Panel(strip, "Ground", Kit::Palette::Cream, 24.f, false);
        Object& row = Kit::Node(strip, "Row", Kit::Anchor::Center, {}, {1080.f, 150.f});
        // The "Ad" mark over the icon, both in one column on a common middle, inside the strip with the
        // same room to its top and bottom: what keeps clear of the banner keeps clear of them too. The
        // column keeps the Play's room to the strip's side, so the row's two ends stand evenly. The mark is
        // as wide as the longest word of it ("Annuncio") needs in every language, so the tagline starts at
        // the same place in each.
        constexpr float edge = 18.f, markHeight = 40.f, iconSide = 68.f, gap = 24.f, column = 164.f;
        Object& mark = AdMark(row, Kit::Anchor::TopLeft, {}, markHeight, column, column);
        mark.pivot.x = 0.5f;
        mark.anchoredPosition = {Side + column / 2.f, -edge};
        Object& icon = Kit::Place(Kit::Image(row, "Icon", game.icon).GetObject(), Kit::Anchor::BottomLeft,
                                  {Side + column / 2.f, edge}, {iconSide, iconSide});
        icon.pivot.x = 0.5f;
        Object& button = PlayButton(row);
        // The tagline stands a gap after the column, wrapped to two lines; one too long for two lines of the
        // usual width takes the whole room up to a gap before the button rather than a third, smaller line.
        auto& text = Kit::Label(row, "Text", Tagline(game), 40, Kit::Palette::Navy, true,
                                Platform::TextAnchor::MiddleLeft);
        const float textStart = Side + column + gap;
        const float room = row.sizeDelta.x - Side - button.sizeDelta.x - gap - textStart;
        float width = std::min(608.f, room);
        // Measured before its first draw, and a small size draws a little wider: a tenth to spare.
        if (text.PreferredHeight(width * 0.9f) > 2.5f * text.PreferredHeight(room * 4.f)) width = room;
        Kit::Place(text.GetObject(), Kit::Anchor::Left, {textStart, 0.f}, {width, 110.f});
        // A clause too long for the usual width takes the room up to the button rather than an early break.
        Kit::EvenLines(text, room);
        // The strip stands over every screen, so the screen's dim is laid over it as well, in its shape.
        auto& shade = Kit::Panel(strip, "Dim", Kit::Palette::Navy.Faded(0.f), 24.f, false);
        shade.raycastTarget = false;
        shade_ = &shade;
        strip.AddComponent<Platform::CanvasGroup>();
        // Under a full-screen card, in case one shows before it.
        strip.SetAsFirstSibling();
        banner_ = &strip;
        ShowBannerUnlessCovered();
        DimBanner();
    }

private:
    // The room from the strip's sides to the "Ad" column and to the Play's face: a little more than the
    // column's room to the strip's top, as the face is larger.
    static constexpr float Side = 25.f;

    // The banner's Play: a face lower than the strip, with air above and below, in a target a finger can
    // press. Navy: the ad's button must not pass for the game's own orange Play.
    Object& PlayButton(Object& row) {
        constexpr float Face = 84.f, Target = 130.f;
        Object& target = Kit::Node(row, "Play", Kit::Anchor::Right, {-Side, 0.f}, {190.f, Target});
        auto& pad = target.AddComponent<Platform::UIImage>();
        pad.color = glm::vec4(0.f);
        auto& face = Kit::Button(target, "Face", Text("txt_ui_play", "Play"), Kit::Palette::Navy,
                                 Kit::Palette::White, 36);
        Object& shown = face.GetObject();
        Kit::Fill(shown).sizeDelta.y = Face - Target;
        face.onClick.AddListener([this] {
            if (bannerClicked_) bannerClicked_();
        });
        // A tap on the air round the face presses it too.
        target.AddComponent<Platform::Button>().onClick.AddListener([&face] { face.onClick(); });
        // A long word ("Spielen") widens the button rather than filling it edge to edge.
        const auto& caption = *shown.Find("Caption")->GetComponent<Platform::UIText>();
        Kit::WidthFollowsText(target, caption, 64.f, 160.f, 220.f);
        target.sizeDelta.x = std::clamp(caption.PreferredSize().x + 64.f, 160.f, 220.f);
        return target;
    }

    // The strip's words are laid out when it is built: a new language builds it again, in its place.
    void RelabelBanner() {
        if (!banner_ || !bannerCard_) return;
        const Platform::AdCard card = *bannerCard_;
        SetBanner(&card, bannerClicked_);
    }

    struct Bridge : Platform::AdPresenter {
        AdOverlay* overlay = nullptr;
        bool ShowCard(const Platform::AdCard& c, std::function<void(bool)> closed,
                      std::function<void()> clicked) override {
            return overlay && overlay->ShowCard(c, std::move(closed), std::move(clicked));
        }
        void SetBanner(const Platform::AdCard* c, std::function<void()> clicked) override {
            if (overlay) overlay->SetBanner(c, std::move(clicked));
        }
    };

    // A full-screen card covers the whole screen, the banner too: the strip stands aside while one shows,
    // so two ads never show at once.
    void ShowBannerUnlessCovered() {
        if (auto* strip = banner_.Get()) strip->SetActive(!card_);
    }

    // Dimmed, the strip reads as lying under the dim, and takes no taps: they reach the dim below it (which
    // closes a tutorial or the settings menu) as they would anywhere else on the dimmed screen.
    void DimBanner() {
        auto* shade = shade_.Get();
        auto* strip = banner_.Get();
        if (!shade || !strip) return;
        shade->color = Kit::ScreenDim();
        if (auto* group = strip->GetComponent<Platform::CanvasGroup>())
            group->blocksRaycasts = shade->color.a <= 0.f;
    }

    void BuildCard(const Platform::AdCard& card) {
        const Promoted& game = PromotedGame(card.promotedGame);
        Object& root = GetObject().CreateChild("AdCard");
        Kit::Fill(root);
        auto& dim = root.AddComponent<Platform::UIImage>();
        // An ad takes the whole screen: nothing of the game or a popup under it shows round the card, and
        // the ground swallows taps meant for them.
        Kit::Tint(dim, Kit::Palette::Navy);
        // A rewarded card keeps a line under its button for the countdown; an interstitial ends at the
        // button.
        constexpr float StatusRoom = 130.f;
        const float statusRoom = rewarded_ ? StatusRoom : 0.f;
        Object& panel =
            Kit::Node(root, "Panel", Kit::Anchor::Center, {0.f, 40.f}, {900.f, 1170.f + statusRoom});
        Kit::Panel(panel, "Ground", Kit::Palette::Cream, 60.f, true);
        AdMark(panel, Kit::Anchor::TopLeft, {40.f, -40.f}, 64.f, 64.f * 1.8f, 300.f);
        // Top to bottom with air between: the icon, the name, a two-line tagline, then the button.
        Kit::Place(Kit::Image(panel, "Icon", game.icon).GetObject(), Kit::Anchor::Top, {0.f, -150.f},
                   {420.f, 420.f});
        Kit::Place(Kit::Label(panel, "Name", game.name, 110).GetObject(), Kit::Anchor::Top, {0.f, -610.f},
                   {800.f, 140.f});
        auto& tagline =
            Kit::Label(panel, "Tagline", LoneTagline(game), 52, Kit::Palette::Navy.Faded(0.75f), false);
        Kit::Place(tagline.GetObject(), Kit::Anchor::Top, {0.f, -760.f}, {780.f, 130.f});
        Kit::EvenLines(tagline);
        // Set a little under the kit's size, so the longest caption ("Obtenir gratuitement") leaves the card
        // a clear margin each side of the button.
        constexpr int CaptionSize = 54;
        auto& install = Kit::Button(panel, "Install", Text("txt_ad_get_free", "Get it free"),
                                    Kit::Palette::Orange, Kit::Palette::White, CaptionSize);
        Kit::Place(install.GetObject(), Kit::Anchor::Bottom, {0.f, 70.f + statusRoom}, {620.f, 150.f});
        // A long caption widens the button; its large letters keep a whole round end's room from each end.
        constexpr float Ends = 150.f / 2.f;
        auto& caption = *install.GetObject().Find("Caption")->GetComponent<Platform::UIText>();
        caption.GetObject().sizeDelta.x = -2.f * Ends;
        caption.wrap = false;
        Kit::WidthFollowsText(install.GetObject(), caption, 2.f * Ends, 620.f, 800.f);
        install.onClick.AddListener([this] {
            if (clicked_) clicked_();
        });
        auto& status = Kit::Label(panel, "Status", "", 46, Kit::Palette::Navy, true);
        Kit::Place(status.GetObject(), Kit::Anchor::Bottom, {0.f, 70.f}, {800.f, 90.f});
        status_ = &status;
        // The same close as every popup's, so no close reads as another kind of button.
        auto& close = PopupPieces::RoundButton(panel, "Close", PopupPieces::Kind::ButtonNegative,
                                               "Sprites/icon_close", 112.f);
        Kit::Place(close.GetObject(), Kit::Anchor::TopRight, {-34.f, -34.f}, close.GetObject().sizeDelta);
        close.onClick.AddListener([this] { Close(); });
        card_ = &root;
    }

    void UpdateCountdown() {
        auto* status = status_.Get();
        if (!status) return;
        if (!rewarded_)
            status->SetText("");
        else if (remaining_ > 0.f)
            status->SetText(
                Platform::Text::ReplaceFirst(Text("txt_ad_reward_in", "Reward in %s s"), "%s",
                                             std::to_string(static_cast<int>(std::ceil(remaining_)))));
        else
            status->SetText(Text("txt_ad_reward_earned", "Reward earned! Close to collect"));
    }

    bool Earned() const { return !rewarded_ || remaining_ <= 0.f; }

    void Close() {
        const bool watchedOut = Earned();
        if (auto* card = card_.Get()) card->Destroy();
        card_ = nullptr;
        ShowBannerUnlessCovered();
        auto closed = std::move(closed_);
        closed_ = {};
        clicked_ = {};
        if (closed) closed(watchedOut);
    }

    std::shared_ptr<Bridge> bridge_;
    Platform::Handle<Object> card_;
    Platform::Handle<Object> banner_;
    Platform::Handle<Platform::UIImage> shade_;
    Platform::Handle<Platform::UIText> status_;
    std::function<void(bool)> closed_;
    std::function<void()> clicked_;
    std::function<void()> bannerClicked_;
    std::optional<Platform::AdCard> bannerCard_;
    Platform::ScopedConnection languageChanged_;
    bool rewarded_ = false;
    float remaining_ = 0.f;
};

} // namespace

const Object* ShownBanner() {
    return AdOverlay::ShownBanner();
}

void BuildAdOverlay(Platform::Scene& scene) {
    if (Platform::LocalAdSdk::Presenter()) return; // one per run
    Object& root = scene.CreateRoot("AdOverlay");
    Kit::Fill(root);
    root.SetPersistent(true);
    root.SetSortingLayer(1000);
    root.AddComponent<AdOverlay>();
}

VideoAdsButton& MakeVideoAdsButton(Platform::Button& button, const std::string& id) {
    Object* holder = button.GetObject().Parent();
    Platform::Check(holder != nullptr, "a video button needs a parent to carry its video component");
    auto& video = holder->AddComponent<VideoAdsButton>();
    video.id = id;
    video.button = &button.GetObject();
    button.onClick.AddListener([&video] { video.OnButtonClicked(); });
    return video;
}

} // namespace Morvane::Zandrel

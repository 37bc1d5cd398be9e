#include "scenes/SettingsLooks.h"

#include "game/LocalizationManager.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/rateus/RateUsPopUp.h"
#include "popups/rateus/SupportPopUp.h"
#include "popups/settings/SettingsMenu.h"
#include "popups/settings/SettingsMenuLanguageButton.h"
#include "popups/themes/ButtonThemeContoller.h"
#include "popups/themes/MainScreenThemeManager.h"
#include "popups/themes/PopUpThemeController.h"
#include "scenes/FlowLookParts.h"
#include "scenes/Kit.h"
#include "scenes/PopupLooks.h"
#include "scenes/RewardLooks.h"
#include "screens/utilities/UIInputFieldHelper.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace Morvane::Zandrel {

using Kit::Anchor;
using Platform::Handle;
using Platform::Object;
using Platform::UIImage;
using Platform::UIText;
using namespace PopupPieces;

namespace {

constexpr float ButtonHeight = 150.f;
constexpr float GearBottom = 150.f; // the gear stands 40 units from the top, 110 tall
// The panel is as wide as its longest label needs, keeping the room after it (past the rounded edge) in
// every language; a label longer than the widest panel shrinks, and the others with it.
// The panel's rect runs from the screen's left edge, where it slides in from, and holds the card clear of
// that edge by the gear's margin.
constexpr float MenuMargin = 40.f;
constexpr glm::vec2 MenuPanel{540.f + MenuMargin, 790.f};
constexpr float RowInset = 30.f;   // the rows from the card's edges
constexpr float LabelLeft = 140.f; // the icon and the gap after it
constexpr float RowHeight = 130.f;
constexpr float DiscSide = 116.f;
// The icon fills about half its disc, as a finger-sized glyph reads at a glance.
constexpr float IconInset = DiscSide * 0.17f;
// A switch's track at the row's right end; its label ends that far and a gap short of it.
constexpr glm::vec2 SwitchTrack{120.f, 68.f};
constexpr float SwitchRoom = SwitchTrack.x + 24.f;
// From the longest label's end to the panel's edge: the switch and the row's inset, and a little more.
constexpr float LabelRoom = SwitchRoom + RowInset + 20.f;
constexpr float LeastMenuWidth = 500.f + MenuMargin, MostMenuWidth = 760.f + SwitchRoom + MenuMargin;
// The language sheet: a card standing the settings panel's margin clear of the screen's sides and bottom,
// holding its title and two rows of flags with their names, with as much room under the names as beside
// the flags.
constexpr glm::vec2 FlagCell{200.f, 200.f};
constexpr float FlagGap = 30.f;
constexpr float FlagsWidth = 4.f * FlagCell.x + 3.f * FlagGap;
constexpr float FlagRoom = (1080.f - 2.f * MenuMargin - FlagsWidth) / 2.f;
// The flags' top, under the sheet's title.
constexpr float FlagsTop = 164.f;
// The card's lip under its face; the names' descenders reach the foot of the flags' cells.
constexpr float SheetLip = 30.f;
constexpr float LanguageSheetHeight =
    FlagsTop + 2.f * FlagCell.y + FlagGap + FlagRoom + SheetLip + MenuMargin;

// A menu row: a round icon on the left and its label, the whole row pressable.
struct Row {
    Platform::Button& button;
    Object& icon;
    UIText& label;
};

// The switches' discs are green while on (the light off mark covers them when off); the others, which act
// and have no state, are in the neutral buttons' colour, so no disc reads as a switch that is off.
Row MenuRow(Object& panel, const std::string& name, int index, const std::string& icon,
            const std::string& labelKey, std::string fallback, Kind style = Kind::ButtonNeutral) {
    // Rows and labels stretch with the card's width.
    Object& row =
        Kit::Node(panel, name, Anchor::Top, {MenuMargin / 2.f, -RowInset - index * (RowHeight + 16.f)},
                  {-2.f * RowInset - MenuMargin, RowHeight});
    row.anchorMin.x = 0.f;
    row.anchorMax.x = 1.f;
    auto& hit = row.AddComponent<UIImage>();
    hit.color = glm::vec4(0.f);
    auto& round = RoundButton(row, "Icon", style, icon, DiscSide);
    Kit::Place(round.GetObject(), Anchor::Left, {0.f, 0.f}, round.GetObject().sizeDelta);
    if (Object* glyph = round.GetObject().Find("Icon")) Kit::Fill(*glyph, IconInset);
    if (style == Kind::ButtonNeutral) SoftenNeutralGlare(round.GetObject());
    // The disc is the row's picture, not a button of its own: a tap on it reaches the row.
    round.GetObject().AddComponent<Platform::CanvasGroup>().blocksRaycasts = false;
    Object& label = Kit::Node(row, "Label", Anchor::Right, {0.f, 0.f}, {-LabelLeft, RowHeight});
    label.anchorMin.x = 0.f;
    auto& text = LocalLabel(label, labelKey, std::move(fallback), 44);
    text.alignment = Platform::TextAnchor::MiddleLeft;
    text.bestFit = true;
    text.minSize = 26;
    auto& button = row.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(&hit);
    return {button, round.GetObject(), text};
}

// The "off" mark over a row's icon: the light disc of the negative buttons with the crossed-out icon,
// letting taps through.
Object& OffMark(Object& icon, const std::string& sprite) {
    Object& mark = Kit::Fill(icon.CreateChild("Off"));
    const Kit::Layers layers =
        Kit::LayeredPiece(mark, "round", glm::vec4(58.f), {0.5f, 0.5f, 0.5f, 0.5f}, false);
    layers.base->raycastTarget = false;
    Object& holder = Kit::Fill(mark.CreateChild("Icon"), IconInset);
    holder.anchoredPosition = {0.f, DiscSide * 0.04f};
    auto& image = holder.AddComponent<UIImage>(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    ThemeLayers(mark, Kind::ButtonNegative, layers).buttonIcon = &image;
    mark.SetActive(false);
    return mark;
}

// A switch's state both ways, as the row's off mark has it: on, a green track with the knob at the right;
// off, a grey track with the knob at the left.
class SwitchFollowsMark : public Platform::Component {
public:
    Handle<Object> mark, on, knob;
    void LateUpdate() override {
        const Object* off = mark.Get();
        Object* track = on.Get();
        Object* disc = knob.Get();
        if (!off || !track || !disc) return;
        const bool isOn = !off->ActiveSelf();
        if (track->ActiveSelf() != isOn) track->SetActive(isOn);
        const float travel = (SwitchTrack.x - SwitchTrack.y) / 2.f;
        disc->anchoredPosition.x = isOn ? travel : -travel;
    }
};

// The switch at the right end of a row whose icon carries `mark`; the label ends short of it.
void Switch(Row& row, Object& mark) {
    Object& label = *row.label.GetObject().Parent();
    label.sizeDelta.x -= SwitchRoom;
    label.anchoredPosition.x = -SwitchRoom;
    Object& holder = Kit::Node(*label.Parent(), "Switch", Anchor::Right, {0.f, 0.f}, SwitchTrack);
    FlowLook::Layer(holder, "Off", "bar_base", Kit::Palette::Navy.Faded(0.3f));
    auto& on = FlowLook::Layer(holder, "On", "bar_base", Kit::Palette::Green);
    const float knobSide = SwitchTrack.y - 14.f;
    auto& knob = Kit::Image(holder, "Knob", "Sprites/Kit/circle", Kit::Palette::White);
    Kit::Place(knob.GetObject(), Anchor::Center, {}, {knobSide, knobSide});
    knob.raycastTarget = false;
    auto& follows = holder.AddComponent<SwitchFollowsMark>();
    follows.mark = Handle<Object>(&mark);
    follows.on = Handle<Object>(&on.GetObject());
    follows.knob = Handle<Object>(&knob.GetObject());
}

// Each language by its own name, as a player looks for it whatever language the game shows now.
std::string_view OwnName(std::string_view code) {
    constexpr std::pair<std::string_view, std::string_view> names[] = {
        {"en", "English"},    {"de", "Deutsch"}, {"es", "Español"},   {"fr", "Français"}, {"it", "Italiano"},
        {"nl", "Nederlands"}, {"pl", "Polski"},  {"pt", "Português"}, {"se", "Svenska"}};
    for (const auto& [key, name] : names)
        if (key == code) return name;
    return code;
}

// The name under a flag button, following the button's language (a tap swaps it for the current one).
class LanguageCaption : public Platform::Cloneable<LanguageCaption> {
public:
    Handle<UIText> label;
    void RemapReferences(const Platform::CloneMap& map) override { label = map.Map(label); }
    void LateUpdate() override {
        const auto* button = GetObject().GetComponent<SettingsMenuLanguageButton>();
        UIText* text = label.Get();
        if (!button || !text || button->Language() == shown_) return;
        shown_ = button->Language();
        text->SetText(std::string(OwnName(shown_)));
    }

private:
    std::string shown_;
};

// Dims what lies behind a sliding panel as far as the panel has come in, so the panel reads as standing
// over the screen; a tap on the dimming sends the panel away. A panel slides by its own size: in from the
// left edge (hidden at minus its width, shown at 0) or up from the bottom (hidden at 0, shown at its
// height). When its width changes it keeps how far it has come, so a hidden panel stays out of sight.
// Hidden, the panel takes no taps: the language sheet waits just under the screen's bottom edge, which over
// a banner is where the banner stands.
class SlideCurtain : public Platform::Component {
public:
    Handle<Object> curtain;
    Handle<UIImage> image;
    Handle<Platform::CanvasGroup> taps;
    bool horizontal = false;
    float alpha = 0.6f;
    void LateUpdate() override {
        Object& panel = GetObject();
        const glm::vec2 size = panel.sizeDelta;
        if (horizontal && width_ > 0.f && size.x != width_) panel.anchoredPosition.x *= size.x / width_;
        width_ = size.x;
        Object* shade = curtain.Get();
        UIImage* dim = image.Get();
        if (!shade || !dim) return;
        const glm::vec2 at = panel.anchoredPosition;
        const float come = std::clamp(
            horizontal ? 1.f + at.x / std::max(size.x, 1.f) : at.y / std::max(size.y, 1.f), 0.f, 1.f);
        shade->SetActive(come > 0.f);
        dim->color.a = alpha * come;
        // On its way out neither the panel nor its dimming takes a tap: the screen under them does, so a
        // tap right after closing the menu is not lost.
        const bool leaving = come < come_;
        come_ = come;
        dim->raycastTarget = !leaving;
        if (auto* group = taps.Get()) group->blocksRaycasts = come > 0.f && !leaving;
    }

private:
    float width_ = 0.f;
    float come_ = 0.f;
};

// A see-through dimming over the whole screen, its alpha following `panel` as it slides; a tap
// on it calls `away`.
SlideCurtain& Curtain(Object& root, const std::string& name, Object& panel, std::function<void()> away) {
    Object& curtain = Kit::Fill(root.CreateChild(name));
    Kit::Fill(curtain, -400.f); // past the edges of any window shape
    auto& dim = curtain.AddComponent<UIImage>();
    Kit::Tint(dim, Kit::Palette::Navy.Faded(0.f));
    Kit::DimsScreen(dim);
    auto& tap = curtain.AddComponent<Platform::Button>();
    tap.targetGraphic = Handle<Platform::Graphic>(&dim);
    tap.pressedScale = 1.f;
    tap.onClick.AddListener(std::move(away));
    curtain.SetActive(false);
    auto& slide = panel.AddComponent<SlideCurtain>();
    slide.curtain = Handle<Object>(&curtain);
    slide.image = Handle<UIImage>(&dim);
    slide.taps = Handle<Platform::CanvasGroup>(&panel.AddComponent<Platform::CanvasGroup>());
    return slide;
}

void BuildLanguageSheet(Object& root, SettingsMenu& menu) {
    // Anchored to the bottom edge with its top there: hidden at y 0, shown at y = its height. The
    // settings panel's language row lies under its dimming.
    Object& sheet =
        Kit::Node(root, "LanguagePanel", Anchor::Bottom, {0.f, 0.f}, {1080.f, LanguageSheetHeight});
    sheet.pivot = {0.5f, 1.f};
    menu.languageMenuPanel = &sheet;
    const SlideCurtain& curtain = Curtain(root, "LanguageCurtain", sheet, [&menu] {
        if (menu.languageMenuVisible) menu.OnToggleLanguage(false);
    });
    // Over its curtain, and both over the coin pill: only the sheet and the gear, which closes the whole
    // menu, stay lit.
    sheet.SetAsLastSibling();
    for (Object* layer : {&sheet, curtain.curtain.Get()})
        layer->SetSortingLayer(BalanceLayer + 1);
    // A whole card clear of the bottom edge, so over a banner it ends above the banner's top instead of
    // running on under it.
    Object& back = Kit::Fill(sheet.CreateChild("Back"));
    back.sizeDelta = {-2.f * MenuMargin, -MenuMargin};
    back.anchoredPosition = {0.f, MenuMargin / 2.f};
    // Its title at the popups' one title size.
    CardLayers(back).popUpTitleText =
        &LocalLabel(Kit::Node(sheet, "Title", Anchor::Top, {0.f, -34.f}, {900.f, 110.f}), "txt_ui_language",
                    "Language", TitleSize);

    Object& area =
        Kit::Node(sheet, "Flags", Anchor::Top, {0.f, -FlagsTop}, {FlagsWidth, 2.f * FlagCell.y + FlagGap});
    auto& grid = area.AddComponent<Platform::GridLayout>();
    grid.cellSize = FlagCell;
    grid.spacing = {FlagGap, FlagGap};
    grid.constraint = Platform::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    menu.languagesAreaPanel = &area;

    // The flag in its frame, the language's own name under it.
    Object& flag = Kit::Node(sheet, "FlagTemplate", Anchor::Center, {}, FlagCell);
    auto& frame = Kit::Panel(flag, "Frame", Kit::Palette::Shade, 24.f, false);
    Kit::Place(frame.GetObject(), Anchor::Top, {}, {FlagCell.x, 150.f});
    Object& holder = Kit::Fill(frame.GetObject().CreateChild("Flag"), 16.f);
    auto& image = holder.AddComponent<UIImage>("Sprites/img_flag_en");
    image.preserveAspect = true;
    image.raycastTarget = false;
    auto& name = Kit::Label(flag, "Name", "", 36, Kit::Palette::Navy);
    Kit::Place(name.GetObject(), Anchor::Bottom, {}, {FlagCell.x + 20.f, 50.f});
    name.bestFit = true;
    name.minSize = 24;
    name.wrap = false;
    auto& button = flag.AddComponent<Platform::Button>();
    button.targetGraphic = Handle<Platform::Graphic>(&frame);
    // After the button: the flag button binds its tap when it wakes.
    flag.AddComponent<SettingsMenuLanguageButton>().flagIcon = &image;
    flag.AddComponent<LanguageCaption>().label = Handle<UIText>(&name);
    flag.SetActive(false);
    menu.languageIconTemplate = &flag;
}

} // namespace

SettingsMenu& BuildSettingsMenu(Object& parent, MainScreenThemeManager& theme) {
    Object& root = Kit::Fill(parent.CreateChild("SettingsMenu"));
    // Built asleep, so each part takes its theme colours once it is set up, and woken by the gear's first
    // tap.
    root.SetActive(false);
    auto& menu = root.AddComponent<SettingsMenu>();

    // At the left edge when shown, its own width further left when hidden.
    Object& panel =
        Kit::Node(root, "SettingsPanel", Anchor::TopLeft, {-MenuPanel.x, -GearBottom - 40.f}, MenuPanel);
    menu.settingsMenuPanel = &panel;
    Curtain(root, "SettingsCurtain", panel, [&menu] {
        if (menu.settingsMenuVisible) menu.OnToggleSettings(false);
    }).horizontal = true;
    panel.SetAsLastSibling();
    // A whole card, clear of the screen's edge.
    Object& back = Kit::Fill(panel.CreateChild("Back"));
    back.sizeDelta = {-MenuMargin, 0.f};
    back.anchoredPosition = {MenuMargin / 2.f, 0.f};
    // The main screen's theme colours the panel and its icons; the panel is flat, as the popups' cards are.
    const Kit::Layers layers =
        Kit::LayeredPiece(back, "popup", glm::vec4(64.f), glm::vec4(64.f / 400.f), false);
    theme.mainScreenSettingsPanelBackground.emplace_back(layers.base);
    for (UIImage* image : {layers.lip, layers.shade})
        theme.mainScreenSettingsPanelLine.emplace_back(image);
    // The switches' icons are the panel's; the other rows' icons are their neutral discs'.
    const auto panelIcon = [&theme](Row& row) {
        auto* button = row.icon.GetComponent<ButtonThemeContoller>();
        theme.mainScreenSettingsPanelIcons.push_back(button->buttonIcon);
        button->buttonIcon = nullptr;
    };

    Row sound =
        MenuRow(panel, "Sound", 0, "Sprites/icon_sound_on", "txt_sound_title", "Sound", Kind::ButtonPositive);
    menu.soundDisable = &OffMark(sound.icon, "Sprites/icon_sound_off");
    Switch(sound, *menu.soundDisable);
    panelIcon(sound);
    sound.button.onClick.AddListener([&menu] { menu.OnTapOnSound(); });
    Row notifications = MenuRow(panel, "Notifications", 1, "Sprites/icon_notification_on",
                                "txt_notifications_title", "Notifications", Kind::ButtonPositive);
    menu.notificationDisable = &OffMark(notifications.icon, "Sprites/icon_notification_off");
    Switch(notifications, *menu.notificationDisable);
    panelIcon(notifications);
    notifications.button.onClick.AddListener([&menu] { menu.OnTapOnNotifications(); });
    Row language = MenuRow(panel, "Language", 2, "Sprites/img_flag_en", "txt_ui_language", "Language");
    // The flag keeps its own colours: the theme does not tint it.
    language.icon.GetComponent<ButtonThemeContoller>()->buttonIcon = nullptr;
    Object* flagHolder = language.icon.Find("Icon");
    menu.languageIcon = flagHolder ? flagHolder->GetComponent<UIImage>() : nullptr;
    if (menu.languageIcon) Kit::Tint(*menu.languageIcon, Kit::Palette::White);
    language.button.onClick.AddListener([&menu] { menu.OnToggleLanguage(false); });
    Row rate = MenuRow(panel, "Rate", 3, "Sprites/icon_star", "txt_ui_rate_us", "Rate us");
    rate.button.onClick.AddListener([&menu] { menu.OnTapOnRateUs(); });
    Row contact = MenuRow(panel, "Contact", 4, "Sprites/icon_mail", "txt_ui_support", "Support");
    contact.button.onClick.AddListener([&menu] { menu.OnTapOnContactUs(); });
    Kit::WidthFollowsWidest(
        panel, {&sound.label, &notifications.label, &language.label, &rate.label, &contact.label},
        MenuMargin + RowInset + LabelLeft + LabelRoom, LeastMenuWidth, MostMenuWidth);
    Kit::OneCaptionSize(panel);

    BuildLanguageSheet(root, menu);
    return menu;
}

void BindSettingsGear(SettingsMenu& menu, Platform::Button& gear) {
    // Under the language sheet the gear is dimmed with the rest of the menu, yet it still closes the whole
    // menu there: a clear catcher over the sheet's dim passes its taps on to the gear.
    if (Object* curtain = menu.GetObject().Find("LanguageCurtain")) {
        Object& catcher = Kit::Fill(gear.GetObject().CreateChild("OverDim"));
        catcher.SetSortingLayer(BalanceLayer + 1);
        auto& hit = catcher.AddComponent<UIImage>();
        hit.color = glm::vec4(0.f);
        auto& press = catcher.AddComponent<Platform::Button>();
        press.targetGraphic = Handle<Platform::Graphic>(&hit);
        press.onClick.AddListener([&gear] { gear.onClick(); });
        catcher.SetActive(false);
        auto& shown = gear.GetObject().AddComponent<FlowLook::ShownLike>();
        shown.source = Handle<Object>(curtain);
        shown.target = Handle<Object>(&catcher);
    }
    Object* icon = gear.GetObject().Find("Icon");
    if (UIImage* image = icon ? icon->GetComponent<UIImage>() : nullptr) menu.settingsIcon = image;
    Handle<SettingsMenu> self(&menu);
    gear.onClick.AddListener([self] {
        SettingsMenu* m = self.Get();
        if (!m) return;
        if (!m->GetObject().ActiveSelf()) m->GetObject().SetActive(true);
        m->OnToggleSettings(false);
    });
}

namespace {

// A text field on a card: a soft well, the typed text and a hint while it is empty.
Platform::InputField& TextField(Object& card, const std::string& name, glm::vec2 offset, glm::vec2 size,
                                const std::string& hintKey, std::string hint, bool multiLine) {
    Object& object = Kit::Node(card, name, Anchor::Top, offset, size);
    auto& well = Kit::Panel(object, "Well", Kit::Palette::Navy.Faded(0.08f), 30.f, false);
    Kit::Fill(well.GetObject());
    Object& textArea = Kit::Fill(object.CreateChild("Text"), 28.f);
    auto& text =
        Kit::Label(textArea, "Value", "", 46, Kit::Palette::Navy, false, Platform::TextAnchor::UpperLeft);
    if (!multiLine) text.alignment = Platform::TextAnchor::MiddleLeft;
    Object& hintArea = Kit::Fill(object.CreateChild("Hint"), 28.f);
    auto& hintText = LocalLabel(hintArea, hintKey, std::move(hint), 46, false);
    hintText.alignment = text.alignment;
    Kit::Tint(hintText, Kit::Palette::Navy.Faded(0.4f));
    auto& field = object.AddComponent<Platform::InputField>();
    field.textComponent = &text;
    field.placeholder = &hintArea;
    field.lineType =
        multiLine ? Platform::InputField::LineType::MultiLine : Platform::InputField::LineType::SingleLine;
    field.SetCharacterLimit(multiLine ? 1000 : 120);
    // A cancelled keyboard puts the text from before back.
    object.AddComponent<UIInputFieldHelper>().inputField = Platform::Handle<Platform::InputField>(&field);
    return field;
}

struct Step {
    Object& panel;
};

Object& StepPanel(Object& card, const char* name) {
    Object& panel = Kit::Fill(card.CreateChild(name));
    panel.SetActive(false);
    return panel;
}

Platform::Button& PanelButton(Object& panel, const std::string& name, Kind style, const std::string& key,
                              std::string fallback, float x, float width = 400.f) {
    auto& button = StyledButton(panel, name, style, key, std::move(fallback), {width, ButtonHeight});
    Kit::Place(button.GetObject(), Anchor::Bottom, {x, 70.f}, button.GetObject().sizeDelta);
    return button;
}

// The rate popup's three steps, a question, the rating and the feedback form, each with its two buttons.
// Returns the call that shows one step and hides the others.
constexpr float StepCard = 840.f, FormCard = 1000.f;

std::function<void(Object*)> BindRateSteps(Popup& popup, RateUsPopUp& rate, Object& question,
                                           Object& ratePanel, Object& feedback) {
    Handle<Popup> self(&popup);
    // The card is as tall as the step it shows: the feedback form's fields need more room than a question.
    auto show = [&question, &ratePanel, &feedback](Object* panel) {
        question.SetActive(panel == &question);
        ratePanel.SetActive(panel == &ratePanel);
        feedback.SetActive(panel == &feedback);
        if (Object* card = question.Parent()) card->sizeDelta.y = panel == &feedback ? FormCard : StepCard;
    };
    auto close = [self] {
        if (Popup* p = self.Get()) p->OnCloseClicked(false);
    };
    PanelButton(question, "YesButton", Kind::ButtonPositive, "txt_ui_yes", "Yes", 215.f)
        .onClick.AddListener([&rate, &ratePanel, show] {
            rate.OnFancyRateYesClick();
            show(&ratePanel);
        });
    PanelButton(question, "NoButton", Kind::ButtonNegative, "txt_ui_no", "No", -215.f)
        .onClick.AddListener([&rate, &feedback, show] {
            rate.OnFancyRateNoClick();
            show(&feedback);
        });
    PanelButton(ratePanel, "NowButton", Kind::ButtonPositive, "txt_ui_rate_now", "Rate now", 215.f)
        .onClick.AddListener([&rate, close] {
            rate.OnRateNowClick();
            close();
        });
    PanelButton(ratePanel, "LaterButton", Kind::ButtonNegative, "txt_ui_later", "Later", -215.f)
        .onClick.AddListener([&rate, close] {
            rate.OnRateLaterClick();
            close();
        });
    PanelButton(feedback, "SendButton", Kind::ButtonPositive, "txt_ui_send", "Send", 215.f)
        .onClick.AddListener([&rate, close] {
            rate.OnFeedbackYesClick();
            close();
        });
    PanelButton(feedback, "NoThanksButton", Kind::ButtonNegative, "txt_ui_no_thanks", "No thanks", -215.f)
        .onClick.AddListener([&rate, close] {
            rate.OnFeedbackNoClick();
            close();
        });
    return show;
}

void BuildRatePopup(Object& parent) {
    Object& root = PopupRoot(parent, "rate");
    auto& popup = root.AddComponent<Popup>();
    popup.id = "rate";
    Card card = BuildCard(root, {CardWidth, StepCard}, "txt_ui_rate_us", "Rate us", true);
    auto& rate = card.object.AddComponent<RateUsPopUp>();

    // The question and the rating ask share one face: five stars over a line or two of text.
    const auto starStep = [&card](const char* name, const std::string& key, std::string fallback) -> Object& {
        Object& step = StepPanel(card.object, name);
        Object& stars = Kit::Node(step, "Stars", Anchor::Top, {0.f, -200.f}, {560.f, 130.f});
        for (int i = 0; i < 5; ++i) {
            Object& star =
                Kit::Node(stars, "Star" + std::to_string(i), Anchor::Left, {i * 110.f, 0.f}, {110.f, 110.f});
            Kit::Image(star, "Image", "Sprites/icon_star", Kit::Palette::Gold).raycastTarget = false;
        }
        auto& text = LocalLabel(Kit::Node(step, "Text", Anchor::Top, {0.f, -390.f}, {820.f, 160.f}), key,
                                std::move(fallback), 60, false);
        Kit::EvenLines(text);
        card.theme.popUpBodyText.emplace_back(&text);
        return step;
    };
    Object& question = starStep("Question", "txt_ui_rate_question", "Do you enjoy Zandrel?");
    Object& ratePanel = starStep("Rate", "txt_ui_rate_us_body", "Glad you enjoy it! Would you rate us?");
    Object& feedback = StepPanel(card.object, "Feedback");
    card.theme.popUpBodyText.emplace_back(
        &LocalLabel(Kit::Node(feedback, "Text", Anchor::Top, {0.f, -170.f}, {820.f, 90.f}),
                    "txt_ui_feedback_body", "Tell us what we could do better.", 46, false));
    rate.feedbackInput = &TextField(feedback, "FeedbackInput", {0.f, -280.f}, {820.f, 280.f},
                                    "txt_ui_message_hint", "Your message", true);
    rate.emailInput = &TextField(feedback, "EmailInput", {0.f, -590.f}, {820.f, 110.f}, "txt_ui_email_hint",
                                 "Your e-mail", false);

    const auto show = BindRateSteps(popup, rate, question, ratePanel, feedback);
    // Each step's two answers at one size, so a long one does not stand shrunk beside its partner; a short
    // pair ("Ja" / "Nee") keeps its full size whatever the feedback step's "Nee, bedankt" needs. The two
    // questions share one size, so the second does not jump from the first.
    for (Object* step : {&question, &ratePanel, &feedback}) {
        std::vector<Object*> buttons;
        for (const auto& part : step->Children())
            if (part->GetComponent<Platform::Button>()) buttons.push_back(part.get());
        Kit::OneCaptionSizeOverSteps(card.object, buttons);
    }
    Kit::OneCaptionSizeOverSteps(card.object, {question.Find("Text"), ratePanel.Find("Text")});
    auto& element = Finish(popup, root, card);
    // Every showing starts at the first question with empty fields, the hidden steps' texts in the
    // language of now so their sizes count.
    element.showStarted.Bind([&rate, &steps = card.object, &question, show] {
        for (LocalizationManager* label : steps.GetComponentsInChildren<LocalizationManager>(true))
            label->changeText();
        show(&question);
        if (auto* f = rate.feedbackInput.Get()) f->SetText("");
        if (auto* f = rate.emailInput.Get()) f->SetText("");
    });
}

void BuildSupportPopup(Object& parent) {
    Object& root = PopupRoot(parent, "support");
    auto& support = root.AddComponent<SupportPopUp>();
    support.id = "support";
    Card card = BuildCard(root, {CardWidth, 1200.f}, "txt_ui_support", "Support", true);
    // The card's own close button, which the support popup answers itself rather than the popup base.
    Platform::Button& close = *card.close;
    card.close = nullptr;
    close.onClick.AddListener([&support] { support.OnCloseButtonClick(); });
    BodyText(card, "txt_ui_support_body", "Something wrong? Write to us and we'll help.", {0.f, -160.f},
             {820.f, 130.f}, 46);
    support.supportInput = &TextField(card.object, "SupportInput", {0.f, -310.f}, {820.f, 400.f},
                                      "txt_ui_message_hint", "Your message", true);
    support.emailInput = &TextField(card.object, "EmailInput", {0.f, -740.f}, {820.f, 110.f},
                                    "txt_ui_email_hint", "Your e-mail", false);
    Object& status = Kit::Node(card.object, "Status", Anchor::Bottom, {0.f, 230.f}, {820.f, 110.f});
    auto& statusText = Kit::Label(status, "Text", "", 40, Kit::Palette::Orange, true);
    support.statusText = &statusText;
    statusText.GetObject().SetActive(false);

    auto& send =
        PanelButton(card.object, "SendButton", Kind::ButtonPositive, "txt_ui_send", "Send", 0.f, 560.f);
    support.sendButton = &send.GetObject();
    send.onClick.AddListener([&support] { support.OnSendButtonClick(); });
    Finish(support, root, card);
}

} // namespace

void BuildRateAndSupportPopups(Object& parent) {
    BuildRatePopup(parent);
    BuildSupportPopup(parent);
}

} // namespace Morvane::Zandrel

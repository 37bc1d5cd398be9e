/*
 * Slides the settings panel and its language list in and out and applies taps to the stored
 * settings. Opening first redraws marks and flags from the settings and then listens for language
 * taps; closing folds the language list and stops listening. The two visible flags, not the
 * progress of a slide, decide the direction, so a tap in mid-slide turns it round. OnDisable
 * closes whatever is still open.
 */
#include "popups/settings/SettingsMenu.h"

#include "game/GameManager.h"
#include "game/records/Settings.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UIImage.h"
#include "popups/PopupReports.h"
#include "popups/rateus/Outreach.h"
#include "popups/rewards/RewardDraw.h"
#include "popups/settings/SettingsMenuLanguageButton.h"
#include "screens/UIScreenController.h"

#include <cmath>

namespace Morvane::Zandrel {

namespace {

Settings* GameSettings() {
    if (!GameManager::Exists() || !GameManager::Instance()->HasRecords()) return nullptr;
    return &GameManager::Instance()->GameSettings();
}

float Seconds(bool instantAction) {
    return instantAction ? SettingsMenu::InstantSeconds : SettingsMenu::SlideSeconds;
}

void ShowFlag(const Platform::Handle<Platform::UIImage>& image, const std::string& code) {
    if (Platform::UIImage* i = image.Get()) i->SetSprite(SettingsMenuLanguageButton::FlagSprite(code));
}

} // namespace

void SettingsMenu::OnToggleSettings(bool instantAction) {
    Platform::Object* panel = settingsMenuPanel.Get();
    if (!panel) return;
    const float seconds = Seconds(instantAction);
    Platform::Tweens::Kill(*panel);
    // A full turn each way, from the nearest whole turn so quick taps do not leave the gear askew.
    float turnTo = 0.f;
    Platform::Object* gear = settingsIcon ? &settingsIcon->GetObject() : nullptr;
    if (gear) {
        Platform::Tweens::Kill(*gear);
        // A gear caught at 200 degrees counts as 360 (200 / 360 rounds to 1), one at 100 degrees
        // as 0; the new turn ends a full turn from there.
        turnTo = std::round(gear->localRotation / 360.f) * 360.f;
    }
    if (settingsMenuVisible) {
        // The call is a toggle, so without the test it would open a closed language list.
        if (languageMenuVisible) OnToggleLanguage(false);
        // Closed, the panel sits its own width to the left: one 300 wide rests at -300, and at 0
        // when open.
        Platform::Tweens::AnchorPosX(*panel, -panel->Size().x, seconds);
        if (gear) Platform::Tweens::Rotate(*gear, turnTo - 360.f, seconds);
        settingsMenuVisible = false;
        languageTaps_.Disconnect();
    } else {
        setupSettings();
        Platform::Tweens::AnchorPosX(*panel, 0.f, seconds);
        if (gear) Platform::Tweens::Rotate(*gear, turnTo + 360.f, seconds);
        settingsMenuVisible = true;
        Platform::Handle<SettingsMenu> self(this);
        languageTaps_ = SettingsMenuLanguageButton::OnTapOnLanguageButton.Connect(
            [self](SettingsMenuLanguageButton& button) {
                if (SettingsMenu* menu = self.Get()) menu->OnTapOnLanguage(button);
            });
    }
}

void SettingsMenu::OnToggleLanguage(bool instantAction) {
    Platform::Object* panel = languageMenuPanel.Get();
    if (!panel) return;
    Platform::Tweens::Kill(*panel);
    if (languageMenuVisible) {
        Platform::Tweens::AnchorPosY(*panel, 0.f, Seconds(instantAction));
        languageMenuVisible = false;
    } else {
        // Here 0 is the closed position and the panel's own height the open one, the reverse of
        // the settings panel.
        Platform::Tweens::AnchorPosY(*panel, panel->Size().y, Seconds(instantAction));
        languageMenuVisible = true;
    }
}

void SettingsMenu::setupSettings() {
    Settings* settings = GameSettings();
    if (!settings) return;
    // The mark means "off", so any value other than 1 shows it.
    if (Platform::Object* mark = soundDisable.Get()) mark->SetActive(settings->sound != 1);
    if (Platform::Object* mark = notificationDisable.Get()) mark->SetActive(settings->notification != 1);
    ShowFlag(languageIcon, settings->language);
    Platform::Object* area = languagesAreaPanel.Get();
    Platform::Object* templ = languageIconTemplate.Get();
    // The flags are built once and kept for later openings. The template has to sit outside this
    // area, or it would count as a child and nothing would be built.
    if (!area || !templ || area->ChildCount() > 0) return;
    for (const std::string& code : RewardDraw::Split(GameManager::LANGUAGE_LIST, ';')) {
        // The current language is left out because languageIcon already shows it.
        if (code == settings->language) continue;
        Platform::Object& copy = Platform::Object::Instantiate(*templ, area);
        copy.SetName("Flag_" + code);
        copy.SetActive(true);
        if (auto* button = copy.GetComponent<SettingsMenuLanguageButton>()) {
            button->SetLanguage(code);
            ShowFlag(button->flagIcon, code);
        }
    }
}

void SettingsMenu::OnTapOnLanguage(SettingsMenuLanguageButton& button) {
    Settings* settings = GameSettings();
    if (!settings) return;
    const std::string chosen = button.Language();
    if (chosen.empty() || chosen == settings->language || languageChange_.Holding()) return;
    // Copied before the change, since the settings may hold the new code afterwards. With "en" in
    // use and "de" tapped, the icon takes "de" and the tapped button "en".
    const std::string previous = settings->language;
    // A language whose texts do not load is not taken: the flags stay as they are.
    if (!GameManager::Instance()->ChangeLanguage(chosen)) return;
    // Started only after a successful change, so a language that failed to load can be tried again
    // at once.
    languageChange_.Start();
    ShowFlag(languageIcon, chosen);
    // The tapped flag becomes the one left behind, so the list always holds every other language.
    button.SetLanguage(previous);
    ShowFlag(button.flagIcon, previous);
}

void SettingsMenu::OnTapOnSound() {
    Settings* settings = GameSettings();
    Platform::Object* mark = soundDisable.Get();
    if (!settings || !mark) return;
    mark->SetActive(!mark->ActiveSelf());
    // The value is read back from the mark just switched, so what is shown and what is stored
    // agree: 0 with the mark, 1 without.
    settings->sound = mark->ActiveSelf() ? 0 : 1;
    settings->saveSettingsToMemory();
}

void SettingsMenu::OnTapOnNotifications() {
    Settings* settings = GameSettings();
    Platform::Object* mark = notificationDisable.Get();
    if (!settings || !mark) return;
    mark->SetActive(!mark->ActiveSelf());
    settings->SetNotification(mark->ActiveSelf() ? 0 : 1);
}

void SettingsMenu::OnTapOnRateUs() {
    PopupDesign("MainMenu", "Tap", {"RateUs"});
    Outreach::OpenStorePage();
}

void SettingsMenu::OnTapOnContactUs() {
    PopupDesign("MainMenu", "Tap", {"ContactUs"});
    if (UIScreenController::Exists())
        UIScreenController::Instance()->ShowPopup(UIScreenController::supportPopUp, false);
}

// True means the press was used up. With both panels open, the first press closes the languages,
// the second the settings, and a third returns false.
bool SettingsMenu::OnBackPressed() {
    if (languageMenuVisible) {
        OnToggleLanguage(false);
        return true;
    }
    if (!settingsMenuVisible) return false;
    OnToggleSettings(false);
    return true;
}

void SettingsMenu::OnDisable() {
    // The language list goes first: left to OnToggleSettings, it would close with the slow slide
    // even when the settings close instantly.
    if (languageMenuVisible) OnToggleLanguage(true);
    if (settingsMenuVisible) OnToggleSettings(true);
}

} // namespace Morvane::Zandrel

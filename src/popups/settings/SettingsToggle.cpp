/*
 * Ties a toggle control to the sound or notification setting, with the stored value inverted.
 * Enabling reads the record into toggleEnabled and the control before it listens; each tap then
 * flips toggleEnabled, stores the result and sets the control to match.
 */
#include "popups/settings/SettingsToggle.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/records/Settings.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIText.h"
#include "popups/PopupReports.h"

namespace Morvane::Zandrel {

namespace {
GameManager* Game() {
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm && gm->HasRecords() ? gm : nullptr;
}
} // namespace

SettingsToggle::SettingsToggle(const SettingsToggle& other)
    : Platform::Cloneable<SettingsToggle>(other), id(other.id), toggle(other.toggle), text(other.text),
      toggleEnabled(other.toggleEnabled) {}

void SettingsToggle::RemapReferences(const Platform::CloneMap& map) {
    toggle = map.Map(toggle);
    text = map.Map(text);
}

void SettingsToggle::OnEnable() {
    Platform::Toggle* control = toggle.Get();
    if (!control) return;
    // Enabling can happen again and again: with two listeners one tap would flip the state twice
    // and end where it began.
    control->onValueChanged.RemoveAllListeners();
    GameManager* gm = Game();
    if (gm && (id == "sound" || id == "notifications")) {
        const Settings& settings = gm->GameSettings();
        const bool sound = id == "sound";
        // A stored 1 gives false here, a stored 0 gives true.
        toggleEnabled = (sound ? settings.sound : settings.notification) == 0;
        if (Platform::UIText* label = text.Get())
            if (gm->Initialized())
                label->SetText(gm->GameLocalization().getLocalizationEntry(
                    sound ? "txt_sound_title" : "txt_notifications_title"));
    }
    control->SetIsOnWithoutNotify(toggleEnabled);
    Platform::Handle<SettingsToggle> self(this);
    control->onValueChanged.AddListener([self](bool value) {
        if (SettingsToggle* t = self.Get()) t->OnValueChanged(value);
    });
}

// The control's value is ignored and toggleEnabled is flipped instead: from a stored 1 (toggle
// off) a tap makes it true and stores 0.
void SettingsToggle::OnValueChanged(bool) {
    toggleEnabled = !toggleEnabled;
    GameManager* gm = Game();
    if (gm && id == "sound") {
        PopupDesign("MainMenu", "Tap", {"Sound"});
        gm->GameSettings().sound = toggleEnabled ? 0 : 1;
        gm->GameSettings().saveSettingsToMemory();
    } else if (gm && id == "notifications") {
        PopupDesign("MainMenu", "Tap", {"Notifications"});
        gm->GameSettings().SetNotification(toggleEnabled ? 0 : 1);
    }
    // Set without notifying, or the listener would run this method again and flip the state back.
    if (Platform::Toggle* control = toggle.Get()) control->SetIsOnWithoutNotify(toggleEnabled);
}

} // namespace Morvane::Zandrel

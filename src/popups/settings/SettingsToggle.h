#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class Toggle;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// A sound or notifications switch that can stand anywhere: the toggle is on while the setting is off.
class SettingsToggle : public Platform::Cloneable<SettingsToggle> {
public:
    std::string id; // "sound" or "notifications"
    Platform::Handle<Platform::Toggle> toggle;
    Platform::Handle<Platform::UIText> text;
    bool toggleEnabled = false;

    SettingsToggle() = default;
    SettingsToggle(const SettingsToggle& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEnable() override;
    void OnValueChanged(bool value);
};

} // namespace Morvane::Zandrel

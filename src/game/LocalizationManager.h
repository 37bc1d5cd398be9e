#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"

#include <functional>
#include <optional>

namespace Morvane::Platform {
class UIText;
}

namespace Morvane::Zandrel {

class Localization;

// Gives the label on its object the text whose key is the object's name, and keeps it current when
// the language changes.
class LocalizationManager : public Platform::Cloneable<LocalizationManager> {
public:
    // Where labels read the current table: none while no game manager exists, a null table while the
    // game manager has none. The game manager sets it once.
    using TableSource = std::function<std::optional<const Localization*>()>;
    static void SetTableSource(TableSource source);
    // Raised by the game manager once the new language's table is in place.
    static Platform::Event<>& OnLanguageChanged();

    LocalizationManager() = default;
    LocalizationManager(const LocalizationManager& other);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // Reads the label's text again from the current table.
    void changeText();

    Platform::UIText* text = nullptr;

private:
    Platform::ScopedConnection subscription_;
};

} // namespace Morvane::Zandrel

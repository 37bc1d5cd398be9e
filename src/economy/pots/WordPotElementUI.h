#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <string>

namespace Morvane::Platform {
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One row of the word-pot popup: the word and its coin icon, plain or multiplied.
class WordPotElementUI : public Platform::Cloneable<WordPotElementUI> {
public:
    Platform::Handle<Platform::UIImage> iconDoubled;
    Platform::Handle<Platform::UIImage> iconNormal;
    Platform::Handle<Platform::UIText> word;

    Platform::UIText* Word() const { return word.Get(); }

    // "" shows the plain icon; "2", "3"... the coins icon of that multiplier.
    void setIconMultiplied(const std::string& multiplied);
    void RemapReferences(const Platform::CloneMap& map) override;
};

} // namespace Morvane::Zandrel

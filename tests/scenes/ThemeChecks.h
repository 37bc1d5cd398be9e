#pragma once

// What the theme tests of the scenes share: a theme with a colour of its own in every slot, and the check
// that a scene shows only the theme's colours outside its pictures.
#include "platform/scene/Graphic.h"
#include "platform/scene/Object.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "popups/themes/ThemeManagerThemeItemScriptable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace Morvane::Zandrel::ThemeChecks {

using Theme = ThemeManagerThemeItemScriptable;

// A colour's relative luminance, and the contrast ratio of two colours (1 to 21), as the web's rule counts
// them.
inline float Luminance(glm::vec3 c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
inline float Contrast(glm::vec3 a, glm::vec3 b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A theme whose every colour is its own: field i gets (i % 16, i / 16) in red and green, and `tag` in blue
// tells the test themes apart.
inline std::shared_ptr<Theme> DistinctTheme(const Theme& base, std::string id, float tag) {
    auto theme = std::make_shared<Theme>(base);
    theme->themeID = std::move(id);
    const auto& names = Theme::ColorNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        *theme->ColorByName(names[i]) = {static_cast<float>(i % 16) / 15.f, static_cast<float>(i / 16) / 17.f,
                                         tag, 1.f};
    return theme;
}

// Every shown text and every shown kit piece under `root` wears a colour of the theme, at any strength;
// only pictures (sprites outside the kit) may keep colours of their own, and the parts that `ownColours`
// names.
inline void
ExpectOnlyPicturesKeepTheirColours(Platform::Object& root, const Theme& theme, std::string_view where,
                                   const std::function<bool(const Platform::Graphic&)>& ownColours = {}) {
    std::set<std::array<float, 3>> worn;
    for (std::string_view name : Theme::ColorNames()) {
        const glm::vec4 color = *theme.ColorByName(name);
        worn.insert({color.r, color.g, color.b});
    }
    int checked = 0;
    for (Platform::Graphic* graphic : root.GetComponentsInChildren<Platform::Graphic>()) {
        // Particles take their colours over their life, not from the graphic's tint.
        if (!graphic->ActiveAndEnabled() || graphic->color.a == 0.f ||
            dynamic_cast<Platform::ParticleSystem*>(graphic))
            continue;
        const auto* image = dynamic_cast<Platform::UIImage*>(graphic);
        const bool picture =
            image && !image->Sprite().empty() && !image->Sprite().starts_with("Sprites/Kit/");
        if (picture || (ownColours && ownColours(*graphic))) continue;
        ++checked;
        EXPECT_TRUE(worn.contains({graphic->color.r, graphic->color.g, graphic->color.b}))
            << where << ": " << graphic->GetObject().Path();
    }
    EXPECT_GT(checked, 10) << where;
}

} // namespace Morvane::Zandrel::ThemeChecks

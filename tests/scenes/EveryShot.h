#pragma once
// The picture tool's stage as the scene tests open it, and the walk over one part of its catalogue that the
// picture-wide tests make.
#include "../../tools/shots/Catalog.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace Morvane::Zandrel::Testing {

// Headless, on the shipped assets, at a phone's size unless told otherwise. Ten frames a virtual second end
// each animation where it would end, in few frames.
inline Shots::StageSettings TestStage(const std::string& language = "en", glm::ivec2 pixels = {540, 960},
                                      bool banner = false) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Shots::StageSettings settings;
    settings.language = language;
    settings.pixels = pixels;
    settings.banner = banner;
    settings.assets = std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets";
    settings.frameSeconds = 1.f / 10.f;
    return settings;
}

// Opens the catalogue's picture `id`; the test fails where the catalogue lacks it or it does not show.
inline void TakeShot(Shots::Stage& stage, const std::string& id) {
    const auto catalog = Shots::Catalog();
    const auto shot = std::ranges::find(catalog, id, &Shots::Shot::id);
    ASSERT_NE(shot, catalog.end()) << id;
    ASSERT_EQ(stage.Take(*shot), Shots::Stage::Opened::Shown) << id;
}

// Takes every `step`-th picture from `first` and calls onShown(shot, count) for each one that shows;
// returns how many showed. A part another step has still to add is not the caller's fault.
template <class OnShown>
int TakeEveryShot(Shots::Stage& stage, std::size_t first, std::size_t step, OnShown&& onShown) {
    int shown = 0;
    const auto catalog = Shots::Catalog();
    for (std::size_t i = first; i < catalog.size(); i += step) {
        const Shots::Shot& shot = catalog[i];
        const Shots::Stage::Opened opened = stage.Take(shot);
        if (opened == Shots::Stage::Opened::Lacking) continue;
        EXPECT_EQ(opened, Shots::Stage::Opened::Shown) << shot.id << " did not show";
        if (opened != Shots::Stage::Opened::Shown) continue;
        onShown(shot, ++shown);
    }
    return shown;
}

} // namespace Morvane::Zandrel::Testing

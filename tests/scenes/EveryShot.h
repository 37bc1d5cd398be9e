#pragma once
// Walks one part of the picture catalogue on a stage, as the picture-wide scene tests do.
#include "../../tools/shots/Catalog.h"

#include <cstddef>
#include <gtest/gtest.h>

namespace Morvane::Zandrel::Testing {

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

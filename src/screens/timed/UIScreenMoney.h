#pragma once

#include "screens/UIScreen.h"

#include <string>

namespace Morvane::Zandrel {

// A page of the timed scene: a reduced screen with the same four hooks, called by the timed controller at
// the same points. It has no coin holder, no banner and no back key of its own.
class UIScreenMoney : public UIScreen {
public:
    void Initialize() override;
    void OnBeforeShowing(const ScreenData& data) override;
    void OnAfterShowing(const ScreenData& data) override;
    void OnBeforeHidding() override;
    std::string_view ClassName() const override { return "UIScreenMoney"; }
};

} // namespace Morvane::Zandrel

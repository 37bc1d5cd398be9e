#include "platform/ui/Screen.h"

#include "platform/scene/Engine.h"

namespace Morvane::Platform {

namespace {

std::optional<RectF>& Override() {
    static std::optional<RectF> area;
    return area;
}

} // namespace

RectF Screen::SafeArea() {
    if (Override()) return *Override();
    return {{0, 0}, glm::vec2(Engine::Instance().WindowSize())};
}

void Screen::SetSafeArea(std::optional<RectF> area) {
    Override() = area;
}

} // namespace Morvane::Platform

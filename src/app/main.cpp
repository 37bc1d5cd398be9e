// Entry point: the host parses the options, opens the window and runs the scenes.
#include "platform/host/Host.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace {

using namespace Morvane::Platform;

// The title splash until the game's start-up scene takes its place.
void BuildTitleSplash(Scene& scene) {
    Object& root = scene.CreateRoot("TitleSplash");
    auto& ground = root.AddComponent<UIImage>();
    ground.color = {0x12 / 255.f, 0xa5 / 255.f, 0xb0 / 255.f, 1.f};
    ground.raycastTarget = false;

    Object& title = root.CreateChild("Title");
    title.sizeDelta = {1000.f, 300.f};
    auto& text = title.AddComponent<UIText>("Zandrel");
    text.font = Font::Bold();
    text.bold = true;
    text.fontSize = 200;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0x00 / 255.f, 0x2a / 255.f, 0x37 / 255.f, 1.f};
    text.raycastTarget = false;
}

std::string StartGame(Engine& engine, const HostOptions&) {
    engine.Scenes().Register("TitleSplash", BuildTitleSplash);
    return "TitleSplash";
}

} // namespace

int main(int argc, char** argv) {
    return RunHost(argc, argv, ZANDREL_VERSION, StartGame);
}

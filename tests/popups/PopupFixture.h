/*
 * Brings up a game manager, then builds a cut-down main scene around a screen controller, so popup
 * tests can drive real popups with taps and read what was reported. The manager has to come first,
 * since its records are checked and the player's progress set before any scene object is built.
 * The controller is wired by hand with its screens, curtain and popups. Tests then step time with
 * Frame and Run, and look things up below the popup layer.
 */
#pragma once

#include "game/GameFixture.h"
#include "game/GameManager.h"
#include "game/records/Player.h"
#include "platform/scene/Input.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/tween/PanelAnimation.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/Popup.h"
#include "scenes/PopupLooks.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace Morvane::Zandrel::Testing {

// The shipped content and a started game, the screen controller with three plain screens, its curtain and
// dimming background, and this step's popups and banner as the main scene builds them.
class PopupFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        // The error state is kept per class, not per manager, so it is cleared before this test's
        // manager is created.
        GameManager::ClearFatalErrorForTesting();
        gm = &engine_->Canvas().CreateChild("GameManager").AddComponent<GameManager>();
        // The new manager gets one frame before its records are checked, and Init is called only
        // once they are there.
        Frame();
        ASSERT_TRUE(gm->HasRecords());
        gm->Init();
        ASSERT_TRUE(gm->Initialized());
        gm->PlayerInfo().setTutorialBoardCompleted(4); // start on the main screen

        Platform::Scene scene("Main", engine_->Canvas());
        BuildThemeManager(scene);
        Platform::Object& root = scene.CreateRoot("Main");
        controller = &root.CreateChild("Controller").AddComponent<UIScreenController>();
        for (const char* id : {"main", "game", "tournament"}) {
            Platform::Object& o = root.CreateChild(id);
            o.AddComponent<Platform::PanelAnimation>();
            auto& screen = o.AddComponent<UIScreen>();
            screen.id = id;
            controller->uiScreens.emplace_back(&screen);
        }
        curtain = &root.CreateChild("Curtain").AddComponent<Platform::UIImage>();
        controller->hideContentBackgroundCurtain = curtain;
        dim = &root.CreateChild("Dim").AddComponent<Platform::UIImage>();
        controller->hideContentBackground = dim;
        Platform::Object& holder = root.CreateChild("Balance");
        controller->hardCurrencyBalanceText = &holder.CreateChild("Text").AddComponent<Platform::UIText>("0");
        Platform::Object& coin = root.CreateChild("Coin");
        coin.AddComponent<Platform::UIImage>();
        coin.SetActive(false);
        controller->coinTemplate = &coin;
        layer = &root.CreateChild("Popups");
        BuildPopups(*layer);
        BuildTopModal(*layer);
        // Both builders have filled the layer by now, so one walk for each type finds what the
        // controller needs before the first frame with the scene.
        for (Popup* popup : layer->GetComponentsInChildren<Popup>())
            controller->popups.emplace_back(popup);
        for (Modal* modal : layer->GetComponentsInChildren<Modal>())
            controller->modals.emplace_back(modal);
        Frame();
        // Count searches this same record, so what set-up reported is taken out last, after the
        // frame above.
        record_->Take();
    }

    void Frame(float seconds = 1.f / 60) { engine_->Frame(seconds); }
    // Steps whole frames until their sum reaches the given time, so it can overrun by part of a
    // frame: 0.01 s still runs a full sixtieth, and zero runs nothing.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.f / 60)
            Frame();
    }
    // Passes true so that popups on inactive objects are found too; an unknown id throws instead
    // of handing back a null.
    Popup& PopupOf(const std::string& id) {
        for (Popup* popup : layer->GetComponentsInChildren<Popup>(true))
            if (popup->id == id) return *popup;
        throw std::runtime_error("no popup " + id);
    }
    Platform::Object& Find(const std::string& path) {
        Platform::Object* found = layer->FindPath(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    // A press and release at the centre of the object's rect.
    void Tap(const Platform::Object& object) {
        // A quarter of each of the four corners adds up to the centre, even when the rect is
        // scaled or rotated.
        glm::vec2 centre{0.f};
        for (glm::vec2 corner : object.WorldCorners())
            centre += corner / 4.f;
        const glm::vec2 px = engine_->CanvasToPixel(centre);
        engine_->InjectPointer(0, Platform::PointerPhase::Down, px);
        Frame();
        engine_->InjectPointer(0, Platform::PointerPhase::Up, px);
        Frame();
    }
    // Matches any part of a line, so "PopUp:Hiding" counts the hiding of every popup and
    // "PopUp:Hiding:retry" that of one.
    int Count(const std::string& design) const {
        return static_cast<int>(std::ranges::count_if(
            record_->lines, [&](const std::string& l) { return l.find(design) != std::string::npos; }));
    }

    // These point into the engine's object tree and own nothing.
    GameManager* gm = nullptr;
    UIScreenController* controller = nullptr;
    Platform::UIImage *curtain = nullptr, *dim = nullptr;
    Platform::Object* layer = nullptr;
};

} // namespace Morvane::Zandrel::Testing

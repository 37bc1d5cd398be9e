// The popups in the real main scene, drawn headless: a cream card over the dimmed game screen.
#include "platform/core/Resources.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/StartUp.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneWalk.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "popups/TutorialPopUp.h"
#include "scenes/StartupScenes.h"
#include "screens/UIScreenController.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace Morvane::Zandrel {
namespace {

struct Rgb {
    int r, g, b;
};
Rgb At(const Platform::Image& image, glm::vec2 px) {
    const std::uint32_t p = image.Pixel(static_cast<int>(px.x), static_cast<int>(px.y));
    return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff)};
}
int Brightness(Rgb c) {
    return c.r + c.g + c.b;
}

// Each object's place in the canvas's drawing order, as the renderer walks it.
class DrawOrder {
public:
    explicit DrawOrder(const Platform::Object& canvas) { walk_.Collect(canvas, glm::mat3(1.f)); }
    std::ptrdiff_t operator()(const Platform::Object* object) const {
        const auto& items = walk_.Items();
        const auto at = std::ranges::find(items, object, &Platform::SceneWalk::Item::object);
        EXPECT_NE(at, items.end()) << (object ? object->Path() : "none");
        return at - items.begin();
    }

private:
    Platform::SceneWalk walk_;
};

class PopupRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dataDir_ = std::filesystem::temp_directory_path() / ("zandrel-popups-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        host_.dataDir = dataDir_;
        const auto prepared = Platform::PrepareStartUp(host_, true);
        ASSERT_TRUE(prepared.Ok()) << prepared.error;
        Platform::Resources::SetRoot(std::filesystem::path(ZANDREL_SOURCE_DIR) / "assets");
        Platform::HeadlessSettings settings;
        settings.windowPixels = {540, 960};
        runner_ = std::make_unique<Platform::HeadlessRunner>(settings);
        ASSERT_TRUE(runner_->Start([](Platform::Engine& engine,
                                      const Platform::HostOptions&) { return RegisterStartupScenes(engine); },
                                   host_));
        ASSERT_TRUE(runner_->StepUntil(
            [] {
                return UIScreenController::Exists() && UIScreenController::Instance()->CurrentScreen() &&
                       UIScreenController::Instance()->CurrentScreen()->id == "game";
            },
            1200));
        runner_->RunFor(1.5);
    }
    void TearDown() override {
        runner_.reset();
        std::filesystem::remove_all(dataDir_);
    }
    // Set ZANDREL_SHOTS to a folder to look at the frames.
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("ZANDREL_SHOTS")) {
            ASSERT_TRUE(runner_->Screenshot(std::filesystem::path(folder) / name).Ok());
        }
    }
    Platform::Image Frame() {
        auto image = runner_->GetEngine().CaptureFrame();
        EXPECT_TRUE(image);
        return image ? *image : Platform::Image{};
    }
    glm::vec2 Px(glm::vec2 canvas) { return runner_->GetEngine().CanvasToPixel(canvas); }

    std::filesystem::path dataDir_;
    Platform::HostOptions host_;
    std::unique_ptr<Platform::HeadlessRunner> runner_;
};

TEST_F(PopupRenderTest, CardsShowCreamOverTheDimmedScreenAndTheTutorialAndBannerShow) {
    const Platform::Image before = Frame();
    for (const char* id : {"retry", "freeHint", "freeCoins"}) {
        UIScreenController::Instance()->ShowPopup(id, false);
        runner_->RunFor(0.6);
        Shot(std::string("popup_") + id + ".png");
        const Platform::Image shown = Frame();
        // The card's face, between its title and its body, is cream.
        const Rgb face = At(shown, Px({-300.f, 100.f}));
        EXPECT_GT(face.r, 235) << id;
        EXPECT_GT(face.g, 235) << id;
        EXPECT_GT(face.b, 215) << id;
        // Outside the card the screen is dimmed.
        // Beside the board, clear of the bubble that stands over the row.
        const glm::vec2 corner = Px({-500.f, -300.f});
        EXPECT_LT(Brightness(At(shown, corner)), Brightness(At(before, corner)) - 60) << id;
        UIScreenController::Instance()->HidePopup(id, false);
        runner_->RunFor(0.6);
    }
    const Rgb after = At(Frame(), Px({-500.f, -650.f}));
    EXPECT_EQ(Brightness(after), Brightness(At(before, Px({-500.f, -650.f}))))
        << "the curtain goes with the popup";

    // The banner and the tutorial, to look at.
    UIScreenController::Instance()->ShowModal("topModal", "Piggy bank full! Tap to empty it", 3.f, false,
                                              ModalStyle::Positive, false, {});
    runner_->RunFor(0.6);
    Shot("banner.png");
    runner_->RunFor(3.f);
    auto* tutorial = runner_->GetEngine().Canvas().GetComponentInChildren<TutorialPopUp>(true);
    ASSERT_TRUE(tutorial);
    tutorial->setUpPowerUpTutorial(GameManager::PowerUpType::hint, 0);
    UIScreenController::Instance()->ShowPopup("tutorial", true);
    runner_->RunFor(0.6);
    Shot("tutorial_powerup.png");
    {
        // The lit button's free count draws over the ring round the button, whole.
        const DrawOrder drawn(runner_->GetEngine().Canvas());
        const Platform::Object* count = tutorial->tutorialPowerUpTypeHintBalanceText->GetObject().Parent();
        EXPECT_GT(drawn(count), drawn(tutorial->tutorialPowerUpHandObject->FindPath("Rings/Outer")));
    }
    // Over the board, clear of the bubble that covers its bottom row.
    const glm::vec2 corner = Px({-500.f, 600.f});
    EXPECT_LT(Brightness(At(Frame(), corner)), Brightness(At(before, corner)) - 60)
        << "the tutorial's curtain";
    tutorial->onTutorialClose();
    tutorial->setUpWordPotTutorial(0);
    UIScreenController::Instance()->ShowPopup("tutorial", true);
    runner_->RunFor(0.6);
    Shot("tutorial_wordpot.png");
    EXPECT_TRUE(UIScreenController::Instance()->CurrentPopUp());
}

// A popup opened while the board's banner shows dims the banner with the rest of the screen rather than
// leaving it bright over the card; the notice, which tells of what was just tried, stays over the dim.
TEST_F(PopupRenderTest, APopupOpenedOverTheBoardsBannerDimsItButNotTheNotice) {
    UIScreenController& screens = *UIScreenController::Instance();
    screens.ShowModal(UIScreenController::topModal, "Already in the word pot", 5.f, true, ModalStyle::Neutral,
                      false, {});
    screens.ShowNotice("The link could not be opened");
    runner_->RunFor(0.4);
    screens.ShowPopup(UIScreenController::retryPopUp, false);
    runner_->RunFor(0.6);
    const DrawOrder drawn(runner_->GetEngine().Canvas());
    const Platform::UIImage* curtain = screens.HideContentBackgroundCurtain();
    ASSERT_TRUE(curtain);
    int checked = 0;
    for (const Modal* modal : runner_->GetEngine().Canvas().GetComponentsInChildren<Modal>()) {
        const auto shown = drawn(&modal->background->GetObject());
        const auto dim = drawn(&curtain->GetObject());
        if (modal->id == UIScreenController::topModal) {
            EXPECT_LT(shown, dim) << "the banner over the dim";
        } else if (modal->id == UIScreenController::noticeModal) {
            EXPECT_GT(shown, dim) << "the notice under the dim";
        }
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

} // namespace
} // namespace Morvane::Zandrel

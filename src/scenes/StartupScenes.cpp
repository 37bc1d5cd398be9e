/*
 * Builds the opening scenes and gives the engine a builder function for each of five scene names,
 * two of them taken from the timed and builder scene headers. The first two scenes share one title
 * splash and differ in its caption and in the components put beside it. The main scene gets its
 * sound manager before its own content. Registration only hands the builders over and returns the
 * name of the scene to open first.
 */
#include "scenes/StartupScenes.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "game/RemoteSettingsManager.h"
#include "game/SoundManager.h"
#include "game/StartupComponents.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scenes/AdLooks.h"
#include "scenes/BuilderScene.h"
#include "scenes/Kit.h"
#include "scenes/MainScene.h"
#include "scenes/TimedScene.h"
#include "services/ads/MobileAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServerManager.h"

namespace Morvane::Zandrel {

namespace {

// Teal ground with two soft glows, the title and a caption, as the main scene opens on.
void BuildTitleSplash(Platform::Object& root, std::string_view captionText, const char* captionName) {
    auto& ground = root.AddComponent<Platform::UIImage>();
    Kit::Tint(ground, Kit::Palette::Teal);
    ground.raycastTarget = false;
    const auto [glowTop, glowBottom] = Kit::GroundGlows(root, "GlowTop", "GlowBottom");
    Kit::Tint(*glowTop, Kit::Palette::White.Faded(0.22f));
    Kit::Tint(*glowBottom, Kit::Palette::Green.Faded(0.25f));

    // The boxes don't overlap: the title, 300 tall around 120, reaches down to -30, and the
    // caption, 110 tall around -120, reaches up to -65.
    Platform::Object& title = Kit::Node(root, "Title", Kit::Anchor::Center, {0.f, 120.f}, {1000.f, 300.f});
    auto& text = Kit::Label(title, "Text", "Zandrel", 200);
    text.raycastTarget = false;
    Platform::Object& caption =
        Kit::Node(root, captionName, Kit::Anchor::Center, {0.f, -120.f}, {900.f, 110.f});
    // The label gets its own copy of the text, so the caller's view need only last for this call.
    auto& loading =
        Kit::Label(caption, "Text", std::string(captionText), 60, Kit::Palette::Navy.Faded(0.7f), false);
    loading.raycastTarget = false;
}

} // namespace

void BuildPreStartScene(Platform::Scene& scene) {
    BuildTitleSplash(scene.CreateRoot("TitleSplash"), LoadingCaptionsFor(LoadingCaptionsLanguage()).loading,
                     "Loading");
    scene.CreateRoot("PreStart").AddComponent<PreStart>();
    // The managers of the whole run; they start in this order, so analytics is up before the game manager.
    Platform::Object& managers = scene.CreateRoot("Managers");
    managers.AddComponent<AnalyticsManager>();
    managers.AddComponent<ServerManager>();
    managers.AddComponent<RemoteSettingsManager>();
    managers.AddComponent<MobileAdsManager>();
    auto& gm = managers.AddComponent<GameManager>();
    // Set once AddComponent has returned, so code that runs during the add still sees the
    // manager's defaults.
    gm.enableIAP = true;
    gm.autoSolver = true;
    gm.regenerateLevels = false;
    // Comes last, when MobileAdsManager is already in the scene.
    BuildAdOverlay(scene);
}

void BuildInitialScene(Platform::Scene& scene) {
    // The title stays up while the content loads; this is the last step before home.
    BuildTitleSplash(scene.CreateRoot("TitleSplash"),
                     LoadingCaptionsFor(LoadingCaptionsLanguage()).almostDone, "AlmostDone");
    scene.CreateRoot("Initial").AddComponent<Initial>();
}

void BuildMainSceneWithSound(Platform::Scene& scene) {
    auto& sound = scene.CreateRoot("SoundManager").AddComponent<SoundManager>();
    // The clips are requested before any main scene content exists that could play them.
    sound.LoadClips();
    BuildMainScene(scene);
}

std::string RegisterStartupScenes(Platform::Engine& engine) {
    auto& scenes = engine.Scenes();
    // Registered and returned from the same constant, so the two names cannot drift apart.
    scenes.Register(std::string(FirstSceneName), BuildPreStartScene);
    scenes.Register("Initial", BuildInitialScene);
    scenes.Register("Main", BuildMainSceneWithSound);
    scenes.Register("Timed", BuildTimedScene);
    scenes.Register("Builder", BuildBuilderScene);
    return std::string(FirstSceneName);
}

} // namespace Morvane::Zandrel

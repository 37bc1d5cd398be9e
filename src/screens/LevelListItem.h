#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "puzzle/model/Level.h"

#include <glm/vec4.hpp>

namespace Morvane::Platform {
class Object;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class ThemeManagerThemeItemScriptable;

// One level row of the category-levels screen: its number, its state, and a miniature of its letter
// board when one is stored.
class LevelListItem : public Platform::Cloneable<LevelListItem> {
public:
    enum class Type { Normal = 0, Locked = 1, Completed = 2 };

    // Set in the scene (the row template).
    Platform::Handle<Platform::UIImage> levelButtonBackground, levelButtonLine1, levelButtonLine2,
        levelButtonGlare, levelCircleBackground, levelCircleLine;
    Platform::Handle<Platform::Object> levelGridPanel;
    // One miniature letter: a square object whose UIText (in it or below) shows the letter.
    Platform::Handle<Platform::Object> letterTemplate;
    Platform::Handle<Platform::UIText> levelQuestionMark, levelText;
    Platform::Handle<Platform::UIImage> playImage, completedImage, lockedImage;
    // What a finished level's face lies on, shown only while the row is finished (optional): the pack's
    // colour is a faint wash over it.
    Platform::Handle<Platform::Object> levelButtonGround;

    Level level;
    int levelIndex = 0; // the level's global position
    Type type = Type::Normal;

    void Setup(const Level& l, Type state, float delay, bool playSound);
    void setupButtonColors(Type state);
    // The active theme's colours for the row's state, its miniature's letters too: a theme change calls it.
    void Recolour();
    void OnClick();
    // The miniature of the stored board; without one the grid keeps what it showed.
    void populateGrid();

    // Binds the row's own button to OnClick (a copied button starts without listeners).
    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    glm::vec4 ThemeManagerThemeItemScriptable::*Ink() const;
};

} // namespace Morvane::Zandrel

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <glm/vec2.hpp>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

// One letter slot of the answer grid.
class WordLetterTile : public Platform::Cloneable<WordLetterTile> {
public:
    // Set on the template.
    Platform::Handle<Platform::Object> insideObject;
    Platform::Handle<Platform::UIText> letterText;
    Platform::Handle<Platform::UIImage> backgroundImage;
    Platform::Handle<Platform::ParticleSystem> fireworksFX;
    // A board tile's look at the slot's size (face, outline, glare, letter): a word restored as found shows
    // it, so a resumed board looks as it did when the flown tiles covered the slots.
    Platform::Handle<Platform::Object> foundTile;
    Platform::Handle<Platform::UIImage> foundFace, foundLine, foundGlare;
    Platform::Handle<Platform::UIText> foundLetter;
    float timeForStartAnimation = 0.2f;
    glm::vec2 startScale{1.f};
    glm::vec2 foundStartScale{1.f};

    void RemapReferences(const Platform::CloneMap& map) override;

    void Initialize();
    // Scales the slot's content to a side of `side` units.
    void FitTo(float side);
    void OnSetupStartAnimation();
    void OnStartAnimation(float delay);
    void ActivateHintColor(bool isFound);
    // The active theme's colours for the slot's state (empty, hinted, or a found word's letter restored):
    // a theme change reaches a grid in play.
    void ShowTheme();
    // A found letter landed: the flown tile shows it from now on.
    void FoundLetter();
    void FoundParticles();

    Platform::Object* InsiderObject() const { return insideObject.Get(); }
    Platform::UIText* LetterText() const { return letterText.Get(); }
    bool Displayed() const { return displayed_; }
    void SetDisplayed(bool v) { displayed_ = v; }
    char16_t Letter() const { return letter_; }
    void SetLetter(char16_t v) { letter_ = v; }
    Platform::ParticleSystem* FireworksFX() const { return fireworksFX.Get(); }
    void SetFireworksFX(Platform::ParticleSystem* fx);

private:
    bool displayed_ = false;
    // A hint shows on the slot's face; a word restored as found shows its letter in a board tile's colour.
    bool hintFace_ = false, foundLetter_ = false;
    void ShowFoundTile();
    char16_t letter_ = u'?';
};

} // namespace Morvane::Zandrel

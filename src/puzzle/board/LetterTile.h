#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Input.h"
#include "platform/tween/Tween.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace Morvane::Platform {
class Graphic;
class ParticleSystem;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

struct BoardColors;

// An event member that a copied component does not share: a tile made from the template starts with
// no listeners of its own.
template <class E> struct OwnEvent {
    E event;
    OwnEvent() = default;
    OwnEvent(const OwnEvent&) {}
    OwnEvent& operator=(const OwnEvent&) { return *this; }
    E* operator->() { return &event; }
    E& operator*() { return event; }
};

// One letter of the letter board. It carries the letter, its cell, its word labels and the selection and
// found flags, reports pointer input to the board and plays the small animations of selecting, releasing,
// finding, falling and the board hint.
class LetterTile : public Platform::Cloneable<LetterTile>,
                   public Platform::IPointerDownHandler,
                   public Platform::IPointerEnterHandler,
                   public Platform::IPointerUpHandler {
public:
    enum class Look { Normal, Selected, Failed, Found, HintBoard };

    // Set on the template.
    Platform::Handle<Platform::UIImage> backgroundImage, lineImage, letterGlare, hiddenCoin;
    Platform::Handle<Platform::UIText> letterText;
    std::string normalSprite;
    Platform::Handle<Platform::ParticleSystem> potWordFX;

    float timeForStartAnimation = 0.2f;
    glm::vec2 startScale{1.f};
    float timeForSelectedSequence = 0.05f;
    float timeForUnselectedSequence = 0.05f;
    float timeForFailedSequence = 0.05f;
    float timeForFoundSequence = 0.4f;
    float timeForFoundForPotSequence = 0.4f;
    float timeForRelocateSequence = 0.4f;

    // Reported to the board, which listens from set-up until reset.
    OwnEvent<Platform::Event<LetterTile*>> OnBeginDrag, OnDrag;
    OwnEvent<Platform::Event<>> OnEndDrag;
    // Between a pointer down and the next pointer up on any tile.
    static inline bool IsPointerDown = false;

    // Pointer input.
    void OnPointerDown(Platform::PointerEvent& e) override;
    void OnPointerEnter(Platform::PointerEvent& e) override;
    void OnPointerUp(Platform::PointerEvent& e) override;
    void OnPointerDown();
    void OnPointerEnter();
    void OnPointerUp();

    void OnEnable() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnExtractedFromPool();
    void OnSetupStartAnimation();
    void OnStartAnimation(float delay);
    void SetActive(bool active) { active_ = active; }
    void SetSelected(bool selected);
    // The release after a swipe.
    void SetSelected();
    Platform::Sequence FoundAnimation();
    Platform::Sequence FoundAnimationForPot();
    Platform::Sequence RelocateTileAnimation();
    Platform::Sequence HintBoardAnimation(std::function<void()> OnTweenFinished);
    void killAllSequences();

    // The face, outline, letter and glare colours of a look in the active theme.
    using LookColors = std::array<glm::vec4, 4>;
    static LookColors ColorsOf(Look look);
    // The look's colours at once.
    void ApplyLook(Look look);
    // The look the tile shows, or turns to while its colours change.
    Look CurrentLook() const { return look_; }
    // The active theme's colours and switches in the tile's present look: a theme change reaches a tile
    // in play.
    void ShowTheme();

    // Properties.
    Platform::UIText* LetterText() const { return letterText.Get(); }
    Platform::ParticleSystem* PotWordFX() const { return potWordFX.Get(); }
    void SetPotWordFX(Platform::ParticleSystem* fx);
    Platform::UIImage* HiddenCoin() const { return hiddenCoin.Get(); }
    void SetHiddenCoin(Platform::UIImage* coin);
    bool HiddenCoinShown() const;
    int TileIndex() const { return tileIndex_; }
    void SetTileIndex(int v) { tileIndex_ = v; }
    bool Active() const { return active_; }
    bool Selected() const { return selected_; }
    void SetSelectedFlag(bool v) { selected_ = v; }
    bool Found() const { return found_; }
    void SetFound(bool v) { found_ = v; }
    char16_t Letter() const { return letter_; }
    void SetLetter(char16_t v);
    float Scale() const { return scale_; }
    void SetScale(float v) { scale_ = v; }
    int CharPositionInWord() const { return charPositionInWord_; }
    void SetCharPositionInWord(int v) { charPositionInWord_ = v; }
    int WordIndex() const { return wordIndex_; }
    void SetWordIndex(int v) { wordIndex_ = v; }

    // For tests: whether the animation of that kind still runs.
    bool Relocating() const { return relocateSequence.IsActive(); }
    bool HintPulsing() const { return hintBoardSequence.IsActive(); }
    bool FailFlashing() const { return failedSequence.IsActive(); }
    bool Wobbling() const { return wobble_.IsActive(); }

private:
    // The three colours of a look over `seconds` (at once for 0), joined into `sequence` when given.
    void TweenLook(Platform::Sequence* sequence, Look look, float seconds, bool join);
    // The face, outline, letter and glare.
    std::array<Platform::Graphic*, 4> Parts() const;
    // The theme's switches for the outline and the glare.
    void ShowSwitches();
    static void Stop(Platform::Sequence& sequence);
    // A relocation jump still playing is left to finish; otherwise it is killed.
    void JumpRule();
    void StopWobble();

    Platform::Sequence selectedSequence, unselectedSequence, failedSequence, foundSequence,
        foundForPotSequence, relocateSequence, hintBoardSequence;
    // The selected tile's endless sway, started when the select sequence ends.
    Platform::Tween wobble_;

    Look look_ = Look::Normal;
    int tileIndex_ = -1;
    bool active_ = true;
    bool selected_ = false;
    bool found_ = false;
    char16_t letter_ = u'?';
    float scale_ = 1.f;
    int charPositionInWord_ = -1;
    int wordIndex_ = -1;
};

} // namespace Morvane::Zandrel

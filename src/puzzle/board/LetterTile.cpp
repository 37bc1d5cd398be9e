/*
 * Turns pointer input on one letter tile into drag events, paints the tile in the active theme's
 * colours and plays its animations. The methods that build a sequence first stop earlier ones that
 * would pull at the same scale, rotation or colours, then keep the new sequence in a member so a
 * later method can stop it in turn. Colours follow look_, which ApplyLook sets directly and
 * TweenLook sets from its tween's getter, so ShowTheme can repaint a tile in play. Scale targets
 * are multiples of scale_, which therefore has to be set before a sequence is built.
 */
#include "puzzle/board/LetterTile.h"

#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/BoardColors.h"
#include "puzzle/board/BoardHost.h"

#include <memory>

namespace Morvane::Zandrel {

using Platform::Object;
using Platform::Sequence;
using Platform::Tweens;

// The order is background, line, letter, glare, as in Parts(), because ApplyLook and TweenLook
// pair the two arrays by index. The theme is read afresh on each call, which is how a running
// colour tween notices a theme change.
LetterTile::LookColors LetterTile::ColorsOf(Look look) {
    const BoardColors c = BoardColors::Active();
    switch (look) {
    case LetterTile::Look::Normal:
        return {c.letterTileBackgroundNormalColor, c.letterTileLineNormalColor, c.letterTileLetterNormalColor,
                c.letterTileGlareNormalColor};
    case LetterTile::Look::Selected:
        return {c.letterTileBackgroundSelectedColor, c.letterTileLineSelectedColor,
                c.letterTileLetterSelectedColor, c.letterTileGlareSelectedColor};
    case LetterTile::Look::Failed:
        return {c.letterTileBackgroundFailedColor, c.letterTileLineFailedColor, c.letterTileLetterFailedColor,
                c.letterTileGlareFailedColor};
    case LetterTile::Look::Found:
        return {c.letterTileBackgroundFoundColor, c.letterTileLineFoundColor, c.letterTileLetterFoundColor,
                c.letterTileGlareFoundColor};
    case LetterTile::Look::HintBoard:
        return {c.letterTileBackgroundHintBoardColor, c.letterTileLineHintBoardColor,
                c.letterTileLetterHintBoardColor, c.letterTileGlareHintBoardColor};
    }
    // Reached only by a value outside the enum, which gets all-zero colours.
    return {};
}

void LetterTile::OnPointerDown(Platform::PointerEvent&) {
    OnPointerDown();
}
void LetterTile::OnPointerEnter(Platform::PointerEvent&) {
    OnPointerEnter();
}
void LetterTile::OnPointerUp(Platform::PointerEvent&) {
    OnPointerUp();
}

void LetterTile::OnPointerDown() {
    // Set before the event is raised, so a listener already sees the press.
    IsPointerDown = true;
    (*OnBeginDrag)(this);
}

void LetterTile::OnPointerEnter() {
    // The flag is static, so a press that began on one tile lets the next tile the pointer enters
    // report a drag. Without a press, hovering reports nothing.
    if (IsPointerDown) (*OnDrag)(this);
}

void LetterTile::OnPointerUp() {
    IsPointerDown = false;
    (*OnEndDrag)();
}

// Passes each handle member through the clone map, so that a copied tile refers to its own parts
// and not to the template's. A new handle member needs its line here too.
void LetterTile::RemapReferences(const Platform::CloneMap& map) {
    backgroundImage = map.Map(backgroundImage);
    lineImage = map.Map(lineImage);
    letterGlare = map.Map(letterGlare);
    hiddenCoin = map.Map(hiddenCoin);
    letterText = map.Map(letterText);
    potWordFX = map.Map(potWordFX);
}

// Enabling drops the look the tile had before and reads the theme as it is now, so a theme change
// made while the tile was disabled is picked up.
void LetterTile::OnEnable() {
    ApplyLook(Look::Normal);
    ShowSwitches();
}

// Switches the parts' objects on and off, apart from their colour: ApplyLook still writes colours
// to a part that is switched off.
void LetterTile::ShowSwitches() {
    const BoardColors colors = BoardColors::Active();
    if (auto* glare = letterGlare.Get()) glare->GetObject().SetActive(colors.letterTileGlareEnabled);
    if (auto* line = lineImage.Get()) line->GetObject().SetActive(colors.letterTileLineEnabled);
}

void LetterTile::ShowTheme() {
    // A colour change under way reads the theme at every step and ends in the new colours by itself.
    ApplyLook(look_);
    ShowSwitches();
}

// An entry is null when its handle holds nothing, so callers test each one before use.
std::array<Platform::Graphic*, 4> LetterTile::Parts() const {
    return {backgroundImage.Get(), lineImage.Get(), letterText.Get(), letterGlare.Get()};
}

// Does not stop a colour tween under way, whose next step writes its own colours over these.
void LetterTile::ApplyLook(Look look) {
    look_ = look;
    const LookColors colors = ColorsOf(look);
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (Platform::Graphic* graphic = parts[i]) {
            graphic->color = colors[i];
            graphic->SetDirty();
        }
}

void LetterTile::TweenLook(Sequence* sequence, Look look, float seconds, bool join) {
    // Here the look changes while the sequence is being built, not when playback reaches this
    // point, and nothing is added to the sequence.
    if (!sequence || seconds <= 0.f) {
        ApplyLook(look);
        return;
    }
    // The glare follows the look too, so a theme can light a selected or found tile differently. Both
    // ends are read from the theme at every step, so a theme change while the colours move ends in the
    // new theme's look; the start keeps where the colours stood when the change began.
    struct Blend {
        Look from = Look::Normal;
        LookColors start{}, fromAtStart{};
    };
    // Getter and setter are separate function objects that outlive this call, so they share the
    // start values through a shared_ptr.
    auto blend = std::make_shared<Blend>();
    // The tween itself only runs from 0 to 1. Its getter serves to take a snapshot of the colours
    // and the look at the start, which for an appended tween may differ from those at the time of
    // building.
    auto tween = Tweens::To(*this, std::function<float()>([this, blend, look] {
        const auto parts = Parts();
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i]) blend->start[i] = parts[i]->color;
        // Must be read before look_ takes the new value below; otherwise the old look would be
        // lost and a theme change would be measured against the target look.
        blend->from = look_;
        blend->fromAtStart = ColorsOf(look_);
        look_ = look;
        return 0.f;
    }),
                            std::function<void(float)>([this, blend, look](float t) {
                                const LookColors from = ColorsOf(blend->from);
                                const LookColors to = ColorsOf(look);
                                const auto parts = Parts();
                                for (std::size_t i = 0; i < parts.size(); ++i) {
                                    Platform::Graphic* graphic = parts[i];
                                    if (!graphic) continue;
                                    // Unless the theme changed, the start is exactly where the colours stood.
                                    const glm::vec4 start =
                                        from[i] == blend->fromAtStart[i]
                                            ? blend->start[i]
                                            : from[i] + (blend->start[i] - blend->fromAtStart[i]);
                                    // Example for one channel: the old look's value was 0.4 when
                                    // the change began and the part stood at 0.5. If the theme now
                                    // gives the old look 0.6, start is 0.6 + (0.5 - 0.4) = 0.7,
                                    // and with a target of 0.9 the value at t = 0.5 is 0.8.
                                    graphic->color = start + (to[i] - start) * t;
                                    graphic->SetDirty();
                                }
                            }),
                            1.f, seconds);
    // Joined, the colours change alongside the tween added last; appended, they wait until it has
    // ended.
    if (join)
        sequence->Join(tween);
    else
        sequence->Append(tween);
}

// Acts only on a sequence that is both active and playing; a paused or finished one is left as it
// is.
void LetterTile::Stop(Sequence& sequence) {
    if (sequence.IsActive() && sequence.IsPlaying()) sequence.Kill();
}

// The jump changes the position, while the sequences that call this change scale, rotation and
// colour, so the two can run side by side.
void LetterTile::JumpRule() {
    if (!(relocateSequence.IsActive() && relocateSequence.IsPlaying())) relocateSequence.Kill();
}

// The sway does not end in any practical time, so leaving the selected state has to stop it here.
void LetterTile::StopWobble() {
    wobble_.Kill();
    wobble_ = {};
}

// The animations go first, since one still running would overwrite the rotation and colours set
// after it. The scale, the letter and the selected and found flags stay as they were.
void LetterTile::OnExtractedFromPool() {
    killAllSequences();
    GetObject().localRotation = 0.f;
    ApplyLook(Look::Normal);
    active_ = true;
    if (auto* coin = hiddenCoin.Get()) coin->GetObject().SetActive(false);
}

// Takes the present scale as the goal and shrinks the tile to nothing. Call it once, after the
// final scale is set and before OnStartAnimation: a second call in a row would store zero as the
// goal and the tile would never grow.
void LetterTile::OnSetupStartAnimation() {
    startScale = GetObject().localScale;
    GetObject().localScale = {0.f, 0.f};
}

// This tween is not kept in a member, so killAllSequences does not reach it.
void LetterTile::OnStartAnimation(float delay) {
    Tweens::Scale(GetObject(), startScale, timeForStartAnimation)
        .SetDelay(delay)
        .SetEase(Platform::Ease::OutBack);
}

void LetterTile::SetSelected(bool selected) {
    // A repeated call with the same value would otherwise restart the animation and its sound.
    if (selected == selected_) return;
    selected_ = selected;
    Object& object = GetObject();
    if (selected) {
        Stop(failedSequence);
        Stop(unselectedSequence);
        JumpRule();
        selectedSequence = Sequence::Create(*this);
        // The target is absolute: with scale_ at 1.2 the tile goes to 1.08, whatever size an
        // interrupted animation left it at.
        selectedSequence.Append(Tweens::Scale(object, glm::vec2(scale_ * 0.9f), timeForSelectedSequence));
        TweenLook(&selectedSequence, Look::Selected, timeForSelectedSequence, true);
        selectedSequence.OnStart([] { BoardHost::Play(BoardSound::TileSelect); });
        // The sway waits for the shrink to end. The loop count is the largest 32-bit int; at 0.2
        // seconds a pass that lasts over thirteen years.
        selectedSequence.OnComplete([this] {
            StopWobble();
            wobble_ = Tweens::Rotate(GetObject(), 3.f, 0.2f)
                          .SetEase(Platform::Ease::Linear)
                          .SetLoops(2147483647, Platform::LoopType::Yoyo);
        });
        return;
    }
    Stop(failedSequence);
    Stop(selectedSequence);
    StopWobble();
    JumpRule();
    unselectedSequence = Sequence::Create(*this);
    // The tilt left by the sway is undone in the first half, then size and colours return together
    // in the second. With the default 0.05 seconds each half takes 0.025.
    unselectedSequence.Append(
        Tweens::Rotate(object, 0.f, timeForUnselectedSequence * 0.5f).SetEase(Platform::Ease::Linear));
    unselectedSequence.Append(Tweens::Scale(object, glm::vec2(scale_), timeForUnselectedSequence * 0.5f));
    TweenLook(&unselectedSequence, Look::Normal, timeForUnselectedSequence * 0.5f, true);
    unselectedSequence.OnStart([] { BoardHost::Play(BoardSound::TileFail); });
}

// Clears selected_ directly instead of calling SetSelected(false), so the tile plays the failed
// flash and its sound rather than the unselect animation.
void LetterTile::SetSelected() {
    active_ = true;
    selected_ = false;
    if (auto* face = backgroundImage.Get(); face && !normalSprite.empty()) face->SetSprite(normalSprite);
    // A found tile keeps the animation it has. The flags and the sprite above are reset even so.
    if (found_ || foundForPotSequence.IsActive()) return;
    Stop(selectedSequence);
    Stop(unselectedSequence);
    StopWobble();
    JumpRule();
    Stop(hintBoardSequence);
    Object& object = GetObject();
    failedSequence = Sequence::Create(*this);
    // Opens the sequence, so it is appended and the rotation joins it. With the default 0.05
    // seconds the failed colours come in over 0.015 and fade back over 0.035.
    TweenLook(&failedSequence, Look::Failed, timeForFailedSequence * 0.3f, false);
    failedSequence.Join(
        Tweens::Rotate(object, 0.f, timeForFailedSequence * 0.3f).SetEase(Platform::Ease::Linear));
    failedSequence.Append(Tweens::Scale(object, glm::vec2(scale_), timeForFailedSequence * 0.7f));
    TweenLook(&failedSequence, Look::Normal, timeForFailedSequence * 0.7f, true);
    failedSequence.OnStart([] { BoardHost::Play(BoardSound::WordFail); });
}

// The sequence is returned so that a caller can nest it, as WordGrid does at the start of a
// flight. It ends at 1.1 times scale_, from where the flight's own scaling carries on.
Sequence LetterTile::FoundAnimation() {
    if (auto* coin = hiddenCoin.Get()) coin->GetObject().SetActive(false);
    Stop(selectedSequence);
    Stop(unselectedSequence);
    StopWobble();
    JumpRule();
    Stop(foundForPotSequence);
    Stop(hintBoardSequence);
    Object& object = GetObject();
    foundSequence = Sequence::Create(*this);
    // With the default 0.4 seconds the found colours and the upright position are reached after
    // 0.1, and the growth with the fade to normal takes the other 0.3.
    TweenLook(&foundSequence, Look::Found, timeForFoundSequence * 0.25f, false);
    foundSequence.Join(
        Tweens::Rotate(object, 0.f, timeForFoundSequence * 0.25f).SetEase(Platform::Ease::Linear));
    foundSequence.Append(Tweens::Scale(object, glm::vec2(scale_ * 1.1f), timeForFoundSequence * 0.75f));
    TweenLook(&foundSequence, Look::Normal, timeForFoundSequence * 0.75f, true);
    return foundSequence;
}

// Unlike FoundAnimation this one ends at scale_, so the tile is back at its own size: with the
// default 0.4 seconds it grows for 0.2 and shrinks for 0.2.
Sequence LetterTile::FoundAnimationForPot() {
    Stop(selectedSequence);
    Stop(unselectedSequence);
    StopWobble();
    JumpRule();
    Stop(hintBoardSequence);
    Object& object = GetObject();
    const float half = timeForFoundForPotSequence * 0.5f;
    foundForPotSequence = Sequence::Create(*this);
    foundForPotSequence.Append(Tweens::Scale(object, glm::vec2(scale_ * 1.1f), half));
    TweenLook(&foundForPotSequence, Look::Found, half, true);
    foundForPotSequence.Join(Tweens::Rotate(object, 0.f, half).SetEase(Platform::Ease::Linear));
    foundForPotSequence.Append(Tweens::Scale(object, glm::vec2(scale_), half));
    TweenLook(&foundForPotSequence, Look::Normal, half, true);
    return foundForPotSequence;
}

// The jump ends at local {0, 0}, so the tile must already have its new parent when this is called.
Sequence LetterTile::RelocateTileAnimation() {
    Stop(selectedSequence);
    StopWobble();
    Stop(unselectedSequence);
    Stop(failedSequence);
    Stop(foundSequence);
    Stop(foundForPotSequence);
    Stop(hintBoardSequence);
    // An older jump is killed outright, not spared as in JumpRule, because two jumps would both
    // move the tile.
    relocateSequence.Kill();
    relocateSequence = Sequence::Create(*this);
    // One hop into the new cell, so a tile that moves is easy to follow.
    relocateSequence.Append(Tweens::LocalJump(GetObject(), {0.f, 0.f}, 300.f, 1, timeForRelocateSequence));
    return relocateSequence;
}

Sequence LetterTile::HintBoardAnimation(std::function<void()> OnTweenFinished) {
    Stop(selectedSequence);
    StopWobble();
    Stop(unselectedSequence);
    Stop(failedSequence);
    Stop(foundForPotSequence);
    JumpRule();
    // Stopping an earlier hint also runs that hint's callback, before the new sequence exists.
    Stop(hintBoardSequence);
    Object& object = GetObject();
    hintBoardSequence = Sequence::Create(*this);
    hintBoardSequence.Append(Tweens::Scale(object, glm::vec2(scale_ * 1.1f), 0.5f));
    TweenLook(&hintBoardSequence, Look::HintBoard, 0.3f, true);
    hintBoardSequence.Append(Tweens::Scale(object, glm::vec2(scale_), 0.5f));
    TweenLook(&hintBoardSequence, Look::Normal, 0.3f, true);
    // One pass takes 0.5 + 0.5 seconds, so ten passes, every second one backwards, last about ten
    // seconds unless something stops them.
    hintBoardSequence.SetLoops(10, Platform::LoopType::Yoyo);
    // OnKill fires on completion and when stopped alike, so the board always hears the end.
    if (OnTweenFinished) hintBoardSequence.OnKill(std::move(OnTweenFinished));
    return hintBoardSequence;
}

// Includes the relocation jump, which JumpRule would let finish. A hint that is playing reports
// its end through its callback here.
void LetterTile::killAllSequences() {
    for (Sequence* s : {&selectedSequence, &unselectedSequence, &failedSequence, &relocateSequence,
                        &foundSequence, &foundForPotSequence, &hintBoardSequence})
        Stop(*s);
    StopWobble();
}

void LetterTile::SetPotWordFX(Platform::ParticleSystem* fx) {
    potWordFX = Platform::Handle<Platform::ParticleSystem>(fx);
}

void LetterTile::SetHiddenCoin(Platform::UIImage* coin) {
    hiddenCoin = Platform::Handle<Platform::UIImage>(coin);
}

// Asks for the coin's own active switch; a tile without a coin answers false.
bool LetterTile::HiddenCoinShown() const {
    const auto* coin = hiddenCoin.Get();
    return coin && coin->GetObject().ActiveSelf();
}

// The letter is stored even when there is no text to show it. It is a single UTF-16 unit, so a
// character that needs a surrogate pair does not fit.
void LetterTile::SetLetter(char16_t v) {
    letter_ = v;
    if (auto* text = letterText.Get()) text->SetText(Platform::Text::ToUtf8(std::u16string(1, v)));
}

} // namespace Morvane::Zandrel

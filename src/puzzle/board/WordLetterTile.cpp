/*
 * Runs one answer slot, which can show either of two contents: its own inside with a face and a
 * letter, or a tile styled like the board's. Initialize returns the slot to the first,
 * ActivateHintColor sets a flag that ShowTheme turns into colours, and ShowFoundTile swaps in the
 * second. The start animation takes two calls: OnSetupStartAnimation stores the scales and shrinks
 * to zero, then OnStartAnimation grows back to them, so FitTo has to run before both.
 */
#include "puzzle/board/WordLetterTile.h"

#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/BoardColors.h"
#include "puzzle/board/LetterTile.h"

#include <array>

namespace Morvane::Zandrel {

void WordLetterTile::RemapReferences(const Platform::CloneMap& map) {
    insideObject = map.Map(insideObject);
    letterText = map.Map(letterText);
    backgroundImage = map.Map(backgroundImage);
    fireworksFX = map.Map(fireworksFX);
    foundTile = map.Map(foundTile);
    foundFace = map.Map(foundFace);
    foundLine = map.Map(foundLine);
    foundGlare = map.Map(foundGlare);
    foundLetter = map.Map(foundLetter);
}

namespace {

void FitObject(Platform::Object* object, float side) {
    if (!object) return;
    const float w = object->Rect().Size().x;
    // A width of 120 fitted to a side of 60 gives a scale of 0.5 on both axes, so the height
    // follows the width. A zero width keeps the old scale and avoids a division by zero.
    if (w > 0) object->localScale = {side / w, side / w};
}

} // namespace

void WordLetterTile::FitTo(float side) {
    FitObject(insideObject.Get(), side);
    FitObject(foundTile.Get(), side);
}

void WordLetterTile::Initialize() {
    if (auto* inside = insideObject.Get()) inside->SetActive(true);
    if (auto* face = backgroundImage.Get()) face->GetObject().SetActive(true);
    if (auto* text = letterText.Get()) text->SetText("");
    if (auto* found = foundTile.Get()) found->SetActive(false);
    // Cleared before ShowTheme, which picks the colours from these flags; otherwise a slot set up
    // again would keep its hinted face.
    hintFace_ = foundLetter_ = false;
    ShowTheme();
    letter_ = u'?';
    displayed_ = false;
}

void WordLetterTile::ShowTheme() {
    const BoardColors colors = BoardColors::Active();
    if (auto* face = backgroundImage.Get()) {
        face->color = hintFace_ ? colors.wordTileBackgroundHintColor : colors.wordTileBackgroundNormalColor;
        face->SetDirty();
    }
    if (auto* text = letterText.Get()) {
        text->color = foundLetter_ ? colors.letterTileLetterNormalColor : colors.wordTileLetterNormalColor;
        text->SetDirty();
    }
    const LetterTile::LookColors tile = LetterTile::ColorsOf(LetterTile::Look::Normal);
    // Colours are taken by index, so this order (face, line, letter, glare) has to match that of
    // LookColors. A missing part leaves a null in its place and does not shift the others.
    const std::array<Platform::Graphic*, 4> parts{foundFace.Get(), foundLine.Get(), foundLetter.Get(),
                                                  foundGlare.Get()};
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (Platform::Graphic* part = parts[i]) {
            part->color = tile[i];
            part->SetDirty();
        }
    if (auto* line = foundLine.Get()) line->GetObject().SetActive(colors.letterTileLineEnabled);
    if (auto* glare = foundGlare.Get()) glare->GetObject().SetActive(colors.letterTileGlareEnabled);
}

void WordLetterTile::OnSetupStartAnimation() {
    if (auto* inside = insideObject.Get()) {
        // A second call before the slot has grown back would store the shrunken scale, and the
        // animation would end there.
        startScale = inside->localScale;
        inside->localScale = {0.f, 0.f};
    }
    if (auto* found = foundTile.Get()) {
        foundStartScale = found->localScale;
        found->localScale = {0.f, 0.f};
    }
}

void WordLetterTile::OnStartAnimation(float delay) {
    if (auto* inside = insideObject.Get())
        Platform::Tweens::Scale(*inside, startScale, timeForStartAnimation).SetDelay(delay);
    if (auto* found = foundTile.Get())
        Platform::Tweens::Scale(*found, foundStartScale, timeForStartAnimation).SetDelay(delay);
}

void WordLetterTile::ActivateHintColor(bool isFound) {
    // A word restored as found takes a board tile's letter colour, and shows as the tile that landed there.
    if (isFound) {
        foundLetter_ = true;
        // Copies letter_ into the tile, so SetLetter has to come first. Without a foundTile the
        // slot keeps its inside, and only the letter colour marks the restored word.
        ShowFoundTile();
    } else
        hintFace_ = true;
    ShowTheme();
}

void WordLetterTile::ShowFoundTile() {
    auto* found = foundTile.Get();
    if (!found) return;
    if (auto* text = foundLetter.Get()) text->SetText(Platform::Text::ToUtf8(std::u16string(1, letter_)));
    found->SetActive(true);
    if (auto* inside = insideObject.Get()) inside->SetActive(false);
}

void WordLetterTile::FoundLetter() {
    if (auto* inside = insideObject.Get()) inside->SetActive(false);
    if (auto* text = letterText.Get()) text->SetText("");
    displayed_ = true;
}

void WordLetterTile::FoundParticles() {
    auto* fx = fireworksFX.Get();
    if (!fx) return;
    if (!fx->IsPlaying()) fx->Play(true);
    fx->Emit(fx->MaxParticles());
}

void WordLetterTile::SetFireworksFX(Platform::ParticleSystem* fx) {
    fireworksFX = Platform::Handle<Platform::ParticleSystem>(fx);
}

} // namespace Morvane::Zandrel

#include "puzzle/board/WordLetterTile.h"

#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/BoardColors.h"

namespace Morvane::Zandrel {

void WordLetterTile::RemapReferences(const Platform::CloneMap& map) {
    insideObject = map.Map(insideObject);
    letterText = map.Map(letterText);
    backgroundImage = map.Map(backgroundImage);
    fireworksFX = map.Map(fireworksFX);
}

void WordLetterTile::Initialize() {
    if (auto* inside = insideObject.Get()) inside->SetActive(true);
    if (auto* face = backgroundImage.Get()) face->GetObject().SetActive(true);
    if (auto* text = letterText.Get()) text->SetText("");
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
}

void WordLetterTile::OnSetupStartAnimation() {
    if (auto* inside = insideObject.Get()) {
        startScale = inside->localScale;
        inside->localScale = {0.f, 0.f};
    }
}

void WordLetterTile::OnStartAnimation(float delay) {
    if (auto* inside = insideObject.Get())
        Platform::Tweens::Scale(*inside, startScale, timeForStartAnimation).SetDelay(delay);
}

void WordLetterTile::ActivateHintColor(bool isFound) {
    // A word restored as found takes a board tile's letter colour; its face stays the slot's own.
    if (isFound)
        foundLetter_ = true;
    else
        hintFace_ = true;
    ShowTheme();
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

#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SingletonComponentDestroyable.h"

#include <memory>
#include <string>
#include <vector>

namespace Morvane::Zandrel {

// The short sound effects of the game, played while the settings' sound switch is 1. Lives with its
// scene; everything else reaches it through Instance().
class SoundManager : public Platform::SingletonComponentDestroyable<SoundManager> {
public:
    using Clip = std::shared_ptr<Platform::AudioClip>;

    // The shipped clips of the "Sounds/" folder.
    void LoadClips();

    void OnEnable() override { tileNoteIndex = 0; }

    void OnButtonClick();
    // Loops the coin sound for the whole seconds that cover `duration`.
    void OnCoins(float duration);
    void OnLevelComplete();
    void OnSpecialEffectFireworks();
    void OnElementAppear();
    void OnBoardReset();
    void OnBoardPowerUpHint();
    void OnBoardPowerUpHintBoard();
    void OnBoardPowerUpHintWord();
    void OnBoardWordFound();
    void OnBoardWordFail();
    void OnBoardWordFoundPot();
    void OnBoardWordPotFull();
    void OnBoardHiddenCoinsPotFull();
    // The next note of a trace, then the one after (wrapping to the first).
    void OnTileSelect();
    // A tile left the trace: the fail sound, and the notes step back one.
    void OnTileFail();
    // Cuts every effect and the coin loop, whatever the sound switch says.
    void OnScreenChanged();

    // The clip that was last started, for the robot's and the tests' ears.
    const std::string& LastPlayed() const { return lastPlayed_; }

    Platform::AudioSource audioSourceBackground;
    Platform::AudioSource audioSourceUI;
    Platform::AudioSource audioSourceSpecialEffects;
    Clip audioClipBackground;
    Clip audioClipButtonClick;
    Clip audioClipCoin;
    Clip audioClipLevelComplete;
    Clip audioClipSpecialEffectFireworks;
    Clip audioClipElementAppear;
    Clip audioClipBoardReset;
    Clip audioClipBoardPowerUpHint;
    Clip audioClipBoardPowerUpHintBoard;
    Clip audioClipBoardPowerUpHintWord;
    Clip audioClipBoardWordFound;
    Clip audioClipBoardWordFoundPot;
    Clip audioClipBoardWordPotFull;
    Clip audioClipBoardHiddenCoinsPotFull;
    std::vector<Clip> audioClipTileSelect;
    Clip audioClipTileFail;
    int tileNoteIndex = 0;

private:
    static bool SoundOn();
    // Plays once on the interface source; false (and nothing played) with the sound off.
    bool Play(const Clip& clip);

    std::string lastPlayed_;
};

} // namespace Morvane::Zandrel

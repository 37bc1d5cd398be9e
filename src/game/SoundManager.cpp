/*
 * Plays the game's sound effects from clips loaded up front by LoadClips. Most handlers go through
 * Play, which checks the player's sound setting and uses the UI source; the coin sound loops on a
 * source of its own. Tile selections climb a scale of notes through tileNoteIndex, which the word
 * and fail handlers move back.
 */
#include "game/SoundManager.h"

#include "game/GameManager.h"
#include "game/records/Settings.h"
#include "platform/audio/Audio.h"

#include <cmath>
#include <fmt/format.h>

namespace Morvane::Zandrel {

namespace {
SoundManager::Clip Load(const char* name) {
    return Platform::AudioClip::Load(fmt::format("Sounds/{}", name));
}
} // namespace

void SoundManager::LoadClips() {
    audioClipBackground = Load("background");
    audioClipButtonClick = Load("button_click");
    audioClipCoin = Load("coin");
    audioClipLevelComplete = Load("level_complete");
    audioClipSpecialEffectFireworks = Load("fireworks");
    audioClipElementAppear = Load("element_appear");
    audioClipBoardReset = Load("board_reset");
    audioClipBoardPowerUpHint = Load("powerup_hint");
    audioClipBoardPowerUpHintBoard = Load("powerup_hint_board");
    audioClipBoardPowerUpHintWord = Load("powerup_hint_word");
    audioClipBoardWordFound = Load("word_found");
    audioClipBoardWordFoundPot = Load("word_found_pot");
    audioClipBoardWordPotFull = Load("word_pot_full");
    audioClipBoardHiddenCoinsPotFull = Load("hidden_coins_pot_full");
    audioClipTileFail = Load("tile_fail");
    // Emptied first, so loading again does not double the scale.
    audioClipTileSelect.clear();
    // Tries tile_select_01 to tile_select_10. A missing note is left out and later ones move up,
    // so the scale may be shorter than ten.
    for (int note = 1; note <= 10; ++note)
        if (Clip clip = Platform::AudioClip::Load(fmt::format("Sounds/tile_select_{:02}", note)))
            audioClipTileSelect.push_back(std::move(clip));
}

// Counts as off until the game manager has its records, since the setting is read from them.
bool SoundManager::SoundOn() {
    const GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    return gm != nullptr && gm->HasRecords() && gm->GameSettings().sound == 1;
}

// The result says whether sound is on, not whether a clip was heard: with a missing clip it is
// still true, and the note index still moves in the callers that test it.
bool SoundManager::Play(const Clip& clip) {
    if (!SoundOn()) return false;
    // A missing clip was reported when it was loaded; the effect is then silent.
    if (clip) {
        audioSourceUI.PlayOneShot(*clip);
        lastPlayed_ = clip->Name();
    }
    return true;
}

void SoundManager::OnButtonClick() {
    Play(audioClipButtonClick);
}
void SoundManager::OnLevelComplete() {
    Play(audioClipLevelComplete);
}
void SoundManager::OnSpecialEffectFireworks() {
    Play(audioClipSpecialEffectFireworks);
}
void SoundManager::OnElementAppear() {
    Play(audioClipElementAppear);
}
void SoundManager::OnBoardReset() {
    Play(audioClipBoardReset);
}
void SoundManager::OnBoardPowerUpHint() {
    Play(audioClipBoardPowerUpHint);
}
void SoundManager::OnBoardPowerUpHintBoard() {
    Play(audioClipBoardPowerUpHintBoard);
}
void SoundManager::OnBoardPowerUpHintWord() {
    Play(audioClipBoardPowerUpHintWord);
}
void SoundManager::OnBoardWordPotFull() {
    Play(audioClipBoardWordPotFull);
}
void SoundManager::OnBoardHiddenCoinsPotFull() {
    Play(audioClipBoardHiddenCoinsPotFull);
}

void SoundManager::OnBoardWordFound() {
    // A finished word starts the scale over. With sound off the index is left alone.
    if (Play(audioClipBoardWordFound)) tileNoteIndex = 0;
}
void SoundManager::OnBoardWordFail() {
    if (Play(audioClipTileFail)) tileNoteIndex = 0;
}
void SoundManager::OnBoardWordFoundPot() {
    if (Play(audioClipBoardWordFoundPot)) tileNoteIndex = 0;
}

void SoundManager::OnTileSelect() {
    // Without notes there is nothing to play; the index stays where it is.
    if (audioClipTileSelect.empty() || !SoundOn()) return;
    const int count = static_cast<int>(audioClipTileSelect.size());
    // The index may lie outside the scale, for instance after a reload that found fewer notes.
    if (tileNoteIndex < 0 || tileNoteIndex >= count) tileNoteIndex = 0;
    Play(audioClipTileSelect[static_cast<std::size_t>(tileNoteIndex)]);
    // The index names the next note to play. With ten notes it goes from 9 back to 0.
    tileNoteIndex = (tileNoteIndex + 1) % count;
}

void SoundManager::OnTileFail() {
    // Steps back one note, not below the first: after three selections from the start the index is
    // 3, a fail makes it 2, and the next tile repeats the third note.
    if (Play(audioClipTileFail)) tileNoteIndex = tileNoteIndex - 1 > 0 ? tileNoteIndex - 1 : 0;
}

void SoundManager::OnCoins(float duration) {
    if (!SoundOn() || !audioClipCoin) return;
    audioSourceSpecialEffects.SetLoop(true);
    audioSourceSpecialEffects.SetClip(audioClipCoin);
    audioSourceSpecialEffects.Play();
    // A looping source does not end by itself, so the end is scheduled. The duration is rounded up
    // to whole seconds: 2.3 plays for 3.
    audioSourceSpecialEffects.SetScheduledEndTime(Platform::Audio::Time() + std::ceil(duration));
    lastPlayed_ = audioClipCoin->Name();
}

void SoundManager::OnScreenChanged() {
    // Both sources are stopped, so neither a long effect nor the coin loop carries over to the
    // next screen.
    if (audioSourceUI.IsPlaying()) audioSourceUI.Stop();
    if (audioSourceSpecialEffects.IsPlaying()) audioSourceSpecialEffects.Stop();
}

} // namespace Morvane::Zandrel

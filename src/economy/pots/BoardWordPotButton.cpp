/*
 * Keeps the pot icon, its popup and its messages in step with the words the board has put in the
 * pot. Start fills the pack buttons and connects the handlers; setUp rebuilds the whole look for a
 * level, and the handlers then change only the parts their event affects. The words and the
 * doubled flag are read from LetterBoard and the multiplier from the player record each time they
 * are needed. The state kept here is mainly the level, whether the full message was taken, the
 * button's scale and the two sequences.
 */
#include "economy/pots/BoardWordPotButton.h"

#include "economy/pots/WordPotElementUI.h"
#include "economy/pots/WordPotPopUpInAppButton.h"
#include "economy/store/Store.h"
#include "economy/store/ui/StoreUi.h"
#include "game/GameManager.h"
#include "game/ScreenHost.h"
#include "game/SoundManager.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Level.h"
#include "services/ads/MobileAdsManager.h"
#include "services/ads/VideoAdsButton.h"

namespace Morvane::Zandrel {

using Platform::Object;

namespace {

void SetShown(const Platform::Handle<Object>& ref, bool shown) {
    if (Object* object = ref.Get()) object->SetActive(shown);
}
// Falls back to 1, no multiplier, until the game manager has its records.
int Multiplier() {
    GameManager* game = GameManager::Instance();
    return game && game->HasRecords() ? game->PlayerInfo().WordPotMultiplier() : 1;
}
bool RewardAdReady() {
    return MobileAdsManager::Exists() && MobileAdsManager::Instance()->RewardAdReady();
}

} // namespace

void BoardWordPotButton::Start() {
    // Read before a pulse can run, since onWordPotAlreadyFound scales up from this value and
    // returns to it.
    if (Object* button = wordPotButtonObject.Get()) wordPotButtonObjectOriginalScale = button->localScale.x;
    std::size_t next = 0;
    if (Store* store = StoreUi::GameStore())
        for (const StorePack& pack : store->getActiveStoreItems()) {
            if (!pack.wordPotDouble) continue;
            if (next >= wordPotPopupInAppButton.size()) break;
            // Buttons are filled in store order, and an empty slot still uses up its pack. A pack
            // is enabled only above the multiplier already owned: with 2 owned, a pack of 2 is
            // disabled and a pack of 3 is enabled.
            if (WordPotPopUpInAppButton* buy = wordPotPopupInAppButton[next++].Get())
                buy->Init(pack.storeSKU, pack.extraAmount, Multiplier() < pack.extraAmount);
        }
    // Hidden first, then shown if at least one button came out active, so the panel never appears
    // with nothing to buy.
    SetShown(wordPotPopupInAppPanel, false);
    for (const auto& buy : wordPotPopupInAppButton)
        if (buy && buy->GetObject().ActiveSelf()) SetShown(wordPotPopupInAppPanel, true);

    connections_.push_back(LetterBoard::OnWordPotFound.Connect(
        [this](const std::u16string& w, const std::vector<LetterTile*>& t) { onWordPotFound(w, t); }));
    connections_.push_back(
        LetterBoard::OnWordPotAlreadyFound.Connect([this](bool full) { onWordPotAlreadyFound(full); }));
    connections_.push_back(VideoAdsButton::OnDoublePot.Connect([this] { onDoublePot(); }));
    if (GameManager* game = GameManager::Instance())
        connections_.push_back(game->OnWordPotDoublePurchased.Connect(
            [this](const std::string& id) { onWordPotDoublePurchased(id); }));
    if (MobileAdsManager::Exists())
        adLoaded_ = MobileAdsManager::Instance()->OnRewardAdLoaded.Connect([this] { onRewardAdLoaded(); });
}

int BoardWordPotButton::Count() const {
    LetterBoard* board = LetterBoard::Instance();
    return board ? static_cast<int>(board->PotWords().size()) : 0;
}

// Gives 0 until setUp has stored a level. Every count reaches a limit of 0, so setUp also asks for
// n > 0 before it lights the glow.
int BoardWordPotButton::Limit() const {
    return level ? level->MaxNumberHiddenWords() : 0;
}

bool BoardWordPotButton::Doubled() const {
    LetterBoard* board = LetterBoard::Instance();
    return board && board->DobulePot();
}

// An owned multiplier wins over the board's doubling: with 3 owned and the pot doubled, rows get
// "3". The empty string stands for the plain icon.
std::string BoardWordPotButton::RowMultiplier() const {
    const int multiplier = Multiplier();
    if (multiplier >= 2) return std::to_string(multiplier);
    return Doubled() ? "2" : "";
}

void BoardWordPotButton::AddRow(const std::u16string& word) {
    Object* parent = wordPotPopUpWordAreaParent.Get();
    if (!parent || !wordPotElementUITemplate) return;
    Object& row = Object::Instantiate(wordPotElementUITemplate->GetObject(), parent, false);
    // The clone is activated explicitly, so the template itself can stay inactive in the scene.
    row.SetActive(true);
    auto* element = row.GetComponent<WordPotElementUI>();
    element->setIconMultiplied(RowMultiplier());
    if (Platform::UIText* text = element->Word()) text->SetText(Platform::Text::ToUtf8(word));
}

void BoardWordPotButton::SetCountAndBar(int n) {
    if (Platform::UIText* text = wordPotBalanceText.Get()) text->SetText(std::to_string(n));
    if (Platform::Scrollbar* bar = wordPotIconSlider.Get())
        Utilities::ScrollBarSetValuesAndAnimation(*bar, static_cast<float>(Limit()), static_cast<float>(n),
                                                  true, 0.f);
}

void BoardWordPotButton::ShowCount(bool shown) {
    if (Object* badge = wordPotBalanceBadge.Get())
        badge->SetActive(shown);
    else if (Platform::UIText* text = wordPotBalanceText.Get())
        text->GetObject().SetActive(shown);
}

void BoardWordPotButton::ShowAdsOffer(bool shown) {
    SetShown(wordPotDoubleWithAdsIcon, shown);
    SetShown(wordPotPopupAdsButton, shown);
}

void BoardWordPotButton::setUp(const Level* levelParam, bool active) {
    SetShown(wordPotButtonObject, active);
    if (!active) return;
    // Stored before the bar and the glow are set, because both read it through Limit(). The
    // pointer is not owned, so the level must stay alive while the pot uses it.
    level = levelParam;
    // Lets the clickable full message appear again for the new board.
    potFullShown = false;
    const int n = Count();
    ShowCount(n > 0);
    SetCountAndBar(n);
    SetShown(wordPotIconGlow, n > 0 && n >= Limit());
    if (Object* parent = wordPotPopUpWordAreaParent.Get()) {
        // The old rows go first; otherwise the previous board's words would stay listed above the
        // new ones.
        for (const auto& child : parent->Children())
            child->Destroy();
        if (LetterBoard* board = LetterBoard::Instance())
            for (const std::u16string& word : board->PotWords())
                AddRow(word);
    }
    SetShown(wordPotPopUpWordAreaEmptyMessage, n == 0);
    ShowAdsOffer(!Doubled() && n > 0 && RewardAdReady());
    SetShown(wordPotPopupAdsButtonDoubled, Doubled());
    if (Platform::UIImage* badge = wordPotCoinsDoubledIcon.Get()) {
        // The owned multiplier chooses the sprite before the doubled flag does. With neither, the
        // sprite is left as it was and the badge is hidden.
        const int multiplier = Multiplier();
        if (multiplier > 1)
            badge->SetSprite("Sprites/img_multiplier_x" + std::to_string(multiplier));
        else if (Doubled())
            badge->SetSprite("Sprites/img_multiplier_x2");
        badge->GetObject().SetActive(multiplier > 1 || Doubled());
    }
}

void BoardWordPotButton::onWordPotFound(const std::u16string& word,
                                        const std::vector<LetterTile*>& letterTiles) {
    AddRow(word);
    SetShown(wordPotPopUpWordAreaEmptyMessage, false);
    // The count comes from the board, so the word must already be in the pot when this event
    // arrives. The first word then gives n = 1, which reveals the count.
    const int n = Count();
    if (n <= 1) ShowCount(true);
    SetCountAndBar(n);

    potFoundSequence = Platform::Sequence::Create(*this);
    LetterTile* last = letterTiles.empty() ? nullptr : letterTiles.back();
    Platform::ParticleSystem* fx = last ? last->PotWordFX() : nullptr;
    Object* target = wordPotButtonObject.Get();
    if (fx && target) {
        Object& effect = fx->GetObject();
        // Remembered before the flight, because the effect comes from the tile and has to return
        // to its place there for the next use.
        const glm::vec2 home = effect.WorldPosition();
        fx->Play();
        fx->Emit(fx->maxParticles);
        // One second of flight while shrinking, half a second of rest, then a jump home in no
        // time. The scale steps are relative and cancel out: a scale of 1 goes to 0.7 and back to
        // 1.
        potFoundSequence.Append(Platform::Tweens::Move(effect, target->WorldPosition(), 1.f))
            .Join(Platform::Tweens::Scale(effect, glm::vec2(-0.3f), 1.f).SetRelative())
            .AppendInterval(0.5f)
            .Append(Platform::Tweens::Move(effect, home, 0.f))
            .Join(Platform::Tweens::Scale(effect, glm::vec2(0.3f), 0.f).SetRelative());
    } else {
        // Lasts as long as the flight and rest together, 1 + 0.5 seconds, so a full pot reacts
        // after the same delay when there is no effect to move.
        potFoundSequence.AppendInterval(1.5f);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->OnBoardWordFoundPot();
    if (!Doubled() && RewardAdReady()) SetShown(wordPotDoubleWithAdsIcon, true);
    // The reaction waits for the sequence to end, although the count and bar have already changed.
    // With a limit of 5, the fifth word is the first to trigger it.
    if (n >= Limit()) potFoundSequence.OnComplete([this] { FullReaction(); });
    SetShown(wordPotPopupAdsButton, !Doubled() && n >= 1);
}

void BoardWordPotButton::FullReaction() {
    Object* glow = wordPotIconGlow.Get();
    // A glow that is already active marks a pot known to be full, so the sound is not repeated.
    // The glow must therefore be switched on only after this test.
    if (glow && !glow->ActiveSelf())
        if (SoundManager* sound = SoundManager::Instance()) sound->OnBoardWordPotFull();
    if (Platform::ParticleSystem* fx = potFullParticles.Get()) {
        fx->GetObject().SetActive(true);
        fx->Play();
    }
    if (glow) glow->SetActive(true);
    FullMessage();
}

void BoardWordPotButton::FullMessage() {
    // The doubled message cannot be clicked and is not recorded, so it is requested on every call.
    // The other one stops for this board once it has been taken.
    if (Doubled()) {
        Message("txt_board_message_word_pot_full_doubled", 0, false);
        return;
    }
    // Counted as shown only once the banner takes it: while another message is up, the next word traced
    // into the full pot tells it.
    if (!potFullShown) potFullShown = Message("txt_board_message_word_pot_full", 0, true);
}

bool BoardWordPotButton::Message(const char* key, int style, bool clickable) {
    ScreenHost* screens = ScreenHost::Running();
    if (!screens) return false;
    std::function<void()> open;
    if (clickable)
        open = [] {
            // The host is looked up again at the click, so the callback holds no pointer that
            // could outlive it.
            if (ScreenHost* running = ScreenHost::Running()) running->OpenPopup(ScreenHost::potPopUp, false);
        };
    return screens->OpenModal(ScreenHost::topModal, StoreUi::Text(key), 5.f, false,
                              static_cast<ModalStyle>(style), clickable, open);
}

void BoardWordPotButton::onWordPotAlreadyFound(bool potIsFull) {
    if (!potIsFull)
        Message("txt_board_message_word_pot_already_found", static_cast<int>(ModalStyle::Neutral), false);
    else
        FullMessage();
    // Ends a pulse that is still running, so that two sequences do not pull at the same scale.
    potAlreadyFoundSequence.Kill();
    if (Object* button = wordPotButtonObject.Get()) {
        // The stored scale is used, not the current one, so a pulse cut short half way does not
        // make the button grow a little each time.
        const float base = wordPotButtonObjectOriginalScale;
        potAlreadyFoundSequence = Platform::Sequence::Create(*this);
        // One pass goes up by 0.1 and back in 1.5 seconds. Three passes take 4.5 seconds, and the
        // last runs forward, so the button ends at its base scale.
        potAlreadyFoundSequence.Append(Platform::Tweens::Scale(*button, base + 0.1f, 0.75f))
            .Append(Platform::Tweens::Scale(*button, base, 0.75f))
            .SetLoops(3, Platform::LoopType::Yoyo)
            .SetEase(Platform::Ease::Linear);
    }
    SetShown(wordPotPopupAdsButton, !Doubled() && Count() >= 1);
}

void BoardWordPotButton::onRewardAdLoaded() {
    // An ad may finish loading after setUp found none ready, so the offer is made here, provided
    // the pot holds a word and is not yet doubled.
    if (!Doubled() && Count() >= 1) ShowAdsOffer(true);
}

void BoardWordPotButton::ShowDoubled(const std::string& badgeSprite) {
    ShowAdsOffer(false);
    SetShown(wordPotPopupAdsButtonDoubled, true);
    if (Platform::UIImage* badge = wordPotCoinsDoubledIcon.Get()) {
        badge->SetSprite(badgeSprite);
        badge->GetObject().SetActive(true);
    }
}

void BoardWordPotButton::onDoublePot() {
    // An active badge means a multiplier is already displayed, whether owned or from an earlier
    // doubling, so the rows must not be set back to "2".
    if (Platform::UIImage* badge = wordPotCoinsDoubledIcon.Get(); badge && badge->GetObject().ActiveSelf())
        return;
    if (Object* parent = wordPotPopUpWordAreaParent.Get())
        for (const auto& child : parent->Children())
            if (auto* row = child->GetComponent<WordPotElementUI>()) row->setIconMultiplied("2");
    ShowDoubled("Sprites/img_multiplier_x2");
}

void BoardWordPotButton::onWordPotDoublePurchased(const std::string& productId) {
    // Read from the player record, which must already hold the new multiplier when this event is
    // raised; the buttons, rows and badge below all depend on it.
    const int multiplier = Multiplier();
    bool anyActive = false;
    for (const auto& ref : wordPotPopupInAppButton) {
        WordPotPopUpInAppButton* buy = ref.Get();
        if (!buy) continue;
        // Hides the bought pack and the packs below the owned multiplier: once 3 is owned, the
        // button for 2 goes as well.
        if (buy->wordPotPopupInAppButtonID == productId ||
            buy->wordPotPopupInAppButtonMultiplier < multiplier)
            buy->GetObject().SetActive(false);
        anyActive = anyActive || buy->GetObject().ActiveSelf();
    }
    SetShown(wordPotPopupInAppPanel, anyActive);
    if (Object* parent = wordPotPopUpWordAreaParent.Get())
        for (const auto& child : parent->Children())
            if (auto* row = child->GetComponent<WordPotElementUI>())
                row->setIconMultiplied(std::to_string(multiplier));
    ShowDoubled("Sprites/img_multiplier_x" + std::to_string(multiplier));
}

} // namespace Morvane::Zandrel

/*
 * Adds banner messages to the shared word pot button. The board's two pot events are connected in
 * Start: a newly found word reports a full pot once the flight has had its time, and a repeated
 * word is answered at once. Both paths end in Message, and a flag stops the full-pot banner from
 * repeating until the next active setUp.
 */
#include "screens/timed/BoardWordPotButtonMoney.h"

#include "game/GameManager.h"
#include "game/Localization.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/model/Level.h"
#include "screens/timed/UIScreenControllerMoney.h"

namespace Morvane::Zandrel {

void BoardWordPotButtonMoney::Start() {
    BoardWordPotButton::Start();
    // After the shared handlers, so the count and the flight are already under way.
    moneyConnections_.push_back(LetterBoard::OnWordPotFound.Connect(
        [this](const std::u16string&, const std::vector<LetterTile*>&) { AfterPotWordFound(); }));
    moneyConnections_.push_back(
        LetterBoard::OnWordPotAlreadyFound.Connect([this](bool full) { AfterPotWordAlreadyFound(full); }));
}

void BoardWordPotButtonMoney::setUp(const Level* levelParam, bool active) {
    BoardWordPotButton::setUp(levelParam, active);
    if (active) fullShownMoney_ = false;
}

void BoardWordPotButtonMoney::AfterPotWordFound() {
    LetterBoard* board = LetterBoard::Instance();
    const int count = board ? static_cast<int>(board->PotWords().size()) : 0;
    // With a maximum of 10, the ninth word returns here and the tenth goes on. Later words pass
    // too, and the flag in FullMessage stops them.
    if (!level || count < level->MaxNumberHiddenWords()) return;
    // The message follows the flight into the pot, as the glow does.
    Invoke("PotFullMessage", potFoundSequence.IsActive() ? potFoundSequence.Duration() : 0.f,
           [this] { FullMessage(); });
}

void BoardWordPotButtonMoney::AfterPotWordAlreadyFound(bool potIsFull) {
    if (potIsFull)
        FullMessage();
    else
        Message("txt_board_message_word_pot_already_found", ModalStyle::Neutral, false);
}

void BoardWordPotButtonMoney::FullMessage() {
    // The flag takes Message's result, so a banner that could not be shown is tried again on the
    // next occasion.
    if (!fullShownMoney_)
        fullShownMoney_ = Message("txt_board_message_word_pot_full", ModalStyle::Positive, true);
}

bool BoardWordPotButtonMoney::Message(const char* key, ModalStyle style, bool clickable) {
    UIScreenControllerMoney* controller = UIScreenControllerMoney::Instance();
    GameManager* gm = GameManager::Exists() ? GameManager::Instance() : nullptr;
    if (!controller || !gm || !gm->Initialized()) return false;
    std::function<void()> open;
    if (clickable)
        open = [] {
            // Looked up at the click rather than captured, because the controller may be gone by
            // then.
            if (UIScreenControllerMoney* c = UIScreenControllerMoney::Instance())
                c->ShowPopup(UIScreenControllerMoney::potPopUp, false);
        };
    return controller->ShowModal(UIScreenControllerMoney::topModal,
                                 gm->GameLocalization().getLocalizationEntry(key), 5.f, false, style,
                                 clickable, open);
}

} // namespace Morvane::Zandrel

#pragma once

#include "economy/pots/BoardWordPotButton.h"
#include "screens/UIScreenController.h"

namespace Morvane::Zandrel {

// The word pot of the timed game screen: the main pot button's count, bar, glow, flight and pulse (its
// popup parts stay unset here), with its messages sent through the timed controller's banner, whose
// full-pot message opens popup "potMoney".
class BoardWordPotButtonMoney : public BoardWordPotButton {
public:
    void setUp(const Level* levelParam, bool active);
    void Start() override;

    bool FullMessageShown() const { return fullShownMoney_; }

private:
    void AfterPotWordFound();
    void AfterPotWordAlreadyFound(bool potIsFull);
    void FullMessage();
    static bool Message(const char* key, ModalStyle style, bool clickable);

    bool fullShownMoney_ = false;
    std::vector<Platform::ScopedConnection> moneyConnections_;
};

} // namespace Morvane::Zandrel

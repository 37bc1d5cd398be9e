// The power-up row and the two pots of the game screen, played through taps and swipes on the real scene:
// power-ups used free, bought and refused into the store; the word pot filled by traced words until it
// overflows, doubled by a video and raised for good by a pack; the hidden-coins pot filled by found coins,
// losing what does not fit, collected by a video and made bigger by a pack.
#include "economy/pots/BoardHiddenCoinPotPopUpInAppButton.h"
#include "economy/pots/WordPotPopUpInAppButton.h"
#include "economy/ui/EconomyUiFixture.h"
#include "game/PowerUps.h"
#include "game/Utilities.h"
#include "game/records/Player.h"
#include "platform/core/Text.h"
#include "platform/scene/Object.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "popups/Modal.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Level.h"
#include "puzzle/model/Pack.h"
#include "puzzle/model/Vocabulary.h"
#include "services/ads/VideoAdsButton.h"

#include <functional>
#include <map>
#include <set>

namespace Morvane::Zandrel {
namespace {

using Testing::EconomyUiFixture;
using Type = GameManager::PowerUpType;

// A lost coin must be seen to miss: each point after the pot lies a touch target or more away from it.
TEST(LostHiddenCoins, FallClearOfThePot) {
    const glm::vec2 pot{435.f, 720.f};
    const auto path = BoardHiddenCoinPotButton::LostCoinPath(pot);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], pot);
    EXPECT_LE(path[1].y, pot.y - 110.f);
    EXPECT_LE(path[2].x, pot.x - 110.f);
    EXPECT_LT(path[2].y, path[1].y + 1.f);
}

class GameScreenEconomyTest : public EconomyUiFixture {
protected:
    // The largest board of the first packs, where extra words are easy to find.
    void PlayLevel(int potWords = 3, int hiddenCoins = 0) {
        for (int p = 0; p < 3; ++p)
            for (Level& level : PackAt(p).GetLevels())
                if (!level_ || level.Width() * level.Height() > level_->Width() * level_->Height())
                    level_ = &level;
        // A small pot, so that it overflows soon.
        level_->SetMaxNumberHiddenWords(potWords);
        level_->SetMaxNumberHiddenCoins(hiddenCoins);
        // A new player starts on the game screen; the row is set up again when it shows anew.
        ShowAndSettle("main");
        Gm().StartLevel(level_->LevelID(), false, -1);
        ShowAndSettle("game");
        Wait(2.5);
    }
    UIScreenGame& Game() { return ScreenOf<UIScreenGame>("game"); }
    BoardPowerUpButton& PowerUp(Type type) {
        const Platform::Handle<Platform::Object>* slots[] = {
            &Game().hintPowerUpButton, &Game().hintBoardPowerUpButton, &Game().hintWordPowerUpButton};
        return *(*slots[static_cast<int>(type)])->GetComponent<BoardPowerUpButton>();
    }
    BoardWordPotButton& WordPot() { return *Game().wordPotButton->GetComponent<BoardWordPotButton>(); }
    BoardHiddenCoinPotButton& CoinPot() {
        return *Game().hiddenCoinPotButton->GetComponent<BoardHiddenCoinPotButton>();
    }
    static std::string Banner() {
        for (const auto& modal : Controller().modals)
            if (modal && modal->isShowing) return modal->textField->Text();
        return {};
    }
    static void HideBanner() { Controller().HideModalForced("topModal"); }

    // Tiles side by side on screen, also across a corner: what a finger can slide between.
    static bool Neighbours(const LetterTile& a, const LetterTile& b) {
        const glm::vec2 d = glm::abs(Centre(a.GetObject()) - Centre(b.GetObject()));
        const float step = a.GetObject().Size().x * a.GetObject().WorldScale().x * 1.5f;
        return d.x < step && d.y < step && (d.x > 1.f || d.y > 1.f);
    }

    // Dictionary words on the board that are no level word, each with its tiles in tracing order.
    std::vector<std::vector<LetterTile*>> PotWordPaths(std::size_t wanted) {
        LetterBoard& board = *LetterBoard::Instance();
        std::map<int, LetterTile*> at;
        for (LetterTile* tile : board.LetterTiles())
            if (tile && tile->GetObject().ActiveInHierarchy() && !tile->Found()) at[tile->TileIndex()] = tile;
        std::vector<std::vector<LetterTile*>> found;
        std::set<std::u16string> words;
        const Vocabulary& vocabulary = *Gm().GameVocabulary();
        std::vector<LetterTile*> path;
        std::function<void(int)> walk = [&](int index) {
            if (found.size() >= wanted) return;
            path.push_back(at[index]);
            std::u16string word;
            for (LetterTile* t : path)
                word.push_back(t->Letter());
            const auto& level = board.CurrentWords();
            if (path.size() >= 3 && !words.contains(word) && std::ranges::find(level, word) == level.end() &&
                vocabulary.isWordInDictionary(word)) {
                words.insert(word);
                found.push_back(path);
            }
            if (path.size() < 5)
                for (const auto& [next, tile] : at) {
                    if (Neighbours(*at[index], *tile) && std::ranges::find(path, tile) == path.end())
                        walk(next);
                }
            path.pop_back();
        };
        for (const auto& [index, tile] : at)
            walk(index);
        return found;
    }
    // A finger traced across the tiles' centres; the board decides what the word is.
    void Swipe(const std::vector<LetterTile*>& tiles) {
        std::vector<glm::vec2> points;
        for (LetterTile* t : tiles)
            points.push_back(Centre(t->GetObject()));
        runner_->Swipe(points);
        Frames(2);
    }
    // The board's own step for a traced word: a pot word while the pot has room, else the full-pot event.
    void Trace(const std::vector<LetterTile*>& tiles) {
        LetterBoard& board = *LetterBoard::Instance();
        std::u16string word;
        for (LetterTile* t : tiles)
            word.push_back(t->Letter());
        if (std::ranges::find(board.PotWords(), word) != board.PotWords().end())
            LetterBoard::OnWordPotAlreadyFound(false);
        else if (static_cast<int>(board.PotWords().size()) < level_->MaxNumberHiddenWords())
            board.FoundWord(word, tiles, true);
        else
            LetterBoard::OnWordPotAlreadyFound(true);
        Frames(2);
    }
    // A level word whose tiles lie one after another and one of which hides a coin, in tracing order.
    std::vector<LetterTile*> LevelWordOverACoin() {
        LetterBoard& board = *LetterBoard::Instance();
        for (int w = 0; w < static_cast<int>(board.CurrentWords().size()); ++w) {
            std::vector<LetterTile*> word;
            for (LetterTile* t : board.LetterTiles())
                if (t && t->WordIndex() == w && !t->Found()) word.push_back(t);
            std::ranges::sort(word, {}, &LetterTile::CharPositionInWord);
            if (word.size() != board.CurrentWords()[static_cast<std::size_t>(w)].size()) continue;
            bool traceable = true, coin = false;
            for (std::size_t k = 0; k < word.size(); ++k) {
                coin = coin || word[k]->HiddenCoinShown();
                if (k == 0) continue;
                traceable = traceable && Neighbours(*word[k - 1], *word[k]);
            }
            if (traceable && coin) return word;
        }
        return {};
    }

    Level* level_ = nullptr;
};

TEST_F(GameScreenEconomyTest, EachPowerUpIsUsedFreeThenBoughtWithCoinsThenRefusedIntoTheStore) {
    PlayLevel();
    Player& player = PlayerRecord();
    struct Case {
        Type type;
        std::function<int()> free;
        std::function<void(int)> setFree;
        int price;
    };
    const Case cases[] = {
        {Type::hint, [&] { return player.CurrentHints(); }, [&](int v) { player.SetCurrentHints(v); }, 75},
        {Type::hintBoard, [&] { return player.CurrentHintsBoard(); },
         [&](int v) { player.SetCurrentHintsBoard(v); }, 125},
        {Type::hintWord, [&] { return player.CurrentHintsWord(); },
         [&](int v) { player.SetCurrentHintsWord(v); }, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BoardPowerUpButton& button = PowerUp(c.type);
        c.setFree(1);
        player.SetHardCurrencyBalance(c.price);
        button.setUp();
        EXPECT_TRUE(button.balanceTextContainer->ActiveSelf());
        EXPECT_EQ(button.balanceText->Text(), "1");
        EXPECT_FALSE(button.priceTextContainer->ActiveSelf());

        TapOn(button.GetObject());
        Wait(1.5);
        ASSERT_TRUE(StepUntil([] { return !LetterBoard::Instance()->HintBoardActive(); }, 600));
        EXPECT_EQ(c.free(), 0);
        EXPECT_EQ(player.HardCurrencyBalance(), c.price);
        // The last free use gone, the button shows the price.
        EXPECT_FALSE(button.balanceTextContainer->ActiveSelf());
        EXPECT_TRUE(button.priceTextContainer->ActiveSelf());
        EXPECT_EQ(button.priceText->Text(), std::to_string(c.price));
        EXPECT_FALSE(button.oldPriceTextContainer->ActiveSelf());

        TapOn(button.GetObject());
        Wait(1.5);
        ASSERT_TRUE(StepUntil([] { return !LetterBoard::Instance()->HintBoardActive(); }, 600));
        EXPECT_EQ(player.HardCurrencyBalance(), 0);
        EXPECT_FALSE(PopupShown("store"));

        TapOn(button.GetObject());
        EXPECT_TRUE(StepUntil([&] { return PopupShown("store"); }, 10));
        EXPECT_EQ(player.HardCurrencyBalance(), 0);
        EXPECT_EQ(c.free(), 0);
        Controller().HidePopup("store", true);
        Frames(2);
    }
}

// Two taps 0.1 s apart on the last free use: the second comes while the first is still being revealed and
// is dropped, so no coins go without a tap on the price. A tap once the price shows is the paid use.
TEST_F(GameScreenEconomyTest, ADoubleTapOnTheLastFreeUseUsesItOnceAndTakesNoCoins) {
    PlayLevel();
    Player& player = PlayerRecord();
    for (Type type : {Type::hint, Type::hintBoard, Type::hintWord}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto& row = PowerUpOf(type);
        row.SetBalance(player, 1);
        player.SetHardCurrencyBalance(1000);
        BoardPowerUpButton& button = PowerUp(type);
        button.setUp();
        const glm::vec2 at = Centre(button.GetObject());
        runner_->Tap(at);
        Wait(0.08);
        runner_->Tap(at);
        Frames(1);
        EXPECT_EQ(row.Balance(player), 0);
        EXPECT_EQ(player.HardCurrencyBalance(), 1000);
        EXPECT_FALSE(PopupShown("store"));
        Wait(WordGrid::RevealSeconds);
        ASSERT_TRUE(StepUntil([] { return !LetterBoard::Instance()->HintBoardActive(); }, 900));
        TapOn(button.GetObject());
        EXPECT_EQ(player.HardCurrencyBalance(), 1000 - GameStore().getPowerUpStorePriceByType(type));
        Wait(1.0);
        ASSERT_TRUE(StepUntil([] { return !LetterBoard::Instance()->HintBoardActive(); }, 900));
    }
}

TEST_F(GameScreenEconomyTest, APowerUpPriceOfferShowsBesideTheBasePriceAndAClickRestartsEverySparkleTimer) {
    PlayLevel();
    PlayerRecord().SetCurrentHints(0);
    GameStore().updateValuesFromServer(
        {{"store_storePowerUpScheduled", "5;90;150"},
         {"store_salePowerUpsStartDate",
          Utilities::ConvertDateToString(Now() - std::chrono::hours(1), false, 0)},
         {"store_salePowerUpsExpirityDate",
          Utilities::ConvertDateToString(Now() + std::chrono::hours(1), false, 0)}});
    BoardPowerUpButton& hint = PowerUp(Type::hint);
    hint.setUp();
    EXPECT_EQ(hint.priceText->Text(), "5");
    EXPECT_TRUE(hint.oldPriceTextContainer->ActiveSelf());
    EXPECT_EQ(hint.oldPriceText->Text(), "75");

    BoardPowerUpButton& word = PowerUp(Type::hintWord);
    word.timer = 19.f;
    PlayerRecord().SetHardCurrencyBalance(0);
    TapOn(hint.GetObject());
    EXPECT_LT(word.timer, 1.f);
    EXPECT_GE(word.timeToAnimation, 20.f);
    EXPECT_LE(word.timeToAnimation, 50.f);
    Controller().HidePopup("store", true);
}

TEST_F(GameScreenEconomyTest, TracedWordsFillTheWordPotUntilItOverflowsThenAVideoDoublesItAndAPackRaisesIt) {
    PlayLevel();
    const auto paths = PotWordPaths(4);
    ASSERT_GE(paths.size(), 4u) << "the board holds too few extra words";
    BoardWordPotButton& pot = WordPot();
    pot.setUp(level_, true);
    EXPECT_FALSE(pot.wordPotBalanceText->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(pot.wordPotPopUpWordAreaEmptyMessage->ActiveSelf());
    const int coins = PlayerRecord().HardCurrencyBalance();

    for (int k = 0; k < 3; ++k) {
        Trace(paths[static_cast<std::size_t>(k)]);
        EXPECT_EQ(pot.wordPotBalanceText->Text(), std::to_string(k + 1));
    }
    EXPECT_EQ(LetterBoard::Instance()->PotWords().size(), 3u);
    EXPECT_FALSE(pot.wordPotIconGlow->ActiveSelf());
    Wait(1.7);
    EXPECT_TRUE(pot.wordPotIconGlow->ActiveSelf());
    EXPECT_EQ(Banner(), "Word pot full! Tap to double it");
    HideBanner();

    // Full: the fourth word stays out, the pot pulses, and the clickable message does not come again.
    Trace(paths[3]);
    EXPECT_EQ(LetterBoard::Instance()->PotWords().size(), 3u);
    EXPECT_TRUE(pot.potAlreadyFoundSequence.IsActive());
    EXPECT_EQ(Banner(), "");
    Trace(paths[0]);
    EXPECT_EQ(Banner(), "Already in the word pot");
    HideBanner();

    OpenAndSettle(*Game().wordPotButton, "pot");
    EXPECT_EQ(pot.wordPotPopUpWordAreaParent->ChildCount(), 3);
    EXPECT_FALSE(pot.wordPotPopUpWordAreaEmptyMessage->ActiveSelf());
    ASSERT_TRUE(pot.wordPotPopupAdsButton->ActiveSelf());
    TapOn(*pot.wordPotPopupAdsButton->Find("Button"));
    WatchVideo();
    EXPECT_TRUE(pot.wordPotCoinsDoubledIcon->GetObject().ActiveSelf());
    EXPECT_EQ(pot.wordPotCoinsDoubledIcon->Sprite(), "Sprites/img_multiplier_x2");
    EXPECT_TRUE(pot.wordPotPopupAdsButtonDoubled->ActiveSelf());
    for (const auto& row : pot.wordPotPopUpWordAreaParent->Children())
        EXPECT_TRUE(row->Find("Icon")->Find("Doubled")->ActiveSelf());

    // The multiplier pack, bought from the popup, raises the pot for good and retires its button.
    ASSERT_TRUE(pot.wordPotPopupInAppPanel->ActiveSelf());
    TapOn(pot.wordPotPopupInAppButton[0]->GetObject());
    EXPECT_EQ(PlayerRecord().WordPotMultiplier(), 2);
    EXPECT_FALSE(pot.wordPotPopupInAppButton[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(pot.wordPotPopupInAppPanel->ActiveSelf());
    EXPECT_EQ(PlayerRecord().HardCurrencyBalance(), coins);
}

// The full-pot message is the pot's one prompt to double it: when another message still shows as the pot
// fills, it is not lost but told at the next word traced into the full pot, and then no more.
TEST_F(GameScreenEconomyTest, TheFullPotMessageDroppedUnderAnotherMessageComesAtTheNextTraceIntoTheFullPot) {
    PlayLevel();
    const auto paths = PotWordPaths(4);
    ASSERT_GE(paths.size(), 4u) << "the board holds too few extra words";
    WordPot().setUp(level_, true);
    Trace(paths[0]);
    Trace(paths[1]);
    Trace(paths[0]);
    EXPECT_EQ(Banner(), "Already in the word pot");
    Trace(paths[2]);
    Wait(1.7);
    EXPECT_EQ(Banner(), "Already in the word pot");
    HideBanner();

    Trace(paths[3]);
    EXPECT_EQ(Banner(), "Word pot full! Tap to double it");
    HideBanner();
    Trace(paths[3]);
    EXPECT_EQ(Banner(), "");
}

// Whether a player sees the part: the video offer's place shows nothing while its button and connection
// message are both hidden.
bool Seen(const Platform::Object& part) {
    const auto* video = part.GetComponent<VideoAdsButton>();
    if (!video) return part.ActiveSelf();
    const auto shows = [](const Platform::Object* p) { return p && p->ActiveSelf(); };
    return part.ActiveSelf() && (shows(video->button.Get()) || shows(video->connectionMessage.Get()));
}

// The widest stretch of bare card between the pot's parts that show, and under the last, in card units.
float WidestGap(const BoardWordPotButton& pot) {
    const Platform::Object& card = *pot.wordPotPopupInAppPanel->Parent();
    const auto corners = card.WorldCorners();
    const float scale = (corners[1].y - corners[0].y) / card.Rect().Height();
    std::vector<std::pair<float, float>> shown; // top and bottom
    for (const Platform::Object* part :
         {pot.wordPotPopUpWordAreaParent->Parent(), pot.wordPotPopupAdsButton.Get(),
          pot.wordPotPopupAdsButtonDoubled.Get(), pot.wordPotPopupInAppPanel.Get()})
        if (Seen(*part)) shown.emplace_back(part->WorldCorners()[1].y, part->WorldCorners()[0].y);
    std::ranges::sort(shown, std::greater{});
    shown.emplace_back(corners[0].y, corners[0].y);
    float widest = 0.f;
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        widest = std::max(widest, (shown[i].second - shown[i + 1].first) / scale);
    return widest;
}

TEST_F(GameScreenEconomyTest, ThePotsCardIsAsTallAsWhatItShowsEmptyWithWordsWithoutThePackOnSaleAndAds) {
    PlayLevel();
    const auto paths = PotWordPaths(2);
    ASSERT_GE(paths.size(), 2u) << "the board holds too few extra words";
    BoardWordPotButton& pot = WordPot();
    OpenAndSettle(*Game().wordPotButton, "pot");
    ASSERT_TRUE(pot.wordPotPopUpWordAreaEmptyMessage->ActiveSelf());
    EXPECT_LE(WidestGap(pot), 60.f);
    const Platform::Object& list = *pot.wordPotPopUpWordAreaParent->Parent();
    EXPECT_GE(list.Rect().Height(), pot.wordPotPopUpWordAreaEmptyMessage->Rect().Height());
    Controller().HidePopup("pot", true);

    Trace(paths[0]);
    OpenAndSettle(*Game().wordPotButton, "pot");
    ASSERT_TRUE(pot.wordPotPopupAdsButton->ActiveSelf());
    EXPECT_LE(WidestGap(pot), 60.f);
    // The list is as tall as its one row, with no bare well under it.
    ASSERT_EQ(pot.wordPotPopUpWordAreaParent->Children().size(), 1U);
    EXPECT_LE(list.Rect().Height(),
              pot.wordPotPopUpWordAreaParent->Children().front()->Rect().Height() + 60.f);
    Controller().HidePopup("pot", true);

    // Ads bought off: no video comes any more, so the Double's place goes with its button, also for a word
    // found after the purchase.
    StoreUi::Buy("zandrel_remove_ads_5_1");
    Trace(paths[1]);
    OpenAndSettle(*Game().wordPotButton, "pot");
    ASSERT_TRUE(pot.wordPotPopupAdsButton->ActiveSelf());
    ASSERT_FALSE(Seen(*pot.wordPotPopupAdsButton));
    EXPECT_LE(WidestGap(pot), 60.f);
    // The pack bought from the card, once the last purchase has let go: its panel goes, and the card with it.
    Wait(StoreUi::PurchaseHoldSeconds);
    TapOn(pot.wordPotPopupInAppButton[0]->GetObject());
    Frames(2);
    ASSERT_FALSE(pot.wordPotPopupInAppPanel->ActiveSelf());
    EXPECT_LE(WidestGap(pot), 60.f);
}

TEST_F(GameScreenEconomyTest,
       FoundCoinsFillThePiggyBankUntilItLosesThemThenAVideoCollectsItAndAPackEnlargesIt) {
    Player& player = PlayerRecord();
    player.SetHiddenCoinsPotAmount(0);
    // Every tile that can hide a coin does, so that a traceable level word covers one.
    PlayLevel(3, 100);
    BoardHiddenCoinPotButton& pot = CoinPot();
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), "0/10");
    EXPECT_TRUE(pot.hiddenCoinPotPanelEmpty->ActiveSelf());
    const int coins = player.HardCurrencyBalance();

    // A traced level word over coins: they fly into the pot, not into the balance.
    const auto word = LevelWordOverACoin();
    ASSERT_FALSE(word.empty()) << "no traceable level word over a coin";
    int covered = 0;
    for (LetterTile* t : word)
        covered += t->HiddenCoinShown() ? 1 : 0;
    ASSERT_LT(covered, 10);
    Swipe(word);
    EXPECT_EQ(player.HiddenCoinsPotAmount(), covered);
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), std::to_string(covered) + "/10");
    EXPECT_EQ(player.HardCurrencyBalance(), coins);
    EXPECT_EQ(Banner(), "");
    Wait(2.0);

    // The rest of the coins as the board reports them.
    player.SetHiddenCoinsPotAmount(8);
    pot.setUp(true);
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), "8/10");
    Platform::Object& tile = LetterBoard::Instance()->LetterTiles().front()->GetObject();

    Gm().OnHiddenCoinFound(&tile, 1, 1.f, {});
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), "9/10");
    Gm().OnHiddenCoinFound(&tile, 1, 1.f, {});
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), "10/10");
    EXPECT_TRUE(pot.hiddenCoinPotPanelFull->ActiveSelf());
    EXPECT_EQ(Banner(), "Your piggy bank is full: coins are slipping away!");
    HideBanner();
    // Full: the next coin is lost, the counter moves on, no message until the fifth moment after.
    for (int k = 0; k < 4; ++k) {
        Gm().OnHiddenCoinFound(&tile, 1, 1.f, {});
        EXPECT_EQ(Banner(), "") << k;
    }
    Gm().OnHiddenCoinFound(&tile, 1, 1.f, {});
    EXPECT_EQ(Banner(), "Piggy bank full! Tap to empty it");
    EXPECT_EQ(player.HiddenCoinsPotAmount(), 10);
    EXPECT_EQ(player.HardCurrencyBalance(), coins);
    Wait(2.5);

    // The banner's tap opens the popup; its video pays the pot into the balance.
    TapOn(*Controller().modals.front()->tapCapturerObject);
    ASSERT_TRUE(StepUntil([&] { return PopupShown("hiddencoins"); }, 30));
    Wait(1.0);
    EXPECT_EQ(pot.hiddenCoinPopupPotBalanceText->Text(), "10/10");
    ASSERT_TRUE(pot.hiddenCoinPopupAdsButton->ActiveSelf());
    TapOn(*pot.hiddenCoinPopupAdsButton->Find("Button"));
    WatchVideo();
    EXPECT_EQ(player.HardCurrencyBalance(), coins + 10);
    EXPECT_EQ(player.HiddenCoinsPotAmount(), 0);
    Wait(3.0);
    EXPECT_EQ(pot.hiddenCoinPopupPotBalanceText->Text(), "0/10");
    EXPECT_FALSE(pot.hiddenCoinPopupAdsButton->ActiveSelf());

    // A capacity pack from the popup: the pot grows, its button goes.
    auto& first = *pot.hiddenCoinPopupInAppButton[0];
    EXPECT_EQ(first.hiddenCoinPopupInAppButtonCapacityText->Text(), "+500");
    TapOn(*first.GetObject().Find("BuyButton"));
    EXPECT_EQ(pot.hiddenCoinPotBalanceText->Text(), "0/510");
    EXPECT_FALSE(first.GetObject().ActiveSelf());
    EXPECT_TRUE(pot.hiddenCoinPopupInAppPanel->ActiveSelf());
    EXPECT_EQ(player.HardCurrencyBalance(), coins + 10);
}

} // namespace
} // namespace Morvane::Zandrel

#pragma once

// The real game started headless for the hourly puzzle and the tournament: boards solved by swiping their
// words.
#include "economy/tournament/TournamentController.h"
#include "game/Localization.h"
#include "game/SessionFixture.h"
#include "game/records/Progression.h"
#include "platform/ui/UIText.h"
#include "puzzle/board/LetterBoard.h"
#include "puzzle/board/LetterTile.h"
#include "puzzle/model/Pack.h"

#include <map>

namespace Morvane::Zandrel::Testing {

class HourlyTournamentFixture : public SessionFixture {
protected:
    // Tuesday 17 March 2026, 09:00 UTC.
    static constexpr Platform::UtcTime Day =
        Platform::UtcTime{std::chrono::sys_days{std::chrono::year{2026} / 3 / 17}};

    HourlyTournamentFixture() : SessionFixture("zandrel-hourly-", 7) {}

    void StartSession(Platform::UtcTime at) { Boot(at); }
    // A player past the first board and the feature tutorials, with no daily reward due today.
    void SkipTutorials() {
        CompleteTutorials(PlayerRecord());
        // Due later today: a time further ahead than a day counts as a clock set back, and due at once.
        PlayerRecord().SetNextDailyRewardAt(Now() + 12h);
        CloseOpenPopups();
    }
    // What the start opened over home (the daily reward of a new player) is closed as the player would.
    void CloseOpenPopups() {
        for (int i = 0; i < 8 && Controller().CurrentPopUp(); ++i) {
            Controller().HidePopup(Controller().CurrentPopUp()->id, true);
            Frames(2);
        }
    }
    void Restart(Platform::UtcTime at) {
        EndSession();
        StartSession(at);
    }
    // A first run, then tournaments switched on in the stored preferences, then a second run.
    void StartWithTournaments(Platform::UtcTime at) {
        StartSession(at);
        SkipTutorials();
        EndSession();
        Platform::Prefs::Instance().SetInt("Tournaments", 1);
        Platform::Prefs::Instance().Save();
        StartSession(at);
        ASSERT_NE(Gm().TournamentInfo(), nullptr);
    }
    void GoHome() {
        Controller().Show(UIScreenController::MainScreenId);
        ASSERT_TRUE(Until([&] { return Current() == "main" && !Controller().IsAnimating(); }));
        Frames(3);
        CloseOpenPopups();
    }

    static std::string TextOf(Platform::Object& root, std::string_view path) {
        Platform::Object& o = Named(root, path);
        auto* text = o.GetComponent<Platform::UIText>();
        if (!text) text = o.GetComponentInChildren<Platform::UIText>(true);
        return text ? text->Text() : "";
    }

    // Swipes the board's words one by one, as labelled on its tiles, until a completion screen is up.
    void SolveBoard() {
        for (int word = 0; word < 40; ++word) {
            if (Current() == "complete" || Current() == "hourly") return;
            LetterBoard* board = LetterBoard::Exists() ? LetterBoard::Instance() : nullptr;
            ASSERT_NE(board, nullptr);
            std::map<int, std::vector<LetterTile*>> words;
            for (LetterTile* tile : board->LetterTiles())
                if (tile && tile->Active() && !tile->Found() && tile->WordIndex() >= 0)
                    words[tile->WordIndex()].push_back(tile);
            if (words.empty()) {
                Seconds(0.5f);
                continue;
            }
            auto& tiles = words.begin()->second;
            std::ranges::sort(tiles, {}, &LetterTile::CharPositionInWord);
            std::vector<glm::vec2> points;
            for (LetterTile* tile : tiles)
                points.push_back(tile->GetObject().WorldPosition());
            runner_->Swipe(points);
            // The letters fly and the tiles fall before the next word is traced.
            Seconds(1.6f);
        }
        ASSERT_TRUE(Until([&] { return Current() == "complete" || Current() == "hourly"; }, 200));
    }

    // Closes the open ad card as watched to the end.
    void WatchOpenAd() {
        ASSERT_TRUE(Until([&] { return static_cast<bool>(desk_->close); }, 120));
        auto close = std::exchange(desk_->close, {});
        close(true);
        Frames(3);
    }

    std::string Text(std::string_view key) const { return Gm().GameLocalization().getLocalizationEntry(key); }
    std::string Current() const {
        UIScreen* s = Controller().CurrentScreen();
        return s ? s->id : "";
    }
    template <class T> T& ScreenOf(std::string_view id) {
        for (const auto& s : Controller().uiScreens)
            if (s && s->id == id) return *dynamic_cast<T*>(s.Get());
        throw std::runtime_error("no screen " + std::string(id));
    }
};

} // namespace Morvane::Zandrel::Testing

#pragma once

#include "platform/core/Events.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/tween/Tween.h"
#include "services/ads/AdEvents.h"

#include <string>
#include <vector>

namespace Morvane::Platform {
class Object;
class ParticleSystem;
class Scrollbar;
class UIImage;
class UIText;
} // namespace Morvane::Platform

namespace Morvane::Zandrel {

class Level;
class LetterTile;
class WordPotElementUI;
class WordPotPopUpInAppButton;

// The word pot of the game screen (count, fill bar, glow when full, multiplier badge, video badge) and the
// content of popup "pot" (the pot's words, the video that doubles it, the packs that raise the multiplier),
// with the messages for a word traced twice or a full pot.
class BoardWordPotButton : public Platform::Component {
public:
    template <class T> using Ref = Platform::Handle<T>;

    Ref<Platform::Object> wordPotButtonObject;
    Ref<Platform::UIText> wordPotBalanceText;
    Ref<Platform::Object> wordPotIconGlow;
    Ref<Platform::Object> wordPotDoubleWithAdsIcon;
    Ref<Platform::UIImage> wordPotCoinsDoubledIcon;
    Ref<Platform::Scrollbar> wordPotIconSlider;
    Ref<Platform::ParticleSystem> potFullParticles;
    Ref<WordPotElementUI> wordPotElementUITemplate;
    Ref<Platform::Object> wordPotPopUpWordAreaParent;
    Ref<Platform::Object> wordPotPopUpWordAreaEmptyMessage;
    Ref<Platform::Object> wordPotPopupAdsButton;
    Ref<Platform::Object> wordPotPopupAdsButtonDoubled;
    Ref<Platform::Object> wordPotPopupInAppPanel;
    std::vector<Ref<WordPotPopUpInAppButton>> wordPotPopupInAppButton;
    // The badge that carries the count, shown and hidden with it (the count's own object when unset).
    Ref<Platform::Object> wordPotBalanceBadge;

    const Level* level = nullptr;
    Platform::Sequence potFoundSequence;
    Platform::Sequence potAlreadyFoundSequence;
    float wordPotButtonObjectOriginalScale = 1;
    bool potFullShown = false;

    // By the game screen for every board; false hides the pot.
    void setUp(const Level* levelParam, bool active);
    void onWordPotFound(const std::u16string& word, const std::vector<LetterTile*>& letterTiles);
    void onWordPotAlreadyFound(bool potIsFull);
    void onRewardAdLoaded();
    void onDoublePot();
    void onWordPotDoublePurchased(const std::string& productId);

    void Start() override;

private:
    int Count() const;
    int Limit() const;
    bool Doubled() const;
    std::string RowMultiplier() const;
    void AddRow(const std::u16string& word);
    void SetCountAndBar(int n);
    void ShowCount(bool shown);
    void ShowAdsOffer(bool shown);
    void ShowDoubled(const std::string& badgeSprite);
    void FullReaction();
    void FullMessage();
    // Whether the banner took it.
    bool Message(const char* key, int style, bool clickable);

    std::vector<Platform::ScopedConnection> connections_;
    AdConnection adLoaded_;
};

} // namespace Morvane::Zandrel

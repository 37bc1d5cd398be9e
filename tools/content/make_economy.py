#!/usr/bin/env python3
"""Writes the store catalog, offer triggers, meta rewards, tournament tables and ads settings.

Run from anywhere: python3 tools/content/make_economy.py (after make_levels.py: meta rewards follow the
carats that the levels pay). The output is deterministic.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "ConfigFiles"
PREFIX = "zandrel_"

# (pack, coins, bonus percent, price, badge) of the everyday coin packs, and their offer versions. Every
# family has its own pack numbers: an offer entry "<pack>_<version>" goes to the first pack it matches.
COIN_PACKS = [(0, 500, 0, "0.99", ""), (1, 1300, 10, "1.99", ""), (2, 3500, 25, "4.99", "popular"),
              (3, 8000, 40, "9.99", ""), (4, 18000, 50, "19.99", "value")]
OFFER_BONUS = 1.5


def pack(sku, price, **fields):
    record = {
        "storeSKU": PREFIX + sku, "defaultPack": False, "type": "consumable", "price": price, "title": "",
        "description": "", "hardCurrency": 0, "discount": 0, "extraAmount": 0, "isBundle": False,
        "noAds": False, "wordPotDouble": False, "hiddenCoinsCapacity": False, "hintAmount": 0,
        "hintBoardAmount": 0, "hintWordAmount": 0, "value": 0, "mostPopularBadge": False,
        "bestValueBadge": False, "priority": 0, "active": False, "localizedPrice": float(price),
    }
    record.update(fields)
    return record


def store_packs():
    packs = []
    for number, coins, bonus, price, badge in COIN_PACKS:
        packs.append(pack(f"package_of_coins_{number}_1", price, defaultPack=True, title=f"{coins} coins",
                          hardCurrency=coins, extraAmount=bonus, value=coins, priority=10 - number,
                          mostPopularBadge=badge == "popular", bestValueBadge=badge == "value"))
    for number, coins, bonus, price, badge in COIN_PACKS:
        offer_coins = int(coins * OFFER_BONUS)
        packs.append(pack(f"package_of_coins_{number}_2", price, title=f"{offer_coins} coins",
                          hardCurrency=offer_coins, discount=50, extraAmount=bonus + 50, value=offer_coins,
                          priority=10 - number, mostPopularBadge=badge == "popular",
                          bestValueBadge=badge == "value"))
    packs += [
        pack("remove_ads_5_1", "2.99", defaultPack=True, type="nonconsumable", title="No ads", noAds=True,
             priority=20),
        pack("remove_ads_5_2", "1.99", type="nonconsumable", title="No ads", noAds=True, discount=50,
             priority=20),
        pack("bundle_offer_6_1", "5.99", defaultPack=True, title="Starter bundle", hardCurrency=1500,
             isBundle=True, noAds=True, hintAmount=3, hintBoardAmount=3, hintWordAmount=3, value=3000,
             priority=15),
        pack("bundle_offer_6_2", "3.99", title="Starter bundle", hardCurrency=1500, isBundle=True, noAds=True,
             hintAmount=3, hintBoardAmount=3, hintWordAmount=3, discount=50, value=3000, priority=15),
        pack("bundle_offer_7_1", "9.99", defaultPack=True, title="Puzzler bundle", hardCurrency=5000,
             isBundle=True, hintAmount=10, hintBoardAmount=10, hintWordAmount=10, value=9000, priority=14),
        pack("bundle_offer_7_2", "6.99", title="Puzzler bundle", hardCurrency=5000, isBundle=True,
             hintAmount=10, hintBoardAmount=10, hintWordAmount=10, discount=40, value=9000, priority=14),
        pack("word_pot_multiplier_8_1", "1.99", defaultPack=True, type="nonconsumable", title="Double pot",
             wordPotDouble=True, extraAmount=2, priority=1),
        pack("coins_pot_capacity_9_1", "1.99", defaultPack=True, type="nonconsumable", title="Bigger pot",
             hiddenCoinsCapacity=True, extraAmount=500, priority=1),
        pack("coins_pot_capacity_10_1", "3.99", defaultPack=True, type="nonconsumable", title="Huge pot",
             hiddenCoinsCapacity=True, extraAmount=1500, priority=1),
    ]
    skus = [p["storeSKU"] for p in packs]
    for a in skus:
        for b in skus:
            assert a == b or not b.startswith(a), f"{a} is a prefix of {b}"
    assert len(set(skus)) == len(skus)
    return packs


def offer_triggers():
    def trigger(trigger_id, sku, minutes, **conditions):
        record = {"triggerID": trigger_id}
        for key in ("hardCurrencyBalance", "numOfSession", "numOfBoardsPlayed", "numOfPacksUnlocked",
                    "numOfPowerUpsUsed", "staticAdsWatched", "videoAdsWatched", "numOfPurchases"):
            record[key] = conditions.get(key, "-")
        record["packSKU"] = PREFIX + sku
        record["minutesOfOffer"] = str(minutes)
        return record

    return [
        trigger("starter", "bundle_offer_6_2", 60, numOfBoardsPlayed="higherthan_25", numOfSession="higherthan_2",
                numOfPurchases="equalsto_0", hardCurrencyBalance="lowerthan_150"),
        trigger("low_coins", "package_of_coins_1_2", 120, hardCurrencyBalance="lowerthan_60",
                numOfBoardsPlayed="higherthan_60", numOfSession="higherthan_4"),
        trigger("power_player", "bundle_offer_7_2", 180, numOfPowerUpsUsed="higherthan_30",
                numOfSession="higherthan_8", hardCurrencyBalance="lowerthan_300"),
        trigger("quiet_play", "remove_ads_5_2", 240, staticAdsWatched="higherthan_40",
                numOfPurchases="equalsto_0", numOfSession="higherthan_10"),
    ]


def total_carats():
    total = 0
    for part in sorted(OUT.glob("Levels_v1_*.json")):
        for level in json.loads(part.read_text())["Info"]:
            if level["levelID"] // 1000 != 999:
                total += level["metaPoints"]
    return total


def meta_rewards():
    total = total_carats()
    rows, condition, step, index = [], 0, 12, 1
    while condition + step <= total:
        condition += step
        rows.append({"rewardID": f"meta_{index:03d}", "conditionAmount": condition, "rewardType": "coins",
                     "rewardAmount": min(400, 40 + 10 * index)})
        index += 1
        step = min(120, int(step * 1.18) + 2)
    return rows


def tournament_tiers():
    tiers = []
    for tier in range(1, 6):
        players = 10 + 5 * tier
        # The player's own place: opponents listed above it always finish ahead, those below only when the
        # player stops scoring after a tier step lets a few of them overtake.
        player_place = {1: 1, 2: 1, 3: 2, 4: 3, 5: 4}[tier]
        scores = []
        for place in range(1, players + 1):
            if place == player_place:
                percent = 100
            elif place < player_place:
                percent = 100 + (player_place - place) * 15
            else:
                percent = max(10, 95 - (place - player_place - 1) * (80 // (players - player_place)))
            scores.append(f"{place}_{percent}")
        base = 100 * tier
        prizes = [f"1_{base * 5}", f"2_{base * 3}", f"3_{base * 2}", f"4_{base}", f"6_{base // 2}",
                  f"11_{max(20, base // 4)}"]
        tiers.append({"tier": tier, "numberOfPlayers": players, "positionsAndPrizes": ";".join(prizes),
                      "positionsAndScore": ";".join(scores)})
    return tiers


def tournament_record():
    return {"tournamentVersion": 1, "dateToFinishString": "", "dateToStartString": "",
            "dateToRefreshString": "", "dateLastCheckString": "", "tournamentDuration": 3 * 24 * 3600,
            "secondsToRefreshLastCheck": 20 * 60, "secondsToRefresh": 3 * 3600, "maxTier": 5, "currentTier": 1,
            "playerName": "", "playerScore": 0, "rewardClaimed": False}


def ads_settings():
    def admob(prefix):
        return {"appId": f"{prefix}-app", "bannerUnitId": f"{prefix}-banner",
                "interstitialUnitId": f"{prefix}-interstitial", "rewardUnitId": f"{prefix}-reward",
                "showBannerOnStart": True, "deviceTestIds": [], "bannerSize": 0, "bannerPosition": 3}

    networks = {"bannerNetworkId": "AdMob", "interstitialNetworkId": "AdMob", "rewardNetworkId": "AdMob"}
    return {
        "adsEnabled": True, "consentSetting": 0, "androidSettings": networks, "iosSettings": networks,
        "adMobConfig": {"androidConfig": admob("zandrel-local"), "iosConfig": admob("zandrel-local"),
                        "isChildDirected": False},
        "ironsourceConfig": {"androidConfig": {"appKey": "", "showBannerOnStart": False, "bannerSize": 0,
                                               "bannerPosition": 3},
                             "iosConfig": {"appKey": "", "showBannerOnStart": False, "bannerSize": 0,
                                           "bannerPosition": 3}, "isChildDirected": False},
        "tulvexAdsConfig": {"androidConfig": {"gameId": "", "bannerPlacement": "", "interstitialPlacement": "",
                                              "rewardPlacement": "", "showBannerOnAppStart": False,
                                              "bannerPosition": 3},
                            "iosConfig": {"gameId": "", "bannerPlacement": "", "interstitialPlacement": "",
                                          "rewardPlacement": "", "showBannerOnAppStart": False,
                                          "bannerPosition": 3},
                            "enableTestAds": False, "bannerHeight": 50.0},
    }


def write(name, data):
    (OUT / name).write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("StorePacks.json", {"Info": store_packs()})
    write("SingleItemOfferTriggers.json", {"Info": offer_triggers()})
    rewards = meta_rewards()
    write("MetaRewards.json", {"Info": rewards})
    write("TournamentTiers.json", {"Info": tournament_tiers()})
    write("Tournaments.json", tournament_record())
    (ROOT / "assets").joinpath("MobileAdsSettings.json").write_text(
        json.dumps(ads_settings(), indent=1) + "\n")
    print(f"{len(store_packs())} store packs, {len(rewards)} meta rewards up to {rewards[-1]['conditionAmount']} "
          f"of {total_carats()} carats")


if __name__ == "__main__":
    main()

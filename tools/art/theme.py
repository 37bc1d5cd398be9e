#!/usr/bin/env python3
"""Writes the game's colour theme, assets/Themes/Zandrel.json.

The file is one JSON object in the theme's field order: "themeID", then every colour as "#RRGGBB" or
"#RRGGBBAA", the selector list as an array of such texts and the two letter-tile switches as booleans.
Every colour is one of the seven palette colours, some with alpha (and the one exception below). Lips
and glares are drawn as translucent bands over a shape, so a navy or cream band at low alpha gives the
darker or lighter shade.

This file is the source of the theme: change a colour here and run it, never the JSON by hand (the
content.theme test fails when the two differ).
"""

import json
import sys
from pathlib import Path

NAVY = "#002a37"
TEAL = "#12a5b0"
CREAM = "#fffaf0"
ORANGE = "#f2762e"
GOLD = "#ffc93c"
GREEN = "#3dbb6c"
VIOLET = "#7a5af8"
# The declining button's face. The seven give no quiet face for it: cream vanishes on the cream cards it
# stands on, and a translucent navy would go dark on the ad's dark ground, where it is the close button.
MIST = "#e3e8e2"
PALETTE = {NAVY, TEAL, CREAM, ORANGE, GOLD, GREEN, VIOLET, MIST}


def a(colour, alpha):
    """A palette colour with alpha 0..255."""
    return f"{colour}{alpha:02x}"


LIP = a(NAVY, 0x40)  # the darker band at the bottom of a coloured shape
SHADE = a(NAVY, 0x1A)  # the thin second line just above it
LIP_ON_CREAM = a(NAVY, 0x26)
SHADE_ON_CREAM = a(NAVY, 0x10)
GLARE = a(CREAM, 0x4D)  # the lighter band at the top
GLARE_ON_CREAM = a(CREAM, 0x99)
DARK = a(NAVY, 0x59)  # translucent dark ground: round buttons
WELL = a(NAVY, 0x47)  # a little lighter: the coin pill, settings and share buttons
FAINT = a(NAVY, 0x33)
CURTAIN = a(NAVY, 0xB3)


def button(prefix, background, icon, text, lines=(LIP, SHADE), glare=GLARE, line_names=("Line1", "Line2")):
    return [
        (f"{prefix}BackgroundColor", background),
        (f"{prefix}{line_names[0]}Color", lines[0]),
        (f"{prefix}{line_names[1]}Color", lines[1]),
        (f"{prefix}GlareColor", glare),
        (f"{prefix}IconColor", icon),
        (f"{prefix}TextColor", text),
    ]


def no_icon(fields):
    return [f for f in fields if not f[0].endswith("IconColor")]


def panel(prefix, background, top, bottom, lines, title, body):
    return [
        (f"{prefix}BackgroundColor", background),
        (f"{prefix}GradientTopColor", top),
        (f"{prefix}GradientBottomColor", bottom),
        (f"{prefix}Line1Color", lines[0]),
        (f"{prefix}Line2Color", lines[1]),
        (f"{prefix}TitleTextColor", title),
        (f"{prefix}BodyTextColor", body),
    ]


def completion(prefix, title, carats):
    return [
        (f"{prefix}LevelTextColor", title),
        (f"{prefix}CompleteTextColor", CREAM),
        (f"{prefix}CaratsTextColor", carats),
        (f"{prefix}RewardTextColor", NAVY),
        (f"{prefix}PotTextColor", CREAM),
        (f"{prefix}SeparatorIconColor", a(CREAM, 0x66)),
        (f"{prefix}SliderLine1Color", LIP),
        (f"{prefix}SliderLine2Color", SHADE),
        (f"{prefix}SliderEmptyBackgroundColor", a(NAVY, 0x4D)),
        (f"{prefix}SliderEmptyGlareColor", a(CREAM, 0x14)),
        (f"{prefix}SliderFullBackgroundColor", GOLD),
        (f"{prefix}SliderFullGlareColor", a(CREAM, 0x66)),
    ]


def level_state(state, button_bg, lines, glare, circle, circle_line, text, dictionary):
    return [
        (f"levelButton{state}BackgroundColor", button_bg),
        (f"levelButton{state}Line1Color", lines[0]),
        (f"levelButton{state}Line2Color", lines[1]),
        (f"levelButton{state}GlareColor", glare),
        (f"levelCircle{state}BackgroundColor", circle),
        (f"levelCircle{state}LineColor", circle_line),
        (f"levelText{state}Color", text),
        (f"levelDictionaryText{state}Color", dictionary),
    ]


def category_state(state, text, progress, background, lines, glare):
    return [
        (f"categoryButtonCategoryText{state}Color", text),
        (f"categoryButtonProgressText{state}Color", progress),
        (f"categoryButton{state}BackgroundColor", background),
        (f"categoryButton{state}Line1Color", lines[0]),
        (f"categoryButton{state}Line2Color", lines[1]),
        (f"categoryButton{state}GlareColor", glare),
    ]


TILE_STATES = ["Normal", "Selected", "Failed", "Found", "HintBoard"]


def letter_tiles():
    background = [CREAM, ORANGE, NAVY, GREEN, GOLD]
    line = [LIP_ON_CREAM, LIP, a(NAVY, 0x80), LIP, LIP]
    letter = [NAVY, CREAM, CREAM, CREAM, NAVY]
    glare = [GLARE_ON_CREAM] * len(TILE_STATES)
    fields = []
    for kind, values in [("Background", background), ("Line", line), ("Letter", letter), ("Glare", glare)]:
        fields += [(f"letterTile{kind}{s}Color", v) for s, v in zip(TILE_STATES, values)]
    return fields


CREAM_LINES = (LIP_ON_CREAM, SHADE_ON_CREAM)


def theme():
    f = [("themeID", "zandrel")]
    f += [
        ("overallBackgroundColor", TEAL),
        ("overallBackgroundGlow1Color", a(CREAM, 0x38)),
        ("overallBackgroundGlow2Color", a(GREEN, 0x30)),
        ("overallHourlyBackgroundColor", VIOLET),
        ("overallHourlyBackgroundGlow1Color", a(CREAM, 0x30)),
        ("overallHourlyBackgroundGlow2Color", a(TEAL, 0x40)),
        ("overallMoneyBackgroundColor", TEAL),
        ("overallMoneyBackgroundGlow1Color", a(GOLD, 0x38)),
        ("overallMoneyBackgroundGlow2Color", a(CREAM, 0x30)),
        ("overallBackgroundCurtainColor", CURTAIN),
        ("overallMoneyBackgroundCurtainColor", CURTAIN),
    ]
    f += [
        ("coinsButtonBackgroundColor", WELL),
        ("coinsButtonLineColor", FAINT),
        ("coinsButtonGlareColor", a(CREAM, 0x14)),
        ("coinsButtonTextColor", CREAM),
    ]
    f += [("mainScreenTextColor", NAVY), ("mainScreenIconColor", CREAM)]
    # The play button's glare is full cream: the glare sprite's own fade sets how strong it shows.
    f += no_icon(button("mainScreenLevelButton", ORANGE, CREAM, CREAM, glare=CREAM))
    f += button("mainScreenTournamentButton", VIOLET, GOLD, CREAM)
    f += button("mainScreenHourlyButton", CREAM, VIOLET, NAVY, CREAM_LINES, CREAM)
    f += button("mainScreenShareButton", WELL, CREAM, CREAM, (FAINT, SHADE), a(CREAM, 0x10))
    f += [
        ("mainScreenSettingsButtonBackgroundColor", WELL),
        ("mainScreenSettingsButtonLineColor", FAINT),
        ("mainScreenSettingsButtonGlareColor", a(CREAM, 0x14)),
        ("mainScreenSettingsButtonIconColor", CREAM),
        ("mainScreenSettingsPanelBackgroundColor", CREAM),
        ("mainScreenSettingsPanelLineColor", LIP_ON_CREAM),
        ("mainScreenSettingsPanelIconsColor", NAVY),
    ]
    f += [
        ("gameScreenLevelTextColor", CREAM),
        ("gameScreenLevelSubtitleTextColor", CREAM),
        ("gameScreenSelectedWordTextColor", NAVY),
        ("gameScreenEncourageMessageTextColor", CREAM),
        ("gameScreenSelectorColor", [ORANGE, GOLD, GREEN, VIOLET]),
        ("gameScreenSidePanelBackgroundColor", CREAM),
        ("gameScreenSidePanelLineColor", LIP_ON_CREAM),
        ("gameScreenSidePanelArrowIconColor", NAVY),
    ]
    f += [
        ("gameScreenSidePanelButtonBackgroundColor", ORANGE),
        ("gameScreenSidePanelButtonLineColor", LIP),
        ("gameScreenSidePanelButtonGlareColor", GLARE),
        ("gameScreenSidePanelButtonTextColor", NAVY),
    ]
    f += button("gameScreenPowerUpButton", VIOLET, CREAM, CREAM)
    f += button("gameScreenSolveButton", VIOLET, CREAM, CREAM)
    f += button("gameScreenShareButton", WELL, CREAM, CREAM, (FAINT, SHADE), a(CREAM, 0x10))
    f += completion("levelCompleteScreen", NAVY, NAVY)
    f += completion("hourlyCompleteScreen", CREAM, CREAM)
    f += [("levelSelectionScreenLevelTextColor", CREAM)]
    # The level to play is the loud orange row; a finished one is clear glass with a green disc.
    f += level_state("Normal", ORANGE, (LIP, SHADE_ON_CREAM), GLARE, CREAM, LIP_ON_CREAM, CREAM, NAVY)
    f += level_state("Locked", a(NAVY, 0x40), (FAINT, SHADE), a(CREAM, 0x10), FAINT, SHADE,
                     a(CREAM, 0xE6), a(CREAM, 0x99))
    f += level_state("Completed", a(GREEN, 0x00), (LIP, SHADE), a(CREAM, 0x14), GREEN, LIP_ON_CREAM, NAVY, NAVY)
    f += [
        ("levelQuestionMarkColor", CREAM),
        ("levelPlayImageColor", ORANGE),
        ("levelCompletedImageColor", CREAM),
        ("levelLockedImageColor", a(CREAM, 0xB3)),
    ]
    f += [("categorySelectionScreenCategoryTextColor", CREAM)]
    f += category_state("Normal", NAVY, a(NAVY, 0xB3), CREAM, CREAM_LINES, GLARE_ON_CREAM)
    f += category_state("Locked", a(CREAM, 0xE6), a(CREAM, 0x80), DARK, (FAINT, SHADE), a(CREAM, 0x10))
    f += category_state("Completed", CREAM, a(CREAM, 0xCC), GREEN, (LIP, SHADE), GLARE)
    f += [("categoryButtonLockIconColor", CREAM)]
    f += [("letterTileLineEnabled", True), ("letterTileGlareEnabled", True)]
    f += letter_tiles()
    f += [
        ("wordTileBackgroundNormalColor", FAINT),
        ("wordTileBackgroundHintColor", GOLD),
        ("wordTileLetterNormalColor", NAVY),
    ]
    f += [
        ("buttonBackCloseRestartBackgroundColor", DARK),
        ("buttonBackCloseRestartLineColor", FAINT),
        ("buttonBackCloseRestartGlareColor", a(CREAM, 0x14)),
        ("buttonBackCloseRestartIconColor", CREAM),
    ]
    f += button("buttonPositive", GREEN, CREAM, CREAM)
    f += button("buttonNegative", MIST, NAVY, NAVY, (LIP, SHADE_ON_CREAM), a(CREAM, 0x66))
    # The shipped neutral style is the orange of the tournament's Play and Start.
    f += button("buttonNeutral", ORANGE, CREAM, CREAM, glare=CREAM)
    f += button("buttonAds", VIOLET, CREAM, CREAM)
    f += button("buttonPrice", GREEN, CREAM, CREAM)
    f += [("buttonPriceTextSecondaryColor", a(CREAM, 0xB3))]
    f += panel("popUpDaily", CREAM, CREAM, CREAM, CREAM_LINES, NAVY, NAVY)
    f += panel("popUpWithFrame", CREAM, CREAM, CREAM, CREAM_LINES, NAVY, NAVY)
    f += panel("popUpWithoutFrame", a(CREAM, 0x00), a(CREAM, 0x00), a(CREAM, 0x00), (a(NAVY, 0x00), a(NAVY, 0x00)),
               CREAM, CREAM)
    f += [("tutorialBackgroundCurtainColor", a(NAVY, 0xA6))]
    f += panel("tutorialNormal", CREAM, CREAM, CREAM, CREAM_LINES, NAVY, NAVY)
    f += panel("tutorialPowerUp", CREAM, CREAM, CREAM, CREAM_LINES, NAVY, NAVY)
    f += [
        ("modalPositiveBackgroundColor", GREEN),
        ("modalPositiveTextColor", CREAM),
        ("modalNegativeBackgroundColor", ORANGE),
        ("modalNegativeTextColor", CREAM),
        ("modalNeutralBackgroundColor", NAVY),
        ("modalNeutralTextColor", CREAM),
    ]
    f += [
        ("dailyRewardPopupItemOpenBackgroundColor", a(NAVY, 0x1A)),
        ("dailyRewardPopupItemCurrentBackgroundColor", GREEN),
        ("dailyRewardPopupItemCloseBackgroundColor", a(TEAL, 0x33)),
        ("dailyRewardPopupItemOpenLine1Color", a(NAVY, 0x1A)),
        ("dailyRewardPopupItemOpenLine2Color", a(NAVY, 0x0D)),
        ("dailyRewardPopupItemCurrentLine1Color", LIP),
        ("dailyRewardPopupItemCurrentLine2Color", SHADE),
        ("dailyRewardPopupItemCloseLine1Color", LIP_ON_CREAM),
        ("dailyRewardPopupItemCloseLine2Color", SHADE_ON_CREAM),
        ("dailyRewardPopupItemDayTextColor", NAVY),
        ("dailyRewardPopupItemAmountTextColor", NAVY),
    ]
    return f


def check(fields):
    names = [n for n, _ in fields]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise SystemExit(f"duplicate fields: {sorted(duplicates)}")
    for name, value in fields:
        values = value if isinstance(value, list) else [value]
        for v in values:
            if isinstance(v, str) and v.startswith("#") and v[:7] not in PALETTE:
                raise SystemExit(f"{name}: {v} is not a palette colour")
    colours = sum(1 for n, v in fields if isinstance(v, str) and v.startswith("#"))
    if colours != 260:  # the selector list is counted apart
        raise SystemExit(f"{colours} single colours, expected 260")


def text(fields):
    return json.dumps(dict(fields), indent=2) + "\n"


def main():
    """theme.py [OUT]: writes the theme. theme.py --check: writes nothing, fails when the committed
    theme is not what this file writes."""
    fields = theme()
    check(fields)
    committed = Path(__file__).resolve().parents[2] / "assets" / "Themes" / "Zandrel.json"
    if sys.argv[1:] == ["--check"]:
        shipped = json.loads(committed.read_text())
        wanted = dict(fields)
        stray = [f"{n}: {shipped.get(n)} where this file writes {v}" for n, v in fields if shipped.get(n) != v]
        stray += [f"{n}: not written by this file" for n in shipped if n not in wanted]
        if committed.read_text() != text(fields):
            stray = stray or ["the fields stand in another order or layout"]
            raise SystemExit(f"{committed.name} differs from tools/art/theme.py (edit the generator and run "
                             "it, never the JSON):\n  " + "\n  ".join(stray))
        print(f"{committed.name} is what tools/art/theme.py writes ({len(fields)} fields)")
        return
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else committed
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(text(fields))
    print(f"wrote {out} ({len(fields)} fields)")


if __name__ == "__main__":
    main()

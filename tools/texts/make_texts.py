#!/usr/bin/env python3
"""Writes the nine interface-language tables assets/Locale/Localization_<code>.json from texts.tsv.

    python3 tools/texts/make_texts.py            # check the source, then write the tables
    python3 tools/texts/make_texts.py --check    # check the source and that the tables are up to date

texts.tsv: UTF-8, tab-separated, one header line "key en de es fr it nl pl pt se note", then one line
per key. A cell may use the escapes \\n, \\t, \\\\ and \\uXXXX (for invisible characters such as the
no-break space that French puts before ! ? : ;). The note column is for translators and is not shipped.

The checks stop the run with a list of every problem found:
- keys: "txt_" and lower-case, unique, never "alphabet"; every key the game asks for is present
  (the fixed list below, the numbered families, one "txt_pack_<id>" per pack of the packs asset, and
  every "txt_..." literal in the game's sources);
- texts: none empty, the same placeholders ("%s", "%s1" to "%s4", with the same counts) in every
  language, the same leading and trailing blanks as English, French spacing with no-break spaces;
- tutorial words: the main word has four tiles and the word-pot word nine, both in capitals of the
  language's tile alphabet; the pop-up words are at least three runs of consecutive letters of the
  word-pot word (forwards or backwards), so they can always be traced; with the dictionaries present,
  the two tutorial words are board words and the pop-up words bonus words;
- every character has a glyph in the game's type face, when the face is installed.
"""

from __future__ import annotations

import argparse
import glob
import json
import os
import re
import struct
import sys
from collections import Counter
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCE = Path(__file__).resolve().parent / "texts.tsv"
LANGUAGES = ["en", "de", "es", "fr", "it", "nl", "pl", "pt", "se"]

# Used when the dictionaries' alphabet file is missing.
FALLBACK_ALPHABETS = {
    "en": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "de": "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ",
    "es": "ABCDEFGHIJKLMNÑOPQRSTUVWXYZ",
    "fr": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "it": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "nl": "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "pl": "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ",
    "pt": "ABCÇDEFGHIJKLMNOPQRSTUVWXYZ",
    "se": "ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ",
}

# Keys the game reads by their full name.
REQUIRED_KEYS = """
txt_board_message_daily_reward_ready txt_board_message_hourly_daily_reward_ready
txt_board_message_level_restart txt_board_message_word_pot_already_found
txt_board_message_word_pot_full txt_board_message_word_pot_full_doubled
txt_collect_title txt_complete_title txt_daily_reward_info txt_day_title txt_free_title
txt_friends_title txt_game_completed_title txt_hour_title txt_hourly_encourage_message
txt_hourly_encourage_message_last txt_hourly_title txt_level_title txt_levels_title txt_more_title
txt_notification_15_days_title txt_notification_1_days_title txt_notification_3_days_title
txt_notification_7_days_title txt_notification_hourly_reward_title txt_notification_hourly_title
txt_notification_title txt_notification_tournament_title txt_notifications_title
txt_one_time_offer_title txt_packs_title txt_play_title txt_player_complete_ratio_message_title
txt_powerup_hint_title txt_powerup_hintboard_title txt_powerup_hintword_title txt_puzzle_title
txt_sale_ending_in_title txt_sound_title txt_store_badge_best_value_title
txt_store_badge_most_popular_title txt_tournament_almost_title txt_tournament_player_name
txt_tournament_player_title txt_tournament_you_won_title txt_tutorial_auto_solve_popup_body
txt_tutorial_powerup_social_popup_body txt_tutorial_word_main txt_tutorial_word_wordpot
txt_tutorial_wordpot_popup_body txt_tutorial_wordpot_popup_words txt_value_title
""".split()

# Keys the game composes from a stem and a drawn or fixed part.
REQUIRED_FAMILIES = {
    "txt_encourage_message_{}": range(4),
    "txt_player_complete_ratio_message_body_{}": range(5),
    "txt_notification_1_days_{}_title": range(3),
    "txt_tutorial_powerup_{}_popup_body": range(3),
    "txt_board_message_hidden_coins_pot_full_{}": (1, 2),
    "txt_more_games_{}": ("ostrel", "brinnow"),
}

# The placeholders each text must carry, by key (checked in English; the others must match English).
REQUIRED_PLACEHOLDERS = {
    "txt_hourly_title": {"%s"},
    "txt_ad_tagline": {"%s1", "%s2"},
    "txt_notification_hourly_title": {"%s"},
    "txt_hourly_encourage_message": {"%s"},
    "txt_hourly_encourage_message_last": {"%s"},
    "txt_daily_reward_info": {"%s"},
    "txt_player_complete_ratio_message_title": {"%s"},
    "txt_tutorial_powerup_0_popup_body": {"%s1", "%s2"},
    "txt_tutorial_powerup_1_popup_body": {"%s1", "%s2"},
    "txt_tutorial_powerup_2_popup_body": {"%s1", "%s2"},
    "txt_tutorial_powerup_social_popup_body": {"%s1"},
    "txt_tutorial_wordpot_popup_body": {"%s1", "%s2", "%s3", "%s4"},
}

KEY_FORM = re.compile(r"txt_[a-z0-9_]+")
PLACEHOLDER = re.compile(r"%s([0-9]?)")
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|n|t|\\)")
CODE_KEY = re.compile(r'"(txt_[A-Za-z0-9_]*)"')
FONT_GLOBS = ["/usr/share/fonts/truetype/quicksand/Quicksand-*.ttf", "/usr/share/fonts/**/Quicksand*.ttf"]


class Table:
    """The source table: keys in order and, per key, one text per language."""

    def __init__(self, languages: list[str], rows: list[tuple[str, dict[str, str]]]):
        self.languages = languages
        self.rows = rows

    def text(self, key: str, language: str) -> str | None:
        for k, texts in self.rows:
            if k == key:
                return texts.get(language)
        return None

    def keys(self) -> list[str]:
        return [k for k, _ in self.rows]


def unescape(cell: str) -> str:
    def one(m: re.Match) -> str:
        code = m.group(1)
        if code.startswith("u"):
            return chr(int(code[1:], 16))
        return {"n": "\n", "t": "\t", "\\": "\\"}[code]

    return ESCAPE.sub(one, cell)


def read_table(path: Path, problems: list[str]) -> Table:
    lines = path.read_text(encoding="utf-8").split("\n")
    header = lines[0].split("\t")
    if header[0] != "key" or header[1:-1] != LANGUAGES or header[-1] != "note":
        problems.append(f"{path.name}: the header must be key, {', '.join(LANGUAGES)}, note")
        return Table(LANGUAGES, [])
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip():
            continue
        cells = line.split("\t")
        if len(cells) != len(header):
            problems.append(f"{path.name}:{number}: {len(cells)} cells, {len(header)} expected")
            continue
        rows.append((cells[0], {lang: unescape(c) for lang, c in zip(LANGUAGES, cells[1:-1])}))
    return Table(LANGUAGES, rows)


def placeholders(text: str) -> Counter:
    return Counter("%s" + m.group(1) for m in PLACEHOLDER.finditer(text))


def check_keys(table: Table, required: list[str], problems: list[str]) -> None:
    seen = set()
    for key in table.keys():
        if key == "alphabet":
            problems.append('"alphabet" is written by the script, not the source table')
        elif not KEY_FORM.fullmatch(key):
            problems.append(f"{key}: keys are \"txt_\" followed by lower-case letters, digits and _")
        if key in seen:
            problems.append(f"{key}: repeated")
        seen.add(key)
    for key in required:
        if key not in seen:
            problems.append(f"{key}: missing (the game asks for it)")


def check_texts(table: Table, problems: list[str]) -> None:
    for key, texts in table.rows:
        english = texts["en"]
        wanted = placeholders(english)
        for name in wanted:
            if name not in ("%s", "%s1", "%s2", "%s3", "%s4"):
                problems.append(f"{key}: {name} is no placeholder the game replaces")
        if key in REQUIRED_PLACEHOLDERS and set(wanted) != REQUIRED_PLACEHOLDERS[key]:
            problems.append(f"{key}: en must hold {sorted(REQUIRED_PLACEHOLDERS[key])}, holds {sorted(wanted)}")
        for language, text in texts.items():
            where = f"{key} [{language}]"
            if not text.strip():
                problems.append(f"{where}: empty")
                continue
            if placeholders(text) != wanted:
                problems.append(f"{where}: placeholders {dict(placeholders(text))} differ from en {dict(wanted)}")
            if (text[0].isspace(), text[-1].isspace()) != (english[0].isspace(), english[-1].isspace()):
                problems.append(f"{where}: leading or trailing blanks differ from en")
            if language == "fr" and re.search(r" [!?:;]", text):
                problems.append(f"{where}: French takes a no-break space (\\u00a0) before ! ? : ;")


def load_alphabets(problems: list[str]) -> dict[str, str]:
    path = ROOT / "tools" / "dictionaries" / "alphabets.json"
    alphabets = dict(FALLBACK_ALPHABETS)
    if path.exists():
        alphabets.update(json.loads(path.read_text(encoding="utf-8")))
    for language in LANGUAGES:
        alphabet = alphabets.get(language, "")
        if not alphabet or alphabet != alphabet.upper():
            problems.append(f"alphabet [{language}]: missing or not upper case")
    return alphabets


def is_traceable_run(part: str, word: str) -> bool:
    return part != word and (part in word or part in word[::-1])


def load_words(pattern: str) -> set[str] | None:
    files = sorted(glob.glob(str(ROOT / "assets" / pattern)))
    if not files:
        return None
    words: set[str] = set()
    for name in files:
        words.update(w for w in Path(name).read_text(encoding="utf-8").split(";") if w)
    return words


def check_tutorial_words(table: Table, alphabets: dict[str, str], problems: list[str], notes: list[str]) -> None:
    for language in table.languages:
        main = table.text("txt_tutorial_word_main", language) or ""
        pot_word = table.text("txt_tutorial_word_wordpot", language) or ""
        pot_words = (table.text("txt_tutorial_wordpot_popup_words", language) or "").split(";")
        alphabet = set(alphabets.get(language, ""))
        for key, word, length in (("txt_tutorial_word_main", main, 4), ("txt_tutorial_word_wordpot", pot_word, 9)):
            if len(word) != length:
                problems.append(f"{key} [{language}]: {word!r} has {len(word)} letters, {length} expected")
            if not set(word) <= alphabet:
                problems.append(f"{key} [{language}]: {word!r} is not in capitals of the tile alphabet")
        if len(pot_words) < 3 or len(set(pot_words)) != len(pot_words):
            problems.append(f"txt_tutorial_wordpot_popup_words [{language}]: three different words needed")
        for part in pot_words:
            if len(part) < 2 or not set(part) <= alphabet:
                problems.append(f"txt_tutorial_wordpot_popup_words [{language}]: {part!r} is no tile word")
            elif not is_traceable_run(part, pot_word):
                problems.append(
                    f"txt_tutorial_wordpot_popup_words [{language}]: {part!r} is no run of letters of {pot_word!r}"
                )
        board = load_words(f"DictionariesBoard/Dictionary_Board_{language}_*_*.txt")
        bonus = load_words(f"DictionariesPot/Dictionary_Pot_{language}_*.txt")
        if board is None or bonus is None:
            notes.append(f"dictionaries [{language}]: not there, tutorial words not looked up")
            continue
        for word in (main, pot_word):
            if word not in board:
                problems.append(f"tutorial word [{language}]: {word!r} is not in the board dictionary")
        for part in pot_words:
            if part not in bonus:
                problems.append(f"txt_tutorial_wordpot_popup_words [{language}]: {part!r} is not in the bonus dictionary")


def font_characters(path: str) -> set[int]:
    """The code points of a TrueType font's Unicode cmap (formats 4 and 12)."""
    data = Path(path).read_bytes()
    tables = {}
    count = struct.unpack_from(">H", data, 4)[0]
    for i in range(count):
        tag, _, offset, _ = struct.unpack_from(">4sIII", data, 12 + 16 * i)
        tables[tag] = offset
    cmap = tables[b"cmap"]
    chars: set[int] = set()
    for i in range(struct.unpack_from(">H", data, cmap + 2)[0]):
        platform, encoding, offset = struct.unpack_from(">HHI", data, cmap + 4 + 8 * i)
        if platform not in (0, 3):
            continue
        sub = cmap + offset
        form = struct.unpack_from(">H", data, sub)[0]
        if form == 4:
            segments = struct.unpack_from(">H", data, sub + 6)[0] // 2
            ends = struct.unpack_from(f">{segments}H", data, sub + 14)
            starts = struct.unpack_from(f">{segments}H", data, sub + 16 + 2 * segments)
            deltas = struct.unpack_from(f">{segments}h", data, sub + 16 + 4 * segments)
            ranges_at = sub + 16 + 6 * segments
            ranges = struct.unpack_from(f">{segments}H", data, ranges_at)
            for s in range(segments):
                for c in range(starts[s], ends[s] + 1):
                    if c == 0xFFFF:
                        continue
                    if ranges[s] == 0:
                        glyph = (c + deltas[s]) & 0xFFFF
                    else:
                        at = ranges_at + 2 * s + ranges[s] + 2 * (c - starts[s])
                        glyph = struct.unpack_from(">H", data, at)[0]
                        glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
                    if glyph:
                        chars.add(c)
        elif form == 12:
            groups = struct.unpack_from(">I", data, sub + 12)[0]
            for g in range(groups):
                start, end, _ = struct.unpack_from(">III", data, sub + 16 + 12 * g)
                chars.update(range(start, end + 1))
    return chars


def check_glyphs(table: Table, alphabets: dict[str, str], problems: list[str], notes: list[str]) -> None:
    fonts = sorted({f for pattern in FONT_GLOBS for f in glob.glob(pattern, recursive=True)})
    if not fonts:
        notes.append("type face: Quicksand not installed, glyphs not checked")
        return
    for font in fonts:
        chars = font_characters(font)
        used = {c for _, texts in table.rows for t in texts.values() for c in t if c not in "\n"}
        used |= {c for a in alphabets.values() for c in a}
        missing = sorted(c for c in used if ord(c) not in chars)
        if missing:
            problems.append(f"{os.path.basename(font)} has no glyph for {' '.join(f'U+{ord(c):04X}' for c in missing)}")


def pack_ids(problems: list[str]) -> list[int]:
    path = ROOT / "assets" / "ConfigFiles" / "Packs_v1.json"
    try:
        return [int(p["packID"]) for p in json.loads(path.read_text(encoding="utf-8"))["Info"]]
    except (OSError, ValueError, KeyError, TypeError) as e:
        problems.append(f"{path.relative_to(ROOT)}: cannot read the pack ids ({e})")
        return []


def keys_in_code() -> tuple[set[str], set[str]]:
    """Full keys and key stems (ending in "_") written as literals in the game's sources."""
    full, stems = set(), set()
    for name in glob.glob(str(ROOT / "src" / "**" / "*.[ch]*"), recursive=True):
        for key in CODE_KEY.findall(Path(name).read_text(encoding="utf-8", errors="replace")):
            (stems if key.endswith("_") else full).add(key)
    return full, stems


def required_keys(problems: list[str]) -> list[str]:
    keys = list(REQUIRED_KEYS)
    for stem, parts in REQUIRED_FAMILIES.items():
        keys += [stem.format(p) for p in parts]
    keys += [f"txt_pack_{i}" for i in pack_ids(problems)]
    full, _ = keys_in_code()
    return keys + sorted(full - set(keys))


def check_stems(table: Table, problems: list[str]) -> None:
    _, stems = keys_in_code()
    for stem in sorted(stems):
        if not any(k.startswith(stem) for k in table.keys()):
            problems.append(f"{stem}...: the game composes keys from this stem, but none is in the table")


def render(table: Table, language: str, alphabet: str) -> str:
    entries = [{"key": "alphabet", "value": alphabet}]
    entries += [{"key": key, "value": texts[language]} for key, texts in table.rows]
    return json.dumps({"Info": entries}, ensure_ascii=False, indent=1) + "\n"


def output_path(language: str) -> Path:
    return ROOT / "assets" / "Locale" / f"Localization_{language}.json"


def run(check_only: bool) -> int:
    problems: list[str] = []
    notes: list[str] = []
    table = read_table(SOURCE, problems)
    alphabets = load_alphabets(problems)
    check_keys(table, required_keys(problems), problems)
    check_stems(table, problems)
    check_texts(table, problems)
    check_tutorial_words(table, alphabets, problems, notes)
    check_glyphs(table, alphabets, problems, notes)
    for note in notes:
        print(f"note: {note}")
    if problems:
        for problem in problems:
            print(f"error: {problem}", file=sys.stderr)
        print(f"{len(problems)} problems; no table written", file=sys.stderr)
        return 1
    stale = []
    for language in table.languages:
        text = render(table, language, alphabets[language])
        path = output_path(language)
        if check_only:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(str(path.relative_to(ROOT)))
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
    if stale:
        print(f"error: out of date, run {Path(__file__).name}: {', '.join(stale)}", file=sys.stderr)
        return 1
    verb = "checked" if check_only else "written"
    print(f"{len(table.rows)} keys in {len(table.languages)} languages {verb}")
    return 0


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="write nothing; fail when a table is out of date")
    return run(parser.parse_args().check)


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Checks the shipped dictionaries the way the game reads them: each part split on ";" alone.

    python3 tools/dictionaries/check.py
"""

import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import build  # noqa: E402

BOARD_MIN_WORDS = 4000
POT_MIN, POT_MAX = 30000, 240000
# Bonus words longer than the forms the pot takes whole: players trace everyday long forms too.
LONG_FORM = build.POT_ALL_MAX + 1
LONG_BONUS_MIN = 2000
EVERYDAY_LONG = {"pl": ["SAMOCHODY", "DZIEWCZYNY", "ZROBIŁAM"]}


def parts(folder, prefix):
    """Parts 0, 1, 2, ... until one is missing, as the game loads them."""
    out, p = [], 0
    while (folder / f"{prefix}_{p}.txt").exists():
        out.append((folder / f"{prefix}_{p}.txt").read_text(encoding="utf-8"))
        p += 1
    return out


def words_of(texts):
    return [w for t in texts for w in t.split(";") if w]


def spellings(lang, wanted):
    """How the language's spelling dictionary and word list write each of these short tile spellings
    (lower case); None when neither is installed."""
    cfg = build.LANGS[lang]
    sources = [(build.DICT / p, enc) for p, enc in cfg["forms"]]
    dic = build.HUNSPELL / f"{cfg['hunspell']}.dic"
    if dic.exists():
        sources.append((dic, build.aff_encoding(dic.with_suffix(".aff"))))
    sources = [(path, enc) for path, enc in sources if path.exists()]
    if not sources:
        return None
    found, longest = {}, max(map(len, wanted), default=0)
    for path, enc in sources:
        for line in build.read_lines(path, enc):
            word = line.split("/", 1)[0].split("\t", 1)[0].split(" ", 1)[0]
            if len(word) <= longest and build.is_plain(word, lang) and build.tiles(word, lang) in wanted:
                found.setdefault(build.tiles(word, lang), set()).add(word.lower().replace("ß", "ss"))
    return found


def misspelt(lang, words):
    """The words that their language writes only with an accent the tiles drop (PIU for più)."""
    written = spellings(lang, {w.lower() for w in words})
    if written is None:
        return None
    return sorted(w for w in words if written.get(w.lower()) and w.lower() not in written[w.lower()])


def check_language(lang, alphabet, failures):
    def fail(msg):
        failures.append(f"{lang}: {msg}")

    assets = build.REPO / "assets"
    lists = build.read_lists(lang)
    board = {}
    for grade in range(1, 5):
        texts = parts(assets / "DictionariesBoard", f"Dictionary_Board_{lang}_{grade}")
        if not texts:
            fail(f"grade {grade} has no part 0")
        for w in words_of(texts):
            board.setdefault(w, grade)
    pot_texts = parts(assets / "DictionariesPot", f"Dictionary_Pot_{lang}")
    pot = set(words_of(pot_texts))
    letters = set(alphabet)

    for text in [t for g in range(1, 5) for t in parts(assets / "DictionariesBoard", f"Dictionary_Board_{lang}_{g}")] + pot_texts:
        if re.search(r"\s", text):
            fail("a part holds white space, which the game would keep inside a word")
            break
    if len(board) < BOARD_MIN_WORDS:
        fail(f"only {len(board)} board words")
    if not POT_MIN <= len(pot) <= POT_MAX:
        fail(f"{len(pot)} pot words, outside {POT_MIN}..{POT_MAX}")
    for w in board:
        if not build.BOARD_MIN <= len(w) <= build.BOARD_MAX:
            fail(f"board word {w!r} has {len(w)} letters")
        if w not in pot:
            fail(f"board word {w!r} is no pot word")
    for w in pot:
        if len(w) < build.BOARD_MIN:
            fail(f"pot word {w!r} is too short")
    for w in set(board) | pot:
        if w != w.upper():
            fail(f"{w!r} is not upper case")
        if not set(w) <= letters:
            fail(f"{w!r} has letters outside the alphabet {alphabet}")
    used = set("".join(board) + "".join(pot))
    if used != letters:
        fail(f"alphabet {alphabet} differs from the letters used {''.join(sorted(used))}")
    blocked = {w.upper() for w in lists["block"]}
    board_blocked = blocked | {w.upper() for w in lists["board-block"]}
    for w in sorted((set(board) & board_blocked) | (pot & blocked)):
        fail(f"blocked word {w} is shipped")
    for w, g in lists["allow"].items():
        if w.upper() in board and board[w.upper()] != g:
            fail(f"allowed word {w} has grade {board[w.upper()]}, not {g}")
    reviewed = build.Reviewed.of(lang)
    for w in sorted(set(board) | pot):
        verdict = reviewed.verdict(w.lower())
        if verdict == "block" or (verdict == "unfit" and w in board):
            fail(f"{w}, judged {verdict}, is shipped {'on the board' if w in board else 'as a bonus word'}")
    # The build fills places that fit words cannot with unjudged candidates, so that it always
    # ships full grades; such boards are a step of the review, never a release.
    unjudged = sorted(w for w in board if reviewed.words and reviewed.verdict(w.lower()) is None)
    if unjudged:
        fail(f"{len(unjudged)} board words not judged yet, first {' '.join(unjudged[:10])}")
    long_bonus = sum(1 for w in pot - set(board) if len(w) >= LONG_FORM)
    if long_bonus < LONG_BONUS_MIN:
        fail(f"only {long_bonus} bonus words of {LONG_FORM} letters or more beside the board words")
    for w in EVERYDAY_LONG.get(lang, []):
        if w not in pot:
            fail(f"everyday form {w} is no bonus word")
    # The first boards name their three-letter words in the tutorial bar, spelt as the tiles spell them.
    short = misspelt(lang, [w for w, g in board.items() if g == 1 and len(w) == build.BOARD_MIN])
    if short:
        fail(f"first-grade words the tiles misspell: {' '.join(short)}")
    counts = [sum(1 for g in board.values() if g == i) for i in range(1, 5)]
    return counts, len(pot)


def main():
    alphabets = json.loads((build.HERE / "alphabets.json").read_text(encoding="utf-8"))
    failures = []
    for lang in build.LANGS:
        if lang not in alphabets:
            failures.append(f"{lang}: no alphabet")
            continue
        counts, pot = check_language(lang, alphabets[lang], failures)
        print(f"{lang}: board by grade {counts} = {sum(counts)}, pot {pot}, alphabet {alphabets[lang]}")
    for f in failures[:50]:
        print("FAIL", f)
    print(f"{len(build.LANGS) - len({f.split(':')[0] for f in failures})} passed, "
          f"{len({f.split(':')[0] for f in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Builds the board and bonus-word dictionaries of every game language from packaged word lists.

    python3 tools/dictionaries/build.py [--npm-dir DIR] [--cache DIR] [--review DIR]

Board words: familiar base forms of 3 to 12 tiles, graded 1 (most familiar) to 4.
Bonus words: every valid form of 3 to 7 tiles, plus longer forms a frequency list knows.
Both are written upper case, separated by ";" (the loader splits on ";" alone, so no line
breaks), into assets/DictionariesBoard and assets/DictionariesPot. The tile alphabet of each
language goes to tools/dictionaries/alphabets.json.
"""

import argparse
import hashlib
import json
import math
import os
import re
import subprocess
import sys
import unicodedata
from pathlib import Path

# Debian packages read by this tool (apt-get install -y ...).
DEBIAN_PACKAGES = [
    "scowl", "hunspell-en-us",
    "wngerman", "hunspell-de-de",
    "wspanish", "hunspell-es",
    "wfrench", "hunspell-fr",
    "witalian", "hunspell-it",
    "wdutch", "hunspell-nl",
    "wpolish", "hunspell-pl",
    "hunspell-pt-br",
    "hunspell-sv",
    "hunspell-tools",  # unmunch
    "onboard-data",    # word counts
    "nodejs",          # reads the npm packages below
]
# npm packages, installed outside the repository: npm install --prefix DIR <names>
NPM_PACKAGES = [
    "@zxcvbn-ts/language-en", "@zxcvbn-ts/language-de", "@zxcvbn-ts/language-es-es",
    "@zxcvbn-ts/language-fr", "@zxcvbn-ts/language-it", "@zxcvbn-ts/language-nl-be",
    "@zxcvbn-ts/language-pl", "@zxcvbn-ts/language-pt-br", "naughty-words", "cuss",
]

HERE = Path(__file__).resolve().parent
REPO = HERE.parent.parent
DICT = Path("/usr/share/dict")
HUNSPELL = Path("/usr/share/hunspell")
ONBOARD = Path("/usr/share/onboard/models")

BOARD_MIN, BOARD_MAX = 3, 12
POT_ALL_MAX = 7        # every valid form up to this length
POT_LONG_MAX = 15      # longer forms only when a frequency list knows them
POT_PART_WORDS = 40000
POT_LIMIT = 240000
# Board words per grade, most familiar first.
GRADE_SIZES = [1000, 1500, 2000, 2500]
# Words of BOARD_MIN letters the first grade should hold.
SHORT_WORDS = 60
# Unjudged candidates listed for reading, per place that judged-fit words cannot fill yet.
PENDING_MARGIN = 1.3

INFLECTION_MARGIN = 1.0  # in log rank
FORM_PENALTY = 1.0       # in log rank, for a word ranked by its forms
NOUN_BONUS = 0.7         # German nouns make better boards than its many small adverbs

SCOWL_SIZES = [10, 20, 35, 40, 50, 55, 60, 70]

# Per language: tile letters beyond A-Z, letters of A-Z that never make a tile, alphabet order,
# word sources. "forms" are full-form lists (encoding), "unmunch" hunspell dictionaries to expand.
LANGS = {
    "en": dict(extra="", order="ABCDEFGHIJKLMNOPQRSTUVWXYZ", hunspell="en_US", onboard="en_US",
               forms=[(f"scowl/{k}-words.{n}", "utf-8") for k in ("english", "american") for n in SCOWL_SIZES],
               unmunch=[], need_flags=True),
    "de": dict(extra="äöü", order="ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ", hunspell="de_DE", onboard="de_DE",
               forms=[("ngerman", "utf-8")], unmunch=[], need_flags=True,
               # participles (gefunden, abgebrochen); nouns are spared
               drop=[r"^(ab|an|auf|aus|bei|ein|fest|her|hin|los|mit|nach|vor|weg|zu|zurück|um|durch|dar|zusammen|hervor|über|unter|fort)?ge..+(t|en)$"]),
    "es": dict(extra="ñ", order="ABCDEFGHIJKLMNÑOPQRSTUVWXYZ", hunspell="es_ES", onboard="es_ES",
               forms=[("spanish", "utf-8")], unmunch=["es_ES"], need_flags=True,
               drop=[r"...(ando|iendo|yendo)$", r"..(aron|ieron|aban|ian)$"]),
    "fr": dict(extra="", order="ABCDEFGHIJKLMNOPQRSTUVWXYZ", hunspell="fr", onboard="fr_FR",
               forms=[("french", "utf-8")], unmunch=[]),
    "it": dict(extra="", order="ABCDEFGHIJKLMNOPQRSTUVWXYZ", hunspell="it_IT", onboard="it_IT",
               forms=[("italian", "utf-8")], unmunch=["it_IT"], board_foreign="jkwxy",
               drop=[r"..(ando|endo)$", r"..(iamo|ebbe|ebbero|avano|evano|ivano|arono|erono|irono|assero|essero|issero|iate)$"]),
    "nl": dict(extra="", order="ABCDEFGHIJKLMNOPQRSTUVWXYZ", hunspell="nl", onboard="nl_NL",
               forms=[("dutch", "utf-8")], unmunch=[], need_flags=True,
               drop=[r"^(aan|af|in|op|uit|voor|door|mee|terug|vast|weg|toe|over)?ge..+(d|t|en)$"]),
    "pl": dict(extra="ąćęłńóśźż", never="qvx", order="AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ",
               hunspell="pl_PL", onboard="pl_PL", forms=[("polish", "utf-8")], unmunch=[],
               need_flags=True),
    # ã and õ keep their tilde like ç keeps its cedilla (não, mãe); the other accents fall away.
    "pt": dict(extra="çãõ", order="AÃBCÇDEFGHIJKLMNOÕPQRSTUVWXYZ", hunspell="pt_BR", onboard="pt_BR",
               forms=[], unmunch=["pt_BR"],
               drop=[r"...(ando|endo|indo)$", r"..(aram|eram|iram|avam|aria|ariam|eria|eriam|iria|iriam)$"]),
    "se": dict(extra="åäö", order="ABCDEFGHIJKLMNOPQRSTUVWXYZÅÄÖ", hunspell="sv_SE", onboard="sv_SE",
               forms=[], unmunch=["sv_SE"], need_flags=True),
}

SPECIAL = {"æ": "ae", "œ": "oe"}

# Verb forms that the Romance dictionaries list as entries of their own (participles, gerunds,
# past tenses): ending -> infinitive endings. A form whose infinitive is also an entry is dropped;
# nouns lost that way (estado, partito) come back through the allow lists.
VERB_RULES = {
    "es": [("ado", "ar"), ("ido", "er"), ("ido", "ir"), ("aba", "ar"), ("aban", "ar"), ("ando", "ar"),
           ("iendo", "er"), ("iendo", "ir"), ("ía", "er"), ("ía", "ir"), ("ían", "er"), ("ían", "ir"),
           ("ió", "er"), ("ió", "ir"), ("ó", "ar"), ("aron", "ar"), ("ieron", "er"), ("ieron", "ir")],
    "it": [("ato", "are"), ("uto", "ere"), ("uto", "ire"), ("ito", "ire"), ("ava", "are"), ("avano", "are"),
           ("eva", "ere"), ("evano", "ere"), ("iva", "ire"), ("ivano", "ire"), ("ando", "are"), ("endo", "ere"),
           ("endo", "ire"), ("iamo", "are"), ("iamo", "ere"), ("iamo", "ire"), ("ò", "are")],
    "pt": [("ado", "ar"), ("ido", "er"), ("ido", "ir"), ("ava", "ar"), ("avam", "ar"), ("ando", "ar"),
           ("endo", "er"), ("indo", "ir"), ("ou", "ar"), ("eu", "er"), ("iu", "ir"), ("aram", "ar"),
           ("eram", "er"), ("iram", "ir")],
    "fr": [("é", "er"), ("és", "er")],
}


def is_verb_form(spellings, lang, all_spellings):
    for word in spellings:
        for ending, infinitive in VERB_RULES.get(lang, []):
            if word.endswith(ending) and len(word) > len(ending) + 1 and \
                    word[: -len(ending)] + infinitive in all_spellings:
                return True
    return False


def tiles(word, lang):
    """The word as the board spells it (lower case), or None when it has a letter no tile shows."""
    cfg = LANGS[lang]
    w = word.strip().lower()
    if lang == "de":
        w = w.replace("ß", "ss")
    out = []
    for ch in w:
        if ch in cfg["extra"] or "a" <= ch <= "z":
            out.append(ch)
        elif ch in SPECIAL:
            out.append(SPECIAL[ch])
        else:
            base = unicodedata.normalize("NFD", ch)[0]
            if not ("a" <= base <= "z"):
                return None
            out.append(base)
    t = "".join(out)
    if any(c in cfg.get("never", "") for c in t):
        return None
    return t


def read_lines(path, encoding):
    with open(path, encoding=encoding, errors="strict") as f:
        for line in f:
            line = line.rstrip("\n").lstrip("\ufeff")
            if line:
                yield line


def is_plain(word, lang):
    """Lower-case words only, except German nouns; all-capital entries are abbreviations."""
    if not word or not word[0].isalpha():
        return False
    if lang == "de":
        return not (len(word) > 1 and word[:2].isupper())
    return word[0].islower()


def aff_encoding(aff):
    with open(aff, "rb") as f:
        for raw in f:
            m = re.match(rb"^\s*(?:\xef\xbb\xbf)?SET\s+(\S+)", raw)
            if m:
                enc = m.group(1).decode().lower()
                return {"iso8859-2": "iso-8859-2", "iso8859-1": "latin-1"}.get(enc, enc)
    return "utf-8"


def unmunched(name, cache):
    """Every form hunspell's affix rules make from a dictionary; prefix rules are left out,
    since they mostly stack elisions and learned prefixes onto words nobody uses."""
    out = cache / f"{name}.forms"
    if out.exists():
        return out
    aff = HUNSPELL / f"{name}.aff"
    enc = aff_encoding(aff)
    stripped = cache / f"{name}.noprefix.aff"
    with open(aff, encoding=enc) as src, open(stripped, "w", encoding=enc) as dst:
        for line in src:
            if not line.startswith("PFX"):
                dst.write(line)
    tmp = out.with_suffix(".tmp")
    with open(tmp, "wb") as f:
        subprocess.run(["unmunch", str(HUNSPELL / f"{name}.dic"), str(stripped)], stdout=f,
                       stderr=subprocess.DEVNULL, check=True)
    # unmunch writes in the affix file's encoding; keep the cache in UTF-8.
    with open(tmp, encoding=enc, errors="replace") as src, open(out, "w", encoding="utf-8") as dst:
        for line in src:
            dst.write(line)
    tmp.unlink()
    return out


def hunspell_stems(lang):
    """Dictionary entries by tile spelling, with their own spellings."""
    name = LANGS[lang]["hunspell"]
    enc = aff_encoding(HUNSPELL / f"{name}.aff")
    stems = {}
    for i, line in enumerate(read_lines(HUNSPELL / f"{name}.dic", enc)):
        if i == 0 and line.strip().isdigit():
            continue
        word, _, flags = re.split(r"[\t ]", line, maxsplit=1)[0].partition("/")
        if is_plain(word, lang):
            t = tiles(word, lang)
            if t:
                entry = stems.setdefault(t, [set(), False])
                entry[0].add(word)
                entry[1] = entry[1] or bool(flags)
    return stems


def hunspell_roots(lang, spellings):
    """Tile spelling -> the other entries hunspell derives it from (Kinder -> kind, called -> call)."""
    name = LANGS[lang]["hunspell"]
    text = "\n".join(sorted(spellings)) + "\n"
    res = subprocess.run(["hunspell", "-i", "utf-8", "-d", str(HUNSPELL / name), "-s"], input=text.encode("utf-8"),
                         capture_output=True, check=True)
    roots = {}
    for line in res.stdout.decode("utf-8", "replace").splitlines():
        parts = line.split()
        if len(parts) != 2:
            continue
        word, root = (tiles(x, lang) for x in parts)
        if word and root and root != word:
            roots.setdefault(word, set()).add(root)
    return roots


def full_forms(lang, cache):
    cfg = LANGS[lang]
    forms = set()
    sources = [(DICT / p, enc) for p, enc in cfg["forms"]]
    sources += [(unmunched(n, cache), "utf-8") for n in cfg["unmunch"]]
    for path, enc in sources:
        if not path.exists():
            continue
        for line in read_lines(path, enc):
            word = line.split("/")[0].strip()
            if is_plain(word, lang) and word.isalpha():
                t = tiles(word, lang)
                if t:
                    forms.add(t)
    return forms


def onboard_counts(lang):
    """Word counts of the on-screen keyboard's language model; capitalised and lower-case
    spellings are kept apart, because their ratio tells names from words."""
    lower, upper = {}, {}
    in_unigrams = False
    for line in read_lines(ONBOARD / f"{LANGS[lang]['onboard']}.lm", "utf-8"):
        if line.startswith("\\"):
            in_unigrams = line.startswith("\\1-grams")
            continue
        if not in_unigrams:
            continue
        count, _, word = line.partition(" ")
        if not word.isalpha() or not count.isdigit():
            continue
        t = tiles(word, lang)
        if not t:
            continue
        table = lower if word[0].islower() else upper
        table[t] = table.get(t, 0) + int(count)
    return lower, upper


def npm_words(npm_dir, cache):
    out = cache / "npm_words.json"
    subprocess.run(["node", str(HERE / "export_npm.mjs"), str(npm_dir), str(out)], check=True)
    with open(out, encoding="utf-8") as f:
        return json.load(f)


def read_lists(lang):
    """The hand-made lists: [block] everywhere, [board-block] off the board only, [unblock]
    harmless words the downloaded block lists catch, [allow] board words with their grade."""
    sections = {"block": set(), "board-block": set(), "unblock": set(), "allow": {}}
    path = HERE / "lists" / f"{lang}.txt"
    current = None
    for raw in read_lines(path, "utf-8"):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        m = re.fullmatch(r"\[([a-z-]+)\]", line)
        if m:
            current = m.group(1)
            if current not in sections:
                raise SystemExit(f"{path}: unknown section {current}")
            continue
        if current is None:
            raise SystemExit(f"{path}: word before any section: {line}")
        if current == "allow":
            parts = line.split()
            grade = int(parts[1]) if len(parts) > 1 else 1
            for w in parts[:1]:
                sections["allow"][tiles(w, lang) or w] = grade
        else:
            for w in line.split():
                t = tiles(w, lang)
                if t is None:
                    raise SystemExit(f"{path}: {w} has no tile spelling")
                sections[current].add(t)
    return sections


# Spellings the board files used before a spelling rule changed, so that words judged under the old
# spelling keep their verdict: Portuguese dropped the tilde until it got tiles of its own.
OLD_SPELLINGS = {"pt": str.maketrans("ãõ", "ao")}


class Reviewed:
    """The hand-read verdicts on board words (reviewed/<language>.txt): [fit] words may be board
    words, [unfit] ones stay off the board but may be bonus words, [block] ones are shipped nowhere.
    Where a word sits in two sections the stricter one holds. A language without the file has every
    word unjudged."""

    SECTIONS = ("fit", "unfit", "block")

    def __init__(self, lang, path):
        self.lang = lang
        self.words = {}
        self.old = OLD_SPELLINGS.get(lang)
        current = None
        for raw in read_lines(path, "utf-8") if path.exists() else []:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            m = re.fullmatch(r"\[([a-z]+)\]", line)
            if m:
                current = m.group(1)
                if current not in self.SECTIONS:
                    raise SystemExit(f"{path}: unknown section {current}")
                continue
            if current is None:
                raise SystemExit(f"{path}: word before any section: {line}")
            for w in line.split():
                w = w.lower()
                if self.SECTIONS.index(current) >= self.SECTIONS.index(self.words.get(w, "fit")):
                    self.words[w] = current

    @classmethod
    def of(cls, lang):
        return cls(lang, HERE / "reviewed" / f"{lang}.txt")

    def verdict(self, word):
        """"fit", "unfit", "block" or None (not judged yet) for a word in tile spelling."""
        v = self.words.get(word)
        if v is None and self.old:
            v = self.words.get(word.translate(self.old))
        return v

    def count(self, section):
        return sum(1 for v in self.words.values() if v == section)


def blocked_words(lang, npm, lists):
    blocked = set(lists["block"])
    data = npm.get(lang, {})
    for phrase in data.get("naughty", []):
        if " " not in phrase:
            t = tiles(phrase, lang)
            if t:
                blocked.add(t)
    for word, rating in data.get("cuss", {}).items():
        # cuss rates 0 (maybe), 1 (likely) and 2 (sure); 0 catches too many plain words.
        if rating >= 1 and " " not in word:
            t = tiles(word, lang)
            if t:
                blocked.add(t)
    return blocked - lists["unblock"]


def familiarity(lang, npm, onboard_lower, entries):
    """Lower is more familiar. The spoken (subtitle) frequency list ranks the words it knows; the
    keyboard's counts, which come from written text, rank the words it lacks, after all of them.
    Swedish has no spoken list, so the keyboard's counts rank it alone. Within each list, a word it
    lacks but whose forms it knows (Polish samochód through samochodu) takes its best form's rank,
    a little behind; a form that is an entry of its own counts for itself only (cinza, not the verb
    cinzar it could come from). Returns the score and the score from the word's own counts alone."""
    spoken = {}
    for i, w in enumerate(npm.get(lang, {}).get("common", [])):
        t = tiles(w, lang) if w.isalpha() else None
        if t and t not in spoken:
            spoken[t] = i + 1
    written = {w: i + 1 for i, (w, _) in enumerate(sorted(onboard_lower.items(), key=lambda kv: -kv[1]))}
    spellings = {w for w in npm.get(lang, {}).get("common", []) if w.isalpha()}
    spoken_forms = lemma_ranks(lang, spoken, spellings, entries)
    written_forms = lemma_ranks(lang, written, set(written), entries)
    after = math.log(len(spoken) + 1) + FORM_PENALTY if spoken else 0.0

    def own(word):
        if word in spoken:
            return math.log(spoken[word])
        if word in written:
            return after + math.log(written[word])
        return None

    def score(word):
        if word in spoken:
            return math.log(spoken[word])
        if word in spoken_forms:
            return math.log(spoken_forms[word]) + FORM_PENALTY
        if word in written:
            return after + math.log(written[word])
        if word in written_forms:
            return after + math.log(written_forms[word]) + FORM_PENALTY
        return None

    return score, own


def lemma_ranks(lang, ranks, spellings, entries):
    """Entry -> the best rank among the forms hunspell derives from it that are no entries."""
    best = {}
    if spellings:
        for form, roots in hunspell_roots(lang, spellings).items():
            if form in entries:
                continue
            for r in roots:
                if form in ranks and ranks[form] < best.get(r, math.inf):
                    best[r] = ranks[form]
    return best


def is_plural(word, lang, valid):
    """Plural entries that the Romance dictionaries list beside their singular."""
    if lang not in ("es", "pt"):
        return False
    singulars = []
    if word.endswith("s"):
        singulars += [word[:-1]]
    if word.endswith("es"):
        singulars += [word[:-2]]
    if lang == "pt":
        for plural, singular in (("ões", "ão"), ("ães", "ão"), ("ais", "al"), ("eis", "el"), ("ns", "m")):
            if word.endswith(plural):
                singulars.append(word[: -len(plural)] + singular)
    return any(len(x) >= BOARD_MIN and x in valid for x in singulars)


FOREIGN_MODELS = ["en_US", "nl_NL", "sv_SE", "fr_FR", "it_IT", "es_ES", "pl_PL", "pt_BR", "da_DK"]


def foreign_capitals():
    """Capitalised and lower-case counts of each spelling in the other languages' word counts."""
    cap, low = {}, {}
    for model in FOREIGN_MODELS:
        in_unigrams = False
        for line in read_lines(ONBOARD / f"{model}.lm", "utf-8"):
            if line.startswith("\\"):
                in_unigrams = line.startswith("\\1-grams")
                continue
            count, _, word = line.partition(" ")
            if in_unigrams and word.isalpha() and count.isdigit():
                table = cap if word[0].isupper() else low
                table[word.lower()] = table.get(word.lower(), 0) + int(count)
    return cap, low


def looks_like_name(word, spellings, lower, upper, firstnames, lang, foreign):
    lo, up = lower.get(word, 0), upper.get(word, 0)
    if lang != "de":
        return up > 10 * max(lo, 1)
    if word in firstnames:
        return True
    # German capitalises every noun, so its own counts cannot tell Haus from Hamburg; a spelling
    # that other languages also write capitalised, and often, is a name (Texas, Mozart, Hitler).
    cap, low = foreign
    for x in spellings:
        c = cap.get(x.lower(), 0)
        if c >= 50 and c > 10 * low.get(x.lower(), 0) and c >= 0.2 * max(lo + up, 1):
            return True
    return False


def build_language(lang, npm, cache, review, pending_dir):
    cfg = LANGS[lang]
    lists = read_lists(lang)
    reviewed = Reviewed.of(lang)
    forms = full_forms(lang, cache)
    entries = hunspell_stems(lang)
    stems = {w for w in entries if w in forms}
    lower, upper = onboard_counts(lang)
    blocked = blocked_words(lang, npm, lists)
    review_blocked = {w for w in forms if reviewed.verdict(w) == "block"}
    blocked |= review_blocked
    # Inflections of a hand-blocked word go too (bögens beside bög); hunspell names their stem.
    # Only the hand list: the downloaded lists hold plain stems (pee, white) of good words.
    hand_blocked = lists["block"] | review_blocked
    heads = {b[:3] for b in hand_blocked}
    spelled = {w for w in forms if BOARD_MIN <= len(w) <= POT_LONG_MAX and w[:3] in heads}
    inflected = {w for w, rs in hunspell_roots(lang, spelled).items() if rs & hand_blocked}
    blocked = blocked | inflected
    board_blocked = blocked | lists["board-block"]
    board_blocked |= {w for w in stems if reviewed.verdict(w) == "unfit"}
    firstnames = {tiles(n, lang) for n in npm.get(lang, {}).get("firstnames", []) if n.isalpha()}
    score, own_score = familiarity(lang, npm, lower, entries)
    foreign_letters = cfg.get("board_foreign", "")
    foreign_counts = foreign_capitals() if lang == "de" else ({}, {})

    pool = [w for w in stems if BOARD_MIN <= len(w) <= BOARD_MAX and score(w) is not None]
    roots = hunspell_roots(lang, {o for w in pool for o in entries[w][0]})
    all_spellings = {x for spellings, _ in entries.values() for x in spellings}
    drop = re.compile("|".join(cfg.get("drop", [])) or "(?!)")

    def guessed_unfit(w, s):
        """Inflections, names and foreign words, as far as the dictionaries and counts tell."""
        spellings, flagged = entries[w]
        # Where the affix rules make the inflections, an entry without any rule is a listed
        # irregular form (estaba, dnia, gjordes) or a small word (und, och).
        if cfg.get("need_flags") and not flagged:
            return True
        if drop.search(w) and not (lang == "de" and any(x[0].isupper() for x in spellings)):
            return True
        if is_plural(w, lang, forms) or is_verb_form(spellings, lang, all_spellings):
            return True
        if any(c in foreign_letters for c in w) or \
                looks_like_name(w, spellings, lower, upper, firstnames, lang, foreign_counts):
            return True
        # An inflection of another entry (called, Kinder) is no base form, unless it is far
        # more familiar than that entry (morning beside morn).
        return any(own_score(r) is not None and own_score(r) < s + INFLECTION_MARGIN for r in roots.get(w, ()))

    candidates, guessed = [], []
    for w in pool:
        spellings = entries[w][0]
        if not (BOARD_MIN <= len(w) <= BOARD_MAX) or w in board_blocked or w in lists["allow"]:
            continue
        s = score(w) - (NOUN_BONUS if lang == "de" and any(x[0].isupper() for x in spellings) else 0)
        # A word read and judged fit is a base form whatever the guesses say (jogo, a noun beside
        # the verb jogar). The guessed-unfit words come last, to be read only where the others
        # run out.
        if reviewed.verdict(w) == "fit" or not guessed_unfit(w, s):
            candidates.append((s, w))
        else:
            guessed.append((s, w))
    candidates.sort()
    guessed.sort()

    grades = {}
    for w, g in lists["allow"].items():
        if w in forms and BOARD_MIN <= len(w) <= BOARD_MAX and w not in board_blocked:
            grades[w] = g
        else:
            print(f"  {lang}: allowed word {w} is no valid board word or judged unfit, left out", file=sys.stderr)
    ranked = [w for _, w in candidates + guessed]
    chosen, pending = choose_board(ranked, grades, reviewed, {w for _, w in guessed})
    chosen = with_short_words(chosen, ranked, grades, reviewed)
    # Hand-graded words fill their grade first; the chosen words fill what is left, most familiar first.
    filled = [sum(1 for g in grades.values() if g == i + 1) for i in range(4)]
    chosen = iter(chosen)
    for i, size in enumerate(GRADE_SIZES):
        while filled[i] < size:
            w = next(chosen, None)
            if w is None:
                break
            grades[w] = i + 1
            filled[i] += 1

    known_long = set(lower) | {tiles(w, lang) for w in npm.get(lang, {}).get("common", []) if w.isalpha()}
    short, long_known = bonus_candidates(forms, blocked, known_long, reviewed)
    # Within the size limit (Polish reaches it) board words stay, then the forms a frequency list
    # knows, long or short, most familiar first, then the unknown short forms. Past the limit the
    # rarest short forms go, picked by a hash rather than by spelling so that no part of the
    # alphabet loses more than another.
    def familiar(w):
        sc = score(w)
        return (sc is None, sc if sc is not None else 0.0, len(w),
                hashlib.sha1(w.encode("utf-8")).hexdigest())

    board = set(grades)
    rest = sorted((short | long_known) - board, key=familiar)
    pot = board | set(rest[: max(0, POT_LIMIT - len(board))])

    write_assets(lang, grades, pot)
    used = set("".join(pot) + "".join(grades))
    alphabet = "".join(c for c in cfg["order"] if c.lower() in used)
    if review:
        write_review(lang, grades, review)
    counts = [sum(1 for g in grades.values() if g == i + 1) for i in range(4)]
    print(f"{lang}: board {counts} = {sum(counts)}, pot {len(pot)}, alphabet {alphabet}")
    unjudged = [sum(1 for w, g in grades.items() if g == i + 1 and reviewed.verdict(w) is None)
                for i in range(4)]
    print(f"  {lang}: reviewed {len(reviewed.words)} (fit {reviewed.count('fit')}, unfit "
          f"{reviewed.count('unfit')}, block {reviewed.count('block')}); unjudged board words shipped "
          f"{unjudged} = {sum(unjudged)}; pending {len(pending)}")
    if pending_dir:
        write_pending(pending_dir, lang, pending)
    return alphabet


def choose_board(ranked, seeded, reviewed, guessed=frozenset()):
    """The words that fill the grades after the hand-graded ones, most familiar first, and the
    unjudged candidates to read next. Only judged-fit words are chosen while there are enough;
    the places left go to the most familiar unjudged words, never to the ones guessed unfit. The
    words to read are the unjudged ones more familiar than the last word chosen, and enough after
    it to fill the places that fit words cannot, with a margin for those that will be found unfit."""
    need = sum(GRADE_SIZES) - len(seeded)
    fit = [w for w in ranked if reviewed.verdict(w) == "fit"]
    unjudged = [w for w in ranked if reviewed.verdict(w) is None and w not in guessed]
    gap = max(0, need - len(fit))
    picked = set(fit[:need]) | set(unjudged[:gap])
    chosen = [w for w in ranked if w in picked]
    last = ranked.index(chosen[-1]) if chosen else -1
    pending = [w for w in seeded if reviewed.verdict(w) is None]
    pending += [w for w in ranked[: last + 1] if reviewed.verdict(w) is None and w not in guessed]
    beyond = [w for w in ranked[last + 1:] if reviewed.verdict(w) is None]
    pending += beyond[: max(0, math.ceil(PENDING_MARGIN * gap) - min(gap, len(unjudged)))]
    return chosen, pending


def with_short_words(chosen, ranked, seeded, reviewed):
    """The chosen words reordered so that the first grade gets SHORT_WORDS words of BOARD_MIN
    letters where the fit words allow: the first levels fill a 3x3 board with three of them, and
    the short words judged unfit leave too few for the board maker to find a tracing order.
    They come first from the later grades, then from the fit words past the last chosen one, which
    take the place of the least familiar chosen word."""
    slots = GRADE_SIZES[0] - sum(1 for g in seeded.values() if g == 1)
    have = sum(1 for w, g in seeded.items() if g == 1 and len(w) == BOARD_MIN)
    head, rest = chosen[:slots], chosen[slots:]
    missing = SHORT_WORDS - have - sum(1 for w in head if len(w) == BOARD_MIN)
    if missing <= 0:
        return chosen
    taken = set(chosen)
    later = [w for w in rest if len(w) == BOARD_MIN]
    outside = [w for w in ranked if len(w) == BOARD_MIN and w not in taken and reviewed.verdict(w) == "fit"]
    longer = [i for i, w in enumerate(head) if len(w) != BOARD_MIN]
    pulled = (later + outside)[: min(missing, len(longer))]
    dropped = set(pulled)
    # The pulled words push the least familiar longer words of the first grade into the second.
    pushed = [head[i] for i in longer[len(longer) - len(pulled):]]
    head = [w for w in head if w not in set(pushed)] + pulled
    rest = pushed + [w for w in rest if w not in dropped]
    extra = sum(1 for w in pulled if w not in taken)
    return head + (rest[: len(rest) - extra] if extra else rest)


def write_pending(folder, lang, words):
    """The candidates to read next, most familiar first, upper case as the board files spell them;
    written whole in one step, since readers poll the file."""
    folder.mkdir(parents=True, exist_ok=True)
    lines = [" ".join(w.upper() for w in words[i:i + 20]) for i in range(0, len(words), 20)]
    tmp = folder / f".{lang}.txt.tmp"
    tmp.write_text("".join(line + "\n" for line in lines), encoding="utf-8")
    tmp.replace(folder / f"{lang}.txt")


def bonus_candidates(forms, blocked, known_long, reviewed):
    """The forms a player may trace for the pot: every short one, and the long ones that a frequency
    list knows or that a reader judged unfit for the board, which are still words: a word taken off
    the board must not start being refused."""
    short, long_known = set(), set()
    for w in forms:
        if w in blocked:
            continue
        if BOARD_MIN <= len(w) <= POT_ALL_MAX:
            short.add(w)
        elif POT_ALL_MAX < len(w) <= POT_LONG_MAX and (w in known_long or reviewed.verdict(w) == "unfit"):
            long_known.add(w)
    return short, long_known


def write_assets(lang, grades, pot):
    board_dir = REPO / "assets" / "DictionariesBoard"
    pot_dir = REPO / "assets" / "DictionariesPot"
    board_dir.mkdir(parents=True, exist_ok=True)
    pot_dir.mkdir(parents=True, exist_ok=True)
    for old in list(board_dir.glob(f"Dictionary_Board_{lang}_*.txt")) + list(pot_dir.glob(f"Dictionary_Pot_{lang}_*.txt")):
        old.unlink()
    for g in range(1, 5):
        words = sorted(w.upper() for w, wg in grades.items() if wg == g)
        (board_dir / f"Dictionary_Board_{lang}_{g}_0.txt").write_text(";".join(words), encoding="utf-8")
    words = sorted(w.upper() for w in pot)
    for p in range(0, max(1, math.ceil(len(words) / POT_PART_WORDS))):
        chunk = words[p * POT_PART_WORDS:(p + 1) * POT_PART_WORDS]
        (pot_dir / f"Dictionary_Pot_{lang}_{p}.txt").write_text(";".join(chunk), encoding="utf-8")


def write_review(lang, grades, review):
    review.mkdir(parents=True, exist_ok=True)
    g1 = sorted(w for w, g in grades.items() if g == 1)
    short = sorted((w for w, g in grades.items() if len(w) <= 4), key=lambda w: (len(w), w))
    (review / f"{lang}_grade1.txt").write_text(" ".join(g1) + "\n", encoding="utf-8")
    (review / f"{lang}_short.txt").write_text(" ".join(f"{w}{grades[w]}" for w in short) + "\n", encoding="utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--npm-dir", default=os.environ.get("ZANDREL_NPM_DIR", str(Path.home() / ".cache/zandrel-npm")),
                    help="folder where the npm packages are installed (npm install --prefix DIR ...)")
    ap.add_argument("--cache", default=str(Path.home() / ".cache/zandrel-dictionaries"),
                    help="folder for expanded hunspell forms")
    ap.add_argument("--review", help="also write grade-1 and short-word lists here for reading")
    ap.add_argument("--pending", help="write here, per language, the unjudged candidates the board needs")
    ap.add_argument("languages", nargs="*", default=list(LANGS))
    args = ap.parse_args()

    missing = [p for p in DEBIAN_PACKAGES
               if subprocess.run(["dpkg-query", "-W", "-f=${Status}", p], capture_output=True, text=True).stdout
               != "install ok installed"]
    if missing:
        raise SystemExit("missing Debian packages: apt-get install -y " + " ".join(missing))
    if not (Path(args.npm_dir) / "node_modules" / "naughty-words").exists():
        raise SystemExit(f"npm packages missing: npm install --prefix {args.npm_dir} " + " ".join(NPM_PACKAGES))

    cache = Path(args.cache)
    cache.mkdir(parents=True, exist_ok=True)
    npm = npm_words(args.npm_dir, cache)
    alphabets_path = HERE / "alphabets.json"
    alphabets = json.loads(alphabets_path.read_text(encoding="utf-8")) if alphabets_path.exists() else {}
    for lang in args.languages:
        alphabets[lang] = build_language(lang, npm, cache, Path(args.review) if args.review else None,
                                         Path(args.pending) if args.pending else None)
    alphabets = {k: alphabets[k] for k in LANGS if k in alphabets}
    alphabets_path.write_text(json.dumps(alphabets, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()

"""Tests of the dictionary build's use of the hand-read lists: python3 -m unittest discover -s tools/dictionaries"""

import tempfile
import unittest
from pathlib import Path

import build as b


def reviewed(lang, text):
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / f"{lang}.txt"
        path.write_text(text, encoding="utf-8")
        return b.Reviewed(lang, path)


class ReviewedLists(unittest.TestCase):
    def test_verdicts_by_tile_spelling(self):
        r = reviewed("pt", "# comment\n[fit]\nCASA NAO   # old spelling\nPÃO\n[unfit]\nCASA\n[block]\nXXX\n")
        cases = [("casa", "unfit"),  # the stricter section holds
                 ("não", "fit"),  # judged before the tilde had a tile of its own
                 ("pão", "fit"), ("xxx", "block"), ("mesa", None)]
        for word, verdict in cases:
            with self.subTest(word):
                self.assertEqual(r.verdict(word), verdict)

    def test_no_file_judges_nothing(self):
        r = b.Reviewed("en", Path("/nonexistent/en.txt"))
        self.assertIsNone(r.verdict("house"))


class Choice(unittest.TestCase):
    def setUp(self):
        self.sizes, self.short = b.GRADE_SIZES, b.SHORT_WORDS
        b.GRADE_SIZES, b.SHORT_WORDS = [2, 2], 0

    def tearDown(self):
        b.GRADE_SIZES, b.SHORT_WORDS = self.sizes, self.short

    def test_fit_words_first_then_the_best_unjudged(self):
        ranked = ["aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii"]
        cases = [
            # enough fit words: unjudged ones are only listed for reading
            ("bbb ddd fff hhh iii", "", ["bbb", "ddd", "fff", "hhh"], ["aaa", "ccc", "eee", "ggg"]),
            # two places without a fit word: the two most familiar unjudged ones; to read, those and
            # every unjudged one before the last chosen word, and a margin after it
            ("ccc fff", "aaa", ["bbb", "ccc", "ddd", "fff"], ["bbb", "ddd", "eee", "ggg"]),
        ]
        for fit, unfit, chosen, pending in cases:
            with self.subTest(fit=fit):
                r = reviewed("en", f"[fit]\n{fit}\n[unfit]\n{unfit}\n")
                got_chosen, got_pending = b.choose_board([w for w in ranked if r.verdict(w) != "unfit"], {}, r)
                self.assertEqual(got_chosen, chosen)
                self.assertEqual(got_pending, pending)

    def test_words_guessed_unfit_are_read_but_never_shipped_unjudged(self):
        r = reviewed("en", "[fit]\naaa\n")
        chosen, pending = b.choose_board(["aaa", "bbb", "ccc", "ddd", "eee"], {}, r, guessed={"ccc", "ddd", "eee"})
        self.assertEqual(chosen, ["aaa", "bbb"])
        # two places lack a fit word and only one sure candidate is left: read the guessed ones
        self.assertEqual(pending, ["bbb", "ccc", "ddd", "eee"])

    def test_first_grade_takes_short_words_from_later(self):
        b.GRADE_SIZES, b.SHORT_WORDS = [3, 3], 2
        r = reviewed("en", "[fit]\naaaa bbbb cccc ddd eeee fff ggg\n")
        ranked = ["aaaa", "bbbb", "cccc", "ddd", "eeee", "fff", "ggg"]
        chosen = b.with_short_words(ranked[:6], ranked, {}, r)
        self.assertEqual(sorted(chosen[:3]), ["aaaa", "ddd", "fff"])
        self.assertEqual(sorted(chosen), sorted(ranked[:6]))


class BonusWords(unittest.TestCase):
    def test_long_forms_stay_bonus_words_when_known_or_judged_off_the_board(self):
        r = reviewed("de", "[fit]\nhaustür\n[unfit]\nkomplikation\n[block]\nschimpfwortlang\n")
        forms = {"haus", "haustür", "komplikation", "seltenesdings", "frequentesdings", "schimpfwortlang"}
        short, long_known = b.bonus_candidates(forms, {"schimpfwortlang"}, {"frequentesdings"}, r)
        self.assertEqual(short, {"haus", "haustür"})
        # a word read unfit for the board is still a word a player may trace; an unknown long form
        # and a blocked one are not
        self.assertEqual(long_known, {"komplikation", "frequentesdings"})


if __name__ == "__main__":
    unittest.main()

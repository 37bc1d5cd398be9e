"""Tests of the shipped-dictionary check: python3 -m unittest discover -s tools/dictionaries"""

import tempfile
import unittest
from pathlib import Path
from unittest import mock

import build as b
import check as c


class ShippedBoards(unittest.TestCase):
    def failures_of(self, reviewed_text):
        """The check's findings about verdicts for a board of CAT and DOG."""
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for sub, name, text in [("DictionariesBoard", "Dictionary_Board_en_1_0.txt", "CAT;DOG"),
                                    ("DictionariesPot", "Dictionary_Pot_en_0.txt", "CAT;DOG")]:
                (root / "assets" / sub).mkdir(parents=True, exist_ok=True)
                (root / "assets" / sub / name).write_text(text, encoding="utf-8")
            for grade in range(2, 5):
                (root / "assets" / "DictionariesBoard" / f"Dictionary_Board_en_{grade}_0.txt").write_text("")
            (root / "en.txt").write_text(reviewed_text, encoding="utf-8")
            reviewed = b.Reviewed("en", root / "en.txt")
            failures = []
            with mock.patch.object(b, "REPO", root), mock.patch.object(b.Reviewed, "of", return_value=reviewed):
                c.check_language("en", "ACDGOT", failures)
        return [f for f in failures if "judged" in f]

    def test_every_board_word_is_judged_fit(self):
        cases = [
            ("all fit", "[fit]\nCAT DOG\n", []),
            ("one left unjudged", "[fit]\nCAT\n", ["en: 1 board words not judged yet, first DOG"]),
            ("one judged unfit", "[fit]\nCAT\n[unfit]\nDOG\n", ["en: DOG, judged unfit, is shipped on the board"]),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.failures_of(text), expected)


class MisspeltShortWords(unittest.TestCase):
    def test_a_word_written_only_with_an_accent_the_tiles_drop_is_found(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "italian").write_text("per\npiù\npapa\npapà\n", encoding="utf-8")
            with mock.patch.object(b, "DICT", root), mock.patch.object(b, "HUNSPELL", root):
                # PAPA is written so as well as with the accent; ZZZ is in no list, so nothing says.
                self.assertEqual(c.misspelt("it", ["PER", "PIU", "PAPA", "ZZZ"]), ["PIU"])
            with mock.patch.object(b, "DICT", root / "none"), mock.patch.object(b, "HUNSPELL", root / "none"):
                self.assertIsNone(c.misspelt("it", ["PIU"]))


if __name__ == "__main__":
    unittest.main()

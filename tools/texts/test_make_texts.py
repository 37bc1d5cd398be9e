"""Tests of the language-table script: python3 -m unittest discover -s tools/texts"""

import glob
import io
import json
import unittest
from contextlib import redirect_stderr, redirect_stdout

import make_texts as m


def table(*rows):
    """A table from (key, {language: text}) rows; languages left out copy English."""
    return m.Table(m.LANGUAGES, [(k, {lang: t.get(lang, t["en"]) for lang in m.LANGUAGES}) for k, t in rows])


class TextChecks(unittest.TestCase):
    def problems_of(self, *rows):
        problems = []
        m.check_texts(table(*rows), problems)
        return problems

    def test_faulty_texts_are_reported(self):
        cases = [
            ("placeholder lost", ("txt_a", {"en": "Puzzle %s", "de": "Rätsel"}), "placeholders"),
            ("placeholder renumbered", ("txt_a", {"en": "%s1 and %s2", "pl": "%s1 i %s1"}), "placeholders"),
            ("unknown placeholder", ("txt_a", {"en": "%s5"}), "no placeholder"),
            ("empty text", ("txt_a", {"en": "Play", "it": " "}), "empty"),
            ("trailing blank lost", ("txt_a", {"en": "Worth ", "se": "Värde"}), "blanks"),
            ("French spacing", ("txt_a", {"en": "Go!", "fr": "Allez !"}), "no-break"),
            ("placeholder the game needs", ("txt_hourly_title", {"en": "Hourly puzzle"}), "must hold"),
        ]
        for name, row, expected in cases:
            with self.subTest(name):
                problems = self.problems_of(row)
                self.assertTrue(any(expected in p for p in problems), problems)

    def test_sound_texts_pass(self):
        rows = [
            ("txt_a", {"en": "+%s% free", "fr": "+%s\u00a0% offerts"}),
            ("txt_b", {"en": "%s1 in %s2", "de": "%s2 mit %s1"}),
            ("txt_c", {"en": "Worth ", "de": "Wert "}),
        ]
        self.assertEqual(self.problems_of(*rows), [])

    def test_keys_are_unique_and_complete(self):
        problems = []
        m.check_keys(table(("txt_a", {"en": "A"}), ("txt_a", {"en": "B"}), ("alphabet", {"en": "AB"})),
                     ["txt_a", "txt_b"], problems)
        self.assertEqual(len(problems), 3, problems)

    def test_escapes(self):
        self.assertEqual(m.unescape(r"a\u00a0!\nb\\n"), "a\u00a0!\nb\\n")


class TutorialWords(unittest.TestCase):
    def test_only_runs_of_consecutive_letters_can_be_traced(self):
        for part, traceable in [("SPACE", True), ("SHIP", True), ("CAP", True), ("SPIP", False),
                                ("SPACESHIP", False), ("ACES", True), ("SEC", True)]:
            with self.subTest(part):
                self.assertEqual(m.is_traceable_run(part, "SPACESHIP"), traceable)

    def test_bad_tutorial_words_are_reported(self):
        rows = [
            ("txt_tutorial_word_main", {"en": "WORDS"}),
            ("txt_tutorial_word_wordpot", {"en": "SPACESHIP"}),
            ("txt_tutorial_wordpot_popup_words", {"en": "SPACE;SHIP"}),
        ]
        problems, notes = [], []
        alphabets = {lang: "ABCDEFGHIJKLMNOPQRSTUVWXYZ" for lang in m.LANGUAGES}
        m.check_tutorial_words(table(*rows), alphabets, problems, notes)
        english = [p for p in problems if "[en]" in p]
        self.assertTrue(any("5 letters" in p for p in english), english)
        self.assertTrue(any("three different words" in p for p in english), english)


class ShippedTables(unittest.TestCase):
    def test_source_passes_and_tables_are_up_to_date(self):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = m.run(check_only=True)
        self.assertEqual(code, 0, err.getvalue())

    def test_tables_have_the_loaders_form(self):
        for language in m.LANGUAGES:
            with self.subTest(language):
                document = json.loads(m.output_path(language).read_text(encoding="utf-8"))
                keys = [e["key"] for e in document["Info"]]
                self.assertEqual(keys[0], "alphabet")
                self.assertEqual(len(keys), len(set(keys)))
                self.assertTrue(all(set(e) == {"key", "value"} for e in document["Info"]))

    def test_font_reader_finds_the_faces_letters(self):
        fonts = sorted(glob.glob(m.FONT_GLOBS[0]))
        if not fonts:
            self.skipTest("Quicksand not installed")
        chars = m.font_characters(fonts[0])
        self.assertTrue({ord("A"), ord("ł"), 0xA0} <= chars)
        self.assertNotIn(0x4E00, chars)


if __name__ == "__main__":
    unittest.main()

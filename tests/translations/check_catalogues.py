#!/usr/bin/env python3
"""The translation catalogues, language by language: current with the sources,
complete, the same placeholders, line breaks and markup as each source text,
no Chinese left outside the untranslated list, and the glossary's wordings.

Every check reports all languages at once, each with the count of entries at
fault and the first few of them, so a partly translated set shows what is left.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import catalogues as cat  # noqa: E402

SHOWN = 8


def report(code, faults, what):
    lines = [f"{code}: {len(faults)} {what}"]
    lines += [f"    {f}" for f in faults[:SHOWN]]
    if len(faults) > SHOWN:
        lines.append(f"    ... and {len(faults) - SHOWN} more")
    return "\n".join(lines)


def shown(message):
    return f"[{message.context}] {message.source!r} -> {message.translation!r}"


class Catalogues(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.messages = {code: cat.read_catalogue(cat.catalogue_path(code)) for code in cat.CODES}
        cls.kept = cat.untranslated()
        cls.glossary = cat.glossary()

    def each_target(self, check, what):
        """Runs check(code, messages) -> faults for languages 2 to 13 and fails
        once with every language's count."""
        failed = []
        for code in cat.TARGETS:
            faults = check(code, self.messages[code])
            if faults:
                failed.append(report(code, faults, what))
        if failed:
            self.fail("\n" + "\n".join(failed))

    def test_catalogues_hold_the_same_messages(self):
        reference = Counter(m.key for m in self.messages["CH"])
        for code in cat.TARGETS:
            with self.subTest(language=code):
                self.assertEqual(Counter(m.key for m in self.messages[code]), reference)

    def test_lupdate_adds_no_message(self):
        lupdate = os.environ.get("ANALYZER_LUPDATE") or shutil.which("lupdate")
        if not lupdate:
            self.skipTest("lupdate not found")
        with tempfile.TemporaryDirectory() as scratch:
            copies = []
            for code in cat.CODES:
                copy = Path(scratch) / f"Language_{code}.ts"
                shutil.copy(cat.catalogue_path(code), copy)
                copies.append(copy)
            # The options of the build's update_translations target.
            subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                            "-extensions", "cpp,h", str(cat.TOP / "src"), str(cat.TOP / "app"),
                            "-ts", *map(str, copies)], check=True, timeout=300)
            failed = []
            for code, copy in zip(cat.CODES, copies):
                before = {m.key for m in self.messages[code]}
                after = {m.key for m in cat.read_catalogue(copy)}
                added = sorted(after - before)
                dropped = sorted(before - after)
                if added:
                    failed.append(report(code, [f"[{c}] {s!r}" for c, s in added],
                                         "texts the sources ask for are missing "
                                         "(run ninja update_translations)"))
                if dropped:
                    failed.append(report(code, [f"[{c}] {s!r}" for c, s in dropped],
                                         "texts no source asks for any more"))
            if failed:
                self.fail("\n" + "\n".join(failed))

    def test_every_message_is_finished(self):
        def check(code, messages):
            return [shown(m) for m in messages if m.state != "finished"]
        self.each_target(check, "entries unfinished, vanished or obsolete")

    def test_placeholders_line_breaks_and_markup_are_kept(self):
        def forms(text):
            return (sorted(cat.PLACEHOLDER.findall(text)), text.count("\n"),
                    sorted(cat.MARKUP.findall(text)))

        def check(code, messages):
            return [shown(m) for m in messages
                    if m.translation and forms(m.source) != forms(m.translation)]
        self.each_target(check, "translations change placeholders, line breaks or markup")

    def test_no_chinese_outside_the_untranslated_list(self):
        def check(code, messages):
            return [shown(m) for m in messages if m.translation
                    and not cat.is_kept(self.kept, m.context, m.source)
                    and (cat.HAN.search(m.translation)
                         or (m.translation == m.source and cat.HAN.search(m.source)))]
        self.each_target(check, "translations are Chinese or copy their source")

    def test_listed_texts_stay_as_written(self):
        def check(code, messages):
            return [shown(m) for m in messages if m.translation
                    and cat.is_kept(self.kept, m.context, m.source)
                    and m.translation != m.source]
        self.each_target(check, "translations change a text kept as written")

    def test_glossary_terms_use_the_glossary_wording(self):
        terms = {cat.squeeze(term): term for term in self.glossary}

        def check(code, messages):
            faults = []
            for m in messages:
                term = terms.get(cat.squeeze(m.source))
                if not m.translation or term is None or cat.is_kept(self.kept, m.context,
                                                                     m.source):
                    continue
                accepted = [w.casefold() for w in self.glossary[term][code]]
                if m.translation.strip().casefold() not in accepted:
                    faults.append(f"{shown(m)}; glossary: {' | '.join(self.glossary[term][code])}")
            return faults
        self.each_target(check, "glossary terms translated otherwise")

    def test_navigation_captions_differ_on_each_screen(self):
        """Back, previous and next sit side by side on the top bar; one word for
        two of them leaves the operator guessing which button leaves the screen."""
        navigation = {"返回", "上一页", "下一页", "上一步", "下一步"}

        def check(code, messages):
            faults = []
            seen = {}
            for m in messages:
                term = cat.squeeze(m.source)
                if term not in navigation or not m.translation:
                    continue
                word = m.translation.strip().casefold()
                other = seen.setdefault((m.context, word), term)
                if other != term:
                    faults.append(f"{shown(m)}; also the caption of {other!r}")
            return faults
        self.each_target(check, "screens with one word for two navigation buttons")

    def test_glossary_and_list_are_sound(self):
        for term, wordings in self.glossary.items():
            for code, words in wordings.items():
                with self.subTest(term=term, language=code):
                    self.assertTrue(all(words), "empty wording")
                    self.assertFalse(any(cat.HAN.search(w) for w in words), "Chinese wording")

        sources = {m.key for m in self.messages["CH"]}
        for context, source in self.kept:
            with self.subTest(text=source):
                self.assertTrue(cat.HAN.search(source) or (context, source) in sources,
                                "a listed text must be Chinese or a catalogue entry")


if __name__ == "__main__":
    unittest.main(verbosity=2)

#!/usr/bin/env python3
"""Texts the thermal printer prints, in every language, encode without loss in
the code page the printer uses for that language.

The printer prints the receipt's header and footer lines through the code page
of the interface language and everything else as GB2312; Chinese, English,
French and Italian receipts go out as GB2312 altogether. Korean has no code
page in the printer's table.
"""
import re
import sys
import unittest
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import catalogues as cat  # noqa: E402

CODE_PAGE = {
    "CH": "gb2312", "EN": "gb2312", "FR": "gb2312", "IT": "gb2312",
    "SP": "cp1252", "DE": "cp1252", "RU": "cp1251", "PO": "cp1250", "CZ": "cp1250",
    "TU": "cp1254", "POR": "cp1254", "VI": "cp1258", "KO": None,
}

# The lines of the thermal receipts (biochemistry and immune) and the words
# filled into them: sexes, ages, sample quality, species and sample types.
RECEIPT_LINE = re.compile(r"(: %1$)|(^(检验医师|审核医师): $)|(^(报告时间|检验项目|检验结果|结果提示)：%1)")
RECEIPT_TEXTS = {"本次检验结果仅对该样本负责", "      　        生化检验报告单"}
SAMPLE_TYPES = {"全血", "血清", "血浆"}


def printed(message):
    if message.context == "ResultOutputDialog":
        return True
    if message.context in ("OutputChipDialog", "ImmCheckResultDialog"):
        return bool(RECEIPT_LINE.search(message.source)) or message.source in RECEIPT_TEXTS
    if message.context == "SampleTypeSelectDialog":
        return message.source in SAMPLE_TYPES
    # The species names; the longer QObject texts are screen notes.
    return message.context == "QObject" and "\n" not in message.source and len(message.source) <= 8


TONE_MARKS = {"\u0300", "\u0301", "\u0303", "\u0309", "\u0323"}


def printer_form(text, code_page):
    """The text as the printer path hands it to the codec: Vietnamese goes out
    in cp1258's own form, the letter with its circumflex, breve or horn as one
    character and the tone mark as a combining character unless cp1258 holds
    the letter with that tone too."""
    if code_page != "cp1258":
        return text

    def single(chars):
        joined = unicodedata.normalize("NFC", chars)
        return joined if len(joined) == 1 and joined.encode("cp1258", "ignore") else None

    out = []
    for char in unicodedata.normalize("NFC", text):
        parts = unicodedata.normalize("NFD", char)
        letter = parts[0] + "".join(c for c in parts[1:] if c not in TONE_MARKS)
        tones = "".join(c for c in parts[1:] if c in TONE_MARKS)
        letter = single(letter) or letter
        out.append((single(letter + tones) if tones else None) or letter + tones)
    return "".join(out)


class CodePages(unittest.TestCase):
    def test_printed_texts_encode_in_the_language_code_page(self):
        failed = []
        for code in cat.CODES:
            code_page = CODE_PAGE[code]
            if code_page is None:
                continue
            faults = []
            for m in cat.read_catalogue(cat.catalogue_path(code)):
                text = m.translation if code != "CH" else m.source
                if not text or not printed(m):
                    continue
                try:
                    printer_form(text, code_page).encode(code_page)
                except UnicodeEncodeError as error:
                    faults.append(f"[{m.context}] {text!r}: {text[error.start:error.end]!r}")
            if faults:
                failed.append(f"{code} ({code_page}): {len(faults)} printed texts lose characters\n"
                              + "\n".join(f"    {f}" for f in faults[:10]))
        if failed:
            self.fail("\n" + "\n".join(failed))

    def test_test_page_lines_encode_in_their_code_pages(self):
        # The printer test page: each group's lines and the code page it selects.
        groups = [
            ("gb2312", ["打印测试正常", "Printing test is passed.",
                        "Il test di stampa è stato superato.", "Le test d'impression est réussi."]),
            ("cp1251", ["Тест на печать пройден."]),
            ("cp1252", ["Drucktest ist bestanden.", "Prueba de impresión superada."]),
            ("cp1250", ["Test drukowania zdany."]),
            ("cp1254", ["Baskı testi geçildi.", "Teste de impressão foi aprovado."]),
        ]
        for code_page, lines in groups:
            for line in lines:
                with self.subTest(line=line):
                    self.assertEqual(line.encode(code_page).decode(code_page), line)

    def test_vietnamese_form_keeps_every_mark(self):
        for text in ["Xét nghiệm", "Đực", "Huyết thanh", "Dương tính", "Ngày"]:
            with self.subTest(text=text):
                form = printer_form(text, "cp1258")
                self.assertEqual(unicodedata.normalize("NFC", form.encode("cp1258").decode("cp1258")),
                                 text)


if __name__ == "__main__":
    unittest.main(verbosity=2)

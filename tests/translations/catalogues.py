"""Reads the translation catalogues, the glossary and the untranslated list."""
import csv
import re
import xml.etree.ElementTree as ET
from pathlib import Path

TOP = Path(__file__).resolve().parents[2]
TRANSLATIONS = TOP / "resources" / "translations"

# Index order of the interface languages; index 1 (CH) is the source language.
CODES = ["CH", "EN", "FR", "IT", "SP", "RU", "DE", "PO", "TU", "POR", "VI", "CZ", "KO"]
TARGETS = CODES[1:]

HAN = re.compile("[\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\U00020000-\U0002fa1f]")
PLACEHOLDER = re.compile(r"%(?:n|\d+)")
MARKUP = re.compile(r"</?[A-Za-z][^<>]*>|&[a-z]+;")


class Message:
    __slots__ = ("context", "source", "translation", "state")

    def __init__(self, context, source, translation, state):
        self.context = context
        self.source = source
        self.translation = translation
        # "finished", "unfinished", "vanished" or "obsolete"
        self.state = state

    @property
    def key(self):
        return (self.context, self.source)


def catalogue_path(code, directory=TRANSLATIONS):
    return Path(directory) / f"Language_{code}.ts"


def read_catalogue(path):
    messages = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            t = message.find("translation")
            text = (t.text or "") if t is not None else ""
            kind = t.get("type") if t is not None else "unfinished"
            state = kind if kind else ("finished" if text else "unfinished")
            messages.append(Message(name, message.findtext("source") or "", text, state))
    return messages


def read_tsv(name):
    """Rows of a tab-separated list; '#' lines and blank lines are comments.
    A cell's "\\n" stands for a line break."""
    rows = []
    with open(TRANSLATIONS / name, encoding="utf-8", newline="") as f:
        for number, row in enumerate(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE), 1):
            if not row or not "".join(row).strip() or row[0].startswith("#"):
                continue
            rows.append((number, [cell.replace("\\n", "\n") for cell in row]))
    return rows


def glossary():
    """{Chinese term: {code: [accepted wordings]}}; a cell may list several
    wordings separated by '|'."""
    terms = {}
    for number, row in read_tsv("glossary.tsv"):
        if len(row) != len(CODES):
            raise ValueError(f"glossary.tsv line {number}: {len(row)} cells, {len(CODES)} expected")
        terms[row[0]] = {code: [w.strip() for w in cell.split("|")]
                         for code, cell in zip(TARGETS, row[1:])}
    return terms


def untranslated():
    """{(context, source)}: texts shown as written in every language. A context
    of "*" covers the text in every context."""
    kept = set()
    for number, row in read_tsv("untranslated.tsv"):
        if len(row) != 3 or not row[2].strip():
            raise ValueError(f"untranslated.tsv line {number}: context, text and reason expected")
        kept.add((row[0], row[1]))
    return kept


def is_kept(kept, context, source):
    return (context, source) in kept or ("*", source) in kept


def squeeze(text):
    """The text without its spacing: the sources space out short captions."""
    return re.sub(r"\s+", "", text)

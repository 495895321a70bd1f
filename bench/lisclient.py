#!/usr/bin/python3
# The LIS batch benchmark's second opinion on the messages: a plain Python
# client doing the link's work for every stored biochemistry result, newest
# first, written apart from the link's code: it reads
# the rows from the store (sqlite3 module, a page at a time), decodes each
# row's stored tests (the version-12 data stream), builds the same ORU^R01
# message the link builds (texts, decimals, flags, escapes, GB2312), frames
# it and sends it to an MLLP peer on 127.0.0.1, waiting for each
# acknowledgement before the next. Prints the messages sent and the seconds.
# With DUMP it writes the framed messages there instead of sending them, so
# the benchmark can compare them with the link's byte for byte (the
# benchmark's timed baseline is a C client sending the link's own frames).
#
#   lisclient.py PORT DATABASE DEVICE_ID LANGUAGE [DUMP]
#
# It knows the settings of a fresh device (enzymes and uric acid in their
# first form) and an empty worklist patient.
import datetime
import socket
import sqlite3
import struct
import sys
import time

VT, FS_CR = b"\x0b", b"\x1c\x0d"
PAGE_ROWS = 64
COLUMNS = ("panelid,panellot,panelindex,chkdatetime,versionsoft,errcode,patientspecies,name,"
           "mastername,id,age,sex,sampletype,result,versionh606,versionfpga,valid")

SPECIES = [
    ("猫", "cat", "猫 Cat cat Chat Gatto Кошка Gato Katze Kot Kedi"),
    ("狗", "dog", "狗 Dog dog Chien Cane Собака Perro Hund Pies Köpek Cachorro"),
    ("马", "horse", "马 Horse horse Cheval Cavallo Лошадь Caballo Pferd Koń At Cavalo"),
    ("奶牛", "cow", "奶牛 Cow cow Vache Mucca Корова Vaca Kuh Krowa İnek"),
    ("牛", "ox", "牛 Ox ox Boeuf Bue Бык Buey Ochse Wół Sığır Boi"),
    ("兔子", "rabbit", "兔子 Rabbit rabbit Lapin Coniglio Кролик Conejo Hase Królik Tavşan Coelho"),
    ("大象", "elephant", "大象 Elephant elephant Elefante Слон Elefant Słoń Fil"),
    ("山羊", "goat", "山羊 Goat goat Chèvre Capra Коза Cabra Ziege Koza Keçi"),
    ("猴子", "monkey", "猴子 Monkey monkey Singe Scimmia Обезьяна Mono Affe Małpa Maymun Macaco"),
    ("绵羊", "sheep", "绵羊 Sheep sheep Mouton Pecora Овца Oveja Schaf Owca Koyun Ovelha"),
    ("猪", "pig", "猪 Pig pig Cochon Maiale Свинья Cerdo Schwein Świnia Domuz Porco"),
    ("大鼠", "rat", "大鼠 Rat rat Ratto Kрыса Rata Ratte Szczur Rato"),
    ("小鼠", "mouse", "小鼠 Mouse mouse Souris Topo Мышь Ratón Maus Mysz Fare"),
]
SAMPLES = [
    ("全血", "whole blood", ["全血", "whole blood", "Whole Blood", "Sang Total", "Sangue intero",
                            "Цельная кровь", "Sangre Total", "Krew żylna", "Vollblut", "Tam Kan",
                            "Sangue Total"]),
    ("血清", "serum", ["血清", "serum", "Serum", "Sérum", "Siero", "Сыворотка", "Suero",
                      "Surowica", "Soro"]),
    ("血浆", "plasma", ["血浆", "plasma", "Plasma", "Плазма", "Osocze", "Plazma"]),
]


def word_table(rows):
    table = {}
    for chinese, english, accepted in rows:
        for word in accepted.split(" ") if isinstance(accepted, str) else accepted:
            table.setdefault(word, (chinese, english))
    return table


SPECIES_WORDS = word_table(SPECIES)
SAMPLE_WORDS = word_table(SAMPLES)

COMPUTED = {"BUN/CRE", "Na+/K+", "A/G", "AST/ALT", "Ca*P", "AG"}
ENZYMES_ONE_DECIMAL = {"GGT", "LPS", "CK-MB"}
ENZYMES = {"ALT", "AST", "ALP", "AMY", "CK", "LDH"} | ENZYMES_ONE_DECIMAL
CONVENTIONAL_UNITS = dict([(n, "g/dL") for n in ("ALB", "GLOB", "GLO", "TP")] + [
    (n, "mg/dL") for n in ("BUN", "UREA", "Ca", "Ca2+", "CHOL", "CRE", "GLU", "Mg", "Mg2+", "PHOS",
                           "P", "TBIL", "DBIL", "IBIL", "UA", "TG", "HDL-C")])


def fixed(n):
    return (0, n, n)


BELOW10, BELOW100 = (10, 2, 1), (100, 1, 0)
DECIMALS = {}
for names, si, conventional in [
        (["pH"], fixed(3), fixed(3)),
        (["BUN", "UREA", "TBA"], BELOW10, BELOW10),
        (["FRU"], BELOW100, BELOW100),
        (["Cl-", "Na+", "CO2", "tCO2", "AG", "BUN/CRE", "Na+/K+", "Ca*P"], fixed(0), fixed(0)),
        (["CRE"], fixed(0), fixed(2)),
        (["CHOL", "GLU"], fixed(2), fixed(0)),
        (["Ca", "Ca2+", "TG", "HDL-C"], fixed(2), fixed(1)),
        (["TBIL", "DBIL", "IBIL", "K+", "Mg", "Mg2+", "P", "LAC", "AST/ALT", "cCRP", "fSAA"],
         fixed(2), fixed(2))]:
    for name in names:
        DECIMALS[name] = (si, conventional)


def decimals_of(rule, value):
    threshold, small, large = rule
    return small if threshold > 0 and value < threshold else large


def result_text(name, value, unit):
    si = 0 if CONVENTIONAL_UNITS.get(name) == unit else 1
    if name in ENZYMES:
        n = 1 if name in ENZYMES_ONE_DECIMAL else 0
    elif name == "UA":
        n = decimals_of(BELOW100 if si else BELOW10, value)
    else:
        rules = DECIMALS.get(name, (fixed(1), fixed(1)))
        n = decimals_of(rules[0] if si else rules[1], value)
    return "%.*f" % (n, value)


def g6(value):
    return "%g" % value


def value_text(t):
    name, value, upper = t["name"], t["value"], t["upper"]
    formatted = result_text(name, value, t["unit"])
    if name in ("cCRP", "fSAA"):
        return ">" + g6(upper) if value > upper else formatted
    if name in ("APTT", "PT", "TT", "FIB"):
        return "---" if value <= 0 else formatted
    if name == "pH":
        return "<=7.20" if value <= 7.2 else ">=7.70" if value >= 7.7 else formatted
    if value >= upper and not (upper <= 0 and name in COMPUTED):
        return ">=" + g6(upper)
    return "---" if value <= 0 else formatted


def flag(t):
    if t["name"] in COMPUTED:
        return "N"
    return "L" if t["value"] < t["low"] else "H" if t["value"] > t["high"] else "N"


ESCAPES = {"\\": "\\E\\", "|": "\\F\\", "^": "\\S\\", "~": "\\R\\", "&": "\\T\\",
           "\r": "\\X0D\\", "\n": "\\X0A\\", "\x0b": "", "\x1c": ""}


def escape(text):
    if not any(c in ESCAPES for c in text):
        return text
    return "".join(ESCAPES.get(c, c) for c in text)


def qt_string(blob, at):
    (size,) = struct.unpack_from(">I", blob, at)
    at += 4
    if size == 0xFFFFFFFF:
        return "", at
    return blob[at:at + size].decode("utf-16-be"), at + size


def tests_of(blob):
    if not blob:
        return []
    (count,) = struct.unpack_from(">I", blob, 0)
    at, tests = 4, []
    for _ in range(count):
        name, at = qt_string(blob, at)
        low, high = struct.unpack_from(">dd", blob, at)
        unit, at = qt_string(blob, at + 16)
        lower, upper, value = struct.unpack_from(">ddd", blob, at)
        at += 24
        tests.append({"name": name, "low": low, "high": high, "unit": unit, "lower": lower,
                      "upper": upper, "value": value})
    return tests


def segment(head, fields, first, last):
    return head + "".join("|" + fields.get(i, "") for i in range(first, last + 1)) + "\r"


def add_months(day, months):
    month = day.month - 1 + months
    year, month = day.year + month // 12, month % 12 + 1
    last = (datetime.date(year + month // 12, month % 12 + 1, 1) - datetime.timedelta(1)).day
    return datetime.date(year, month, min(day.day, last))


def birth_date(age, tested):
    if age == -1 or tested is None:
        return ""
    if age % 365 == 0:
        return "%04d0000000000" % add_months(tested, -12 * (age // 365)).year
    if age % 30 == 0:
        return add_months(tested, -(age // 30)).strftime("%Y%m") + "00000000"
    return (tested - datetime.timedelta(days=age)).strftime("%Y%m%d") + "000000"


def sample_quality(errcode, chinese):
    # The result search reads no grade: no degrees.
    parts = []
    if errcode & 1:
        parts.append("黄疸" if chinese else "icterus")
    if errcode & 2:
        parts.append("溶血" if chinese else "hemolysis")
    if errcode & 4:
        parts.append("脂血" if chinese else "lipemia")
    return " ".join(parts)


SEX = {"male": "M", "female": "F", "neuter": "N"}


def message(row, device, tag, chinese):
    (panelid, lot, index, checked, soft, errcode, species, pet, owner, pid, age, sex, sample,
     blob, _h606, _fpga, _valid) = row
    when = datetime.datetime.strptime(checked, "%Y-%m-%dT%H:%M:%S")
    tested = when.strftime("%Y%m%d%H%M%S")
    pick = 0 if chinese else 1
    species = escape(SPECIES_WORDS[species][pick] if species in SPECIES_WORDS else species)
    sample = escape(SAMPLE_WORDS[sample][pick] if sample in SAMPLE_WORDS else sample)
    panel = str(panelid)
    identity = "-".join([tag, soft, panel.rjust(2, "0"), lot, str(index)])
    text = segment("MSH|^~\\&", {3: "1", 4: "CorviantaV", 7: time.strftime("%Y%m%d%H%M%S"),
                                 8: "2", 9: "ORU^R01", 10: "1", 11: "p", 12: "2.3.1",
                                 13: escape(device), 16: "0", 18: "ASCII"}, 3, 21)
    pid_text = escape(pid)
    text += segment("PID", {1: "1", 3: pid_text, 5: species, 6: escape(pet), 7: escape(owner),
                            9: birth_date(age, when.date()), 10: SEX.get(sex, "O")}, 1, 33)
    text += segment("OBR", {1: "1", 3: pid_text, 4: "1^1", 7: tested, 15: sample,
                            18: sample_quality(errcode, chinese), 44: escape(identity),
                            45: escape(panel), 46: escape(lot), 47: str(index)}, 1, 48)
    for i, t in enumerate(tests_of(blob)):
        value = value_text(t)
        text += segment("OBX", {1: str(i + 1), 2: "ST", 4: escape(t["name"]), 5: value,
                                6: escape(t["unit"]), 7: g6(t["low"]) + "-" + g6(t["high"]),
                                8: flag(t), 13: value, 14: tested, 18: g6(t["lower"]),
                                19: g6(t["upper"])}, 1, 20)
    return VT + text.encode("gb2312") + FS_CR


def messages(database, device, chinese):
    tag = device[-6:]
    db = sqlite3.connect(database)
    rows = db.execute("select %s from PanelChkResult order by chkdatetime desc" % COLUMNS)
    while True:
        page = rows.fetchmany(PAGE_ROWS)
        if not page:
            break
        for row in page:
            # Runs that ended in error or were cancelled are not results.
            if row[-1] not in (2, 3):
                yield message(row, device, tag, chinese)
    db.close()


def main():
    port, database, device, language = sys.argv[1:5]
    chinese = language == "1"
    if len(sys.argv) > 5:
        with open(sys.argv[5], "wb") as out:
            for block in messages(database, device, chinese):
                out.write(block)
        return
    connection = socket.create_connection(("127.0.0.1", int(port)))
    start = time.monotonic()
    buffer, sent = b"", 0
    for block in messages(database, device, chinese):
        connection.sendall(block)
        sent += 1
        while FS_CR not in buffer:
            buffer += connection.recv(65536)
        buffer = buffer[buffer.index(FS_CR) + 2:]
    print("%d %.3f" % (sent, time.monotonic() - start))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the bundled panel scripts (resources/panels/*.dvk) and their
resource file (resources/panels.qrc).

Every assay has one rule, used by every panel that carries it: method,
wavelengths, report range, the calibration line C = K * A + B with its
exponents, mode, threshold and flex range (see resources/panels/README.md).
Panels differ only in their tests, their holes and their mixing scripts.
The aging panel "laohua" is copied as it is given.

Run from the repository:  tools/gen_panel_scripts.py
"""

import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources" / "panels"
QRC = ROOT / "resources" / "panels.qrc"

END_POINT, RATE = 0, 1

# Holes of the disc that the instrument reads for itself: 1 sample, 3 diluent,
# 4 and 12 the sample reference and sample-blank holes, 26 the reagent blank
# (control hole of the end-point tests), 29 the empty reference hole (control
# hole of the rate and clotting tests).
BLANK_HOLE = 26
EMPTY_HOLE = 29
# Measuring holes in the order they are handed out; 5 and 2 come last.
HOLE_ORDER = [6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 5, 2]

# Tests that carry coefficients only: they take no reading of their own and
# sit on the hole of their main test.
DERIVED = {"TBIL1": "TBIL", "TBIL2": "TBIL", "DBIL1": "DBIL", "DBIL2": "DBIL", "FIB1": "FIB"}


def assay(method, wl1, wl2, low, high, k, b, tres=0.03, flex=0.0, control=BLANK_HOLE):
    return dict(method=method, wl1=wl1, wl2=wl2, low=low, high=high, k=k, b=b, tres=tres,
                flex=flex, mode=0, control=control)


def rate(wl1, wl2, low, high, k, b, flex):
    return assay(RATE, wl1, wl2, low, high, k, b, tres=0, flex=flex, control=EMPTY_HOLE)


# Clotting tests read the measuring hole alone; their line works on the
# logarithm of the clotting point (K 100, B 0: the point in seconds).
def clotting(low, high, k=100, b=0):
    return assay(END_POINT, 6, 8, low, high, k, b, tres=0, control=EMPTY_HOLE)


# Wavelength indexes: 0 340, 1 405, 2 450, 3 505, 4 546, 5 600, 6 630, 7 700, 8 800 nm.
# Results are in SI units. K and B are the slope and intercept of the line
# that turns the test's absorbance into its result.
ASSAYS = {
    "ALB": assay(END_POINT, 5, 7, 10, 70, 49.4, -8.83),
    "ALB1": assay(END_POINT, 6, 8, 10, 70, 49.4, -8.83),
    "ALB2": assay(END_POINT, 5, 8, 10, 70, 49.4, -8.83),
    "ALP": rate(1, 3, 10, 2000, 2750, 1.2, 2.5),
    "ALT": rate(0, 1, 5, 1000, -6320, 1.73, 0.25),
    "AMY": rate(1, 3, 100, 4000, 4020, 2, 2.5),
    "APTT": clotting(5, 200),
    "AST": rate(0, 1, 5, 1000, -6810, -6.4, 0.2),
    "BUN": rate(0, 1, 1, 50, -167, -0.514, 0.4),
    "CHOL": assay(END_POINT, 3, 7, 0.5, 15, 12.5, -0.15),
    "CK": rate(0, 1, 20, 2000, 4120, 1.5, 2.5),
    "CM": assay(END_POINT, 4, 7, 20, 3000, 3600, -54.5),
    "CRE": assay(END_POINT, 4, 7, 20, 3000, 3600, -54.5),
    "Ca": assay(END_POINT, 4, 8, 0.5, 4, 4.1, 0.05),
    "Ca(2)": assay(END_POINT, 4, 8, 0.5, 4, 4.1, 0.05),
    "Ca(3)": assay(END_POINT, 4, 8, 0.5, 4, 4.1, 0.05),
    "Cl-": assay(END_POINT, 3, 8, 50, 160, 180, 20),
    "Cl-(2)": assay(END_POINT, 4, 8, 50, 160, 180, 20),
    "DBIL": assay(END_POINT, 2, 5, 1, 500, -640, -1.2),
    # The second line of TBIL and DBIL is their own; the switch point of the
    # second entry (K / 100 = 4.0) lies above every absorbance, so the first
    # line serves the whole range.
    "DBIL1": assay(END_POINT, 2, 5, 1, 500, -640, -1.2),
    "DBIL2": assay(END_POINT, 2, 5, 1, 500, 400, 0),
    "FIB": clotting(0.5, 10, -150, 300),
    "FIB1": clotting(0.5, 10, -150, 300),
    "FRU": rate(4, 7, 50, 1000, 4000, 5, 2.5),
    "GGT": rate(1, 3, 5, 1000, 6000, 0.513, 3),
    "GLU": assay(END_POINT, 0, 1, 1, 50, 16.3, -1.91),
    "HCY": rate(0, 1, 2, 50, -250, 0.5, 0.2),
    "HDL-C": assay(END_POINT, 4, 7, 0.1, 5, 3.2, -0.05),
    "K+": rate(0, 1, 1, 10, -12.5, 0.2, 0.2),
    "LAC": assay(END_POINT, 4, 7, 0.3, 15, 10.5, -0.1),
    "LDH": rate(0, 1, 50, 3000, -8000, 3, 0.2),
    "LPS": rate(4, 7, 10, 3000, 2350, 1, 2.5),
    "Mg": assay(END_POINT, 4, 8, 0.1, 3, 1.7, 0.05),
    "NH3": rate(0, 1, 10, 500, -2500, 2, 0.2),
    "Na+": rate(1, 3, 100, 200, 300, 60, 2.5),
    "Na+(2)": rate(1, 4, 100, 200, 300, 60, 2.5),
    "P": assay(END_POINT, 0, 1, 0.1, 5, 3.1, 0.05),
    "PT": clotting(5, 100),
    "TBA": rate(1, 3, 1, 180, 420, -0.5, 2.5),
    "TBIL": assay(END_POINT, 2, 5, 2, 800, -888, -1.2),
    "TBIL1": assay(END_POINT, 2, 5, 2, 800, -888, -1.2),
    "TBIL2": assay(END_POINT, 2, 5, 2, 800, 400, 0),
    "TG": assay(END_POINT, 3, 7, 0.1, 10, 6.9, -0.06),
    "TP": assay(END_POINT, 4, 8, 10, 120, 146, 12.5),
    "TT": clotting(5, 100),
    "UA": assay(END_POINT, 4, 7, 10, 1500, 1250, -5),
    # cCRP and fSAA: C = K * A^3 + B * A^2 + K1 * A + B1, K1 and B1 from
    # their second entry.
    "cCRP": assay(END_POINT, 4, 8, 5, 200, 20, 10),
    "cCRP1": assay(END_POINT, 4, 8, 5, 200, 60, -0.5),
    "fSAA": assay(END_POINT, 4, 8, 5, 225, 15, 12),
    "fSAA1": assay(END_POINT, 4, 8, 5, 225, 55, -0.5),
    "pH": assay(END_POINT, 4, 6, 6.5, 8, 2.1, 6.2),
    "tCO2": assay(END_POINT, 0, 1, 5, 50, -30, 45),
}

PROFILE = ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CRE", "GGT", "GLU", "P",
           "TBIL", "TP"]
LYTES = ["Na+", "K+", "Cl-"]
GAS = ["pH", "tCO2", "Na+", "K+", "Cl-", "Ca", "GLU", "LAC", "BUN", "CRE"]
LARGE = ["ALB", "AST", "BUN", "Ca", "CK", "CRE", "GGT", "GLU", "TP", "Mg"]
EXOTIC = ["ALB", "AST", "Ca", "CK", "GLU", "P", "TP", "UA", "TBA", "K+", "Na+"]

# (panel id, script name, kind, tests). The kind chooses the mixing scripts.
PANELS = [
    (50, "zonghezhenduan", "std", ["ALB", "TP", "ALT", "BUN", "CRE", "GLU"]),
    (51, "mazuiqianjiancha", "std", ["ALB", "ALP", "ALT", "AMY", "BUN", "CRE", "GLU", "TP"]),
    (52, "jizhongzheng", "std", ["ALB", "ALT", "BUN", "Ca", "Cl-", "CRE", "GLU", "K+", "Na+",
                                 "tCO2", "LAC"]),
    (53, "ganzangzuhe", "std", ["ALB", "ALP", "ALT", "AST", "GGT", "TBIL", "DBIL", "TP", "TBA",
                                "CHOL"]),
    (54, "jibingzhenduan", "std", ["ALB", "ALP", "ALT", "AMY", "BUN", "Ca", "CHOL", "CRE", "GLU",
                                   "P", "TBIL", "TP", "K+", "Na+"]),
    (55, "jiankangtaozu", "std", PROFILE),
    (56, "feileiguchun", "std", ["ALB", "ALP", "ALT", "AST", "BUN", "CRE", "GGT", "TP"]),
    (57, "dianjiezhi", "short", LYTES),
    (58, "shengong", "std", ["BUN", "CRE", "UA", "P", "Ca"]),
    (59, "xinjimei", "std", ["CK", "LDH", "AST"]),
    (60, "ganshenjiancha", "std", ["ALB", "ALP", "ALT", "AST", "BUN", "CRE", "GGT", "TBIL", "TP",
                                   "GLU", "P"]),
    (61, "gangongjiancha", "std", ["ALB", "ALP", "ALT", "AST", "GGT", "TBIL", "TP", "TBA"]),
    (62, "shengongjiancha", "std", ["ALB", "BUN", "CRE", "Ca", "P", "TP", "GLU"]),
    (63, "shoushuqianjiance2", "std", ["ALB", "ALP", "ALT", "AMY", "BUN", "CRE", "GLU", "TP", "K+",
                                       "Na+"]),
    (64, "fucha2xiang", "std", ["BUN", "CRE"]),
    (65, "fucha3xiang", "std", ["ALT", "BUN", "CRE"]),
    (66, "dadongwu", "std", LARGE + ["P", "TBIL"]),
    (67, "xuean", "std", ["NH3"]),
    (68, "yichong", "std", EXOTIC),
    (69, "tangzhibanguangansuan", "hdl", ["GLU", "CHOL", "TG", "HCY", "HDL-C"]),
    (70, "dianjiezhijiance", "short", ["Na+", "K+", "Cl-", "tCO2", "pH"]),
    (71, "yixianyan", "std", ["AMY", "LPS", "GLU", "Ca", "TG"]),
    (72, "xinjizhongzheng", "std", GAS + ["ALB", "TP"]),
    (73, "tangniaobing", "std", ["GLU", "FRU", "CHOL", "TG", "BUN", "CRE"]),
    (74, "shengongjiance", "std", ["BUN", "CRE", "P", "Ca", "ALB", "TP", "UA", "K+", "Na+"]),
    (75, "majiance", "std", ["ALB", "AST", "BUN", "Ca", "CK", "CRE", "GGT", "GLU", "TBIL", "TP",
                             "LDH"]),
    (76, "dianjiezhisixiang", "short", LYTES + ["tCO2"]),
    (77, "jiankang19xiang", "std", ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK",
                                    "CRE", "GGT", "GLU", "LDH", "Mg", "P", "TBIL", "TG", "TP",
                                    "UA"]),
    (79, "tba", "std", ["TBA"]),
    (80, "zonghe23xiang", "std", ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK",
                                  "CRE", "GGT", "GLU", "LDH", "Mg", "P", "TBIL", "TG", "TP", "UA",
                                  "Na+", "K+", "Cl-", "tCO2"]),
    (81, "zonghe24xiang", "std", ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL", "CK",
                                  "CRE", "GGT", "GLU", "LDH", "Mg", "P", "TBIL", "TBIL1", "TBIL2",
                                  "TG", "TP", "UA", "Na+", "K+", "Cl-"]),
    (82, "zonghe24xiangnew", "std", ["ALB", "ALB1", "ALP", "ALT", "AMY", "AST", "BUN", "Ca",
                                     "CHOL", "CK", "CRE", "GGT", "GLU", "LDH", "P", "TBIL", "TBIL1",
                                     "TBIL2", "TG", "TP", "UA", "Na+", "K+", "Cl-"]),
    (83, "yixianyannew", "crp", ["cCRP", "cCRP1", "LPS", "AMY", "GLU", "Ca", "TG"]),
    (84, "ningxue4xiang", "coag", ["APTT", "PT", "TT", "FIB", "FIB1"]),
    (85, "yanzheng", "crp", ["fSAA", "fSAA1", "LPS", "AMY", "GLU", "Ca", "TG"]),
    (86, "xueqi", "short", GAS),
    (87, "yanzheng2023", "std", ["cCRP", "cCRP1", "fSAA", "fSAA1", "AMY", "LPS", "GLU"]),
    (88, "jiankangjiancha", "std", PROFILE),
    (89, "zonghejiancha7", "std", ["ALB", "ALB1", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL",
                                   "CK", "CRE", "GGT", "GLU", "LDH", "P", "TBIL", "TP", "Na+", "K+",
                                   "Cl-", "tCO2"]),
    (90, "zonghejiancha5", "std", ["ALB", "ALB1", "ALB2", "ALP", "ALT", "AMY", "AST", "BUN", "Ca",
                                   "CHOL", "CK", "CRE", "GGT", "GLU", "LDH", "Mg", "P", "TBIL", "TG",
                                   "TP", "UA", "LPS"]),
    (91, "xueqinew", "short", GAS + ["ALB", "TP", "ALT"]),
    (92, "gangongjiancha4", "std", ["ALB", "ALP", "ALT", "AST", "GGT", "TBIL", "TBIL1", "TBIL2",
                                    "DBIL", "DBIL1", "DBIL2", "TP", "TBA", "CHOL", "GLU"]),
    (93, "shengongjiancha6", "std", ["ALB", "BUN", "CRE", "CM", "Ca", "P", "UA", "TP", "Na+", "K+",
                                     "Cl-", "tCO2"]),
    (94, "shuqianjiancha4", "std", ["ALB", "ALP", "ALT", "AMY", "BUN", "CRE", "GLU", "TP", "K+",
                                    "Na+"]),
    (95, "majiancha4", "std", ["ALB", "ALP", "AST", "BUN", "Ca", "CK", "CRE", "GGT", "GLU", "LDH",
                               "Mg", "P", "TBIL", "TP", "TBA"]),
    (96, "dianjiezhi42", "short", LYTES + ["tCO2"]),
    (97, "zonghe24xiangnew195", "std", ["ALB", "ALB1", "ALP", "ALT", "AMY", "AST", "BUN", "Ca",
                                        "Ca(2)", "Ca(3)", "CHOL", "CK", "CRE", "GGT", "GLU", "LDH",
                                        "Mg", "P", "TBIL", "TP", "UA"]),
    (98, "jiankang19xiang155", "std", ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL",
                                       "CK", "CRE", "GGT", "GLU", "P", "TBIL", "TP"]),
    (99, "jiankangjiancha145", "std", PROFILE),
    (100, "tangniaobing4", "std", ["GLU", "FRU", "CHOL", "TG"]),
    (101, "yichong124", "std", EXOTIC + ["GGT"]),
    (102, "dadongwu103", "std", LARGE),
    (103, "yixianyannew72", "crp", ["cCRP", "cCRP1", "ALB", "ALT", "ALP", "BUN", "CRE", "TP"]),
    (104, "yanzheng103", "crp", ["fSAA", "fSAA1", "ALB", "ALP", "ALT", "AMY", "BUN", "CRE", "GLU",
                                 "TP", "LPS"]),
    (105, "ningxue4xiang4", "coag", ["APTT", "PT", "TT", "FIB", "FIB1"]),
    (106, "ganshenjiancha94", "std", ["ALB", "ALP", "ALT", "AST", "BUN", "CRE", "GGT", "TBIL",
                                      "TP"]),
    (107, "yanzheng62", "std", ["cCRP", "cCRP1", "ALB", "TP", "GLU", "ALT", "BUN"]),
    (109, "jiankangtaozu134", "std", ["ALB", "ALP", "ALT", "AMY", "AST", "BUN", "Ca", "CHOL",
                                      "CRE", "GGT", "GLU", "P", "TP"]),
    (110, "mazuiqianjiancha73", "std", ["ALB", "ALP", "ALT", "BUN", "CRE", "GLU", "TP"]),
    (111, "shoushuqianjiance92", "std", ["ALB", "ALP", "ALT", "AMY", "BUN", "CRE", "GLU", "TP",
                                         "Ca"]),
    (999, "neibudianjiezhi", "short", ["Na+", "Na+(2)", "K+", "Cl-", "Cl-(2)"]),
]

# The alternative coagulation script that panel 84 takes for code version 2:
# its own file, the panel's name.
ALTERNATIVES = [("ningxue4xiang1", "ningxue4xiang", "coag2", ["PT", "APTT", "TT", "FIB", "FIB1"])]


def reserved_holes(panel_id):
    """Holes a panel's tests must leave to the instrument's own readings."""
    reserved = {12}
    if panel_id == 80:  # its sample-blank reading moves to hole 19
        reserved = {19}
    if panel_id == 67:  # its sample readings use holes 29 and 28
        reserved = {12, 28}
    if panel_id in (82, 89, 90, 97):  # hole 22 is read at 450/800 nm for these
        reserved.add(22)
    return reserved


def exponent(value, low, high):
    """The power of ten at which the disc code carries a value with three
    significant digits."""
    if value == 0:
        return 0
    return max(low, min(high, math.floor(math.log10(abs(value))) - 2))


def coded(value, exp):
    """The value as the disc code carries it: an integer mantissa of at most
    2047 times 10^exp."""
    mantissa = round(abs(value) / 10 ** exp)
    assert mantissa <= 2047, value
    scaled = mantissa * 10 ** exp if exp >= 0 else mantissa / 10 ** -exp
    return -scaled if value < 0 else scaled


def g(value):
    text = "%g" % value
    return "0" if text == "-0" else text


def test_line(name, hole, control):
    a = ASSAYS[name]
    kexp = exponent(a["k"], -1, 2)
    bexp = exponent(a["b"], -3, 0)
    k = coded(a["k"], kexp)
    b = coded(a["b"], bexp)
    assert k == a["k"] and b == a["b"], (name, k, b)
    fields = [name, a["method"], hole, control, a["wl1"], a["wl2"], g(a["low"]), g(a["high"]),
              g(k), g(b), kexp, bexp, a["mode"], g(a["tres"]), g(a["flex"])]
    return "&" + "*".join(str(f) for f in fields)


def test_lines(panel_id, tests):
    free = [h for h in HOLE_ORDER if h not in reserved_holes(panel_id)]
    holes = {}
    lines = []
    for name in tests:
        if name in DERIVED:
            hole = holes[DERIVED[name]]
        else:
            hole = free.pop(0)
            holes[name] = hole
        lines.append(test_line(name, hole, ASSAYS[name]["control"]))
    return lines


def commands(*parts):
    return "".join("{%s}" % p for p in parts)


def spin(speed, seconds, direction=1):
    return commands("WISE:%d" % direction, "SPEED:%d" % speed, "START:", "DELAY:%d" % seconds)


# Mixing scripts. Variant 1 is the plain disc, variants 2 and 3 the newer
# reagent fillings; both of these end on 1200 rpm, the speed at which the run
# checks the lamp once more. A whole-blood disc first spins the cells down.
def standard(variant):
    fill = [(5000, 30, 45), (5200, 35, 40), (4800, 30, 50)][variant]
    gear = ["GEAR:7:1:2000:4500:4500:500", "GEAR:8:1:2000:4800:4000:500",
            "GEAR:6:1:1800:4500:5000:600"][variant]
    stir = ["UC:40:1250:800", "UC:36:1250:900", "UC:44:1300:700"][variant]
    return (commands("SETTEMP:37") + spin(fill[0], fill[1]) + commands("STOP:", "DELAY:5")
            + spin(4500, fill[2]) + commands(gear, "STOP:", "DELAY:20") + spin(4500, 40)
            + commands(stir) + spin(1200, 5))


def short(variant):
    seconds = [30, 35, 25][variant]
    stir = ["UC:20:1250:800", "UC:24:1250:700", "UC:18:1300:900"][variant]
    return (commands("SETTEMP:37") + spin(5000, seconds) + commands("STOP:", "DELAY:5")
            + spin(4500, 30) + commands(stir) + spin(1200, 5))


def crp(variant):
    # The 15 reversals mark the latex stirring; the following 1200 rpm starts
    # the immunoturbidimetric reading.
    fill = [30, 35, 28][variant]
    gear = ["GEAR:7:1:2000:4500:4500:500", "GEAR:6:1:2000:4800:4500:500",
            "GEAR:8:1:1800:4500:4000:500"][variant]
    return (commands("SETTEMP:37") + spin(5000, fill) + commands("STOP:", "DELAY:5")
            + spin(4500, 45) + commands(gear, "UC:15:1250:800", "WISE:1", "SPEED:1200", "START:",
                                        "DELAY:5"))


def hdl(variant):
    # Everything after PAUSE runs in the HDL-C phase: it releases the second
    # HDL-C reagent.
    second = [150, 140, 160][variant]
    return (standard(variant) + commands("PAUSE") + spin(5500, second) + commands("STOP:",
                                                                                 "DELAY:3"))


def coag(variant, alternative=False):
    fill = [(4500, 20), (4800, 18), (4200, 25)][variant]
    gear = ["GEAR:5:1:1500:4000:3000:500", "GEAR:6:1:1500:4000:2500:500",
            "GEAR:4:1:1500:4200:3500:600"][variant]
    if alternative:
        gear = gear.replace(":1500:", ":1800:")
    return commands("SETTEMP:37") + spin(*fill) + commands(gear) + spin(600, 5)


SCRIPTS = {
    "std": standard,
    "short": short,
    "crp": crp,
    "hdl": hdl,
    "coag": coag,
    "coag2": lambda v: coag(v, alternative=True),
}

SEPARATION = spin(5500, 90) + commands("STOP:", "DELAY:3")


def mixing_line(kind, whole_blood):
    variants = []
    for v in range(3):
        script = SCRIPTS[kind](v)
        if whole_blood:
            script = script.replace(commands("SETTEMP:37"), commands("SETTEMP:37") + SEPARATION,
                                    1)
        variants.append(script)
    assert len(set(variants)) == 3
    return "$$" + "*".join(variants)


def write(file_name, lines):
    (OUT / file_name).write_bytes("".join(line + "\r\n" for line in lines).encode("utf-8"))


def write_panel(script_name, panel_name, panel_id, kind, tests):
    body = test_lines(panel_id, tests)
    write(script_name + ".dvk", ["#" + panel_name, mixing_line(kind, False)] + body)
    write(script_name + "_wholeblood.dvk",
          ["#" + panel_name + "_wholeblood", mixing_line(kind, True)] + body)
    return [script_name + ".dvk", script_name + "_wholeblood.dvk"]


LAOHUA = [
    "#laohua",
    "$${SETTEMP:37}{WISE:1}{SPEED:5000}{START:}{DELAY:30}{SETTEMP:30}{STOP:}{DELAY:10}{WISE:1}"
    "{SPEED:5000}{SETTEMP:37}{START:}{DELAY:50}{SPEED:3500}{DELAY:3}{SPEED:2500}{DELAY:3}"
    "{GEAR:7:1:2000:4500:4500:500}{SETTEMP:30}{STOP:}{DELAY:60}{WISE:1}{SPEED:4500}{SETTEMP:37}"
    "{START:}{DELAY:60}{UC:40:1250:800}{WISE:1}{SPEED:5000}{DELAY:15}{SPEED:1000}{DELAY:2}",
    "&TP*0*9*26*4*8*10*120*146.31*12.523*0*-1*0*0.03*0",
    "&ALB*0*8*26*5*7*10*70*49.408*-8.8265*-1*-2*0*0.03*0",
    "&TBIL*0*23*26*2*5*2*800*-887.58*-1.2038*0*-2*0*0.03*0",
    "&ALT*1*22*29*0*1*5*1000*-6317.4*1.7344*1*-2*0*0*0.25",
    "&AST*1*20*29*0*1*5*1000*-6806.3*-6.3988*1*-2*0*0*0.2",
    "&GGT*1*15*29*1*3*5*1000*6001.7*0.513*1*-3*0*0*3",
    "&BUN*1*14*29*0*1*1*50*-166.94*-0.5135*0*-3*0*0*0.4",
    "&CRE*0*25*26*4*7*20*3000*3599*-54.51*1*-1*0*0.03*0",
    "&GLU*0*13*16*0*1*1*50*16.276*-1.9117*-1*-2*0*0.03*0",
]


def qrc(compressed, plain):
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/DRAVIK_Project">']
    for name in sorted(compressed):
        lines.append('    <file alias="%s" compression-algorithm="zlib" threshold="0">panels/%s</file>'
                     % (name, name))
    for name in plain:
        lines.append('    <file alias="%s" compression-algorithm="none">panels/%s</file>' % (name, name))
    lines += ["</qresource>", "</RCC>", ""]
    QRC.write_text("\n".join(lines))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.dvk"):
        old.unlink()
    compressed = []
    for panel_id, name, kind, tests in PANELS:
        compressed += write_panel(name, name, panel_id, kind, tests)
    for name, panel_name, kind, tests in ALTERNATIVES:
        compressed += write_panel(name, panel_name, 84, kind, tests)
    write("laohua.dvk", LAOHUA)
    qrc(compressed, ["laohua.dvk"])
    print("%d scripts" % (len(compressed) + 1))


if __name__ == "__main__":
    main()

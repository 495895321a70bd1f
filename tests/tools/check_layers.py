#!/usr/bin/env python3
"""tools/layers over small source trees: each tree adds one include to a
layered base, and the check passes or fails on it."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

LAYERS = Path(__file__).resolve().parents[2] / "tools" / "layers"

# A tree whose every include runs downward: a core folder on a lower one, a
# ui folder on its core, the toolkit, the base screens and a lower ui folder.
BASE = {
    "src/config/a.h": ["platform/p.h"],
    "src/platform/p.h": [],
    "src/widgets/w.h": ["config/a.h"],
    "src/screens/s.h": ["widgets/w.h", "shell/homeservices.h"],
    "src/shell/homeservices.h": [],
    "src/report/ui/r.h": ["export/ui/e.h", "widgets/w.h"],
    "src/export/ui/e.h": ["screens/s.h"],
    "src/settings/ui/s.cpp": ["cloud/ui/c.h", "settings/x.h", "local.h"],
    "src/settings/x.h": [],
    "src/cloud/ui/c.h": [],
    "src/shell/ui/m.cpp": ["testflow/ui/t.h", "settings/ui/s.h"],
    "src/testflow/ui/t.h": ["immune/ui/i.h"],
    "src/immune/ui/i.h": ["screens/s.h", "report/ui/r.h"],
    "app/main.cpp": ["shell/ui/m.h"],
}


def write_tree(root, files):
    for name, includes in files.items():
        path = Path(root) / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text("".join(f'#include "{i}"\n' for i in includes) + "#include <QObject>\n")


def run_layers(extra):
    files = {k: list(v) for k, v in BASE.items()}
    for name, include in extra:
        files.setdefault(name, []).append(include)
    with tempfile.TemporaryDirectory() as root:
        write_tree(root, files)
        done = subprocess.run([sys.executable, str(LAYERS), "--root", root],
                              capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout + done.stderr


class Layers(unittest.TestCase):
    def test_downward_tree_passes(self):
        code, out = run_layers([])
        self.assertEqual(code, 0, out)
        self.assertIn("0 upward folder pair(s), 0 include(s), 0 loop(s)", out)

    def test_each_wrong_include_fails(self):
        cases = [
            ("core on a higher core folder", "src/config/b.cpp", "shell/homeservices.h",
             "up config -> shell"),
            ("core on a screen", "src/settings/y.cpp", "widgets/w.h", "up settings -> widgets"),
            ("toolkit on a base screen", "src/widgets/v.cpp", "screens/s.h",
             "up widgets -> screens"),
            ("toolkit on a feature screen", "src/widgets/v.cpp", "settings/ui/s.h",
             "up widgets -> settings/ui"),
            ("base screen on a feature screen", "src/screens/t.cpp", "shell/ui/m.h",
             "up screens -> shell/ui"),
            ("ui folder on a higher one", "src/immune/ui/j.cpp", "testflow/ui/t.h",
             "up immune/ui -> testflow/ui"),
            ("ui folder on the main window", "src/settings/ui/d.cpp", "shell/ui/mainwindow.h",
             "up settings/ui -> shell/ui"),
            ("screen on the start-up", "src/shell/ui/n.cpp", "app/startupservices.h",
             "up shell/ui -> app"),
        ]
        for what, name, include, expected in cases:
            with self.subTest(what):
                code, out = run_layers([(name, include)])
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_loop_within_one_rank_fails(self):
        code, out = run_layers([("src/cloud/ui/d.cpp", "links/ui/l.h"),
                                ("src/links/ui/l.h", "cloud/ui/c.h")])
        self.assertEqual(code, 1, out)
        self.assertIn("loop among: cloud/ui links/ui", out)
        self.assertIn("0 upward folder pair(s)", out)

    def test_ui_folder_without_a_rank_fails(self):
        code, out = run_layers([("src/shell/ui/o.cpp", "newfeature/ui/x.h"),
                                ("src/newfeature/ui/x.h", "widgets/w.h")])
        self.assertEqual(code, 1, out)
        self.assertIn("folders without a layer: newfeature/ui", out)


if __name__ == "__main__":
    unittest.main(verbosity=2)

"""The bake, run as the build runs it, on small content folders."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools/bake/bake.py"

COLOURWAYS = """
import numpy as np
from art.texture import emit_texture
from Shared import shades
for name, grey in shades.GREYS.items():
    emit_texture(np.full((2, 2), grey), name)
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write("Paint/greys.texture.py", COLOURWAYS)
        self.write("Shared/shades.py", "GREYS = {'dark': 0.1, 'pale': 0.9}")

    def write(self, name, text):
        path = self.root / "content" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)

    def bake(self, cache=""):
        command = [sys.executable, BAKE, self.root / "content", self.out]
        return subprocess.run(command, capture_output=True, text=True, env=os.environ | {"BRUMBLO_BAKE_CACHE": cache})

    def outputs(self):
        names = (path.relative_to(self.out).as_posix() for path in self.out.rglob("*.*"))
        return {name for name in names if not name.startswith((".", "Fonts/"))}

    def test_each_kind_of_source_gives_its_file_and_only_once(self):
        self.write("Data/rules.json", "{}")
        self.write("dot.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>')
        self.write("crate.model.py", "from art.model import *\nemit_model(Node('crate', box(1, 1, 1)))")
        self.write(
            "hum.sound.py", "from art.sound import *\nemit_sound([0.5] * 99)\nemit_sound([0] * 99, compressed=True)"
        )
        self.assertEqual(self.bake().returncode, 0)
        expected = {"Data/rules.json", "dot.png", "crate.glb", "hum.wav", "hum.ogg", "Paint/dark.png", "Paint/pale.png"}
        self.assertEqual(self.outputs(), expected)
        self.assertEqual(self.bake().stdout, "")

    def test_outputs_follow_a_shared_module_and_go_with_their_source(self):
        self.bake()
        self.write("Shared/shades.py", "GREYS = {'dark': 0.1, 'mid': 0.5}")
        self.bake()
        self.assertEqual(self.outputs(), {"Paint/dark.png", "Paint/mid.png"})
        (self.root / "content/Paint/greys.texture.py").unlink()
        self.bake()
        self.assertEqual(self.outputs(), set())

    def test_outputs_follow_the_files_that_a_program_finds_and_reads(self):
        finding = "from art.job import find_content\nGREYS = {p.read_text(): 0.5 for p in find_content('Names/_*')}"
        self.write("Shared/shades.py", finding)
        for file, text, expected in (("_a", "one", "one"), ("_b", "two", "one two"), ("_a", "three", "three two")):
            self.write(f"Names/{file}", text)
            self.bake()
            self.assertEqual(self.outputs(), {f"Paint/{name}.png" for name in expected.split()})

    def test_a_faulty_source_is_named_every_time_and_spares_the_others(self):
        cases = {
            "raises.model.py": "1 / 0",
            "silent.texture.py": "pass",
            "torn.svg": "<svg",
            "loud.sound.py": "from art.sound import *\nemit_sound([2.0])",
            "clicks.sound.py": "from art.sound import *\nemit_sound([i / 1000 for i in range(999)], loop=True)",
            "Paint/pale.png": "the same name as a program's output",
        }
        for name, text in cases.items():
            self.write(name, text)
        for _ in range(2):
            result = self.bake()
            self.assertEqual(result.returncode, 1)
            for name in cases:
                self.assertIn(name, result.stderr)
        self.assertIn("Paint/dark.png", self.outputs())

    def test_the_cache_serves_another_build_only_while_the_inputs_agree(self):
        runs = self.root / "runs"
        self.write("Paint/greys.texture.py", COLOURWAYS + f"open({str(runs)!r}, 'a').write('x')")
        for build, greys, expected_runs in (("a", "dark", "x"), ("b", "dark", "x"), ("c", "mid", "xx")):
            self.write("Shared/shades.py", f"GREYS = {{'{greys}': 0.5}}")
            self.out = self.root / build
            self.bake(cache=str(self.root / "cache"))
            self.assertEqual((self.outputs(), runs.read_text()), ({f"Paint/{greys}.png"}, expected_runs))

    def test_the_same_sources_bake_to_the_same_bytes(self):
        self.write(
            "hum.sound.py", "from art.sound import *\nemit_sound([0.1 * (i % 7) for i in range(9999)], compressed=True)"
        )
        self.write("crate.model.py", "from art.model import *\nemit_model(Node('crate', box(1, 1, 1)))")
        baked = []
        for build in ("a", "b"):
            self.out = self.root / build
            self.assertEqual(self.bake().returncode, 0)
            baked.append(
                {path.relative_to(self.out): path.read_bytes() for path in self.out.rglob("*") if path.is_file()}
            )
        self.assertEqual(baked[0], baked[1])

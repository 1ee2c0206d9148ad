"""The README's tutorial runs and prints what the README shows."""

import contextlib
import importlib.util
import io
import pathlib
import re

import pytest

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def tutorial_examples():
    """(title, code, shown output or None) of each example of the Python module section."""
    text = README.read_text(encoding="utf-8").split("## Python module", 1)[1]
    examples = []
    for match in re.finditer(r"### (.+?)\n(.*?)(?=\n### |\Z)", text, re.S):
        blocks = re.findall(r"```(\w*)\n(.*?)```", match.group(2), re.S)
        code = [b for lang, b in blocks if lang == "python"]
        shown = [b for lang, b in blocks if lang == ""]
        examples.append((match.group(1), code[0], shown[0] if shown else None))
    return examples


EXAMPLES = tutorial_examples()


def test_the_tutorial_has_its_three_examples():
    assert [title for title, _, _ in EXAMPLES] == [
        "A bearing ball in its race", "Crossed cylinders at an angle", "A force sweep with matplotlib"]


@pytest.mark.parametrize("title, code, shown", EXAMPLES, ids=[e[0] for e in EXAMPLES])
def test_tutorial_example(title, code, shown, tmp_path, monkeypatch):
    if "matplotlib" in code:
        if importlib.util.find_spec("matplotlib") is None:
            pytest.skip("matplotlib is not installed")
        import matplotlib

        matplotlib.use("Agg")
    monkeypatch.chdir(tmp_path)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(code, title, "exec"), {"__name__": "__tutorial__"})
    printed = out.getvalue().splitlines()
    if shown is not None:
        for line in shown.splitlines():
            if line.strip() != "...":
                assert line in printed, line

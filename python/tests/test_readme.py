"""The README's commands and its Python tutorial run and print what the README shows.

The shell commands in ```sh blocks run with bash, as written, in a folder laid out as a clone
with its build: ``build`` and ``examples`` stand for the clone's folders there. A ```text block
right after a command's block shows (some of) what it prints: each of its lines but "..." is a
line of the output."""

import contextlib
import importlib.util
import io
import os
import pathlib
import re
import subprocess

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


def test_the_tutorial_has_its_examples():
    assert [title for title, _, _ in EXAMPLES] == [
        "A bearing ball in its race", "Crossed cylinders at an angle", "A force sweep with matplotlib",
        "A load spectrum on a Dask cluster", "A crowning study on a Dask cluster"]


@pytest.mark.parametrize("title, code, shown", EXAMPLES, ids=[e[0] for e in EXAMPLES])
def test_tutorial_example(title, code, shown, tmp_path, monkeypatch):
    if "matplotlib" in code:
        if importlib.util.find_spec("matplotlib") is None:
            pytest.skip("matplotlib is not installed")
        import matplotlib

        matplotlib.use("Agg")
    # The Dask example's sweep of ten million cases runs only as a script; here it defines its
    # functions, and test_dask.py runs them on a cluster.
    if "dask" in code and importlib.util.find_spec("distributed") is None:
        pytest.skip("Dask is not installed")
    monkeypatch.chdir(tmp_path)
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(code, title, "exec"), {"__name__": "__tutorial__"})
    printed = out.getvalue().splitlines()
    if shown is not None:
        for line in shown.splitlines():
            if line.strip() != "...":
                assert line in printed, line


def shell_examples():
    """(first line, commands, shown output or None) of each sh block of the README."""
    text = README.read_text(encoding="utf-8")
    blocks = list(re.finditer(r"^```(\w*)\n(.*?)^```\n", text, re.S | re.M))
    examples = []
    for i, block in enumerate(blocks):
        if block.group(1) != "sh":
            continue
        following = blocks[i + 1] if i + 1 < len(blocks) else None
        shown = None
        if following is not None and following.group(1) == "text" and text[block.end():following.start()].strip() == "":
            shown = following.group(2)
        examples.append((block.group(2).splitlines()[0], block.group(2), shown))
    return examples


SHELL_EXAMPLES = shell_examples()


def test_the_readme_has_shell_examples():
    assert len(SHELL_EXAMPLES) >= 3


def _build_folder():
    cli = os.environ.get("CALVORO_CLI")
    return pathlib.Path(cli).resolve().parent if cli else README.parent / "build"


@pytest.mark.parametrize("first, commands, shown", SHELL_EXAMPLES, ids=[e[0][:60] for e in SHELL_EXAMPLES])
def test_shell_example(first, commands, shown, tmp_path):
    build = _build_folder()
    for program in re.findall(r"\bbuild/([\w-]+)", commands):
        if program != "python" and not (build / program).exists():
            pytest.skip(f"build/{program} is not built")
    (tmp_path / "build").symlink_to(build)
    (tmp_path / "examples").symlink_to(README.parent / "examples")
    env = dict(os.environ)
    # As a user runs them: no test's module path, no display (the report needs none).
    env.pop("PYTHONPATH", None)
    # LD_PRELOAD stays: in a sanitizer build the module that python3 imports needs its runtime
    # loaded first, as in this test's own interpreter.
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env["HOME"] = str(tmp_path)
    done = subprocess.run(
        ["bash", "-euo", "pipefail", "-c", commands], cwd=tmp_path, env=env, capture_output=True, text=True,
        timeout=300)
    assert done.returncode == 0, done.stderr
    for path in re.findall(r"--report (\S+)", commands):
        assert (tmp_path / path).stat().st_size > 0, path
    if shown is not None:
        printed = done.stdout.splitlines()
        for line in shown.splitlines():
            if line.strip() != "...":
                assert line in printed, (line, done.stdout)

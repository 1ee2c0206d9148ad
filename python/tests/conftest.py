"""Shared inputs of the calvoro module tests (SI units), a comparison of whole results and a runner
for calvoro-cli."""

import json
import math
import os
import pathlib
import subprocess

import numpy as np
import pytest

# The program's first-start case: R1x 15, R1y 10, R2x 20, R2y -22 mm, steel 210/200 GPa,
# nu 0.29/0.3, Fn 6 N.
FIRST_START = dict(R1x=0.015, R1y=0.010, R2x=0.020, R2y=-0.022, E1=210e9, nu1=0.29, E2=200e9, nu2=0.3, Fn=6.0)

# Two steel cylinders of 10 mm radius, 10 mm long, 1000 N, approach over 10 mm in each.
STEEL_CYLINDERS = dict(R1=0.01, R2=0.01, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3, Fn=1000.0, length=0.01, D1=0.01, D2=0.01)

# A 12.7 mm steel ball in the groove of an inner ring (the README's first example).
BALL = dict(R1x=6.35e-3, R1y=6.35e-3, R2x=20e-3, R2y=-6.6e-3, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3)


def assert_same(a, b, where):
    """Equal values of one attribute: NaN where NaN, the same types and shapes."""
    assert type(a) is type(b), where
    if isinstance(a, np.ndarray):
        assert a.dtype == b.dtype and a.shape == b.shape, where
        if a.dtype == object:
            assert a.tolist() == b.tolist(), where
        else:
            np.testing.assert_array_equal(a, b, err_msg=where)
    elif isinstance(a, float) and math.isnan(a):
        assert math.isnan(b), where
    else:
        assert a == b, where


def assert_same_result(original, restored):
    assert type(restored) is type(original)
    assert restored.shape == original.shape
    for name, value in original.as_dict().items():
        assert_same(value, getattr(restored, name), name)
    assert repr(restored) == repr(original)


def _cli_path():
    given = os.environ.get("CALVORO_CLI")
    if given:
        return pathlib.Path(given)
    return pathlib.Path(__file__).resolve().parents[2] / "build" / "calvoro-cli"


@pytest.fixture(scope="session")
def run_cli():
    """Runs calvoro-cli (with the given options) on a list of input objects; returns its
    output objects."""
    path = _cli_path()
    if not path.exists():
        pytest.skip(f"calvoro-cli not built ({path})")

    def run(objects, *options):
        text = "".join(json.dumps(o) + "\n" for o in objects)
        done = subprocess.run(
            [str(path), *options], input=text, capture_output=True, text=True, check=True, timeout=300)
        return [json.loads(line) for line in done.stdout.splitlines()]

    return run


def cli_line(kind, case):
    """The calvoro-cli input line of a point_contact or line_contact call, under the module's
    own argument names. JSON has no infinity: a flat radius is the CLI's "Infinite" 9.9e200,
    and a flat body 2 of a line contact also checks its box. The module turns the sliding
    force on with a friction coefficient and asks for no hardness; the CLI is told so."""
    line = {"contact": kind, "dblLoadFactor1": 0, "dblLoadFactor2": 0}
    for name, value in case.items():
        if value is None:
            continue
        if value == math.inf:
            value = 9.9e200
            if kind == "line" and name == "R2":
                line["chkInf21"] = True
        line[name] = value
    if case.get("friction", 0.0) > 0:
        line["traction"] = True
    return line

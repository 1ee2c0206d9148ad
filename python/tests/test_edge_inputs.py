"""The table of edge inputs (tests/data/edge_inputs.json) through the module: each case gives the
table's verdict, message and warnings, and every attribute calvoro-cli writes of the same line
under the module's names, to the last bit. The C++ test of the table holds the window's session to
calvoro-cli in the same way."""

import json
import math
import pathlib

import numpy as np
import pytest

import calvoro

TABLE = json.loads((pathlib.Path(__file__).resolve().parents[2] / "tests" / "data" / "edge_inputs.json").read_text())
CASES = TABLE["cases"]


def module_call(case):
    """The case as a point_contact or line_contact call. The module's tangential load is its
    friction (sliding) or its tangential force (partial slip, no slip): without a tangential
    load the case has neither."""
    args = dict(case["inputs"])
    load = case.get("tangential_load")
    if load is None:
        args.pop("friction", None)
        args.pop("tangential_force", None)
    else:
        args["slip"] = load
    if case["contact"] == "line":
        args["R1"] = args.pop("R1x")
        args["R2"] = args.pop("R2x")
        args.pop("R1y", None)
        args.pop("R2y", None)
        return calvoro.line_contact(**args)
    return calvoro.point_contact(**args)


def cli_line(case):
    line = dict(case["inputs"], contact=case["contact"])
    load = case.get("tangential_load")
    line["traction"] = load is not None
    if load is not None:
        line["slip"] = load
    return line


def as_array(value):
    """A CLI value (null for NaN, nested lists per body) as the module's array of floats."""
    def number(v):
        return math.nan if v is None else float(v)
    if isinstance(value, list):
        return np.array([[number(x) for x in v] if isinstance(v, list) else number(v) for v in value], dtype=float)
    return number(value)


@pytest.fixture(scope="module")
def cli_answers(run_cli):
    return run_cli([cli_line(c) for c in CASES], "--names", "friendly")


@pytest.mark.parametrize("index", range(len(CASES)), ids=[c["name"] for c in CASES])
def test_module_gives_the_tables_verdict_and_the_tools_numbers(cli_answers, index):
    case = CASES[index]
    expect = case["expect"]
    r = module_call(case)
    assert bool(r.valid) == expect["valid"], r.message
    assert r.message == expect["message"]
    assert list(r.warnings) == expect["warnings"]
    if "circular" in expect:
        # The module keeps its circular verdict for calvoro.stress, which lays its field by it.
        assert bool(np.asarray(r._circular()).ravel()[0]) == expect["circular"]

    answer = cli_answers[index]
    assert answer["valid"] == expect["valid"] and answer["message"] == expect["message"]
    compared = 0
    for name, value in answer.items():
        if name in ("valid", "message", "warnings", "contact") or not hasattr(r, name):
            continue
        mine = getattr(r, name)
        if isinstance(mine, str):
            assert mine == (value or ""), name
            continue
        np.testing.assert_array_equal(np.asarray(mine, dtype=float), as_array(value), err_msg=name)
        compared += 1
    # A refused line has no numbers at all; the module's are NaN.
    assert compared or not expect["valid"], "no attribute compared"


def test_a_case_named_as_another_has_its_numbers():
    """Friction without a tangential load, an allowed stress of 0, the roughness of a concave point
    contact: inputs that do not count leave every number as it was."""
    by_name = {c["name"]: c for c in CASES}
    pairs = [(c, by_name[c["same_numbers_as"]]) for c in CASES if "same_numbers_as" in c]
    assert pairs
    for case, other in pairs:
        mine, theirs = module_call(case).as_dict(), module_call(other).as_dict()
        for name, value in mine.items():
            if name == "warnings":
                continue
            if isinstance(value, (str, bool, list)) or value is None:
                continue
            np.testing.assert_array_equal(np.asarray(value, dtype=float), np.asarray(theirs[name], dtype=float),
                                          err_msg=f"{case['name']}: {name}")

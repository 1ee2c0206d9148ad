"""The module computes what calvoro-cli computes, to the last digit."""

import math

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS, cli_line


def point_cli_input(case):
    c = dict(FIRST_START, **case)
    obj = {
        "contact": "point",
        "dblR11": c["R1x"], "dblR12": c["R1y"], "dblR21": c["R2x"], "dblR22": c["R2y"],
        "dblE1": c["E1"], "dblNu1": c["nu1"], "dblE2": c["E2"], "dblNu2": c["nu2"], "dblFn": c["Fn"],
        "dblAngle": c.get("angle", 0.0), "dblRa1": c.get("Ra1", 0.0), "dblRa2": c.get("Ra2", 0.0),
    }
    if c.get("friction", 0.0) > 0:
        obj.update(traction=True, fullSlip=True, uFric=c["friction"])
    return obj


def depths(text):
    """The CLI's depth coordinates (negative below the surface) as depths."""
    return [-float(f) for f in text.split(";")]


# (name, changes to the first-start inputs, True when a lies along y: the window then shows
# the compliances exchanged)
POINT_CASES = [
    ("first start", {}, True),
    ("first start at 30 degrees", {"angle": 30.0}, True),
    ("convex first start with roughness", {"R2y": 0.022, "Ra1": 0.02e-6, "Ra2": 0.01e-6}, False),
    ("first start sliding", {"friction": 0.3}, True),
    ("crossed cylinders", {"R1y": math.inf, "R2x": math.inf, "R2y": 0.01, "angle": 20.0}, False),
    ("equal spheres", {"R1x": 0.01, "R1y": 0.01, "R2x": 0.01, "R2y": 0.01, "Fn": 100.0}, True),
]


@pytest.mark.parametrize("name, case, a_along_y", POINT_CASES, ids=[c[0] for c in POINT_CASES])
def test_point_contact_equals_cli(run_cli, name, case, a_along_y):
    cli_case = dict(case)
    for key in ("R1y", "R2x", "R2y"):
        if cli_case.get(key) == math.inf:
            cli_case[key] = 9.9e200  # the CLI's "Infinite"
    (cli,) = run_cli([point_cli_input(cli_case)])
    assert cli["ok"], cli

    r = calvoro.point_contact(**dict(FIRST_START, **case))
    assert r.valid and r.message == "" and r.warnings == []
    assert r.a == cli["dblRadiusA"]
    assert r.b == cli["dblRadiusB"]
    assert r.b_over_a == cli["dblRadiusB"] / cli["dblRadiusA"]
    assert r.p0 == cli["dblSigmaMax"]
    assert r.approach == cli["dblDelta"]
    assert r.stiffness == cli["dblCz"]
    assert r.energy == cli["dblEnergy"]
    assert list(r.shear_max) == [cli["dShearMax1"], cli["dShearMax2"]]
    assert list(r.mises_max) == [cli["dMisesMax1"], cli["dMisesMax2"]]
    shear1, shear2, mises1, mises2 = depths(cli["sDepth"])
    assert list(r.shear_depth) == [shear1, shear2]
    assert list(r.mises_depth) == [mises1, mises2]
    assert r.tensile.tolist() == [[cli["dblTensA1"], cli["dblTensB1"]], [cli["dblTensA2"], cli["dblTensB2"]]]
    if case.get("friction", 0.0) > 0:
        assert all(math.isnan(c) for c in r.tangential_stiffness), "a sliding contact has no tangential stiffness"
    else:
        cx, cy = 1 / cli["dblComplX"], 1 / cli["dblComplY"]
        assert list(r.tangential_stiffness) == ([cy, cx] if a_along_y else [cx, cy])


LINE_CASES = [
    ("steel cylinders", {}),
    ("steel cylinders sliding", {"friction": 0.2}),
    ("cylinder on a plane with roughness", {"R2": math.inf, "Ra1": 0.1e-6, "Ra2": 0.2e-6}),
    ("cylinder in a bore", {"R2": -0.02, "nu2": 0.25, "E2": 110e9}),
]


@pytest.mark.parametrize("name, case", LINE_CASES, ids=[c[0] for c in LINE_CASES])
def test_line_contact_equals_cli(run_cli, name, case):
    c = dict(STEEL_CYLINDERS, **case)
    flat = c["R2"] == math.inf
    obj = {
        "contact": "line",
        "dblR11": c["R1"], "dblR21": 9.9e200 if flat else c["R2"], "chkInf21": flat,
        "dblE1": c["E1"], "dblNu1": c["nu1"], "dblE2": c["E2"], "dblNu2": c["nu2"], "dblFn": c["Fn"],
        "dblLength": c["length"], "dblD1": c["D1"], "dblD2": c["D2"],
        "dblRa1": c.get("Ra1", 0.0), "dblRa2": c.get("Ra2", 0.0),
    }
    if c.get("friction", 0.0) > 0:
        obj.update(traction=True, fullSlip=True, uFric=c["friction"])
    (cli,) = run_cli([obj])
    assert cli["ok"], cli

    r = calvoro.line_contact(**c)
    assert r.valid and r.message == ""
    assert r.b == cli["dblContactWidth"]
    assert r.p0 == cli["dblSigmaMax"]
    assert r.tensile == cli["dblTensLine"]
    if c["R2"] > 0:
        assert (r.approach, r.stiffness, r.energy) == (cli["dblDelta"], cli["dblCz"], cli["dblEnergy"])
    else:
        # The stiffness model does not apply to a concave body.
        assert all(math.isnan(v) for v in (r.approach, r.stiffness, r.energy))
    shear1, shear2, mises1, mises2 = (float(f) for f in cli["sStressMaxLine"].split(";"))
    assert list(r.shear_max) == [shear1, shear2]
    assert list(r.mises_max) == [mises1, mises2]
    dshear1, dshear2, dmises1, dmises2 = depths(cli["sDepth"])
    assert list(r.shear_depth) == [dshear1, dshear2]
    assert list(r.mises_depth) == [dmises1, dmises2]


def test_array_elements_equal_the_cli(run_cli):
    """Each element of an array call is the CLI's calculation of that element alone."""
    forces = [0.5, 6.0, 60.0]
    angles = [0.0, 45.0]
    cli = run_cli([point_cli_input({"Fn": f, "angle": t}) for f in forces for t in angles])
    r = calvoro.point_contact(**dict(FIRST_START, Fn=[[f] for f in forces]), angle=angles)
    got = [(r.a[i, j], r.p0[i, j], r.mises_max[i, j, 1]) for i in range(3) for j in range(2)]
    assert got == [(c["dblRadiusA"], c["dblSigmaMax"], c["dMisesMax2"]) for c in cli]


# (kind, changes to the first-start case or the steel cylinders)
FRIENDLY_CASES = [
    ("point", {}),
    ("point", {"angle": 30.0, "Ra1": 0.02e-6, "sigma_max1": 2e8}),
    ("point", {"R1y": math.inf, "R2x": math.inf, "R2y": 0.01, "angle": 20.0}),
    ("point", {"friction": 0.3}),
    ("line", {}),
    ("line", {"R2": math.inf, "friction": 0.2, "Ra1": 0.1e-6}),
]


def test_friendly_cli_output_is_the_modules_result(run_cli):
    """With --names friendly the CLI writes every attribute of the module's result under its
    name and with its meaning (per body as pairs, depths positive, the tangential stiffness
    along the bodies' x and y, none when sliding)."""
    cases = [(kind, dict(FIRST_START if kind == "point" else STEEL_CYLINDERS, **change)) for kind, change in FRIENDLY_CASES]
    answers = run_cli([cli_line(kind, case) for kind, case in cases], "--names", "friendly")
    for (kind, case), cli in zip(cases, answers, strict=True):
        r = (calvoro.point_contact if kind == "point" else calvoro.line_contact)(**case)
        assert r.valid, case
        for name, value in r.as_dict().items():
            if isinstance(value, (bool, str, list)):
                assert cli[name] == value, (case, name)
            else:
                # JSON has no NaN: the CLI writes null, which numpy reads as NaN.
                got = np.array(cli[name], dtype=float)
                assert np.array_equal(got, value, equal_nan=True), (case, name, cli[name], value)

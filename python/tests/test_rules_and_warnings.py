"""The main window's input rules and validity texts, which the module shares with calvoro-cli:
what the window refuses (with its message) next to what it accepts, the warning of each
verdict, and the same verdict, message and warnings from the CLI for the same line."""

import math

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS, cli_line

inf = math.inf
INVALID = "Invalid combination of radii."
ROUGH = "Surface roughness too high."
STRESS_1 = "Von Mises stress in body 1 is above the maximum stress of its material."
STRESS_2 = "Von Mises stress in body 2 is above the maximum stress of its material."
TOO_SMALL = "{} is too small to calculate with: its size is below 1E-30 in SI units (m, N, Pa)."
TOO_LARGE = "{} is too large to calculate with: its size is above 1E+30 in SI units (m, N, Pa)."

# Equal steel spheres of 10 mm; the force sets the ratio radius / contact radius (Hertz:
# a^3 = 3 F R' / 4 E*), here in the middle of each band of the contact-size message.
SPHERES = dict(R1x=0.01, R1y=0.01, R2x=0.01, R2y=0.01, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3)

# (name, kind, changes to the first-start case or the steel cylinders, message, warnings)
CASES = [
    # The radii must form one of the window's contact types; the angle stays within 360 degrees.
    ("R1y and R2y both flat", "point", {"R1y": inf, "R2y": inf}, INVALID, []),
    ("R1x flat (it has no Infinite box)", "point", {"R1x": inf}, INVALID, []),
    ("both radii of one direction concave", "point", {"R1y": -0.03}, INVALID, []),
    ("ball on a plane", "point", {"R2x": inf, "R2y": inf}, "", []),
    ("concave body on a plane", "point", {"R1x": -0.03, "R2x": inf, "R2y": inf}, INVALID, []),
    ("crossed cylinders", "point", {"R1y": inf, "R2x": inf, "R2y": 0.02, "angle": 30.0}, "", []),
    ("crossed cylinders, one concave", "point", {"R1y": inf, "R2x": inf, "R2y": -0.022}, INVALID, []),
    ("angle of 361 degrees", "point", {"angle": 361.0}, "-360 > Angle > 360 degrees", []),
    ("angle of -360 degrees", "point", {"angle": -360.0}, "", []),
    ("line contact, body 1 flat", "line", {"R1": inf}, INVALID, []),
    ("line contact, both concave", "line", {"R1": -0.02, "R2": -0.03}, INVALID, []),
    ("concave cylinder on a plane", "line", {"R1": -0.02, "R2": inf}, INVALID, []),
    ("cylinder on a plane", "line", {"R2": inf}, "", []),
    # Contact size against the radii, one band each.
    # A semi-axis up to a third of the radius is no big contact.
    ("contact radius R/3.5", "point", dict(SPHERES, Fn=7e5), "", []),
    ("contact radius R/2.5", "point", dict(SPHERES, Fn=2e6), "",
     ["Contact area is high. Results less accurate. Expected error > 10%."]),
    ("contact radius R/1.75", "point", dict(SPHERES, Fn=5.7e6), "",
     ["Contact area is too high! Results less accurate. Expected error > 20%."]),
    ("contact radius R/1.25", "point", dict(SPHERES, Fn=1.6e7), "",
     ["Contact area is too high! Results less accurate. Big errors expected."]),
    ("contact radius R/0.8", "point", dict(SPHERES, Fn=6e7), "",
     ["Impossible combination. Contact area bigger than radius!"]),
    ("half width R/3.5", "line", {"Fn": 1.5e6}, "", []),
    # A modulus in Pa typed where GPa were meant: stiffer than any material.
    ("modulus beyond any material", "point", {"E1": 2.1e20}, "",
     ["Young's modulus above 1500 GPa: no material is that stiff. Was it typed in Pa instead of GPa?"]),
    # Roughness: the run fails, and the window shows its warning as well.
    ("rough ball", "point", {"R2y": 0.022, "Ra1": 1e-6}, ROUGH, [ROUGH]),
    # No roughness is calculated beside a concave radius: the contact is the smooth one, and says so.
    ("rough ball in a groove", "point", {"Ra1": 1e-6}, "",
     ["Roughness not calculated with a negative radius: the results are those of smooth surfaces."]),
    ("rough cylinder", "line", {"Ra2": 1e-4}, ROUGH, [ROUGH]),
    # The datum distances of the line stiffness model (b = 74 um).
    ("D1 too low, D2 too high", "line", {"D1": 1e-4, "D2": 0.02}, "",
     ["D1 too low. Requirement: D1/b > 2.5", "D2 too high. Requirement: D2 <= R2x"]),
    ("D1 too high, D2 too low", "line", {"D1": 0.02, "D2": 1e-4}, "",
     ["D1 too high. Requirement: D1 <= R1x", "D2 too low. Requirement: D2/b > 2.5"]),
    # The modulus rule is for the hardness, which the module does not ask for.
    ("aluminium body 1", "point", {"E1": 70e9}, "", []),
    # The von Mises maxima of the first start are 285 and 283 MPa, of the cylinders 478 MPa.
    ("body 1 above its maximum stress", "point", {"sigma_max1": 2e8, "sigma_max2": 3e8}, "", [STRESS_1]),
    ("both bodies above their maximum stress", "point", {"sigma_max1": 2e8, "sigma_max2": 2e8}, "",
     [STRESS_1, STRESS_2]),
    ("cylinder 2 above its maximum stress", "line", {"sigma_max1": 5e8, "sigma_max2": 4e8}, "", [STRESS_2]),
    ("large contact and stress above the maximum", "point", dict(SPHERES, Fn=2e6, sigma_max2=1e8), "",
     ["Contact area is high. Results less accurate. Expected error > 10%.", STRESS_2]),
    # Sizes the arithmetic cannot hold (a force of 1e300 N overflowed, one of 1e-300 N left no contact,
    # both as "No valid results."): the input is named.
    ("force too large to calculate with", "point", {"Fn": 1e300}, TOO_LARGE.format("Force Fn"), []),
    ("force too small to calculate with", "line", {"Fn": 1e-300}, TOO_SMALL.format("Force Fn"), []),
    ("radius too small to calculate with", "line", {"R1": 1e-300}, TOO_SMALL.format("Radius 1x"), []),
    ("modulus too small to calculate with", "point", {"E2": 1e-300}, TOO_SMALL.format("Young's modulus body 2"), []),
    ("friction too large to calculate with", "line", {"friction": 1e300}, TOO_LARGE.format("Coefficient of friction"),
     []),
]


def inputs(kind, change):
    return dict(FIRST_START if kind == "point" else STEEL_CYLINDERS, **change)


def calculate(kind, change):
    return (calvoro.point_contact if kind == "point" else calvoro.line_contact)(**inputs(kind, change))


@pytest.mark.parametrize("name, kind, change, message, warnings", CASES, ids=[c[0] for c in CASES])
def test_the_windows_rules_and_texts(name, kind, change, message, warnings):
    r = calculate(kind, change)
    assert r.message == message
    assert r.valid == (message == "")
    assert r.warnings == warnings
    assert math.isnan(r.p0) != r.valid


def test_the_cli_gives_the_same_verdict_message_and_warnings(run_cli):
    """Each case as a calvoro-cli line under the module's names, answered under them too."""
    answers = run_cli([cli_line(kind, inputs(kind, change)) for _, kind, change, _, _ in CASES], "--names", "friendly")
    for (name, kind, change, _, _), cli in zip(CASES, answers, strict=True):
        r = calculate(kind, change)
        assert (cli["valid"], cli["message"], cli["warnings"]) == (r.valid, r.message, r.warnings), name


def test_distances_that_are_not_given_are_not_judged():
    r = calvoro.line_contact(**dict(STEEL_CYLINDERS, D1=[None, 1e-4], D2=None))
    assert r.valid.all() and np.isnan(r.approach).all()
    assert r.warnings.tolist() == [[], []]

"""Partial slip and no slip: the module against the closed forms of a circle and a band,
against calvoro-cli to the last digit, and its refusals."""

import math

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS, cli_line

# Two steel spheres of 10 mm radius under 100 N: a circular contact.
SPHERES = dict(R1x=0.01, R1y=0.01, R2x=0.01, R2y=0.01, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3, Fn=100.0)
MU = 0.3


def test_circle_follows_cattaneo_mindlin():
    ratios = np.array([0.1, 0.5, 0.9, 0.999])
    r = calvoro.point_contact(**SPHERES, friction=MU, tangential_force=ratios * MU * SPHERES["Fn"], slip="partial")
    assert np.all(r.valid)
    a = r.a[0]
    G = SPHERES["E1"] / (2 * (1 + SPHERES["nu1"]))
    K = 2 * (2 - SPHERES["nu1"]) / G  # (2 - nu1)/G1 + (2 - nu2)/G2
    Ct = 8 * a / K
    muP = MU * SPHERES["Fn"]
    np.testing.assert_allclose(r.stick_a / a, (1 - ratios) ** (1 / 3), rtol=1e-12)
    np.testing.assert_allclose(r.stick_b, r.stick_a, rtol=1e-12)
    np.testing.assert_allclose(r.tangential_displacement, 3 * muP / (2 * Ct) * (1 - (1 - ratios) ** (2 / 3)), rtol=1e-9)
    np.testing.assert_allclose(r.tangential_stiffness_at_load, Ct * (1 - ratios) ** (1 / 3), rtol=1e-9)
    x = ratios
    loop = 1 - (1 - x) ** (5 / 3) - 5 * x / 6 * (1 + (1 - x) ** (2 / 3))
    np.testing.assert_allclose(r.fretting_energy, 9 * muP**2 * K / (10 * a) * loop, rtol=1e-6)


def complete_elliptic(m):
    """K(m) and E(m) by the arithmetic-geometric mean."""
    a, g, total, p = 1.0, math.sqrt(1 - m), m / 2, 0.5
    while abs(a - g) > 1e-16 * a:
        c = (a - g) / 2
        a, g = (a + g) / 2, math.sqrt(a * g)
        p *= 2
        total += p * c * c
    K = PI / (2 * a)
    return K, K * (1 - total)


PI = math.pi
# R1x 28.4275 mm, R1y 10 mm on a flat, steel, 100 N: an ellipse with b/a = 0.5, a along x.
ELLIPSE = dict(R1x=0.0284275, R1y=0.01, R2x=math.inf, R2y=math.inf, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3, Fn=100.0)


def test_ellipse_compliance_follows_mindlin():
    # Without slip Mindlin's traction along a or b displaces the contact by Q C with, per body,
    # C = [(1 - nu) K + (nu/e^2)(K - E)] / (2 pi G a) along a and [K - (nu/e^2)(K - E)] / (2 pi G a) along b.
    r = calvoro.point_contact(**ELLIPSE)
    a, nu = r.a, ELLIPSE["nu1"]
    e2 = 1 - r.b_over_a**2
    K, E = complete_elliptic(e2)
    G = ELLIPSE["E1"] / (2 * (1 + nu))
    along_a = 2 * ((1 - nu) * K + nu / e2 * (K - E)) / (2 * PI * G * a)
    along_b = 2 * (K - nu / e2 * (K - E)) / (2 * PI * G * a)
    np.testing.assert_allclose(r.tangential_stiffness, [1 / along_a, 1 / along_b], rtol=1e-6)
    # Partial slip under 15 N with mu 0.3 (half the friction limit) loads along b.
    x, muP, Ct = 0.5, MU * ELLIPSE["Fn"], 1 / along_b
    p = calvoro.point_contact(**ELLIPSE, friction=MU, tangential_force=x * muP, slip="partial")
    assert p.tangential_displacement == pytest.approx(1.5 * muP / Ct * (1 - (1 - x) ** (2 / 3)), rel=1e-6)
    assert p.tangential_stiffness_at_load == pytest.approx(Ct * (1 - x) ** (1 / 3), rel=1e-6)
    loop = 1 - (1 - x) ** (5 / 3) - 5 * x / 6 * (1 + (1 - x) ** (2 / 3))
    assert p.fretting_energy == pytest.approx(7.2 * muP**2 / Ct * loop, rel=1e-6)


def test_band_and_no_slip():
    ratios = np.array([0.2, 0.7])
    muP = MU * STEEL_CYLINDERS["Fn"]
    r = calvoro.line_contact(**STEEL_CYLINDERS, friction=MU, tangential_force=ratios * muP, slip="partial")
    np.testing.assert_allclose(r.stick_half_width / r.b, np.sqrt(1 - ratios), rtol=1e-12)
    np.testing.assert_allclose(r.tensile, 2 * MU * r.p0 * np.sqrt(ratios), rtol=1e-9)

    # No slip: the whole contact sticks, no energy is lost, the edge stresses at the ends of b
    # are unbounded; the traction along b adds nothing at the end of a.
    n = calvoro.point_contact(**SPHERES, tangential_force=10.0, slip="none")
    assert n.valid and n.stick_a == n.a and n.fretting_energy == 0
    assert np.all(np.isnan(n.tensile[:, 1]))
    normal = calvoro.point_contact(**SPHERES)
    assert list(n.tensile[:, 0]) == list(normal.tensile[:, 0]) and np.all(normal.tensile[:, 0] > 0)
    assert n.tangential_stiffness_at_load == pytest.approx(n.tangential_stiffness[0], rel=1e-9)


def test_partial_slip_beyond_the_friction_limit_is_full_slip():
    muP = MU * FIRST_START["Fn"]
    slides = calvoro.point_contact(**FIRST_START, friction=MU, tangential_force=1.5 * muP, slip="partial")
    sliding = calvoro.point_contact(**FIRST_START, friction=MU)
    assert slides.stick_a == 0
    assert list(slides.mises_max) == list(sliding.mises_max)
    assert any(w.startswith("Full slip:") for w in slides.warnings)


CASES = [
    ("point partial", "point", dict(FIRST_START, friction=MU, tangential_force=0.9, slip="partial")),
    ("point beyond the limit", "point", dict(FIRST_START, friction=MU, tangential_force=2.0, slip="partial")),
    ("point no slip", "point", dict(FIRST_START, tangential_force=0.9, slip="none")),
    ("line partial", "line", dict(STEEL_CYLINDERS, friction=MU, tangential_force=100.0, slip="partial")),
    ("line no slip without D1, D2", "line", dict(STEEL_CYLINDERS, D1=None, D2=None, tangential_force=100.0,
                                                 slip="none")),
]


@pytest.mark.parametrize("name, kind, case", CASES, ids=[c[0] for c in CASES])
def test_slip_rows_equal_cli(run_cli, name, kind, case):
    (cli,) = run_cli([cli_line(kind, case)], "--names", "friendly")
    r = (calvoro.point_contact if kind == "point" else calvoro.line_contact)(**case)
    assert r.valid == cli["valid"]
    if case.get("D1", 0.0) is not None:
        # The module does not judge distances that were not given; the CLI takes them as 0.
        assert r.warnings == cli["warnings"]
    names = ["tangential_displacement", "tangential_stiffness_at_load", "fretting_energy"]
    names += ["stick_a", "stick_b"] if kind == "point" else ["stick_half_width"]
    for attr in names:
        # JSON has no NaN: the CLI writes null.
        expected = math.nan if cli[attr] is None else cli[attr]
        got = getattr(r, attr)
        assert got == expected or (math.isnan(got) and math.isnan(expected)), attr
    assert list(r.mises_max) == cli["mises_max"]
    assert list(r.shear_depth) == cli["shear_depth"]


def test_refusals():
    with pytest.raises(ValueError, match="slip must be"):
        calvoro.point_contact(**FIRST_START, slip="sticky")
    r = calvoro.point_contact(**FIRST_START, tangential_force=-1.0, slip="none")
    assert not r.valid and "tangential_force" in r.message
    partial = calvoro.point_contact(**FIRST_START, friction=MU, tangential_force=0.9, slip="partial")
    with pytest.raises(ValueError, match="stress"):
        calvoro.stress(partial, 0, 0, 1e-5)

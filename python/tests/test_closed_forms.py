"""Hertz's closed forms: sphere on sphere and cylinder on cylinder, the axisymmetric and the
plane-strain stress fields on the axis, and the trailing-edge stresses under sliding."""

import math

import numpy as np
import pytest

import calvoro
from conftest import STEEL_CYLINDERS

PI = math.pi


def combined_modulus(E1, nu1, E2, nu2):
    return 1.0 / ((1 - nu1**2) / E1 + (1 - nu2**2) / E2)


# Dissimilar materials and radii, so that both bodies and both moduli count.
SPHERES = dict(R1=0.01, R2=0.02, E1=210e9, nu1=0.3, E2=70e9, nu2=0.33, Fn=100.0)


@pytest.fixture(scope="module")
def spheres():
    s = SPHERES
    r = calvoro.point_contact(s["R1"], s["R1"], s["R2"], s["R2"], s["E1"], s["nu1"], s["E2"], s["nu2"], s["Fn"])
    assert r.valid
    return r


def sphere_reference():
    s = SPHERES
    E = combined_modulus(s["E1"], s["nu1"], s["E2"], s["nu2"])
    R = 1 / (1 / s["R1"] + 1 / s["R2"])
    a = (3 * s["Fn"] * R / (4 * E)) ** (1 / 3)
    p0 = 3 * s["Fn"] / (2 * PI * a * a)
    delta = a * a / R
    return dict(E=E, a=a, p0=p0, delta=delta)


def axisymmetric_axis(nu, zeta):
    """sigma_r / p0 and sigma_z / p0 on the axis of a circular Hertz contact, zeta = z / a > 0."""
    sigma_r = -(1 + nu) * (1 - zeta * np.arctan(1 / zeta)) + 0.5 / (1 + zeta**2)
    sigma_z = -1 / (1 + zeta**2)
    return sigma_r, sigma_z


def test_sphere_contact_size_pressure_approach_stiffness_energy(spheres):
    ref = sphere_reference()
    F = SPHERES["Fn"]
    rows = [
        ("a", spheres.a, ref["a"]),
        ("b", spheres.b, ref["a"]),
        ("p0", spheres.p0, ref["p0"]),
        ("mean pressure", spheres.p_mean, 2 / 3 * ref["p0"]),
        ("approach", spheres.approach, ref["delta"]),
        ("stiffness dF/d(delta)", spheres.stiffness, 2 * ref["E"] * ref["a"]),
        ("energy", spheres.energy, 0.4 * F * ref["delta"]),
    ]
    for name, got, expected in rows:
        assert got == pytest.approx(expected, rel=1e-12), name
    assert spheres.b_over_a == 1.0


def test_sphere_subsurface_maxima_lie_on_the_axis_field(spheres):
    ref = sphere_reference()
    zeta = np.linspace(1e-6, 2.0, 400001)
    for body, nu in enumerate((SPHERES["nu1"], SPHERES["nu2"])):
        sigma_r, sigma_z = axisymmetric_axis(nu, zeta)
        tau = (sigma_r - sigma_z) / 2
        k = np.argmax(tau)
        # On the axis sigma_1 = sigma_2, so the von Mises maximum is twice the shear maximum at
        # the same depth. The engine samples a few depths and fits a parabola.
        assert spheres.shear_max[body] == pytest.approx(tau[k] * ref["p0"], rel=1e-3)
        assert spheres.mises_max[body] == pytest.approx(2 * tau[k] * ref["p0"], rel=1e-3)
        assert spheres.shear_depth[body] == pytest.approx(zeta[k] * ref["a"], rel=1e-2)
        assert spheres.mises_depth[body] == pytest.approx(zeta[k] * ref["a"], rel=1e-2)
        # At the edge of the contact the surface is in radial tension, (1 - 2 nu)/3 p0.
        assert spheres.tensile[body].tolist() == pytest.approx([(1 - 2 * nu) / 3 * ref["p0"]] * 2, rel=1e-12)


def test_sphere_stress_field_on_the_axis(spheres):
    ref = sphere_reference()
    zeta = np.array([0.05, 0.3, 0.48, 1.0, 2.5])
    s = calvoro.stress(spheres, 0.0, 0.0, zeta * ref["a"], body=2)
    sigma_r, sigma_z = axisymmetric_axis(SPHERES["nu2"], zeta)
    assert s.sigma_x == pytest.approx(sigma_r * ref["p0"], abs=1e-12 * ref["p0"])
    assert s.sigma_y == pytest.approx(sigma_r * ref["p0"], abs=1e-12 * ref["p0"])
    assert s.sigma_z == pytest.approx(sigma_z * ref["p0"], abs=1e-12 * ref["p0"])
    for shear in (s.tau_xy, s.tau_yz, s.tau_xz):
        assert np.abs(shear).max() < 1e-12 * ref["p0"]
    # The result's von Mises maximum is the field's value at the result's depth.
    for body in (1, 2):
        at_depth = calvoro.stress(spheres, 0.0, 0.0, spheres.mises_depth[body - 1], body=body)
        assert at_depth.von_mises == pytest.approx(spheres.mises_max[body - 1], rel=1e-3)


@pytest.mark.parametrize("mu", [0.1, 0.4])
def test_sliding_sphere_trailing_edge(mu):
    s = SPHERES
    r = calvoro.point_contact(s["R1"], s["R1"], s["R2"], s["R2"], s["E1"], s["nu1"], s["E2"], s["nu2"], s["Fn"],
                              friction=mu)
    ref = sphere_reference()
    for body, nu in enumerate((s["nu1"], s["nu2"])):
        # The sliding traction adds mu (4 + nu) pi / 8 p0 at the trailing edge, along the
        # traction (b); across it (a) the edge stress stays (1 - 2 nu)/3 p0.
        edge = ((1 - 2 * nu) / 3 + mu * (4 + nu) * PI / 8) * ref["p0"]
        assert r.tensile[body, 1] == pytest.approx(edge, rel=1e-12)
        assert r.tensile[body, 0] == pytest.approx((1 - 2 * nu) / 3 * ref["p0"], rel=1e-12)
        # The traction acts in +y: the trailing edge is y = -b.
        trailing = calvoro.stress(r, 0.0, -r.b, 0.0, body=body + 1)
        assert trailing.sigma_y == pytest.approx(edge, rel=1e-12)
        leading = calvoro.stress(r, 0.0, r.b, 0.0, body=body + 1)
        assert leading.sigma_y == pytest.approx(((1 - 2 * nu) / 3 - mu * (4 + nu) * PI / 8) * ref["p0"], rel=1e-12)


def test_elliptical_stress_field_axes_match_the_tensile_stresses():
    # The first-start contact: a lies along y of the bodies, b/a = 0.6. The edge stress at the
    # end of a is the field's sigma_x at x = -a; at the end of b, with sliding, sigma_y at y = -b.
    r = calvoro.point_contact(0.015, 0.010, 0.020, -0.022, 210e9, 0.29, 200e9, 0.3, 6.0, friction=0.25)
    for body in (1, 2):
        end_a = calvoro.stress(r, -r.a, 0.0, 0.0, body=body)
        end_b = calvoro.stress(r, 0.0, -r.b, 0.0, body=body)
        assert end_a.sigma_x == pytest.approx(r.tensile[body - 1, 0], rel=1e-9)
        assert end_b.sigma_y == pytest.approx(r.tensile[body - 1, 1], rel=1e-12)
    below = calvoro.stress(r, 0.0, 0.0, [-1e-6, 1e-5])
    assert math.isnan(below.sigma_z[0]) and not math.isnan(below.sigma_z[1]), "no stresses above the surface"



def test_elliptical_stress_just_below_the_edge():
    # R1x 28.4275 mm, R1y 10 mm on a flat (b/a = 0.5, a along x) with friction 0.3, at the end of b
    # at depth 0.00099 b: the field there (Boussinesq and Cerruti integrals of tools/shallowstress,
    # tests/data/shallow_stress_points.csv), not the surface's (sigma_y 0.6649 p0, sigma_z 0).
    r = calvoro.point_contact(0.0284275, 0.01, math.inf, math.inf, 210e9, 0.3, 210e9, 0.3, 100.0, friction=0.3)
    s = calvoro.stress(r, 0.0, -r.b, 0.00099 * r.b)
    # The table's x runs along b, so its sigma_x is sigma_y here; its ellipse has b/a 0.5 exactly,
    # this one to about 1e-4.
    sigma_along_b = 0.060185404186 + 0.3 * 1.786207715205
    sigma_z = -0.015726290603 + 0.3 * 0.015718508016
    assert s.sigma_y / r.p0 == pytest.approx(sigma_along_b, abs=1e-3)
    assert s.sigma_z / r.p0 == pytest.approx(sigma_z, abs=1e-3)

CYLINDERS = dict(R1=0.01, R2=0.02, E1=210e9, nu1=0.3, E2=70e9, nu2=0.1, Fn=1000.0, length=0.01, D1=0.01, D2=0.015)


def line_reference():
    c = CYLINDERS
    theta1, theta2 = (1 - c["nu1"] ** 2) / c["E1"], (1 - c["nu2"] ** 2) / c["E2"]
    b = math.sqrt(4 * c["Fn"] * (theta1 + theta2) / (PI * c["length"] * (1 / c["R1"] + 1 / c["R2"])))
    p0 = 2 * c["Fn"] / (PI * b * c["length"])

    def approach(F):
        bf = b * math.sqrt(F / c["Fn"])
        return sum(F * th * (2 * math.log(4 * D / bf) - 1) / (PI * c["length"])
                   for th, D in ((theta1, c["D1"]), (theta2, c["D2"])))

    return dict(b=b, p0=p0, approach=approach)


def plane_strain_axis(nu, zeta):
    """sigma_x, sigma_y, sigma_z / p0 on the axis of a Hertz line contact, zeta = z / b."""
    sigma_x = -((1 + 2 * zeta**2) / np.sqrt(1 + zeta**2) - 2 * zeta)
    sigma_z = -1 / np.sqrt(1 + zeta**2)
    return sigma_x, nu * (sigma_x + sigma_z), sigma_z


def test_cylinder_contact_width_pressure_and_approach():
    ref = line_reference()
    r = calvoro.line_contact(**CYLINDERS)
    assert r.valid
    assert r.b == pytest.approx(ref["b"], rel=1e-12)
    assert r.p0 == pytest.approx(ref["p0"], rel=1e-12)
    assert r.approach == pytest.approx(ref["approach"](CYLINDERS["Fn"]), rel=1e-12)
    # Stiffness by a forward difference of 0.1 % of the force; energy F delta - integral of delta.
    F = CYLINDERS["Fn"]
    assert r.stiffness == pytest.approx(0.001 * F / (ref["approach"](1.001 * F) - ref["approach"](F)), rel=1e-9)
    f = np.linspace(0.0, F, 200001)[1:]
    integral = np.trapz(np.concatenate(([0.0], [ref["approach"](x) for x in f])), np.linspace(0.0, F, 200001))
    assert r.energy == pytest.approx(F * ref["approach"](F) - integral, rel=1e-5)


def test_cylinder_subsurface_maxima_and_axis_field():
    ref = line_reference()
    r = calvoro.line_contact(**CYLINDERS)
    zeta = np.linspace(0.0, 3.0, 600001)
    for body, nu in enumerate((CYLINDERS["nu1"], CYLINDERS["nu2"])):
        sx, sy, sz = plane_strain_axis(nu, zeta)
        # The larger of the in-plane shear and the shear against the axial stress (it wins
        # for a small Poisson's ratio).
        shears = np.stack((np.abs(sz - sx) / 2, np.abs(sz - sy) / 2))
        k = np.unravel_index(np.argmax(shears), shears.shape)[1]
        vm = np.sqrt(((sx - sy) ** 2 + (sy - sz) ** 2 + (sz - sx) ** 2) / 2)
        m = np.argmax(vm)
        assert r.shear_max[body] == pytest.approx(shears.max() * ref["p0"], rel=1e-5)
        assert r.shear_depth[body] == pytest.approx(zeta[k] * ref["b"], rel=1e-3, abs=1e-3 * ref["b"])
        assert r.mises_max[body] == pytest.approx(vm[m] * ref["p0"], rel=1e-5)
        assert r.mises_depth[body] == pytest.approx(zeta[m] * ref["b"], rel=1e-3, abs=1e-3 * ref["b"])

        z = np.array([0.0, 0.2, 0.786, 2.0])
        s = calvoro.stress(r, 0.0, 0.0, z * ref["b"], body=body + 1)
        ex, ey, ez = plane_strain_axis(nu, z)
        for got, expected in ((s.sigma_x, ex), (s.sigma_y, ey), (s.sigma_z, ez)):
            assert got == pytest.approx(expected * ref["p0"], abs=1e-12 * ref["p0"])
    surface = calvoro.stress(r, np.array([-1.5, -0.5, 0.5, 1.5]) * ref["b"], 0.0, 0.0)
    assert surface.sigma_z == pytest.approx([0.0, -math.sqrt(0.75) * ref["p0"], -math.sqrt(0.75) * ref["p0"], 0.0])


def test_sliding_cylinders_trailing_edge():
    mu = 0.2
    r = calvoro.line_contact(**dict(CYLINDERS, friction=mu))
    p0 = line_reference()["p0"]
    assert r.tensile == pytest.approx(2 * mu * p0, rel=1e-12)
    trailing = calvoro.stress(r, -r.b, 0.0, 0.0)
    assert trailing.sigma_x == pytest.approx(2 * mu * p0, rel=1e-12)
    assert calvoro.line_contact(**CYLINDERS).tensile == 0.0


def test_stress_broadcasts_against_the_result():
    r = calvoro.line_contact(**dict(CYLINDERS, Fn=[500.0, 1000.0]))
    z = np.linspace(0.0, 2e-4, 5).reshape(5, 1)
    s = calvoro.stress(r, 0.0, [[0.0]], z)
    assert s.sigma_z.shape == (5, 2) and s.von_mises.shape == (5, 2)
    single = calvoro.stress(calvoro.line_contact(**CYLINDERS), 0.0, 0.0, z[3, 0])
    assert s.sigma_z[3, 1] == single.sigma_z
    bad = calvoro.stress(calvoro.line_contact(**dict(CYLINDERS, length=[0.01, 0.0])), 0.0, 0.0, 1e-5)
    assert not math.isnan(bad.sigma_x[0]) and math.isnan(bad.sigma_x[1]), "no field of a case that is not valid"


# (name, R1x, R1y, R2x, R2y, angle). Crossed cylinders cannot be swapped: the window has no
# "Infinite" box for R1x.
SWAP_CASES = [
    ("first start", 0.015, 0.010, 0.020, -0.022, 0.0),
    ("first start at 40 degrees", 0.015, 0.010, 0.020, -0.022, 40.0),
    ("ball on a cylinder, body 2 flat in y", 0.01, 0.012, 0.02, math.inf, 20.0),
    ("sliding", 0.015, 0.010, 0.020, 0.030, 0.0),
]


@pytest.mark.parametrize("name, R1x, R1y, R2x, R2y, angle", SWAP_CASES, ids=[c[0] for c in SWAP_CASES])
def test_swapping_the_bodies_changes_nothing(name, R1x, R1y, R2x, R2y, angle):
    mu = 0.2 if name == "sliding" else 0.0
    one = calvoro.point_contact(R1x, R1y, R2x, R2y, 210e9, 0.29, 70e9, 0.33, 50.0, angle=angle, friction=mu)
    two = calvoro.point_contact(R2x, R2y, R1x, R1y, 70e9, 0.33, 210e9, 0.29, 50.0, angle=angle, friction=mu)
    assert one.valid and two.valid
    for attr in ("a", "b", "p0", "approach", "stiffness", "energy", "tangential_stiffness"):
        assert getattr(two, attr) == pytest.approx(getattr(one, attr), rel=1e-9, nan_ok=True), attr
    for attr in ("shear_max", "shear_depth", "mises_max", "mises_depth", "tensile"):
        assert getattr(two, attr)[::-1] == pytest.approx(getattr(one, attr), rel=1e-9), attr



def boussinesq_cerruti(P, Q, nu, x, y, z):
    """sigma_x, sigma_y, sigma_z, tau_xy, tau_yz, tau_xz of a point force P pressing on the surface
    (Boussinesq) and Q along +y (Cerruti; the module's sliding direction) at the origin, tension
    positive, z the depth. Each stress is that at the unit distance in the point's direction over
    R^2, formed as (1/R)^2, so that no far point overflows."""
    R = math.hypot(x, y, z)
    X, Y, Z = x / R, y / R, z / R
    rho2 = X * X + Y * Y
    B = 1 - 2 * nu
    k = P / (2 * math.pi)
    c2, s2, cs = (X * X / rho2, Y * Y / rho2, X * Y / rho2) if rho2 > 0 else (0.5, 0.5, 0.0)
    sr = k * (B / (1 + Z) - 3 * Z * rho2)
    st = k * B * (-1 / (1 + Z) + Z)
    normal = [sr * c2 + st * s2, sr * s2 + st * c2, -3 * k * Z**3,
              (sr - st) * cs, -3 * k * Y * Z * Z, -3 * k * X * Z * Z]
    # Cerruti with the force along y: the formulas of a force along x with x and y exchanged.
    q = Q / (2 * math.pi)
    a2, a3 = 1 / (1 + Z) ** 2, 1 / (1 + Z) ** 3
    syy = q * (-3 * Y**3 + B * (Y - 3 * Y * a2 + Y**3 * a2 + 2 * Y**3 * a3))
    sxx = q * (-3 * Y * X * X + B * (Y - Y * a2 + Y * X * X * a2 + 2 * Y * X * X * a3))
    txy = q * (-3 * Y * Y * X + B * (-X * a2 + Y * Y * X * a2 + 2 * Y * Y * X * a3))
    tangential = [sxx, syy, -3 * q * Y * Z * Z, txy, -3 * q * Y * Y * Z, -3 * q * X * Y * Z]
    inv = 1 / R
    return [(n + t) * inv * inv for n, t in zip(normal, tangential)]


# Far from the contact the field is that of its total force (the pressure's and, sliding, the
# traction's), up to a relative (contact size / distance)^2: at a kilometre, 1e7 m, 1e15 m, 1e30 m
# and 1e50 m deep, where the closed form gave 60 times the stress, -80 MPa and NaN.
FAR_POINTS = [(1e3, 0.0, 1e-4), (0.0, 1e3, 1e-4), (1e7, 0.0, 1e-4), (1e15, 0.0, 1e-4), (1e30, 1e30, 1e-4),
              (0.0, 0.0, 1e50), (3e49, -1e49, 1e50), (1e200, 0.0, 1e200)]


@pytest.mark.parametrize("friction", [0.0, 0.3])
@pytest.mark.parametrize("R2x, R2y", [(0.02, -0.0066), (0.01, 0.01)], ids=["ball in its race", "sphere on sphere"])
@pytest.mark.parametrize("x, y, z", FAR_POINTS)
def test_far_from_a_point_contact_the_stress_is_that_of_its_total_force(friction, R2x, R2y, x, y, z):
    r = calvoro.point_contact(R1x=6.35e-3, R1y=6.35e-3, R2x=R2x, R2y=R2y, E1=210e9, nu1=0.3, E2=210e9, nu2=0.3,
                              Fn=1000.0, friction=friction)
    s = calvoro.stress(r, x, y, z)
    got = [float(v) for v in s]
    expected = boussinesq_cerruti(1000.0, friction * 1000.0, 0.3, x, y, z)
    scale = max(abs(v) for v in expected)
    size = r.a / math.hypot(x, y, z)
    for name, g, e in zip(s._fields, got, expected):
        assert math.isfinite(g), name
        assert g == pytest.approx(e, abs=(2 * size * size + 1e-13) * scale), name


@pytest.mark.parametrize("x, z", [(1e3, 1e-3), (1e7, 1.0), (1e30, 1e30), (1e100, 1e100), (-1e100, 1e-3), (0.0, 1e300)])
def test_far_from_a_line_contact_the_stress_is_that_of_its_total_force(x, z):
    r = calvoro.line_contact(**dict(STEEL_CYLINDERS, friction=0.3))
    s = calvoro.stress(r, x, 0.0, z)
    # Flamant: a line force P per length pressing, and 0.3 P along +x.
    P, Q = 1000.0 / STEEL_CYLINDERS["length"], 300.0 / STEEL_CYLINDERS["length"]
    ex, ez = x / math.hypot(x, z), z / math.hypot(x, z)
    k = -2 / math.pi / math.hypot(x, z)
    sx = k * (P * ex * ex * ez + Q * ex**3)
    sz = k * (P * ez**3 + Q * ex * ez * ez)
    txz = k * (P * ex * ez * ez + Q * ex * ex * ez)
    scale = max(abs(sx), abs(sz), abs(txz))
    size = r.b / math.hypot(x, z)
    tol = (2 * size * size + 1e-13) * scale
    assert float(s.sigma_x) == pytest.approx(sx, abs=tol)
    assert float(s.sigma_z) == pytest.approx(sz, abs=tol)
    assert float(s.tau_xz) == pytest.approx(txz, abs=tol)
    assert float(s.sigma_y) == pytest.approx(0.3 * (sx + sz), abs=tol)

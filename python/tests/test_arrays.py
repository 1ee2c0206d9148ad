"""Array calls: broadcasting of the arguments, the shapes of every attribute, and elements
that cannot be calculated (NaN, valid False, a message) among ones that can."""

import math

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS

POINT_NUMBERS = ("a", "b", "b_over_a", "p0", "p_mean", "approach", "stiffness", "energy", "contact_area")
POINT_PER_BODY = ("tangential_stiffness", "shear_max", "shear_depth", "mises_max", "mises_depth")
LINE_NUMBERS = ("b", "p0", "approach", "stiffness", "energy", "tensile", "contact_area")
LINE_PER_BODY = ("shear_max", "shear_depth", "mises_max", "mises_depth")
# The film (NaN without its arguments) and the strength margins (NaN without an allowed stress).
FILM_NUMBERS = ("film_central", "film_min", "film_lambda")
FILM_TEXTS = ("film_regime", "film_message")
# The film at operating conditions: NaN (and above_limit False) without its arguments.
OPERATING_NUMBERS = ("film_sliding", "film_slide_to_roll", "film_thermal_factor", "film_central_thermal",
                     "film_min_thermal", "flash_temperature", "contact_temperature", "above_limit")
MARGINS = ("safety_factor", "force_at_allowed", "safety_factor_tresca", "force_at_allowed_tresca")
# The rows of partial slip and no slip: NaN with the default sliding option.
SLIP_NUMBERS = ("tangential_displacement", "tangential_stiffness_at_load", "fretting_energy")
POINT_SLIP = ("stick_a", "stick_b") + SLIP_NUMBERS
LINE_SLIP = ("stick_half_width",) + SLIP_NUMBERS


def test_point_attributes_take_the_broadcast_shape():
    forces = np.array([1.0, 6.0, 60.0]).reshape(3, 1, 1)
    angles = np.array([0.0, 30.0, 60.0, 90.0]).reshape(1, 4, 1)
    roughness = np.array([0.0, 0.01e-6])
    r = calvoro.point_contact(**dict(FIRST_START, Fn=forces), angle=angles, Ra1=roughness, sigma_max1=300e6)
    shape = (3, 4, 2)
    assert r.shape == shape
    for name in POINT_NUMBERS + POINT_SLIP + FILM_NUMBERS + OPERATING_NUMBERS:
        assert getattr(r, name).shape == shape, name
    for name in POINT_PER_BODY + MARGINS + ("peclet",):
        assert getattr(r, name).shape == shape + (2,), name
    assert r.tensile.shape == shape + (2, 2)
    assert r.valid.shape == r.message.shape == r.warnings.shape == r.film_regime.shape == shape
    assert r.valid.all()
    assert set(r.as_dict()) == set(
        POINT_NUMBERS + POINT_SLIP + POINT_PER_BODY + FILM_NUMBERS + FILM_TEXTS + MARGINS + OPERATING_NUMBERS
        + ("peclet", "tensile", "valid", "message", "warnings")
    )
    # Each element is the scalar call of that element's arguments.
    one = calvoro.point_contact(**dict(FIRST_START, Fn=60.0), angle=30.0, Ra1=0.01e-6)
    assert r.p0[2, 1, 1] == one.p0
    assert r.mises_depth[2, 1, 1].tolist() == one.mises_depth.tolist()
    assert r.tensile[2, 1, 1].tolist() == one.tensile.tolist()


def test_line_attributes_take_the_broadcast_shape():
    r = calvoro.line_contact(**dict(STEEL_CYLINDERS, Fn=[[100.0], [1000.0]], length=[0.005, 0.01, 0.02]))
    assert r.shape == (2, 3)
    for name in LINE_NUMBERS + LINE_SLIP + FILM_NUMBERS + OPERATING_NUMBERS + ("film_min_dh",):
        assert getattr(r, name).shape == (2, 3), name
    for name in LINE_PER_BODY + MARGINS + ("peclet",):
        assert getattr(r, name).shape == (2, 3, 2), name
    assert r.valid.all()
    assert r.p0[1, 1] == calvoro.line_contact(**STEEL_CYLINDERS).p0


def test_scalar_call_gives_plain_values():
    r = calvoro.point_contact(**FIRST_START)
    assert type(r.a) is float and type(r.valid) is bool and type(r.message) is str
    assert r.warnings == []
    assert r.shear_max.shape == (2,) and r.tensile.shape == (2, 2)
    assert r.shape == ()


def test_empty_array_gives_empty_results():
    r = calvoro.point_contact(**dict(FIRST_START, Fn=np.empty((0, 3))))
    assert r.a.shape == (0, 3) and r.shear_max.shape == (0, 3, 2) and r.message.shape == (0, 3)


def unaligned(values):
    """The values in a float64 array whose data does not start on an 8-byte boundary, as arrays
    unpickled from a buffer (Dask's blocks) can be."""
    values = np.asarray(values, dtype=np.float64)
    buffer = np.zeros(values.nbytes + 1, dtype=np.uint8)
    a = np.frombuffer(buffer[1:].data, dtype=np.float64)
    a[:] = values
    assert not a.flags.aligned
    return a


@pytest.mark.parametrize("kind", ["point", "line"])
def test_unaligned_arrays_give_the_same_results(kind):
    forces = [1.0, 6.0, 60.0, 600.0]
    call = calvoro.point_contact if kind == "point" else calvoro.line_contact
    case = FIRST_START if kind == "point" else STEEL_CYLINDERS
    aligned = call(**dict(case, Fn=np.array(forces)))
    shifted = call(**dict(case, Fn=unaligned(forces)))
    np.testing.assert_array_equal(shifted.p0, aligned.p0)
    np.testing.assert_array_equal(shifted.mises_max, aligned.mises_max)


def test_arguments_that_do_not_broadcast_raise():
    # The message names the arguments that do not fit together, not numpy's places in a list.
    with pytest.raises(ValueError, match=r"^Fn of shape \(2,\) and angle of shape \(3,\) do not broadcast together$"):
        calvoro.point_contact(**dict(FIRST_START, Fn=[1.0, 2.0]), angle=[0.0, 10.0, 20.0])
    with pytest.raises(ValueError, match=r"^length of shape \(3,\) and speed of shape \(2,\) do not broadcast together$"):
        calvoro.line_contact(**dict(STEEL_CYLINDERS, Fn=[[1.0], [2.0]], length=np.full(3, 0.01)), speed=[1.0, 2.0],
                             eta0=0.04, alpha=2e-8)
    with pytest.raises(ValueError, match=r"^z of shape \(3,\) does not broadcast against the result's shape \(2,\)$"):
        calvoro.stress(calvoro.line_contact(**dict(STEEL_CYLINDERS, Fn=[1.0, 2.0])), 0.0, 0.0, [0.0, 1e-5, 2e-5])
    with pytest.raises(ValueError):
        calvoro.stress(calvoro.point_contact(**FIRST_START), 0.0, 0.0, 1e-5, body=3)


# (name, changed first-start inputs, message)
BAD_POINT_ELEMENTS = [
    ("zero radius", {"R1y": 0.0}, "Error, radius = 0"),
    ("concave radius too small", {"R2y": -0.008}, "Negative radius too small: | R2y | < R1y"),
    ("both radii of one direction concave", {"R1y": -0.03}, "Invalid combination of radii."),
    ("Poisson's ratio above 0.5", {"nu2": 0.51}, "Invalid Poisson's ratio 2"),
    ("zero modulus", {"E1": 0.0}, "Invalid Young's modulus 1"),
    ("angle beyond 360 degrees", {"angle": 361.0}, "-360 > Angle > 360 degrees"),
    ("roughness larger than the approach", {"R2y": 0.022, "Ra1": 1e-6}, "Surface roughness too high."),
    ("no force", {"Fn": 0.0}, "Normal force must be >0."),
    ("negative force", {"Fn": -6.0}, "Fn must not be negative"),
    ("force not a number", {"Fn": math.nan}, "Fn is not a number"),
    ("infinite modulus", {"E2": math.inf}, "E2 must be finite"),
    ("concave flat radius", {"R2x": -math.inf}, "R2x must be finite, or +inf for a flat surface"),
    ("negative friction", {"friction": -0.1}, "friction must not be negative"),
    ("two flat bodies", {"R1x": math.inf, "R1y": math.inf, "R2x": math.inf, "R2y": math.inf},
     "Invalid combination of radii."),
    ("negative allowed stress", {"sigma_max2": -1.0}, "sigma_max2 must not be negative"),
    # Subnormal numbers, whose products and quotients underflow or overflow: too small, and named.
    ("subnormal force", {"Fn": 5e-324},
     "Fn is too small to calculate with: 4.94066e-324 lies between 0 and 2.22507e-308, the smallest normal number"),
    ("subnormal concave radius", {"R2y": -1e-310},
     "R2y is too small to calculate with: -1e-310 lies between 0 and 2.22507e-308, the smallest normal number"),
    ("subnormal allowed stress", {"sigma_max1": 2e-320},
     "sigma_max1 is too small to calculate with: 1.99998e-320 lies between 0 and 2.22507e-308, the smallest normal "
     "number"),
]


def column(cases, key, default):
    return np.array([c.get(key, default) for _, c, _ in cases], dtype=float)


def test_bad_point_elements_are_nan_between_good_ones():
    # Every bad element sits between two copies of the first-start case.
    cases = []
    for name, change, message in BAD_POINT_ELEMENTS:
        cases += [("good", {}, ""), (name, change, message)]
    cases.append(("good", {}, ""))
    args = {k: column(cases, k, v) for k, v in FIRST_START.items()}
    args.update({k: column(cases, k, 0.0) for k in ("angle", "Ra1", "friction")})
    args.update({k: column(cases, k, math.nan) for k in ("sigma_max1", "sigma_max2")})
    r = calvoro.point_contact(**args)

    good = calvoro.point_contact(**FIRST_START)
    for i, (name, _, message) in enumerate(cases):
        assert r.message[i] == message, name
        assert bool(r.valid[i]) == (message == ""), name
        for attr in POINT_NUMBERS + POINT_PER_BODY + ("tensile",):
            value = getattr(r, attr)[i]
            if message:
                assert np.all(np.isnan(value)), (name, attr)
            else:
                assert np.array_equal(value, getattr(good, attr)), (name, attr)
        # As the window, the warnings judge a failed engine run too: of these rows only the
        # rough surface gets one.
        assert r.warnings[i] == (["Surface roughness too high."] if "roughness" in name else []), name


BAD_LINE_ELEMENTS = [
    ("zero length", {"length": 0.0}, "Length must be >0."),
    ("concave radius too small", {"R1": -0.005}, "Negative radius too small: | R1x | < R2x"),
    ("roughness with a concave body", {"R2": -0.02, "Ra1": 0.1e-6}, (
        "Roughness calculation not possible with a negative radius in line contact.")),
    ("Poisson's ratio zero", {"nu1": 0.0}, "Invalid Poisson's ratio 1"),
    ("roughness larger than the approach", {"Ra2": 1e-4}, "Surface roughness too high."),
    ("negative distance", {"D1": -0.01}, "D1 must not be negative"),
    ("two flat bodies", {"R1": math.inf, "R2": math.inf}, "Invalid combination of radii."),
    ("subnormal distance", {"D2": 1e-315},
     "D2 is too small to calculate with: 1e-315 lies between 0 and 2.22507e-308, the smallest normal number"),
]


def test_bad_line_elements_are_nan_between_good_ones():
    cases = [("good", {}, "")] + [c for bad in BAD_LINE_ELEMENTS for c in (bad, ("good", {}, ""))]
    args = {k: column(cases, k, v) for k, v in STEEL_CYLINDERS.items()}
    args.update({k: column(cases, k, 0.0) for k in ("Ra1", "Ra2")})
    r = calvoro.line_contact(**args)
    good = calvoro.line_contact(**STEEL_CYLINDERS)
    for i, (name, _, message) in enumerate(cases):
        assert r.message[i] == message, name
        assert bool(r.valid[i]) == (message == ""), name
        for attr in LINE_NUMBERS + LINE_PER_BODY:
            value = getattr(r, attr)[i]
            assert np.all(np.isnan(value)) if message else np.array_equal(value, getattr(good, attr)), (name, attr)


def test_line_contact_approach_needs_both_distances_and_only_body_2_may_be_flat():
    both = calvoro.line_contact(**STEEL_CYLINDERS)
    without = calvoro.line_contact(**dict(STEEL_CYLINDERS, D1=None, D2=[0.01, None]))
    assert without.valid.all()
    assert np.isnan(without.approach).all() and np.isnan(without.stiffness).all() and np.isnan(without.energy).all()
    assert (without.b == both.b).all() and (without.mises_max == both.mises_max).all()
    # The window has an "Infinite" box for body 2 only: a flat body 1 is refused as it does.
    plane_2 = calvoro.line_contact(**dict(STEEL_CYLINDERS, R2=math.inf))
    plane_1 = calvoro.line_contact(**dict(STEEL_CYLINDERS, R1=math.inf))
    assert plane_2.valid and np.isfinite(plane_2.approach)
    assert not plane_1.valid and plane_1.message == "Invalid combination of radii."
    assert np.isnan([plane_1.b, plane_1.approach, plane_1.stiffness, plane_1.energy]).all()


def test_random_inputs_give_finite_numbers_or_nan_with_a_message():
    """Sizes over many decades, signs, flat bodies, bad ratios and angles: no exception, and
    a valid element never carries NaN or infinity."""
    rng = np.random.default_rng(7)
    n = 1500

    def radius():
        r = 10 ** rng.uniform(-6, 1, n) * rng.choice([1, 1, 1, -1], n)
        r[rng.random(n) < 0.1] = math.inf
        r[rng.random(n) < 0.02] = 0.0
        return r

    friction = np.where(rng.random(n) < 0.9, 0.0, rng.uniform(0, 1, n))
    r = calvoro.point_contact(
        radius(), radius(), radius(), radius(),
        10 ** rng.uniform(6, 12, n), rng.uniform(-0.05, 0.55, n), 10 ** rng.uniform(6, 12, n),
        rng.uniform(-0.05, 0.55, n), 10 ** rng.uniform(-6, 6, n), angle=rng.uniform(-400, 400, n),
        Ra1=np.where(rng.random(n) < 0.7, 0.0, 10 ** rng.uniform(-9, -5, n)),
        friction=friction,
    )
    line = calvoro.line_contact(
        radius(), radius(), 10 ** rng.uniform(6, 12, n), rng.uniform(-0.05, 0.55, n), 10 ** rng.uniform(6, 12, n),
        rng.uniform(-0.05, 0.55, n), 10 ** rng.uniform(-6, 6, n), 10 ** rng.uniform(-5, 0, n),
        D1=10 ** rng.uniform(-5, 0, n), D2=10 ** rng.uniform(-5, 0, n),
        Ra2=np.where(rng.random(n) < 0.7, 0.0, 10 ** rng.uniform(-9, -5, n)),
        friction=np.where(rng.random(n) < 0.95, 0.0, rng.uniform(0, 1, n)),
    )
    # A sliding contact has no tangential stiffness; without the distances and with a concave
    # body a line contact has no approach.
    point_names = POINT_NUMBERS + ("shear_max", "shear_depth", "mises_max", "mises_depth", "tensile")
    for result, names in ((r, point_names), (line, ("b", "p0", "tensile") + LINE_PER_BODY)):
        assert 0 < np.count_nonzero(result.valid) < n
        for name in names:
            value = getattr(result, name).reshape(n, -1)
            assert np.isfinite(value[result.valid]).all(), name
            assert np.isnan(value[~result.valid]).all(), name
        assert (result.message[result.valid] == "").all()
        assert (result.message[~result.valid] != "").all()
    assert np.isfinite(r.tangential_stiffness[r.valid & (friction == 0)]).all()
    assert np.isnan(r.tangential_stiffness[friction > 0]).all()
    assert (r.b[r.valid] <= r.a[r.valid]).all() and (r.p0[r.valid] > 0).all()


@pytest.mark.parametrize("kind", ["point", "line"])
def test_texts_and_warnings_of_an_array_call_are_those_of_its_scalar_calls(kind):
    # Valid cases, failed ones (no force, a negative one), warnings, and film regimes and film
    # messages (a viscosity of 0 has no film): every text as its scalar call gives it, the texts as
    # numpy makes an array of them, and each case a list of its own.
    base = FIRST_START if kind == "point" else STEEL_CYLINDERS
    call = calvoro.point_contact if kind == "point" else calvoro.line_contact
    forces = [base["Fn"], 0.0, -1.0, base["Fn"], 50 * base["Fn"]]
    eta0 = [0.04, 0.04, 0.04, 0.0, 0.04]
    args = dict(base, sigma_max1=600e6, speed=1.0, alpha=2e-8, film_Ra1=0.1e-6)
    r = call(**dict(args, Fn=forces, eta0=eta0))
    singles = [call(**dict(args, Fn=f, eta0=e)) for f, e in zip(forces, eta0)]
    for name in ("message", "film_regime", "film_message"):
        texts = [getattr(s, name) for s in singles]
        column = getattr(r, name)
        assert column.dtype == np.array(texts, dtype=str).dtype, name
        assert column.tolist() == texts, name
    assert len({column.dtype.itemsize for column in (r.message, r.film_regime, r.film_message)}) > 1
    assert r.warnings.dtype == object and r.warnings.shape == (5,)
    assert r.warnings.tolist() == [s.warnings for s in singles]
    assert any(r.warnings[i] for i in range(5)) and not all(r.warnings[i] for i in range(5))
    # A list changed by the caller is that case's alone.
    r.warnings[1].append("mine")
    assert all("mine" not in r.warnings[i] for i in (0, 2, 3, 4))

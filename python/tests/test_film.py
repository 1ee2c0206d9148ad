"""The lubricant film and the strength margins: the numbers of calvoro-cli, the force at the
allowed stress checked by a calculation at that force, broadcasting, and the arguments."""

import math

import numpy as np
import pytest

import calvoro
from conftest import BALL, FIRST_START, STEEL_CYLINDERS, cli_line

# A mineral oil at the inlet, 1 m/s, smooth-ground surfaces.
OIL = dict(eta0=0.04, alpha=2e-8, film_Ra1=0.1e-6, film_Ra2=0.1e-6)

# (name, kind, module arguments)
CASES = [
    ("point", "point", dict(FIRST_START, speed=1.0, sigma_max1=300e6, sigma_max2=350e6, **OIL)),
    ("point along a, surface speeds", "point",
     dict(FIRST_START, speed1=2.0, speed2=0.5, entrainment="a", sigma_max1=300e6, **OIL)),
    ("rough point sliding", "point",
     dict(FIRST_START, Ra1=0.05e-6, friction=0.2, speed=1.0, sigma_max2=350e6, **OIL)),
    ("rough line with D1, D2", "line",
     dict(STEEL_CYLINDERS, Ra1=0.2e-6, Ra2=0.2e-6, speed=3.0, sigma_max1=900e6, sigma_max2=1e9, **OIL)),
    ("line without D1, D2, partial slip", "line",
     dict(STEEL_CYLINDERS, D1=None, D2=None, friction=0.3, tangential_force=100.0, slip="partial", speed=3.0,
          sigma_max1=900e6, **OIL)),
]


def calculate(kind, args):
    return (calvoro.point_contact if kind == "point" else calvoro.line_contact)(**args)


def cli_null(value):
    return math.nan if value is None else value


@pytest.mark.parametrize("name, kind, args", CASES, ids=[c[0] for c in CASES])
def test_film_and_margins_equal_the_cli(run_cli, name, kind, args):
    r = calculate(kind, args)
    assert r.valid, r.message
    (cli,) = run_cli([cli_line(kind, args)], "--names", "friendly")
    assert cli["valid"], cli
    for attribute in ("film_central", "film_min", "film_lambda") + (("film_min_dh",) if kind == "line" else ()):
        assert getattr(r, attribute) == cli[attribute], attribute
    assert r.film_regime == cli["film_regime"] and r.film_message == ""
    for attribute in ("safety_factor", "force_at_allowed", "safety_factor_tresca", "force_at_allowed_tresca"):
        np.testing.assert_array_equal(getattr(r, attribute), [cli_null(v) for v in cli[attribute]], attribute)
    if args.get("D1", 0.0) is not None:
        # The module does not judge distances that were not given; the CLI takes them as 0.
        assert r.warnings == cli["warnings"]
    # Entrainment along a (k below 1) takes Chittenden et al.'s film, inside its range: no warning.
    assert not any("film formula" in w for w in r.warnings)


@pytest.mark.parametrize("name, kind, args", CASES, ids=[c[0] for c in CASES])
def test_at_the_force_at_the_allowed_stress_the_maximum_is_the_allowed_stress(name, kind, args):
    r = calculate(kind, args)
    allowed = [args.get("sigma_max1"), args.get("sigma_max2")]
    for body in (0, 1):
        if allowed[body] is None:
            assert math.isnan(r.safety_factor[body]) and math.isnan(r.force_at_allowed[body])
            continue
        assert r.safety_factor[body] == pytest.approx(allowed[body] / r.mises_max[body], rel=1e-15)
        # The tangential force of partial slip keeps its ratio to the normal force.
        force = r.force_at_allowed[body]
        scale = dict(Fn=force, tangential_force=args.get("tangential_force", 0.0) * force / args["Fn"])
        at = calculate(kind, dict(args, **scale))
        assert at.valid, at.message
        assert at.mises_max[body] == pytest.approx(allowed[body], rel=1e-6)
        tresca = calculate(kind, dict(args, Fn=r.force_at_allowed_tresca[body],
                                      tangential_force=args.get("tangential_force", 0.0)
                                      * r.force_at_allowed_tresca[body] / args["Fn"]))
        assert 2 * tresca.shear_max[body] == pytest.approx(allowed[body], rel=1e-6)


def test_film_arguments_broadcast_like_the_others():
    speed = np.array([[0.5], [1.0], [4.0]])
    force = np.array([2.0, 6.0, 20.0, 60.0])
    eta0 = np.array([0.04, 0.04, 0.0, 0.04])  # the third column has no viscosity
    r = calvoro.point_contact(**dict(FIRST_START, Fn=force), speed=speed, eta0=eta0, alpha=2e-8,
                              film_Ra1=0.1e-6, sigma_max1=300e6, sigma_max2=400e6)
    assert r.film_min.shape == (3, 4) and r.film_regime.shape == (3, 4)
    assert r.safety_factor.shape == (3, 4, 2)
    assert r.valid.all(), "a film out of its domain leaves the contact's results standing"
    assert np.isnan(r.film_min[:, 2]).all() and (r.film_message[:, 2] == "Viscosity must be more than 0.").all()
    assert (r.film_message[:, [0, 1, 3]] == "").all()
    # Each element is the scalar call of its own arguments.
    one = calvoro.point_contact(**dict(FIRST_START, Fn=20.0), speed=4.0, eta0=0.0, alpha=2e-8, film_Ra1=0.1e-6,
                                sigma_max1=300e6, sigma_max2=400e6)
    assert one.film_message == r.film_message[2, 2] and math.isnan(one.film_min)
    one = calvoro.point_contact(**dict(FIRST_START, Fn=60.0), speed=0.5, eta0=0.04, alpha=2e-8, film_Ra1=0.1e-6,
                                sigma_max1=300e6, sigma_max2=400e6)
    assert one.film_min == r.film_min[0, 3] and one.film_regime == r.film_regime[0, 3]
    np.testing.assert_array_equal(one.force_at_allowed, r.force_at_allowed[0, 3])
    # The film thickens with the speed and thins (a little) with the load.
    assert (np.diff(r.film_min[:, 0]) > 0).all() and (np.diff(r.film_min[0, [0, 1, 3]]) < 0).all()


def test_without_film_arguments_there_is_no_film():
    r = calvoro.line_contact(**STEEL_CYLINDERS)
    assert all(math.isnan(getattr(r, a)) for a in ("film_central", "film_min", "film_min_dh", "film_lambda"))
    assert r.film_regime == "" and r.film_message == ""
    assert np.isnan(r.safety_factor).all() and np.isnan(r.force_at_allowed).all()


@pytest.mark.parametrize("args, match", [
    (dict(speed=1.0, speed1=1.0, eta0=0.04, alpha=2e-8), "either speed"),
    (dict(speed=1.0, eta0=0.04), "needs alpha"),
    (dict(speed1=1.0, eta0=0.04, alpha=2e-8), "needs speed"),
    (dict(eta0=0.04, alpha=2e-8), "needs speed"),
    (dict(speed=1.0, eta0=0.04, alpha=2e-8, entrainment="x"), "entrainment"),
    (dict(speed=1.0, eta0=0.04, alpha=2e-8, entrainment=None), "entrainment"),
])
def test_a_wrong_film_call_raises(args, match):
    with pytest.raises(ValueError, match=match):
        calvoro.point_contact(**FIRST_START, **args)


def test_a_masked_speed_is_named_once():
    speed = np.ma.masked_array([1.0, 2.0], mask=[False, True])
    r = calvoro.point_contact(**FIRST_START, speed=speed, eta0=0.04, alpha=2e-8)
    assert r.valid.tolist() == [True, False]
    assert r.message[1] == "Not calculated: speed is masked."
    assert math.isnan(r.film_min[1]) and r.film_regime[1] == ""


# A film argument that is no finite number, or too small to calculate with, is named for what it
# is, not for the range it would otherwise break; the contact's own results stand.
FILM_ARGUMENT_PROBLEMS = [
    ("eta0 infinite", dict(eta0=math.inf), "Viscosity must be a finite number."),
    ("eta0 not a number", dict(eta0=math.nan), "Viscosity must be a finite number."),
    ("alpha infinite", dict(alpha=math.inf), "Pressure-viscosity coefficient must be a finite number."),
    ("speed not a number", dict(speed=math.nan), "Speeds must be finite numbers."),
    ("speed2 infinite", dict(speed=None, speed1=1.0, speed2=math.inf), "Speeds must be finite numbers."),
    ("film roughness not a number", dict(film_Ra2=math.nan), "Roughness must be a finite number."),
    ("eta0 subnormal", dict(eta0=5e-324), "Viscosity is too small to calculate with (a number below 2.2E-308)."),
    ("alpha subnormal", dict(alpha=1e-310),
     "Pressure-viscosity coefficient is too small to calculate with (a number below 2.2E-308)."),
    ("speed subnormal", dict(speed=5e-324),
     "Speeds must be 0 or at least 2.2E-308: a smaller one is too small to calculate with."),
    ("film roughness subnormal", dict(film_Ra1=1e-320),
     "Roughness must be 0 or at least 2.2E-308: a smaller one is too small to calculate with."),
    # Still the range where the number is one.
    ("eta0 negative", dict(eta0=-0.04), "Viscosity must be more than 0."),
    ("no entrainment", dict(speed=-1.0), "The entrainment speed (u1 + u2)/2 must be more than 0: no film is built."),
]


@pytest.mark.parametrize("kind", ["point", "line"])
@pytest.mark.parametrize("name, change, message", FILM_ARGUMENT_PROBLEMS, ids=[c[0] for c in FILM_ARGUMENT_PROBLEMS])
def test_film_arguments_out_of_their_domain_are_named_for_their_fault(kind, name, change, message):
    base = FIRST_START if kind == "point" else STEEL_CYLINDERS
    args = dict(base, speed=1.0, **OIL)
    args.update(change)
    r = calculate(kind, args)
    assert r.valid and r.message == "", r.message
    assert r.film_message == message
    assert math.isnan(r.film_min) and math.isnan(r.film_central) and r.film_regime == ""


# A 12.7 mm ball in its groove at 2 kN.
BALL_70 = dict(BALL, Fn=2000.0)

# The film at operating conditions: (name, kind, module arguments). Speeds of either sign, the
# entrainment at an angle, the thermal reduction from beta and the oil's conductivity, the contact
# temperature with bodies of other metals and a limit below and above it.
HOT = dict(eta0=0.012, alpha=1.4e-8, film_Ra1=0.1e-6, film_Ra2=0.15e-6, film_beta=0.035, oil_conductivity=0.13)
OPERATING = [
    ("point, opposite surface speeds, thermal", "point", dict(FIRST_START, speed1=3.0, speed2=-1.0, **HOT)),
    ("point at 30 degrees, contact temperature under its limit", "point",
     dict(FIRST_START, speed1=8.0, speed2=6.0, entrainment="angle", entrainment_angle=30.0, flash_friction=0.06,
          bulk_temperature=70.0, temperature_limit=150.0, **HOT)),
    ("ball in its groove along a, bronze body 2, above its limit", "point",
     dict(BALL_70, speed1=20.0, speed2=5.0, entrainment="a", flash_friction=0.1, bulk_temperature=90.0,
          temperature_limit=95.0, conductivity2=60.0, density2=8800.0, specific_heat2=380.0, **HOT)),
    ("line sliding, no thermal data, no limit", "line",
     dict(STEEL_CYLINDERS, speed1=12.0, speed2=4.0, eta0=0.04, alpha=2e-8, flash_friction=0.05)),
    ("line at rest on body 2, thermal and contact temperature", "line",
     dict(STEEL_CYLINDERS, D1=None, D2=None, speed1=6.0, speed2=0.0, flash_friction=0.08, bulk_temperature=60.0,
          temperature_limit=100.0, conductivity1=25.0, **HOT)),
]

OPERATING_ATTRIBUTES = ("film_central", "film_min", "film_lambda", "film_sliding", "film_slide_to_roll",
                        "film_thermal_factor", "film_central_thermal", "film_min_thermal", "flash_temperature",
                        "contact_temperature")


@pytest.mark.parametrize("name, kind, args", OPERATING, ids=[c[0] for c in OPERATING])
def test_the_film_at_operating_conditions_equals_the_cli_to_the_last_digit(run_cli, name, kind, args):
    r = calculate(kind, args)
    assert r.valid and r.film_message == "", r.message or r.film_message
    (cli,) = run_cli([cli_line(kind, args)], "--names", "friendly")
    assert cli["valid"], cli
    for attribute in OPERATING_ATTRIBUTES + (("film_min_dh",) if kind == "line" else ()):
        # The CLI leaves out what the case has no value of; the module gives NaN.
        expected = cli_null(cli.get(attribute))
        value = getattr(r, attribute)
        assert value == expected or (math.isnan(value) and math.isnan(expected)), attribute
    thermal = "film_beta" in args
    assert math.isnan(r.film_thermal_factor) != thermal
    flash = "flash_friction" in args
    assert math.isnan(r.flash_temperature) != flash
    np.testing.assert_array_equal(r.peclet, [cli_null(v) for v in cli.get("peclet", [None, None])])
    assert r.above_limit is cli.get("above_limit", False)
    assert r.warnings == cli["warnings"] or args.get("D1", 0.0) is None


def test_the_film_at_operating_conditions_broadcasts_like_the_others():
    bulk = np.array([[40.0], [90.0]])
    speed2 = np.array([-1.0, 1.0, 4.0])
    args = dict(FIRST_START, speed1=5.0, flash_friction=0.05, temperature_limit=np.array([None, 120.0, 60.0]), **HOT)
    r = calvoro.point_contact(**args, speed2=speed2, bulk_temperature=bulk)
    assert r.flash_temperature.shape == (2, 3) and r.peclet.shape == (2, 3, 2) and r.above_limit.shape == (2, 3)
    for i in range(2):
        for j in range(3):
            limit = args["temperature_limit"][j]
            one = calvoro.point_contact(**dict(args, temperature_limit=limit), speed2=speed2[j],
                                        bulk_temperature=bulk[i, 0])
            for attribute in OPERATING_ATTRIBUTES:
                assert getattr(one, attribute) == getattr(r, attribute)[i, j], (attribute, i, j)
            assert one.above_limit == r.above_limit[i, j]
            np.testing.assert_array_equal(one.peclet, r.peclet[i, j])
    # The flash is the same at either bulk temperature; the contact temperature follows it.
    np.testing.assert_array_equal(r.flash_temperature[0], r.flash_temperature[1])
    np.testing.assert_array_equal(r.contact_temperature[1] - r.contact_temperature[0], 50.0)
    # No limit, never above it.
    assert not r.above_limit[:, 0].any()


@pytest.mark.parametrize("args, match", [
    (dict(flash_friction=0.05), "flash_friction asks for"),
    (dict(speed=1.0, eta0=0.04, alpha=2e-8, entrainment="sideways"), "angle"),
])
def test_a_wrong_call_of_the_film_at_operating_conditions_raises(args, match):
    with pytest.raises(ValueError, match=match):
        calvoro.point_contact(**FIRST_START, **args)

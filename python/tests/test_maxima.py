"""maxima=False: the subsurface maxima are NaN and every other result is that of the full
calculation, element by element; the von Mises stress is no longer judged against a maximum
stress."""

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS

MAXIMA = ("shear_max", "shear_depth", "mises_max", "mises_depth")
# The strength margins follow from the maxima: NaN without them too.
MARGINS = ("safety_factor", "force_at_allowed", "safety_factor_tresca", "force_at_allowed_tresca")

# Random crossed geometries as bench_python_module.py draws them, with some roughness, and the
# first-start case sliding, under partial slip and without slip.
RNG = np.random.default_rng(7)
N = 200
CROSSED = dict(
    R1x=RNG.uniform(0.005, 0.05, N), R1y=RNG.uniform(0.005, 0.05, N),
    R2x=RNG.uniform(0.005, 0.05, N), R2y=RNG.uniform(0.005, 0.05, N),
    E1=210e9, nu1=0.3, E2=210e9, nu2=RNG.uniform(0.1, 0.5, N),
    Fn=RNG.uniform(1.0, 1000.0, N), angle=RNG.uniform(0.0, 89.0, N), Ra1=RNG.uniform(0.0, 2e-7, N),
    sigma_max1=1e9,
)
POINT_CASES = [
    ("crossed", CROSSED),
    ("sliding", dict(FIRST_START, friction=0.3)),
    ("partial slip", dict(FIRST_START, friction=0.3, tangential_force=np.array([0.0, 0.9, 1.7]), slip="partial")),
    ("no slip", dict(FIRST_START, tangential_force=0.9, slip="none")),
]


def same(a, b):
    """Equal element by element, NaN where the other is NaN."""
    a, b = np.asarray(a), np.asarray(b)
    if a.dtype.kind == "f":
        return np.array_equal(a, b, equal_nan=True)
    return a.shape == b.shape and all(x == y for x, y in zip(a.ravel(), b.ravel()))


@pytest.mark.parametrize("name, case", POINT_CASES, ids=[c[0] for c in POINT_CASES])
def test_point_contact_without_maxima(name, case):
    full = calvoro.point_contact(**case)
    geometry = calvoro.point_contact(**case, maxima=False)
    assert np.all(full.valid) and np.all(geometry.valid)
    for attribute in MAXIMA:
        assert np.all(np.isnan(getattr(geometry, attribute))), attribute
        assert np.all(np.isfinite(getattr(full, attribute))), attribute
    for attribute in MARGINS:
        assert np.all(np.isnan(getattr(geometry, attribute))), attribute
    for attribute, value in full.as_dict().items():
        if attribute not in MAXIMA + MARGINS + ("warnings",):
            assert same(getattr(geometry, attribute), value), attribute


def test_line_contact_without_maxima():
    full = calvoro.line_contact(**STEEL_CYLINDERS, sigma_max1=1e8)
    geometry = calvoro.line_contact(**STEEL_CYLINDERS, sigma_max1=1e8, maxima=False)
    assert full.valid and geometry.valid
    for attribute in MAXIMA:
        assert np.all(np.isnan(getattr(geometry, attribute))), attribute
    for attribute in ("b", "p0", "approach", "stiffness", "energy", "tensile"):
        assert getattr(geometry, attribute) == getattr(full, attribute), attribute
    # The warning of a von Mises stress above sigma_max1 needs the maxima.
    assert len(geometry.warnings) == len(full.warnings) - 1


def test_the_stress_above_the_maximum_stress_is_not_judged_without_maxima():
    full = calvoro.point_contact(**FIRST_START, sigma_max1=1e6)
    geometry = calvoro.point_contact(**FIRST_START, sigma_max1=1e6, maxima=False)
    assert len(full.warnings) == 1
    assert geometry.warnings == []

"""The module's results pickle: a result that crosses a process boundary (multiprocessing,
Dask) keeps every attribute, its NaN, texts and warnings, and still serves calvoro.stress."""

import copy
import pickle

import numpy as np
import pytest

import calvoro
from conftest import BALL, FIRST_START, STEEL_CYLINDERS, assert_same, assert_same_result

# The ball in its race with forces that give a valid case with a warning (von Mises above sigma_max2), a
# failed one (roughness too high), another (no force) and a masked one.
FORCES = np.ma.masked_array([1000.0, 50.0, 0.0, 700.0], mask=[False, False, False, True])


def result_cases():
    """(name, result) of every kind of result the module gives."""
    return [
        ("point, scalar", calvoro.point_contact(**FIRST_START)),
        ("point, scalar with friction", calvoro.point_contact(**FIRST_START, friction=0.2)),
        ("point, array with warnings, failures and a mask",
         calvoro.point_contact(**BALL, Fn=FORCES, Ra1=np.array([0.0, 2e-6, 0.0, 0.0]), sigma_max2=1000e6)),
        ("point, partial slip in two dimensions",
         calvoro.point_contact(**FIRST_START, friction=0.3, tangential_force=np.array([[0.5], [1.0], [2.0]]),
                               slip="partial")),
        ("point, no slip", calvoro.point_contact(**FIRST_START, tangential_force=1.0, slip="none")),
        ("line, scalar without D1 and D2", calvoro.line_contact(**dict(STEEL_CYLINDERS, D1=None, D2=None))),
        ("line, array with failure and mask",
         calvoro.line_contact(**dict(STEEL_CYLINDERS, Fn=np.ma.masked_array([1000.0, -1.0, 5.0], mask=[0, 0, 1])))),
        ("line, partial slip", calvoro.line_contact(**STEEL_CYLINDERS, friction=0.3, tangential_force=100.0,
                                                    slip="partial")),
    ]  # fmt: skip


def assert_same_result_stress(a, b, name):
    assert type(b) is calvoro.Stress
    for component, x, y in zip(calvoro.Stress._fields, a, b):
        assert_same(x, y, f"{name}: {component}")


PROTOCOLS = sorted({0, 2, pickle.DEFAULT_PROTOCOL, pickle.HIGHEST_PROTOCOL})


@pytest.mark.parametrize("protocol", PROTOCOLS)
def test_every_result_survives_a_pickle_round_trip(protocol):
    for name, original in result_cases():
        restored = pickle.loads(pickle.dumps(original, protocol=protocol))
        assert_same_result(original, restored)
        # The stress below a result needs what the result keeps of its inputs (the Poisson's
        # ratios, the friction): a restored full-slip result gives the same field.
        if getattr(original, "_slip", "full") == "full":
            for body in (1, 2):
                assert_same_result_stress(calvoro.stress(original, 0.0, 0.0, 5e-5, body=body),
                                          calvoro.stress(restored, 0.0, 0.0, 5e-5, body=body), name)


def test_a_restored_result_is_independent_of_the_original():
    original = calvoro.point_contact(**BALL, Fn=FORCES)
    restored = pickle.loads(pickle.dumps(original))
    expected = original.p0.copy()
    restored.p0[0] = 0.0
    restored.warnings[1].append("changed")
    np.testing.assert_array_equal(original.p0, expected)
    assert original.warnings[1] == []
    # A deep copy goes the same way as a pickle.
    assert_same_result(original, copy.deepcopy(original))


@pytest.mark.parametrize("points", [np.array([0.0, 5e-5, -1e-5]), np.ma.masked_array([1e-5, 2e-5], mask=[0, 1])])
def test_stress_results_pickle_with_nan_and_masks(points):
    result = calvoro.point_contact(**BALL, Fn=np.array([1000.0, 0.0]))
    original = calvoro.stress(result, 0.0, 0.0, points[:, None], body=2)
    assert any(np.isnan(c).any() for c in original)
    restored = pickle.loads(pickle.dumps(original, protocol=pickle.HIGHEST_PROTOCOL))
    assert_same_result_stress(original, restored, "stress")
    np.testing.assert_array_equal(restored.von_mises, original.von_mises)

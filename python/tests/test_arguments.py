"""What the module takes as a number, and masked arrays.

Text, bytes, booleans, complex numbers and None (except for the arguments whose default is
None) are refused with a TypeError naming the argument: numpy would turn "1000", b"1000" and
True silently into 1000.0 and 1.0. A masked element of an argument is not calculated: its
result is not valid, with NaN and a message naming the masked argument.
"""

import decimal
import fractions
import math
import sys
import tracemalloc

import numpy as np
import pytest

import calvoro
from conftest import FIRST_START, STEEL_CYLINDERS

REFUSED = [
    # (argument, value, exception, text the message holds)
    ("Fn", "1000", TypeError, "Fn"),
    ("Fn", b"1000", TypeError, "Fn"),
    ("Fn", True, TypeError, "Fn"),
    ("Fn", np.bool_(False), TypeError, "Fn"),
    ("Fn", [1000.0, "2000"], TypeError, "Fn"),
    ("Fn", np.array(["1000"]), TypeError, "Fn"),
    ("Fn", np.array([b"1000"]), TypeError, "Fn"),
    ("Fn", 1000 + 0j, TypeError, "Fn"),
    ("Fn", np.array([1000.0], dtype=complex), TypeError, "Fn"),
    ("Fn", None, TypeError, "Fn"),
    ("Fn", [1000.0, None], TypeError, "Fn"),
    ("Fn", 10**400, ValueError, "Fn"),
    ("R1x", [True, False], TypeError, "R1x"),
    ("nu2", object(), TypeError, "nu2"),
    ("angle", "30", TypeError, "angle"),
    ("Ra1", None, TypeError, "Ra1"),
    ("friction", "0.1", TypeError, "friction"),
    ("sigma_max1", "300e6", TypeError, "sigma_max1"),
    ("tangential_force", b"5", TypeError, "tangential_force"),
    ("Fn", np.ma.array(["1000"], mask=[True]), TypeError, "Fn"),
]


@pytest.mark.parametrize("name, value, error, text", REFUSED, ids=[f"{r[0]}={r[1]!r}" for r in REFUSED])
def test_point_contact_refuses_what_is_not_a_number(name, value, error, text):
    with pytest.raises(error, match=text):
        calvoro.point_contact(**dict(FIRST_START, **{name: value}))


@pytest.mark.parametrize("name, value", [("length", "0.01"), ("D1", "x"), ("R2", True), ("Fn", None)])
def test_line_contact_refuses_what_is_not_a_number(name, value):
    with pytest.raises(TypeError, match=name):
        calvoro.line_contact(**dict(STEEL_CYLINDERS, **{name: value}))


def test_stress_refuses_what_is_not_a_number():
    r = calvoro.point_contact(**FIRST_START)
    for name, args in (("x", ("0", 0.0, 1e-5)), ("z", (0.0, 0.0, [1e-5, "2e-5"])), ("y", (0.0, b"0", 1e-5))):
        with pytest.raises(TypeError, match=name):
            calvoro.stress(r, *args)
    with pytest.raises(ValueError, match="body"):
        calvoro.stress(r, 0.0, 0.0, 1e-5, body=True)


# The body is the whole number 1 or 2 (numpy's too); anything else, a float equal to 1 as well,
# is told so, never with an error about tuple indices.
@pytest.mark.parametrize("body", [0, 3, "1", 1.0, np.float64(2.0), None, [1]], ids=repr)
def test_stress_takes_body_1_or_2_only(body):
    r = calvoro.point_contact(**FIRST_START)
    with pytest.raises(ValueError, match=r"^body must be 1 or 2, not "):
        calvoro.stress(r, 0.0, 0.0, 1e-5, body=body)


def test_stress_takes_numpy_whole_numbers_for_the_body():
    r = calvoro.point_contact(**FIRST_START)
    for body in (1, 2):
        assert calvoro.stress(r, 0.0, 0.0, 1e-5, body=np.int64(body)) == calvoro.stress(r, 0.0, 0.0, 1e-5, body=body)


ACCEPTED = [
    ("int", 6),
    ("numpy int", np.int32(6)),
    ("numpy float32", np.float32(6.0)),
    ("fraction", fractions.Fraction(6)),
    ("decimal", decimal.Decimal("6")),
    ("0-d array", np.array(6.0)),
    ("object array of numbers", np.array([6, 6.0], dtype=object)),
]


@pytest.mark.parametrize("name, value", ACCEPTED, ids=[a[0] for a in ACCEPTED])
def test_numbers_of_any_kind_are_taken(name, value):
    plain = calvoro.point_contact(**FIRST_START)
    r = calvoro.point_contact(**dict(FIRST_START, Fn=value))
    assert np.all(r.valid)
    assert np.all(r.p0 == plain.p0)


def test_none_means_not_given_where_that_is_the_default():
    r = calvoro.point_contact(**dict(FIRST_START, sigma_max1=[None, 1e6], sigma_max2=None))
    assert list(r.valid) == [True, True]
    assert r.warnings[0] == [] and len(r.warnings[1]) == 1


def test_a_masked_element_is_not_calculated():
    force = np.ma.array([6.0, 60.0, 600.0], mask=[False, True, False])
    r = calvoro.point_contact(**dict(FIRST_START, Fn=force))
    plain = calvoro.point_contact(**dict(FIRST_START, Fn=force.data))
    assert list(r.valid) == [True, False, True]
    assert r.message[1] == "Not calculated: Fn is masked."
    assert r.warnings[1] == []
    for name in ("a", "p0", "energy"):
        values = getattr(r, name)
        assert math.isnan(values[1])
        assert values[0] == getattr(plain, name)[0] and values[2] == getattr(plain, name)[2]
    assert np.all(np.isnan(r.mises_max[1])) and np.all(np.isnan(r.tensile[1]))
    assert r.message[0] == "" and r.message[2] == ""
    # The stresses of a case that was not calculated are NaN as well.
    s = calvoro.stress(r, 0.0, 0.0, 1e-5)
    assert math.isnan(s.sigma_z[1]) and s.sigma_z[0] < 0


def test_masks_broadcast_and_name_every_masked_argument():
    r = calvoro.point_contact(**dict(
        FIRST_START,
        Fn=np.ma.array([[6.0], [60.0]], mask=[[True], [False]]),
        angle=np.ma.array([0.0, 10.0, 20.0], mask=[False, False, True]),
    ))
    assert r.shape == (2, 3)
    assert r.valid.tolist() == [[False, False, False], [True, True, False]]
    assert r.message[0, 2] == "Not calculated: Fn, angle are masked."
    assert r.message[1, 2] == "Not calculated: angle is masked."


@pytest.mark.parametrize("value", [np.ma.masked, np.ma.array(6.0, mask=True)], ids=["masked constant", "0-d"])
def test_a_masked_scalar_leaves_nothing_to_calculate(value):
    r = calvoro.point_contact(**dict(FIRST_START, Fn=value))
    assert r.valid is False
    assert r.message == "Not calculated: Fn is masked."
    assert math.isnan(r.p0)


@pytest.mark.parametrize("kind", ["point", "line"])
def test_an_array_call_whose_every_element_is_masked_calculates_none(kind):
    # The other arguments are numbers, which stand for every element.
    base = FIRST_START if kind == "point" else STEEL_CYLINDERS
    call = calvoro.point_contact if kind == "point" else calvoro.line_contact
    r = call(**dict(base, Fn=np.ma.array([6.0, 60.0], mask=True)))
    assert r.valid.tolist() == [False, False]
    assert r.message.tolist() == ["Not calculated: Fn is masked."] * 2
    assert r.warnings.tolist() == [[], []]
    assert np.isnan(r.p0).all() and np.isnan(r.shear_max).all()
    assert np.isnan(calvoro.stress(r, 0.0, 0.0, 1e-5).sigma_z).all()


def attribute_bytes(result):
    """The bytes a result's attributes need: their arrays, and each warning list."""
    total = 0
    for value in result.as_dict().values():
        if isinstance(value, np.ndarray):
            total += value.nbytes
            if value.dtype == object:
                total += sum(sys.getsizeof(item) for item in value.flat)
    return total


@pytest.mark.parametrize("masked", [True, False], ids=["all but 100 masked", "100 masked among 300,000"])
def test_a_masked_element_costs_nothing_and_a_result_holds_what_its_attributes_need(masked):
    # A masked element is left out without a step of Python of its own, and the result holds the
    # calculated elements only until an attribute is read: a masked element costs the byte that
    # tells its message, where a message, a list and a slot per masked element once took 450
    # bytes. Read, the attributes are all the result holds (no second copy of any of them).
    n = 300_000
    mask = np.full(n, masked)
    mask[:100] = not masked
    force = np.ma.masked_array(np.full(n, 1000.0), mask=mask)
    tracemalloc.start()
    try:
        before = tracemalloc.get_traced_memory()[0]
        r = calvoro.line_contact(**dict(STEEL_CYLINDERS, Fn=force, maxima=False))
        held, peak = tracemalloc.get_traced_memory()
        need = attribute_bytes(r)
        read = tracemalloc.get_traced_memory()[0]
    finally:
        tracemalloc.stop()
    held, peak, read = held - before, peak - before, read - before
    calculated = 100 if masked else n - 100
    # A calculated element's numbers and the codes of its texts; a masked one's byte.
    assert held <= calculated * need / n + (n - calculated) * 1.01 + 65536, (held / n, need / n)
    assert peak <= held * 1.05 + 5 * n + 2**20, (peak / n, held / n)
    assert read <= need * 1.01 + 65536, (read / n, need / n)
    assert np.count_nonzero(r.valid) == calculated
    assert (r.message[~r.valid] == "Not calculated: Fn is masked.").all() and (r.message[r.valid] == "").all()


def test_a_mask_without_masked_elements_changes_nothing():
    force = np.ma.array([6.0, 60.0], mask=False)
    r = calvoro.point_contact(**dict(FIRST_START, Fn=force))
    plain = calvoro.point_contact(**dict(FIRST_START, Fn=[6.0, 60.0]))
    assert r.p0.tolist() == plain.p0.tolist()
    assert r.valid.tolist() == [True, True]


def test_masked_line_contact_and_masked_stress_points():
    r = calvoro.line_contact(**dict(STEEL_CYLINDERS, D1=np.ma.array([0.01, 0.01], mask=[False, True])))
    assert r.valid.tolist() == [True, False]
    assert r.message[1] == "Not calculated: D1 is masked."
    one = calvoro.line_contact(**STEEL_CYLINDERS)
    z = np.ma.array([1e-5, 2e-5], mask=[False, True])
    s = calvoro.stress(one, 0.0, 0.0, z)
    assert s.sigma_z[0] < 0 and math.isnan(s.sigma_z[1])

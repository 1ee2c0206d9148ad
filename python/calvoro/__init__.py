"""Hertzian contact stresses between two elastic bodies: Calvoro's engines for Python.

All quantities are in SI base units: lengths in m, forces in N, moduli and stresses in
Pa, energy in J, stiffness in N/m; the angle between the principal planes is in degrees.
A flat surface has the radius ``math.inf``; a concave surface has a negative radius.

The main window's rules apply: the radii must form one of its contact types (a flat body
has its "Infinite" boxes only where the window has them: not R1x, not R1y and R2y at once,
in a line contact only R2), the angle lies within -360..360 degrees and the normal force is
above 0; other cases get the window's message. No roughness is calculated with a concave
radius: a line contact is refused, a point contact is calculated with smooth surfaces and says
so in ``warnings``. An allowed stress (``sigma_max1``, ``sigma_max2``) of 0 is none given. ``warnings`` holds the validity texts the window shows for a result (the
contact too large for the radii, the roughness too high, D1 or D2 out of range, the von
Mises stress above a given ``sigma_max1``/``sigma_max2``), in English.

Every argument may be a number or a numpy array. The arguments broadcast against each
other like numpy operands, and every attribute of the result is an array of the broadcast
shape (quantities given per body have a last axis of length 2: body 1, body 2). A case
that cannot be calculated has ``valid == False``, a ``message`` and NaN in its numbers; it
never raises. With scalar arguments only, the attributes are plain numbers.

An argument must be a real number or an array of them (Python or numpy numbers, also
``Fraction`` and ``Decimal``): text (``"1000"``, ``b"1000"``), booleans, complex numbers and
None raise a TypeError naming the argument (None only means "not given" for
``sigma_max1``, ``sigma_max2``, ``D1`` and ``D2``, whose default it is). A masked element of
a ``numpy.ma`` array is not calculated: that element has ``valid == False``, NaN and the
message "Not calculated: Fn is masked." (naming every masked argument); the results are
plain arrays. In :func:`stress` a masked point gives NaN.

Both functions also give the strength margins of each body against its ``sigma_max1``/
``sigma_max2`` (``safety_factor``, ``force_at_allowed`` and their Tresca twins) and, when a speed,
``eta0`` and ``alpha`` are given, the elastohydrodynamic film thickness of the lubricated contact
(``film_central``, ``film_min``, ``film_lambda``, ``film_regime``).

:func:`profiled_contact` solves one contact numerically where the Hertz formulas cannot: rollers
of finite length with a corner radius, chamfer, crown, logarithmic or measured axial profile, a
tilt, height maps. It gives the pressure on its grid, the sections of the stresses below the
surface and their maxima as numpy arrays, the same numbers as ``calvoro-cli``'s ``profile``
member.

The calculations run outside the global interpreter lock and use all cores of the machine.
The results pickle, so they can be calculated in other processes (multiprocessing, Dask) and
sent back whole.
"""

from __future__ import annotations

import json
import math
import numbers
from typing import NamedTuple

import numpy as np

from . import _calvoro

__version__ = _calvoro.__version__

__all__ = [
    "point_contact",
    "line_contact",
    "stress",
    "profiled_contact",
    "PointContactResult",
    "LineContactResult",
    "ProfiledContactResult",
    "Stress",
]


# Arguments whose default is None: there None (also as an element) means "not given".
_OPTIONAL = frozenset({"sigma_max1", "sigma_max2", "D1", "D2", "temperature_limit"})
# Python's and numpy's types that float() or numpy would turn into a number although they are none.
_NOT_NUMBERS = (str, bytes, bytearray, bool, np.bool_, complex, np.complexfloating)


def _not_a_number(name, what):
    return TypeError(f"{name} must be a number or an array of numbers, not {what}")


def _element(name, x, optional):
    """One element of an object array as a float; None where "not given" is allowed."""
    if x is None:
        if optional:
            return math.nan
        raise _not_a_number(name, "None")
    if isinstance(x, _NOT_NUMBERS):
        raise _not_a_number(name, f"{type(x).__name__} {x!r}")
    try:
        return float(x)
    except OverflowError:
        raise ValueError(f"{name} is too large for a floating-point number: {x!r}") from None
    except (TypeError, ValueError):
        raise _not_a_number(name, type(x).__name__) from None


def _number_array(name, value):
    """The argument as a float64 array and its mask (None when no element is masked)."""
    if type(value) is float:
        # The common case, a plain number: a scalar call should cost little more than its calculation.
        return np.asarray(value, dtype=np.float64), None
    if type(value) is int:
        return np.asarray(_element(name, value, False), dtype=np.float64), None
    optional = name in _OPTIONAL
    if value is None:
        if optional:
            return np.asarray(math.nan), None
        raise _not_a_number(name, "None")
    if value is np.ma.masked:
        return np.asarray(math.nan), np.asarray(True)
    if isinstance(value, _NOT_NUMBERS):
        raise _not_a_number(name, f"{type(value).__name__} {value!r}")
    mask = None
    if isinstance(value, np.ma.MaskedArray):
        mask = np.ma.getmaskarray(value)
        value = value.data
    try:
        array = np.asarray(value)
    except ValueError as e:
        raise ValueError(f"{name}: {e}") from None
    if array.dtype.kind in "fiu":
        array = array.astype(np.float64, copy=False)
    elif array.dtype.kind == "O":
        array = np.array([_element(name, x, optional) for x in array.flat], dtype=np.float64).reshape(array.shape)
    else:
        raise _not_a_number(name, f"an array of {array.dtype}")
    if mask is not None and not mask.any():
        mask = None
    return array, mask


def _broadcast_shape(names, arrays):
    """The broadcast shape of the arguments; a ValueError names two that do not fit together
    (numpy's own message counts places in a list the caller never sees)."""
    try:
        return np.broadcast_shapes(*(a.shape for a in arrays))
    except ValueError:
        pass
    for j, later in enumerate(arrays):
        for i in range(j):
            try:
                np.broadcast_shapes(arrays[i].shape, later.shape)
            except ValueError:
                raise ValueError(
                    f"{names[i]} of shape {arrays[i].shape} and {names[j]} of shape {later.shape} "
                    "do not broadcast together"
                ) from None
    # Shapes that fit in pairs broadcast together, so this is not reached.
    return np.broadcast_shapes(*(a.shape for a in arrays))


def _flat_inputs(names, values):
    """Checks and broadcasts the arguments. Returns the shape, one contiguous float64 vector
    each, and the elements that are not calculated: per element 0, or k for the k-th of the
    messages (None and no messages when no element is masked)."""
    checked = [_number_array(name, v) for name, v in zip(names, values)]
    arrays = [a for a, _ in checked]
    shapes = {a.shape for a in arrays}
    # Arguments of one shape (all scalars, say) need no broadcasting: a scalar call should
    # cost little more than its calculation.
    shape = shapes.pop() if len(shapes) == 1 else _broadcast_shape(names, arrays)
    n = math.prod(shape)
    # An argument of one element (a number, most often) goes as that one element, which the
    # module takes for every case, rather than spread out to a vector of n.
    flat = [
        a.reshape(1) if a.size == 1 and n > 0
        else np.ascontiguousarray(a if a.shape == shape else np.broadcast_to(a, shape)).reshape(n)
        for a in arrays
    ]
    masks = [(name, m) for name, (_, m) in zip(names, checked) if m is not None]
    if not masks:
        return shape, flat, (None, [])
    return shape, flat, _masked_elements(masks, shape, n)


def _masked_elements(masks, shape, n):
    """Which elements masks leave out, without a step per element in Python: each element's masked
    arguments as the bits of a number (one bit per name: "speed" stands for both surface speeds),
    each combination that occurs numbered with its message ("Not calculated: Fn, angle are
    masked."). Returns the numbers, 0 for an element that is calculated, in the smallest unsigned
    type that holds them (a byte per element for up to 255 messages), and the messages."""
    bits = {}
    for name, _ in masks:
        bits.setdefault(name, len(bits))
    kind = np.uint8 if len(bits) <= 8 else np.uint32
    combination = np.zeros(n, dtype=kind)
    for name, m in masks:
        combination |= np.broadcast_to(m, shape).reshape(n).astype(kind) << kind(bits[name])
    if len(bits) <= 4:
        # A pass per combination costs less than counting them in a vector of n machine words.
        occurring = np.array([c for c in range(1, 1 << len(bits)) if (combination == c).any()], dtype=np.int64)
    else:
        occurring = np.flatnonzero(np.bincount(combination, minlength=1 << len(bits)))
        occurring = occurring[occurring > 0]
    number = np.zeros(1 << len(bits), dtype=np.uint8 if len(occurring) <= 255 else np.uint32)
    number[occurring] = np.arange(1, len(occurring) + 1)
    messages = []
    for c in occurring:
        found = [name for name, bit in bits.items() if int(c) >> bit & 1]
        messages.append(f"Not calculated: {', '.join(found)} {'is' if len(found) == 1 else 'are'} masked.")
    return number[combination], messages


def _calculate(function, flat, options, masked):
    """The engine's results of the elements that are calculated: the module's dict of arrays, one
    element per calculated case. flat: one vector per argument, of one element where it stands for
    every case. options: the call's own options after the arrays. masked: the elements not
    calculated (_flat_inputs)."""
    codes = masked[0]
    return function(*flat, *options, None if codes is None else np.flatnonzero(codes == 0))


_SLIP_MODES = {"full": 0, "partial": 1, "none": 2}


def _slip_mode(slip):
    """The slip option's number; a wrong option is a mistake of the call, not of a case."""
    try:
        return _SLIP_MODES[slip]
    except (KeyError, TypeError):
        raise ValueError('slip must be "full", "partial" or "none"') from None


_FILM_ARGUMENTS = ("speed1", "speed2", "eta0", "alpha", "film_Ra1", "film_Ra2")
# The film at operating conditions: the entrainment's angle, the thermal reduction and the contact
# temperature, after the film's own six.
_THERMAL_ARGUMENTS = (
    "entrainment_angle", "film_beta", "oil_conductivity", "flash_friction", "bulk_temperature",
    "temperature_limit", "conductivity1", "conductivity2", "density1", "density2", "specific_heat1",
    "specific_heat2",
)  # fmt: skip


def _film_inputs(speed, speed1, speed2, eta0, alpha, film_Ra1, film_Ra2, thermal):
    """Whether the call asks for the film and for its contact temperature, and the names and values
    of the film's arguments (zeros when it asks for none). thermal: the values of
    _THERMAL_ARGUMENTS. A call that gives some of the film's own must give them all, and the
    contact temperature (flash_friction) needs the film; a wrong call raises, a value out of its
    domain only gives the element a film message."""
    given = {name for name, v in (("speed", speed), ("speed1", speed1), ("speed2", speed2), ("eta0", eta0),
                                  ("alpha", alpha)) if v is not None}
    flash = thermal[3] is not None
    if not given:
        if flash:
            raise ValueError("flash_friction asks for the contact temperature of the film: give a speed, eta0 and "
                             "alpha as well")
        return False, False, _FILM_ARGUMENTS + _THERMAL_ARGUMENTS, (0.0,) * 18
    if speed is not None and (speed1 is not None or speed2 is not None):
        raise ValueError("give either speed (both surfaces) or speed1 and speed2, not both")
    missing = [name for name in ("eta0", "alpha") if name not in given]
    if speed is None and (speed1 is None or speed2 is None):
        missing.insert(0, "speed (or speed1 and speed2)")
    if missing:
        raise ValueError(f"the lubricant film needs {', '.join(missing)} as well")
    thermal = tuple(0.0 if name == "flash_friction" and not flash else v for name, v in zip(_THERMAL_ARGUMENTS, thermal))
    if speed is not None:
        return (True, flash, ("speed", "speed") + _FILM_ARGUMENTS[2:] + _THERMAL_ARGUMENTS,
                (speed, speed, eta0, alpha, film_Ra1, film_Ra2) + thermal)
    return True, flash, _FILM_ARGUMENTS + _THERMAL_ARGUMENTS, (speed1, speed2, eta0, alpha, film_Ra1, film_Ra2) + thermal


_ENTRAINMENTS = {"b": 0, "a": 1, "angle": 2}


def _entrainment(entrainment):
    """The entrainment option's number: along b (the default), along a, or at entrainment_angle."""
    if isinstance(entrainment, str) and entrainment in _ENTRAINMENTS:
        return _ENTRAINMENTS[entrainment]
    raise ValueError(
        'entrainment must be "b" (across the long axis of the ellipse), "a" or "angle" (with entrainment_angle)'
    )


def _per_case(values, n):
    """A vector of the module's inputs with one element per case (a read-only view where one
    element stands for all)."""
    return values if len(values) == n else np.broadcast_to(values, (n,))


def _shaped(values, shape, tail=()):
    """A flat result array in the call's shape; a plain number for a scalar call."""
    if not shape and not tail:
        return values.item()
    return values.reshape(shape + tail)


class _Calculated:
    """The module's results of the calculated elements of a call, spread out over all elements
    when a result attribute is first read: until then a masked element costs nothing, and the
    texts and warnings of a case are a code of a few bytes. Each is handed over once, to the
    result that keeps it, so that nothing is held twice.

    data: the module's dict, one element per calculated case. shape: the call's. masked, messages:
    per element 0 (calculated), or k for the k-th message of an element not calculated (None when
    none is masked; a byte per element is all a masked one costs)."""

    def __init__(self, data, shape, masked, messages):
        self.data = data
        self.shape = shape
        self.n = math.prod(shape)
        self.masked = masked
        self.messages = messages
        self.m = self.n if masked is None else self.n - int(np.count_nonzero(masked))

    def _spread(self, compact, fill):
        """The calculated elements' values in a vector of all elements, fill for the others."""
        if self.masked is None:
            return compact
        full = np.full((self.n,) + compact.shape[1:], fill, dtype=compact.dtype)
        full[self.masked == 0] = compact
        return full

    def number(self, name):
        """A number attribute in the call's shape (NaN where not calculated); a plain number for
        a scalar call. Quantities per body keep their last axes."""
        compact = self.data.pop(name)
        return _shaped(self._spread(compact, math.nan), self.shape, compact.shape[1:])

    def flag(self, name, keep=False):
        """A flag per element (False where not calculated) in the call's shape; a bool for a
        scalar call."""
        values = self._spread(self.data[name] if keep else self.data.pop(name), False).reshape(self.shape)
        return bool(values) if self.shape == () else values

    def _codes(self, codes, offset_masked):
        """The codes of all elements: a calculated case's own; 0, or with offset_masked the
        number after the calculated texts of its masked message, for the others."""
        if self.masked is None:
            return codes
        calculated = self.masked == 0
        full = np.zeros(self.n, dtype=np.uint32)
        if offset_masked is not None:
            full[~calculated] = self.masked[~calculated].astype(np.uint32) + offset_masked
        full[calculated] = codes
        return full

    def texts(self, name):
        """A text attribute: an array of str in the call's shape (as wide as its longest text, at
        least one character), "" where there is no text; a str for a scalar call. The message of
        an element not calculated names its masked arguments."""
        distinct, codes = self.data.pop(name)
        if len(codes) != self.m:
            # A text the call did not ask for (the film's without a film): "" in every case.
            codes = np.zeros(self.m, dtype=np.uint32)
        own = name == "message"
        table = distinct + self.messages if own else distinct
        codes = self._codes(codes, len(distinct) - 1 if own else None)
        if self.shape == ():
            return table[int(codes[0])]
        return np.array(table, dtype=str).take(codes).reshape(self.shape)

    def warnings(self):
        """The warnings: an object array of a list of texts per element in the call's shape, none
        where not calculated; the list for a scalar call."""
        lists, codes = self.data.pop("warnings")
        codes = self._codes(codes, None)
        if self.shape == ():
            return list(lists[int(codes[0])])
        return _calvoro.warning_lists(lists, codes).reshape(self.shape)


class _Lazy:
    """A result attribute made from the calculated elements when first read, then kept as the
    result's own attribute (which it can change, delete or pickle as any other)."""

    def __init__(self, name):
        self.name = name

    def __get__(self, result, owner=None):
        if result is None:
            return self
        try:
            value = result._made(self.name)
        except KeyError:
            # Made once already, and deleted since.
            raise AttributeError(f"{type(result).__name__!r} object has no attribute {self.name!r}") from None
        result.__dict__[self.name] = value
        return value


# The table of output quantities the extension module is built with: which attributes a result
# has, how many elements each has per case, and what the newer ones mean.
_QUANTITIES = tuple(_calvoro.quantities())


def _attributes(contact, elements, kind="number"):
    """The result attributes of a contact from the table: numbers with the given elements per case."""
    return tuple(
        q["name"]
        for q in _QUANTITIES
        if q["module"] and not q["status"] and q["kind"] == kind and q["contacts"] in ("both", contact)
        and q["elements"] in elements
    )


def _documented(cls, contact):
    """The class's docstring with the attributes the package writes straight from the table."""
    lines = [
        f"        {q['name']}: {q['description']}."
        for q in _QUANTITIES
        if q["from_table"] and q["contacts"] in ("both", contact)
    ]
    if lines:
        cls.__doc__ = cls.__doc__.rstrip() + "\n\n    Also:\n" + "\n".join(lines) + "\n"
    return cls


class _Result:
    """Attributes common to both kinds of contact; see the subclasses."""

    _numbers: tuple[str, ...] = ()
    _per_body: tuple[str, ...] = ()
    _text_names = _attributes("both", (1,), "text")
    _flag_names = _attributes("both", (1,), "flag")
    _kind = ""

    def __init__(self, shape, calculated, stress_inputs):
        self._shape = shape
        self._calculated = calculated
        self._stress_inputs = stress_inputs

    def _made(self, name):
        """The attribute `name` from the calculated elements."""
        calculated = self._calculated
        if name == "valid":
            return calculated.flag("valid")
        if name == "warnings":
            return calculated.warnings()
        if name == "message" or name in self._text_names:
            return calculated.texts(name)
        if name in self._flag_names:
            # A flag comes as 1 or 0, and NaN where it has no value (it is then not set).
            values = np.asarray(calculated.number(name)) == 1.0
            return bool(values) if self._shape == () else values
        return calculated.number(name)

    def _circular(self):
        """Whether each element's stress field is the axisymmetric one, in the call's shape."""
        return np.asarray(self._calculated.flag("circular", keep=True)).reshape(self._shape)

    @classmethod
    def _lazy_attributes(cls):
        for name in cls._names():
            setattr(cls, name, _Lazy(name))
        return cls

    @property
    def shape(self) -> tuple[int, ...]:
        """The broadcast shape of the arguments."""
        return self._shape

    @classmethod
    def _names(cls):
        return cls._numbers + cls._per_body + cls._text_names + cls._flag_names + ("valid", "message", "warnings")

    def as_dict(self) -> dict:
        """All result attributes by name."""
        return {name: getattr(self, name) for name in self._names()}

    def __repr__(self):
        if self._shape == ():
            inner = ", ".join(f"{name}={getattr(self, name)!r}" for name in self._names())
        else:
            valid = int(np.count_nonzero(self.valid))
            inner = f"shape={self._shape}, valid={valid} of {math.prod(self._shape)}"
        return f"{type(self).__name__}({inner})"


class PointContactResult(_Result):
    """Results of :func:`point_contact` (SI units).

    Attributes:
        a, b: semi-axes of the contact ellipse, m; a is the larger one.
        b_over_a: axis ratio b/a (1 for a circular contact).
        p0: maximum contact pressure, Pa.
        p_mean: mean contact pressure, Pa.
        approach: approach of the two bodies (impression), including roughness, m.
        stiffness: normal contact stiffness, N/m.
        energy: elastic energy stored in the contact, J.
        tangential_stiffness: (Cx, Cy), tangential stiffness along the x and y
            directions of the bodies, N/m; NaN where friction acts (sliding, partial slip).
        shear_max, shear_depth: per body, the largest shear stress below the surface, Pa,
            and its depth below the surface, m (NaN with ``maxima=False``).
        mises_max, mises_depth: per body, the largest von Mises stress, Pa, and its depth, m
            (NaN with ``maxima=False``).
        tensile: per body, the tensile surface stress at the end of the a axis and of the b
            axis (the latter with the tangential traction), Pa; shape (..., 2, 2). With
            ``slip="none"`` the one at the end of b is NaN, where it is unbounded; the one at the
            end of a keeps its normal-load value (the traction along b adds nothing there).
        stick_a, stick_b: with ``slip="partial"`` or ``"none"``, the semi-axes of the stick
            zone along a and b, m (0 when the force makes the contact slide); NaN otherwise.
        tangential_displacement: the tangential displacement under the force, m (at the
            onset of sliding when the force reaches friction x Fn).
        tangential_stiffness_at_load: dQ/d(displacement) at the force, N/m.
        fretting_energy: energy dissipated per cycle of a force oscillating between
            -tangential_force and +tangential_force, J (0 without slip).
        film_central, film_min: with a lubricant film (a speed, ``eta0`` and ``alpha`` given), the
            central and minimum film thickness of the elastohydrodynamic contact, m
            (isothermal, fully flooded, Newtonian); NaN without a film.
            Hamrock-Dowson; an ellipticity ratio k (the semi-axis across the entrainment over
            the one along it) outside 1 to 8, where the fits were made, adds a warning.
        film_lambda: the film parameter h_min / sqrt(Rq1^2 + Rq2^2) with Rq = 1.25 Ra of
            ``film_Ra1`` and ``film_Ra2`` (Gaussian surfaces); NaN for two smooth surfaces.
        film_regime: the lubrication regime the film parameter suggests: "boundary" (below
            1), "mixed" (1 to 3) or "full film" (above 3); "" without one.
        film_message: why a film that was asked for has no value (a film argument out of its
            domain, "Viscosity must be more than 0."); "" otherwise. The contact's own results
            stand.
        safety_factor: per body, ``sigma_max1``/``sigma_max2`` over the von Mises maximum; NaN
            for a body without an allowed stress.
        force_at_allowed: per body, the normal force at which the von Mises maximum reaches
            the allowed stress, N: Fn S^3 (p0 grows as Fn^(1/3)); with sliding friction at the same
            coefficient, and partial or no slip at the same ratio tangential_force / Fn, the
            stress field keeps its shape, so the scaling holds. With roughness the force is
            solved for with the roughness correction; NaN where the roughness refuses it.
            Without slip on a rough contact the field changes its shape with the force: the
            contact is calculated again at trial forces until the maximum is the allowed stress.
        safety_factor_tresca, force_at_allowed_tresca: the same by the Tresca stress, twice
            the shear maximum.
        valid: whether the case was calculated.
        message: why it was not ("" when valid).
        warnings: the window's validity texts for the case (list of str per element),
            as calvoro-cli lists them: the contact size against the radii, roughness
            too high (the numbers are then less reliable), the von Mises stress above
            ``sigma_max1``/``sigma_max2``. A failed calculation can carry them as well.
    """

    _numbers = _attributes("point", (1,))
    _per_body = _attributes("point", (2,))
    _kind = "point"

    @classmethod
    def _names(cls):
        return super()._names()[:-3] + ("tensile", "valid", "message", "warnings")


class LineContactResult(_Result):
    """Results of :func:`line_contact` (SI units).

    Attributes:
        b: half width of the contact band, m.
        p0: maximum contact pressure, Pa.
        approach: approach of the points at D1 in body 1 and D2 in body 2, m; NaN without
            D1 and D2 or with a concave body.
        stiffness: normal contact stiffness, N/m (NaN where the approach is).
        energy: elastic energy stored in the contact, J (NaN where the approach is).
        shear_max, shear_depth: per body, the largest shear stress below the surface, Pa,
            and its depth, m (NaN with ``maxima=False``).
        mises_max, mises_depth: per body, the largest von Mises stress, Pa, and its depth, m
            (NaN with ``maxima=False``).
        tensile: tensile surface stress at the trailing edge under the tangential traction,
            Pa (0 without friction; NaN with ``slip="none"``, where it is unbounded).
        stick_half_width: with ``slip="partial"`` or ``"none"``, the half width of the stick
            band, m; NaN otherwise.
        tangential_displacement, tangential_stiffness_at_load: the tangential displacement
            (m) and dQ/d(displacement) (N/m) at the force, measured against the points at D1
            and D2 as the approach is; NaN without D1 and D2.
        fretting_energy: energy dissipated per cycle of a force oscillating between
            -tangential_force and +tangential_force, J.
        film_central, film_min: with a lubricant film (a speed, ``eta0`` and ``alpha`` given), the
            central and minimum film thickness of the elastohydrodynamic contact, m
            (isothermal, fully flooded, Newtonian); NaN without a film.
            Pan-Hamrock.
        film_min_dh: the Dowson-Higginson minimum film beside it, m.
        film_lambda: the film parameter h_min / sqrt(Rq1^2 + Rq2^2) with Rq = 1.25 Ra of
            ``film_Ra1`` and ``film_Ra2`` (Gaussian surfaces); NaN for two smooth surfaces.
        film_regime: the lubrication regime the film parameter suggests: "boundary" (below
            1), "mixed" (1 to 3) or "full film" (above 3); "" without one.
        film_message: why a film that was asked for has no value (a film argument out of its
            domain, "Viscosity must be more than 0."); "" otherwise. The contact's own results
            stand.
        safety_factor: per body, ``sigma_max1``/``sigma_max2`` over the von Mises maximum; NaN
            for a body without an allowed stress.
        force_at_allowed: per body, the normal force at which the von Mises maximum reaches
            the allowed stress, N: Fn S^2 (p0 grows as Fn^(1/2)); with sliding friction at the same
            coefficient, and partial or no slip at the same ratio tangential_force / Fn, the
            stress field keeps its shape, so the scaling holds. With roughness the force is
            solved for with the roughness correction; NaN where the roughness refuses it.
            Without slip on a rough contact the field changes its shape with the force: the
            contact is calculated again at trial forces until the maximum is the allowed stress.
        safety_factor_tresca, force_at_allowed_tresca: the same by the Tresca stress, twice
            the shear maximum.
        valid, message, warnings: as for :class:`PointContactResult`; the warnings
            also judge D1 and D2 (too low against b, beyond their radius) when given.
    """

    _numbers = _attributes("line", (1, 4))
    _per_body = _attributes("line", (2,))
    _kind = "line"


_documented(PointContactResult, "point")._lazy_attributes()
_documented(LineContactResult, "line")._lazy_attributes()


_POINT_ARGUMENTS = (
    "R1x", "R1y", "R2x", "R2y", "E1", "nu1", "E2", "nu2", "Fn", "angle", "Ra1", "Ra2", "friction",
    "sigma_max1", "sigma_max2", "tangential_force",
)  # fmt: skip
_LINE_ARGUMENTS = (
    "R1", "R2", "E1", "nu1", "E2", "nu2", "Fn", "length", "D1", "D2", "Ra1", "Ra2", "friction",
    "sigma_max1", "sigma_max2", "tangential_force",
)  # fmt: skip


def point_contact(
    R1x,
    R1y,
    R2x,
    R2y,
    E1,
    nu1,
    E2,
    nu2,
    Fn,
    angle=0.0,
    Ra1=0.0,
    Ra2=0.0,
    friction=0.0,
    sigma_max1=None,
    sigma_max2=None,
    tangential_force=0.0,
    slip="full",
    maxima=True,
    speed=None,
    speed1=None,
    speed2=None,
    eta0=None,
    alpha=None,
    entrainment="b",
    film_Ra1=0.0,
    film_Ra2=0.0,
    entrainment_angle=0.0,
    film_beta=0.0,
    oil_conductivity=0.14,
    flash_friction=None,
    bulk_temperature=40.0,
    temperature_limit=None,
    conductivity1=46.0,
    conductivity2=46.0,
    density1=7850.0,
    density2=7850.0,
    specific_heat1=475.0,
    specific_heat2=475.0,
) -> PointContactResult:
    """Point (circular or elliptical) contact of two bodies with double curvature.

    Args:
        R1x, R1y: principal radii of body 1 in its x and y directions, m (negative:
            concave; ``math.inf``: flat, only R1y).
        R2x, R2y: principal radii of body 2, m (``math.inf``: flat; R1y and R2y not
            both). The signs and flat radii must form one of the window's contact types,
            else the case gets "Invalid combination of radii.".
        E1, E2: Young's moduli, Pa.
        nu1, nu2: Poisson's ratios (0 < nu <= 0.5).
        Fn: normal force, N.
        angle: angle between the principal planes of body 1 and body 2, degrees
            (-360 to 360).
        Ra1, Ra2: arithmetic mean surface roughness, m.
        friction: coefficient of friction of a sliding tangential force (full slip);
            0 for no tangential force.
        sigma_max1, sigma_max2: allowed stress of each body, Pa, for the validity
            warnings and the strength margins; None when not given.
        tangential_force: the tangential force of ``slip="partial"`` and ``slip="none"``, N; it acts
            along the smaller semi-axis b.
        slip: ``"full"`` (sliding with ``friction``, as before), ``"partial"`` (partial
            slip under ``tangential_force`` with ``friction``; from friction x Fn on the
            contact slides, with the full-slip results and a warning) or ``"none"`` (no
            slip, no friction limit). One option for the whole call.
        maxima: ``False`` leaves out the subsurface maxima: ``shear_max``, ``shear_depth``,
            ``mises_max`` and ``mises_depth`` are NaN and are not computed (nor the warning of a
            von Mises stress above ``sigma_max1``/``sigma_max2``), so a case costs little more
            than its contact ellipse, pressure, approach, stiffness and energy. One option for
            the whole call.
        speed: the mean entrainment speed u of the lubricant film, m/s (both surfaces at it);
            or ``speed1`` and ``speed2``, the surface speeds of body 1 and body 2 relative to
            the contact, m/s, u = (speed1 + speed2) / 2. A speed, ``eta0`` and ``alpha``
            together ask for the film; without them the film attributes are NaN.
        eta0: dynamic viscosity of the lubricant at the inlet, at atmospheric pressure, Pa s.
        alpha: pressure-viscosity coefficient of the lubricant, 1/Pa.
        entrainment: ``"b"`` (the surfaces move along the smaller semi-axis b, across the long
            axis of the ellipse, as in ball bearings; the default), ``"a"`` or ``"angle"``
            (Chittenden et al. 1985, at ``entrainment_angle``). One option for the whole call.
        film_Ra1, film_Ra2: roughness Ra of the surfaces for the film parameter, m (the dry
            contact's ``Ra1`` and ``Ra2`` are a correction of their own and stay as they are).
        entrainment_angle: with ``entrainment="angle"``, the direction of entrainment in degrees
            from b toward a.
        film_beta: the lubricant's temperature-viscosity coefficient -d ln(eta)/dT, 1/K: with it
            the film is also given with Gupta et al.'s (1992) thermal reduction
            (``film_thermal_factor``, ``film_central_thermal``, ``film_min_thermal``), and the
            film parameter and regime follow the reduced film; 0 (the default) for none.
        oil_conductivity: the lubricant's thermal conductivity, W/(m K) (default 0.14).
        flash_friction: the friction coefficient of the sliding contact: asks for the contact
            temperature (``flash_temperature``, Blok's with Tian & Kennedy's (1994) sources,
            ``contact_temperature``, ``peclet``, ``above_limit``); None (the default) for none.
        bulk_temperature: the bodies' temperature outside the contact, degrees C (default 40).
        temperature_limit: the contact temperature allowed, degrees C (``above_limit``); None
            (also as an element) for none.
        conductivity1, conductivity2, density1, density2, specific_heat1, specific_heat2: the
            bodies' thermal conductivity, W/(m K), density, kg/m^3, and specific heat,
            J/(kg K); the defaults are bearing steel's 46, 7850 and 475.

    Returns:
        PointContactResult with arrays of the broadcast shape of the arguments.
    """
    mode = _slip_mode(slip)
    entrain = _entrainment(entrainment)
    thermal = (entrainment_angle,) + (film_beta, oil_conductivity, flash_friction, bulk_temperature, temperature_limit, conductivity1, conductivity2,
         density1, density2, specific_heat1, specific_heat2)
    film, flash, film_names, film_values = _film_inputs(speed, speed1, speed2, eta0, alpha, film_Ra1, film_Ra2, thermal)
    shape, flat, masked = _flat_inputs(
        _POINT_ARGUMENTS + film_names,
        (R1x, R1y, R2x, R2y, E1, nu1, E2, nu2, Fn, angle, Ra1, Ra2, friction, sigma_max1, sigma_max2, tangential_force)
        + film_values,
    )
    data = _calculate(_calvoro.point_contact, flat, (mode, bool(maxima), film, entrain, flash), masked)
    n = math.prod(shape)
    stress_inputs = ((_per_case(flat[5], n), _per_case(flat[7], n)), _per_case(flat[12], n))
    result = PointContactResult(shape, _Calculated(data, shape, *masked), stress_inputs)
    result._slip = slip
    return result


def line_contact(
    R1,
    R2,
    E1,
    nu1,
    E2,
    nu2,
    Fn,
    length,
    D1=None,
    D2=None,
    Ra1=0.0,
    Ra2=0.0,
    friction=0.0,
    sigma_max1=None,
    sigma_max2=None,
    tangential_force=0.0,
    slip="full",
    maxima=True,
    speed=None,
    speed1=None,
    speed2=None,
    eta0=None,
    alpha=None,
    film_Ra1=0.0,
    film_Ra2=0.0,
    film_beta=0.0,
    oil_conductivity=0.14,
    flash_friction=None,
    bulk_temperature=40.0,
    temperature_limit=None,
    conductivity1=46.0,
    conductivity2=46.0,
    density1=7850.0,
    density2=7850.0,
    specific_heat1=475.0,
    specific_heat2=475.0,
) -> LineContactResult:
    """Line contact of two parallel cylinders (or a cylinder on a plane or in a bore).

    Args:
        R1, R2: radii of body 1 and body 2 in the plane of curvature, m (negative:
            concave, one body at most; ``math.inf``: body 2 flat, with body 1 convex).
        E1, E2: Young's moduli, Pa.
        nu1, nu2: Poisson's ratios (0 < nu <= 0.5).
        Fn: normal force, N.
        length: length of the contact, m.
        D1, D2: distances in body 1 and body 2 between which the approach is measured,
            m; without them the approach, stiffness and energy are NaN.
        Ra1, Ra2: arithmetic mean surface roughness, m.
        friction: coefficient of friction of a sliding tangential force (full slip);
            0 for no tangential force.
        sigma_max1, sigma_max2: allowed stress of each body, Pa, for the validity
            warnings and the strength margins; None when not given.
        tangential_force: the tangential force of ``slip="partial"`` and ``slip="none"``, N on the
            whole length, across the band.
        slip: ``"full"`` (sliding with ``friction``, as before), ``"partial"`` (partial
            slip under ``tangential_force`` with ``friction``; from friction x Fn on the
            contact slides, with the full-slip results and a warning) or ``"none"`` (no
            slip, no friction limit). One option for the whole call.
        maxima: ``False`` leaves out the subsurface maxima: ``shear_max``, ``shear_depth``,
            ``mises_max`` and ``mises_depth`` are NaN (nor is a von Mises stress above
            ``sigma_max1``/``sigma_max2`` warned of). One option for the whole call.
        speed: the mean entrainment speed u of the lubricant film, m/s (both surfaces at it);
            or ``speed1`` and ``speed2``, the surface speeds of body 1 and body 2 relative to
            the contact, m/s, u = (speed1 + speed2) / 2. A speed, ``eta0`` and ``alpha``
            together ask for the film; without them the film attributes are NaN.
        eta0: dynamic viscosity of the lubricant at the inlet, at atmospheric pressure, Pa s.
        alpha: pressure-viscosity coefficient of the lubricant, 1/Pa.
        film_Ra1, film_Ra2: roughness Ra of the surfaces for the film parameter, m (the dry
            contact's ``Ra1`` and ``Ra2`` are a correction of their own and stay as they are).
        film_beta: the lubricant's temperature-viscosity coefficient -d ln(eta)/dT, 1/K: with it
            the film is also given with Gupta et al.'s (1992) thermal reduction
            (``film_thermal_factor``, ``film_central_thermal``, ``film_min_thermal``), and the
            film parameter and regime follow the reduced film; 0 (the default) for none.
        oil_conductivity: the lubricant's thermal conductivity, W/(m K) (default 0.14).
        flash_friction: the friction coefficient of the sliding contact: asks for the contact
            temperature (``flash_temperature``, Blok's with Tian & Kennedy's (1994) sources,
            ``contact_temperature``, ``peclet``, ``above_limit``); None (the default) for none.
        bulk_temperature: the bodies' temperature outside the contact, degrees C (default 40).
        temperature_limit: the contact temperature allowed, degrees C (``above_limit``); None
            (also as an element) for none.
        conductivity1, conductivity2, density1, density2, specific_heat1, specific_heat2: the
            bodies' thermal conductivity, W/(m K), density, kg/m^3, and specific heat,
            J/(kg K); the defaults are bearing steel's 46, 7850 and 475.

    Returns:
        LineContactResult with arrays of the broadcast shape of the arguments.
    """
    mode = _slip_mode(slip)
    # A line contact is entrained across its line: no angle.
    thermal = (0.0,) + (film_beta, oil_conductivity, flash_friction, bulk_temperature, temperature_limit, conductivity1, conductivity2,
         density1, density2, specific_heat1, specific_heat2)
    film, flash, film_names, film_values = _film_inputs(speed, speed1, speed2, eta0, alpha, film_Ra1, film_Ra2, thermal)
    shape, flat, masked = _flat_inputs(
        _LINE_ARGUMENTS + film_names,
        (R1, R2, E1, nu1, E2, nu2, Fn, length, D1, D2, Ra1, Ra2, friction, sigma_max1, sigma_max2, tangential_force)
        + film_values,
    )
    data = _calculate(_calvoro.line_contact, flat, (mode, bool(maxima), film, flash), masked)
    n = math.prod(shape)
    stress_inputs = ((_per_case(flat[3], n), _per_case(flat[5], n)), _per_case(flat[12], n))
    result = LineContactResult(shape, _Calculated(data, shape, *masked), stress_inputs)
    result._slip = slip
    return result


class Stress(NamedTuple):
    """The six stress components at points below a contact, Pa (tension positive).

    For a point contact x runs along the semi-axis a of the contact ellipse, y along b and
    z into the body; for a line contact x runs across the contact band, y along the
    cylinders and z into the body.
    """

    sigma_x: np.ndarray
    sigma_y: np.ndarray
    sigma_z: np.ndarray
    tau_xy: np.ndarray
    tau_yz: np.ndarray
    tau_xz: np.ndarray

    @property
    def von_mises(self):
        """Von Mises equivalent stress of the six components, Pa."""
        sx, sy, sz, txy, tyz, txz = (np.asarray(c) for c in self)
        value = np.sqrt(
            0.5 * ((sx - sy) ** 2 + (sy - sz) ** 2 + (sz - sx) ** 2) + 3.0 * (txy**2 + tyz**2 + txz**2)
        )
        return value.item() if value.ndim == 0 else value


def stress(result, x, y, z, body=1) -> Stress:
    """Stresses at points below a calculated contact.

    The normal pressure of the contact and, when the result was calculated with friction,
    a sliding traction of the friction coefficient times the pressure (full slip). The
    traction acts in +y (along b) for a point contact and in +x for a line contact, so the
    trailing edge, where the surface is in tension, lies at y = -b or x = -b.

    Args:
        result: a result of :func:`point_contact` or :func:`line_contact`.
        x, y, z: coordinates of the points, m, with z >= 0 the depth below the surface
            (for a point contact x along a, y along b; for a line contact x across the
            band, y along the cylinders, which does not change the stresses). The stresses
            are those at the depth asked, also just below the surface, where they change
            fastest.
        body: 1 or 2, the body whose Poisson's ratio applies.

    Returns:
        Stress of arrays with the broadcast shape of the result and x, y, z; NaN for
        points above the surface and for cases that are not valid.
    """
    # A whole number (Python's or numpy's): 1.0 and True are no body's number, though they equal 1.
    if isinstance(body, (bool, np.bool_)) or not isinstance(body, numbers.Integral) or body not in (1, 2):
        raise ValueError(f"body must be 1 or 2, not {body!r}")
    body = int(body)
    if not isinstance(result, (PointContactResult, LineContactResult)):
        raise TypeError("result must come from point_contact or line_contact")
    if getattr(result, "_slip", "full") != "full":
        raise ValueError('stress() gives the normal load with sliding friction only, not slip="partial" or "none"')
    shape = result.shape
    # A masked point is not calculated: NaN, as for a point above the surface.
    points = [_number_array(name, v) for name, v in (("x", x), ("y", y), ("z", z))]
    xs, ys, zs = (a if m is None else np.where(m, np.nan, a) for a, m in points)
    for name, v in (("x", xs), ("y", ys), ("z", zs)):
        try:
            np.broadcast_shapes(shape, v.shape)
        except ValueError:
            raise ValueError(f"{name} of shape {v.shape} does not broadcast against the result's shape {shape}") from None
    out_shape = np.broadcast_shapes(shape, _broadcast_shape(("x", "y", "z"), (xs, ys, zs)))
    n = math.prod(out_shape)

    def spread(values, own_shape):
        return np.ascontiguousarray(np.broadcast_to(np.reshape(values, own_shape), out_shape)).reshape(n)

    if isinstance(result, PointContactResult):
        nu, mu = result._stress_inputs
        columns = (result.a, result.b, result.p0, nu[body - 1], mu, result._circular().astype(np.float64))
        values = _calvoro.point_stress(*(spread(c, shape) for c in columns), *(spread(v, v.shape) for v in (xs, ys, zs)))
    else:
        nu, mu = result._stress_inputs
        columns = (result.b, result.p0, nu[body - 1], mu)
        values = _calvoro.line_stress(*(spread(c, shape) for c in columns), *(spread(v, v.shape) for v in (xs, zs)))
    values = values.reshape(out_shape + (6,))
    return Stress(*(_shaped(values[..., k], out_shape) for k in range(6)))


# The profiled contact: the numerical solver for finite, profiled and misaligned bodies.

_PROFILED_SCALARS = (
    "p_max", "p_max_x", "p_max_y", "p_middle", "edge_to_middle", "line_p0", "line_b", "half_width_x",
    "half_width_y", "area", "approach", "stiffness", "force", "residual",
)  # fmt: skip
_PROFILED_ARRAYS = (
    "x", "y", "pressure", "axis_pressure", "load_per_length", "outline_y", "outline_x_min", "outline_x_max",
    "depth", "section_x", "section_y",
)  # fmt: skip
_PROFILED_MEASURES = ("mises", "tresca", "shear", "orthogonal_shear")


class ProfiledContactResult:
    """Results of :func:`profiled_contact` (SI units: m, N, Pa, N/m; x across the roller, the
    rolling direction, y along its axis from the middle of its length, depths positive below
    the surface). A contact that could not be solved has ``valid == False``, its reason in
    ``message``, NaN in its numbers and empty arrays.

    Attributes:
        valid: True when solved.
        message: Why not ("" when valid): a profile table out of order (its line), a tilt that
            lifts the roller off, a length of 0, a grid the machine's memory cannot hold, ...
        warnings: Remarks on an answer (a von Mises maximum on the deepest level computed).
        x, y: The cells' centres, m: (nx,) and (ny,).
        pressure: The pressure on the grid, Pa: (nx, ny), ``pressure[i, j]`` at ``x[i], y[j]``.
        p_max, p_max_x, p_max_y: The largest pressure, Pa, and its place, m.
        p_middle: The pressure in the middle of the length on the row through the contact's middle, Pa.
        edge_to_middle: ``p_max / p_middle`` (NaN when the middle carries none).
        axis_pressure: The pressure along the axis through the middle of the contact, (ny,), Pa.
        load_per_length: The load per unit length q(y), (ny,), N/m.
        line_p0, line_b: The Hertz line contact of the force over the roller's length: p0, Pa,
            and half width, m (NaN for two unbounded bodies).
        half_width_x, half_width_y: Half extents of the contact through the largest pressure, m.
        area: Contact area, m^2.
        approach: Approach of the bodies, m.
        stiffness: Normal contact stiffness, N/m.
        force: The force the pressure carries, N.
        iterations, residual: Iterations of the conjugate gradient and its last relative change.
        outline_y, outline_x_min, outline_x_max: The contact's outline, per grid row in contact, m.
        depth: The depth levels of the stresses, (levels,), m.
        section_x, section_y: Positions of the sections through the largest pressure: across the
            axis (along x) and along it (along y), m.
        mises_across, mises_along: Von Mises stress on the two sections, (2, levels, positions):
            body 1, body 2; likewise ``tresca_*`` (sigma1 - sigma3), ``shear_*`` (half Tresca)
            and ``orthogonal_shear_*`` (tau_xz), Pa.
        mises_max, mises_depth: Per body the largest von Mises stress in the whole field, Pa,
            and its depth, m: (2,); ``mises_position`` (2, 3) its x, y and depth; likewise for
            tresca, shear and orthogonal_shear (its largest magnitude).
    """

    def __init__(self, data):
        self.valid = bool(data["valid"])
        self.message = str(data["message"])
        self.warnings = list(data["warnings"])
        for name in _PROFILED_SCALARS:
            setattr(self, name, float(data[name]))
        self.iterations = int(data["iterations"])
        for name in _PROFILED_ARRAYS:
            setattr(self, name, np.asarray(data[name]))
        for measure in _PROFILED_MEASURES:
            for part in ("across", "along", "max", "position"):
                name = f"{measure}_{part}"
                setattr(self, name, np.asarray(data[name]))
            setattr(self, f"{measure}_depth", np.asarray(data[f"{measure}_position"])[:, 2].copy())

    def _names(self):
        names = ["valid", "message", "warnings", *_PROFILED_SCALARS, "iterations", *_PROFILED_ARRAYS]
        for measure in _PROFILED_MEASURES:
            names += [f"{measure}_{part}" for part in ("across", "along", "max", "depth", "position")]
        return tuple(names)

    def as_dict(self) -> dict:
        """All result attributes by name."""
        return {name: getattr(self, name) for name in self._names()}

    def __repr__(self):
        if not self.valid:
            return f"ProfiledContactResult(valid=False, message={self.message!r})"
        return (f"ProfiledContactResult(valid=True, p_max={self.p_max!r}, grid={self.pressure.shape}, "
                f"approach={self.approach!r})")  # fmt: skip


def _profile_text(profile):
    """The profile as the JSON text of a case's "profile" member."""
    if profile is None:
        return ""
    if isinstance(profile, str):
        return profile
    if isinstance(profile, dict):
        try:
            return json.dumps(profile, allow_nan=False)
        except (TypeError, ValueError) as e:
            raise ValueError(f"profile cannot be written as JSON: {e}") from None
    raise TypeError(f"profile must be a dict (or its JSON text) or None, not {type(profile).__name__}")


def profiled_contact(
    R1x, R1y, R2x, R2y, E1, nu1, E2, nu2, Fn, profile=None, angle=0.0, length=None, maxima=True
) -> ProfiledContactResult:
    """One contact of real bodies solved numerically (SI units).

    Both bodies are elastic half-spaces; the pressure on a regular grid of cells follows from
    the constrained conjugate gradient of Polonsky & Keer (1999) with the displacements of
    uniform pressure on each cell (Love 1929) convolved by FFT, and the stresses below the
    surface from the closed-form stresses of each cell, one depth level at a time. It is the
    same run, with the same numbers, as ``calvoro-cli``'s ``profile`` member.

    Args:
        R1x, R1y, R2x, R2y: Principal radii of body 1 and 2, m (``math.inf`` flat, negative
            concave), as for :func:`point_contact`; with a ``length`` (a line contact) only R1x
            and R2x count.
        E1, nu1, E2, nu2: Young's moduli (Pa) and Poisson's ratios.
        Fn: Normal force, N.
        profile: The profiled bodies as a dict (or its JSON text), in the form of the
            ``profile`` member of a case file and of a ``calvoro-cli`` line, e.g.
            ``{"body1": {"kind": "crowned", "length": 0.02, "crownRadius": 1.0,
            "straightLength": 0.01}, "tilt": 0.0, "resolution": "normal"}``. A body's kind is
            "none" (unbounded), "straight", "cornerRadius", "chamfer", "crowned", "lundberg",
            "johnsGohar" or "table" (``"table": [[position, drop], ...]``); a body may carry a
            ``heightMap``. None: two unbounded bodies (the Hertz check).
        angle: Angle between the principal planes, degrees (point contact).
        length: A line contact's length, m (the roller's length where its profile gives none);
            None for a point contact.
        maxima: False: without the stresses below the surface (faster).

    Returns:
        ProfiledContactResult. A profile the solver cannot take gives ``valid == False`` and
        its reason in ``message``; a profile that is not of the case file's form raises a
        ValueError naming its member.
    """
    given = {"R1x": R1x, "R1y": R1y, "R2x": R2x, "R2y": R2y, "E1": E1, "nu1": nu1, "E2": E2, "nu2": nu2, "Fn": Fn,
               "angle": angle}  # fmt: skip
    values = {}
    for name, value in given.items():
        if isinstance(value, np.ndarray) and value.shape == ():
            value = value.item()
        if isinstance(value, np.ndarray):
            raise TypeError(f"{name} must be one number: profiled_contact solves one contact per call")
        values[name] = _element(name, value, False)
    line_length = math.nan if length is None else _element("length", length, False)
    if not isinstance(maxima, (bool, np.bool_)):
        raise TypeError(f"maxima must be True or False, not {type(maxima).__name__}")
    data = _calvoro.profiled_contact(**values, length=line_length, profile=_profile_text(profile), maxima=bool(maxima))
    return ProfiledContactResult(data)

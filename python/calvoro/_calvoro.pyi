# The extension module behind the calvoro package: flat float64 vectors of one length in (for
# point_contact and line_contact, a vector of one element stands for every case), one case (or
# point) per element; `calculated` lists the cases to calculate in increasing order (None: all),
# and the results hold those cases only: a number array per attribute, and per text attribute
# (message, warnings, film_regime, film_message) the distinct texts (lists) and a code per case.
# Use the calvoro package; these are its building blocks.
from typing import Any

import numpy as np
import numpy.typing as npt

_Vector = npt.NDArray[np.float64]

__version__: str

def point_contact(
    R1x: _Vector,
    R1y: _Vector,
    R2x: _Vector,
    R2y: _Vector,
    E1: _Vector,
    nu1: _Vector,
    E2: _Vector,
    nu2: _Vector,
    Fn: _Vector,
    angle: _Vector,
    Ra1: _Vector,
    Ra2: _Vector,
    friction: _Vector,
    sigma_max1: _Vector,
    sigma_max2: _Vector,
    tangential_force: _Vector,
    speed1: _Vector,
    speed2: _Vector,
    eta0: _Vector,
    alpha: _Vector,
    film_Ra1: _Vector,
    film_Ra2: _Vector,
    entrainment_angle: _Vector,
    film_beta: _Vector,
    oil_conductivity: _Vector,
    flash_friction: _Vector,
    bulk_temperature: _Vector,
    temperature_limit: _Vector,
    conductivity1: _Vector,
    conductivity2: _Vector,
    density1: _Vector,
    density2: _Vector,
    specific_heat1: _Vector,
    specific_heat2: _Vector,
    slip: int,
    maxima: bool,
    film: bool,
    entrainment: int,
    flash: bool,
    calculated: npt.NDArray[np.int64] | None,
) -> dict[str, Any]: ...
def line_contact(
    R1: _Vector,
    R2: _Vector,
    E1: _Vector,
    nu1: _Vector,
    E2: _Vector,
    nu2: _Vector,
    Fn: _Vector,
    length: _Vector,
    D1: _Vector,
    D2: _Vector,
    Ra1: _Vector,
    Ra2: _Vector,
    friction: _Vector,
    sigma_max1: _Vector,
    sigma_max2: _Vector,
    tangential_force: _Vector,
    speed1: _Vector,
    speed2: _Vector,
    eta0: _Vector,
    alpha: _Vector,
    film_Ra1: _Vector,
    film_Ra2: _Vector,
    entrainment_angle: _Vector,
    film_beta: _Vector,
    oil_conductivity: _Vector,
    flash_friction: _Vector,
    bulk_temperature: _Vector,
    temperature_limit: _Vector,
    conductivity1: _Vector,
    conductivity2: _Vector,
    density1: _Vector,
    density2: _Vector,
    specific_heat1: _Vector,
    specific_heat2: _Vector,
    slip: int,
    maxima: bool,
    film: bool,
    flash: bool,
    calculated: npt.NDArray[np.int64] | None,
) -> dict[str, Any]: ...
def warning_lists(lists: list[list[str]], codes: npt.NDArray[np.uint32]) -> npt.NDArray[np.object_]: ...
def point_stress(
    a: _Vector,
    b: _Vector,
    p0: _Vector,
    nu: _Vector,
    mu: _Vector,
    circular: _Vector,
    x: _Vector,
    y: _Vector,
    z: _Vector,
) -> npt.NDArray[np.float64]: ...
def line_stress(
    b: _Vector, p0: _Vector, nu: _Vector, mu: _Vector, x: _Vector, z: _Vector
) -> npt.NDArray[np.float64]: ...
def profiled_contact(
    R1x: float,
    R1y: float,
    R2x: float,
    R2y: float,
    E1: float,
    nu1: float,
    E2: float,
    nu2: float,
    Fn: float,
    angle: float,
    length: float,
    profile: str,
    maxima: bool,
) -> dict[str, Any]: ...

# Type stubs of the calvoro package. SI base units throughout (m, N, Pa, J, N/m); the angle
# between the principal planes in degrees. With scalar arguments only, the numbers are
# floats, per-body quantities arrays of shape (2,), valid a bool, message a str and
# warnings a list of str; with array arguments every attribute is an array of the broadcast
# shape (per-body quantities with a last axis of 2, tensile of a point contact with (2, 2)).
from typing import Any, NamedTuple, Optional, Union

import numpy as np
import numpy.typing as npt

_Arg = npt.ArrayLike
_OptionalArg = Optional[npt.ArrayLike]
_Number = Union[float, npt.NDArray[np.float64]]
_Flag = Union[bool, npt.NDArray[np.bool_]]
_Text = Union[str, npt.NDArray[np.str_]]
_Warnings = Union[list[str], npt.NDArray[np.object_]]

__version__: str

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

class PointContactResult:
    a: _Number  # larger semi-axis of the contact ellipse, m
    b: _Number  # smaller semi-axis, m
    b_over_a: _Number  # axis ratio b/a
    p0: _Number  # maximum contact pressure, Pa
    p_mean: _Number  # mean contact pressure, Pa
    approach: _Number  # approach of the bodies including roughness, m
    stiffness: _Number  # normal contact stiffness, N/m
    energy: _Number  # stored elastic energy, J
    tangential_stiffness: npt.NDArray[np.float64]  # (Cx, Cy) along the bodies' x and y, N/m
    shear_max: npt.NDArray[np.float64]  # per body, Pa
    shear_depth: npt.NDArray[np.float64]  # per body, depth below the surface, m
    mises_max: npt.NDArray[np.float64]  # per body, Pa
    mises_depth: npt.NDArray[np.float64]  # per body, m
    tensile: npt.NDArray[np.float64]  # [..., body, end of a / end of b], Pa
    stick_a: _Number  # partial or no slip: stick-zone semi-axis along a, m (NaN when sliding)
    stick_b: _Number  # along b, m
    tangential_displacement: _Number  # m
    tangential_stiffness_at_load: _Number  # N/m
    fretting_energy: _Number  # J per cycle of a force oscillating +-tangential_force
    film_central: _Number  # central film thickness (Hamrock-Dowson), m; NaN without a film
    film_min: _Number  # minimum film thickness, m
    film_lambda: _Number  # film parameter h_min / sqrt(Rq1^2 + Rq2^2), Rq = 1.25 Ra
    safety_factor: npt.NDArray[np.float64]  # per body, sigma_max over the von Mises maximum (NaN without it)
    force_at_allowed: npt.NDArray[np.float64]  # per body, N: the force at which von Mises reaches sigma_max
    safety_factor_tresca: npt.NDArray[np.float64]  # per body, by the Tresca stress (2 x shear maximum)
    force_at_allowed_tresca: npt.NDArray[np.float64]  # per body, N
    film_regime: _Text  # "boundary", "mixed", "full film" by the film parameter; "" without one
    film_message: _Text  # why an asked-for film has no value; "" otherwise
    contact_area: _Number  # area of the contact, m^2: pi a b (point), 2 b L (line)
    film_sliding: _Number  # sliding speed u1 - u2, m/s
    film_slide_to_roll: _Number  # slide-to-roll ratio |u1 - u2| / u
    film_thermal_factor: _Number  # thermal reduction factor of the film (Gupta et al. 1992)
    film_central_thermal: _Number  # central film with the thermal factor, m
    film_min_thermal: _Number  # minimum film with the thermal factor, m
    flash_temperature: _Number  # flash temperature rise, K
    contact_temperature: _Number  # bulk plus flash temperature, degrees C
    peclet: npt.NDArray[np.float64]  # per body, the Peclet number of its surface
    above_limit: _Flag  # true where the contact temperature is above the limit given
    valid: _Flag  # the case was calculated
    message: _Text  # why not ("" when valid)
    warnings: _Warnings  # the window's validity texts (English), also of a failed calculation
    @property
    def shape(self) -> tuple[int, ...]: ...
    def as_dict(self) -> dict[str, Any]: ...

class LineContactResult:
    b: _Number  # half width of the contact band, m
    p0: _Number  # maximum contact pressure, Pa
    approach: _Number  # approach between D1 and D2, m (NaN without them or with a concave body)
    stiffness: _Number  # normal contact stiffness, N/m
    energy: _Number  # stored elastic energy, J
    tensile: _Number  # tensile stress at the trailing edge under sliding, Pa
    shear_max: npt.NDArray[np.float64]  # per body, Pa
    shear_depth: npt.NDArray[np.float64]  # per body, m
    mises_max: npt.NDArray[np.float64]  # per body, Pa
    mises_depth: npt.NDArray[np.float64]  # per body, m
    stick_half_width: _Number  # partial or no slip: stick-band half width, m
    tangential_displacement: _Number  # m, between D1 and D2 (NaN without them)
    tangential_stiffness_at_load: _Number  # N/m
    fretting_energy: _Number  # J
    film_central: _Number  # central film thickness (Pan-Hamrock), m; NaN without a film
    film_min: _Number  # minimum film thickness (Pan-Hamrock), m
    film_min_dh: _Number  # minimum film thickness (Dowson-Higginson), m
    film_lambda: _Number  # film parameter h_min / sqrt(Rq1^2 + Rq2^2), Rq = 1.25 Ra
    safety_factor: npt.NDArray[np.float64]  # per body, sigma_max over the von Mises maximum (NaN without it)
    force_at_allowed: npt.NDArray[np.float64]  # per body, N: the force at which von Mises reaches sigma_max
    safety_factor_tresca: npt.NDArray[np.float64]  # per body, by the Tresca stress (2 x shear maximum)
    force_at_allowed_tresca: npt.NDArray[np.float64]  # per body, N
    film_regime: _Text  # "boundary", "mixed", "full film" by the film parameter; "" without one
    film_message: _Text  # why an asked-for film has no value; "" otherwise
    contact_area: _Number  # area of the contact, m^2: pi a b (point), 2 b L (line)
    film_sliding: _Number  # sliding speed u1 - u2, m/s
    film_slide_to_roll: _Number  # slide-to-roll ratio |u1 - u2| / u
    film_thermal_factor: _Number  # thermal reduction factor of the film (Gupta et al. 1992)
    film_central_thermal: _Number  # central film with the thermal factor, m
    film_min_thermal: _Number  # minimum film with the thermal factor, m
    flash_temperature: _Number  # flash temperature rise, K
    contact_temperature: _Number  # bulk plus flash temperature, degrees C
    peclet: npt.NDArray[np.float64]  # per body, the Peclet number of its surface
    above_limit: _Flag  # true where the contact temperature is above the limit given
    valid: _Flag
    message: _Text
    warnings: _Warnings
    @property
    def shape(self) -> tuple[int, ...]: ...
    def as_dict(self) -> dict[str, Any]: ...

_Array = npt.NDArray[np.float64]

# One contact solved numerically; x across the roller (rolling direction), y along its axis,
# depths positive below the surface. Not valid: NaN numbers and empty arrays.
class ProfiledContactResult:
    valid: bool
    message: str  # why not valid; "" otherwise
    warnings: list[str]
    p_max: float  # largest pressure, Pa
    p_max_x: float  # its place, m
    p_max_y: float
    p_middle: float  # pressure in the middle of the length, Pa
    edge_to_middle: float  # p_max / p_middle
    line_p0: float  # Hertz line contact of the force over the roller's length, Pa
    line_b: float  # its half width, m
    half_width_x: float  # half extents of the contact through the largest pressure, m
    half_width_y: float
    area: float  # m^2
    approach: float  # m
    stiffness: float  # N/m
    force: float  # force the pressure carries, N
    residual: float  # last relative change of the pressure
    iterations: int
    x: _Array  # (nx,) cell centres, m
    y: _Array  # (ny,)
    pressure: _Array  # (nx, ny), Pa
    axis_pressure: _Array  # (ny,) along the axis through the middle of the contact, Pa
    load_per_length: _Array  # (ny,) N/m
    outline_y: _Array  # per grid row in contact, m
    outline_x_min: _Array
    outline_x_max: _Array
    depth: _Array  # (levels,) m
    section_x: _Array  # positions of the section across the axis, m
    section_y: _Array  # along the axis, m
    mises_across: _Array  # (2, levels, nx): body 1, body 2, Pa
    mises_along: _Array  # (2, levels, ny)
    mises_max: _Array  # (2,) Pa
    mises_depth: _Array  # (2,) m
    mises_position: _Array  # (2, 3): x, y, depth, m
    tresca_across: _Array
    tresca_along: _Array
    tresca_max: _Array
    tresca_depth: _Array
    tresca_position: _Array
    shear_across: _Array
    shear_along: _Array
    shear_max: _Array
    shear_depth: _Array
    shear_position: _Array
    orthogonal_shear_across: _Array  # tau_xz
    orthogonal_shear_along: _Array
    orthogonal_shear_max: _Array  # largest |tau_xz|
    orthogonal_shear_depth: _Array
    orthogonal_shear_position: _Array
    def as_dict(self) -> dict[str, Any]: ...

class Stress(NamedTuple):
    sigma_x: _Number  # Pa
    sigma_y: _Number
    sigma_z: _Number
    tau_xy: _Number
    tau_yz: _Number
    tau_xz: _Number
    @property
    def von_mises(self) -> _Number: ...

def point_contact(
    R1x: _Arg,  # m; negative: concave; never flat
    R1y: _Arg,  # m; math.inf: flat (not with R2y)
    R2x: _Arg,  # m; math.inf: flat
    R2y: _Arg,  # m; math.inf: flat
    E1: _Arg,  # Pa
    nu1: _Arg,
    E2: _Arg,  # Pa
    nu2: _Arg,
    Fn: _Arg,  # N
    angle: _Arg = 0.0,  # degrees
    Ra1: _Arg = 0.0,  # m
    Ra2: _Arg = 0.0,  # m
    friction: _Arg = 0.0,
    sigma_max1: _OptionalArg = None,  # Pa
    sigma_max2: _OptionalArg = None,  # Pa
    tangential_force: _Arg = 0.0,  # N, with slip "partial" or "none"
    slip: str = "full",  # "full", "partial" or "none"
    maxima: bool = True,  # False: geometry only, the subsurface maxima NaN
    speed: _OptionalArg = None,  # m/s, mean entrainment speed of the film (or speed1 and speed2)
    speed1: _OptionalArg = None,  # m/s, surface speed of body 1 relative to the contact
    speed2: _OptionalArg = None,  # m/s
    eta0: _OptionalArg = None,  # Pa s, viscosity at the inlet
    alpha: _OptionalArg = None,  # 1/Pa, pressure-viscosity coefficient
    entrainment: str = "b",  # "b" (across the long axis of the ellipse), "a" or "angle"
    film_Ra1: _Arg = 0.0,  # m, roughness of the film parameter
    film_Ra2: _Arg = 0.0,  # m
    entrainment_angle: _Arg = 0.0,  # degrees from b toward a, with entrainment "angle"
    film_beta: _Arg = 0.0,  # 1/K, -d ln(eta)/dT: the thermal reduction (0: none)
    oil_conductivity: _Arg = 0.14,  # W/(m K), the lubricant's
    flash_friction: _OptionalArg = None,  # friction coefficient: asks for the contact temperature
    bulk_temperature: _Arg = 40.0,  # degrees C, the bodies outside the contact
    temperature_limit: _OptionalArg = None,  # degrees C, the contact temperature allowed
    conductivity1: _Arg = 46.0,  # W/(m K), body 1 (bearing steel)
    conductivity2: _Arg = 46.0,  # W/(m K)
    density1: _Arg = 7850.0,  # kg/m^3
    density2: _Arg = 7850.0,  # kg/m^3
    specific_heat1: _Arg = 475.0,  # J/(kg K)
    specific_heat2: _Arg = 475.0,  # J/(kg K)
) -> PointContactResult: ...
def line_contact(
    R1: _Arg,  # m; negative: concave (not with R2 concave or flat)
    R2: _Arg,  # m; math.inf: body 2 flat
    E1: _Arg,  # Pa
    nu1: _Arg,
    E2: _Arg,  # Pa
    nu2: _Arg,
    Fn: _Arg,  # N
    length: _Arg,  # m
    D1: _OptionalArg = None,  # m
    D2: _OptionalArg = None,  # m
    Ra1: _Arg = 0.0,  # m
    Ra2: _Arg = 0.0,  # m
    friction: _Arg = 0.0,
    sigma_max1: _OptionalArg = None,  # Pa
    sigma_max2: _OptionalArg = None,  # Pa
    tangential_force: _Arg = 0.0,  # N on the whole length, with slip "partial" or "none"
    slip: str = "full",  # "full", "partial" or "none"
    maxima: bool = True,  # False: the subsurface maxima NaN
    speed: _OptionalArg = None,  # m/s, mean entrainment speed of the film (or speed1 and speed2)
    speed1: _OptionalArg = None,  # m/s, surface speed of body 1 relative to the contact
    speed2: _OptionalArg = None,  # m/s
    eta0: _OptionalArg = None,  # Pa s, viscosity at the inlet
    alpha: _OptionalArg = None,  # 1/Pa, pressure-viscosity coefficient
    film_Ra1: _Arg = 0.0,  # m, roughness of the film parameter
    film_Ra2: _Arg = 0.0,  # m
    film_beta: _Arg = 0.0,  # 1/K, -d ln(eta)/dT: the thermal reduction (0: none)
    oil_conductivity: _Arg = 0.14,  # W/(m K), the lubricant's
    flash_friction: _OptionalArg = None,  # friction coefficient: asks for the contact temperature
    bulk_temperature: _Arg = 40.0,  # degrees C, the bodies outside the contact
    temperature_limit: _OptionalArg = None,  # degrees C, the contact temperature allowed
    conductivity1: _Arg = 46.0,  # W/(m K), body 1 (bearing steel)
    conductivity2: _Arg = 46.0,  # W/(m K)
    density1: _Arg = 7850.0,  # kg/m^3
    density2: _Arg = 7850.0,  # kg/m^3
    specific_heat1: _Arg = 475.0,  # J/(kg K)
    specific_heat2: _Arg = 475.0,  # J/(kg K)
) -> LineContactResult: ...
def stress(
    result: Union[PointContactResult, LineContactResult],
    x: _Arg,  # m
    y: _Arg,  # m
    z: _Arg,  # m, depth below the surface
    body: int = 1,
) -> Stress: ...
def profiled_contact(
    R1x: float,  # m
    R1y: float,  # m; math.inf: flat (not used with a length)
    R2x: float,  # m; math.inf: flat
    R2y: float,  # m (not used with a length)
    E1: float,  # Pa
    nu1: float,
    E2: float,  # Pa
    nu2: float,
    Fn: float,  # N
    profile: Union[dict[str, Any], str, None] = None,  # a case's "profile" member
    angle: float = 0.0,  # degrees (point contact)
    length: Optional[float] = None,  # m: a line contact
    maxima: bool = True,  # False: without the stresses below the surface
) -> ProfiledContactResult: ...

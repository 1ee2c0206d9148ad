// calvoro-cli's options and its help text, which documents the input members, the output
// members under both sets of names, the CSV columns, the limits and the case files.
#include "cli/arguments.h"

#include "calvoro_version.h"
#include "cli/parallel.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace calvoro::cli {

// The text is written verbatim by readCommandLine with fputs, which adds no line break of its own,
// so the literal's final newline ends the output. The literal is a raw string with an empty
// delimiter, so it ends at the first close parenthesis followed by a double quote. Any text added
// here must not contain those two characters together, or the literal would stop there. The
// options described here are the ones readCommandLine matches below, so an option added there
// needs its line here as well.
const char* const kHelp = R"(Usage: calvoro-cli [--names designed|friendly] [--no-maxima] [--jobs N]
                   [--format json|csv] [--pressure-map DIR]
       calvoro-cli [--names designed|friendly] [--no-maxima] [--jobs N]
                   [--format json|csv] [--pressure-map DIR] --case FILE...
       calvoro-cli --help | --version

Reads JSON Lines on standard input, one calculation per line, and writes one
JSON object per line to standard output. All numbers are in SI base units
(m, N, Pa); the angle is in degrees.

With --case it reads the case files saved by the calculator window instead,
and writes one line per file, in the order given, with the file's name under
"case". A case written on one line is also a valid input line: a line with
"format": "calvoro-case" is read as a case (see Case files below).

Options:
  --names designed   write the results under the program's own names (default)
  --names friendly   write them under the attribute names of the Python module
                     calvoro (see Output below)
  --no-maxima        geometry only: leave out the subsurface maxima and their
                     depths, and the hardness, which follows from them
                     (dShearMax1 ... dblTresca2, sDepth, sStressMaxLine,
                     strHardness; friendly: shear_max, shear_depth, mises_max,
                     mises_depth); a point contact then skips computing them,
                     and no von Mises stress is judged against dblSigmaMax1/2
  --jobs N           calculate N lines at once (default: all cores); the
                     answers are written in the order of the input, the same
                     whatever N
  --format json      read JSON Lines, write one JSON object per line (default)
  --format csv       read a CSV whose header names the inputs and write a CSV
                     of the results (see CSV below)
  --pressure-map DIR write the pressure map of each line with a "profile" to
                     the existing directory DIR, in a file named by the
                     program: pressure-map-N.csv, N the number of the input
                     line (blank lines counted), of the CSV row or of the case
                     file in the order given; columns x, y (m, the cell's
                     centre) and pressure (Pa), one row per cell of the grid.
                     A file of that name is replaced.

Input members, under either name (missing numbers are 0, missing options take
the default). A line that gives one input under two names with different
values is refused.
  designed        friendly      meaning
  contact                       "point" (default) or "line"
  dblR11          R1x, R1       radius of body 1 in x, m (line contact: R1)
  dblR12          R1y           radius of body 1 in y, m (point contact)
  dblR21          R2x, R2       radius of body 2 in x, m (line contact: R2)
  dblR22          R2y           radius of body 2 in y, m (point contact)
                                radii: negative for concave; 9.9e200 for
                                "Infinite" (JSON has no infinity)
  dblE1 dblE2     E1 E2         Young's moduli, Pa
  dblNu1 dblNu2   nu1 nu2       Poisson's ratios
  dblFn           Fn            normal force, N
  dblAngle        angle         angle between the principal planes, degrees
                                (point)
  dblLength       length        contact length, m (line)
  dblD1 dblD2     D1 D2         distances D1 and D2 for the approach, m (line)
  dblRa1 dblRa2   Ra1 Ra2       roughness Ra, m
  uFric           friction      friction coefficient; counts only with
                                "traction": true (the Python module turns the
                                sliding force on by itself)
  dblSigmaMax1    sigma_max1    maximum stress of material 1, Pa (optional)
  dblSigmaMax2    sigma_max2    maximum stress of material 2, Pa (optional)
  traction                      tangential force on (false)
  fullSlip                      full slip (true); false without "slip" is
                                partial slip
  slip            slip          "full" (sliding, the default), "partial" or
                                "none" (no slip); the latter two turn the
                                tangential force on and take dblFtan
  dblFtan         tangential_force
                                tangential force of partial slip and no
                                slip, N (line contact: on the whole length)
  rolling                       rolling instead of static contact (false)
  freeRolling                   free rather than tractive rolling (true)
  chkInf12 chkInf21 chkInf22    the "Infinite" boxes of R1y, R2x and R2y: true
                                makes that surface flat, whatever its radius
                                (false)
  dblLoadFactor1 dblLoadFactor2 load-cycle factors (1); both above 0 ask for
                                the hardness, as a lubrication regime with
                                load cycles does (the Python module asks none:
                                give 0 for the same warnings)
 The other members of a case (see Case files) are taken on a line as well,
 with the meaning they have in a case: slipMode (-1, 0 full slip, 1 partial
 slip, 2 no slip; it counts with "traction": true in a static contact),
 lubrication, loadCycles1 and loadCycles2 (they give the load-cycle factors;
 factors given beside them must be theirs), film (counts while "open"),
 version (a newer one is refused), and units, language, material1,
 material2, notes and sweep (checked, then ignored). A line that gives slip
 or fullSlip and a different slipMode is refused; so is one that gives the
 film both as "film" and as its members.
 Lubricant film (any of these asks for the film, which then needs a speed,
 eta0 and alpha):
  speed           speed         mean entrainment speed u, m/s (both surfaces)
  dblSpeed1 dblSpeed2
                  speed1 speed2 or the surface speeds of body 1 and 2
                                relative to the contact, m/s, either sign;
                                u = (u1+u2)/2 must be more than 0
  dblEta0         eta0          dynamic viscosity at the inlet, Pa s
  dblAlpha        alpha         pressure-viscosity coefficient, 1/Pa
  entrainment     entrainment   point contact: "b" (across the long axis of
                                the ellipse, the default) or "a"
  dblFilmRa1 dblFilmRa2
                  film_Ra1 film_Ra2
                                roughness Ra for the film parameter, m
  dblEntrainAngle entrainment_angle  with entrainment "angle": degrees from
                                b toward a
  dblBeta         film_beta     temperature-viscosity coefficient, 1/K (0:
                                no thermal reduction)
  dblOilConductivity oil_conductivity  the oil's, W/(m K)
  dblFlashFriction flash_friction  friction coefficient: asks for the
                                contact temperature, with dblBulkTemp
                                (bulk_temperature), dblTempLimit
                                (temperature_limit), degrees C, and per body
                                dblBodyConductivity1/2 (conductivity1/2),
                                dblBodyDensity1/2 (density1/2),
                                dblSpecificHeat1/2 (specific_heat1/2)

Profiled contact: a line or case with the member "profile" (the object the
calculator's profile window saves in a case) is also solved numerically: both
bodies as elastic half-spaces on a grid, the pressure by a constrained
conjugate gradient, the stresses below the surface by FFT. The Hertz results
stay as they are; the numbers of the profiled contact are added.
  profile         {"body1": {...}, "body2": {...}, "tilt": rad,
                   "resolution": "coarse" | "normal" (default) | "fine" |
                   "cells" (with "cellsX", "cellsY"), "stress": "mises"}
  a body          "kind": "none" (unbounded, the default), "straight",
                  "cornerRadius" (with "cornerRadius"), "chamfer" (the 45
                  degree leg "chamfer"), "crowned" ("crownRadius",
                  "straightLength": the straight middle part), "lundberg"
                  ("designForce"), "johnsGohar" ("designForce",
                  "johnsGoharFactor", 0.3033), "table" ("table": [[position,
                  drop], ...] from the middle of the length, increasing; a
                  table from 0 is mirrored); "length" (m; a line contact's
                  dblLength where none is given); "heightMap": {"x0", "y0",
                  "dx", "dy", "heights": [[...], ...] rows along y} added to
                  the surface, m
 Body 1's axis lies along y, the rolling direction is x; the tilt turns body
 1's axis in the plane of the load. A profile the solver cannot take is
 answered in profileMessage (profile_message) with the Hertz results beside
 it: a table out of order (its line), a tilt that lifts the roller off the
 other body, a length of 0, a grid larger than the machine's memory.
 Members (designed / friendly; SI units, depths positive below the surface;
 per body 1 and 2, friendly as [body 1, body 2]):
  profileOk profile_valid          true when the profiled contact was solved
  profileMessage profile_message   why not; empty otherwise
  profileWarnings profile_warnings remarks: a von Mises maximum on the
                                   deepest level computed, a pressure map
                                   that could not be written
  profilePressureMax profile_p_max largest pressure, Pa
  profilePressureMaxX profile_p_max_x
  profilePressureMaxY profile_p_max_y
                                   its place: x across, y along the axis, m
  profileMiddlePressure profile_p_middle
                                   pressure in the middle of the length, Pa
  profileEdgeToMiddle profile_edge_to_middle
                                   largest pressure / middle pressure
                                   (none when the middle carries none)
  profileLineP0 profile_line_p0 profileLineB profile_line_b
                                   Hertz line contact of the force over the
                                   roller's length: p0, Pa, and half width
                                   b, m (none for two unbounded bodies)
  profileHalfWidthX profile_half_width_x profileHalfWidthY
  profile_half_width_y             half extents of the contact through the
                                   largest pressure, m
  profileArea profile_area         contact area, m^2
  profileApproach profile_approach approach of the bodies, m
  profileStiffness profile_stiffness
                                   normal stiffness, N/m
  profileForce profile_force       the force the pressure carries, N
  profileMisesMax1 profileMisesMax2 profileMisesDepth1 profileMisesDepth2
  profile_mises_max profile_mises_depth
                                   largest von Mises stress, Pa, and its
                                   depth, m
  profileTrescaMax1 profileTrescaMax2 profileTrescaDepth1 profileTrescaDepth2
  profile_tresca_max profile_tresca_depth
                                   Tresca stress (sigma1 - sigma3)
  profileShearMax1 profileShearMax2 profileShearDepth1 profileShearDepth2
  profile_shear_max profile_shear_depth
                                   largest shear stress (half Tresca)
  profileOrthogonalShearMax1 profileOrthogonalShearMax2
  profileOrthogonalShearDepth1 profileOrthogonalShearDepth2
  profile_orthogonal_shear_max profile_orthogonal_shear_depth
                                   largest orthogonal shear |tau_xz|
  profileIterations profile_iterations profileResidual profile_residual
                                   iterations of the conjugate gradient and
                                   its last relative change of the pressure
  profileCellsX profile_cells_x profileCellsY profile_cells_y
                                   the grid's cells across and along
  profilePressureMap profile_pressure_map
                                   with --pressure-map: the file written
 With --no-maxima the stresses below the surface are not computed and their
 members are left out. In CSV the profile's columns follow the others
 (friendly: profile_mises_max_1, profile_mises_max_2, ...).

Output under both sets of names (SI base units; depths in m):
  contact          "point" or "line", as given
  ok               designed name; friendly: valid. True when the line was
                   calculated: false for inputs the window's rules refuse (the
                   radii must form one of its contact types, the angle lies
                   within -360..360 degrees), for a failed calculation and
                   after a trapped run-time error. With false the numbers are
                   no results (friendly: null, as the module's NaN).
  strErrorMessage  designed name; friendly: message. Why the line was not
                   calculated: the window's or the engine's message ("Invalid
                   combination of radii.", "Surface roughness too high.",
                   "No valid results." where the engine gives no reason);
                   empty otherwise
  error            only in the answer to a line that could not be read (not
                   JSON, a member named twice, an unknown member, a wrong
                   type, a value out of range, a line over the limit): where
                   and why; the run goes on with the next line
  errors           the trapped run-time errors (the texts of the error log,
                   without their date and time: the same whenever and on
                   whichever job a line is calculated)
  warnings         the validity messages the window shows for the result:
                   contact too large against the radii, roughness too high,
                   D1/D2 out of range (when both are given), Young's modulus
                   too low for the hardness, von Mises stress above a given
                   maximum stress, partial slip that slides; first the
                   window's iteration text, "Maximum number of iterations
                   exeeded. Results are not reliable!" (sic), when the
                   axis-ratio search or another loop ran out of steps
  case             with --case: the file as named on the command line
  strHardness      minimum hardness of body 1 and body 2, "HB1, HV1, HRC1,
                   HB2, HV2, HRC2": whole Brinell, Vickers and Rockwell C
                   numbers; 0 where a value lies outside its scale (HB above
                   618, HRC below HV 230 or above HV 940); "Unrealistic"
                   beyond any scale; empty without load-cycle factors
  dblContactArea   designed name; friendly: contact_area. The area of the
                   contact, m^2: pi a b (point contact), 2 b L (line contact
                   of length L)
  Free rolling ("rolling": true with "freeRolling" true; else 0):
  dStressTzx       point contact: the largest orthogonal shear stress in the
                   x-z plane of the bodies, +/- Pa
  dTzxZ            its depth below the surface (positive), m
  dStressTzy dTzyZ the same in the y-z plane (a circular contact: equal)
  dStressTzxLine dTzxZLine
                   line contact: the same across the contact band

Lubricant film (with its inputs; friendly: always) and strength margins; a
value that does not exist (no film, a body without a maximum stress, no
results) is left out under the designed names and null under the friendly
ones:
  dblFilmCentral  film_central  central film thickness, m (Hamrock-Dowson for
                                point contacts, Pan-Hamrock for lines)
  dblFilmMin      film_min      minimum film thickness, m
  dblFilmMinDH    film_min_dh   line contact: Dowson-Higginson minimum film, m
  dblFilmLambda   film_lambda   film parameter h_min / sqrt(Rq1^2 + Rq2^2),
                                Rq = 1.25 Ra (none for two smooth surfaces)
  strFilmRegime   film_regime   the regime lambda suggests: "boundary"
                                (below 1), "mixed" (1 to 3), "full film"
  strFilmMessage  film_message  why there is no film (a film input out of
                                its domain, an entrainment speed
                                (u1 + u2)/2 not above 0); empty otherwise. A
                                contact outside its formula's range adds a
                                warning.
  dblFilmSliding  film_sliding  sliding speed u1 - u2, m/s
  dblFilmSlideToRoll film_slide_to_roll  |u1 - u2| / ((u1 + u2)/2)
  strFilmFormula  film_formula  "Hamrock-Dowson", "Chittenden" (entrainment
                                at an angle, or k outside 1..8) or
                                "Pan-Hamrock"
  dblFilmThermalFactor film_thermal_factor  Gupta et al.'s thermal reduction
                                (with dblBeta, 1/K, and dblOilConductivity,
                                W/(m K), default 0.14)
  dblFilmCentralThermal dblFilmMinThermal  film_central_thermal
                  film_min_thermal  the films times that factor, m; lambda
                                and the regime then follow the thermal film
  dblFlashTemp    flash_temperature  Blok's flash temperature, K (with
                                dblFlashFriction; dblBulkTemp, degrees C,
                                default 40; dblTempLimit; per body
                                dblBodyConductivity1/2, dblBodyDensity1/2,
                                dblSpecificHeat1/2, default bearing steel 46
                                W/(m K), 7850 kg/m3, 475 J/(kg K))
  dblContactTemp  contact_temperature  bulk plus flash temperature, degrees C
  dblPeclet1 dblPeclet2  peclet [body 1, body 2]: the Peclet numbers
  bolAboveLimit   above_limit   the contact temperature exceeds dblTempLimit
  dblSafetyFactor1 dblSafetyFactor2
                  safety_factor [body 1, body 2]: maximum stress of the
                                material / von Mises maximum
  dblForceAtAllowed1 dblForceAtAllowed2
                  force_at_allowed [body 1, body 2]: the normal force at
                                which the von Mises maximum reaches the
                                material's maximum stress, N (Fn S^3 point,
                                Fn S^2 line; a tangential force scaled with
                                it; from the roughness correction of a rough
                                dry contact, none where it refuses the force;
                                without slip on a rough contact by
                                calculating it again at trial forces)
  dblSafetyFactorTresca1 dblSafetyFactorTresca2 dblForceAtAllowedTresca1
  dblForceAtAllowedTresca2
                  safety_factor_tresca force_at_allowed_tresca
                                the same by the Tresca stress (2 x shear)

Output, designed names (default): the result record of the calculation.
 Point contact:
  dblRadiusA dblRadiusB   semi-axes of the contact ellipse, a >= b, m
  dblSigmaMax             maximum contact pressure p0, Pa
  dShearMax1 dShearMax2   largest shear stress below the surface, body 1 and
                          body 2, Pa
  dMisesMax1 dMisesMax2   largest von Mises stress, Pa
  dblTresca1 dblTresca2   Tresca stress: twice the shear maximum, Pa
  sDepth                  the depths of those maxima as text, m, negative
                          below the surface: "shear 1; shear 2; von Mises 1;
                          von Mises 2"
  dblDelta                approach of the bodies, m
  dblCz                   normal contact stiffness, N/m
  dblEnergy               stored elastic energy, J
  dblTensA1 dblTensB1     tensile surface stress of body 1 at the end of the a
                          axis and of the b axis, Pa
  dblTensA2 dblTensB2     the same for body 2
  dblComplX dblComplY     tangential compliance along a and along b, m/N; the
                          window's tangential stiffnesses are their inverses
                          (the window hides them where friction acts:
                          sliding, partial slip)
  dblCtX dblCtY           the traction stiffnesses of the result record; the
                          engine leaves them 0
  bCircular               true for a circular contact (a = b)
  bBadRadii               true when the engine's radius check refused the radii
  bResultsValid           false when the roughness makes the results
                          unreliable, and whenever "ok" is false
 Line contact:
  dblContactWidth         half width b of the contact band, m
  dblSigmaMax             maximum contact pressure p0, Pa
  sStressMaxLine          the maxima as text, Pa: "shear 1; shear 2; von
                          Mises 1; von Mises 2"
  sDepth                  their depths, m, negative below the surface
  dblDelta dblCz dblEnergy
                          approach between the points at D1 and D2, m, the
                          stiffness, N/m, and the energy, J (0 without D1, D2
                          and with a concave body)
  dblTensLine             tensile stress at the trailing edge under a sliding
                          friction, Pa (0 without friction)
  bBadRadii bResultsValid as for a point contact
 With "slip": "partial" or "none" the maxima, depths, edge stresses and
 hardness are those of the superposed stress field, and these follow:
  dblStickA dblStickB     point: the stick zone's semi-axes along a and b, m
  dblStickHalfWidth       line: the stick band's half width, m
  dblDeltaT               tangential displacement, m
  dblCtLoad               tangential stiffness at that load, N/m (both left
                          out for a line contact without D1 and D2)
  dblFrettingEnergy       energy dissipated per cycle of a force oscillating
                          between -dblFtan and +dblFtan, J
  slipVerdict             "partial", "full" (the force reaches friction x
                          normal force: full-slip results, with the
                          displacement and energy at the onset of sliding) or
                          "none"
  edgeUnbounded           true without slip: the edge stresses at the ends of
                          b (dblTensB1, dblTensB2) or of the band
                          (dblTensLine) have no finite value and are left
                          out; those at the end of a keep their normal-load
                          values

Output, friendly names (--names friendly): the attributes of the Python
module's results, per body as [body 1, body 2], depths positive below the
surface; the members above that both sets share, with valid and message:
  point contact  a, b, b_over_a, p0, p_mean (mean contact pressure), approach,
                 stiffness, energy, tangential_stiffness [along x, along y]
                 (N/m; null where friction acts: a sliding contact has
                 none), shear_max, shear_depth, mises_max, mises_depth,
                 tensile [[body 1 at a, at b], [body 2 at a, at b]]
  line contact   b, p0, approach, stiffness, energy (null without D1, D2 and
                 with a concave body), shear_max, shear_depth, mises_max,
                 mises_depth, tensile (at the trailing edge)
  tangential     stick_a, stick_b (point), stick_half_width (line),
  force          tangential_displacement, tangential_stiffness_at_load,
                 fretting_energy (null without partial or no slip, as the
                 module's NaN; the tensile stresses at b null without
                 slip), slip_verdict, edge_unbounded
The designed members that only repeat these (dblTresca1 and dblTresca2 are
twice shear_max, sDepth, sStressMaxLine, dblComplX, dblComplY, bCircular)
and the verdicts that "valid" holds (bBadRadii, bResultsValid) are not
written, nor dblCtX and dblCtY.

Limits: a line or a CSV row is read up to 1048576 bytes (1 MiB), a case file
up to 16777216 bytes (16 MiB), arrays and objects nested up to 64 levels; a
longer line, row or file is refused with a message, and the run goes on. Numbers must be
finite; dblFn, dblD1, dblD2, dblRa1, dblRa2, uFric, dblFtan and the maximum
stresses must not be negative (the window's boxes take no minus sign there),
and no number may be subnormal (nonzero but below 2.2250738585072014e-308 in
size, too small to calculate with): a line that gives one is refused with its
name. The film's inputs say such a value in the film's message instead. A calculation needs dblFn > 0
and, in a line contact, dblLength > 0 ("ok": false with the window's message).
The calculation takes sizes from 1e-30 to 1e30 in SI units: a smaller radius,
modulus, force or length, or a larger modulus, force, length, friction,
tangential force or roughness gets "ok": false and a message naming it ("Force
Fn is too large to calculate with: ..."), as in the window.

Case files: the window's .calvoro files hold the inputs under the designed
names above plus the window's options: chkInf12, chkInf21, chkInf22 (the
"Infinite" boxes: the radius counts as flat),
slipMode (0 full slip), lubrication, loadCycles1, loadCycles2 (they give the
load-cycle factors, as the window's lists do), and the tangential force only
in a static contact, as in the window; the lubricant film ("film") counts
while its panel is open ("open": true), as in the window and its report.
Members for the window alone (units, language, material names, notes, the
sweep) and members of other writers are ignored. Every member of a case
but "format" means the same on an input line.
A case of a newer format version is refused, and so is one with a member of
the wrong kind or out of range, as the window refuses it.

CSV (--format csv): the first row names the inputs, one per column, under
either set of names above; every further row is one calculation. An empty
cell leaves its input out; numbers take "." as the decimal separator, flags
true or false (or 1 and 0), "contact" and "slip" their words, "film",
"sweep" and "profile" their object as JSON. A header that
cannot be read stops the run; a row that cannot be read is answered with its
row and column in "error" (rows are counted as a spreadsheet counts them, the
header is row 1), and the run goes on. The output starts with a header row
and has one row per input row, in the same order:
  row              the number of the input row
  then one column per output member of the chosen names, as above; values
  per body in columns ending in _1 and _2 (friendly: shear_max_1,
  shear_max_2, shear_depth_1, ... mises_depth_2, and a point contact's
  tensile_a_1, tensile_b_1, tensile_a_2, tensile_b_2, at the ends of a and
  b), tangential_stiffness_x and tangential_stiffness_y; texts of a list
  (warnings, errors) joined by "; ", true and false, numbers in their
  shortest exact form, an empty cell where there is no value.
With --case the rows answer the files in the order given, "case" first.

Examples:
  echo '{"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,
         "dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,"dblNu1":0.29,
         "dblNu2":0.3,"dblFn":6}' | calvoro-cli
  echo '{"R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,
         "E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6}' | calvoro-cli --names friendly
  calvoro-cli --format csv --names friendly < sweep.csv > results.csv
)";

// Walks argv from index 1 in order and applies each option as it is met, so a later --names,
// --format, --jobs or --pressure-map replaces an earlier one. The first --help, -h or --version
// returns at once, and the arguments after it are never checked. An argument that fails before it
// still wins: "--jobs 0 --help" returns 2, while "--help --jobs 0" prints the help and returns 0.
// The result is -1 to go on, 0 after help or version, and 2 after any refused argument.
int readCommandLine(int argc, char** argv, CommandLine& line) {
    // The default is set before the loop so that a --jobs given anywhere on the command line
    // replaces it. Any value already held in line.batch.jobs is overwritten.
    line.batch.jobs = allCores();
    for (int i = 1; i < argc; ++i) {
        // The argument is copied into a std::string so that the == comparisons and the rfind
        // prefix tests below can be used on it.
        const std::string a = argv[i];
        // "-h" is taken as well as "--help". Because this test runs before the case-file test at
        // the end of the loop, an argument spelled "-h" is read as a request for help even after
        // --case.
        if (a == "--help" || a == "-h") {
            std::fputs(kHelp, stdout);
            // Help ends the run with status 0. The caller sees 0 rather than -1 and calculates
            // nothing.
            return 0;
        }
        if (a == "--version") {
            // Both version macros are passed to %s, so each must expand to a C string. The line
            // goes to standard output, like the help text.
            std::printf("calvoro-cli %s %s\n", CALVORO_VERSION_TEXT, CALVORO_VERSION_COMMENTS);
            return 0;
        }
        // rfind(prefix, 0) == 0 looks for the prefix only at position 0, so it works as a
        // starts-with test. Both "--names friendly" and "--names=friendly" reach this branch.
        if (a == "--names" || a.rfind("--names=", 0) == 0) {
            std::string value;
            // In the separate form the next argument is taken as the value, and i is advanced past
            // it so it is not read again as an option. When --names is the last argument the value
            // is empty and is refused below. In the joined form, sizeof on a string literal counts
            // its terminating null, so sizeof "--names=" - 1 is 8, the length of the prefix. For
            // example, "--names=designed" gives substr(8), which is "designed".
            if (a == "--names")
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(sizeof "--names=" - 1);
            // Only the exact lowercase words are taken. "--names=" with nothing after it,
            // "Friendly" and a missing value all end here with status 2.
            if (value != "designed" && value != "friendly") {
                std::fprintf(stderr, "calvoro-cli: --names takes \"designed\" or \"friendly\" (see --help)\n");
                return 2;
            }
            // The flag is assigned in both cases, so "designed" after "friendly" turns the
            // friendly names off again.
            line.batch.friendly = value == "friendly";
            continue;
        }
        // --case takes no value of its own. It only switches the run to case files. The file names
        // are the later arguments that the test near the end of the loop collects.
        if (a == "--case") {
            line.cases = true;
            continue;
        }
        // No option sets maxima back to true, so one --no-maxima anywhere on the command line
        // turns the maxima off for the whole run.
        if (a == "--no-maxima") {
            line.maxima = false;
            continue;
        }
        // The same two spellings are accepted as for --names: "--pressure-map DIR" and
        // "--pressure-map=DIR". The joined form's prefix is 15 characters long.
        if (a == "--pressure-map" || a.rfind("--pressure-map=", 0) == 0) {
            std::string value;
            if (a == "--pressure-map")
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(sizeof "--pressure-map=" - 1);
            // The error_code overload of std::filesystem::is_directory does not throw. When the
            // status cannot be read it returns false, so an unreadable path is refused here in the
            // same way as a missing one. The directory is checked only here, while the arguments
            // are read.
            std::error_code ec;
            if (value.empty() || !std::filesystem::is_directory(value, ec)) {
                // For an empty value the two %s fields print nothing, giving "takes an existing
                // directory (see --help)". For "out" they give "takes an existing directory, not
                // out (see --help)".
                std::fprintf(stderr, "calvoro-cli: --pressure-map takes an existing directory%s%s (see --help)\n",
                             value.empty() ? "" : ", not ", value.c_str());
                return 2;
            }
            // The path is stored exactly as typed. Only the last --pressure-map given is kept.
            line.pressureMapDirectory = value;
            continue;
        }
        // --jobs and --format share one branch, because both read their value the same way, as the
        // next argument or after "=". Only the check and the field that is set differ between
        // them.
        if (a == "--jobs" || a.rfind("--jobs=", 0) == 0 || a == "--format" || a.rfind("--format=", 0) == 0) {
            // Only the four spellings tested above reach this line. Of those, only the --jobs
            // forms begin with "--jobs", so this prefix test tells the two options apart.
            const bool jobsOption = a.rfind("--jobs", 0) == 0;
            const std::string option = jobsOption ? "--jobs" : "--format";
            std::string value;
            // In the joined form the value starts one character after the option's name, which
            // skips the "=". For example, "--jobs=4" gives substr(7), which is "4", and
            // "--format=csv" gives substr(9), which is "csv".
            if (a == option)
                value = i + 1 < argc ? argv[++i] : "";
            else
                value = a.substr(option.size() + 1);
            // parseJobs, declared in cli/parallel.h, decides whether the text is taken and writes
            // the count into line.batch.jobs. The refusal message states the range as 1 to
            // kMaxJobs, with kMaxJobs printed through %u.
            if (jobsOption && !parseJobs(value, line.batch.jobs)) {
                std::fprintf(stderr, "calvoro-cli: --jobs takes a whole number from 1 to %u (see --help)\n", kMaxJobs);
                return 2;
            }
            // The format word is matched exactly and in lowercase. Anything other than "json" or
            // "csv", including an empty value from a trailing --format, ends the run with status
            // 2.
            if (!jobsOption && value != "json" && value != "csv") {
                std::fprintf(stderr, "calvoro-cli: --format takes \"json\" or \"csv\" (see --help)\n");
                return 2;
            }
            // The flag is assigned rather than only set, so "--format json" after "--format csv"
            // returns to JSON Lines. A --jobs argument leaves the format untouched.
            if (!jobsOption)
                line.batch.csv = value == "csv";
            continue;
        }
        // Case files are collected only once --case has been seen, and only for arguments that do
        // not start with "--". A file named before --case falls through to the error below:
        // "a.calvoro --case" is refused as an unknown option. Names are kept in the order given,
        // which is the order in which the case files are answered.
        if (line.cases && a.rfind("--", 0) != 0) {
            // Duplicates are kept, so a file named twice is answered twice.
            line.caseFiles.push_back(a);
            continue;
        }
        // Anything else ends the run with status 2. This includes an option that is not
        // recognised, a bare argument given without --case, and, after --case, any unknown
        // argument that begins with "--".
        std::fprintf(stderr, "calvoro-cli: unknown option %s (see --help)\n", a.c_str());
        return 2;
    }
    // This check runs only after the whole command line has been read, so "--case --help" still
    // prints the help and returns 0. "--case" with no file names, or with only options after it,
    // is refused here.
    if (line.cases && line.caseFiles.empty()) {
        std::fprintf(stderr, "calvoro-cli: --case needs at least one case file (see --help)\n");
        return 2;
    }
    // -1 tells the caller that every argument was taken and the run goes on with the options now
    // held in line.
    return -1;
}

} // namespace calvoro::cli

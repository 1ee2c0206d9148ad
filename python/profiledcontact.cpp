// The profiled contact for the Python package: the profile as the JSON text of a case's "profile"
// member, the bodies, materials and force as numbers; one solve without the GIL; the results as
// numpy arrays (SI units; depths positive below the surface) in a dict that the package's
// ProfiledContactResult takes over.
#include "python/profiledcontact.h"

#include "run/profiledanswer.h"
#include "session/codec/jsoncodec.h"
#include "session/codec/profilecodec.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace py = pybind11;

namespace calvoro::python {

namespace {

// Turns the Python arguments into run inputs, reads an optional JSON profile into settings, runs
// one profiled solve with the GIL released and packs the answer into a dict of scalars and numpy
// arrays. profiledContact drives this: profile errors raise ValueError before any solve,
// runInputsOf maps the arguments, answerProfiled solves and resultsOf converts the answer. The
// dict holds the same keys whether or not the solve succeeded; a failed answer gives NaN scalars,
// zero iterations and stress arrays with zero extents. registerProfiledContact binds
// profiledContact to the module as profiled_contact.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Allocates a numpy array of the given shape and copies v into it from the first element on, so v
// must not hold more values than the product of the shape's extents.
py::array_t<double> array(const std::vector<double>& v, std::vector<py::ssize_t> shape) {
    py::array_t<double> a(shape);
    std::copy(v.begin(), v.end(), a.mutable_data());
    return a;
}

// A one-dimensional array of v's length; an empty vector gives shape (0).
py::array_t<double> vector(const std::vector<double>& v) {
    return array(v, {static_cast<py::ssize_t>(v.size())});
}

// One measure on a section of both bodies: (2, levels, positions).
py::array_t<double> sectionOf(const halfspace::BodyStressField& b1, const halfspace::BodyStressField& b2,
                              const halfspace::StressSection halfspace::BodyStressField::*section,
                              StressMeasure measure) {
    // Body 2's values are copied right after body 1's, so each vector must hold levels × positions
    // values; the extents are read from body 1 alone, so body 2's grid has to match it.
    const std::vector<double> v1 = sectionValues(b1.*section, measure);
    const std::vector<double> v2 = sectionValues(b2.*section, measure);
    const auto levels = static_cast<py::ssize_t>(b1.depth.size());
    const auto positions = static_cast<py::ssize_t>((b1.*section).position.size());
    py::array_t<double> a({py::ssize_t{2}, levels, positions});
    double* o = a.mutable_data();
    std::copy(v1.begin(), v1.end(), o);
    std::copy(v2.begin(), v2.end(), o + v1.size());
    return a;
}

// Each entry yields four keys from its name: name_across, name_along, name_max and name_position.
struct MeasureName {
    const char* name;
    StressMeasure measure;
};
constexpr MeasureName kMeasures[] = {{"mises", StressMeasure::Mises},
                                     {"tresca", StressMeasure::Tresca},
                                     {"shear", StressMeasure::Shear},
                                     {"orthogonal_shear", StressMeasure::OrthogonalShear}};

py::dict resultsOf(const ProfiledAnswer& a) {
    py::dict d;
    d["valid"] = a.ok;
    d["message"] = a.message;
    d["warnings"] = a.warnings;
    const halfspace::ContactSolution& s = a.results.solution;
    const bool ok = a.ok;
    // Every scalar written through this becomes NaN when the answer is not ok, so a failed solve
    // shows no numbers.
    auto scalar = [&](const char* name, double v) { d[name] = ok ? v : kNaN; };
    scalar("p_max", s.maxPressure);
    scalar("p_max_x", s.maxX);
    scalar("p_max_y", s.maxY);
    scalar("p_middle", s.middlePressure);
    // A ratio that is zero or negative is reported as NaN, even on a valid answer.
    scalar("edge_to_middle", s.edgeToMiddle > 0 ? s.edgeToMiddle : kNaN);
    // The line-contact Hertz values are NaN for a point contact.
    scalar("line_p0", s.hertz.point ? kNaN : s.hertz.lineP0);
    scalar("line_b", s.hertz.point ? kNaN : s.hertz.lineB);
    scalar("half_width_x", s.halfWidthX);
    scalar("half_width_y", s.halfWidthY);
    scalar("area", s.area);
    scalar("approach", s.approach);
    scalar("stiffness", s.stiffness);
    scalar("force", s.force);
    scalar("residual", s.change);
    d["iterations"] = ok ? s.iterations : 0;
    d["x"] = vector(s.grid.x);
    d["y"] = vector(s.grid.y);
    // The pressure field comes back as (nx, ny); s.pressure must hold nx × ny values.
    d["pressure"] = array(s.pressure, {static_cast<py::ssize_t>(s.grid.nx), static_cast<py::ssize_t>(s.grid.ny)});
    d["axis_pressure"] = vector(s.axisPressure);
    d["load_per_length"] = vector(s.loadPerLength);
    d["outline_y"] = vector(s.outline.y);
    d["outline_x_min"] = vector(s.outline.xMin);
    d["outline_x_max"] = vector(s.outline.xMax);
    // Stress outputs need a valid answer and the fields of both bodies; otherwise depth and both
    // section positions are empty arrays.
    const bool stresses = ok && s.body1 && s.body2;
    d["depth"] = vector(stresses ? s.body1->depth : std::vector<double>{});
    d["section_x"] = vector(stresses ? s.body1->acrossAxis.position : std::vector<double>{});
    d["section_y"] = vector(stresses ? s.body1->alongAxis.position : std::vector<double>{});
    for (const MeasureName& m : kMeasures) {
        const std::string n = m.name;
        if (stresses) {
            d[(n + "_across").c_str()] =
                sectionOf(*s.body1, *s.body2, &halfspace::BodyStressField::acrossAxis, m.measure);
            d[(n + "_along").c_str()] =
                sectionOf(*s.body1, *s.body2, &halfspace::BodyStressField::alongAxis, m.measure);
        } else {
            // The empty sections keep rank three, shape (2, 0, 0), so their rank matches the valid
            // case's (2, levels, positions).
            d[(n + "_across").c_str()] = array({}, {2, 0, 0});
            d[(n + "_along").c_str()] = array({}, {2, 0, 0});
        }
        // max holds one value per body and position holds x, y, z per body, shaped (2, 3); both
        // stay NaN without stresses.
        std::vector<double> max(2, kNaN), position(6, kNaN);
        if (stresses) {
            const halfspace::BodyStressField* bodies[] = {&*s.body1, &*s.body2};
            for (int b = 0; b < 2; ++b) {
                const halfspace::FieldMaximum& f = fieldMaximum(*bodies[b], m.measure);
                max[static_cast<std::size_t>(b)] = f.value;
                position[static_cast<std::size_t>(3 * b)] = f.x;
                position[static_cast<std::size_t>(3 * b + 1)] = f.y;
                position[static_cast<std::size_t>(3 * b + 2)] = f.z;
            }
        }
        d[(n + "_max").c_str()] = vector(max);
        d[(n + "_position").c_str()] = array(position, {2, 3});
    }
    return d;
}

// The bodies, materials and force as a run takes them: a line contact (a length given) has only
// R1x and R2x curved.
RunInputs runInputsOf(double R1x, double R1y, double R2x, double R2y, double E1, double nu1, double E2, double nu2,
                      double Fn, double angle, double length) {
    RunInputs in;
    // A NaN length selects a point contact; any other length, say 0.01, gives a line contact with
    // both y radii set to kFlatRadius and the angle forced to 0, while a point contact gets length
    // 0.
    const bool line = !std::isnan(length);
    in.contact = line ? ContactKind::Line : ContactKind::Point;
    in.R1x = R1x;
    in.R2x = R2x;
    in.R1y = line ? kFlatRadius : R1y;
    in.R2y = line ? kFlatRadius : R2y;
    in.E1 = E1;
    in.E2 = E2;
    in.nu1 = nu1;
    in.nu2 = nu2;
    in.Fn = Fn;
    in.angle = line ? 0.0 : angle;
    in.length = line ? length : 0.0;
    // maximaWanted is always false here; the caller's maxima flag goes to answerProfiled as its
    // own argument instead.
    in.maximaWanted = false;
    return in;
}

py::dict profiledContact(double R1x, double R1y, double R2x, double R2y, double E1, double nu1, double E2, double nu2,
                         double Fn, double angle, double length, const std::string& profile, bool maxima) {
    ProfileSettings settings;
    // Empty profile text keeps the default settings. readProfileObject returns the name of the
    // first member of the wrong kind, empty when all are read; bad JSON and a bad member both
    // raise ValueError before any solve.
    if (!profile.empty()) {
        json::ParseError error;
        const std::optional<json::Json> doc = json::parse(profile, error);
        if (!doc)
            throw py::value_error("profile is not valid JSON: " + error.text());
        const std::string bad = readProfileObject(*doc, settings);
        if (!bad.empty())
            throw py::value_error("profile: member \"" + bad + "\" has a value of the wrong kind");
    }
    const RunInputs in = runInputsOf(R1x, R1y, R2x, R2y, E1, nu1, E2, nu2, Fn, angle, length);
    ProfiledAnswer answer;
    {
        // Only the solve runs without the GIL; resultsOf builds Python objects, so it runs after
        // the block has taken the GIL back.
        py::gil_scoped_release release;
        answer = answerProfiled(in, settings, maxima);
    }
    return resultsOf(answer);
}

} // namespace

// The keyword names follow profiledContact's parameter order, one for each of its thirteen
// parameters.
void registerProfiledContact(py::module_& m) {
    m.def("profiled_contact", &profiledContact,
          "One profiled contact solved numerically (SI units); the profile as the JSON text of a case's "
          "\"profile\" member; a NaN length is a point contact. Returns a dict of numbers and arrays.",
          py::arg("R1x"), py::arg("R1y"), py::arg("R2x"), py::arg("R2y"), py::arg("E1"), py::arg("nu1"), py::arg("E2"),
          py::arg("nu2"), py::arg("Fn"), py::arg("angle"), py::arg("length"), py::arg("profile"), py::arg("maxima"));
}

} // namespace calvoro::python

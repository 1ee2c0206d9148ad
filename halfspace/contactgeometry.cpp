// The gap between two bodies before they deform (m): the Hertz engines' quadratic part, the axial
// profile of a finite length, the tilt of the roller axis and height maps; and the readers of a
// measured profile table and of a height map.
#include "halfspace/contactgeometry.h"

#include "halfspace/solvererror.h"

#include "engine/constants.h"
#include "engine/enginehost.h"
#include "engine/engineerror.h"
#include "engine/pointcontactstate.h"
#include "engine/pointgeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace calvoro::halfspace {

namespace {

// Returned by profileDrop beyond a body's length; gapOnGrid adds it to the gap, so every cell past
// an end stays infinite.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Six significant digits keep the values in error messages short.
std::string num(double v) {
    std::ostringstream s;
    s.precision(6);
    s << v;
    return s.str();
}

// Marked noreturn so validating callers need no value after a failed check.
[[noreturn]] void bad(const std::string& message) {
    throw SolverError(SolverError::Kind::BadInput, message);
}

// Line and column stay 0 when a message does not point into the text.
[[noreturn]] void badTable(const std::string& message, int line = 0, int column = 0) {
    throw SolverError(SolverError::Kind::BadTable, message, line, column);
}

// Fields of one line: split at each comma, semicolon or tab when the line has one (an empty field
// is then a gap), else at runs of blanks.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    // The split rule is chosen per line. For example, "1, 2" gives "1" and "2", and "1,,2" gives
    // "1", "" and "2", so the empty field is reported as missing; "1   2" has no delimiter and
    // gives "1" and "2".
    const bool delimited = line.find_first_of(",;\t") != std::string::npos;
    std::string cur;
    // Only spaces are trimmed, and a field of spaces alone becomes empty. Tabs never reach this
    // point, because they are delimiters on this path.
    auto trimmed = [](const std::string& s) {
        const auto a = s.find_first_not_of(' ');
        if (a == std::string::npos)
            return std::string();
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    };
    if (delimited) {
        for (char c : line) {
            if (c == ',' || c == ';' || c == '\t') {
                out.push_back(trimmed(cur));
                cur.clear();
            } else {
                cur += c;
            }
        }
        // The field after the last delimiter is always pushed, so a trailing comma yields an empty
        // last field.
        out.push_back(trimmed(cur));
    } else {
        std::istringstream s(line);
        std::string f;
        while (s >> f)
            out.push_back(f);
    }
    return out;
}

// from_chars does not take a leading '+', so it is skipped here. The whole field must be consumed,
// so "1.5mm" fails. Out-of-range values fail through ec, and the isfinite check rejects "inf" and
// "nan".
bool parseNumber(const std::string& f, double& v) {
    if (f.empty())
        return false;
    const char* b = f.data();
    const char* e = b + f.size();
    if (*b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

// The lines of a text with their numbers (from 1), CR LF or LF, comment and blank lines left out.
std::vector<std::pair<int, std::string>> dataLines(const std::string& text) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream s(text);
    std::string line;
    // Lines are counted before blank and comment lines are dropped, so reported line numbers match
    // the text as written.
    int n = 0;
    while (std::getline(s, line)) {
        ++n;
        // Strips the CR of CR LF line ends, which getline leaves in place.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto a = line.find_first_not_of(" \t");
        if (a == std::string::npos || line[a] == '#')
            continue;
        out.emplace_back(n, line);
    }
    return out;
}

// A first line none of whose fields is a number is a header.
bool isHeader(const std::vector<std::string>& f) {
    // A single numeric or empty field makes the line data. Any later mistake in that line is then
    // reported by the reader rather than skipped as a header.
    double v = 0;
    for (const auto& s : f)
        if (parseNumber(s, v) || s.empty())
            return false;
    return !f.empty();
}

// Columns count from 1, as they are passed in by the readers.
std::string fieldError(int line, int column, const std::string& field) {
    if (field.empty())
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": the value is missing";
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": \"" + field +
           "\" is not a number";
}

} // namespace

double HeightMap::at(double x, double y) const {
    // A degenerate map (no cells, or spacing that is not positive or is NaN) adds nothing.
    if (columns < 1 || rows < 1 || !(dx > 0) || !(dy > 0))
        return 0.0;
    const double fx = (x - x0) / dx, fy = (y - y0) / dy;
    // Points outside the grid's index range, or with a NaN coordinate, get height 0.
    if (!(fx >= 0.0 && fy >= 0.0 && fx <= columns - 1 && fy <= rows - 1))
        return 0.0;
    // The cell index is clamped to columns - 2, so a point exactly on the last column uses the
    // cell before it with weight 1. For example, with columns = 3 and fx = 2: ix = 1 and tx = 1,
    // which takes h(2, ·). With a single column, ix = 0 and tx = 0, and h clamps i + 1 back to
    // column 0.
    const int ix = std::min(static_cast<int>(fx), std::max(columns - 2, 0));
    const int iy = std::min(static_cast<int>(fy), std::max(rows - 2, 0));
    const double tx = columns > 1 ? fx - ix : 0.0, ty = rows > 1 ? fy - iy : 0.0;
    auto h = [&](int i, int j) {
        return heights[static_cast<std::size_t>(std::min(j, rows - 1)) * columns + std::min(i, columns - 1)];
    };
    return (1 - tx) * (1 - ty) * h(ix, iy) + tx * (1 - ty) * h(ix + 1, iy) + (1 - tx) * ty * h(ix, iy + 1) +
           tx * ty * h(ix + 1, iy + 1);
}

QuadraticGap quadraticGap(const ContactGeometry& g) {
    const BodyShape& b1 = g.body1;
    const BodyShape& b2 = g.body2;
    // Both bodies are checked in one loop so that each message names body 1 or 2.
    for (int k = 1; k <= 2; ++k) {
        const BodyShape& b = k == 1 ? b1 : b2;
        if (!(b.E > 0) || !std::isfinite(b.E))
            bad("Young's modulus " + std::to_string(k) + " must be > 0, but got " + num(b.E) + " Pa");
        if (!(b.nu > 0 && b.nu <= 0.5))
            bad("Poisson's ratio " + std::to_string(k) + " must lie in (0, 0.5], but got " + num(b.nu));
        if (b.Rx == 0 || b.Ry == 0 || !std::isfinite(b.Rx) || !std::isfinite(b.Ry))
            bad("The radii of body " + std::to_string(k) + " must be nonzero numbers, but got " + num(b.Rx) + " and " +
                num(b.Ry) + " m");
    }
    // The isfinite test rejects NaN, which would pass both comparisons.
    if (!std::isfinite(g.angle) || g.angle < 0 || g.angle > 90)
        bad("The angle between the principal planes must lie in [0, 90] degrees, but got " + num(g.angle));
    PointContactState s;
    EngineHost host;
    if (!calcTheta(s, b1.E, b1.nu, b2.E, b2.nu, host))
        bad("The elastic constants give no combined modulus");
    // The negated test also rejects a NaN curvature sum.
    if (!calcR0(s, b1.Rx, b1.Ry, b2.Rx, b2.Ry, host) || !(s.dblR0 > 0))
        bad("The curvature sum of the two bodies must be > 0 (a concave body closer than the other's radius), "
            "but got " +
            num(s.dblR0) + " 1/m");
    if (!calcR1(s, b1.Rx, b1.Ry, host) || !calcR2(s, b2.Rx, b2.Ry, host))
        bad("The radii of the bodies give no curvature difference");
    // The engines' shape angle: cos(omega) = sqrt(R1^2 + R2^2 + 2 R1 R2 cos(2 phi)) / R0. A cylinder
    // (one radius "Infinite") puts it at 1 within rounding, which the engines' arc cosine refuses;
    // here it is 1, a line contact.
    double c = 1.0;
    if (!calcOmega(s, g.angle, host)) {
        // phi2 is twice the angle between the principal planes, in radians: angle * pi / 90.
        const double phi2 = g.angle * kTruePi / 90.0;
        // Clamped at 0 so that rounding cannot give sqrt a small negative argument.
        const double t = std::max(0.0, s.dblR1 * s.dblR1 + s.dblR2 * s.dblR2 + 2 * s.dblR1 * s.dblR2 * std::cos(phi2));
        const double ratio = std::sqrt(t) / s.dblR0;
        // A ratio up to 1 + 1e-9 is taken as a line contact, and c stays 1. A larger ratio is
        // refused.
        if (!(ratio <= 1.0 + 1e-9))
            bad("The bodies do not touch at one point or along one line: a concave radius is smaller than the other "
                "body's");
    } else {
        c = std::cos(s.dblOmega);
    }
    QuadraticGap q;
    // The combined modulus is 4 over the engines' sum dblTheta1 + dblTheta2.
    q.Estar = 4.0 / (s.dblTheta1 + s.dblTheta2);
    // A + B = R0 / 2. With c = 1 (a line contact), A = 0 and B = R0 / 2, so the gap does not grow
    // along A's axis.
    q.A = s.dblR0 / 4.0 * (1.0 - c);
    q.B = s.dblR0 / 4.0 * (1.0 + c);
    // Orientation of the principal axes: the curvature tensors of both bodies in body 1's axes,
    // body 2 turned by the angle. Only the direction is taken from it; A and B are the engines'.
    const double phi = g.angle * kTruePi / 180.0;
    const double k1x = 1.0 / b1.Rx, k1y = 1.0 / b1.Ry, k2x = 1.0 / b2.Rx, k2y = 1.0 / b2.Ry;
    const double cp = std::cos(phi), sp = std::sin(phi);
    // Body 2's curvatures are turned by phi into body 1's axes and added to body 1's. The sum is a
    // symmetric tensor with entries txx, tyy and txy.
    const double txx = k1x + k2x * cp * cp + k2y * sp * sp;
    const double tyy = k1y + k2x * sp * sp + k2y * cp * cp;
    const double txy = (k2x - k2y) * sp * cp;
    // Half of atan2 gives the direction of the tensor's larger principal value, which is the axis
    // of B.
    q.thetaB = 0.5 * std::atan2(2.0 * txy, txx - tyy);
    const double ct = std::cos(q.thetaB), st = std::sin(q.thetaB);
    // The coefficients diag(2B, 2A) are turned by thetaB. For example, with thetaB = 0: cxx = 2B,
    // cyy = 2A and cxy = 0, so 1/2(...) = B x^2 + A y^2.
    q.cxx = 2.0 * (q.B * ct * ct + q.A * st * st);
    q.cyy = 2.0 * (q.B * st * st + q.A * ct * ct);
    q.cxy = 2.0 * (q.B - q.A) * st * ct;
    return q;
}

void checkBody(const BodyShape& b, int body) {
    const std::string who = "body " + std::to_string(body);
    // A body without a length has no profile to check.
    if (!b.length)
        return;
    const double L = *b.length;
    if (!std::isfinite(L) || !(L > 0))
        bad("The length of " + who + " must be > 0, but got " + num(L) + " m");
    const AxialProfile& p = b.profile;
    using K = AxialProfile::Kind;
    switch (p.kind) {
    case K::Straight:
        break;
    case K::CornerRadius:
        // The negated comparisons also reject NaN.
        if (!(p.cornerRadius > 0) || !(p.cornerRadius <= L / 2))
            bad("The corner radius of " + who + " must lie in (0, L/2 = " + num(L / 2) + " m], but got " +
                num(p.cornerRadius) + " m");
        break;
    case K::Chamfer:
        if (!(p.chamfer > 0) || !(p.chamfer <= L / 2))
            bad("The chamfer of " + who + " must lie in (0, L/2 = " + num(L / 2) + " m], but got " + num(p.chamfer) +
                " m");
        break;
    case K::Crowned:
        // The crowned part is (L - straightLength) / 2 at each end. A crown radius of at least
        // that length keeps the square root in profileDrop real up to the end of the body.
        if (!(p.straightLength >= 0) || !(p.straightLength < L))
            bad("The straight middle part of " + who + " must lie in [0, L = " + num(L) + " m), but got " +
                num(p.straightLength) + " m");
        if (!(p.crownRadius >= (L - p.straightLength) / 2) || !std::isfinite(p.crownRadius))
            bad("The crown radius of " + who + " must be at least the crowned part's half length " +
                num((L - p.straightLength) / 2) + " m, but got " + num(p.crownRadius) + " m");
        break;
    case K::Lundberg:
    case K::JohnsGohar:
        if (!(p.designForce > 0) || !std::isfinite(p.designForce))
            bad("The design force of the logarithmic profile of " + who + " must be > 0, but got " +
                num(p.designForce) + " N");
        if (p.kind == K::JohnsGohar && !(p.johnsGoharFactor >= 0 && p.johnsGoharFactor < 10))
            bad("Johns and Gohar's factor of " + who + " must lie in [0, 10), but got " + num(p.johnsGoharFactor));
        break;
    case K::Table: {
        const auto& x = p.tablePosition;
        if (x.size() < 2 || x.size() != p.tableDrop.size())
            badTable("The profile table of " + who + " needs at least two lines of position and drop");
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!std::isfinite(x[i]) || !std::isfinite(p.tableDrop[i]))
                badTable("The profile table of " + who + ", line " + std::to_string(i + 1) + ": not a number");
        for (std::size_t i = 1; i < x.size(); ++i)
            if (!(x[i] > x[i - 1]))
                badTable("The profile table of " + who + ", line " + std::to_string(i + 1) + ": position " + num(x[i]) +
                         " m does not follow " + num(x[i - 1]) + " m; positions must increase");
        // A table whose first position is at least 0 is a half table. It must start at 0, and a
        // full table must start at -L/2; both must reach L/2. The tolerance is a millionth of L:
        // for L = 0.02 m, coverage may fall short by up to 2e-8 m.
        const bool half = x.front() >= 0;
        const double need0 = half ? 0.0 : -L / 2;
        const double slack = 1e-6 * L;
        if (x.front() > need0 + slack || x.back() < L / 2 - slack)
            badTable("The profile table of " + who + " covers " + num(x.front()) + " to " + num(x.back()) +
                     " m, but the length needs " + num(need0) + " to " + num(L / 2) + " m");
        break;
    }
    }
}

// kx is used only by the Johns and Gohar profile. Every kind returns infinity for |y| > L/2.
double profileDrop(const AxialProfile& p, double L, double Estar, double kx, double y) {
    const double h = L / 2;
    const double ay = std::fabs(y);
    if (ay > h)
        return kInf;
    using K = AxialProfile::Kind;
    switch (p.kind) {
    case K::Straight:
        return 0.0;
    case K::CornerRadius: {
        // s is the depth into the rounded end zone, and the drop is r - sqrt(r^2 - s^2). For
        // example, with r = 1 mm, L/2 = 10 mm and y = 9.5 mm: s = 0.5 mm, and the drop is about
        // 0.134 mm.
        const double s = ay - (h - p.cornerRadius);
        if (s <= 0)
            return 0.0;
        const double r = p.cornerRadius;
        return r - std::sqrt(std::max(0.0, (r - s) * (r + s)));
    }
    case K::Chamfer:
        // At 45 degrees the drop equals the distance into the chamfer.
        return std::max(0.0, ay - (h - p.chamfer));
    case K::Crowned: {
        const double s = ay - p.straightLength / 2;
        if (s <= 0)
            return 0.0;
        const double r = p.crownRadius;
        // r - sqrt(r^2 - s^2) without the cancellation of a large crown radius.
        return s * s / (r + std::sqrt(std::max(0.0, (r - s) * (r + s))));
    }
    case K::Lundberg:
    case K::JohnsGohar: {
        // Lundberg: the drop that keeps a uniform load q = Q / L along the length, the surface
        // displacement of a line load of finite length: q / (pi E*) ln(1 / (1 - (2y/L)^2)).
        // Johns & Gohar soften the end with the factor 1 - c b/a (a = L/2, b the Hertz half
        // width of Q on the length).
        double f = 1.0;
        if (p.kind == K::JohnsGohar) {
            const double b = std::sqrt(4.0 * p.designForce / (kTruePi * L * Estar * kx));
            // A factor large enough to make 1 - c b/a negative is held at 0, which gives a flat
            // profile.
            f = std::max(0.0, 1.0 - p.johnsGoharFactor * b / h);
        }
        const double u = 2.0 * ay / L;
        const double d = 1.0 - f * u * u;
        // With f = 1, d reaches 0 at the ends (u = 1), so the drop there is infinite. With f < 1,
        // d stays above 0 within the length.
        if (!(d > 0))
            return kInf;
        // For example, with f = 1 and y = L/4: u = 0.5, d = 0.75, and the drop is Q/(pi E* L)
        // times about 0.288.
        return p.designForce / (kTruePi * Estar * L) * -std::log(d);
    }
    case K::Table: {
        const auto& xs = p.tablePosition;
        const auto& ds = p.tableDrop;
        // A half table is read at |y|, mirroring it. A full table uses the signed y. Beyond either
        // end, the drop is held at that end's value.
        const double t = xs.front() >= 0 ? ay : y;
        if (t <= xs.front())
            return ds.front();
        if (t >= xs.back())
            return ds.back();
        // upper_bound returns the first position above t. Because xs.front() < t < xs.back(), i
        // lies in 1 to size - 1. For example, with positions 0, 0.005, 0.01, drops 0, 1e-6, 4e-6
        // and t = 0.0075: i = 2, w = 0.5, and the drop is 2.5e-6.
        const auto it = std::upper_bound(xs.begin(), xs.end(), t);
        const std::size_t i = static_cast<std::size_t>(it - xs.begin());
        const double w = (t - xs[i - 1]) / (xs[i] - xs[i - 1]);
        return ds[i - 1] + w * (ds[i] - ds[i - 1]);
    }
    }
    return 0.0;
}

std::vector<double> gapOnGrid(const ContactGeometry& g, const QuadraticGap& q, const std::vector<double>& x,
                              const std::vector<double>& y) {
    const std::size_t nx = x.size(), ny = y.size();
    std::vector<double> gap(nx * ny);
    // Profiles are drops of the body's own surface along its axis (y, both bodies' axes aligned).
    const double kx = q.cxx;
    const double t = std::tan(g.tilt);
    // The tilt and the profiles depend only on y, so they are summed once per column of y and
    // reused for every x.
    std::vector<double> along(ny, 0.0);
    for (std::size_t j = 0; j < ny; ++j) {
        // A positive tilt lowers the gap at +y.
        double d = -t * y[j]; // a positive tilt brings the +y end of body 1 down onto body 2
        for (const BodyShape* b : {&g.body1, &g.body2})
            if (b->length)
                d += profileDrop(b->profile, *b->length, q.Estar, kx, y[j]);
        along[j] = d;
    }
    for (std::size_t i = 0; i < nx; ++i)
        for (std::size_t j = 0; j < ny; ++j) {
            const double xi = x[i], yj = y[j];
            // The quadratic gap plus the axial drops. An infinite drop keeps the cell infinite
            // whatever the height maps add.
            double v = 0.5 * (q.cxx * xi * xi + 2.0 * q.cxy * xi * yj + q.cyy * yj * yj) + along[j];
            for (const BodyShape* b : {&g.body1, &g.body2})
                if (b->heightMap)
                    v -= b->heightMap->at(xi, yj);
            // Stored with y fastest: cell (i, j) is at i * ny + j.
            gap[i * ny + j] = v;
        }
    return gap;
}

void readProfileTable(const std::string& text, double positionScale, double dropScale, AxialProfile& profile) {
    std::vector<double> xs, ds;
    bool first = true;
    for (const auto& [n, line] : dataLines(text)) {
        const auto f = fields(line);
        // Only the first data line may be a header. A non-numeric line later is reported field by
        // field.
        if (first && isHeader(f)) {
            first = false;
            continue;
        }
        first = false;
        // A lone value is reported as a missing drop in column 2.
        if (f.size() < 2)
            badTable("Profile table, " + fieldError(n, 2, ""), n, 2);
        if (f.size() > 2)
            badTable("Profile table, line " + std::to_string(n) + ": " + std::to_string(f.size()) +
                         " values, but a line holds a position and a drop",
                     n, 3);
        double v[2] = {0, 0};
        for (int c = 0; c < 2; ++c)
            if (!parseNumber(f[static_cast<std::size_t>(c)], v[c]))
                badTable("Profile table, " + fieldError(n, c + 1, f[static_cast<std::size_t>(c)]), n, c + 1);
        const double x = v[0] * positionScale;
        // Positions are compared after scaling. A repeated position is refused as well as a
        // falling one.
        if (!xs.empty() && !(x > xs.back()))
            badTable("Profile table, line " + std::to_string(n) + ": position " + f[0] + " does not follow the one " +
                         "before; positions must increase",
                     n, 1);
        xs.push_back(x);
        ds.push_back(v[1] * dropScale);
    }
    // A text of only comments or a header gives no lines here and is refused.
    if (xs.size() < 2)
        badTable("Profile table: at least two lines of position and drop are needed, but got " +
                 std::to_string(xs.size()));
    // The profile is changed only after every line has passed, so a throw leaves it as it was.
    profile.kind = AxialProfile::Kind::Table;
    profile.tablePosition = std::move(xs);
    profile.tableDrop = std::move(ds);
}

HeightMap readHeightMap(const std::string& text, double heightScale, double x0, double y0, double dx, double dy) {
    // The negated tests also reject NaN spacing.
    if (!(dx > 0) || !(dy > 0) || !std::isfinite(dx) || !std::isfinite(dy))
        bad("The spacing of a height map must be > 0, but got " + num(dx) + " and " + num(dy) + " m");
    HeightMap m;
    m.x0 = x0;
    m.y0 = y0;
    m.dx = dx;
    m.dy = dy;
    for (const auto& [n, line] : dataLines(text)) {
        const auto f = fields(line);
        // The first row fixes the column count. The error column points at the first missing or
        // first extra value: with 4 columns, a row of 3 reports column 4 and a row of 5 reports
        // column 5.
        if (m.rows == 0)
            m.columns = static_cast<int>(f.size());
        else if (static_cast<int>(f.size()) != m.columns)
            badTable("Height map, line " + std::to_string(n) + ": " + std::to_string(f.size()) +
                         " values, but the first row has " + std::to_string(m.columns),
                     n, std::min(static_cast<int>(f.size()), m.columns) + 1);
        for (std::size_t c = 0; c < f.size(); ++c) {
            double v = 0;
            if (!parseNumber(f[c], v))
                badTable("Height map, " + fieldError(n, static_cast<int>(c) + 1, f[c]), n, static_cast<int>(c) + 1);
            // Row-major with y increasing, as HeightMap::at indexes heights. No header line is
            // taken, so a text heading fails as not a number.
            m.heights.push_back(v * heightScale);
        }
        ++m.rows;
    }
    // Only comment or blank lines give no rows and are refused.
    if (m.rows < 1 || m.columns < 1)
        badTable("Height map: no heights");
    return m;
}

} // namespace calvoro::halfspace

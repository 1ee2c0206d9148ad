// The words and numbers of a profiled contact's answer.
#include "profile/profiletexts.h"

#include "engine/constants.h"
#include "language/languagetable.h"
#include "profile/profilelines.h"
#include "run/displayunits.h"

#include <cmath>

namespace calvoro {

namespace {

using Kind = halfspace::AxialProfile::Kind;

// Shortens languageLine for the many table lines fetched below.
QString L(const QStringList& lines, int n) {
    return languageLine(lines, n);
}

// Formats with profileNumber's default of four significant digits, in the unit system's unit of
// `q`.
QString num(double v, DisplayQuantity q, bool si) {
    return profileNumber(v, q, si);
}

// An unbounded body names the "none" kind. Otherwise the line is found by offset from the straight
// kind's line, which holds only while the Kind enumerators keep the order of the kind lines from
// Straight to Table.
int kindLine(const BodyProfile& b) {
    if (!b.bounded)
        return kProfileKindNoneLine;
    return kProfileKindStraightLine + static_cast<int>(b.profile.kind);
}

// Gives "x [mm]" for a name and a unit, and the name alone when the unit is empty.
QString header(const QString& name, const QString& unit) {
    return unit.isEmpty() ? name : name + QStringLiteral(" [") + unit + QLatin1Char(']');
}

// Replaces the micro sign with "u" in the unit caption, so an exported header reads "um" rather
// than "µm".
QString unitOf(DisplayQuantity q, bool si) {
    return QString::fromStdString(displayCaption(q, si)).replace(QStringLiteral("\u00b5"), QStringLiteral("u"));
}

} // namespace

// Builds the answer's table as label and value pairs. An answer that failed gives no rows at all.
// A successful one gives the pressure figures, the Hertz reference, approach, stiffness and force,
// then the stress rows of each body that has a field, and last the grid.
QList<ProfileResultRow> profileResultRows(const ProfiledRunResults& r, const ProfileFigureTexts& t,
                                          std::optional<double> allowed1, std::optional<double> allowed2) {
    QList<ProfileResultRow> rows;
    if (!r.ok)
        return rows;
    const halfspace::ContactSolution& s = r.solution;
    const bool si = t.si;
    const QStringList& l = t.lines;
    using D = DisplayQuantity;
    rows.append({L(l, kProfileMaxPressureLine), num(s.maxPressure, D::Stress, si)});
    rows.append({L(l, kProfileMaxPositionLine),
                 num(s.maxX, D::SmallLength, si) + QStringLiteral("; ") + num(s.maxY, D::Length, si)});
    rows.append({L(l, kProfileMiddlePressureLine), num(s.middlePressure, D::Stress, si)});
    // A ratio of zero or below is shown as "-" instead of a number. Otherwise it is written with
    // three decimals and the locale's separator.
    rows.append({L(l, kProfileEdgeRatioLine),
                 s.edgeToMiddle > 0 ? QLocale().toString(s.edgeToMiddle, 'f', 3) : QStringLiteral("-")});
    // A point contact gets a single row for p0. A line contact gets two rows, its p0 and its
    // half-width b.
    if (s.hertz.point) {
        rows.append({L(l, kProfilePointP0Line), num(s.hertz.p0, D::Stress, si)});
    } else {
        rows.append({L(l, kProfileLineP0Line), num(s.hertz.lineP0, D::Stress, si)});
        rows.append({L(l, kProfileLineBLine), num(s.hertz.lineB, D::SmallLength, si)});
    }
    rows.append({L(l, kProfileApproachLine), num(s.approach, D::SmallLength, si)});
    rows.append({L(l, kProfileStiffnessLine), num(s.stiffness, D::Stiffness, si)});
    rows.append({L(l, kProfileForceLine), num(s.force, D::Force, si)});
    // Index 0 is body 1 and index 1 is body 2, so `b + 1` is the body number shown in the texts.
    const std::optional<halfspace::BodyStressField>* fields[] = {&s.body1, &s.body2};
    const std::optional<double> allowed[] = {allowed1, allowed2};
    for (int b = 0; b < 2; ++b) {
        if (!*fields[b])
            continue;
        const halfspace::BodyStressField& f = **fields[b];
        // Each call appends two rows: the maximum of measure `m`, then its place as x; y; z.
        auto add = [&](StressMeasure m, bool judge) {
            const halfspace::FieldMaximum& x = fieldMaximum(f, m);
            ProfileResultRow row{
                L(l, kProfileMaxStressBodyLine).arg(L(l, kProfileMisesLine + static_cast<int>(m))).arg(b + 1),
                num(x.value, D::Stress, si)};
            // A row is marked only when it is judged, a limit is given, the limit is positive, and
            // the magnitude exceeds it. For example, a limit of 1500 MPa and a value of -1600 MPa
            // gives a marked row.
            row.marked = judge && allowed[b] && *allowed[b] > 0 && std::fabs(x.value) > *allowed[b];
            if (row.marked)
                row.value += QStringLiteral("  (") + L(l, kProfileAboveMaximumLine) + QLatin1Char(')');
            rows.append(row);
            rows.append({L(l, kProfileDepthBodyLine).arg(b + 1), num(x.x, D::SmallLength, si) + QStringLiteral("; ") +
                                                                     num(x.y, D::Length, si) + QStringLiteral("; ") +
                                                                     num(x.z, D::SmallLength, si)});
        };
        // Only von Mises is held against the allowed stress. The chosen measure is added without
        // judging, and it is skipped when it is Mises so that the rows are not repeated.
        add(StressMeasure::Mises, true);
        if (t.measure != StressMeasure::Mises)
            add(t.measure, false);
    }
    // Fills the grid text with the cell counts across and along, then the iteration count.
    rows.append({L(l, kProfileGridLine), L(l, kProfileGridTextLine).arg(s.grid.nx).arg(s.grid.ny).arg(s.iterations)});
    return rows;
}

// Maps each solver error kind to its line. BadTable carries the table line and column, and
// Unresolved carries the least number of contact cells. The return after the switch catches a
// value outside the listed kinds.
QString profileErrorText(const ProfiledRunResults& r, const QStringList& lines) {
    using K = halfspace::SolverError::Kind;
    switch (r.errorKind) {
    case K::BadInput:
        return L(lines, kProfileErrBadInputLine);
    case K::BadTable:
        return L(lines, kProfileErrBadTableLine).arg(r.errorLine).arg(r.errorColumn);
    case K::LiftOff:
        return L(lines, kProfileErrLiftOffLine);
    case K::Truncated:
        return L(lines, kProfileErrTruncatedLine);
    case K::Unresolved:
        return L(lines, kProfileErrUnresolvedLine).arg(halfspace::kMinContactCells);
    case K::NotConverged:
        return L(lines, kProfileErrNotConvergedLine);
    case K::OutOfMemory:
        return L(lines, kProfileErrMemoryLine);
    case K::Cancelled:
        return L(lines, kProfileCancelledLine);
    }
    return L(lines, kProfileErrBadInputLine);
}

// Every limit is formatted as a length, and `f.body` fills %1 where a body is named. The None kind
// gives an empty string.
QString profileFaultText(const ProfileInputFault& f, bool si, const QStringList& lines) {
    using F = ProfileInputFault;
    const QString limit = num(f.limit, DisplayQuantity::Length, si);
    switch (f.kind) {
    case F::None:
        return {};
    case F::NoLength:
        return L(lines, kProfileFaultNoLengthLine).arg(f.body);
    case F::LineNoRoller:
        return L(lines, kProfileFaultLineNoRollerLine);
    case F::Length:
        return L(lines, kProfileFaultLengthLine).arg(f.body);
    case F::CornerRadius:
        return L(lines, kProfileFaultCornerLine).arg(f.body).arg(limit);
    case F::Chamfer:
        return L(lines, kProfileFaultChamferLine).arg(f.body).arg(limit);
    case F::StraightLength:
        return L(lines, kProfileFaultStraightLine).arg(f.body).arg(limit);
    case F::CrownRadius:
        return L(lines, kProfileFaultCrownLine).arg(f.body).arg(limit);
    case F::DesignForce:
        return L(lines, kProfileFaultDesignForceLine).arg(f.body);
    case F::JohnsGoharFactor:
        return L(lines, kProfileFaultJohnsGoharLine).arg(f.body);
    case F::Tilt:
        return L(lines, kProfileFaultTiltLine);
    }
    return {};
}

// Produces one line such as "Body 1: kind, length …, …; Body 2: …; tilt …°". The profile values
// come from the settings, and the length comes from the run inputs.
QString profileCaseLine(const ProfiledRunInputs& in, const ProfileSettings& s, bool si, const QStringList& lines) {
    using D = DisplayQuantity;
    QStringList parts;
    const BodyProfile* settings[] = {&s.body1, &s.body2};
    const ProfiledBody* bodies[] = {&in.body1, &in.body2};
    for (int b = 0; b < 2; ++b) {
        const BodyProfile& p = *settings[b];
        const ProfiledBody& body = *bodies[b];
        QString text = L(lines, kProfileBodyLine).arg(b + 1) + QStringLiteral(": ") + L(lines, kindLine(p));
        auto value = [&](int line, double v, D q) {
            text += QStringLiteral(", ") + L(lines, line) + QStringLiteral(" ") + num(v, q, si);
        };
        // Shape values are listed only when the body is bounded and its input has a length. A body
        // without them shows only its kind and any height map.
        if (p.bounded && body.length) {
            value(kProfileLengthLine, *body.length, D::Length);
            const halfspace::AxialProfile& a = p.profile;
            switch (a.kind) {
            case Kind::Straight:
                break;
            case Kind::CornerRadius:
                value(kProfileCornerRadiusLine, a.cornerRadius, D::Length);
                break;
            case Kind::Chamfer:
                value(kProfileChamferLine, a.chamfer, D::Length);
                break;
            case Kind::Crowned:
                value(kProfileCrownRadiusLine, a.crownRadius, D::Length);
                value(kProfileStraightLengthLine, a.straightLength, D::Length);
                break;
            case Kind::Lundberg:
                value(kProfileDesignForceLine, a.designForce, D::Force);
                break;
            case Kind::JohnsGohar:
                value(kProfileDesignForceLine, a.designForce, D::Force);
                text += QStringLiteral(", ") + L(lines, kProfileJohnsGoharLine) + QLatin1Char(' ') +
                        QLocale().toString(a.johnsGoharFactor);
                break;
            case Kind::Table:
                if (!p.profileFile.empty())
                    text += QStringLiteral(", ") +
                            L(lines, kProfileMeasuredLine).arg(QString::fromStdString(p.profileFile));
                break;
            }
        }
        // Reuses the button's text without its "...", and adds the file name when one is known.
        if (p.heightMap)
            text += QStringLiteral(", ") + L(lines, kProfileHeightMapLine).remove(QStringLiteral("...")) +
                    (p.heightMapFile.empty() ? QString() : QLatin1Char(' ') + QString::fromStdString(p.heightMapFile));
        parts << text;
    }
    // The tilt is held in radians and shown in degrees with four significant digits. For example,
    // 0.001 rad becomes 0.0573°.
    parts << L(lines, kProfileTiltLine) + QStringLiteral(" ") + QLocale().toString(in.tilt * 180 / kTruePi, 'g', 4) +
                 QStringLiteral("\u00b0");
    return parts.join(QStringLiteral("; "));
}

// Writes the answer as semicolon-separated text with CRLF line ends. The case line comes first. A
// failed answer adds only its error text, while a successful one adds the grid size, the pressure
// map and each body's two sections.
QString profileCsvText(const ProfiledRunResults& r, const QString& caseLine, bool si, const QStringList& lines,
                       const QLocale& locale) {
    const QString crlf = QStringLiteral("\r\n");
    QString out = caseLine + crlf;
    if (!r.ok)
        return out + profileErrorText(r, lines) + crlf;
    const halfspace::ContactSolution& s = r.solution;
    using D = DisplayQuantity;
    // The divisors turn SI values into display units. Positions along the axis use Length, while
    // positions across, the depth and the small lengths use SmallLength.
    const double dl = displayDivisor(D::Length, si), ds = displayDivisor(D::SmallLength, si),
                 dp = displayDivisor(D::Stress, si);
    const QString lu = unitOf(D::Length, si), su = unitOf(D::SmallLength, si), pu = unitOf(D::Stress, si);
    auto n = [&locale](double v) { return exportNumberText(v, locale); };
    const QString sep = QStringLiteral(";");
    out += L(lines, kProfileGridLine) + sep + QString::number(s.grid.nx) + sep + QString::number(s.grid.ny) + crlf;
    out += L(lines, kProfileCsvMapLine) + crlf;
    out +=
        QStringList{header(QStringLiteral("x"), lu), header(QStringLiteral("y"), lu), header(QStringLiteral("p"), pu)}
            .join(sep) +
        crlf;
    // Writes one row per cell, with x in the outer loop. The pressure is stored with y running
    // fastest, so cell (i, j) sits at i·ny + j. For example, with ny = 3, cell (2, 1) is at index
    // 7.
    for (int i = 0; i < s.grid.nx; ++i)
        for (int j = 0; j < s.grid.ny; ++j)
            out += n(s.grid.x[static_cast<std::size_t>(i)] / dl) + sep + n(s.grid.y[static_cast<std::size_t>(j)] / dl) +
                   sep +
                   n(s.pressure[static_cast<std::size_t>(i) * static_cast<std::size_t>(s.grid.ny) +
                                static_cast<std::size_t>(j)] /
                     dp) +
                   crlf;
    const std::optional<halfspace::BodyStressField>* fields[] = {&s.body1, &s.body2};
    const StressMeasure measures[] = {StressMeasure::Mises, StressMeasure::Tresca, StressMeasure::Shear,
                                      StressMeasure::OrthogonalShear};
    for (int b = 0; b < 2; ++b) {
        if (!*fields[b])
            continue;
        const halfspace::BodyStressField& f = **fields[b];
        // Counting `along` down from 1 writes the section along the axis before the one across it.
        for (int along = 1; along >= 0; --along) {
            const halfspace::StressSection& sec = along ? f.alongAxis : f.acrossAxis;
            out += L(lines, along ? kProfileCsvAlongLine : kProfileCsvAcrossLine).arg(b + 1) + crlf;
            const double dpos = along ? dl : ds;
            QStringList head{header(along ? QStringLiteral("y") : QStringLiteral("x"), along ? lu : su),
                             header(QStringLiteral("z"), su)};
            std::vector<std::vector<double>> values;
            for (StressMeasure m : measures) {
                head << header(L(lines, kProfileMisesLine + static_cast<int>(m)), pu);
                values.push_back(sectionValues(sec, m));
            }
            out += head.join(sep) + crlf;
            // The section values are stored depth level by depth level, so position k of level L
            // sits at L·np + k. An index past the end of a measure's vector leaves that cell
            // empty.
            const std::size_t np = sec.position.size();
            for (std::size_t level = 0; level < f.depth.size(); ++level)
                for (std::size_t k = 0; k < np; ++k) {
                    QStringList row{n(sec.position[k] / dpos), n(f.depth[level] / ds)};
                    for (const auto& v : values)
                        row << (level * np + k < v.size() ? n(v[level * np + k] / dp) : QString());
                    out += row.join(sep) + crlf;
                }
        }
    }
    return out;
}

} // namespace calvoro

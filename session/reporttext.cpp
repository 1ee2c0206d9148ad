// The clipboard report built from the session: the texts typed, the captions of the units
// beside the boxes, and the results formatted as the result panels format them.
#include "session/reporttext.h"

#include "language/english/linenames.h"
#include "language/linegroups.h"
#include "run/quantitytable.h"
#include "run/rules/contactrules.h"
#include "session/calculationsession.h"
#include "session/resulttext.h"
#include "session/units.h"

#include <QRegularExpression>
#include <QStringList>

namespace calvoro {

namespace {

// Between a row's label and its value when MakeTextString joins them.
const QString kTab = QStringLiteral("\t");
// The label of every separator line, written as it stands.
const QString kSeparator = QStringLiteral("---  ---");

// Collects the report as a list of ReportLine in the order the methods are called. Its helpers
// each append one line, except where a method skips a row or adds notes. pointPart and linePart
// drive it through its public members and session reference.
class ReportBuilder {
public:
    // The unit system is read once here, so every unit caption and formatted value in one report
    // uses the same system.
    explicit ReportBuilder(const CalculationSession& session) : s(session), si(session.unitsSI()) {}

    // A caption of the session's language, by its line number.
    QString L(int n) const { return s.line(n); }
    void add(ReportLine::Kind kind, const QString& label, const QString& value = QString(),
             ReportLine::Role role = ReportLine::Role::Plain) {
        m_lines.push_back({kind, label, value, role});
    }
    void row(const QString& label, const QString& value, ReportLine::Role role = ReportLine::Role::Plain) {
        add(ReportLine::Kind::Row, label, value, role);
    }
    void heading(const QString& text, ReportLine::Role role = ReportLine::Role::Plain) {
        add(ReportLine::Kind::Heading, text, QString(), role);
    }
    // Separators carry their dashes as the label and have no value.
    void separator() { add(ReportLine::Kind::Separator, kSeparator); }
    // Label, tab, the value as shown, blank, its unit.
    void shown(const QString& label, double value, DisplayQuantity q, const QString& tail = QString()) {
        // Formats as the result panels do, then joins number, blank, unit and an optional tail
        // (e.g. the " " of point shear rows).
        const ShownValue v = formatResult(si, value, q);
        row(label, v.number + QLatin1Char(' ') + v.unit + tail);
    }
    void shown(int labelLine, double value, DisplayQuantity q, const QString& tail = QString()) {
        shown(L(labelLine), value, q, tail);
    }
    // The rows written straight from the table of output quantities, after the designed ones.
    void tableRows(const RunResults& res) {
        // Only quantities with one element, a plain number and a caption line are written; for
        // those, element 0 is taken.
        for (const OutputQuantity* q : tableWritten(res.contact))
            if (q->elements == 1 && q->kind == QuantityKind::Number && q->captionLine >= 0)
                shown(q->captionLine, q->value(res, 0), q->unit);
    }
    // Label, tab, the text as typed, blank, its unit.
    void input(const QString& label, InputField f, Quantity q) {
        // An optional box left empty (the maximum stresses, D1, D2) gets no unit without a number.
        const QString text = s.text(f);
        // A blank or whitespace-only text gives an empty value. Any other text is written
        // untrimmed with a blank and the unit caption.
        row(label, text.trimmed().isEmpty() ? QString() : text + QLatin1Char(' ') + unitCaption(q, si));
    }
    void radius(const QString& label, bool infinite, InputField f) {
        // An infinite radius is written as the caption, without a number or unit.
        if (infinite)
            row(label, L(lines::kInfinite_119));
        else
            input(label, f, Quantity::Length);
    }
    void material(int labelLine, int body) {
        // A material from the list (index above 0) shows its name flattened to one line; otherwise
        // the manual-input caption.
        const QString name = s.materialIndex(body) > 0 ? oneLineText(s.materialName(body)) : L(lines::kManualInput);
        row(L(labelLine), name, ReportLine::Role::MaterialName);
    }
    void roughness() {
        separator();
        input(L(lines::kSurfaceRoughnessOfBody1), InputField::Ra1, Quantity::Roughness);
        input(L(lines::kSurfaceRoughnessOfBody2), InputField::Ra2, Quantity::Roughness);
        separator();
    }
    void slip(bool withDirection) {
        // Without a tangential load the slip row reads "No" and no other slip rows follow.
        if (!s.options().tangentialLoad) {
            row(L(lines::kSlip), L(lines::kNo));
            return;
        }
        QString yes = L(lines::kYes);
        // Only the point part asks for the direction: " (Y-" when the larger axis lies along x,
        // else " (X-", followed by the direction caption.
        if (withDirection)
            yes += (s.largerAxisAlongX() ? QStringLiteral(" (Y-") : QStringLiteral(" (X-")) + L(lines::kDirection);
        row(L(lines::kSlip), yes);
        const int mode = s.options().slipMode;
        const bool slipStage = s.slipStageRequested();
        if (slipStage)
            row(L(kSlipOptionLine), L(lines::slipOptionLine(mode)));
        // The friction coefficient follows any slip mode other than none, even when no slip stage
        // is requested; the tangential force needs the slip stage.
        if (mode != kSlipNone)
            row(L(lines::kCoefficientOfFriction_129), s.text(InputField::Friction));
        if (slipStage)
            row(L(kTangentialForceLine),
                s.text(InputField::Ftan) + QLatin1Char(' ') + unitCaption(Quantity::Force, si));
    }
    // A result without a finite value (the no-slip edge stresses), or the value as shown.
    void shownOrUnbounded(const QString& label, bool unbounded, double value, DisplayQuantity q) {
        if (unbounded)
            row(label, L(kUnboundedLine));
        else
            shown(label, value, q);
    }
    // The rows of the tangential force with partial or no slip, and its notes.
    void tangentialLoad(const TangentialLoad& t, bool line) {
        // Nothing is written when no tangential result was computed.
        if (!t.computed)
            return;
        const SlipSolution& sol = t.solution;
        const QString equals = QStringLiteral(" =");
        // The onset tail goes only after the displacement and the dissipated energy.
        const QString onset = sol.onsetValues ? QLatin1Char(' ') + L(kOnsetOfSlidingLine) : QString();
        // Line contact has one stick half-width; point contact has the two stick-zone axes.
        if (line) {
            shown(L(kStickHalfWidthLine) + equals, sol.dblStickHalfWidth, DisplayQuantity::SmallLength);
        } else {
            shown(L(kStickZoneALine) + equals, sol.dblStickA, DisplayQuantity::SmallLength);
            shown(L(kStickZoneBLine) + equals, sol.dblStickB, DisplayQuantity::SmallLength);
        }
        if (sol.displacementDefined) {
            shown(L(kTangentialDisplacementLine) + equals, sol.dblDeltaT, DisplayQuantity::SmallLength, onset);
            shown(L(kTangentialStiffnessLoadLine) + equals, sol.dblCtLoad, DisplayQuantity::Stiffness);
        } else {
            row(L(kTangentialDisplacementLine) + equals, L(kDisplacementNeedsDatumLine));
        }
        shown(L(kDissipatedEnergyLine) + equals, sol.dblFrettingEnergy, DisplayQuantity::Energy, onset);
        // A note for when partial slip was asked for but the solution came out as full slip.
        if (sol.mode == SlipMode::Partial && sol.verdict == SlipVerdict::FullSlip)
            add(ReportLine::Kind::Note, L(kFullSlipLine));
        if (t.edgeUnbounded) {
            const ShownValue from = formatResult(si, t.depthFrom, DisplayQuantity::SmallLength);
            const ShownValue to = formatResult(si, t.depthTo, DisplayQuantity::SmallLength);
            // The note's two placeholders take the depth range, each with its unit.
            add(ReportLine::Kind::Note,
                L(kNoSlipEdgeLine)
                    .arg(from.number + QLatin1Char(' ') + from.unit, to.number + QLatin1Char(' ') + to.unit));
        }
    }
    // A lubrication value above 0 means a regime is chosen; it gates both the lubrication rows and
    // the hardness rows.
    bool lubricated() const { return s.options().lubrication > 0; }
    void lubrication() {
        if (!lubricated())
            return;
        separator();
        row(L(lines::kLubricationType), L(lines::lubricationRegimeLine(s.options().lubrication)));
        row(L(lines::kNrOfLoadCyclesBody1), s.loadCyclesText(1));
        row(L(lines::kNrOfLoadCyclesBody2), s.loadCyclesText(2));
    }
    // A depth coordinate of a maximum, m, as a length with its unit.
    void depth(int labelLine, double metres) {
        const ShownValue v = formatResult(si, metres, DisplayQuantity::SmallLength);
        row(L(labelLine), v.number + QLatin1Char(' ') + v.unit);
    }
    void force() {
        row(L(lines::kForceFn), s.text(InputField::Fn) + QLatin1Char(' ') + unitCaption(Quantity::Force, si));
    }
    // The shear maxima of both bodies with their depths, then the von Mises maxima with
    // theirs; the depths only when the maxima were computed.
    void subsurface(const RunResults& r, const QString& shearTail) {
        // The stresses are always written; the four depth rows only when the maxima were computed.
        const bool depths = r.maximaComputed;
        shown(lines::kMaximumShearStressBody1, r.maxima[0].shear.stress, DisplayQuantity::Stress, shearTail);
        shown(lines::kMaximumShearStressBody2, r.maxima[1].shear.stress, DisplayQuantity::Stress, shearTail);
        if (depths) {
            depth(170, r.maxima[0].shear.z);
            depth(171, r.maxima[1].shear.z);
        }
        shown(lines::kMaximumVonMisesStressBody1, r.maxima[0].mises.stress, DisplayQuantity::Stress);
        shown(lines::kMaximumVonMisesStressBody2, r.maxima[1].mises.stress, DisplayQuantity::Stress);
        if (depths) {
            depth(172, r.maxima[0].mises.z);
            depth(173, r.maxima[1].mises.z);
        }
    }
    // The minimum hardness of both bodies, only with a lubrication regime.
    void hardness(const Hardness& h) {
        if (!lubricated())
            return;
        // Body 1 keeps one blank of a trailing separator, body 2 loses all of it.
        QString value1 = hardnessText(h, 0);
        // Example: with HRC at 0 the text ends "HV210 ;  ". Body 1 becomes "…HV210 " and body 2
        // "…HV210". An empty text or one ending in "HRC…" is left whole.
        if (value1.endsWith(QLatin1String("  ")))
            value1.chop(3);
        QString value2 = hardnessText(h, 3);
        if (value2.endsWith(QLatin1String("  ")))
            value2.chop(4);
        row(L(lines::kMinimumRequiredHardnessBody1), value1);
        row(L(lines::kMinimumRequiredHardnessBody2), value2);
    }
    // "HB<v> ;  HV<v> ;  HRC<v>", each part only when its row is shown (a value above 0);
    // beyond every scale all three are 0, and without a value there is none.
    static QString hardnessText(const Hardness& h, int first) {
        const QString separator = QStringLiteral(" ;  ");
        // Unrealistic ignores `first`, so both bodies get the same all-zero text.
        if (h.state == HardnessState::Unrealistic)
            return QStringLiteral("HB0") + separator + QStringLiteral("HV0") + separator + QStringLiteral("HRC0");
        if (h.state != HardnessState::Values)
            return QString();
        // Any `first` other than 0 selects body 2, as the 3 passed for it does.
        const BodyHardness& b = h.body[first == 0 ? 0 : 1];
        QString text;
        if (b.HB > 0)
            text += QStringLiteral("HB") + QString::number(b.HB) + separator;
        if (b.HV > 0)
            text += QStringLiteral("HV") + QString::number(b.HV) + separator;
        if (b.HRC > 0)
            text += QStringLiteral("HRC") + QString::number(b.HRC);
        return text;
    }
    // A tangential stiffness, or 0 without one.
    void stiffness(int labelLine, double stiffness, const QString& unitOfZero) {
        // The index is taken before either branch adds its single row, so the role below lands on
        // that row.
        const std::size_t at = m_lines.size();
        if (stiffness != 0)
            shown(labelLine, stiffness, DisplayQuantity::Stiffness);
        else
            row(L(labelLine), QStringLiteral("0 ") + unitOfZero);
        // Only the Cx and Cy labels get this role; the along-a and along-b labels stay Plain.
        if (labelLine == lines::kTangentialStiffnessCx_346 || labelLine == lines::kTangentialStiffnessCy_347)
            m_lines[at].role = ReportLine::Role::StiffnessAlongXY;
    }

    // Returns a copy; the builder keeps its own list.
    std::vector<ReportLine> lines() const { return m_lines; }
    const CalculationSession& s;
    const bool si;

private:
    std::vector<ReportLine> m_lines;
};

void pointPart(ReportBuilder& r) {
    const CalculationSession& s = r.s;
    const SessionOptions& o = s.options();
    // The point-contact results; the line part asks for them with true.
    const RunResults& res = s.shownResults(false);
    r.heading(r.L(lines::kPointContactDimensions));
    r.input(QStringLiteral("R11 ="), InputField::R11, Quantity::Length);
    r.radius(QStringLiteral("R12 ="), o.infinite12, InputField::R12);
    r.radius(QStringLiteral("R21 ="), o.infinite21, InputField::R21);
    r.radius(QStringLiteral("R22 ="), o.infinite22, InputField::R22);
    r.row(r.L(lines::kAngle_101), s.text(InputField::Angle) + r.L(lines::kDegrees_120));
    r.roughness();
    r.force();
    r.slip(true);
    r.lubrication();
    // An empty marker line between inputs and results.
    r.add(ReportLine::Kind::ResultsStart, QString());
    r.heading(r.L(lines::kResults_106), ReportLine::Role::ResultsCaption);
    r.shown(lines::kContactRadiusA_107, res.a, DisplayQuantity::SmallLength);
    r.shown(lines::kContactRadiusB_108, res.b, DisplayQuantity::SmallLength);
    r.shown(lines::kHertzContactStress_110, res.p0, DisplayQuantity::Stress);
    r.subsurface(res, QStringLiteral(" "));
    const TangentialLoad& t = s.tangentialLoad(false);
    const bool edge = t.computed && t.edgeUnbounded;
    // Without slip only the ends of b are unbounded; the end of a keeps its normal-load value.
    r.shownOrUnbounded(r.L(lines::kTensileStressAtRadiusA1_113), false, res.edgeTension[0].atA,
                       DisplayQuantity::Stress);
    r.shownOrUnbounded(r.L(lines::kTensileStressAtRadiusB1_114), edge, res.edgeTension[0].atB, DisplayQuantity::Stress);
    // Body 2's tensile lines are body 1's labels with every "1" made "2".
    const QString body2 = QStringLiteral("2");
    r.shownOrUnbounded(r.L(lines::kTensileStressAtRadiusA1_113).replace(QLatin1Char('1'), body2), false,
                       res.edgeTension[1].atA, DisplayQuantity::Stress);
    r.shownOrUnbounded(r.L(lines::kTensileStressAtRadiusB1_114).replace(QLatin1Char('1'), body2), edge,
                       res.edgeTension[1].atB, DisplayQuantity::Stress);
    r.shown(lines::kImpression_116, res.approach, DisplayQuantity::SmallLength);
    r.shown(lines::kHertzContactStiffnessCz_117, res.stiffness, DisplayQuantity::Stiffness);
    // Along a and b for an ellipse turned against the bodies' axes (the first value is the one
    // of the axis laid along x); 0, as in the window, where friction acts and there is none.
    const bool semiAxes = stiffnessAlongSemiAxes(s.inputs(), res.circular);
    const TangentialStiffness& ct = res.tangential;
    const bool aFirst = s.largerAxisAlongX();
    r.stiffness(!semiAxes ? 346
                : aFirst  ? kStiffnessAlongAReportLine
                          : kStiffnessAlongBReportLine,
                ct.defined ? ct.stiffnessX : 0.0, QString());
    r.stiffness(!semiAxes ? 347
                : aFirst  ? kStiffnessAlongBReportLine
                          : kStiffnessAlongAReportLine,
                ct.defined ? ct.stiffnessY : 0.0, QString());
    r.shown(lines::kElasticEnergy_166, res.energy, DisplayQuantity::Energy);
    r.tableRows(res);
    r.tangentialLoad(t, false);
    r.hardness(res.hardness);
}

void linePart(ReportBuilder& r) {
    const CalculationSession& s = r.s;
    // Unlike the point part, no results heading follows the marker; the half width comes first.
    const RunResults& res = s.shownResults(true);
    r.heading(r.L(lines::kLineContactDimensions));
    r.input(QStringLiteral("R11 ="), InputField::R11, Quantity::Length);
    r.radius(QStringLiteral("R21 ="), s.options().infinite21, InputField::R21);
    r.input(r.L(lines::kLength_104), InputField::Length, Quantity::Length);
    r.input(QStringLiteral("D1 ="), InputField::D1, Quantity::Length);
    r.input(QStringLiteral("D2 ="), InputField::D2, Quantity::Length);
    r.roughness();
    r.force();
    r.slip(false);
    r.lubrication();
    r.add(ReportLine::Kind::ResultsStart, QString());
    r.shown(lines::kHalfContactWidth, res.b, DisplayQuantity::SmallLength);
    r.shown(lines::kHertzContactStress_110, res.p0, DisplayQuantity::Stress);
    r.subsurface(res, QString());
    const TangentialLoad& t = s.tangentialLoad(true);
    // The edge stress is unbounded only when a tangential result was computed and flags it.
    r.shownOrUnbounded(r.L(lines::kTensileStressAtEdgeOfContact), t.computed && t.edgeUnbounded, res.lineTension,
                       DisplayQuantity::Stress);
    r.shown(lines::kImpression_116, res.approach, DisplayQuantity::SmallLength);
    r.shown(lines::kHertzContactStiffnessCz_117, res.stiffness, DisplayQuantity::Stiffness);
    r.shown(lines::kElasticEnergy_166, res.energy, DisplayQuantity::Energy);
    r.tableRows(res);
    r.tangentialLoad(t, true);
    r.hardness(res.hardness);
}

} // namespace

// Each run of control characters, DEL, NEL, line or paragraph separators becomes one blank, e.g.
// "Steel\r\nhard" reads "Steel hard". The expression is built once and reused.
QString oneLineText(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("[\\x00-\\x1f\\x7f\\x85\\x{2028}\\x{2029}]+"));
    QString t = text;
    return t.replace(breaks, QStringLiteral(" "));
}

// Banner and both bodies' materials first, with a gap line between the bodies and a separator
// after them; then the line or point part, chosen by the session's contact kind.
std::vector<ReportLine> reportLines(const CalculationSession& s) {
    ReportBuilder r(s);
    r.add(ReportLine::Kind::Banner, r.L(lines::kINPUT));
    r.heading(r.L(lines::kMaterials));
    r.material(lines::kMaterial1, 1);
    r.input(QStringLiteral("E1 ="), InputField::E1, Quantity::Modulus);
    r.row(QStringLiteral("Nu1 ="), s.text(InputField::Nu1));
    r.input(r.L(lines::kSigmaMax1), InputField::SigmaMax1, Quantity::Stress);
    r.add(ReportLine::Kind::Gap, QString());
    r.material(lines::kMaterial2, 2);
    r.input(QStringLiteral("E2 ="), InputField::E2, Quantity::Modulus);
    r.row(QStringLiteral("Nu2 ="), s.text(InputField::Nu2));
    r.input(r.L(lines::kSigmaMax2), InputField::SigmaMax2, Quantity::Stress);
    r.separator();
    if (s.options().lineContact)
        linePart(r);
    else
        pointPart(r);
    return r.lines();
}

// Rows become label, tab, value; every other kind writes only its label, so Gap and ResultsStart
// give empty lines. Each line ends with CR LF.
QString MakeTextString(const CalculationSession& s) {
    QString text;
    for (const ReportLine& l : reportLines(s))
        text += (l.kind == ReportLine::Kind::Row ? l.label + kTab + l.value : l.label) + QStringLiteral("\r\n");
    return text;
}

} // namespace calvoro

// Reading and writing case files, and moving a case into and out of a session.
#include "session/casefile.h"

#include "language/languagetable.h"
#include "session/numbertext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace calvoro {

namespace {

// The case's language lines (see the language tables).
enum CaseLine {
    damagedLine = 388,
    notACaseLine = 389,
    newerVersionLine = 390,
    badValueLine = 391,
    unreadableLine = 392,
};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

CaseRecord record(const CaseData& d) {
    CaseRecord r;
    r.inputs = d.inputs;
    r.hasSigmaMax1 = d.hasSigmaMax1;
    r.hasSigmaMax2 = d.hasSigmaMax2;
    r.sigmaMax1 = d.sigmaMax1;
    r.sigmaMax2 = d.sigmaMax2;
    r.options = d.options;
    r.unitsSI = d.unitsSI;
    r.language = d.language;
    r.material1 = utf8(d.material1);
    r.material2 = utf8(d.material2);
    r.notes = utf8(d.notes);
    r.sweep = d.sweep;
    r.film = d.film;
    r.unknown = d.unknown;
    r.profile = d.profile;
    return r;
}

CaseData caseData(CaseRecord&& r) {
    CaseData d;
    d.inputs = r.inputs;
    d.hasSigmaMax1 = r.hasSigmaMax1;
    d.hasSigmaMax2 = r.hasSigmaMax2;
    d.sigmaMax1 = r.sigmaMax1;
    d.sigmaMax2 = r.sigmaMax2;
    d.options = r.options;
    d.unitsSI = r.unitsSI;
    d.language = r.language;
    d.material1 = fromUtf8(r.material1);
    d.material2 = fromUtf8(r.material2);
    d.notes = fromUtf8(r.notes);
    d.sweep = std::move(r.sweep);
    d.film = std::move(r.film);
    d.unknown = std::move(r.unknown);
    d.profile = std::move(r.profile);
    return d;
}

} // namespace

CaseReadResult readCase(const QByteArray& bytes, CaseData& out) {
    CaseRecord r;
    const CaseFault f = readCaseText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), r);
    CaseReadResult result;
    result.problem = f.problem;
    result.line = f.line;
    result.column = f.column;
    result.detail = fromUtf8(f.detail);
    result.value = f.value;
    if (f.ok())
        out = caseData(std::move(r));
    return result;
}

CaseReadResult readCaseFile(const QString& path, CaseData& out) {
    QFile f(path);
    CaseReadResult r;
    r.path = path;
    if (!f.open(QIODevice::ReadOnly)) {
        r.problem = CaseProblem::Unreadable;
        r.detail = f.errorString();
        return r;
    }
    const qint64 limit = static_cast<qint64>(kMaxCaseBytes);
    // One byte more than the limit tells a larger file, also one without end (/dev/zero).
    if (!f.isSequential() && f.size() > limit) {
        r.problem = CaseProblem::TooLarge;
        return r;
    }
    const QByteArray bytes = f.read(limit + 1);
    if (bytes.size() > limit) {
        r.problem = CaseProblem::TooLarge;
        return r;
    }
    if (f.error() != QFileDevice::NoError) {
        r.problem = CaseProblem::Unreadable;
        r.detail = f.errorString();
        return r;
    }
    r = readCase(bytes, out);
    r.path = path;
    return r;
}

QByteArray caseBytes(const CaseData& data, bool oneLine) {
    return QByteArray::fromStdString(caseText(record(data), oneLine));
}

bool writeCaseFile(const QString& path, const CaseData& data, QString& error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    const QByteArray bytes = caseBytes(data);
    if (f.write(bytes) != bytes.size()) {
        error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

QString caseProblemText(const CaseReadResult& r, const QStringList& lines) {
    auto L = [&lines](int n) { return languageLine(lines, n); };
    switch (r.problem) {
    case CaseProblem::None:
        return QString();
    case CaseProblem::Unreadable:
        return L(unreadableLine) +
               (r.detail.isEmpty() ? QString() : QStringLiteral(" (") + r.detail + QLatin1Char(')'));
    case CaseProblem::Damaged:
        return L(damagedLine).arg(r.line).arg(r.column).arg(r.detail);
    case CaseProblem::NotACase:
        return L(notACaseLine);
    case CaseProblem::NewerVersion:
        return L(newerVersionLine).arg(r.detail);
    case CaseProblem::BadValue:
        return L(badValueLine).arg(r.detail);
    case CaseProblem::TooLarge:
        return L(caseTooLargeLine).arg(static_cast<int>(kMaxCaseBytes >> 20));
    case CaseProblem::OutOfRange:
        return L(caseValueOutOfRangeLine).arg(r.detail, shortestNumberText(r.value));
    }
    return QString();
}

namespace {
// The session's input boxes a case holds, with the input each one sets.
const struct {
    InputField field;
    double CalculationInputs::*member;
} kCaseFields[] = {
    {InputField::R11, &CalculationInputs::dblR11},       {InputField::R12, &CalculationInputs::dblR12},
    {InputField::R21, &CalculationInputs::dblR21},       {InputField::R22, &CalculationInputs::dblR22},
    {InputField::D1, &CalculationInputs::dblD1},         {InputField::D2, &CalculationInputs::dblD2},
    {InputField::Length, &CalculationInputs::dblLength}, {InputField::Angle, &CalculationInputs::dblAngle},
    {InputField::Fn, &CalculationInputs::dblFn},         {InputField::E1, &CalculationInputs::dblE1},
    {InputField::E2, &CalculationInputs::dblE2},         {InputField::Nu1, &CalculationInputs::dblNu1},
    {InputField::Nu2, &CalculationInputs::dblNu2},       {InputField::Ra1, &CalculationInputs::dblRa1},
    {InputField::Ra2, &CalculationInputs::dblRa2},       {InputField::Friction, &CalculationInputs::uFric},
    {InputField::Ftan, &CalculationInputs::dblFtan},
};
} // namespace

CaseData caseFromSession(const CalculationSession& s) {
    CaseData d;
    // Each value from its text as the box shows it: the typed radius behind an "Infinite" box,
    // the friction coefficient also while the tangential force is off.
    for (const auto& f : kCaseFields)
        d.inputs.*f.member = s.valueOfText(f.field, s.text(f.field));
    d.hasSigmaMax1 = !s.text(InputField::SigmaMax1).trimmed().isEmpty();
    d.hasSigmaMax2 = !s.text(InputField::SigmaMax2).trimmed().isEmpty();
    d.sigmaMax1 = s.valueOfText(InputField::SigmaMax1, s.text(InputField::SigmaMax1));
    d.sigmaMax2 = s.valueOfText(InputField::SigmaMax2, s.text(InputField::SigmaMax2));
    d.options = s.options();
    d.unitsSI = s.unitsSI();
    d.language = s.languageIndex() == LanguageNederlands ? LanguageNederlands : LanguageEnglish;
    d.material1 = s.materialIndex(1) > 0 ? s.materialName(1) : QString();
    d.material2 = s.materialIndex(2) > 0 ? s.materialName(2) : QString();
    d.notes = s.notes();
    d.sweep = s.sweep();
    d.profile = s.profile();
    return d;
}

RunReport applyCaseToSession(CalculationSession& s, const CaseData& d) {
    s.setUnitsSI(d.unitsSI);
    s.setLanguage(d.language, LoadLanguageText(d.language));
    const SessionOptions& o = d.options;
    s.setLineContact(o.lineContact);
    s.setInfinite(InputField::R12, o.infinite12);
    s.setInfinite(InputField::R21, o.infinite21);
    s.setInfinite(InputField::R22, o.infinite22);
    // The window offers the tangential force only in a static contact, and always with a slip
    // option: sliding when the case chose none.
    const bool tangentialLoad = o.tangentialLoad && !o.rolling;
    const int slipMode = tangentialLoad && o.slipMode < 0 ? kSlipFull : o.slipMode;
    s.setTangentialLoad(tangentialLoad);
    s.setSlipMode(slipMode);
    s.setRolling(o.rolling);
    s.setFreeRolling(o.freeRolling);
    s.setLubrication(o.lubrication);
    s.setLoadCycles(1, o.loadCycles1);
    s.setLoadCycles(2, o.loadCycles2);
    s.setMaterial(1, d.material1.isEmpty() ? 0 : 1, d.material1);
    s.setMaterial(2, d.material2.isEmpty() ? 0 : 1, d.material2);
    s.setNotes(d.notes);
    s.setSweep(d.sweep);
    s.setProfile(d.profile);
    // The film is part of the calculation while the case's film panel is open.
    if (d.film)
        s.setFilm(d.film->inputs, d.film->open);
    else
        s.setFilm(FilmInputs(), false);
    // Short texts as the window shows them; the session calculates with the exact values.
    for (const auto& f : kCaseFields)
        s.setShownValue(f.field, d.inputs.*f.member);
    s.setText(InputField::Traction, QStringLiteral("0"));
    if (d.hasSigmaMax1)
        s.setShownValue(InputField::SigmaMax1, d.sigmaMax1);
    else
        s.setText(InputField::SigmaMax1, QString());
    if (d.hasSigmaMax2)
        s.setShownValue(InputField::SigmaMax2, d.sigmaMax2);
    else
        s.setText(InputField::SigmaMax2, QString());
    // As in the window: only the friction coefficient that acts is kept.
    s.setValue(InputField::Friction, s.runInputs().friction);
    s.reconvertTexts();
    s.noteCircularGeometry();
    return s.DoCalculations();
}

StoredCalculation storedCalculationOfCase(const CaseData& d) {
    StoredCalculation st;
    st.unitsSI = d.unitsSI;
    st.language = d.language;
    st.options = d.options;
    SessionOptions& o = st.options;
    // The window offers the tangential force only in a static contact.
    o.tangentialLoad = o.tangentialLoad && !o.rolling;
    fitLoadCycles(o, o.loadCycles1, o.loadCycles2);
    // As a box shows a value held exactly (as typed when it is round in the unit, else five
    // significant digits), with the locale's separator; the exact value is pinned behind it.
    auto text = [&d](InputField f, double value) {
        const QString shown = shownValueText(value / unitFactor(inputQuantity(f), d.unitsSI), QLocale::c());
        return shortestNumberText(leadingNumber(shown));
    };
    for (const auto& f : kCaseFields)
        st.texts[int(f.field)] = text(f.field, d.inputs.*f.member);
    st.texts[int(InputField::SigmaMax1)] = d.hasSigmaMax1 ? text(InputField::SigmaMax1, d.sigmaMax1) : QString();
    st.texts[int(InputField::SigmaMax2)] = d.hasSigmaMax2 ? text(InputField::SigmaMax2, d.sigmaMax2) : QString();
    st.texts[int(InputField::Traction)] = QStringLiteral("0");
    return st;
}

QString caseName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".calvoro"), Qt::CaseInsensitive))
        name.chop(8);
    return name;
}

} // namespace calvoro

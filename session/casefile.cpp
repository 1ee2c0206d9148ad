// Reading and writing case files, and moving a case into and out of a session.
#include "session/casefile.h"

#include "language/languagetable.h"
#include "session/rules/casemembers.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace calvoro {

namespace {

using namespace casefile;

// The case's language lines (see the language tables).
enum CaseLine {
    damagedLine = 388,
    notACaseLine = 389,
    newerVersionLine = 390,
    badValueLine = 391,
    unreadableLine = 392,
};

const QSet<QString>& knownMembers() {
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const NumberMember& m : kNumberMembers)
            s.insert(QString::fromLatin1(m.name));
        for (const char* m : kOtherMembers)
            s.insert(QString::fromLatin1(m));
        return s;
    }();
    return names;
}

// 1-based line and column (in characters) of a byte offset into UTF-8 text.
void lineAndColumn(const QByteArray& bytes, int offset, int& line, int& column) {
    const QByteArray before = bytes.left(std::max(0, std::min(offset, int(bytes.size()))));
    const qsizetype lastBreak = before.lastIndexOf('\n');
    line = int(before.count('\n')) + 1;
    column = int(QString::fromUtf8(before.mid(lastBreak + 1)).size()) + 1;
}

// Reads the members of a parsed case; the first member of the wrong kind names the fault.
class MemberReader {
public:
    explicit MemberReader(const QJsonObject& o) : m_o(o) {}

    void number(const char* name, double& target) {
        if (!m_bad.isEmpty() || !m_o.contains(QLatin1String(name)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(name));
        // JSON has no infinity or NaN; a number too large for a double reads as one.
        if (!v.isDouble() || !std::isfinite(v.toDouble())) {
            m_bad = QString::fromLatin1(name);
            return;
        }
        target = v.toDouble();
    }
    void flag(const char* name, bool& target) {
        if (!m_bad.isEmpty() || !m_o.contains(QLatin1String(name)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isBool()) {
            m_bad = QString::fromLatin1(name);
            return;
        }
        target = v.toBool();
    }
    void whole(const char* name, int& target, int lowest, int highest) {
        double v = target;
        number(name, v);
        if (!m_bad.isEmpty())
            return;
        if (v != std::floor(v) || v < lowest || v > highest) {
            m_bad = QString::fromLatin1(name);
            return;
        }
        target = int(v);
    }
    void text(const char* name, QString& target) {
        if (!m_bad.isEmpty() || !m_o.contains(QLatin1String(name)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(name));
        if (!v.isString()) {
            m_bad = QString::fromLatin1(name);
            return;
        }
        target = v.toString();
    }
    // One of the given words.
    void choice(const char* name, const QStringList& words, int& target) {
        QString t;
        const bool present = m_o.contains(QLatin1String(name));
        text(name, t);
        if (!m_bad.isEmpty() || !present)
            return;
        const int i = int(words.indexOf(t));
        if (i < 0) {
            m_bad = QString::fromLatin1(name);
            return;
        }
        target = i;
    }
    // The parameter sweep: an object whose members are all of their kind. An input or result
    // this version does not know is kept, and the window says it cannot use it.
    void sweep(std::optional<SweepSettings>& target) {
        if (!m_bad.isEmpty() || !m_o.contains(QLatin1String(kSweep)))
            return;
        const QJsonValue v = m_o.value(QLatin1String(kSweep));
        SweepSettings s;
        bool ok = v.isObject();
        if (ok) {
            const QJsonObject o = v.toObject();
            MemberReader r(o);
            QString input = QString::fromStdString(s.input);
            r.text(kSweepInput, input);
            r.number(kSweepFrom, s.from);
            r.number(kSweepTo, s.to);
            // A number of points the window refuses is kept, and the window says why.
            r.whole(kSweepPoints, s.count, -1000000000, 1000000000);
            r.flag(kSweepLogarithmic, s.logarithmic);
            s.input = input.toStdString();
            ok = r.bad().isEmpty() && o.contains(QLatin1String(kSweepInput)) && o.contains(QLatin1String(kSweepFrom)) &&
                 o.contains(QLatin1String(kSweepTo));
            const QJsonValue results = o.value(QLatin1String(kSweepResults));
            if (ok && o.contains(QLatin1String(kSweepResults))) {
                ok = results.isArray();
                s.results.clear();
                for (const QJsonValue& k : results.toArray()) {
                    ok = ok && k.isString();
                    if (k.isString() &&
                        std::find(s.results.begin(), s.results.end(), k.toString().toStdString()) == s.results.end())
                        s.results.push_back(k.toString().toStdString());
                }
            }
        }
        if (!ok) {
            m_bad = QString::fromLatin1(kSweep);
            return;
        }
        target = s;
    }
    const QString& bad() const { return m_bad; }

private:
    const QJsonObject& m_o;
    QString m_bad;
};

} // namespace

CaseReadResult readCase(const QByteArray& bytes, CaseData& out) {
    CaseReadResult r;
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        r.problem = CaseProblem::Damaged;
        // The parser's offset lies just past the character it stopped at.
        lineAndColumn(bytes, std::max(0, int(parseError.offset) - 1), r.line, r.column);
        r.detail = parseError.errorString();
        return r;
    }
    if (!doc.isObject() || doc.object().value(QLatin1String(kFormatMember)).toString() != QLatin1String(kFormatValue)) {
        r.problem = CaseProblem::NotACase;
        return r;
    }
    const QJsonObject o = doc.object();
    const QJsonValue version = o.value(QLatin1String(kVersionMember));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble())) {
        r.problem = CaseProblem::BadValue;
        r.detail = QString::fromLatin1(kVersionMember);
        return r;
    }
    if (version.toDouble() > kVersion) {
        r.problem = CaseProblem::NewerVersion;
        r.detail = QString::number(version.toDouble(), 'g', 15);
        return r;
    }

    CaseData d;
    MemberReader m(o);
    for (const NumberMember& n : kNumberMembers)
        m.number(n.name, d.inputs.*n.member);
    d.hasSigmaMax1 = o.contains(QLatin1String(kSigmaMax1));
    d.hasSigmaMax2 = o.contains(QLatin1String(kSigmaMax2));
    m.number(kSigmaMax1, d.sigmaMax1);
    m.number(kSigmaMax2, d.sigmaMax2);
    int contact = 0;
    m.choice(kContact, {QLatin1String(kContactPoint), QLatin1String(kContactLine)}, contact);
    d.options.lineContact = contact == 1;
    m.flag(kInfinite12, d.options.infinite12);
    m.flag(kInfinite21, d.options.infinite21);
    m.flag(kInfinite22, d.options.infinite22);
    m.flag(kTraction, d.options.tangentialLoad);
    m.whole(kSlipMode, d.options.slipMode, -1, 2);
    m.flag(kRolling, d.options.rolling);
    m.flag(kFreeRolling, d.options.freeRolling);
    m.whole(kLubrication, d.options.lubrication, 0, 3);
    m.whole(kLoadCycles1, d.options.loadCycles1, -1, 5);
    m.whole(kLoadCycles2, d.options.loadCycles2, -1, 5);
    int units = 0;
    m.choice(kUnits, {QLatin1String(kUnitsSI), QLatin1String(kUnitsImperial)}, units);
    d.unitsSI = units == 0;
    m.choice(kLanguage, {languageName(LanguageEnglish), languageName(LanguageNederlands)}, d.language);
    m.text(kMaterial1, d.material1);
    m.text(kMaterial2, d.material2);
    m.text(kNotes, d.notes);
    m.sweep(d.sweep);
    QString filmBad;
    if (o.contains(QLatin1String(kFilmMember)) && m.bad().isEmpty()) {
        FilmCase film;
        if (readFilmCase(o.value(QLatin1String(kFilmMember)), film, filmBad))
            d.film = film;
    }
    if (!m.bad().isEmpty() || !filmBad.isEmpty()) {
        r.problem = CaseProblem::BadValue;
        r.detail = m.bad().isEmpty() ? filmBad : m.bad();
        return r;
    }
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!knownMembers().contains(it.key()) && it.key() != QLatin1String(kFilmMember))
            d.unknown.insert(it.key(), it.value());
    out = d;
    return r;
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
    r = readCase(f.readAll(), out);
    r.path = path;
    return r;
}

QJsonObject caseObject(const CaseData& d) {
    // QJsonObject keeps its members sorted by name; the order of a written file is therefore
    // alphabetical, which keeps files of the same case identical.
    QJsonObject o = d.unknown;
    o.insert(QLatin1String(kFormatMember), QLatin1String(kFormatValue));
    o.insert(QLatin1String(kVersionMember), kVersion);
    for (const NumberMember& n : kNumberMembers)
        o.insert(QLatin1String(n.name), d.inputs.*n.member);
    if (d.hasSigmaMax1)
        o.insert(QLatin1String(kSigmaMax1), d.sigmaMax1);
    if (d.hasSigmaMax2)
        o.insert(QLatin1String(kSigmaMax2), d.sigmaMax2);
    const SessionOptions& op = d.options;
    o.insert(QLatin1String(kContact), QLatin1String(op.lineContact ? kContactLine : kContactPoint));
    o.insert(QLatin1String(kInfinite12), op.infinite12);
    o.insert(QLatin1String(kInfinite21), op.infinite21);
    o.insert(QLatin1String(kInfinite22), op.infinite22);
    o.insert(QLatin1String(kTraction), op.tangentialLoad);
    o.insert(QLatin1String(kSlipMode), op.slipMode);
    o.insert(QLatin1String(kRolling), op.rolling);
    o.insert(QLatin1String(kFreeRolling), op.freeRolling);
    o.insert(QLatin1String(kLubrication), op.lubrication);
    o.insert(QLatin1String(kLoadCycles1), op.loadCycles1);
    o.insert(QLatin1String(kLoadCycles2), op.loadCycles2);
    o.insert(QLatin1String(kUnits), QLatin1String(d.unitsSI ? kUnitsSI : kUnitsImperial));
    o.insert(QLatin1String(kLanguage), languageName(d.language));
    if (!d.material1.isEmpty())
        o.insert(QLatin1String(kMaterial1), d.material1);
    if (!d.material2.isEmpty())
        o.insert(QLatin1String(kMaterial2), d.material2);
    o.insert(QLatin1String(kNotes), d.notes);
    if (d.sweep) {
        const SweepSettings& s = *d.sweep;
        QJsonArray results;
        for (const std::string& r : s.results)
            results.append(QString::fromStdString(r));
        o.insert(QLatin1String(kSweep), QJsonObject{{QLatin1String(kSweepInput), QString::fromStdString(s.input)},
                                                    {QLatin1String(kSweepFrom), s.from},
                                                    {QLatin1String(kSweepTo), s.to},
                                                    {QLatin1String(kSweepPoints), s.count},
                                                    {QLatin1String(kSweepLogarithmic), s.logarithmic},
                                                    {QLatin1String(kSweepResults), results}});
    }
    if (d.film)
        o.insert(QLatin1String(kFilmMember), filmCaseObject(*d.film));
    return o;
}

QByteArray caseBytes(const CaseData& data, bool oneLine) {
    // The format and the version first, where a reader looks for them; the other members in
    // the name order QJsonObject keeps.
    QJsonObject rest = caseObject(data);
    rest.remove(QLatin1String(kFormatMember));
    rest.remove(QLatin1String(kVersionMember));
    const QByteArray body = QJsonDocument(rest).toJson(oneLine ? QJsonDocument::Compact : QJsonDocument::Indented);
    const QByteArray space = oneLine ? "" : " ";
    const QByteArray indent = oneLine ? "" : "\n    ";
    const QByteArray head = "{" + indent + '"' + kFormatMember + "\":" + space + '"' + kFormatValue + "\"," + indent +
                            '"' + kVersionMember + "\":" + space + QByteArray::number(kVersion) + ",";
    // The body opens with "{", indented followed by its line break; the object is never empty.
    QByteArray bytes = head + body.mid(1);
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    return bytes;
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
    // The window offers the tangential force only in a static contact.
    s.setTangentialLoad(o.tangentialLoad && !o.rolling);
    s.setSlipMode(o.slipMode);
    s.setRolling(o.rolling);
    s.setFreeRolling(o.freeRolling);
    s.setLubrication(o.lubrication);
    s.setLoadCycles(1, o.loadCycles1);
    s.setLoadCycles(2, o.loadCycles2);
    s.setMaterial(1, d.material1.isEmpty() ? 0 : 1, d.material1);
    s.setMaterial(2, d.material2.isEmpty() ? 0 : 1, d.material2);
    s.setNotes(d.notes);
    s.setSweep(d.sweep);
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
    // As in the window: the friction coefficient counts only with full or partial slip under a
    // tangential force.
    if (!(s.options().tangentialLoad && (o.slipMode == kSlipFull || o.slipMode == kSlipPartial)))
        s.setValue(InputField::Friction, 0);
    s.reconvertTexts();
    s.noteCircularGeometry();
    RunReport report = s.DoCalculations();
    s.checkValidity();
    return report;
}

QString caseName(const QString& path) {
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".calvoro"), Qt::CaseInsensitive))
        name.chop(8);
    return name;
}

} // namespace calvoro

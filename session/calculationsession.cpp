// The session's state: inputs as typed and in SI units, options, units, language, materials
// and the contact-type classification. The driver is in sessiondriver.cpp.
#include "session/calculationsession.h"

#include "engine/common.h"
#include "language/languagetable.h"
#include "session/numbertext.h"
#include "run/rules/contactrules.h"
#include "run/rules/inputrules.h"
#include "session/units.h"

#include <cmath>

namespace calvoro {

namespace {

// Links an input box to the member of m_inputs that its number writes, and to the quantity whose
// unit factor converts the typed number to SI.
struct FieldInfo {
    // With no member, setText, setValue and reconvertTexts write nothing for the field, and
    // value() reports 0.
    double CalculationInputs::*member; // nullptr: the text alone is kept
    Quantity quantity;
};

// Every field maps to a member except the two stress limits, so for those only the text and its
// unit are held here.
FieldInfo fieldInfo(InputField f) {
    switch (f) {
    case InputField::R11:
        return {&CalculationInputs::dblR11, Quantity::Length};
    case InputField::R12:
        return {&CalculationInputs::dblR12, Quantity::Length};
    case InputField::R21:
        return {&CalculationInputs::dblR21, Quantity::Length};
    case InputField::R22:
        return {&CalculationInputs::dblR22, Quantity::Length};
    case InputField::D1:
        return {&CalculationInputs::dblD1, Quantity::Length};
    case InputField::D2:
        return {&CalculationInputs::dblD2, Quantity::Length};
    case InputField::Length:
        return {&CalculationInputs::dblLength, Quantity::Length};
    case InputField::Angle:
        return {&CalculationInputs::dblAngle, Quantity::Plain};
    case InputField::Fn:
        return {&CalculationInputs::dblFn, Quantity::Force};
    case InputField::Traction:
        return {&CalculationInputs::dQx, Quantity::Force};
    case InputField::E1:
        return {&CalculationInputs::dblE1, Quantity::Modulus};
    case InputField::E2:
        return {&CalculationInputs::dblE2, Quantity::Modulus};
    case InputField::Nu1:
        return {&CalculationInputs::dblNu1, Quantity::Plain};
    case InputField::Nu2:
        return {&CalculationInputs::dblNu2, Quantity::Plain};
    case InputField::Ra1:
        return {&CalculationInputs::dblRa1, Quantity::Roughness};
    case InputField::Ra2:
        return {&CalculationInputs::dblRa2, Quantity::Roughness};
    case InputField::Friction:
        return {&CalculationInputs::uFric, Quantity::Plain};
    case InputField::SigmaMax1:
    case InputField::SigmaMax2:
        return {nullptr, Quantity::Stress};
    case InputField::Ftan:
        return {&CalculationInputs::dblFtan, Quantity::Force};
    }
    // Reached only by a value outside the listed cases, which then behaves like a text-only field
    // with the Plain quantity.
    return {nullptr, Quantity::Plain};
}

} // namespace

Quantity inputQuantity(InputField f) {
    return fieldInfo(f).quantity;
}

// The run gets the log sink, language lines looked up through line(), progress text re-emitted as
// a signal, and a signal for an exceeded iteration limit. The lambdas read m_languageLines only
// when called, so filling it in the body below comes in time.
CalculationSession::CalculationSession(QObject* parent)
    : QObject(parent),
      m_run(RunServices{&m_logSink, [this](int n) { return line(n).toStdString(); },
                        [this](const std::string& text) { emit progress(QString::fromStdString(text)); },
                        [this] { emit iterationLimitExceeded(); }}) {
    // Language 0 until setLanguage replaces both the index and the lines.
    m_languageLines = LoadLanguageText(0);
}

// ---------------------------------------------------------------- inputs

double CalculationSession::readText(InputField f, const QString& text, bool* ok) const {
    bool good = false;
    // A text that does not parse sets *ok false and returns 0 rather than a partial value.
    const double v = parseLocaleNumber(text, &good);
    if (ok)
        *ok = good;
    // The typed number times the factor of the field's quantity in the current unit system: a text
    // of 2 with factor f gives 2·f in SI.
    return good ? v * unitFactor(fieldInfo(f).quantity, m_bSI) : 0.0;
}

double CalculationSession::valueOfText(InputField f, const QString& text, bool* ok) const {
    // A pin holds the exact SI value behind a text this session wrote, so reading that text back
    // returns the value instead of the text's own parse.
    const PinnedValue& pin = m_pins[int(f)];
    // The pin counts only while it is valid, was made in the current unit system and its text is
    // the one being read; any other text or a unit switch falls back to parsing.
    if (pin.valid && pin.si == m_bSI && pin.text == text) {
        if (ok)
            *ok = true;
        return pin.value;
    }
    return readText(f, text, ok);
}

QString CalculationSession::textOfValue(InputField f, double siValue) const {
    // A factor of 0 would divide by zero, so the SI value is then shown unscaled.
    const double factor = unitFactor(fieldInfo(f).quantity, m_bSI);
    return shownValueText(factor != 0 ? siValue / factor : siValue);
}

// Text, member and pin are written together, so value(f) and a later valueOfText of the same text
// both give siValue.
void CalculationSession::setShownValue(InputField f, double siValue) {
    m_texts[int(f)] = textOfValue(f, siValue);
    if (const FieldInfo info = fieldInfo(f); info.member)
        m_inputs.*info.member = siValue;
    m_pins[int(f)] = {true, m_bSI, m_texts[int(f)], siValue};
}

// Attaches siValue to the text already in the box without changing that text.
void CalculationSession::pinValue(InputField f, double siValue) {
    const QString& text = m_texts[int(f)];
    bool ok = false;
    const double shown = valueOfText(f, text, &ok);
    // A value that is not the text's (a checked "Infinite" box, the friction while the
    // tangential load is off) stays as it is.
    if (const FieldInfo info = fieldInfo(f); info.member && ok && m_inputs.*info.member == shown)
        m_inputs.*info.member = siValue;
    // The pin is valid only when the current text parses, so a bad text cannot pin a value.
    m_pins[int(f)] = {ok, m_bSI, text, siValue};
}

// Stores the typed text without touching m_inputs; the same text returns early, keeping its pin
// and emitting no signal.
void CalculationSession::keepText(InputField f, const QString& text) {
    // Another text is the user's own number: the exact value behind the old one is gone.
    if (text == m_texts[int(f)])
        return;
    m_pins[int(f)].valid = false;
    m_texts[int(f)] = text;
    emit inputTextChanged(f);
}

bool CalculationSession::setText(InputField f, const QString& text) {
    // Only a different text drops the pin, so setting the same text again keeps the exact value
    // behind it.
    const bool changed = text != m_texts[int(f)];
    if (changed)
        m_pins[int(f)].valid = false;
    m_texts[int(f)] = text;
    bool ok = false;
    const double v = valueOfText(f, text, &ok);
    // Written even when the text does not parse, in which case the member becomes 0 from readText;
    // the return value tells the caller.
    if (const FieldInfo info = fieldInfo(f); info.member)
        m_inputs.*info.member = v;
    if (changed)
        emit inputTextChanged(f);
    return ok;
}

// Text and pin stay as they were, so the box may show another number than the member holds.
void CalculationSession::setValue(InputField f, double siValue) {
    if (const FieldInfo info = fieldInfo(f); info.member)
        m_inputs.*info.member = siValue;
}

double CalculationSession::value(InputField f) const {
    const FieldInfo info = fieldInfo(f);
    return info.member ? m_inputs.*info.member : 0.0;
}

// Re-reads the typed number fields, e.g. after a unit switch; Angle, Nu1, Nu2 and Friction are
// left out, and each listed field has a member, so the dereference below is defined.
void CalculationSession::reconvertTexts() {
    // Every text that is a number; an empty or bad text keeps its value.
    for (InputField f : {InputField::E1, InputField::E2, InputField::Fn, InputField::Traction, InputField::Length,
                         InputField::R11, InputField::R12, InputField::R21, InputField::R22, InputField::D1,
                         InputField::D2, InputField::Ra1, InputField::Ra2, InputField::Ftan}) {
        bool ok = false;
        const double v = valueOfText(f, m_texts[int(f)], &ok);
        if (ok)
            m_inputs.*fieldInfo(f).member = v;
    }
    // Re-reading the R12, R21 and R22 texts overwrites kInfiniteRadius, so the checked boxes are
    // applied again afterwards.
    applyInfiniteRadii();
}

// R11 has no "Infinite" option; an unchecked box leaves the radius from its text.
void CalculationSession::applyInfiniteRadii() {
    if (m_options.infinite12)
        m_inputs.dblR12 = kInfiniteRadius;
    if (m_options.infinite21)
        m_inputs.dblR21 = kInfiniteRadius;
    if (m_options.infinite22)
        m_inputs.dblR22 = kInfiniteRadius;
}

QString CalculationSession::roughnessTextOf(bool line, int body) const {
    // Four stored texts, by contact kind and body; any body other than 1 reads body 2's.
    const QString& t = line ? (body == 1 ? m_raLine1 : m_raLine2) : (body == 1 ? m_raPoint1 : m_raPoint2);
    // An empty stored text is given as "0".
    return t.isEmpty() ? QStringLiteral("0") : t;
}

void CalculationSession::keepRoughnessTexts(bool line, const QString& ra1, const QString& ra2) {
    (line ? m_raLine1 : m_raPoint1) = ra1;
    (line ? m_raLine2 : m_raPoint2) = ra2;
}

// ---------------------------------------------------------------- options

template <class T> void CalculationSession::changeOption(T& member, T value, SessionOption option) {
    // An unchanged value emits no optionChanged.
    if (member == value)
        return;
    member = value;
    emit optionChanged(option);
}

void CalculationSession::setUnitsSI(bool si) {
    // Only the flag changes here; texts are re-read by reconvertTexts, not by this setter.
    if (si == m_bSI)
        return;
    m_bSI = si;
    emit unitsChanged(si);
}

void CalculationSession::setLineContact(bool line) {
    changeOption(m_options.lineContact, line, SessionOption::LineContact);
}

// Only R12, R21 and R22 have an "Infinite" box; every other field, R11 included, gives false.
bool CalculationSession::infinite(InputField radius) const {
    switch (radius) {
    case InputField::R12:
        return m_options.infinite12;
    case InputField::R21:
        return m_options.infinite21;
    case InputField::R22:
        return m_options.infinite22;
    default:
        return false;
    }
}

// Sets only the option; the radius value itself is replaced by applyInfiniteRadii.
void CalculationSession::setInfinite(InputField radius, bool infinite) {
    switch (radius) {
    case InputField::R12:
        changeOption(m_options.infinite12, infinite, SessionOption::Infinite12);
        break;
    case InputField::R21:
        changeOption(m_options.infinite21, infinite, SessionOption::Infinite21);
        break;
    case InputField::R22:
        changeOption(m_options.infinite22, infinite, SessionOption::Infinite22);
        break;
    default:
        break;
    }
}

void CalculationSession::setTangentialLoad(bool on) {
    changeOption(m_options.tangentialLoad, on, SessionOption::TangentialLoad);
}

void CalculationSession::setSlipMode(int mode) {
    changeOption(m_options.slipMode, mode, SessionOption::SlipMode);
}

// Judged from the run inputs built from the options, not from m_options.slipMode directly.
bool CalculationSession::slipStageRequested() const {
    const SlipOption slip = runInputs().slip;
    return slip == SlipOption::PartialSlip || slip == SlipOption::NoSlip;
}

void CalculationSession::setRolling(bool rolling) {
    changeOption(m_options.rolling, rolling, SessionOption::Rolling);
}

void CalculationSession::setFreeRolling(bool freeRolling) {
    changeOption(m_options.freeRolling, freeRolling, SessionOption::FreeRolling);
}

void CalculationSession::setLubrication(int regime) {
    changeOption(m_options.lubrication, regime, SessionOption::Lubrication);
}

void CalculationSession::setLoadCycles(int body, int index) {
    (body == 1 ? m_options.loadCycles1 : m_options.loadCycles2) = index;
    // Body 1 selects the first index and factor; any other body number the second.
    double& factor = body == 1 ? m_loadFactor1 : m_loadFactor2;
    // Index 0 or below means no load cycles and a factor of 0; an index above 32763 is stored but
    // keeps the previous factor.
    if (index <= 0)
        factor = 0;
    else if (index <= 32763)
        LoadCycleFactor(m_options.lubrication, index + 4, factor);
}

QStringList CalculationSession::loadCycleEntries(int regime) {
    static const char* const entries[4][6] = {
        {"0", nullptr, nullptr, nullptr, nullptr, nullptr},
        {"0", "1E5", "1E6", "1E7", "1E8", nullptr},
        {"0", "1E6", "1E7", "1E8", "1E9", nullptr},
        {"0", "1E6", "1E7", "1E8", "1E9", "1E10"},
    };
    // Each list starts with "0"; a regime outside 1 to 3 gives only that entry, so row 0 of the
    // table is never read.
    QStringList list{QStringLiteral("0")};
    if (regime <= 0 || regime > 3)
        return list;
    // Copies a regime's row from its second entry up to the first nullptr: regime 1 gives five
    // entries up to 1E8, regime 3 six up to 1E10.
    for (int i = 1; i < 6 && entries[regime][i]; ++i)
        list << QString::fromLatin1(entries[regime][i]);
    return list;
}

QString CalculationSession::loadCyclesText(int body) const {
    const int index = body == 1 ? m_options.loadCycles1 : m_options.loadCycles2;
    const QStringList entries = loadCycleEntries(m_options.lubrication);
    // An index the current regime's list lacks gives an empty text, e.g. index 5 under regime 1,
    // whose list holds five entries.
    return index >= 0 && index < entries.size() ? entries[index] : QString();
}

bool CalculationSession::hardnessRequested() const {
    // Needs a lubrication regime and a nonzero load-cycle choice for both bodies.
    return m_options.lubrication > 0 && m_options.loadCycles1 > 0 && m_options.loadCycles2 > 0;
}

void CalculationSession::setGraphs(bool open, int resolution) {
    m_graphsOpen = open;
    m_iResol = resolution;
}

// ---------------------------------------------------------------- units, language, materials

void CalculationSession::setLanguage(int index, const QStringList& lines) {
    // The index and the lines are set together, so line() follows the new language at once.
    m_language = index;
    m_languageLines = lines;
}

QString CalculationSession::line(int n) const {
    return languageLine(m_languageLines, n);
}

void CalculationSession::setMaterial(int body, int index, const QString& name) {
    (body == 1 ? m_material1 : m_material2) = index;
    (body == 1 ? m_materialName1 : m_materialName2) = name;
}

bool CalculationSession::checkModuli(QString& message) const {
    // The check works on the SI moduli and Poisson ratios in m_inputs, and its text is handed back
    // whether it passes or not.
    std::string text;
    const bool ok =
        checkEmodNu(m_inputs.dblE1, m_inputs.dblE2, m_inputs.dblNu1, m_inputs.dblNu2, text, m_run.engineHost());
    message = QString::fromStdString(text);
    return ok;
}

// ---------------------------------------------------------------- classification

QString CalculationSession::contactType() const {
    // A radius is concave when its value is negative, as calvoro-cli and the module judge it (a
    // "-" in the text may be an exponent's). An "Infinite" box takes its radius out of the test.
    RadiusPattern p;
    // Each radius contributes only its sign; the "Infinite" flags are passed alongside so the
    // pattern can set those radii aside.
    p.lineContact = m_options.lineContact;
    p.negative11 = m_inputs.dblR11 < 0;
    p.negative12 = m_inputs.dblR12 < 0;
    p.negative21 = m_inputs.dblR21 < 0;
    p.negative22 = m_inputs.dblR22 < 0;
    p.infinite12 = m_options.infinite12;
    p.infinite21 = m_options.infinite21;
    p.infinite22 = m_options.infinite22;
    return QString::fromStdString(contactTypeName(p));
}

bool CalculationSession::semiAxisAlongXNow() const {
    return semiAxisAlongX(m_inputs.dblR11, m_inputs.dblR12, m_inputs.dblR21, m_inputs.dblR22, m_options.infinite12,
                          m_options.infinite21, m_options.infinite22);
}

bool CalculationSession::noteCircularGeometry() {
    const CalculationInputs& in = m_inputs;
    // Any zero radius leaves m_bCircular as it was and returns false; an infinite radius holds
    // kInfiniteRadius and passes this test.
    if (in.dblR11 == 0 || in.dblR12 == 0 || in.dblR21 == 0 || in.dblR22 == 0)
        return false;
    // Recorded from the four radii and the angle between the bodies' principal planes.
    m_bCircular = circularByCurvatures(in.dblR11, in.dblR12, in.dblR21, in.dblR22, in.dblAngle);
    return true;
}

bool CalculationSession::tangentialStiffnessDefined() const {
    const RunInputs in = runInputs();
    return calvoro::tangentialStiffnessDefined(in.slip, in.friction);
}

bool CalculationSession::tangentialForceActs() const {
    const RunInputs in = runInputs();
    // Without slip a tangential force always acts; in the other slip options only while the acting
    // friction is positive.
    return in.slip == SlipOption::NoSlip || frictionActing(in.slip, in.friction) > 0;
}

} // namespace calvoro

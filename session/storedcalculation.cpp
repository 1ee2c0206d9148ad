// The calculation's keys of settings.ini read into the form a session takes them in.
#include "session/storedcalculation.h"

#include "language/languagetable.h"
#include "session/numbertext.h"
#include "run/rules/inputvalues.h"
#include "settings/settingsfile.h"

#include <QLocale>
#include <algorithm>
#include <QUrl>
#include <cmath>

namespace calvoro {

int settingsWholeNumber(const QString& value) {
    const double v = leadingNumber(value);
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return int(std::lround(v));
}

void fitLoadCycles(SessionOptions& o, int saved1, int saved2) {
    const int entries = int(CalculationSession::loadCycleEntries(o.lubrication).size());
    o.loadCycles1 = saved1 < entries ? std::max(saved1, -1) : -1;
    o.loadCycles2 = saved2 < entries ? std::max(saved2, -1) : 0;
}

StoredCalculation readStoredCalculation(const QStringList& lines) {
    StoredCalculation st;
    QString value;
    auto get = [&lines, &value](const char* key) { return GetSettingValue(lines, QString::fromLatin1(key), value); };
    // A number no box of the window can hold (a negative force, roughness, ...; see
    // inputvalues.h) would only start failing calculations: it counts as missing.
    auto number = [&](InputField f, const char* key, const QString& missing, const char* member) {
        const double v = get(key) ? leadingNumber(value) : 0;
        const bool usable = get(key) && checkInputValue(member, v) == ValueFault::None;
        st.texts[int(f)] = usable ? shortestNumberText(v) : missing;
    };

    if (get("Language")) {
        const int v = settingsWholeNumber(value);
        st.language = v >= 0 && v <= LanguageNederlands ? v : -1;
    } else {
        st.language = languageIndexForLocale(QLocale());
    }
    st.unitsSI = !get("SI") || value == QLatin1String("True");

    for (int body = 1; body <= 2; ++body) {
        if (get(body == 1 ? "MatList1" : "MatList2"))
            st.material[body - 1] = settingsWholeNumber(value);
        // Percent-encoded: an entry may hold "=" ("AISI 440C HV=620"), which ends a value.
        if (get(body == 1 ? "MatName1" : "MatName2"))
            st.materialName[body - 1] = QUrl::fromPercentEncoding(value.toLatin1());
    }
    number(InputField::E1, "E1", QStringLiteral("210"), "dblE1");
    number(InputField::Nu1, "Nu1", shortestNumberText(0.29), "dblNu1");
    number(InputField::SigmaMax1, "SigmaMax1", QStringLiteral("500"), "dblSigmaMax1");
    number(InputField::E2, "E2", QStringLiteral("200"), "dblE2");
    number(InputField::Nu2, "Nu2", shortestNumberText(0.3), "dblNu2");
    number(InputField::SigmaMax2, "SigmaMax2", QStringLiteral("520"), "dblSigmaMax2");

    number(InputField::R11, "R11", QStringLiteral("15"), "dblR11");
    number(InputField::R12, "R12", QStringLiteral("10"), "dblR12");
    number(InputField::R21, "R21", QStringLiteral("-20"), "dblR21");
    number(InputField::R22, "R22", QStringLiteral("-22"), "dblR22");
    SessionOptions& o = st.options;
    o.infinite12 = get("chkInf1") && settingsWholeNumber(value) == 1;
    o.infinite21 = get("chkInf2") && settingsWholeNumber(value) == 1;
    o.infinite22 = get("chkInf3") && settingsWholeNumber(value) == 1;
    number(InputField::Length, "Length", QStringLiteral("15"), "dblLength");
    number(InputField::Angle, "Angle", QStringLiteral("0"), "dblAngle");
    number(InputField::Fn, "Fn", QStringLiteral("10"), "dblFn");
    o.lineContact = get("Contact") && value != QLatin1String("Point");

    // "Rolling=True" is the static contact, as the file has always said.
    o.rolling = get("Rolling") && value != QLatin1String("True");
    o.tangentialLoad = get("Traction") && value == QLatin1String("1") && !o.rolling;
    if (get("Slip"))
        o.slipMode = value == QLatin1String("Full")    ? 0
                     : value == QLatin1String("Part")  ? 1
                     : value == QLatin1String("Stick") ? 2
                                                       : -1;
    else
        o.slipMode = -1;
    // Added after the designed keys: free (the default) or tractive rolling.
    o.freeRolling = !get("FreeRolling") || value != QLatin1String("False");
    st.texts[int(InputField::Traction)] = QStringLiteral("0");
    st.texts[int(InputField::Friction)] = QStringLiteral("0");
    if (get("Frictioncoef.") && !value.isEmpty() && checkInputValue("uFric", leadingNumber(value)) == ValueFault::None)
        st.texts[int(InputField::Friction)] = shortestNumberText(leadingNumber(value));
    // The tangential force of partial slip and no slip, in the unit system saved.
    number(InputField::Ftan, "Ftan", QStringLiteral("0"), "dblFtan");
    number(InputField::Ra1, "RoughnessRa1", QStringLiteral("0"), "dblRa1");
    number(InputField::Ra2, "RoughnessRa2", QStringLiteral("0"), "dblRa2");

    // The regimes are positions 0 (none) to 3 of the lubrication list.
    if (get("Lubricationtype")) {
        const int v = settingsWholeNumber(value);
        o.lubrication = v > -1 && v < 4 ? v : 0;
    }
    const int cycles1 = get("LoadCycles1") ? settingsWholeNumber(value) : 0;
    const int cycles2 = get("LoadCycles2") ? settingsWholeNumber(value) : 0;
    fitLoadCycles(o, cycles1, cycles2);
    number(InputField::D1, "D1", st.texts[int(InputField::R11)], "dblD1");
    number(InputField::D2, "D2", st.texts[int(InputField::R21)], "dblD2");
    return st;
}

void CalculationSession::restore(const StoredCalculation& st) {
    const bool unitsChange = m_bSI != st.unitsSI;
    m_bSI = st.unitsSI;
    m_language = st.language;
    m_options = st.options;
    for (int f = 0; f < kInputFieldCount; ++f)
        setText(InputField(f), st.texts[f]);
    // Only the friction that acts is kept (no slip knows no friction limit); the traction of full
    // slip is never typed, the force of partial slip and no slip is (Ftan).
    m_inputs.uFric = runInputs().friction;
    m_inputs.dQx = 0;
    applyInfiniteRadii();
    setLoadCycles(1, m_options.loadCycles1);
    setLoadCycles(2, m_options.loadCycles2);
    if (unitsChange)
        emit unitsChanged(m_bSI);
}

} // namespace calvoro

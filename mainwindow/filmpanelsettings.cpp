// What the film panel keeps in the settings (keys after the window's designed ones) and in case
// files, and the reading of both.
#include "mainwindow/filmpanel.h"

#include "settings/settingsfile.h"
#include "session/calculationsession.h"
#include "session/numbertext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

namespace calvoro {

namespace {

const char* const kKeyOpen = "FilmOpen";
const char* const kKeyEntrainment = "FilmEntrainment";
const char* const kKeyLubricant = "FilmLubricant";
// The boxes' keys, in the order of FilmPanel::Box.
const char* const kBoxKeys[] = {"FilmSpeed1",
                                "FilmSpeed2",
                                "FilmEta0",
                                "FilmAlpha",
                                "FilmTemperature",
                                "FilmRa1",
                                "FilmRa2",
                                "FilmAngle",
                                "FilmBeta",
                                "FilmOilConductivity",
                                "FilmFriction",
                                "FilmBulkTemperature",
                                "FilmTemperatureLimit",
                                "FilmConductivity1",
                                "FilmConductivity2",
                                "FilmDensity1",
                                "FilmDensity2",
                                "FilmSpecificHeat1",
                                "FilmSpecificHeat2"};

QString settingValue(const QStringList& lines, const char* key, bool& found) {
    QString v;
    found = GetSettingValue(lines, QString::fromLatin1(key), v);
    return v;
}

} // namespace

// ---------------------------------------------------------------- settings and cases

FilmPanelState FilmPanel::state() const {
    FilmPanelState s;
    s.open = m_open;
    s.inputs.speed1 = m_boxes[Speed1].value;
    s.inputs.speed2 = m_boxes[Speed2].value;
    s.inputs.entrainment = m_entrainment;
    s.inputs.eta0 = m_boxes[Eta0].value;
    s.inputs.alpha = m_boxes[Alpha].value;
    s.inputs.temperature = m_boxes[Temperature].value;
    s.inputs.Ra1 = m_boxes[Ra1].value;
    s.inputs.Ra2 = m_boxes[Ra2].value;
    s.inputs.entrainmentAngle = m_boxes[Angle].value;
    s.inputs.beta = m_boxes[Beta].value;
    s.inputs.oilConductivity = m_boxes[OilConductivity].value;
    FlashInputs flash;
    flash.friction = m_boxes[Friction].value;
    flash.bulkTemperature = m_boxes[BulkTemperature].value;
    flash.body1 = {m_boxes[Conductivity1].value, m_boxes[Density1].value, m_boxes[SpecificHeat1].value};
    flash.body2 = {m_boxes[Conductivity2].value, m_boxes[Density2].value, m_boxes[SpecificHeat2].value};
    // An empty limit box: no limit.
    if (!m_boxes[TemperatureLimit].edit->text().trimmed().isEmpty())
        flash.limit = m_boxes[TemperatureLimit].value;
    s.inputs.flash = flash;
    if (const LubricantGrade* g = chosenGrade()) {
        s.inputs.grade = *g;
        s.grade = QString::fromStdString(g->name);
    }
    return s;
}

void FilmPanel::setState(const FilmPanelState& s) {
    m_filling = true;
    showValue(Speed1, s.inputs.speed1);
    showValue(Speed2, s.inputs.speed2);
    showValue(Eta0, s.inputs.eta0);
    showValue(Alpha, s.inputs.alpha);
    showValue(Temperature, s.inputs.temperature);
    showValue(Ra1, s.inputs.Ra1);
    showValue(Ra2, s.inputs.Ra2);
    showValue(Angle, s.inputs.entrainmentAngle);
    if (!s.inputs.grade) {
        showValue(Beta, s.inputs.beta);
        showValue(OilConductivity, s.inputs.oilConductivity);
    }
    const FlashInputs flash = s.inputs.flash.value_or(FlashInputs());
    showValue(Friction, flash.friction);
    showValue(BulkTemperature, flash.bulkTemperature);
    showValue(Conductivity1, flash.body1.conductivity);
    showValue(Conductivity2, flash.body2.conductivity);
    showValue(Density1, flash.body1.density);
    showValue(Density2, flash.body2.density);
    showValue(SpecificHeat1, flash.body1.specificHeat);
    showValue(SpecificHeat2, flash.body2.specificHeat);
    if (flash.limit)
        showValue(TemperatureLimit, *flash.limit);
    else
        showNoLimit();
    optEntrain[s.inputs.entrainment == Entrainment::AlongA    ? 1
               : s.inputs.entrainment == Entrainment::AtAngle ? 2
                                                              : 0]
        ->setChecked(true);
    if (cboLubricant->count() == 0)
        m_list = readLubricantList(m_listPath ? m_listPath() : QString());
    // Opened with a case or the settings, the list is followed as once opened by hand.
    watchLubricantList();
    // The grade is taken as the case holds it, as calvoro --report takes it: one the list lacks (a
    // case from another computer) is added, one the list holds with other data (a list since
    // edited) calculates with the case's data until the list is read again.
    QString name = s.grade;
    if (s.inputs.grade && !name.isEmpty()) {
        bool listed = false;
        for (LubricantGrade& g : m_list.grades)
            if (!listed && QString::fromStdString(g.name) == name) {
                g = *s.inputs.grade;
                listed = true;
            }
        if (!listed)
            m_list.grades.append(*s.inputs.grade);
    } else {
        name.clear();
    }
    fillLubricantBox(name);
    m_filling = false;
    updateLubricantControls();
    setOpen(s.open);
    compute();
}

QVector<QPair<QString, QString>> FilmPanel::settingsEntries() const {
    // Numbers as the boxes show them; the lubricant's name percent-encoded, since the settings
    // file drops blanks and commas from values.
    QVector<QPair<QString, QString>> e;
    e.append({QString::fromLatin1(kKeyOpen), m_open ? QStringLiteral("True") : QStringLiteral("False")});
    const bool grade = chosenGrade() != nullptr;
    // The first seven boxes, the entrainment and the lubricant; then the boxes added later.
    auto boxEntry = [&](int b) {
        const BoxInfo& info = m_boxes[b];
        QString text = info.edit->text();
        // A box that shows its value rounded (converted from the other unit system) keeps all
        // its digits: read back, then shown in the other system, it gives what was typed there.
        bool ok = false;
        const double shown = parseLocaleNumber(text.trimmed(), &ok);
        const bool gradeBox = grade && (b == Eta0 || b == Alpha || b == Beta || b == OilConductivity);
        if (ok && !gradeBox && filmValueToSI(info.quantity, shown, m_si) != info.value)
            text = QString::number(filmValueFromSI(info.quantity, info.value, m_si), 'g', 17);
        // A grade without a viscosity at its temperature shows none: the one typed before is kept,
        // for a start at which the grade has left the list.
        if (gradeBox && text.trimmed().isEmpty())
            text = QString::number(filmValueFromSI(info.quantity, info.value, m_si), 'g', 17);
        e.append({QString::fromLatin1(kBoxKeys[b]), text});
    };
    for (int b = 0; b <= Ra2; ++b)
        boxEntry(b);
    e.append({QString::fromLatin1(kKeyEntrainment), m_entrainment == Entrainment::AlongA    ? QStringLiteral("a")
                                                    : m_entrainment == Entrainment::AtAngle ? QStringLiteral("angle")
                                                                                            : QStringLiteral("b")});
    const LubricantGrade* g = chosenGrade();
    e.append({QString::fromLatin1(kKeyLubricant),
              g ? QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(g->name))) : QString()});
    for (int b = Angle; b < BoxCount; ++b)
        boxEntry(b);
    return e;
}

void FilmPanel::applySettings(const QStringList& lines) {
    // The window has applied its unit system and language: the numbers are in that system.
    m_si = m_session.unitsSI();
    FilmPanelState s = state();
    bool found = false;
    FlashInputs flash = s.inputs.flash.value_or(FlashInputs());
    double limit = flash.limit.value_or(0);
    double* targets[BoxCount] = {&s.inputs.speed1,
                                 &s.inputs.speed2,
                                 &s.inputs.eta0,
                                 &s.inputs.alpha,
                                 &s.inputs.temperature,
                                 &s.inputs.Ra1,
                                 &s.inputs.Ra2,
                                 &s.inputs.entrainmentAngle,
                                 &s.inputs.beta,
                                 &s.inputs.oilConductivity,
                                 &flash.friction,
                                 &flash.bulkTemperature,
                                 &limit,
                                 &flash.body1.conductivity,
                                 &flash.body2.conductivity,
                                 &flash.body1.density,
                                 &flash.body2.density,
                                 &flash.body1.specificHeat,
                                 &flash.body2.specificHeat};
    for (int b = 0; b < BoxCount; ++b) {
        const QString v = settingValue(lines, kBoxKeys[b], found);
        if (found && !v.isEmpty())
            *targets[b] = filmValueToSI(m_boxes[b].quantity, leadingNumber(v), m_si);
        // A limit kept empty is none.
        if (b == TemperatureLimit && found)
            flash.limit = v.isEmpty() ? std::nullopt : std::optional<double>(limit);
    }
    s.inputs.flash = flash;
    const QString entrain = settingValue(lines, kKeyEntrainment, found);
    if (found)
        s.inputs.entrainment = entrain == QLatin1String("a")       ? Entrainment::AlongA
                               : entrain == QLatin1String("angle") ? Entrainment::AtAngle
                                                                   : Entrainment::AlongB;
    const QString open = settingValue(lines, kKeyOpen, found);
    s.open = found && open == QLatin1String("True");
    const QString grade = QUrl::fromPercentEncoding(settingValue(lines, kKeyLubricant, found).toLatin1());
    m_list = readLubricantList(m_listPath ? m_listPath() : QString());
    s.grade.clear();
    s.inputs.grade.reset();
    for (const LubricantGrade& g : m_list.grades)
        if (!grade.isEmpty() && QString::fromStdString(g.name) == grade) {
            s.grade = grade;
            s.inputs.grade = g;
        }
    setState(s);
}

} // namespace calvoro

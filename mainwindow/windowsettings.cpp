// Program folders and the settings file as seen from the main window: where the data files
// live, reading settings.ini at start-up into the session and the window, writing it on exit.
#include "language/languagetable.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/dimensionspanel.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialpanel.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/settingspanel.h"
#include "materials/materiallist.h"
#include "settings/diskrw.h"
#include "settings/programpaths.h"
#include "session/numbertext.h"
#include "session/storedcalculation.h"
#include "settings/settingsfile.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <exception>

namespace calvoro {

namespace {

// Window positions are kept in twips in the settings file (15 per pixel at 96 dpi).
constexpr int twipsPerPixel = 15;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

QString boolText(bool b) {
    return b ? kTrue : kFalse;
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

class SettingsReader {
public:
    explicit SettingsReader(const QStringList& lines) : m_lines(lines) {}

    bool get(const char* key, QString& value) const {
        return GetSettingValue(m_lines, QString::fromLatin1(key), value);
    }

private:
    const QStringList& m_lines;
};

} // namespace

void MainCalvoro::centreWindow(bool horizontal, bool vertical) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect a = s->availableGeometry();
    const QSize sz = sizeHint().expandedTo(size());
    if (horizontal)
        lWindowLeft = std::max(0, a.left() + (a.width() - sz.width()) / 2);
    if (vertical)
        lWindowTop = std::max(0, a.top() + (a.height() - sz.height()) / 2);
}

// True when some part of the window lies on one of the screens.
bool MainCalvoro::onAnyScreen() const {
    const QRect at(QPoint(lWindowLeft, lWindowTop), sizeHint().expandedTo(size()));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() || std::any_of(screens.begin(), screens.end(),
                                            [&at](const QScreen* s) { return s->geometry().intersects(at); });
}

// What the error log records of the inputs: the calculation as the session holds it.
void MainCalvoro::fillErrorLogInputs(ErrorLogInputs& in) const {
    const CalculationSession& s = m_session;
    const SessionOptions& o = s.options();
    in.spherical = !o.lineContact;
    in.staticContact = !o.rolling;
    in.traction = o.tangentialLoad;
    in.friction = s.text(InputField::Friction);
    in.matList1 = s.materialIndex(1);
    in.matList2 = s.materialIndex(2);
    in.E1 = s.text(InputField::E1);
    in.E2 = s.text(InputField::E2);
    in.Nu1 = s.text(InputField::Nu1);
    in.Nu2 = s.text(InputField::Nu2);
    in.R11 = s.text(InputField::R11);
    in.R12 = s.text(InputField::R12);
    in.R21 = s.text(InputField::R21);
    in.R22 = s.text(InputField::R22);
    in.Fn = s.text(InputField::Fn);
    in.SigmaMax1 = s.text(InputField::SigmaMax1);
    in.SigmaMax2 = s.text(InputField::SigmaMax2);
    in.inf12 = o.infinite12 ? 1 : 0;
    in.inf21 = o.infinite21 ? 1 : 0;
    in.inf22 = o.infinite22 ? 1 : 0;
    in.length = s.text(InputField::Length);
    in.D1 = s.text(InputField::D1);
    in.D2 = s.text(InputField::D2);
    in.angle = s.text(InputField::Angle);
    in.si = s.unitsSI();
    if (const QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen()) {
        in.screenWidth = long(sc->geometry().width()) * twipsPerPixel;
        in.screenHeight = long(sc->geometry().height()) * twipsPerPixel;
    }
    in.Ra1 = s.text(InputField::Ra1);
    in.Ra2 = s.text(InputField::Ra2);
    in.lubrication = o.lubrication;
    in.loadCycles1 = o.loadCycles1;
    in.loadCycles2 = o.loadCycles2;
    in.windowX = long(x()) * twipsPerPixel;
    in.windowY = long(y()) * twipsPerPixel;
}

void MainCalvoro::SetProgramPaths() {
    int position = 10;
    try {
        Services& services = m_services;
        const QString program = services.folders().programFolder();
        const ProgramPaths p = computeProgramPaths(services.folders(), program);
        position = 30;
        sSettingsPath = p.sSettingsPath;
        sMatListPath = p.sMatListPath;
        position = 80;
        HTMLHelpFilePath = p.HTMLHelpFilePath;
        MyDocs = p.MyDocs;
        sDataFolder = p.MyDocs;

        // A window starts from what its own settings file says about releases.
        services.release() = ReleaseState();
        ErrorLogEnvironment& env = services.errorLog();
        env.myDocs = p.MyDocs;
        env.myDocsIsDesktop = p.myDocsIsDesktop;
        env.programFolder = program;
        env.settingsPath = p.sSettingsPath;
        const QPointer<MainCalvoro> window(this);
        env.languageLine = [window](int n) { return window ? window->line(n) : QString(); };
        env.inputs = [window](ErrorLogInputs& in) {
            if (!window)
                return false;
            window->fillErrorLogInputs(in);
            return true;
        };
    } catch (const std::exception& e) {
        ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("frmMainCalvoro.SetProgramPaths"),
                    position);
    }
}

void MainCalvoro::CheckFileLocations() {
    calvoro::CheckFileLocations(services(), services().folders().programFolder());
}

bool MainCalvoro::ReadActivateAllSettingsPort() {
    bool read = false;
    const QString text = ReadSettingsFile(services(), sSettingsPath, read);
    if (!read)
        return false;
    strSettingsLines = splitSettingsLines(text);
    Pre_FillTextBoxes();
    return true;
}

int MainCalvoro::storedMaterialEntry(const StoredCalculation& stored, int body, int entry) const {
    const QComboBox* box = materialBox(body);
    const QString& name = stored.materialName[body - 1];
    if (!name.isEmpty()) {
        const int named = box->findText(name, Qt::MatchExactly);
        if (named > 0)
            return named;
    }
    // A position saved without the entry's name (by an older version): a material added to or
    // taken from the list above it moves the body's material. The material whose values the
    // body kept is the one meant; the nearest such, when the saved position holds another.
    const int eIndex = body == 1 ? int(InputField::E1) : int(InputField::E2);
    const int nuIndex = body == 1 ? int(InputField::Nu1) : int(InputField::Nu2);
    const int sigmaIndex = body == 1 ? int(InputField::SigmaMax1) : int(InputField::SigmaMax2);
    const double modulus = parseLocaleNumber(stored.texts[std::size_t(eIndex)]);
    const double ratio = parseLocaleNumber(stored.texts[std::size_t(nuIndex)]);
    const double maxStress = parseLocaleNumber(stored.texts[std::size_t(sigmaIndex)]);
    auto hasKeptValues = [&](int k) {
        const QString line = materialLineOfEntry(body, k);
        return !line.isEmpty() && materialHasValues(line, stored.unitsSI, modulus, ratio, maxStress);
    };
    if (entry <= 0 || hasKeptValues(entry))
        return entry;
    for (int distance = 1; distance < box->count(); ++distance)
        for (const int k : {entry - distance, entry + distance})
            if (k > 0 && k < box->count() && hasKeptValues(k))
                return k;
    return entry;
}

void MainCalvoro::showStoredCalculation(const StoredCalculation& stored) {
    bCalcEnabled = false;
    int position = 1;
    try {
        // The calculation goes into the session; the controls then show what the session holds,
        // and their handlers lay the window out as a click would.
        CalculationSession& session = m_session;
        session.restore(stored);
        const SessionOptions o = session.options();
        auto show = [this, &stored](QLineEdit* box, InputField field, InputKind kind) {
            const QString& text = stored.texts[int(field)];
            box->setText(text);
            if (kind != InputKind::Other)
                ChangeInput(text, kind, field);
        };

        // Language first: every text below is shown in it.
        m_settingsPanel->showLanguages(stored.language);
        SetLanguage();
        iLangNr = m_settingsPanel->language();

        position = 10;
        m_settingsPanel->chooseUnits(stored.unitsSI);
        session.setUnitsSI(stored.unitsSI);
        SetUnitCaptions(stored.unitsSI ? UnitSystem::SI : UnitSystem::Imperial);

        position = 20;
        for (int body = 1; body <= 2; ++body) {
            if (const std::optional<int> saved = stored.material[body - 1]) {
                QComboBox* box = body == 1 ? m_materials->list(1) : m_materials->list(2);
                const int entries = box->count();
                // A saved position beyond the list selects the last material; one below
                // " Select material" (never written by the program) selects that entry.
                int k = *saved < entries - 1 ? *saved + 1 : entries - 1;
                if (k < 0 && entries > 0)
                    k = 0;
                k = storedMaterialEntry(stored, body, k);
                selectMaterialAndRun(body, k);
            }
            // The material's numbers give way to the ones the file kept.
            show(body == 1 ? inputBox(InputField::E1) : inputBox(InputField::E2),
                 body == 1 ? InputField::E1 : InputField::E2, InputKind::EmodNu);
            show(body == 1 ? inputBox(InputField::Nu1) : inputBox(InputField::Nu2),
                 body == 1 ? InputField::Nu1 : InputField::Nu2, InputKind::EmodNu);
            show(body == 1 ? inputBox(InputField::SigmaMax1) : inputBox(InputField::SigmaMax2),
                 body == 1 ? InputField::SigmaMax1 : InputField::SigmaMax2, InputKind::Other);
        }

        position = 30;
        show(inputBox(InputField::R11), InputField::R11, InputKind::Radius);
        show(inputBox(InputField::R12), InputField::R12, InputKind::Radius);
        show(inputBox(InputField::R21), InputField::R21, InputKind::Radius);
        show(inputBox(InputField::R22), InputField::R22, InputKind::Radius);
        m_dims->chooseInfinite(InputField::R12, o.infinite12);
        m_dims->chooseInfinite(InputField::R21, o.infinite21);
        m_dims->chooseInfinite(InputField::R22, o.infinite22);

        position = 40;
        show(inputBox(InputField::Length), InputField::Length, InputKind::Length);
        show(inputBox(InputField::Angle), InputField::Angle, InputKind::D1D2Ang);
        show(inputBox(InputField::Fn), InputField::Fn, InputKind::Force);

        position = 50;
        if (!o.lineContact) {
            // The window starts as a point contact: selecting it quietly keeps the
            // "Infinite" boxes restored above, which the option's handler would clear.
            m_dims->showOption(SessionOption::LineContact);
        } else {
            m_dims->chooseLineContact(true);
        }
        session.setLineContact(o.lineContact);
        // A line contact from the file says nothing of a point contact's R1y and R2y boxes.
        if (o.lineContact)
            m_pointInf12 = m_pointInf22 = false;
        m_sketch->showLegend();
        m_sketch->showAxes();

        position = 60;
        m_force->chooseRolling(o.rolling);
        if (o.rolling) {
            ShowTractionControls(false);
            m_force->chooseTangentialLoad(false);
        }
        m_force->chooseFreeRolling(o.freeRolling);

        position = 70;
        m_force->chooseTangentialLoad(o.tangentialLoad);
        m_force->chooseSlip(o.slipMode);
        inputBox(InputField::Traction)->setText(stored.texts[int(InputField::Traction)]);
        session.setValue(InputField::Traction, 0);
        // The tangential force of partial slip and no slip, in the unit system saved.
        show(inputBox(InputField::Ftan), InputField::Ftan, InputKind::Other);
        const QString& friction = stored.texts[int(InputField::Friction)];
        inputBox(InputField::Friction)->setText(friction);
        // After the slip option: selecting it shows its boxes, which only a checked
        // tangential-force box may keep visible.
        ShowTractionControls(o.tangentialLoad);
        const SessionOptions& now = session.options();
        if ((now.slipMode == kSlipFull || now.slipMode == kSlipPartial) && now.tangentialLoad)
            ChangeInput(friction, InputKind::Friction, InputField::Friction);
        else
            session.setValue(InputField::Friction, 0);
        // As while the program runs: the horizontal stiffnesses only without a friction.
        showTangentialStiffnessRows();

        position = 80;
        show(inputBox(InputField::Ra1), InputField::Ra1, InputKind::Rough);
        show(inputBox(InputField::Ra2), InputField::Ra2, InputKind::Rough);

        position = 100;
        // The load-cycle lists are filled for the regime right below.
        m_lifetime->showRegime(o.lubrication);
        cboLubrication_Click();
        FillLoadCycleLists(m_lifetime->regime(), QString(), QString());
        m_lifetime->selectLoadCyclesQuietly(1, o.loadCycles1);
        cboLoadCycles1_Click();
        m_lifetime->selectLoadCyclesQuietly(2, o.loadCycles2);
        cboLoadCycles2_Click();

        position = 110;
        show(inputBox(InputField::D1), InputField::D1, InputKind::D1D2Ang);
        show(inputBox(InputField::D2), InputField::D2, InputKind::D1D2Ang);
        // Whatever handlers the restored options ran, the panels show their boxes.
        m_dims->layOut();
        m_force->layOut();
        m_results->showRollingRows();
    } catch (const std::exception& e) {
        ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.Pre_FillTextBoxes"),
                    position);
    }
}

void MainCalvoro::Pre_FillTextBoxes() {
    showStoredCalculation(readStoredCalculation(strSettingsLines));
    // The window's own keys.
    SettingsReader r(strSettingsLines);
    QString value;
    int position = 90;
    try {
        const bool hasX = r.get("WindowX-pos", value);
        if (hasX)
            lWindowLeft = settingsWholeNumber(value) / twipsPerPixel;
        const bool hasY = r.get("WindowY-pos", value);
        if (hasY)
            lWindowTop = settingsWholeNumber(value) / twipsPerPixel;
        centreWindow(!hasX, !hasY);
        // A position off every screen (a monitor since removed, a hand-edited value)
        // would open the window out of reach; it is centred as if none was saved.
        if (!onAnyScreen())
            centreWindow(true, true);

        position = 120;
        sDataFolder = r.get("GraphExportFolder", value) ? value : MyDocs;
        m_settingsPanel->setSaveOnExit(!r.get("SaveSettings", value) || value == kTrue);

        position = 130;
        ReleaseState& release = services().release();
        release.bShowMsg4Updates = !r.get("ShowMsg4Updates", value) || value == kTrue;
        if (r.get("LatestRelNr", value) && !value.isEmpty())
            release.strLatestRelNr = value;
        release.bNewReleaseAvailable = r.get("UpdatePresent", value) && value == kTrue;
        m_settingsPanel->setAutoUpdateCheck(!r.get("AutoCheckUpdates", value) || value == QLatin1String("1"));
        // An administrator may point the error mail elsewhere (kept in the file at exit).
        if (r.get("SupportMail", value) && !value.isEmpty())
            services().errorLog().supportMailAddress = value;
        sGraphPictureFormat = r.get("GraphPictureFormat", value) ? value : QStringLiteral("PNG");
        m_filmPanel->applySettings(strSettingsLines);
    } catch (const std::exception& e) {
        ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.Pre_FillTextBoxes"),
                    position);
    }
}

QString MainCalvoro::SettingsText() {
    // The calculation's keys come from the session, the window's own from the window.
    const CalculationSession& s = session();
    const SessionOptions& o = s.options();
    QVector<QPair<QString, QString>> e;
    auto add = [&e](const char* key, const QString& value) { e.append({QString::fromLatin1(key), value}); };
    add("MatList1", QString::number(s.materialIndex(1) - 1));
    add("MatList2", QString::number(s.materialIndex(2) - 1));
    add("E1", s.text(InputField::E1));
    add("E2", s.text(InputField::E2));
    add("Nu1", s.text(InputField::Nu1));
    add("Nu2", s.text(InputField::Nu2));
    add("R11", s.text(InputField::R11));
    add("R12", s.text(InputField::R12));
    add("R21", s.text(InputField::R21));
    add("R22", s.text(InputField::R22));
    add("Fn", s.text(InputField::Fn));
    add("SigmaMax1", s.text(InputField::SigmaMax1));
    add("SigmaMax2", s.text(InputField::SigmaMax2));
    add("chkInf1", flagText(o.infinite12));
    add("chkInf2", flagText(o.infinite21));
    add("chkInf3", flagText(o.infinite22));
    add("Length", s.text(InputField::Length));
    add("Angle", s.text(InputField::Angle));
    add("Contact", o.lineContact ? QStringLiteral("Line") : QStringLiteral("Point"));
    add("SaveSettings", kTrue);
    add("Language", QString::number(s.languageIndex()));
    add("Ftraction", QStringLiteral("0"));
    add("Frictioncoef.", s.text(InputField::Friction));
    const char* const slips[] = {"Full", "Part", "Stick"};
    if (o.slipMode >= 0 && o.slipMode < 3)
        add("Slip", QString::fromLatin1(slips[o.slipMode]));
    add("Traction", flagText(o.tangentialLoad));
    add("Rolling", boolText(!o.rolling));
    add("RoughnessRa1", s.text(InputField::Ra1));
    add("RoughnessRa2", s.text(InputField::Ra2));
    add("Lubricationtype", QString::number(o.lubrication));
    add("LoadCycles1", QString::number(o.loadCycles1));
    add("LoadCycles2", QString::number(o.loadCycles2));
    // A window left wholly off the screen to the left or top comes back near the corner.
    const QRect frame = frameGeometry();
    const long left = frame.left() < -frame.width() ? 100 : long(frame.left()) * twipsPerPixel;
    const long top = frame.top() < -frame.height() ? 100 : long(frame.top()) * twipsPerPixel;
    add("WindowX-pos", QString::number(left));
    add("WindowY-pos", QString::number(top));
    add("SI", boolText(session().unitsSI()));
    add("D1", s.text(InputField::D1));
    add("D2", s.text(InputField::D2));
    add("GraphExportFolder", storableExportFolder(sDataFolder, MyDocs));
    add("AutoCheckUpdates", m_settingsPanel->autoUpdateCheck() ? QStringLiteral("1") : QStringLiteral("0"));
    const ReleaseState& release = services().release();
    add("UpdatePresent", boolText(release.bNewReleaseAvailable));
    add("LatestRelNr", release.strLatestRelNr);
    add("ShowMsg4Updates", boolText(release.bShowMsg4Updates));
    // Added after the designed keys: the tangential force of partial slip and no slip, free or
    // tractive rolling, the picture format the graph window saved last, the film panel, the recent
    // cases.
    add("Ftan", s.text(InputField::Ftan));
    add("FreeRolling", boolText(o.freeRolling));
    add("GraphPictureFormat", sGraphPictureFormat);
    // Each body's material by its entry, which names it whatever the list gains or loses.
    for (int body = 1; body <= 2; ++body)
        add(body == 1 ? "MatName1" : "MatName2",
            s.materialIndex(body) > 0 ? QString::fromLatin1(QUrl::toPercentEncoding(s.materialName(body))) : QString());
    e += m_filmPanel->settingsEntries();
    e += m_cases->recentSettingsEntries();
    e += administratorEntries(strSettingsLines);
    return BuildSettingsText(e);
}

void MainCalvoro::SaveSettingsPort() {
    int position = 20;
    try {
        if (m_settingsPanel->saveOnExit()) {
            const QString text = SettingsText();
            position = 100;
            WriteSettingsFile(services(), sSettingsPath, text);
            // An export folder of the user's choice that the file cannot hold is lost: say so.
            if (!isLatin1Text(sDataFolder) && QDir::cleanPath(sDataFolder) != QDir::cleanPath(MyDocs))
                DisplayMessageBox(services(),
                                  line(exportFolderNotStoredLine) + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(sDataFolder),
                                  false, false, QString(), QString(), false, false, this);
            return;
        }
        position = 150;
        bool read = false;
        const QString existing = ReadSettingsFile(services(), sSettingsPath, read);
        QString flipped;
        if (read && SettingsTextWithSaveOff(existing, flipped)) {
            position = 170;
            WriteSettingsFile(services(), sSettingsPath, flipped);
        }
    } catch (const std::exception& e) {
        ReportError(services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.SaveSettingsPort"),
                    position);
    }
}

} // namespace calvoro

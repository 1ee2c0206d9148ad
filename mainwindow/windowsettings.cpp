#include "mainwindow/windowsettings.h"

#include "language/languagetable.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialboxes.h"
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

QString stateText(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString flagText(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Selects an entry by code; the caller runs the control's handler once, also
// when the position did not change.
void selectQuietly(QComboBox* box, int index) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

void setRadio(QRadioButton* button) {
    button->setChecked(true);
}

// Clears a radio button of an exclusive group (nothing selected).
void clearRadio(QRadioButton* button) {
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(exclusive);
}

class SettingsReader {
public:
    explicit SettingsReader(MainCalvoro& w) : m_w(w) {}

    bool get(const char* key, QString& value) const {
        return GetSettingValue(m_w.strSettingsLines, QString::fromLatin1(key), value);
    }

private:
    MainCalvoro& m_w;
};

void centreWindow(MainCalvoro& w, bool horizontal, bool vertical) {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect a = s->availableGeometry();
    const QSize sz = w.sizeHint().expandedTo(w.size());
    if (horizontal)
        w.lWindowLeft = std::max(0, a.left() + (a.width() - sz.width()) / 2);
    if (vertical)
        w.lWindowTop = std::max(0, a.top() + (a.height() - sz.height()) / 2);
}

// True when some part of the window lies on one of the screens.
bool onAnyScreen(const MainCalvoro& w) {
    const QRect at(QPoint(w.lWindowLeft, w.lWindowTop), w.sizeHint().expandedTo(w.size()));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() || std::any_of(screens.begin(), screens.end(),
                                            [&at](const QScreen* s) { return s->geometry().intersects(at); });
}

void fillErrorLogInputs(const MainCalvoro& w, ErrorLogInputs& in) {
    in.spherical = w.optSpherical->isChecked();
    in.staticContact = w.optStatic[0]->isChecked();
    in.traction = w.chkTraction->isChecked();
    in.friction = w.txtFriction->text();
    in.matList1 = w.cboMatList1->currentIndex();
    in.matList2 = w.cboMatList2->currentIndex();
    in.E1 = w.txtE1->text();
    in.E2 = w.txtE2->text();
    in.Nu1 = w.txtNu1->text();
    in.Nu2 = w.txtNu2->text();
    in.R11 = w.txtR11->text();
    in.R12 = w.txtR12->text();
    in.R21 = w.txtR21->text();
    in.R22 = w.txtR22->text();
    in.Fn = w.txtFn->text();
    in.SigmaMax1 = w.txtSigmaMax1->text();
    in.SigmaMax2 = w.txtSigmaMax2->text();
    in.inf12 = w.chkInf12->isChecked() ? 1 : 0;
    in.inf21 = w.chkInf21->isChecked() ? 1 : 0;
    in.inf22 = w.chkInf22->isChecked() ? 1 : 0;
    in.length = w.txtLength->text();
    in.D1 = w.txtD1->text();
    in.D2 = w.txtD2->text();
    in.angle = w.txtAngle->text();
    in.si = w.session().unitsSI();
    if (const QScreen* s = w.screen() ? w.screen() : QGuiApplication::primaryScreen()) {
        in.screenWidth = long(s->geometry().width()) * twipsPerPixel;
        in.screenHeight = long(s->geometry().height()) * twipsPerPixel;
    }
    in.Ra1 = w.txtRa1->text();
    in.Ra2 = w.txtRa2->text();
    in.lubrication = w.cboLubrication->currentIndex();
    in.loadCycles1 = w.cboLoadCycles1->currentIndex();
    in.loadCycles2 = w.cboLoadCycles2->currentIndex();
    in.windowX = long(w.x()) * twipsPerPixel;
    in.windowY = long(w.y()) * twipsPerPixel;
}

} // namespace

void SetProgramPaths(MainCalvoro& w) {
    int position = 10;
    try {
        Services& services = w.services();
        const QString program = services.folders().programFolder();
        const ProgramPaths p = computeProgramPaths(services.folders(), program);
        position = 30;
        w.sSettingsPath = p.sSettingsPath;
        w.sMatListPath = p.sMatListPath;
        position = 80;
        w.HTMLHelpFilePath = p.HTMLHelpFilePath;
        w.MyDocs = p.MyDocs;
        w.sDataFolder = p.MyDocs;

        // A window starts from what its own settings file says about releases.
        services.release() = ReleaseState();
        ErrorLogEnvironment& env = services.errorLog();
        env.myDocs = p.MyDocs;
        env.myDocsIsDesktop = p.myDocsIsDesktop;
        env.programFolder = program;
        env.settingsPath = p.sSettingsPath;
        const QPointer<MainCalvoro> window(&w);
        env.languageLine = [window](int n) { return window ? window->line(n) : QString(); };
        env.inputs = [window](ErrorLogInputs& in) {
            if (!window)
                return false;
            fillErrorLogInputs(*window, in);
            return true;
        };
    } catch (const std::exception& e) {
        ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("frmMainCalvoro.SetProgramPaths"),
                    position);
    }
}

void CheckFileLocations(MainCalvoro& w) {
    CheckFileLocations(w.services(), w.services().folders().programFolder());
}

bool ReadActivateAllSettingsPort(MainCalvoro& w) {
    bool read = false;
    const QString text = ReadSettingsFile(w.services(), w.sSettingsPath, read);
    if (!read)
        return false;
    w.strSettingsLines = splitSettingsLines(text);
    Pre_FillTextBoxes(w);
    return true;
}

void Pre_FillTextBoxes(MainCalvoro& w) {
    SettingsReader r(w);
    QString value;
    int position = 1;
    try {
        // The file is read into the session; the controls then show what the session holds,
        // and their handlers lay the window out as a click would.
        const StoredCalculation stored = readStoredCalculation(w.strSettingsLines);
        CalculationSession& session = w.session();
        session.restore(stored);
        const SessionOptions o = session.options();
        auto show = [&w, &stored](QLineEdit* box, InputField field, InputKind kind) {
            const QString& text = stored.texts[int(field)];
            box->setText(text);
            if (kind != InputKind::Other)
                w.ChangeInput(text, kind, field);
        };

        // Language first: every text below is shown in it.
        {
            const QSignalBlocker block(w.cboTaal);
            w.cboTaal->clear();
            w.cboTaal->addItem(languageName(LanguageEnglish));
            w.cboTaal->addItem(languageName(LanguageNederlands));
            w.cboTaal->setCurrentIndex(stored.language);
        }
        w.SetLanguage();
        w.iLangNr = w.cboTaal->currentIndex();

        position = 10;
        setRadio(stored.unitsSI ? w.OptSI : w.OptImperial);
        session.setUnitsSI(stored.unitsSI);
        w.SetUnitCaptions(stored.unitsSI ? QStringLiteral("SI") : QStringLiteral("Imperial"));
        w.lblFtan->setText(w.lblForce->text());

        position = 20;
        for (int body = 1; body <= 2; ++body) {
            if (const std::optional<int> saved = stored.material[body - 1]) {
                QComboBox* box = body == 1 ? w.cboMatList1 : w.cboMatList2;
                const int entries = box->count();
                // A saved position beyond the list selects the last material; one below
                // " Select material" (never written by the program) selects that entry.
                int k = *saved < entries - 1 ? *saved + 1 : entries - 1;
                if (k < 0 && entries > 0)
                    k = 0;
                selectQuietly(box, k);
                cboMatList_Click(w, body);
            }
            // The material's numbers give way to the ones the file kept.
            show(body == 1 ? w.txtE1 : w.txtE2, body == 1 ? InputField::E1 : InputField::E2, InputKind::EmodNu);
            show(body == 1 ? w.txtNu1 : w.txtNu2, body == 1 ? InputField::Nu1 : InputField::Nu2, InputKind::EmodNu);
            show(body == 1 ? w.txtSigmaMax1 : w.txtSigmaMax2, body == 1 ? InputField::SigmaMax1 : InputField::SigmaMax2,
                 InputKind::Other);
        }

        position = 30;
        show(w.txtR11, InputField::R11, InputKind::Radius);
        show(w.txtR12, InputField::R12, InputKind::Radius);
        show(w.txtR21, InputField::R21, InputKind::Radius);
        show(w.txtR22, InputField::R22, InputKind::Radius);
        w.chkInf12->setChecked(o.infinite12);
        w.chkInf21->setChecked(o.infinite21);
        w.chkInf22->setChecked(o.infinite22);

        position = 40;
        show(w.txtLength, InputField::Length, InputKind::Length);
        show(w.txtAngle, InputField::Angle, InputKind::D1D2Ang);
        show(w.txtFn, InputField::Fn, InputKind::Force);

        position = 50;
        if (!o.lineContact) {
            // The window starts as a point contact: selecting it quietly keeps the
            // "Infinite" boxes restored above, which the option's handler would clear.
            const QSignalBlocker block(w.optSpherical);
            w.optSpherical->setChecked(true);
        } else {
            setRadio(w.optLine);
        }
        session.setLineContact(o.lineContact);
        const QString legend = !o.lineContact ? (session.largerAxisAlongX() ? QStringLiteral("EllipticContactXA")
                                                                            : QStringLiteral("EllipticContactYA"))
                                              : QStringLiteral("LineContact");
        w.picLegend->setPixmap(w.picture(QStringLiteral(":/legends/%1.svg").arg(legend), w.picLegend->size()));
        w.picXYlegend->setPixmap(w.picture(QStringLiteral(":/legends/XY-Coord.svg"), w.picXYlegend->size()));

        position = 60;
        setRadio(w.optStatic[o.rolling ? 1 : 0]);
        QWidget* const freeRollingRows[] = {w.picFreeRolling[0], w.picFreeRolling[1], w.lblOrthoStress[0],
                                            w.lblOrthoStress[1]};
        if (o.rolling) {
            w.ShowTractionControls(false);
            w.chkTraction->setChecked(false);
        }
        for (QWidget* row : freeRollingRows)
            row->setVisible(o.rolling);

        position = 70;
        w.chkTraction->setChecked(o.tangentialLoad);
        if (o.slipMode >= 0)
            setRadio(w.optSlip[o.slipMode]);
        else
            clearRadio(w.optSlip[0]);
        w.txtTraction->setText(stored.texts[int(InputField::Traction)]);
        session.setValue(InputField::Traction, 0);
        const QString& friction = stored.texts[int(InputField::Friction)];
        w.txtFriction->setText(friction);
        // After the slip option: selecting it shows the friction box, which only a checked
        // tangential-force box may keep visible.
        w.ShowTractionControls(o.tangentialLoad);
        if (w.optSlip[0]->isChecked() && w.chkTraction->isChecked())
            w.ChangeInput(friction, InputKind::Friction, InputField::Friction);
        else
            session.setValue(InputField::Friction, 0);

        position = 80;
        show(w.txtRa1, InputField::Ra1, InputKind::Rough);
        show(w.txtRa2, InputField::Ra2, InputKind::Rough);

        position = 90;
        const bool hasX = r.get("WindowX-pos", value);
        if (hasX)
            w.lWindowLeft = settingsWholeNumber(value) / twipsPerPixel;
        const bool hasY = r.get("WindowY-pos", value);
        if (hasY)
            w.lWindowTop = settingsWholeNumber(value) / twipsPerPixel;
        centreWindow(w, !hasX, !hasY);
        // A position off every screen (a monitor since removed, a hand-edited value)
        // would open the window out of reach; it is centred as if none was saved.
        if (!onAnyScreen(w))
            centreWindow(w, true, true);

        position = 100;
        {
            // The load-cycle lists are filled for the regime right below.
            const QSignalBlocker block(w.cboLubrication);
            w.cboLubrication->setCurrentIndex(o.lubrication);
        }
        w.cboLubrication_Click();
        w.FillLoadCycleLists(w.cboLubrication->currentIndex(), QString(), QString());
        selectQuietly(w.cboLoadCycles1, o.loadCycles1);
        w.cboLoadCycles1_Click();
        selectQuietly(w.cboLoadCycles2, o.loadCycles2);
        w.cboLoadCycles2_Click();

        position = 110;
        show(w.txtD1, InputField::D1, InputKind::D1D2Ang);
        show(w.txtD2, InputField::D2, InputKind::D1D2Ang);

        position = 120;
        w.sDataFolder = r.get("GraphExportFolder", value) ? value : w.MyDocs;
        w.chkSaveSettingsOnExit->setChecked(!r.get("SaveSettings", value) || value == kTrue);

        position = 130;
        ReleaseState& release = w.services().release();
        release.bShowMsg4Updates = !r.get("ShowMsg4Updates", value) || value == kTrue;
        if (r.get("LatestRelNr", value) && !value.isEmpty())
            release.strLatestRelNr = value;
        release.bNewReleaseAvailable = r.get("UpdatePresent", value) && value == kTrue;
        w.chkAutoUpdateCheck->setChecked(!r.get("AutoCheckUpdates", value) || value == QLatin1String("1"));
        // An administrator may point the error mail elsewhere (kept in the file at exit).
        if (r.get("SupportMail", value) && !value.isEmpty())
            w.services().errorLog().supportMailAddress = value;
    } catch (const std::exception& e) {
        ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.Pre_FillTextBoxes"),
                    position);
    }
}

QString SettingsText(MainCalvoro& w) {
    // The calculation's keys come from the session, the window's own from the window.
    const CalculationSession& s = w.session();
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
    const QRect frame = w.frameGeometry();
    const long left = frame.left() < -frame.width() ? 100 : long(frame.left()) * twipsPerPixel;
    const long top = frame.top() < -frame.height() ? 100 : long(frame.top()) * twipsPerPixel;
    add("WindowX-pos", QString::number(left));
    add("WindowY-pos", QString::number(top));
    add("SI", boolText(w.session().unitsSI()));
    add("D1", s.text(InputField::D1));
    add("D2", s.text(InputField::D2));
    add("GraphExportFolder", storableExportFolder(w.sDataFolder, w.MyDocs));
    add("AutoCheckUpdates", stateText(w.chkAutoUpdateCheck));
    const ReleaseState& release = w.services().release();
    add("UpdatePresent", boolText(release.bNewReleaseAvailable));
    add("LatestRelNr", release.strLatestRelNr);
    add("ShowMsg4Updates", boolText(release.bShowMsg4Updates));
    e += administratorEntries(w.strSettingsLines);
    return BuildSettingsText(e);
}

void SaveSettingsPort(MainCalvoro& w) {
    int position = 20;
    try {
        if (w.chkSaveSettingsOnExit->isChecked()) {
            const QString text = SettingsText(w);
            position = 100;
            WriteSettingsFile(w.services(), w.sSettingsPath, text);
            // An export folder of the user's choice that the file cannot hold is lost: say so.
            if (!isLatin1Text(w.sDataFolder) && QDir::cleanPath(w.sDataFolder) != QDir::cleanPath(w.MyDocs))
                DisplayMessageBox(w.services(),
                                  w.line(exportFolderNotStoredLine) + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(w.sDataFolder),
                                  false, false, QString(), QString(), false, false, &w);
            return;
        }
        position = 150;
        bool read = false;
        const QString existing = ReadSettingsFile(w.services(), w.sSettingsPath, read);
        QString flipped;
        if (read && SettingsTextWithSaveOff(existing, flipped)) {
            position = 170;
            WriteSettingsFile(w.services(), w.sSettingsPath, flipped);
        }
    } catch (const std::exception& e) {
        ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.SaveSettingsPort"),
                    position);
    }
}

} // namespace calvoro

#include "mainwindow/windowsettings.h"

#include "language/languagetable.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/materialboxes.h"
#include "settings/diskrw.h"
#include "settings/programpaths.h"
#include "session/numbertext.h"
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

int wholeNumber(const QString& value) {
    const double v = leadingNumber(value);
    if (v > 1e9)
        return 1000000000;
    if (v < -1e9)
        return -1000000000;
    return int(std::lround(v));
}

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

    // A number key: read leniently, shown as the shortest text in the locale and
    // stored through the window's input conversion.
    void number(const char* key, const QString& missing, QLineEdit* box, InputKind kind, InputField field) {
        QString value;
        const QString text = get(key, value) ? shortestNumberText(leadingNumber(value)) : missing;
        box->setText(text);
        m_w.ChangeInput(text, kind, field);
    }

    void numberText(const char* key, const QString& missing, QLineEdit* box) {
        QString value;
        box->setText(get(key, value) ? shortestNumberText(leadingNumber(value)) : missing);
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

void applyMaterial(MainCalvoro& w, SettingsReader& r, int body) {
    QComboBox* box = body == 1 ? w.cboMatList1 : w.cboMatList2;
    QLineEdit* e = body == 1 ? w.txtE1 : w.txtE2;
    QLineEdit* nu = body == 1 ? w.txtNu1 : w.txtNu2;
    QLineEdit* sigma = body == 1 ? w.txtSigmaMax1 : w.txtSigmaMax2;
    const InputField dblE = body == 1 ? InputField::E1 : InputField::E2;
    const InputField dblNu = body == 1 ? InputField::Nu1 : InputField::Nu2;
    const QString eMissing = body == 1 ? QStringLiteral("210") : QStringLiteral("200");
    const QString nuMissing = shortestNumberText(body == 1 ? 0.29 : 0.3);
    const QString sigmaMissing = body == 1 ? QStringLiteral("500") : QStringLiteral("520");
    const char* matKey = body == 1 ? "MatList1" : "MatList2";

    QString value;
    if (r.get(matKey, value)) {
        const int v = wholeNumber(value);
        const int entries = box->count();
        // A saved position beyond the list selects the last material; one below
        // " Select material" (never written by the program) selects that entry.
        int k = v < entries - 1 ? v + 1 : entries - 1;
        if (k < 0 && entries > 0)
            k = 0;
        selectQuietly(box, k);
        cboMatList_Click(w, body);
    } else {
        e->setText(eMissing);
        nu->setText(nuMissing);
        sigma->setText(sigmaMissing);
    }
    r.number(body == 1 ? "E1" : "E2", eMissing, e, InputKind::EmodNu, dblE);
    r.number(body == 1 ? "Nu1" : "Nu2", nuMissing, nu, InputKind::EmodNu, dblNu);
    r.numberText(body == 1 ? "SigmaMax1" : "SigmaMax2", sigmaMissing, sigma);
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
        // Language first: every text below is shown in it.
        {
            const QSignalBlocker block(w.cboTaal);
            w.cboTaal->clear();
            w.cboTaal->addItem(languageName(LanguageEnglish));
            w.cboTaal->addItem(languageName(LanguageNederlands));
            if (r.get("Language", value)) {
                const int v = wholeNumber(value);
                w.cboTaal->setCurrentIndex(v >= 0 && v < w.cboTaal->count() ? v : -1);
            } else {
                w.cboTaal->setCurrentIndex(languageIndexForLocale(QLocale()));
            }
        }
        w.SetLanguage();
        w.iLangNr = w.cboTaal->currentIndex();

        position = 10;
        const bool si = !r.get("SI", value) || value == kTrue;
        setRadio(si ? w.OptSI : w.OptImperial);
        w.session().setUnitsSI(si);
        w.SetUnitCaptions(si ? QStringLiteral("SI") : QStringLiteral("Imperial"));
        w.lblFtan->setText(w.lblForce->text());

        position = 20;
        applyMaterial(w, r, 1);
        applyMaterial(w, r, 2);

        position = 30;
        r.number("R11", QStringLiteral("15"), w.txtR11, InputKind::Radius, InputField::R11);
        r.number("R12", QStringLiteral("10"), w.txtR12, InputKind::Radius, InputField::R12);
        r.number("R21", QStringLiteral("-20"), w.txtR21, InputKind::Radius, InputField::R21);
        r.number("R22", QStringLiteral("-22"), w.txtR22, InputKind::Radius, InputField::R22);
        const struct {
            const char* key;
            QCheckBox* box;
        } infinite[] = {{"chkInf1", w.chkInf12}, {"chkInf2", w.chkInf21}, {"chkInf3", w.chkInf22}};
        for (const auto& i : infinite)
            i.box->setChecked(r.get(i.key, value) && wholeNumber(value) == 1);

        position = 40;
        r.number("Length", QStringLiteral("15"), w.txtLength, InputKind::Length, InputField::Length);
        r.number("Angle", QStringLiteral("0"), w.txtAngle, InputKind::D1D2Ang, InputField::Angle);
        r.number("Fn", QStringLiteral("10"), w.txtFn, InputKind::Force, InputField::Fn);

        position = 50;
        const bool point = !r.get("Contact", value) || value == QLatin1String("Point");
        if (point) {
            // The window starts as a point contact: selecting it quietly keeps the
            // "Infinite" boxes restored above, which the option's handler would clear.
            const QSignalBlocker block(w.optSpherical);
            w.optSpherical->setChecked(true);
        } else {
            setRadio(w.optLine);
        }
        w.session().setLineContact(!point);
        const QString legend = point ? (w.session().largerAxisAlongX() ? QStringLiteral("EllipticContactXA")
                                                                       : QStringLiteral("EllipticContactYA"))
                                     : QStringLiteral("LineContact");
        w.picLegend->setPixmap(w.picture(QStringLiteral(":/legends/%1.svg").arg(legend), w.picLegend->size()));
        w.picXYlegend->setPixmap(w.picture(QStringLiteral(":/legends/XY-Coord.svg"), w.picXYlegend->size()));

        position = 60;
        const bool isStatic = !r.get("Rolling", value) || value == kTrue;
        setRadio(w.optStatic[isStatic ? 0 : 1]);
        if (isStatic) {
            for (QWidget* row : {w.picFreeRolling[0], w.picFreeRolling[1], static_cast<QWidget*>(w.lblOrthoStress[0]),
                                 static_cast<QWidget*>(w.lblOrthoStress[1])})
                row->hide();
        } else {
            w.ShowTractionControls(false);
            w.chkTraction->setChecked(false);
            for (QWidget* row : {w.picFreeRolling[0], w.picFreeRolling[1], static_cast<QWidget*>(w.lblOrthoStress[0]),
                                 static_cast<QWidget*>(w.lblOrthoStress[1])})
                row->show();
        }

        position = 70;
        const bool traction = r.get("Traction", value) && value == QLatin1String("1") && w.optStatic[0]->isChecked();
        w.chkTraction->setChecked(traction);
        if (r.get("Slip", value)) {
            const int slip = value == QLatin1String("Full")    ? 0
                             : value == QLatin1String("Part")  ? 1
                             : value == QLatin1String("Stick") ? 2
                                                               : -1;
            if (slip >= 0)
                setRadio(w.optSlip[slip]);
        } else {
            clearRadio(w.optSlip[0]);
        }
        w.txtTraction->setText(QStringLiteral("0"));
        w.session().setValue(InputField::Traction, 0);
        // The tangential force of partial slip and no slip, in the unit system saved.
        r.number("Ftan", QStringLiteral("0"), w.txtFtan, InputKind::Other, InputField::Ftan);
        QString friction = QStringLiteral("0");
        if (r.get("Frictioncoef.", value))
            friction = value.isEmpty() ? QStringLiteral("0") : shortestNumberText(leadingNumber(value));
        w.txtFriction->setText(friction);
        // After the slip option: selecting it shows its boxes, which only a checked
        // tangential-force box may keep visible.
        w.ShowTractionControls(traction);
        if ((w.optSlip[0]->isChecked() || w.optSlip[1]->isChecked()) && w.chkTraction->isChecked())
            w.ChangeInput(friction, InputKind::Friction, InputField::Friction);
        else
            w.session().setValue(InputField::Friction, 0);

        position = 80;
        r.number("RoughnessRa1", QStringLiteral("0"), w.txtRa1, InputKind::Rough, InputField::Ra1);
        r.number("RoughnessRa2", QStringLiteral("0"), w.txtRa2, InputKind::Rough, InputField::Ra2);

        position = 90;
        const bool hasX = r.get("WindowX-pos", value);
        if (hasX)
            w.lWindowLeft = wholeNumber(value) / twipsPerPixel;
        const bool hasY = r.get("WindowY-pos", value);
        if (hasY)
            w.lWindowTop = wholeNumber(value) / twipsPerPixel;
        centreWindow(w, !hasX, !hasY);
        // A position off every screen (a monitor since removed, a hand-edited value)
        // would open the window out of reach; it is centred as if none was saved.
        if (!onAnyScreen(w))
            centreWindow(w, true, true);

        position = 100;
        int regime = 0;
        if (r.get("Lubricationtype", value)) {
            const int v = wholeNumber(value);
            regime = v > -1 && v < w.cboLubrication->count() ? v : 0;
        }
        {
            // The load-cycle lists are filled for the regime right below.
            const QSignalBlocker block(w.cboLubrication);
            w.cboLubrication->setCurrentIndex(regime);
        }
        w.cboLubrication_Click();
        w.FillLoadCycleLists(w.cboLubrication->currentIndex(), QString(), QString());
        if (r.get("LoadCycles1", value)) {
            const int v = wholeNumber(value);
            selectQuietly(w.cboLoadCycles1, v < w.cboLoadCycles1->count() ? std::max(v, -1) : -1);
        } else {
            selectQuietly(w.cboLoadCycles1, 0);
        }
        w.cboLoadCycles1_Click();
        if (r.get("LoadCycles2", value)) {
            const int v = wholeNumber(value);
            selectQuietly(w.cboLoadCycles2, v < w.cboLoadCycles2->count() ? std::max(v, -1) : 0);
        } else {
            selectQuietly(w.cboLoadCycles2, 0);
        }
        w.cboLoadCycles2_Click();

        position = 110;
        r.number("D1", w.txtR11->text(), w.txtD1, InputKind::D1D2Ang, InputField::D1);
        r.number("D2", w.txtR21->text(), w.txtD2, InputKind::D1D2Ang, InputField::D2);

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
        w.sGraphPictureFormat = r.get("GraphPictureFormat", value) ? value : QStringLiteral("PNG");
    } catch (const std::exception& e) {
        ReportError(w.services(), 1, QString::fromLocal8Bit(e.what()), QStringLiteral("MainCalvoro.Pre_FillTextBoxes"),
                    position);
    }
}

QString SettingsText(MainCalvoro& w) {
    // The calculation's keys come from the session, the window's own from the window.
    w.syncSession();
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
    // Added after the designed keys: the tangential force of partial slip and no slip, the
    // picture format the graph window saved last, the recent cases.
    add("Ftan", s.text(InputField::Ftan));
    add("GraphPictureFormat", w.sGraphPictureFormat);
    e += w.cases().recentSettingsEntries();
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

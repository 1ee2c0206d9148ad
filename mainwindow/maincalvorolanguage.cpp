// The main window's texts in the chosen language (captions from the caption table, texts kept
// for messages) and the first-start defaults.
#include "mainwindow/maincalvoro.h"
#include "mainwindow/warningstrip.h"
#include "mainwindow/widgetmaking.h"
#include "profile/profilelines.h"
#include "run/sweeps/sweeplines.h"

#include "calvoro_version.h"
#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "language/linegroups.h"
#include "mainwindow/captions.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/contactsketch.h"
#include "mainwindow/filmpanel.h"
#include "mainwindow/forcepanel.h"
#include "mainwindow/graphsourceadapter.h"
#include "mainwindow/lifetimepanel.h"
#include "mainwindow/panelframe.h"
#include "mainwindow/resultpanels.h"
#include "mainwindow/settingspanel.h"
#include "materials/materialeditor.h"
#include "support/errorlog.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QRegularExpression>
#include <QFileInfo>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace calvoro {

// ---------------------------------------------------------------- language

void MainCalvoro::SetLanguage() {
    const bool saved = bCalcEnabled;
    bCalcEnabled = false;
    const int language = m_settingsPanel->language();
    m_session.setLanguage(language, LoadLanguageText(language < 0 ? -1 : language));
    auto L = [this](int n) { return line(n); };

    try {
        for (const CaptionLine& it : mainWindowCaptions()) {
            QWidget* w = findChild<QWidget*>(QString::fromLatin1(it.name));
            if (!w)
                continue;
            const QString text = L(it.line);
            if (it.tooltip) {
                w->setToolTip(text);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                l->setText(text);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setText(text);
            }
        }
        for (int i = 1; i <= int(lines::kPanelTitles.size()); ++i)
            if (lblPic[i]) {
                lblPic[i]->setText(QLatin1Char(' ') + L(lines::kPanelTitles[i - 1]) + QLatin1Char(' '));
                lblPic[i]->adjustSize();
            }

        // Lubrication entries: same selection, refilled without running the handler.
        {
            const int sel = m_lifetime->regime();
            QStringList regimes;
            for (int n : lines::kLubricationRegimes)
                regimes << L(n);
            m_lifetime->fillRegimes(regimes, sel < 0 ? 0 : sel);
            m_session.setLubrication(m_lifetime->regime());
        }

        // Texts kept for messages and the result panels.
        sInvalCombi = L(lines::kInvalidCombination);
        sInvalCombiRadii = L(lines::kInvalidCombinationOfRadii);
        sInvalidYoungsMod = L(lines::kInvalidYoungSModulus);
        sInvalidPoisson = L(lines::kInvalidPoissonSRatio);
        sNoRoughnessLine = L(lines::kRoughnessCalculationNotPossibleWithA);
        sSeeHelpLineStiff = L(lines::kSeeTheHelpFunctionOnThe);
        sNegRadiusLineStiff = L(lines::kNegativeRadiusIsOutsideTheUsed);
        sOpenFolder = L(lines::kOpenFolderWithLogFile);
        sErrorlogWritten = L(lines::kAnErrorMessageErrorCalvoroLogHas);
        sErrorlogNotWritten = L(lines::kCouldNotWriteErrorMessageIn);
        strCouldNotFindTheList1 = L(lines::kCouldNotFindTheList);
        strCouldNotFindTheList2 = L(lines::kWithMaterialProperties);
        strCouldNotFindHelpFile = L(lines::kCouldNotFindTheHelpFile);
        strMatListText = L(lines::kSelectMaterial_225);
        sTractionCaption = L(lines::kTangentialLoad);

        picGraphs->setToolTip(m_session.inputs().dQx != 0 ? L(lines::kGraphsAreDisabledBecauseTheTraction)
                                                          : L(lines::kClickToShowDetailedStressesIn));
        picSweeps->setToolTip(L(kSweepButtonTipLine));
        picProfile->setToolTip(L(kProfileButtonTipLine));
        cmdErrorLog->setText(L(errorLogButtonLine));
        cmdErrorLog->setToolTip(L(errorLogTipLine));
        // The sign stands beside the program's name: the notice it means.
        picCopyRight->setToolTip(QStringLiteral("\u00a9 Calvoro %1.%2.%3")
                                     .arg(CALVORO_VERSION_MAJOR)
                                     .arg(CALVORO_VERSION_MINOR)
                                     .arg(CALVORO_VERSION_REVISION));
        // The same rule as the driver's, so that a language switch never flips the axis.
        setTangentialLoadCaption();
        // The average-stress tooltips follow the language at the next fill.
        // The result panels' captions that carry the body or a number, and the rows of the
        // tangential force, whose values carry texts of the language too.
        m_results->setLanguage();

        HTMLHelpFilePath = helpFilePathForLanguage(languageName(m_settingsPanel->language()));

        // Material boxes: refill in the new language; each body keeps its material by name.
        LoadMaterialLists();
        m_cases->setLanguage();
        m_warningStrip->setCaptions(L(dontShowAgainLine), L(closeWarningTipLine));
        m_warningStrip->retranslate([this](int n) { return line(n); });
        // Also when a case or the settings set the language with the box's signals blocked.
        if (m_filmPanel)
            m_filmPanel->setLanguage();
    } catch (const std::exception& e) {
        reportError(QStringLiteral("MainCalvoro.SetLanguage"), QString::fromLocal8Bit(e.what()));
    }
    bCalcEnabled = saved;
    notifySweeps();
}

void MainCalvoro::cboTaal_Click() {
    if (!bCalcEnabled)
        return;
    bLanguageChanging = true;
    iLangNr = m_settingsPanel->language();
    SetLanguage();
    // The new captions of the message and sketch areas are the general ones; an invalid
    // combination of radii keeps saying so, in the new language.
    QString type;
    if (!DetermineContactType(type)) {
        showInvalidCombination();
    } else if (const QWidget* failed = findChild<QWidget*>(QStringLiteral("prmNoValidResults"));
               failed && failed->isVisibleTo(this)) {
        // The captions put the general "No valid results." over the failed run's own reason
        // (an input too small to calculate with, say): calculating again says it in the new
        // language.
        DoCalculations();
    }
    if (m_session.graphsOpen() && graphs)
        graphs->setLanguage();
    // The driver may refresh the graph window again from the next calculation on.
    bLanguageChanging = false;
}

// ---------------------------------------------------------------- start-up

void MainCalvoro::FirstStartDefaults() {
    m_settingsPanel->showUnits(true);
    m_session.setUnitsSI(true);
    SetUnitCaptions(UnitSystem::SI);
    m_settingsPanel->setSaveOnExit(true);
    struct Default {
        QLineEdit* box;
        const char* text;
        InputKind kind;
        InputField field;
    };
    const Default defaults[] = {
        {inputBox(InputField::E1), "210", InputKind::EmodNu, InputField::E1},
        {inputBox(InputField::E2), "200", InputKind::EmodNu, InputField::E2},
        {inputBox(InputField::Nu1), "0.29", InputKind::EmodNu, InputField::Nu1},
        {inputBox(InputField::Nu2), "0.3", InputKind::EmodNu, InputField::Nu2},
        {inputBox(InputField::R11), "15", InputKind::Radius, InputField::R11},
        {inputBox(InputField::R12), "10", InputKind::Radius, InputField::R12},
        {inputBox(InputField::R21), "20", InputKind::Radius, InputField::R21},
        {inputBox(InputField::R22), "-22", InputKind::Radius, InputField::R22},
        {inputBox(InputField::Length), "15", InputKind::Length, InputField::Length},
        {inputBox(InputField::Fn), "6", InputKind::Force, InputField::Fn},
        {inputBox(InputField::Angle), "0", InputKind::D1D2Ang, InputField::Angle},
        {inputBox(InputField::Traction), "0", InputKind::Traction, InputField::Traction},
        {inputBox(InputField::Friction), "0", InputKind::Friction, InputField::Friction},
        {inputBox(InputField::Ra1), "0", InputKind::Rough, InputField::Ra1},
        {inputBox(InputField::Ra2), "0", InputKind::Rough, InputField::Ra2},
        {inputBox(InputField::D1), "5", InputKind::D1D2Ang, InputField::D1},
        {inputBox(InputField::D2), "5", InputKind::D1D2Ang, InputField::D2},
        {inputBox(InputField::Ftan), "0", InputKind::Other, InputField::Ftan},
    };
    for (const Default& d : defaults) {
        // Numbers in the program's own texts use "."; the box shows the locale's separator.
        QLocale loc;
        loc.setNumberOptions(QLocale::OmitGroupSeparator);
        const QString text = loc.toString(QString::fromLatin1(d.text).toDouble(), 'g', 15);
        d.box->setText(text);
        ChangeInput(text, d.kind, d.field);
    }
    inputBox(InputField::SigmaMax1)->setText(QStringLiteral("300"));
    inputBox(InputField::SigmaMax2)->setText(QStringLiteral("350"));
    m_session.keepRoughnessTexts(false, QStringLiteral("0"), QStringLiteral("0"));

    {
        QStringList regimes;
        for (int n : lines::kLubricationRegimes)
            regimes << line(n);
        m_lifetime->fillRegimes(regimes, 0);
    }
    FillLoadCycleLists(0, QString(), QString());
    m_settingsPanel->showLanguages(languageIndexForLocale(QLocale()));
    iLangNr = m_settingsPanel->language();
    SetLanguage();
    m_session.setLineContact(false);
    m_session.setRolling(false);
    m_session.setSlipMode(kSlipFull);
    m_session.setLubrication(m_lifetime->regime());
    // Shown without their handlers, also where the session had them already.
    for (SessionOption o : {SessionOption::LineContact, SessionOption::Rolling, SessionOption::SlipMode})
        showOption(o);
    m_results->selectFirstBodyQuietly();
    m_results->showRollingRows();
    ShowTractionControls(true);
    m_settingsPanel->setAutoUpdateCheck(true);
    m_sketch->showLegend();

    // Centred on the screen, not above or left of its origin.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        const QSize sz = sizeHint();
        lWindowLeft = std::max(a.left(), a.left() + (a.width() - sz.width()) / 2);
        lWindowTop = std::max(a.top(), a.top() + (a.height() - sz.height()) / 2);
    }
}

} // namespace calvoro

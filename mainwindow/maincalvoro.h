#pragma once
// The main window: a view of a calculation session. Typed texts are parsed into the
// session's inputs, the window's options are handed to it before it is used, and the
// session's results, verdicts and texts are painted on the result panels, marks and sketches.
//
// Notes for the other modules of the window:
// - session() holds the inputs (SI units), options, results and verdicts.
// - Child widgets carry their designed names as objectName; control arrays `name(i)` are the
//   arrays `name[i]` with objectName "name_i".
// - Setting a control by code runs its handler, as clicking it does; handlers that set
//   several controls switch `bCalcEnabled` off and calculate once at the end.
#include "mainwindow/validity.h"
#include "session/calculationsession.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace calvoro {

class CaseController;
class PanelFrame;
class MainCalvoro;
class Services;
class UpdateCheck;

// What the main window needs from the graph window. The graph window plugs in
// through `MainCalvoro::graphs` (GraphSourceAdapter); while it is null, the window
// behaves as if the graph window were closed.
class GraphWindowHook {
public:
    virtual ~GraphWindowHook() = default;
    // Erases the main plot area and disables its clicks (no valid results).
    virtual void clearGraph() = 0;
    // Invalidates the samples before a calculation starts.
    virtual void resetBeforeCalculation() = 0;
    // Redraws the selected graph after a successful point or line calculation.
    virtual void refreshAfterPoint() = 0;
    virtual void refreshAfterLine() = 0;
    // Shows the window (picGraphs click).
    virtual void showGraphs() = 0;
    // Relabels the window after a language switch.
    virtual void setLanguage() = 0;
    // Closes the window when the main window closes.
    virtual void closeGraphs() = 0;
};

// Input kinds of ChangeInput: what the stored value triggers besides being stored.
enum class InputKind { Force, Radius, Length, Rough, EmodNu, Traction, Friction, D1D2Ang, Other };

// Warnings that exclude each other: a newer one of the same group replaces one still waiting.
enum class WarningGroup { ContactSize, Roughness, D1, D2, Modulus, RoughnessLine1, RoughnessLine2, TangentialForce };

// Filters one key typed into a numeric box (decimal separator typed as the locale's,
// one sign, one separator, digits only). `keyAscii` becomes 0 when rejected.
void CheckInputNumeric(const QLineEdit* box, int& keyAscii, bool noMinus);

class MainCalvoro : public QWidget {
    Q_OBJECT
public:
    // The services (message windows, error log, folders, help, release check) are the program's,
    // created in main; a test passes its own.
    explicit MainCalvoro(Services& services, QWidget* parent = nullptr);
    ~MainCalvoro() override;

    Services& services() const { return m_services; }

    // The loading sequence (folders, settings or first-start defaults, language,
    // classification, exactly one calculation); the constructor runs it.
    void Form_Load();

    // The calculation this window shows.
    CalculationSession& session() { return m_session; }
    const CalculationSession& session() const { return m_session; }
    // Hands the window's options, texts, materials and language to the session.
    void syncSession();

    // The case file the window shows, its recent cases and its printed report.
    CaseController& cases() { return *m_cases; }
    // Opens a case file (the command line, a drop): true when it opened.
    bool openCaseFile(const QString& path);
    // Sets every calculation control from settings lines as at start-up, without calculating.
    void applyCalculationSettings(const QStringList& lines);
    // Classifies the contact, lays the boxes out and calculates once, as at the end of loading.
    void recalculateAll();

    // Validity members and shown-once flags of the result checks.
    ValidityState validity;

    // ---- flags ----
    bool bCalcEnabled = false;
    bool bFormLoading = false;
    bool bDontShowAgain = false;
    bool bMat1Edited = false, bMat2Edited = false;
    bool bLanguageChanging = false;
    bool bEditMatOpen = false;
    bool bRoughLineMsgShown1 = false, bRoughLineMsgShown2 = false; // shown-once flags of the roughness message
    int iLangNr = 0;                                               // selected language index
    int iSelectedMaterial1 = 0, iSelectedMaterial2 = 0;
    int lWindowLeft = 0, lWindowTop = 0; // pixels

    // ---- texts kept from the language table ----
    QString sDepthShearCaption, sDepthMisesCaption;
    QString sTractionCaption;
    QString sInvalCombi, sInvalCombiRadii;
    QString sInvalidYoungsMod, sInvalidPoisson;
    QString sNoRoughnessLine, sSeeHelpLineStiff, sNegRadiusLineStiff;
    QString sOpenFolder, sErrorlogWritten, sErrorlogNotWritten;
    QString strCouldNotFindTheList1, strCouldNotFindTheList2, strCouldNotFindHelpFile;
    QString strMatListText;
    QString strErrorMessage; // message shown in place of the results

    // ---- folders and settings (filled by the settings module) ----
    QString sSettingsPath, sMatListPath, MyDocs, HTMLHelpFilePath, sDataFolder;
    QString sGraphPictureFormat = QStringLiteral("PNG"); // the graph window's picture format saved last
    QStringList strSettingsLines;

    // Graph window, when one is plugged in (owned by this window).
    GraphWindowHook* graphs = nullptr;
    // The release check of chkAutoUpdateCheck and cmdCheckUpdates (set while the window loads).
    UpdateCheck* updateCheck = nullptr;

    // ---- procedures ----
    bool ChangeInput(const QString& text, InputKind kind, InputField field);
    bool DetermineContactType(QString& type);
    void ShuffleTextBoxesEtc(const QString& type);
    void GetDirectionABXY(bool& adirX);
    void DoCalculations();
    void FillResults(const QString& kind);
    void ShowTractionControls(bool panel);
    // The slip option chosen (0 sliding, 1 partial slip, 2 no slip), -1 for none.
    int selectedSlip() const;
    void FillLoadCycleLists(int regime, const QString& keep1, const QString& keep2);
    void SetUnitCaptions(const QString& units);
    void SetInput2SI_Imperial(const QString& units);
    void SetLanguage();
    void FirstStartDefaults();
    void ShowBody1Results();
    void ShowBody2Results();
    // Number text of a result with its unit; see ShowResults.
    QString showValue(double value, const char* unitKey, QLabel* unitLabel);
    // Language line n of the table applied last (empty when out of range).
    QString line(int n) const;
    // Sketch or picture from the resources (neutral placeholder when missing).
    QPixmap picture(const QString& resource, const QSize& size);

    // ---- handlers (public so that the settings and material modules can run them) ----
    void chkInf12_Click();
    void chkInf21_Click();
    void chkInf22_Click();
    void optSpherical_Click();
    void optLine_Click();
    void chkTraction_Click();
    void optStatic_Click(int index);
    void optSlip_Click(int index);
    void cboLubrication_Click();
    void cboLoadCycles1_Click();
    void cboLoadCycles2_Click();
    void cboTaal_Click();
    void optBody12_Click(int index);
    void unitSwitch(bool toSI); // OptSI_Click / OptImperial_Click
    void picExit_Click();
    void picGraphs_Click();
    // The graph window was shown or closed: while it is open the tangential force is not typed.
    void graphWindowOpenChanged(bool open);
    // Shows `message` in place of the results.
    void showNoValidResults(const QString& message);
    // A warning shown at most once until `shown` is cleared, and not at all while "Don't show
    // again" is on. One that arises while the user types in a box waits until the edit settles
    // (the box loses the focus, or Return is pressed): a message box opened between two
    // keystrokes would take the next key.
    void showWarningOnce(bool& shown, const QString& text, bool split, WarningGroup group);
    // Shows the warnings that wait for the end of an edit.
    void showPendingWarnings();
    // "Don't show again" ticked or cleared: cmdReset ("Reset pop-ups") is offered while it is on.
    void setDontShowAgain(bool dontShowAgain);

    // ---- controls ----
    // Panels (framed picture boxes) and their titles lblPic(1..13).
    PanelFrame *prmSelectedContact, *prmForce, *prmSettings, *prmNoValidResults, *prmLine, *prmHardness, *prmMaterial,
        *prmBodyMat1, *prmBodyMat2, *prmPunt, *prmBody1, *prmBody2, *prmCircular;
    std::array<QLabel*, 14> lblPic{};
    QWidget* prmButton;
    QWidget* resultsArea; // holds prmCircular, prmLine and prmNoValidResults in one place

    // Materials
    QComboBox *cboMatList1, *cboMatList2;
    QPushButton* cmdMaterial;
    std::array<QLabel*, 12> lblMat{}; // 0..2 E1 caption/unit, 1 nu1, 3..5 body 2, 8..11 maximum stress
    QLineEdit *txtE1, *txtE2, *txtNu1, *txtNu2, *txtSigmaMax1, *txtSigmaMax2;

    // Dimensions and contact type
    QRadioButton *optSpherical, *optLine;
    std::array<QLabel*, 2> lblR11{}, lblR12{}, lblR21{}, lblR22{}; // (0) caption, (1) unit
    QLineEdit *txtR11, *txtR12, *txtR21, *txtR22;
    QCheckBox *chkInf12, *chkInf21, *chkInf22;
    QLabel *lblRa1, *lblRa2, *lblRa1Unit, *lblRa2Unit;
    QLineEdit *txtRa1, *txtRa2;
    QLabel *lblD1, *lblD2, *lblLength;
    std::array<QLabel*, 3> lblLen_mm{};
    QLineEdit *txtD1, *txtD2, *txtLength;
    QLabel *lblAngle, *lblAngleUnit, *PicAngle;
    QLineEdit* txtAngle;

    // Force and load options
    QLabel *lblNormalForce, *lblForce;
    QLineEdit* txtFn;
    QWidget* picTractContainer;
    QCheckBox* chkTraction;
    std::array<QRadioButton*, 3> optSlip{};
    QLabel *lblFrictionCoef, *lblFtan, *lblTractionForce;
    QLineEdit *txtFriction, *txtFtan, *txtTraction;
    std::array<QRadioButton*, 2> optStatic{};
    QWidget* picRolling;
    std::array<QRadioButton*, 2> optFree{};

    // Contact sketch
    QLabel *picContact, *lblPictureNotPresent, *picLegend, *picXYlegend, *picSlipDir;

    // Lifetime: lubrication and load cycles
    QComboBox *cboLubrication, *cboLoadCycles1, *cboLoadCycles2;
    QLabel *lblLoadCycles, *lblLoadCyclesBody1, *lblLoadCyclesBody2;

    // Settings
    QLabel *lblUnits, *lblLang;
    QRadioButton *OptSI, *OptImperial;
    QComboBox* cboTaal;
    QCheckBox *chkSaveSettingsOnExit, *chkAutoUpdateCheck;
    QPushButton *cmdCheckUpdates, *cmdDonate, *cmdWriteLog;
    QPushButton* cmdReset; // "Reset pop-ups": shown while bDontShowAgain is on

    // Button strip
    QToolButton *picHelp, *picCopy, *picGraphs, *picRelNotes, *picExit, *picMail, *picWWW, *picCopyRight;
    QLabel* lblTamrik;
    // Case files and the report: open (Ctrl+O), save (Ctrl+S), save as (Ctrl+Shift+S), the
    // recent cases, print (Ctrl+P).
    QToolButton *openCaseButton, *saveCaseButton, *saveCaseAsButton, *recentCasesButton, *printReportButton;

    // Notes of the case
    PanelFrame* prmNotes;
    QPlainTextEdit* caseNotes;

    // No valid results
    QLabel* lblErrorMessage;

    // Point results
    QLabel* lblBodySelect;
    std::array<QRadioButton*, 3> optBody12{}; // 1 and 2
    QLabel *lblContactRadiusA, *lblRadiusA, *lblContactRadUnitA;
    QLabel *lblContactRadiusB, *lblRadiusB, *lblContactRadUnitB;
    QLabel *lblHertzStress, *lblSigmaMax, *lblMaxStressUnit;
    QLabel *lblShear1, *lblMaxShear1, *lblShear1Unit, *lblShear2, *lblMaxShear2, *lblShear2Unit;
    QLabel *lblVonMises1, *lblMaxVonMises1, *lblMaxVonMises1Unit;
    QLabel *lblVonMises2, *lblMaxVonMises2, *lblMaxVonMises2Unit;
    QLabel *lblTensilePuntA1, *lblTensileA1, *lblTensileA1_unit, *lblTensilePuntB1, *lblTensileB1, *lblTensileB1_unit;
    QLabel *lblTensilePuntA2, *lblTensileA2, *lblTensileA2_unit, *lblTensilePuntB2, *lblTensileB2, *lblTensileB2_unit;
    QWidget* picImprStifEner;
    std::array<QLabel*, 3> lblCxyz{}, lblCxyzResult{}, lblCxyzUnit{};
    QLabel *lbl_dZUnit, *lblStiffnessPunt, *lblCz;
    QLabel *lblEnergy, *lblEn, *lblEnUnit;
    QWidget* Picture1; // traction stiffness rows (kept hidden)
    QLabel *lblTractionStiffnessPuntX, *lblCtX, *lblTractionStiffnessUnitX;
    QLabel *lblTractionStiffnessPuntY, *lblCtY, *lblTractionStiffnessUnitY;
    QLabel *lblDepthShear, *lblDepthMises;
    // Tangential force with partial or no slip: stick zone, displacement, stiffness at the
    // load, energy dissipated per cycle, and a note (full slip, or the unbounded edge).
    QWidget* picSlipResults;
    QLabel *lblStickZoneA, *lblStickA, *lblStickAUnit, *lblStickZoneB, *lblStickB, *lblStickBUnit;
    QLabel *lblTangentialDisplacement, *lblDeltaT, *lblDeltaTUnit;
    QLabel *lblTangentialStiffnessLoad, *lblCtLoad, *lblCtLoadUnit;
    QLabel *lblDissipatedEnergy, *lblFrettingEnergy, *lblFrettingEnergyUnit;
    QLabel* lblSlipNote;
    std::array<QWidget*, 2> picFreeRolling{};
    std::array<QLabel*, 2> lblOrthoStress{};
    QLabel *lblTzx, *lblTzxMax, *lblTzxUnit, *lblTzxDepth, *lblTzxDepthRes, *lblTzxDepthUnit;
    QLabel *lblTzy, *lblTzyMax, *lblTzyUnit, *lblTzyDepth, *lblTzyDepthRes, *lblTzyDepthUnit;
    QWidget *prmHardnessResult, *picHard1, *picHard2;
    QLabel *lblHardness, *lblMinHardness1Text, *lblMinHardness2Text;
    QLabel *lblMinHardnessHB1, *lblMinHardnessHV1, *lblMinHardnessHRC1;
    QLabel *lblMinHardnessHB2, *lblMinHardnessHV2, *lblMinHardnessHRC2;
    QLabel *lblHardnessHB1, *lblHardnessHV1, *lblHardnessHRC1, *lblHardnessHB2, *lblHardnessHV2, *lblHardnessHRC2;

    // Line results
    QLabel *lblWidthB, *lblContactWidth, *lblContactWidthUnit;
    QLabel *lblHertzStressLijn, *lblSigmaMaxLine, *lblSigmaMaxLineUnit;
    QLabel *lblMaxShearStressLijn1, *lblMaxShearLine1, *lblMaxShearLineUnit1;
    QLabel *lblMaxShearStressLijn2, *lblMaxShearLine2, *lblMaxShearLineUnit2;
    QLabel *lblMaxMisesStressLijn1, *lblMaxMisesLine1, *lblMaxMisesLineUnit1;
    QLabel *lblMaxMisesStressLijn2, *lblMaxMisesLine2, *lblMaxMisesLineUnit2;
    QLabel *lblTensileLineText, *lblTensileLine, *lblTensLineUnit;
    QLabel *lblApproachLijn, *lblDeltaLine, *lbl_dZLineUnit;
    QLabel *lblStiffnessLijn, *lblCzLine, *lblStiffnessLineUnit;
    QLabel *lblEnergyLine, *lblEnLine, *lblEnUnitLine;
    QLabel *lblDepthShearLine, *lblDepthMisesLine;
    QWidget* picSlipResultsLine;
    QLabel *lblStickBand, *lblStickHalfWidth, *lblStickHalfWidthUnit;
    QLabel *lblTangentialDisplacementLine, *lblDeltaTLine, *lblDeltaTLineUnit;
    QLabel *lblTangentialStiffnessLoadLine, *lblCtLoadLine, *lblCtLoadLineUnit;
    QLabel *lblDissipatedEnergyLine, *lblFrettingEnergyLine, *lblFrettingEnergyLineUnit;
    QLabel* lblSlipNoteLine;
    std::array<QLabel*, 1> lblTzxLine{}, lblTzxMaxLine{}, lblTzxUnitLine{}, lblTzxDepthLine{}, lblTzxDepthResLine{},
        lblTzxDepthUnitLine{};
    QWidget* prmHardnessResultLine;
    QLabel *lblHardnessLine, *lblHardness1, *lblHardness2;
    QLabel *lblHB1Line, *lblHV1Line, *lblHRC1Line, *lblHB2Line, *lblHV2Line, *lblHRC2Line;
    QLabel *lblHB1LineUnit, *lblHV1LineUnit, *lblHRC1LineUnit, *lblHB2LineUnit, *lblHV2LineUnit, *lblHRC2LineUnit;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A case file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    // The session's signals: the busy pointer and message while it runs, progress, warnings.
    void connectSession();
    void buildLayout();
    void connectHandlers();
    void keyPressFor(QLineEdit* box, int& keyAscii);
    void keyUpFor(QLineEdit* box);
    // Change of a maximum-stress box: the marks follow at once, no calculation.
    void sigmaMaxChanged(QLineEdit* box);
    void showInvalidCombination();
    // The "Infinite" handlers: a box unchecked by code, the shared R1y/R2y rule, and the
    // classification that follows every click.
    void uncheckWithoutCalculation(QCheckBox* box);
    void yRadiusInfiniteClick(QCheckBox* box, QCheckBox* other, QLineEdit* text, InputField member);
    void classifyAfterInfiniteClick();
    void showHorizontalStiffnessRows(bool show);
    void storeRoughnessTexts();
    void fillHardness(bool line);
    void showBodyRows(int body);
    void showSlipInputs();
    // The rows of the tangential force of the shown results of a kind, in the current language.
    void fillSlipRows(bool line);
    void clearModulusMarks();
    void setDepthLabels(QLabel* shear, QLabel* mises, bool body2);
    void setTresca(QLabel* value, QLabel* unit);
    void reportError(const QString& location, const QString& detail = QString());
    // The point engine's axis-ratio search ran out of steps: warn and offer the error mail.
    void iterationLimitWarning();
    void loadCycleClick(int body);

    // Texts of a modulus or maximum-stress box before and after the last unit switch: switching
    // back shows the typed text again while the box still holds what the switch put there.
    struct UnitSwitchText {
        QString before, after;
    };
    QString convertedUnitText(QLineEdit* box, UnitSwitchText& memory, double factor, bool emptyIsZero);

    struct PendingWarning {
        bool* shown;
        QString text;
        bool split;
        WarningGroup group;
    };
    QList<PendingWarning> m_pendingWarnings;
    QLineEdit* m_typingBox = nullptr;                // the box whose keystroke is being handled, when it has the focus
    std::array<UnitSwitchText, 4> m_unitSwitchTexts; // txtE1, txtE2, txtSigmaMax1, txtSigmaMax2

    Services& m_services;
    CalculationSession m_session;
    CaseController* m_cases = nullptr; // a child of this window
    QHash<QString, QPixmap> m_pictures;
    std::unique_ptr<ErrorLogSink> m_errorSink;
    QList<QLineEdit*> m_numericBoxes;
    bool m_closing = false;
};

} // namespace calvoro

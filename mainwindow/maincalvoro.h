#pragma once
// The main window: a view of a calculation session. Typed texts are parsed into the
// session's inputs, each option reaches the session as its control changes, and the
// session's results, verdicts and texts are painted on the result panels, marks and sketches.
//
// - session() holds the inputs (SI units), options, results and verdicts; everything else
//   of the window is private. Other code and the tests find its controls by objectName.
// - Child widgets carry their designed names as objectName; control arrays `name(i)` are the
//   arrays `name[i]` with objectName "name_i".
// - Its panels are views of the session, each in its own class: MaterialPanel, DimensionsPanel,
//   ForcePanel, ContactSketch, LifetimePanel, SettingsPanel, ResultPanels, CaseBar and FilmPanel.
//   A panel hands its controls' options to the session, shows an option the session took
//   elsewhere, and shows the boxes, captions and units of the session's options and units by
//   itself. The window keeps what a choice does (its handlers) and the input boxes' parsing.
// - Setting a control by code runs its handler, as clicking it does; handlers that set
//   several controls switch `bCalcEnabled` off and calculate once at the end.
// - The class is defined over several files by concern: maincalvoro.cpp (start-up, events,
//   shutdown), maincalvorocontrols.cpp (the window's layout of its panels and the button strip),
//   maincalvorolanguage.cpp (captions, first-start defaults), maincalvoroinputs.cpp,
//   maincalvororesults.cpp, validity.cpp, windowsettings.cpp, materialboxes.cpp,
//   extraswiring.cpp, report.cpp, sessionbinding.cpp and warnings.cpp (the warning strip); case
//   files in casecontroller.cpp.
#include "graphs/legendpictures.h"
#include "mainwindow/validity.h"
#include "session/calculationsession.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <exception>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace calvoro {

class CaseBar;
class CaseController;
class ContactSketch;
class DimensionsPanel;
class FilmPanel;
class ForcePanel;
class MaterialEditor;
class MaterialPanel;
class ResultPanels;
class ScreenFit;
class SettingsPanel;
class SweepSourceAdapter;
class PanelFrame;
struct ErrorLogInputs;
class LifetimePanel;
class MainCalvoro;
class ProfileWindow;
class Services;
class UpdateCheck;
class WarningStrip;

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
enum class WarningGroup {
    ContactSize,
    Roughness,
    D1,
    D2,
    Modulus,
    RoughnessLine1,
    RoughnessLine2,
    LoopCap,
    TangentialForce,
    LineRoughnessIgnored, // also a concave point contact's roughness left out
    ModulusBeyondMaterial
};

// Filters one key typed into a numeric box: numberKey (session/numbertext.h) on the box's
// text, cursor and selection. `keyAscii` becomes 0 when rejected.
void CheckInputNumeric(const QLineEdit* box, int& keyAscii, bool noMinus);

class MainCalvoro : public QWidget {
    Q_OBJECT
public:
    // The services (message windows, error log, folders, help, release check) are the program's,
    // created in main; a test passes its own.
    explicit MainCalvoro(Services& services, QWidget* parent = nullptr);
    ~MainCalvoro() override;

    Services& services() const { return m_services; }

    // The calculation this window shows.
    CalculationSession& session() { return m_session; }
    const CalculationSession& session() const { return m_session; }

    // The case file the window shows, its recent cases and its printed report.
    CaseController& cases() { return *m_cases; }
    // The panel of the lubricant film and the strength margins.
    FilmPanel& filmPanel() { return *m_filmPanel; }
    // Opens a case file (the command line, a drop): true when it opened.
    bool openCaseFile(const QString& path);
    // Sets every calculation control from settings lines as at start-up, without calculating.
    void applyCalculationSettings(const QStringList& lines);
    // Puts a stored calculation (a settings file's, a case's) into the session and shows it on
    // every calculation control, without calculating; the window's own state stays as it is.
    void showStoredCalculation(const StoredCalculation& stored);
    // The entry of a body's material list that a stored calculation means: its material by name,
    // else the saved position `entry`, moved to the material whose values the body kept when the
    // position holds another (a position an older version saved in a list that changed since).
    int storedMaterialEntry(const StoredCalculation& stored, int body, int entry) const;
    // Classifies the contact, lays the boxes out and calculates once, as at the end of loading.
    void recalculateAll();
    // The list position of the material named `name` (as a stored calculation keeps it); -1 for
    // none and for a name the list does not have.
    int materialPosition(const QString& name) const;
    // The message shown in place of the results (while there are none).
    QString noResultsMessage() const;

    // ---- what the program, the graph window's adapter and the tests ask of the window ----
    // The position the loading settled on (pixels); showing the window may move it.
    QPoint loadedPosition() const { return QPoint(lWindowLeft, lWindowTop); }
    // The recalculation switch: off while code fills several controls.
    bool calcEnabled() const { return bCalcEnabled; }
    void setCalcEnabled(bool on) { bCalcEnabled = on; }
    // The window is still loading.
    bool formLoading() const { return bFormLoading; }
    // "Don't show again" of the message windows: no warning is shown while it is on.
    bool dontShowAgain() const { return bDontShowAgain; }
    // "Don't show again" ticked or cleared: cmdReset ("Reset pop-ups") is offered while it is on.
    void setDontShowAgain(bool dontShowAgain);
    // The user typed in the modulus or ratio of a body since its last material selection.
    bool materialEdited(int body) const { return body == 1 ? bMat1Edited : bMat2Edited; }
    // The list position of a body's material as the window last stored it (selection, editor).
    int selectedMaterial(int body) const { return body == 1 ? iSelectedMaterial1 : iSelectedMaterial2; }
    bool materialEditorOpen() const { return bEditMatOpen; }
    // The validity members and shown-once flags of the last check.
    const ValidityState& validity() const { return m_validity; }
    // Language line n of the table applied last (empty when out of range).
    QString line(int n) const;
    // The message for a help file that cannot be found, in the window's language.
    QString missingHelpFileText() const { return strCouldNotFindHelpFile; }
    // The release check of chkAutoUpdateCheck and cmdCheckUpdates (set while the window loads).
    UpdateCheck* updateCheck() const { return m_updateCheck; }

    // Program folders and files (set while the window loads; a test may point them elsewhere).
    QString settingsPath() const { return sSettingsPath; }
    // The lines of the settings file as the window loaded them.
    const QStringList& settingsLines() const { return strSettingsLines; }
    QString materialListPath() const { return sMatListPath; }
    QString documentsFolder() const { return MyDocs; }
    void setDocumentsFolder(const QString& folder) { MyDocs = folder; }
    QString helpFilePath() const { return HTMLHelpFilePath; }
    void setHelpFilePath(const QString& path) { HTMLHelpFilePath = path; }
    // The graph window's export folder (kept in the settings file).
    QString graphExportFolder() const { return sDataFolder; }
    void setGraphExportFolder(const QString& folder) { sDataFolder = folder; }
    // The picture format the graph window saved last (kept in the settings file).
    QString graphPictureFormat() const { return sGraphPictureFormat; }
    void setGraphPictureFormat(const QString& format) { sGraphPictureFormat = format; }

    // ---- procedures ----
    // The loading sequence (folders, settings or first-start defaults, language,
    // classification, exactly one calculation); the constructor runs it.
    void Form_Load();
    // The clipboard report: the session's report text; changes nothing shown.
    QString MakeTextString();
    // The text SaveSettingsPort writes when the save box is checked: every key in its
    // order, numbers with ".", no blanks, without the final line break.
    QString SettingsText();
    // The automatic release check of the start-up, when chkAutoUpdateCheck is checked. Only the
    // program itself runs it (tests and tools create windows without touching the network).
    void StartupUpdateCheck();
    // Fills both material boxes from the file and selects the stored positions (a position
    // beyond the list selects the last entry). Runs after every language application.
    void LoadMaterialLists();
    // Refills both material boxes after the editor closed. Each body keeps its material by name;
    // one whose material was removed keeps its values as manual input (" Select material").
    void FillMatProperties();
    // Fills the result panel of a point or line contact's run from the session's results.
    void FillResults(ContactKind kind);
    // Whether the larger semi-axis a lies along x for the radii as they stand.
    void GetDirectionABXY(bool& adirX);
    // The desktop destroyed the window's native window (a forced close): the window closes as the
    // user's close does; if that is cancelled (unsaved changes), it comes back on a new one.
    void nativeWindowDestroyed();
    // The graph window was shown or closed: while it is open the tangential force is not typed.
    void graphWindowOpenChanged(bool open);
    // The sweep window (picSweeps, Ctrl+R), once it was opened; nullptr before.
    SweepSourceAdapter* sweeps() const { return m_sweeps; }
    void picSweeps_Click();
    // The profile window (picProfile, Ctrl+L), once it was opened; nullptr before.
    ProfileWindow* profileWindow() const;
    void picProfile_Click();

    // The size the panels need, within the free area of the screen (the panels scroll beyond).
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A case file dropped on the window opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // ---- procedures ----
    bool ChangeInput(const QString& text, InputKind kind, InputField field);
    bool DetermineContactType(QString& type);
    void ShuffleTextBoxesEtc(const QString& type);
    void DoCalculations();
    void ShowTractionControls(bool panel);
    // The tangential stiffness rows show while the inputs give the contact one.
    void showTangentialStiffnessRows();
    void FillLoadCycleLists(int regime, const QString& keep1, const QString& keep2);
    void SetUnitCaptions(UnitSystem units);
    void SetInput2SI_Imperial(UnitSystem units);
    void SetLanguage();
    void FirstStartDefaults();
    // Sketch or picture from the resources (neutral placeholder when missing).
    QPixmap picture(const QString& resource, const QSize& size);

    // ---- handlers ----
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
    // cboTaal_Click: a language chosen in the settings panel.
    void cboTaal_Click();
    void unitSwitch(bool toSI); // OptSI_Click / OptImperial_Click: units chosen in the settings panel
    void picExit_Click();
    void picGraphs_Click();
    void picCopy_Click();
    // The caption of chkTraction: the tangential force acts along the contact's b axis, which
    // lies across the cylinders (x) of a line contact and across a's direction in a point contact.
    void setTangentialLoadCaption();
    // The calculation may have changed (an input, an option, the units, the language): an open
    // sweep window follows it.
    void notifySweeps();
    // Shows `message` in place of the results.
    // `judged`: the failed run judged its inputs, and its verdicts are painted next; otherwise
    // the marks and warnings of the earlier results go.
    void showNoValidResults(const QString& message, bool judged = false);
    // The body whose results are shown has its panels' titles in bold.
    void showBodyInTitles(int body);
    // A warning shown in the warning strip at most once until `shown` is cleared, and not at all
    // while "Don't show again" is on. The strip takes no keyboard focus, so a warning that arises
    // between two keystrokes never takes the next key. A warning already shown only follows the
    // language and units of its text. The text is a language line, or one of its own, where
    // `linkText`, when found in it, becomes a link that runs `action`.
    void showWarningOnce(bool& shown, int languageLine, WarningGroup group);
    void showWarningOnce(bool& shown, const QString& text, WarningGroup group, const QString& linkText = QString(),
                         const std::function<void()>& action = {});
    void showWarning(bool& shown, const QString& text, int languageLine, WarningGroup group, const QString& linkText,
                     const std::function<void()>& action);
    // Takes the warnings whose condition cleared off the strip.
    void sweepWarnings();
    // Puts the warning strip into the window's layout, below the button strip.
    void buildWarningStrip();

    // ---- validity checks and marks (validity.cpp) ----
    // Recomputes the validity members from the session's verdicts.
    void CheckValidity();
    // Colours and warnings from the validity members.
    void ShowValidityMarks();
    // Both, in that order: the end of a result fill and a change of a maximum-stress box.
    void RecheckValidity();
    // Steps of ShowValidityMarks.
    void ColourResults(ResultsVerdict state);
    void SetR1xyR2xy();
    void MarkRoughness();
    void SetD1D2();
    void SetHardness();
    void MarkMaxStress();
    // Partial slip under a force that makes it slide: the force box marked, full slip said once.
    void MarkTangentialForce();
    // A modulus stiffer than any material: its box marked, said once.
    void MarkModulusBeyondMaterial();
    // Nothing was judged (a refused input): the marks and warnings of earlier results go.
    void clearVerdictMarks();
    // The lubrication regime went back to none: the modulus warning may show again.
    void ClearModulusWarning();
    void CheckValidityChecked();
    void ShowValidityMarksChecked();
    void ColourResultsChecked(ResultsVerdict state);
    void SetR1xyR2xyChecked();
    void MarkRoughnessChecked();
    void SetD1D2Checked();
    void SetHardnessChecked();
    void MarkMaxStressChecked();
    // A trapped error is reported with the procedure's name and leaves the window as far as it got.
    template <class F> void guarded(const char* location, F&& body);

    // ---- folders and the settings file (windowsettings.cpp) ----
    // Decides portable or normal mode and sets the settings, material-list, documents and help
    // paths. Called first of all at start-up.
    void SetProgramPaths();
    // Moves help files left in the program folder into its help sub-folder.
    void CheckFileLocations();
    // Reads settings.ini into the session and shows it (Pre_FillTextBoxes). Returns false when
    // there is no settings file: the window then applies its first-start defaults.
    bool ReadActivateAllSettingsPort();
    // Reads the lines of the settings file kept in strSettingsLines into the session and shows them.
    void Pre_FillTextBoxes();
    // Writes every key when the save box is checked; otherwise only flips
    // "SaveSettings=True" to "SaveSettings=False" in the existing file.
    void SaveSettingsPort();
    void centreWindow(bool horizontal, bool vertical);
    // True when some part of the window lies on one of the screens.
    bool onAnyScreen() const;
    void fillErrorLogInputs(ErrorLogInputs& in) const;

    // ---- material boxes (materialboxes.cpp) ----
    // Connects cboMatList1/2 and cmdMaterial.
    void SetupMaterialBoxes();
    // Selection handler of cboMatList1 (body 1) or cboMatList2 (body 2): copies the material's
    // modulus, ratio and maximum stress into the body's boxes and stores them.
    void cboMatList_Click(int body);
    // Stores both selected positions; the editor itself is opened by the button's next handler.
    void cmdMaterial_Click();
    // The sorted material lines behind the entries of both boxes.
    QStringList materialLines() const;
    // The material line behind an entry of a box; empty for " Select material" and for
    // positions outside the box.
    QString materialLineOfEntry(int body, int entry) const;
    QComboBox* materialBox(int body) const;
    void setMaterialLines(const QString& strMatList);
    void selectMaterialAndRun(int body, int index);
    void reportMaterialError(const char* location, int position, const std::exception& e);

    // ---- links to the other modules (extraswiring.cpp) ----
    // Run once while the window loads, after the settings were applied: lets cmdMaterial open the
    // material editor, gives the window its release check (a release found earlier is applied),
    // wires the link and release-notes controls, and gives the window its context help.
    void SetupExtras();
    void showMaterialEditor();
    // The material editor while it is shown.
    MaterialEditor* openMaterialEditor() const;

    // ---- controls ----
    // Panels (framed picture boxes) and their titles lblPic(1..13).
    PanelFrame *prmSelectedContact, *prmForce, *prmSettings, *prmHardness, *prmMaterial, *prmPunt;
    std::array<QLabel*, 14> lblPic{};
    QWidget* prmButton;

    // Materials: each body's list, modulus, ratio and maximum stress; the editor's button.
    MaterialPanel* m_materials = nullptr;
    QPushButton* cmdMaterial;

    // Dimensions and contact type: the kind, the radii and their "Infinite" boxes, roughness,
    // a line contact's length and datums, a point contact's angle.
    DimensionsPanel* m_dims = nullptr;

    // The force and its load options: static or rolling, the tangential load and its slip.
    ForcePanel* m_force = nullptr;

    // The contact: the bodies' sketch, the legends and the slip direction.
    ContactSketch* m_sketch = nullptr;

    // Lifetime: the lubrication regime and the load cycles of each body.
    LifetimePanel* m_lifetime = nullptr;

    // Settings: units, language, saving on exit, the release check, "Reset pop-ups" (shown while
    // bDontShowAgain is on).
    SettingsPanel* m_settingsPanel = nullptr;
    QPushButton *cmdDonate, *cmdWriteLog;
    QPushButton* cmdErrorLog; // shows the error log, read only
    // The panels' scroll area and the window's fit to its screen.
    QScrollArea* m_scroll = nullptr;
    ScreenFit* m_screenFit = nullptr;

    // Button strip
    QToolButton *picHelp, *picCopy, *picGraphs, *picRelNotes, *picExit, *picMail, *picWWW, *picCopyRight;
    QToolButton* picSweeps;  // the sweep window
    QToolButton* picProfile; // the profile window
    QLabel* lblTamrik;
    // Case files, the report and the notes: their buttons in the button strip (open Ctrl+O,
    // save Ctrl+S, save as Ctrl+Shift+S, the recent cases, print Ctrl+P) and the notes panel.
    CaseBar* m_caseBar = nullptr;

    // The result panels, point and line, and the message in place of results.
    ResultPanels* m_results = nullptr;

    // ---- construction and the rest ----
    void buildControls();
    // A framed panel whose title becomes lblPic(index).
    PanelFrame* makePanel(const char* name, int index, const QString& title, bool sub, QWidget* parent);
    // The session's signals: the busy pointer and message while it runs, progress, warnings;
    // and each option handed to the session as its control changes.
    void connectSession();
    // The input box of a field, on whichever panel it sits.
    QLineEdit* inputBox(InputField field) const;
    // Shows an option the session took on its control, quietly (sessionbinding.cpp).
    void showOption(SessionOption option);
    void buildLayout();
    void connectHandlers();
    void keyPressFor(QLineEdit* box, int& keyAscii);
    void keyUpFor(QLineEdit* box);
    // Change of a maximum-stress box: the marks follow at once, no calculation.
    void sigmaMaxChanged();
    void showInvalidCombination();
    // The "Infinite" handlers: a box unchecked by code, the shared R1y/R2y rule, and the
    // classification that follows every click.
    void uncheckWithoutCalculation(InputField radius);
    void yRadiusInfiniteClick(InputField radius, InputField other);
    void classifyAfterInfiniteClick();
    void storeRoughnessTexts();
    void clearModulusMarks();
    void reportError(const QString& location, const QString& detail = QString());
    // The point engine's axis-ratio search ran out of steps: warn and offer the error mail (a link
    // in the warning strip).
    void iterationLimitWarning();
    // The iteration-limit warning's text and its mail to the support address.
    QString iterationLimitText() const;
    void mailIterationLimit();
    // Another capped loop of a run stopped on its cap: the same warning, once until a run's
    // loops converge again.
    void loopCapWarning(const RunReport& run);
    bool m_loopCapShown = false;
    void loadCycleClick(int body);

    // Texts of a modulus or maximum-stress box before and after the last unit switch: switching
    // back shows the typed text again while the box still holds what the switch put there.
    struct UnitSwitchText {
        QString before, after;
    };
    QString convertedUnitText(QLineEdit* box, UnitSwitchText& memory, double factor, bool emptyIsZero);

    WarningStrip* m_warningStrip = nullptr;          // the validity warnings, below the button strip
    std::array<UnitSwitchText, 4> m_unitSwitchTexts; // E1, E2, SigmaMax1, SigmaMax2

    // ---- flags ----
    bool bCalcEnabled = false;
    bool bFormLoading = false;
    bool bDontShowAgain = false;
    bool bMat1Edited = false, bMat2Edited = false;
    bool bLanguageChanging = false;
    bool bEditMatOpen = false;
    bool bRoughLineMsgShown1 = false, bRoughLineMsgShown2 = false; // shown-once flags of the roughness message
    // The "Infinite" boxes of R1y and R2y the point contact had when the line contact (which
    // checks both) was chosen; none when the line contact came from a file.
    bool m_pointInf12 = false, m_pointInf22 = false;
    int iLangNr = 0; // selected language index
    int iSelectedMaterial1 = 0, iSelectedMaterial2 = 0;
    int lWindowLeft = 0, lWindowTop = 0; // pixels
    // Validity members and shown-once flags of the result checks.
    ValidityState m_validity;

    // ---- texts kept from the language table ----
    QString sTractionCaption;
    QString sInvalCombi, sInvalCombiRadii;
    QString sInvalidYoungsMod, sInvalidPoisson;
    QString sNoRoughnessLine, sSeeHelpLineStiff, sNegRadiusLineStiff;
    QString sOpenFolder, sErrorlogWritten, sErrorlogNotWritten;
    QString strCouldNotFindTheList1, strCouldNotFindTheList2, strCouldNotFindHelpFile;
    QString strMatListText;
    QString strErrorMessage; // message shown in place of the results

    // ---- folders and settings ----
    QString sSettingsPath, sMatListPath, MyDocs, HTMLHelpFilePath, sDataFolder;
    QString sGraphPictureFormat = QStringLiteral("PNG");
    QStringList strSettingsLines;
    QStringList m_materialLines; // the material lines behind the entries of the material boxes

    // Graph window, when one is plugged in (owned by this window).
    GraphWindowHook* graphs = nullptr;
    // Sweep window, once opened (owned by this window).
    SweepSourceAdapter* m_sweeps = nullptr;
    // Profile window, once opened (owned by this window).
    QPointer<ProfileWindow> m_profile;
    UpdateCheck* m_updateCheck = nullptr;
    QPointer<MaterialEditor> m_materialEditor;

    Services& m_services;
    CalculationSession m_session;
    CaseController* m_cases = nullptr; // a child of this window
    FilmPanel* m_filmPanel = nullptr;  // a child of this window
    LegendPictures m_pictures;         // the sketches and legends, drawn once per size
    std::unique_ptr<ErrorLogSink> m_errorSink;
    QList<QLineEdit*> m_numericBoxes;
    bool m_closing = false;
};

} // namespace calvoro

#pragma once
// The calculation session: everything one calculation is, without any window. The inputs as
// typed (in the chosen unit system and locale) and as SI values, the options, the unit system
// and the language of its texts, the chosen materials, the one calculation run with the typed
// results of each contact kind and their validity verdicts, and the driver that runs it. The
// main window is a view of it; case files can use it as it is.
#include "engine/calculation.h"
#include "run/calculationrun.h"
#include "run/profilesettings.h"
#include "run/rules/sessionoptions.h"
#include "run/sweeps/sweepsettings.h"
#include "session/units.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace calvoro {

struct StoredCalculation;

// The numeric inputs, one per box of the main window.
enum class InputField {
    R11,
    R12,
    R21,
    R22,
    D1,
    D2,
    Length,
    Angle,
    Fn,
    Traction,
    E1,
    E2,
    Nu1,
    Nu2,
    Ra1,
    Ra2,
    Friction,
    SigmaMax1,
    SigmaMax2,
    Ftan, // the tangential force of partial slip and no slip
};
constexpr int kInputFieldCount = 20;

// What a box's number is: its unit in each unit system.
Quantity inputQuantity(InputField f);

// What one run of the driver came to.
enum class RunOutcome {
    Succeeded,
    Failed,             // no valid results (a trapped run-time error too, logged); message says why
    AngleOutOfRange,    // a point contact's angle outside -360..360 degrees
    InvalidCombination, // the radii make no contact type
};

struct RunReport {
    RunOutcome outcome = RunOutcome::Failed;
    bool badRadii = false; // the engine's radius check failed in this run
    // A loop of the engine stopped on its cap, so the results are its last estimates; false
    // when the axis-ratio search's own iteration-limit warning already said so in this run.
    bool loopCapped = false;
    QString message; // the text shown in place of the results
};

// The options a control of the window shows.
enum class SessionOption {
    LineContact,
    Infinite12,
    Infinite21,
    Infinite22,
    TangentialLoad,
    SlipMode,
    Rolling,
    FreeRolling,
    Lubrication
};

class CalculationSession : public QObject {
    Q_OBJECT
public:
    explicit CalculationSession(QObject* parent = nullptr);

    // ---- inputs ----
    const CalculationInputs& inputs() const { return m_inputs; }
    // The text of an input as typed.
    QString text(InputField f) const { return m_texts[int(f)]; }
    // Stores a typed text and its value in SI units (0 when it is not a number). Returns
    // whether the text was a number. The maximum stresses keep only the text.
    bool setText(InputField f, const QString& text);
    // Stores a value in SI units without a text (a checked "Infinite" box).
    void setValue(InputField f, double siValue);
    // Keeps the text shown for an input; its value stays as it is (a box whose text is not
    // what is calculated with, such as the friction while the tangential load is off).
    void keepText(InputField f, const QString& text);
    // The value of an input in SI units (0 for the maximum stresses, which have none).
    double value(InputField f) const;
    // The value of a typed text in the current unit system, SI units; 0 when not a number. The
    // text shown for a value held exactly (setShownValue, pinValue) reads as that value.
    double valueOfText(InputField f, const QString& text, bool* ok = nullptr) const;
    // The text that shows a value in SI units in the current unit system and locale: as typed
    // when it is round in that unit (up to 12 significant digits), else with the five
    // significant digits of a converted value, as the unit switch shows one.
    QString textOfValue(InputField f, double siValue) const;
    // Shows a value held exactly (a case opened) as textOfValue does and keeps the exact value
    // behind that text while it stands unchanged in this unit system: the calculation and a
    // saved case use the exact value, not the rounded text.
    void setShownValue(InputField f, double siValue);
    // The same for the text an input shows now; a value read from that text becomes the exact one.
    void pinValue(InputField f, double siValue);
    // Reads every text again in the current unit system; checked "Infinite" boxes stay infinite.
    void reconvertTexts();
    // The roughness texts each contact kind keeps while the other is chosen.
    QString roughnessTextOf(bool line, int body) const;
    void keepRoughnessTexts(bool line, const QString& ra1, const QString& ra2);

    // Takes everything a settings file stored of a calculation: units first, so that the texts
    // are read in their own unit system, then the texts, options, language and load cycles.
    void restore(const StoredCalculation& stored);

    // ---- options ----
    // Each setter that changes its option says so (optionChanged); restore does not, as the window
    // shows a restored calculation as a whole.
    const SessionOptions& options() const { return m_options; }
    void setLineContact(bool line);
    // The "Infinite" box of R12, R21 or R22; the value itself is set with setValue (a line
    // contact keeps the typed R1y and R2y behind its checked boxes).
    void setInfinite(InputField radius, bool infinite);
    bool infinite(InputField radius) const;
    void setTangentialLoad(bool on);
    void setSlipMode(int mode);
    void setRolling(bool rolling);
    void setFreeRolling(bool freeRolling);
    void setLubrication(int regime);
    // A load-cycle list position; its factor follows from the regime.
    void setLoadCycles(int body, int index);
    double loadFactor(int body) const { return body == 1 ? m_loadFactor1 : m_loadFactor2; }
    // The entries of the load-cycle lists of a regime ("0", "1E5", ...).
    static QStringList loadCycleEntries(int regime);
    // The entry at the chosen position; empty when none is chosen.
    QString loadCyclesText(int body) const;
    // A lubrication regime and both load-cycle counts are chosen: a hardness is asked for.
    bool hardnessRequested() const;
    // The graph window's resolution and whether it is open (it sets the full-slip grids).
    void setGraphs(bool open, int resolution);
    bool graphsOpen() const { return m_graphsOpen; }
    int graphResolution() const { return m_iResol; }

    // ---- units, language, materials ----
    bool unitsSI() const { return m_bSI; }
    // Says so when the unit system changes (unitsChanged).
    void setUnitsSI(bool si);
    int languageIndex() const { return m_language; }
    void setLanguage(int index, const QStringList& lines);
    // Line n of the language table (empty when out of range).
    QString line(int n) const;
    const QStringList& languageLines() const { return m_languageLines; }
    // The material chosen for a body: its position in the list (0: typed by hand) and name.
    void setMaterial(int body, int index, const QString& name);
    int materialIndex(int body) const { return body == 1 ? m_material1 : m_material2; }
    QString materialName(int body) const { return body == 1 ? m_materialName1 : m_materialName2; }
    // Free notes on the calculation: kept in its case file and printed in its report.
    const QString& notes() const { return m_notes; }
    void setNotes(const QString& notes) { m_notes = notes; }
    // The parameter sweep of the calculation, once one was set up: kept in its case file and
    // plotted in its report.
    const std::optional<SweepSettings>& sweep() const { return m_sweep; }
    void setSweep(const std::optional<SweepSettings>& sweep) { m_sweep = sweep; }
    // The profiled contact of the calculation, once the profile window set one up: kept in its
    // case file and drawn in its report.
    const std::optional<ProfileSettings>& profile() const { return m_profile; }
    void setProfile(const std::optional<ProfileSettings>& profile) { m_profile = profile; }

    // ---- the lubricant film ----
    // The film's inputs (SI values; a grade's data when one is chosen), kept whether or not the
    // film is wanted, and whether it is part of the calculation (the film panel is open).
    const FilmInputs& filmInputs() const { return m_film; }
    bool filmWanted() const { return m_filmWanted; }
    // The film as a run takes it; none while it is not wanted.
    std::optional<FilmInputs> film() const { return m_filmWanted ? std::optional<FilmInputs>(m_film) : std::nullopt; }
    // Takes the film's inputs; the shown results of the current kind get their film and margins
    // again (the contact itself is not calculated again).
    void setFilm(const FilmInputs& inputs, bool wanted);
    // The film and margins of the shown results of the current kind again, for the film and the
    // allowed stresses as they stand now.
    void refreshFilm();

    // ---- classification ----
    // The contact type named by the contact kind, the signs of the radii's values and the
    // "Infinite" boxes; empty for a combination that is no contact.
    QString contactType() const;
    // The point contact's larger semi-axis a lies along x, from the current radii.
    bool semiAxisAlongXNow() const;
    // With all four radii given, judges from them and the angle whether the contact is circular
    // (before a run says so); false when a radius is 0.
    bool noteCircularGeometry();
    // The options and inputs as they stand give the contact a tangential stiffness (no friction
    // acts), and a tangential force acts on it (no slip, or a friction that acts).
    bool tangentialStiffnessDefined() const;
    bool tangentialForceActs() const;

    // ---- driver ----
    // Runs the calculation of the chosen contact kind on the inputs. A run that only changed
    // the normal force since the last full point run reuses its axis ratio (see noteForceOnly).
    RunReport DoCalculations();
    // The next run changed only the normal force.
    void noteForceOnly() { m_bFnOnly = true; }
    // The inputs of a run as the window's boxes and options hold them now, the film included
    // while it is wanted.
    RunInputs runInputs() const;
    // Results computed elsewhere, taken as if a run of their kind had just delivered them.
    void adoptResults(const RunResults& results);

    // ---- results ----
    // The results of the last run (of whatever outcome).
    const RunResults& results() const { return m_last; }
    // The results the result panel of a kind shows: those of the last successful run of that kind.
    const RunResults& shownResults(bool line) const { return line ? m_shownLine : m_shownPoint; }
    // The tangential force with partial or no slip of the shown results of a kind (not computed
    // for full slip and without a tangential force).
    const TangentialLoad& tangentialLoad(bool line) const { return shownResults(line).slip; }
    // Partial or no slip is what the options ask for: the tangential-force stage runs.
    bool slipStageRequested() const;
    bool calcOK() const { return m_bCalcOK; }
    // The results belong to the inputs as they stand: false from the moment an input gives no
    // valid calculation (the results of an earlier run are still held) until a run succeeds.
    bool resultsCurrent() const { return m_resultsCurrent; }
    void invalidateResults() { m_resultsCurrent = false; }
    // An input refused before anything was judged (a radius check, a rule of the inputs): the
    // verdicts of the earlier results no longer hold. The smallest radius ratio, which keeps its
    // value when it cannot be computed, stays.
    void clearVerdicts() {
        ValidityVerdicts cleared;
        cleared.minRadiusRatio = m_verdicts.minRadiusRatio;
        m_verdicts = cleared;
    }
    bool largerAxisAlongX() const { return m_bAdirX; }
    bool circular() const { return m_bCircular; }
    int calculationCount() const { return m_calculationCount; }
    const PointContactEngine& pointEngine() const { return m_run.pointEngine(); }
    const LineContactEngine& lineEngine() const { return m_run.lineEngine(); }
    const EngineHost& engineHost() const { return m_run.engineHost(); }
    // Where trapped run-time errors are logged (nullptr: nowhere).
    void setErrorLog(ErrorLogSink* sink) { m_logSink.target = sink; }
    // The modulus and Poisson's ratio check of the last input: its message when it failed.
    bool checkModuli(QString& message) const;

    // ---- validity ----
    // The verdicts of the last run that judged its results; the window paints them.
    const ValidityVerdicts& verdicts() const { return m_verdicts; }
    // The maximum stresses as typed now, judged against the von Mises maxima of the shown
    // results as a run judges them (by value), with the messages of the shown results.
    void judgeAllowedStresses();

signals:
    // A run starts (the samples of the graph window no longer belong to the results).
    void calculationStarting();
    // A progress text of the running engine.
    void progress(const QString& text);
    // The point engine's axis-ratio search ran out of steps.
    void iterationLimitExceeded();
    // A run finished with new results of the kind.
    void resultsChanged(bool line);
    // An option changed through its setter: the controls that show it follow.
    void optionChanged(calvoro::SessionOption option);
    // The unit system changed (also through restore): the views that show numbers convert them.
    void unitsChanged(bool si);
    // The text of an input changed, typed or set.
    void inputTextChanged(calvoro::InputField field);

private:
    // Stores an option and says so when it changed.
    template <class T> void changeOption(T& member, T value, SessionOption option);
    // The radii whose "Infinite" box is ticked become the flat body's radius, whatever their text.
    void applyInfiniteRadii();
    // The text of an input read without a pinned value.
    double readText(InputField f, const QString& text, bool* ok) const;

    CalculationInputs m_inputs;
    std::array<QString, kInputFieldCount> m_texts;
    // An exact value behind the text shown for it, in the unit system it was shown in.
    struct PinnedValue {
        bool valid = false;
        bool si = true;
        QString text;
        double value = 0;
    };
    std::array<PinnedValue, kInputFieldCount> m_pins;
    QString m_raPoint1, m_raPoint2, m_raLine1, m_raLine2;
    SessionOptions m_options;
    double m_loadFactor1 = 0, m_loadFactor2 = 0;
    bool m_graphsOpen = false;
    int m_iResol = 0;
    bool m_bSI = true;
    int m_language = 0;
    QStringList m_languageLines;
    int m_material1 = 0, m_material2 = 0;
    QString m_materialName1, m_materialName2;
    QString m_notes;
    std::optional<SweepSettings> m_sweep;
    std::optional<ProfileSettings> m_profile;
    FilmInputs m_film;
    bool m_filmWanted = false;

    // Hands the run's trapped errors on to the log set with setErrorLog.
    class LogSink : public ErrorLogSink {
    public:
        ErrorLogSink* target = nullptr;
        void writeErrorLog(const std::string& callerText) override {
            if (target)
                target->writeErrorLog(callerText);
        }
        std::string nowText() const override { return target ? target->nowText() : ErrorLogSink::nowText(); }
    };
    LogSink m_logSink;
    CalculationRun m_run; // after the sink: its services refer to it
    RunResults m_last, m_shownPoint, m_shownLine;
    ValidityVerdicts m_verdicts;
    bool m_bCalcOK = false;
    bool m_resultsCurrent = false;
    bool m_bAdirX = true;
    bool m_bCircular = false;
    bool m_bFnOnly = false;
    int m_calculationCount = 0;
};

} // namespace calvoro

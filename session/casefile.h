#pragma once
// Case files (.calvoro) for the window and the report: one calculation kept on disk, read and
// written by the case codec (session/codec/casecodec.h, which describes the format, the sweep and
// the film included), with the texts in Qt's form and the messages in the window's language.
// Members this version does not know are kept and written back on save.
#include "engine/calculation.h"
#include "run/sweeps/sweepsettings.h"
#include "session/calculationsession.h"
#include "session/codec/casecodec.h"
#include "session/storedcalculation.h"

#include <QByteArray>
#include <QString>

namespace calvoro {

struct CaseData {
    // SI values; a radius behind a checked "Infinite" box is the typed one.
    CalculationInputs inputs;
    // The materials' maximum stresses, Pa, when their boxes hold one.
    bool hasSigmaMax1 = false, hasSigmaMax2 = false;
    double sigmaMax1 = 0, sigmaMax2 = 0;
    SessionOptions options;
    bool unitsSI = true;
    int language = 0;             // 0 English, 1 Nederlands
    QString material1, material2; // the names shown; empty: the values were typed by hand
    QString notes;
    std::optional<SweepSettings> sweep; // none: no sweep was set up
    // The film panel's inputs; none in a case without a film (and in this program's older cases).
    std::optional<FilmCase> film;
    json::Json unknown = json::Json::object(); // members of a newer or other writer, kept as they are
    // The profiled contact; none in a case without one (and in this program's older cases).
    std::optional<ProfileSettings> profile;
};

struct CaseReadResult {
    CaseProblem problem = CaseProblem::None;
    int line = 0, column = 0; // Damaged: 1-based position of the fault
    // Damaged: the reader's words; BadValue, OutOfRange: the member; NewerVersion: its version;
    // Unreadable: the system's reason.
    QString detail;
    double value = 0; // OutOfRange: the value
    QString path;     // the file, when read from disk
    bool ok() const { return problem == CaseProblem::None; }
};

// Reads a case from the bytes of a file (at most kMaxCaseBytes). Only a good case fills `out`;
// anything else leaves it as it was.
CaseReadResult readCase(const QByteArray& bytes, CaseData& out);
// The same from a file; a larger file is refused before it is read, a device without end once
// the limit is read.
CaseReadResult readCaseFile(const QString& path, CaseData& out);

// The case as the bytes of a file: indented, or on one line (then it is also a valid input line
// of calvoro-cli).
QByteArray caseBytes(const CaseData& data, bool oneLine = false);

// Writes the file atomically: a failed write leaves the previous file whole. On failure,
// `error` holds the reason.
bool writeCaseFile(const QString& path, const CaseData& data, QString& error);

// The message for a case that could not be opened, in the language of the table given.
QString caseProblemText(const CaseReadResult& result, const QStringList& languageLines);

// The case of a session: every input as its box shows it, the options, units, language and
// materials. The session's options should be current (the window hands them over first).
CaseData caseFromSession(const CalculationSession& session);

// Puts a case into a session without a window: the texts the boxes would show, the options,
// units, language and material names, then one calculation and the validity verdicts.
RunReport applyCaseToSession(CalculationSession& session, const CaseData& data);

// A case's calculation as the window takes a stored one: each value as its shortest text in the
// case's unit system and the locale, an empty maximum-stress box where the case has none, the
// options as the window offers them. The materials are left to the window, which knows its lists.
StoredCalculation storedCalculationOfCase(const CaseData& data);

// The name of a case: its file name without the folder and ".calvoro".
QString caseName(const QString& path);

} // namespace calvoro

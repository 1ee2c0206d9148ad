#pragma once
// Case files (.calvoro): one calculation kept on disk. UTF-8 JSON, one object, with
// "format": "calvoro-case" and "version": 1; the inputs in SI base units under calvoro-cli's
// names, the options, the unit system, the language, the material names shown, free notes and
// the parameter sweep.
// Members this version does not know are kept and written back on save.
#include "engine/calculation.h"
#include "session/calculationsession.h"
#include "sweeps/model/sweepsettings.h"
#include "session/casefilm.h"

#include <QByteArray>
#include <QJsonObject>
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
    QJsonObject unknown; // members of a newer or other writer, kept as they are
};

// Why a file is not a case this program opens.
enum class CaseProblem {
    None,
    Unreadable,   // the file could not be read at all
    Damaged,      // not JSON: line and column say where the reading stopped
    NotACase,     // JSON, but not a Calvoro case
    NewerVersion, // a case of a newer format version
    BadValue,     // a member of this version with a value of the wrong kind
};

struct CaseReadResult {
    CaseProblem problem = CaseProblem::None;
    int line = 0, column = 0; // Damaged: 1-based position of the fault
    QString detail;           // Damaged: the parser's words; BadValue: the member; NewerVersion: its version
    QString path;             // the file, when read from disk
    bool ok() const { return problem == CaseProblem::None; }
};

// Reads a case from the bytes of a file. Only a good case fills `out`; anything else leaves it
// as it was.
CaseReadResult readCase(const QByteArray& bytes, CaseData& out);
CaseReadResult readCaseFile(const QString& path, CaseData& out);

// The case as a JSON object (unknown members last) and as the bytes of a file: indented, or on
// one line (then it is also a valid input line of calvoro-cli).
QJsonObject caseObject(const CaseData& data);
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

// The name of a case: its file name without the folder and ".calvoro".
QString caseName(const QString& path);

} // namespace calvoro

#pragma once
// What the engines need from the program around them: the error log, progress
// texts, the iteration-limit warning and the language lines of their messages.
// The window layer fills these in; tests and the command-line tool use the defaults.
#include <functional>
#include <string>
#include <vector>

namespace calvoro {

// Receives the text of a trapped run-time error: date and time, "Sub-procedure: "
// with the qualified name, the description and the procedure's diagnostic lines.
class ErrorLogSink {
public:
    virtual ~ErrorLogSink() = default;
    virtual void writeErrorLog(const std::string& callerText) = 0;
    // A trapped error with its parts and its whole entry (errorCallerText); writes the entry.
    virtual void errorTrapped(const std::string& procedure, const std::string& description, const std::string& entry) {
        (void)procedure;
        (void)description;
        writeErrorLog(entry);
    }
    // Date and time at the head of an entry; overridable so tests get fixed texts.
    virtual std::string nowText() const;
};

// Keeps the entries in memory (tests, command-line tool).
class MemoryErrorLog : public ErrorLogSink {
public:
    void writeErrorLog(const std::string& callerText) override { entries.push_back(callerText); }
    std::vector<std::string> entries;
};

// Builds the caller text of an error-log entry: date and time, "Sub-procedure: " + procedure,
// the error description, then each diagnostic line ("dblFn=  6") on a line of its own,
// and one extra line break at the end. Line breaks are CR LF.
std::string errorCallerText(const ErrorLogSink& sink, const std::string& procedure, const std::string& description,
                            const std::vector<std::string>& lines);

struct EngineHost {
    // Trapped run-time errors go here; nullptr drops them.
    ErrorLogSink* errorLog = nullptr;
    // Progress caption of the main window's message label during a run.
    std::function<void(const std::string&)> progress;
    // The axis-ratio bracketing passed its step limit: warn the user and offer the mail.
    std::function<void()> iterationLimitExceeded;
    // A capped loop (an integration, a duplication, a root search, a fixed-point iteration)
    // stopped on its cap instead of converging, in the named procedure: the value it returned
    // is its last estimate, not a converged one.
    std::function<void(const std::string& procedure)> loopCapReached;
    // Language line by number; when empty the engine uses its built-in English texts.
    std::function<std::string(int)> languageLine;
    // Trapped run-time errors reported through this host, logged or not. An engine run
    // compares it before and after: a run that trapped an error has no valid results.
    mutable int trappedErrorCount = 0;
    // Capped loops that stopped on their cap, reported through this host. An engine run
    // compares it before and after: a run in which one did flags its results as not converged.
    mutable int loopCapCount = 0;

    // Reports a trapped error through errorLog with errorCallerText.
    void logError(const std::string& procedure, const std::string& description,
                  const std::vector<std::string>& lines) const;
    // Reports a loop that stopped on its cap through loopCapReached.
    void reportLoopCap(const std::string& procedure) const;
    void report(const std::string& text) const {
        if (progress)
            progress(text);
    }
    std::string text(int line) const;
};

// The English texts of the language lines the engines use (39, 146, 148, 149, 150,
// 153, 229 ...); empty for other numbers.
std::string builtinEngineText(int line);

} // namespace calvoro

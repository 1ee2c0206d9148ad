#pragma once
// The two tables of a sweep: every input of the main window a sweep can vary, and every result
// it can plot (per body where there are two), each with its key, caption (a language line),
// unit and the contacts it belongs to. Adding an input is one entry; the results written from the
// table of output quantities (run/quantitytable.h) join the results by themselves. SI units.
#include "run/runinputs.h"
#include "run/runresults.h"
#include "run/sweeps/sweepunits.h"

#include <functional>
#include <string>
#include <vector>

namespace calvoro {

// The contact kinds an input or a result belongs to.
enum class SweepContacts { Both, Point, Line };

bool appliesTo(SweepContacts contacts, ContactKind kind);

// How a range around the calculation's value is proposed for a newly chosen input.
enum class SweepDefault {
    Around,   // half to twice the value
    FromZero, // 0 to twice the value
    Fixed,    // the entry's fallback range
};

struct SweepInput {
    const char* key; // the input's member name in case files ("dblFn")
    int captionLine; // language line of its caption (a trailing " =" is left out)
    SweepUnit unit;
    SweepContacts contacts;
    bool negativeAllowed; // the main window's box takes a minus sign
    SweepDefault proposal;
    double fallbackFrom, fallbackTo; // SI: the range proposed when the value gives none (0, flat)
    double (*value)(const RunInputs&);
    void (*setValue)(RunInputs&, double);
    // The calculation's options make use of the input (nullptr: always, within its contacts).
    bool (*used)(const RunInputs&);
};

struct SweepResult {
    const char* key; // the result's name in case files and exports ("p0", "mises_max_1")
    int captionLine;
    // The caption is the line with every "1" replaced by "2" (the body-2 labels of the design).
    bool bodyTwo;
    const char* suffix; // appended to the caption, e.g. " (HB)"; nullptr for none
    SweepUnit unit;
    SweepContacts contacts;
    // The value of a successful run (SI); false when the run does not compute it for its inputs.
    std::function<bool(const RunInputs&, const RunResults&, double&)> value;
};

const std::vector<SweepInput>& sweepInputs();
const std::vector<SweepResult>& sweepResults();
// The entry of a key; nullptr for a key the tables do not have.
const SweepInput* findSweepInput(const std::string& key);
const SweepResult* findSweepResult(const std::string& key);

// A result of the lubricant film, which a calculation has only while the film panel is open.
bool isFilmResult(const SweepResult& result);

// Why an input cannot be varied in the calculation `base`: -1 when it can, else the language
// line of the reason (not an input of this contact, or of these options).
int sweepInputProblemLine(const SweepInput& input, const RunInputs& base);

// The range proposed for an input chosen anew, around its value in `base` (SI, from < to).
void proposedRange(const SweepInput& input, const RunInputs& base, double& from, double& to);

// One result at one point of a sweep: its value, or why there is none.
struct SweepValue {
    bool ok = false;
    double value = 0;    // SI
    int reasonLine = -1; // the reason as a language line, or
    std::string message; // the run's own message (the run failed at this point)
};

// The value of a result in a run of `inputs`; `computed` false: the point is not computed yet.
SweepValue sweepValueOf(const SweepResult& result, const RunInputs& inputs, const RunResults& results, bool computed);

} // namespace calvoro

#pragma once
// calvoro-cli's run over its input: JSON Lines or CSV rows from standard input, or case files,
// answered on several threads and written in input order as JSON Lines or CSV.

#include "cli/csvio.h"
#include "session/codec/inputline.h"
#include "session/codec/jsoncodec.h"

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace calvoro::cli {

struct BatchOptions {
    unsigned jobs = 1;
    bool csv = false;
    bool friendly = false;
    // The longest line or CSV row read, in bytes.
    std::size_t maxLineBytes = kMaxLineBytes;
};

// The tool's answers, called on several threads at once: to one input line (a JSON object as
// text) or one case file (its path) with its number (the line, the CSV row, the file's place on
// the command line, from 1), and to an input that could not be read (the message).
struct Answers {
    std::function<json::Json(const std::string&, std::size_t)> answer;
    std::function<json::Json(const std::string&)> failure;
};

// Answers standard input: JSON Lines (blank lines are passed over), or with csv a CSV whose header
// names the inputs (`kindOf`). A line or row over `maxLineBytes` is answered as one that cannot be
// read. Returns the exit status: 0, or 2 after a header that cannot be read.
int answerLines(const BatchOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const csv::KindOf& kindOf, const Answers& answers);
// Answers each case file in the order given.
int answerCases(const BatchOptions& options, const std::vector<std::string>& paths, std::ostream& out,
                const Answers& answers);

// One answer as a CSV row of the columns.
std::string csvRow(const json::Json& answer, const std::vector<csv::OutputColumn>& columns);

} // namespace calvoro::cli

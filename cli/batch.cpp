// The input loop of calvoro-cli around answerInOrder: what an item is for JSON Lines, CSV rows
// and case files, and how an answer is written in each format.
#include "cli/batch.h"

#include "cli/linereader.h"
#include "cli/parallel.h"

#include <exception>
#include <istream>
#include <ostream>
#include <utility>

namespace calvoro::cli {

namespace {

std::string trimmed(const std::string& line) {
    const char* space = " \t\n\v\f\r";
    const std::size_t first = line.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return line.substr(first, line.find_last_not_of(space) - first + 1);
}

// The text of a cell from a member's value: numbers in their shortest form, flags as true and
// false, lists of texts joined by "; ", no value (null, NaN) as an empty cell.
std::string cellOf(const json::Json& v) {
    if (v.is_number())
        return csv::number(json::toNumber(v));
    if (v.is_boolean())
        return v.get<bool>() ? "true" : "false";
    if (v.is_string())
        return csv::cell(v.get<std::string>());
    if (!v.is_array())
        return {};
    std::string joined;
    for (const json::Json& item : v) {
        if (!item.is_string())
            return {};
        if (!joined.empty())
            joined += "; ";
        joined += item.get<std::string>();
    }
    return csv::cell(joined);
}

const json::Json* member(const json::Json& v, const std::string& name) {
    if (!v.is_object())
        return nullptr;
    const auto it = v.find(name);
    return it == v.end() ? nullptr : &*it;
}

const json::Json* element(const json::Json* v, int index) {
    if (index < 0)
        return v;
    if (!v || !v->is_array() || static_cast<std::size_t>(index) >= v->size())
        return nullptr;
    return &(*v)[static_cast<std::size_t>(index)];
}

// The answer to a text as the output's line; an error the answer did not trap is answered as an
// input that cannot be calculated. `row`: the CSV row number, 0 for none.
std::string answerText(const Answers& answers, const std::string& text, const std::string& readError, std::size_t row,
                       const BatchOptions& options, const std::vector<csv::OutputColumn>& columns, std::size_t number) {
    json::Json result;
    try {
        result = readError.empty() ? answers.answer(text, number) : answers.failure(readError);
    } catch (const std::exception& e) {
        result = answers.failure(std::string("internal error: ") + e.what());
    }
    if (!options.csv)
        return json::write(result);
    if (row > 0)
        result["row"] = static_cast<double>(row);
    return csvRow(result, columns);
}

void writeLine(std::ostream& out, const std::string& line) {
    out << line << '\n';
}

InOrderLimits limitsOf(const BatchOptions& options) {
    InOrderLimits limits;
    limits.jobs = options.jobs;
    // Enough lines in flight to keep every job busy while the oldest one is still computed.
    limits.maxItems = 64 * static_cast<std::size_t>(options.jobs);
    return limits;
}

} // namespace

std::string csvRow(const json::Json& answer, const std::vector<csv::OutputColumn>& columns) {
    std::string row;
    bool first = true;
    for (const csv::OutputColumn& c : columns) {
        if (!first)
            row += ',';
        first = false;
        const json::Json* v = element(element(member(answer, c.member), c.index), c.subIndex);
        // A column of one value leaves an array member (a point contact's tensile) to its own columns.
        if (v && !(c.index < 0 && v->is_array() && !v->empty() && !v->front().is_string()))
            row += cellOf(*v);
    }
    return row;
}

int answerLines(const BatchOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const csv::KindOf& kindOf, const Answers& answers) {
    const std::vector<csv::OutputColumn> columns = csv::outputColumns(options.friendly, options.csv, false);
    // The input is read on a thread of its own: reading must not flush the output that the
    // calling thread writes (the answers are flushed when none is ready instead).
    in.tie(nullptr);
    auto flush = [&out] { out.flush(); };
    auto write = [&out](const std::string& line) { writeLine(out, line); };

    if (!options.csv) {
        std::size_t lineNumber = 0;
        auto read = [&in, &options, &lineNumber](InputItem& item) {
            std::string text;
            std::size_t length = 0;
            while (readLine(*in.rdbuf(), text, options.maxLineBytes, length)) {
                item.number = ++lineNumber;
                item.readError.clear();
                if (length > options.maxLineBytes) {
                    // Kept short: the window of lines in flight holds no more than the message.
                    item.text.clear();
                    item.readError = overLimit("the line", length, options.maxLineBytes);
                    return true;
                }
                item.text = trimmed(text);
                if (!item.text.empty())
                    return true;
            }
            return false;
        };
        auto answer = [&](const InputItem& item) {
            return answerText(answers, item.text, item.readError, 0, options, columns, item.number);
        };
        answerInOrder(limitsOf(options), read, answer, write, flush);
        return 0;
    }

    csv::RecordReader records(*in.rdbuf(), options.maxLineBytes);
    std::string record, error;
    std::size_t row = 0;
    // The header: the first record that is not blank.
    bool found = false;
    while (records.next(record, row, error)) {
        if (!error.empty() || !trimmed(record).empty()) {
            found = true;
            break;
        }
    }
    csv::InputHeader header;
    if (found && (!error.empty() || !csv::readHeader(record, kindOf, header, error))) {
        err << "calvoro-cli: " << error << '\n';
        return 2;
    }
    writeLine(out, csv::headerLine(columns));
    if (!found) {
        flush();
        return 0;
    }
    auto read = [&records](InputItem& item) {
        while (records.next(item.text, item.number, item.readError)) {
            if (!item.readError.empty() || !trimmed(item.text).empty())
                return true;
        }
        return false;
    };
    auto answer = [&](const InputItem& item) {
        std::string line, why = item.readError;
        if (why.empty())
            csv::recordAsInputLine(header, item.text, item.number, line, why);
        return answerText(answers, line, why, item.number, options, columns, item.number);
    };
    answerInOrder(limitsOf(options), read, answer, write, flush);
    return 0;
}

int answerCases(const BatchOptions& options, const std::vector<std::string>& paths, std::ostream& out,
                const Answers& answers) {
    const std::vector<csv::OutputColumn> columns = csv::outputColumns(options.friendly, false, true);
    if (options.csv)
        writeLine(out, csv::headerLine(columns));
    std::size_t next = 0;
    auto read = [&](InputItem& item) {
        if (next >= paths.size())
            return false;
        item.text = paths[next];
        item.number = ++next;
        return true;
    };
    auto answer = [&](const InputItem& item) {
        return answerText(answers, item.text, {}, 0, options, columns, item.number);
    };
    answerInOrder(
        limitsOf(options), read, answer, [&out](const std::string& line) { writeLine(out, line); },
        [&out] { out.flush(); });
    return 0;
}

} // namespace calvoro::cli

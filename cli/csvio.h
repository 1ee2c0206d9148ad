#pragma once
// The CSV side of calvoro-cli: records read one by one (quoted cells may span lines), a header
// that names the inputs, each data row turned into the tool's JSON input line, and the output
// columns, one per result (per body with _1 and _2). Numbers use "." as decimal separator.

#include <cstddef>
#include <functional>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

namespace calvoro::cli::csv {

// Reads the records of a CSV text: a record ends at a line end (LF or CR LF) outside quotes.
class RecordReader {
public:
    RecordReader(std::streambuf& in, std::size_t maxBytes);
    // The next record without its line end and its row number (1 for the first, as a
    // spreadsheet numbers its rows); false at the end of the input. A record longer than the
    // limit is passed over up to its end and gives `error` instead.
    bool next(std::string& record, std::size_t& row, std::string& error);

private:
    std::streambuf& m_in;
    std::size_t m_maxBytes;
    std::size_t m_row = 0;
};

// The cells of one record. False with `error` when a quote stands where it cannot (the column
// is named, counted from 1).
bool splitRecord(const std::string& record, std::vector<std::string>& cells, std::string& error);

// A cell of the output, in quotes when it holds a comma, a quote, a line break or spaces at an end.
std::string cell(const std::string& text);
// A number in the shortest form that reads back to the same double, "." as decimal separator;
// an empty cell when it is not finite (no result).
std::string number(double v);

// Json: a cell holding a JSON value (an object of a case, such as the film).
enum class CellKind { Number, Flag, Text, Json };

// The header of an input CSV: the column names as given and what each column holds.
struct InputHeader {
    std::vector<std::string> names;
    std::vector<CellKind> kinds;
};

// `kindOf` tells what an input holds, nothing for a name that is no input.
using KindOf = std::function<std::optional<CellKind>(const std::string&)>;

// Reads the header record. False with `error` for an unknown or empty column name or a name
// given twice.
bool readHeader(const std::string& record, const KindOf& kindOf, InputHeader& header, std::string& error);

// One data record as a JSON object of the tool's input members under the header's names; an empty
// cell leaves its input out (its default). False with `error` naming the row and column of a cell
// that cannot be read.
bool recordAsInputLine(const InputHeader& header, const std::string& record, std::size_t row, std::string& line,
                       std::string& error);

// One output column: the member of the answer and, for an array member, the element (and the
// element within it) the column holds.
struct OutputColumn {
    std::string name;
    std::string member;
    int index = -1;
    int subIndex = -1;
};

// The output columns under the designed or the friendly names; `row` and `case` lead when the
// input has rows or case files.
std::vector<OutputColumn> outputColumns(bool friendly, bool withRow, bool withCase);
// The header line (without line end).
std::string headerLine(const std::vector<OutputColumn>& columns);

} // namespace calvoro::cli::csv

// CSV records, cells and numbers for calvoro-cli's --format csv, and the columns it writes.
#include "cli/csvio.h"

#include "cli/linereader.h"
#include "session/codec/jsoncodec.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace calvoro::cli::csv {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string trimmed(const std::string& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

std::string lowered(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// A text as a JSON string.
void appendJsonString(std::string& out, const std::string& text) {
    out += json::write(json::Json(text));
}

// The cell as a finite number; empty when it is one, else why not.
std::string readNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // A spreadsheet may write a plus sign; from_chars takes none.
    if (begin != end && *begin == '+' && begin + 1 != end && begin[1] != '-')
        ++begin;
    const std::from_chars_result r = std::from_chars(begin, end, value);
    if (r.ec == std::errc::result_out_of_range)
        return "is out of range";
    if (r.ec != std::errc() || r.ptr != end)
        return text.find(',') == std::string::npos ? "is not a number"
                                                   : "is not a number (\".\" is the decimal separator)";
    if (!std::isfinite(value))
        return "is not a finite number";
    return {};
}

} // namespace

RecordReader::RecordReader(std::streambuf& in, std::size_t maxBytes) : m_in(in), m_maxBytes(maxBytes) {}

bool RecordReader::next(std::string& record, std::size_t& row, std::string& error) {
    using Traits = std::char_traits<char>;
    record.clear();
    error.clear();
    if (Traits::eq_int_type(m_in.sgetc(), Traits::eof()))
        return false;
    row = ++m_row;
    // Only a quote that opens a cell quotes it (a line end within it belongs to the cell); a
    // stray quote within a cell is left for splitRecord to refuse, and the row ends as usual.
    bool quoted = false, justClosed = false, cellStart = true;
    std::size_t length = 0; // of the whole record, also beyond the limit
    bool lastWasCr = false;
    for (;;) {
        const Traits::int_type c = m_in.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof()))
            break;
        const char ch = Traits::to_char_type(c);
        if (quoted) {
            if (ch == '"') {
                quoted = false;
                justClosed = true;
            }
        } else if (ch == '"' && (cellStart || justClosed)) {
            // Opens a cell, or a doubled quote within a quoted one.
            quoted = true;
            justClosed = false;
            cellStart = false;
        } else if (ch == '\n') {
            break;
        } else {
            justClosed = false;
            if (ch == ',')
                cellStart = true;
            else if (!isBlank(ch))
                cellStart = false;
        }
        ++length;
        lastWasCr = ch == '\r';
        // One byte beyond the limit is kept for the CR of a CR LF line end.
        if (record.size() <= m_maxBytes)
            record += ch;
    }
    // The CR of a CR LF line end is no part of the row.
    const std::size_t rowBytes = length - (lastWasCr ? 1 : 0);
    if (rowBytes > m_maxBytes) {
        std::string().swap(record);
        error = overLimit("row " + std::to_string(row), rowBytes, m_maxBytes);
        return true;
    }
    if (!record.empty() && record.back() == '\r')
        record.pop_back();
    // A spreadsheet may open its UTF-8 file with a byte order mark.
    if (row == 1 && record.compare(0, 3, "\xEF\xBB\xBF") == 0)
        record.erase(0, 3);
    return true;
}

bool splitRecord(const std::string& record, std::vector<std::string>& cells, std::string& error) {
    cells.clear();
    const std::size_t n = record.size();
    std::size_t i = 0;
    for (;;) {
        const std::string column = "column " + std::to_string(cells.size() + 1);
        std::string cellText;
        std::size_t j = i;
        while (j < n && isBlank(record[j]))
            ++j;
        if (j < n && record[j] == '"') {
            // A quoted cell: "" is a quote within it; blanks may stand around it.
            for (++j;; ++j) {
                if (j >= n) {
                    error = column + ": a quote is not closed";
                    return false;
                }
                if (record[j] == '"') {
                    if (j + 1 < n && record[j + 1] == '"') {
                        cellText += '"';
                        ++j;
                        continue;
                    }
                    break;
                }
                cellText += record[j];
            }
            ++j;
            while (j < n && isBlank(record[j]))
                ++j;
            if (j < n && record[j] != ',') {
                error = column + ": text after the closing quote";
                return false;
            }
        } else {
            j = i;
            while (j < n && record[j] != ',') {
                if (record[j] == '"') {
                    error = column + ": a quote within a cell that does not start with one";
                    return false;
                }
                cellText += record[j++];
            }
        }
        cells.push_back(std::move(cellText));
        if (j >= n)
            return true;
        i = j + 1; // past the comma
    }
}

std::string cell(const std::string& text) {
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                       (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
    if (!quote)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string number(double v) {
    if (!std::isfinite(v))
        return {};
    char buffer[32];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

bool readHeader(const std::string& record, const KindOf& kindOf, InputHeader& header, std::string& error) {
    std::vector<std::string> cells;
    if (!splitRecord(record, cells, error)) {
        error = "the header, " + error;
        return false;
    }
    header = {};
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string column = "the header, column " + std::to_string(c + 1);
        const std::string name = trimmed(cells[c]);
        if (name.empty()) {
            error = column + " has no name";
            return false;
        }
        const std::optional<CellKind> kind = kindOf(name);
        if (!kind) {
            // A spreadsheet of a decimal-comma locale writes semicolons between its columns.
            const bool semicolons = name.find(';') != std::string::npos;
            error = column + ": \"" + name + "\" is no input (" +
                    (semicolons ? "columns are separated by \",\", see --help)" : "see --help)");
            return false;
        }
        for (const std::string& earlier : header.names)
            if (earlier == name) {
                error = column + ": \"" + name + "\" is named twice";
                return false;
            }
        header.names.push_back(name);
        header.kinds.push_back(*kind);
    }
    return true;
}

bool recordAsInputLine(const InputHeader& header, const std::string& record, std::size_t row, std::string& line,
                       std::string& error) {
    const std::string where = "row " + std::to_string(row);
    std::vector<std::string> cells;
    if (!splitRecord(record, cells, error)) {
        error = where + ", " + error;
        return false;
    }
    if (cells.size() != header.names.size()) {
        // A decimal comma splits a number into two cells: a row with more cells than its header
        // may hold one; a row with fewer has a cell left out.
        error = where + " has " + std::to_string(cells.size()) + " cells, the header " +
                std::to_string(header.names.size()) +
                (cells.size() > header.names.size() ? " (\".\" is the decimal separator)" : "");
        return false;
    }
    line = "{";
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::string text = trimmed(cells[c]);
        if (text.empty())
            continue;
        const std::string column =
            where + ", column " + std::to_string(c + 1) + " (" + header.names[c] + "): \"" + text + "\" ";
        if (line.size() > 1)
            line += ',';
        appendJsonString(line, header.names[c]);
        line += ':';
        switch (header.kinds[c]) {
        case CellKind::Number: {
            double value = 0;
            const std::string why = readNumber(text, value);
            if (!why.empty()) {
                error = column + why;
                return false;
            }
            line += number(value);
            break;
        }
        case CellKind::Flag: {
            const std::string word = lowered(text);
            if (word == "true" || word == "1") {
                line += "true";
            } else if (word == "false" || word == "0") {
                line += "false";
            } else {
                error = column + "is not true or false";
                return false;
            }
            break;
        }
        case CellKind::Text:
            appendJsonString(line, text);
            break;
        case CellKind::Json: {
            // An object of a case (the sweep, the film) written as JSON in its cell.
            json::ParseError e;
            const std::optional<json::Json> value = json::parse(text, e);
            if (!value) {
                error = column + "is not JSON: " + e.text();
                return false;
            }
            line += json::write(*value);
            break;
        }
        }
    }
    line += '}';
    return true;
}

std::vector<OutputColumn> outputColumns(bool friendly, bool withRow, bool withCase) {
    std::vector<OutputColumn> columns;
    auto add = [&columns](const std::string& member) { columns.push_back({member, member, -1, -1}); };
    // An array member of body 1 and body 2 (or of x and y).
    auto pair = [&columns](const std::string& member, const char* first, const char* second) {
        columns.push_back({member + first, member, 0, -1});
        columns.push_back({member + second, member, 1, -1});
    };
    if (withRow)
        add("row");
    if (withCase)
        add("case");
    add("contact");
    add(friendly ? "valid" : "ok");
    add(friendly ? "message" : "strErrorMessage");
    add("error");
    add("warnings");
    add("errors");
    if (friendly) {
        for (const char* m : {"a", "b", "b_over_a", "p0", "p_mean", "approach", "stiffness", "energy"})
            add(m);
        pair("tangential_stiffness", "_x", "_y");
        for (const char* m : {"shear_max", "shear_depth", "mises_max", "mises_depth"})
            pair(m, "_1", "_2");
        // A line contact's one value at the trailing edge; a point contact's per body at the ends of a and b.
        add("tensile");
        for (int body = 0; body < 2; ++body) {
            const std::string suffix = "_" + std::to_string(body + 1);
            columns.push_back({"tensile_a" + suffix, "tensile", body, 0});
            columns.push_back({"tensile_b" + suffix, "tensile", body, 1});
        }
        for (const char* m : {"stick_a", "stick_b", "stick_half_width", "tangential_displacement",
                              "tangential_stiffness_at_load", "fretting_energy", "slip_verdict", "edge_unbounded"})
            add(m);
    } else {
        for (const char* m :
             {"dblRadiusA", "dblRadiusB",  "dblContactWidth",   "dblSigmaMax", "dShearMax1",     "dShearMax2",
              "dMisesMax1", "dMisesMax2",  "dblTresca1",        "dblTresca2",  "sStressMaxLine", "sDepth",
              "dblDelta",   "dblCz",       "dblEnergy",         "dblTensA1",   "dblTensB1",      "dblTensA2",
              "dblTensB2",  "dblTensLine", "dblComplX",         "dblComplY",   "dblCtX",         "dblCtY",
              "bCircular",  "bBadRadii",   "bResultsValid",     "dblStickA",   "dblStickB",      "dblStickHalfWidth",
              "dblDeltaT",  "dblCtLoad",   "dblFrettingEnergy", "slipVerdict", "edgeUnbounded"})
            add(m);
    }
    for (const char* m : {"strHardness", "dStressTzx", "dTzxZ", "dStressTzy", "dTzyZ", "dStressTzxLine", "dTzxZLine"})
        add(m);
    // The lubricant film and the strength margins (per body), after the designed results.
    if (friendly) {
        for (const char* m : {"film_central", "film_min", "film_min_dh", "film_lambda", "film_regime", "film_message"})
            add(m);
        for (const char* m : {"safety_factor", "force_at_allowed", "safety_factor_tresca", "force_at_allowed_tresca"})
            pair(m, "_1", "_2");
        // The film at operating conditions, added after the margins.
        for (const char* m : {"film_sliding", "film_slide_to_roll", "film_formula", "film_thermal_factor",
                              "film_central_thermal", "film_min_thermal", "flash_temperature", "contact_temperature"})
            add(m);
        pair("peclet", "_1", "_2");
        add("above_limit");
    } else {
        for (const char* m : {"dblFilmCentral",
                              "dblFilmMin",
                              "dblFilmMinDH",
                              "dblFilmLambda",
                              "strFilmRegime",
                              "strFilmMessage",
                              "dblSafetyFactor1",
                              "dblSafetyFactor2",
                              "dblForceAtAllowed1",
                              "dblForceAtAllowed2",
                              "dblSafetyFactorTresca1",
                              "dblSafetyFactorTresca2",
                              "dblForceAtAllowedTresca1",
                              "dblForceAtAllowedTresca2",
                              "dblFilmSliding",
                              "dblFilmSlideToRoll",
                              "strFilmFormula",
                              "dblFilmThermalFactor",
                              "dblFilmCentralThermal",
                              "dblFilmMinThermal",
                              "dblFlashTemp",
                              "dblContactTemp",
                              "dblPeclet1",
                              "dblPeclet2",
                              "bolAboveLimit"})
            add(m);
    }
    return columns;
}

std::string headerLine(const std::vector<OutputColumn>& columns) {
    std::string line;
    for (const OutputColumn& c : columns) {
        if (!line.empty())
            line += ',';
        line += cell(c.name);
    }
    return line;
}

} // namespace calvoro::cli::csv

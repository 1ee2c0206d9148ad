// Reading the tests' comma-separated reference tables.
#include "reference_table.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace calvoro::test {

namespace {

// Strips spaces, tabs and carriage returns from both ends, so lines with CRLF endings compare like
// plain ones; a line of blanks alone gives an empty string.
std::string trimmed(const std::string& s) {
    const char* space = " \t\r";
    const std::size_t first = s.find_first_not_of(space);
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(space) - first + 1);
}

// std::getline drops a final empty field, so a line ending in a comma gets one appended: "1,2,"
// yields "1", "2" and "", and then fails the number check rather than passing as two fields.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string f;
    while (std::getline(ss, f, ','))
        out.push_back(trimmed(f));
    if (!line.empty() && line.back() == ',')
        out.emplace_back();
    return out;
}

} // namespace

ReferenceTable::ReferenceTable(const std::string& path) : m_path(path) {
    std::ifstream in(path);
    if (!in) {
        m_error = path + ": cannot be read";
        return;
    }
    std::string line;
    int lineNumber = 0;
    // The first non-blank line is the header; every later non-blank line must hold one number per
    // header name.
    while (std::getline(in, line)) {
        ++lineNumber;
        if (trimmed(line).empty())
            continue;
        const std::vector<std::string> f = fields(line);
        if (m_columns.empty()) {
            m_columns = f;
            continue;
        }
        // Line numbers count blank lines too, so the prefix points at the line as it stands in the
        // file.
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (f.size() != m_columns.size()) {
            m_error =
                where + std::to_string(f.size()) + " fields, the header names " + std::to_string(m_columns.size());
            break;
        }
        for (const std::string& field : f) {
            double v = 0;
            const auto r = std::from_chars(field.data(), field.data() + field.size(), v);
            // The whole field must be consumed: "1.5x" parses 1.5 but leaves "x", so ptr stops
            // short and the field is refused.
            if (field.empty() || r.ec != std::errc() || r.ptr != field.data() + field.size()) {
                m_error = where + "\"" + field + "\" is not a number";
                break;
            }
            m_values.push_back(v);
        }
        // The inner break only leaves the field loop; this one stops reading further rows.
        if (!m_error.empty())
            break;
    }
    if (m_error.empty() && m_columns.empty())
        m_error = path + ": no header line";
    // Rows read before the fault are dropped, so size() is 0 whenever ok() is false.
    if (!m_error.empty())
        m_values.clear();
}

std::size_t ReferenceTable::column(std::string_view name) const {
    const auto it = std::find(m_columns.begin(), m_columns.end(), name);
    if (it == m_columns.end())
        throw std::out_of_range(m_path + " has no column \"" + std::string(name) + "\"");
    return static_cast<std::size_t>(it - m_columns.begin());
}

double ReferenceTable::Row::operator[](std::string_view column) const {
    // Values lie row by row: row 2, column 1 of a three-column table is m_values[7]; at() throws
    // for a row past the end.
    return m_table->m_values.at(m_index * m_table->m_columns.size() + m_table->column(column));
}

ReferenceTable stressFieldReference() {
    return ReferenceTable(CALVORO_TEST_DATA_DIR "/stress_field_points.csv");
}

ReferenceTable freeRollingShearReference() {
    return ReferenceTable(CALVORO_TEST_DATA_DIR "/free_rolling_shear.csv");
}

} // namespace calvoro::test

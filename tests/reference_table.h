#pragma once
// The reader of the tests' reference tables (tests/data/*.csv with a header line naming each
// column, numbers separated by commas), shared by every test that reads one. Standard C++, so
// the engine and sampling tests use it without Qt.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace calvoro::test {

class ReferenceTable {
public:
    // One row; a column is found by its header name.
    class Row {
    public:
        Row(const ReferenceTable& table, std::size_t index) : m_table(&table), m_index(index) {}
        // The row's number in the named column; throws std::out_of_range for a name the header
        // does not have, so a misspelt column fails the test instead of reading 0.
        double operator[](std::string_view column) const;

    private:
        const ReferenceTable* m_table;
        std::size_t m_index;
    };

    // Reads the table. Any fault (missing file, no header, a row with more or fewer fields
    // than the header, a field that is not a number) leaves no rows and says why in error().
    explicit ReferenceTable(const std::string& path);

    bool ok() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    const std::vector<std::string>& columns() const { return m_columns; }
    std::size_t size() const { return m_values.size() / std::max<std::size_t>(m_columns.size(), 1); }
    Row operator[](std::size_t row) const { return Row(*this, row); }

private:
    std::size_t column(std::string_view name) const;

    std::string m_path;
    std::string m_error;
    std::vector<std::string> m_columns;
    std::vector<double> m_values; // row by row
};

// The independent stress-field table, tests/data/stress_field_points.csv: stresses of the
// normal Hertz pressure (SXn ... TXZn, over p0) and of a sliding traction (SXt ... TXZt, over
// mu p0) at points (x, y, z) in units of the x semi-axis, for Poisson's ratio nu and the axis
// ratio Beta (y semi-axis over x semi-axis).
ReferenceTable stressFieldReference();

// The free-rolling table, tests/data/free_rolling_shear.csv: the largest orthogonal shear stress
// below an elliptical contact rolling along b (along_a 0) or a (along_a 1), over p0, with its
// depth and distance from the centre over the semi-axis along the rolling direction.
ReferenceTable freeRollingShearReference();

} // namespace calvoro::test

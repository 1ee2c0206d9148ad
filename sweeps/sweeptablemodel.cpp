// The table view's model of a sweep.
#include "sweeps/sweeptablemodel.h"

#include "language/languagetable.h"
#include "run/sweeps/sweeplines.h"
#include "sweeps/sweepexport.h"
#include "sweeps/sweeptexts.h"

namespace calvoro {

// Resets the whole model rather than single rows, since the number of columns can change with the
// chosen results. The pointer is only kept, so the caller calls again before the data it points to
// goes away. With null data, m_results is empty and rowCount and columnCount both give 0.
void SweepTableModel::setSweep(const SweepData* data, const QStringList& lines, bool si) {
    beginResetModel();
    m_data = data;
    m_lines = lines;
    m_si = si;
    m_results = data ? sweepTableResults(*data) : std::vector<const SweepResult*>{};
    endResetModel();
}

void SweepTableModel::pointsChanged() {
    // Marks every cell changed without a reset, so the view keeps its scroll position. With no
    // rows nothing is sent, because index(-1, …) would not be a valid cell.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SweepTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_data ? 0 : int(m_data->size());
}

// Column 0 is the input, columns 1 to n are m_results in order, and the last is the reason. For
// example, two results give 4 columns, and the reason is column 3.
int SweepTableModel::columnCount(const QModelIndex& parent) const {
    // The input, the results, and why a point has none.
    return parent.isValid() || !m_data ? 0 : int(m_results.size()) + 2;
}

QVariant SweepTableModel::data(const QModelIndex& index, int role) const {
    if (!m_data || !index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t i = std::size_t(index.row());
    const int column = index.column();
    const int last = columnCount() - 1;
    // The reason column is text and aligns left; the number columns align right.
    if (role == Qt::TextAlignmentRole)
        return column == last ? QVariant(int(Qt::AlignLeft | Qt::AlignVCenter))
                              : QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (column == 0) {
        const SweepInput* input = findSweepInput(m_data->settings.input);
        return input ? sweepNumberText(m_data->x[i], input->unit, m_si) : QString();
    }
    if (column == last)
        return sweepPointReason(*m_data, i, m_lines);
    // Columns 1 to n map to m_results[column - 1], so column 1 shows the first chosen result.
    const SweepResult& r = *m_results[std::size_t(column - 1)];
    const SweepValue v = m_data->valueAt(r, i);
    if (v.ok)
        return sweepNumberText(v.value, r.unit, m_si);
    // An empty cell; the reason of a value a successful run does not have shows as its tooltip.
    return role == Qt::ToolTipRole ? sweepReason(v, m_lines) : QString();
}

QVariant SweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || !m_data)
        return {};
    // Rows are numbered from 1 in the vertical header.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section == 0) {
        const SweepInput* input = findSweepInput(m_data->settings.input);
        return input ? withUnit(sweepCaption(*input, m_lines), input->unit, m_si) : QString();
    }
    if (section == columnCount() - 1)
        return languageLine(m_lines, kSweepMessageLine).trimmed();
    // A section outside the result columns gives an empty header.
    if (section > 0 && section - 1 < int(m_results.size())) {
        const SweepResult& r = *m_results[std::size_t(section - 1)];
        return withUnit(sweepCaption(r, m_lines), r.unit, m_si);
    }
    return {};
}

} // namespace calvoro

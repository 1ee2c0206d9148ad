#pragma once
// The numbers of a sweep as a table view's model: a row per point, the input's value and each
// chosen result of the contact, and why a point has no values. Values in the chosen unit system.
#include "run/sweeps/sweepdata.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

namespace calvoro {

class SweepTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // A new sweep, or new points of it, or other texts or units: the view shows them.
    void setSweep(const SweepData* data, const QStringList& lines, bool si);
    // Points computed since the last call: only their rows change.
    void pointsChanged();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const SweepData* m_data = nullptr;
    std::vector<const SweepResult*> m_results;
    QStringList m_lines;
    bool m_si = true;
};

} // namespace calvoro

/*
 * Keeps, for each of seven quantities, a running minimum and maximum with the grid point where
 * each was found, stored as a pair at indices 2q and 2q + 1 of m_value and m_at. start seeds a
 * pair, the offer overloads update it point by point, and append merges a scan of later points.
 * The reading methods then pick from these pairs: the larger magnitude, the shear maximum or the
 * text.
 */
#include "engine/fieldextremes.h"

#include "engine/engineerror.h"
#include "engine/textformat.h"

#include <cmath>

namespace calvoro {

void FieldExtremes::start(Quantity q, double minimum, double maximum) {
    m_value[2 * q] = minimum;
    m_value[2 * q + 1] = maximum;
    m_at[2 * q] = 0;
    m_at[2 * q + 1] = 0;
}

void FieldExtremes::offer(const StressGrid& g, int p) {
    // Rows 0 and 1 stay 0 here because kGridRow never reads them, so the array-based offer does
    // all the comparing.
    double rowValues[9] = {};
    for (int row : kGridRow)
        rowValues[row] = g.at(row, p);
    offer(rowValues, p);
}

FieldExtremes FieldExtremes::scaled(double factor) const {
    // Only the values change; the recorded grid points are copied as they stand.
    FieldExtremes s = *this;
    for (double& v : s.m_value)
        v *= factor;
    return s;
}

void FieldExtremes::offer(const double* rowValues, int p) {
    for (int k = 0; k < kQuantities; ++k) {
        const double v = rowValues[kGridRow[k]];
        if (v < m_value[2 * k]) {
            m_value[2 * k] = v;
            m_at[2 * k] = p;
        }
        if (v > m_value[2 * k + 1]) {
            m_value[2 * k + 1] = v;
            m_at[2 * k + 1] = p;
        }
    }
}

void FieldExtremes::append(const FieldExtremes& later) {
    for (int k = 0; k < kQuantities; ++k) {
        // The comparisons are strict, so on a tie the earlier scan's point stays, just as a single
        // scan would keep it.
        if (later.m_value[2 * k] < m_value[2 * k]) {
            m_value[2 * k] = later.m_value[2 * k];
            m_at[2 * k] = later.m_at[2 * k];
        }
        if (later.m_value[2 * k + 1] > m_value[2 * k + 1]) {
            m_value[2 * k + 1] = later.m_value[2 * k + 1];
            m_at[2 * k + 1] = later.m_at[2 * k + 1];
        }
    }
}

double FieldExtremes::largerMagnitude(Quantity q, int& point) const {
    // A tie goes to the maximum: a minimum of -3 and a maximum of 3 give 3 at the maximum's point.
    const bool fromMinimum = std::fabs(m_value[2 * q]) > std::fabs(m_value[2 * q + 1]);
    point = m_at[2 * q + (fromMinimum ? 0 : 1)];
    return std::fabs(m_value[2 * q + (fromMinimum ? 0 : 1)]);
}

double FieldExtremes::shearMaximum(int& point) const {
    int p1 = 0, p2 = 0;
    const double t1 = largerMagnitude(T1, p1);
    const double t2 = largerMagnitude(T2, p2);
    point = t1 > t2 ? p1 : p2;
    return t1 > t2 ? t1 : t2;
}

void FieldExtremes::requireFinite() const {
    for (double v : m_value)
        checked(v);
}

std::string FieldExtremes::text() const {
    std::string text;
    for (double v : m_value)
        text += vbStr(checked(v)) + ";";
    // 14 values, two zeros and 14 points make the 30 fields.
    text += vbStr(0) + ";" + vbStr(0);
    for (int p : m_at)
        text += ";" + vbStr(p);
    return text;
}

} // namespace calvoro

#pragma once
// The extremes of a full-slip stress field (point or line contact): the minimum and maximum of
// seven grid rows with the grid points where they lie, and the shear and von Mises maxima taken
// from them; the graph window's colour scale reads them. Pa and m.
#include "engine/stressgrid.h"

#include <array>
#include <string>

namespace calvoro {

class FieldExtremes {
public:
    // The quantities in the order of the text, with the grid rows they come from.
    enum Quantity { SigmaX, SigmaZ, SigmaY, T1, VonMises, TauXZ, T2 };
    static constexpr int kQuantities = 7;
    static constexpr std::array<int, kQuantities> kGridRow = {2, 3, 4, 6, 7, 5, 8};

    // Start values of one quantity's minimum and maximum, found at grid point 0.
    void start(Quantity q, double minimum, double maximum);
    // Offers grid point p of g: a value strictly below a minimum (above a maximum) replaces it
    // and records p, so on equal values the first point found stays.
    void offer(const StressGrid& g, int p);
    // The same for a point whose values are given by grid row: rowValues[r] is row r's.
    void offer(const double* rowValues, int p);
    // The extremes of the points scanned here followed by those of `later`, points further on in
    // the grid scanned from the same start: as if one scan had offered them all in order.
    void append(const FieldExtremes& later);

    // The extremes of the field multiplied by factor > 0: the same grid points.
    FieldExtremes scaled(double factor) const;

    double minimum(Quantity q) const { return m_value[2 * q]; }
    double maximum(Quantity q) const { return m_value[2 * q + 1]; }
    int minimumAt(Quantity q) const { return m_at[2 * q]; }
    int maximumAt(Quantity q) const { return m_at[2 * q + 1]; }

    // The same values at the same grid points.
    bool operator==(const FieldExtremes& o) const { return m_value == o.m_value && m_at == o.m_at; }
    bool operator!=(const FieldExtremes& o) const { return !(*this == o); }

    // Throws EngineError when a value is not finite: such extremes must not reach a scale.
    void requireFinite() const;

    // The shear maximum: the larger magnitude of T1's minimum and maximum (the maximum's on a
    // tie), the same for T2, and of the two T1's only when strictly larger. `point` receives its
    // grid point.
    double shearMaximum(int& point) const;

    // The designed extremes text, 30 numbers joined by ";": minimum and maximum of each quantity
    // in order, 0 twice, then the grid points of the first fourteen. Throws EngineError when a
    // value is not finite.
    std::string text() const;

private:
    double largerMagnitude(Quantity q, int& point) const;

    std::array<double, 2 * kQuantities> m_value{};
    std::array<int, 2 * kQuantities> m_at{};
};

} // namespace calvoro

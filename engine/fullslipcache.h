#pragma once
// Full-slip fields of a point contact in the contact's own units (stresses divided by p0) for
// reuse, and the fields of partial and no slip built on them. The field of a sliding Hertz contact depends on the force
// only through b and p0: a run whose Poisson's ratio, friction, axis ratio and grid (in units of b) are those of an
// earlier run scales that run's field instead of evaluating the closed forms again. The field is evaluated from its key
// alone, so that a kept field and a fresh one are the same to the last bit: the numbers of a case do not depend on the
// inputs typed before it. Shared between the engine and the copies of its state that compute the graph window's grids
// on a worker thread.
#include "engine/fieldextremes.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace calvoro {

// The fields kept: the sliding field (normal pressure plus mu times the traction), and those of
// partial and no slip: the superposed field of a stick ratio (the parameter) and the traction of
// the stick zone under it (of the stick ratio), the field of the no-slip traction per unit
// amplitude, and the superposed no-slip field of an amplitude in units of p0 (the parameter). The
// two traction fields hold every Poisson's ratio at once (their key's nu is 0): both bodies
// share them.
enum class FieldKind { Sliding, PartialSlip, StickTraction, NoSlipTraction, NoSlip };

struct FullSlipFieldKey {
    double nu = 0, mu = 0, beta = 0;
    int nx = 0, nz = 0;
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0; // grid ends in units of b
    bool circular = false;
    FieldKind kind = FieldKind::Sliding;
    double parameter = 0;
    // The key of a sliding field: the axis ratio and the grid ends in units of b rounded to 50
    // significant bits, since they come out of divisions by b whose last bits differ from force to force.
    static FullSlipFieldKey of(double nu, double mu, double beta, int nx, int nz, double x0, double x1, double z0,
                               double z1, bool circular);
    // The same contact and grid, another field.
    FullSlipFieldKey with(FieldKind fieldKind, double fieldMu, double fieldParameter) const;
    bool matches(const FullSlipFieldKey& other) const;
};

// sigma_x, sigma_z, sigma_y and tau_xz of each grid point (point n = j + (nz + 1) i), divided by
// p0, and what a run reads instead of searching its grid: every stress of the grid (the
// components and T1, von Mises, T2, the true maximum shear and the principal stresses formed from
// them) is proportional to p0, so the extremes lie at the same points at any force and scale with
// p0. A run at another force scales them; the search happens once per field.
struct NormalizedFullSlipField {
    std::vector<double> sx, sz, sy, txz;
    // A traction field for every Poisson's ratio: sigma_x = sx + nu sxPerNu, sigma_y = sy + nu
    // syPerNu (empty in the other fields).
    std::vector<double> sxPerNu, syPerNu;
    FieldExtremes extremes; // in units of p0
    int shearAt = 0;        // the grid point of the largest true maximum shear
    double shearMax = 0;    // that shear, in units of p0
    bool finite = false;    // every stress of the grid a finite number
    double largest = 0;     // the largest magnitude of a stress of the grid, in units of p0
};

class FullSlipCache {
public:
    std::shared_ptr<const NormalizedFullSlipField> find(const FullSlipFieldKey& key) const;
    void keep(const FullSlipFieldKey& key, std::shared_ptr<const NormalizedFullSlipField> field);
    void clear();

    // Enough for both bodies on the results' grid and on a graph grid, and one more resolution,
    // with the fields that partial and no slip build on them.
    static constexpr std::size_t kEntries = 16;

private:
    mutable std::mutex m_mutex;
    mutable std::vector<std::pair<FullSlipFieldKey, std::shared_ptr<const NormalizedFullSlipField>>> m_entries;
};

} // namespace calvoro

// Reuse of full-slip fields in the contact's own units.
#include "engine/fullslipcache.h"

#include <cmath>

namespace calvoro {

namespace {

// v rounded to 50 significant bits: coarser than the rounding of a division by b, so that the runs
// of one contact at different forces mostly share a key; fine enough that the field's square-root
// edge at x = +-b moves by far less than 1e-7 p0. Odd in v: a grid symmetric about x = 0 stays so.
double rounded(double v) {
    if (v == 0 || !std::isfinite(v))
        return v;
    int e = 0;
    const double m = std::frexp(v, &e);
    return std::ldexp(std::round(std::ldexp(m, 50)), e - 50);
}

} // namespace

FullSlipFieldKey FullSlipFieldKey::of(double nu, double mu, double beta, int nx, int nz, double x0, double x1,
                                      double z0, double z1, bool circular) {
    return FullSlipFieldKey{nu,          mu,          rounded(beta), nx,          nz,
                            rounded(x0), rounded(x1), rounded(z0),   rounded(z1), circular};
}

FullSlipFieldKey FullSlipFieldKey::with(FieldKind fieldKind, double fieldMu, double fieldParameter) const {
    FullSlipFieldKey k = *this;
    k.kind = fieldKind;
    k.mu = fieldMu;
    k.parameter = fieldParameter;
    return k;
}

bool FullSlipFieldKey::matches(const FullSlipFieldKey& o) const {
    return kind == o.kind && nx == o.nx && nz == o.nz && circular == o.circular && nu == o.nu && mu == o.mu &&
           beta == o.beta && x0 == o.x0 && x1 == o.x1 && z0 == o.z0 && z1 == o.z1 && parameter == o.parameter;
}

std::shared_ptr<const NormalizedFullSlipField> FullSlipCache::find(const FullSlipFieldKey& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->first.matches(key)) {
            // Used again: the last to go.
            auto entry = std::move(*it);
            m_entries.erase(it);
            m_entries.push_back(std::move(entry));
            return m_entries.back().second;
        }
    return nullptr;
}

void FullSlipCache::keep(const FullSlipFieldKey& key, std::shared_ptr<const NormalizedFullSlipField> field) {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
        if (it->first.matches(key)) {
            m_entries.erase(it);
            break;
        }
    if (m_entries.size() >= kEntries)
        m_entries.erase(m_entries.begin()); // the one used longest ago
    m_entries.emplace_back(key, std::move(field));
}

void FullSlipCache::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.clear();
}

} // namespace calvoro

// Reuse of full-slip fields in the contact's own units.
#include "engine/fullslipcache.h"

#include <cmath>
#include <limits>

namespace calvoro {

namespace {

bool near(double a, double b) {
    // The grid ends and the axis ratio come out of divisions by b: allow a few roundings.
    const double tol = 64 * std::numeric_limits<double>::epsilon();
    return a == b || std::fabs(a - b) <= tol * std::fmax(std::fabs(a), std::fabs(b));
}

} // namespace

bool FullSlipFieldKey::matches(const FullSlipFieldKey& o) const {
    return nx == o.nx && nz == o.nz && circular == o.circular && nu == o.nu && mu == o.mu && near(beta, o.beta) &&
           near(x0, o.x0) && near(x1, o.x1) && near(z0, o.z0) && near(z1, o.z1);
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

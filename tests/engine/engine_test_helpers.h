#pragma once
// Helpers shared by the engine tests (and the engine benchmarks): reference values computed
// independently of the engine, the worked input cases, and small text utilities.
#include "engine/calculation.h"
#include "engine/constants.h"
#include "engine/engineerror.h"
#include "engine/pointcontactstate.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace calvoro::test {

// Complete elliptic integrals K(m) and E(m) of parameter m (m < 1, also negative) by the
// arithmetic-geometric mean in long double: an independent route to full double precision.
inline void agmKE(double m, long double& K, long double& E) {
    long double a = 1.0L, g = std::sqrt(1.0L - m), sum = m / 2.0L, p = 0.5L;
    for (int i = 0; i < 60 && std::fabs(a - g) > 1e-19L * a; ++i) {
        const long double c = (a - g) / 2.0L;
        const long double an = (a + g) / 2.0L;
        g = std::sqrt(a * g);
        a = an;
        p *= 2.0L;
        sum += p * c * c;
    }
    K = kTruePi / (2.0L * a);
    E = K * (1.0L - sum);
}

inline void completeElliptic(double m, double& K, double& E) {
    long double k = 0, e = 0;
    agmKE(m, k, e);
    K = static_cast<double>(k);
    E = static_cast<double>(e);
}

// Quarter-period integral of cos^2 / (1 - m sin^2)^(3/2), which equals (K(m) - E(m)) / m.
inline double quarterIntegral(double m) {
    long double K = 0, E = 0;
    agmKE(m, K, E);
    return static_cast<double>((K - E) / m);
}
// The reference values of the engine's IntegralIk and IntegralJk.
inline double refI(double k) {
    return quarterIntegral(1.0 - k * k);
}
inline double refJ(double k) {
    return quarterIntegral(1.0 - 1.0 / (k * k));
}

// The fields of a separated text, empty fields included (a trailing separator adds none).
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, separator))
        parts.push_back(item);
    return parts;
}

// True when every number of the results, and every number inside their texts, is finite;
// otherwise `bad` names the first member (or holds the text) that is not.
inline bool finiteResults(const CalculationResults& r, std::string& bad) {
    const std::pair<const char*, double> v[] = {
        {"dblSigmaMax", r.dblSigmaMax},
        {"dblRadiusA", r.dblRadiusA},
        {"dblRadiusB", r.dblRadiusB},
        {"dblContactWidth", r.dblContactWidth},
        {"dblDelta", r.dblDelta},
        {"dblCz", r.dblCz},
        {"dblEnergy", r.dblEnergy},
        {"dShearMax1", r.dShearMax1},
        {"dShearMax2", r.dShearMax2},
        {"dMisesMax1", r.dMisesMax1},
        {"dMisesMax2", r.dMisesMax2},
        {"dblTresca1", r.dblTresca1},
        {"dblTresca2", r.dblTresca2},
        {"dblTensA1", r.dblTensA1},
        {"dblTensB1", r.dblTensB1},
        {"dblTensA2", r.dblTensA2},
        {"dblTensB2", r.dblTensB2},
        {"dblTensLine", r.dblTensLine},
        {"dblComplX", r.dblComplX},
        {"dblComplY", r.dblComplY},
        {"dStressTzx", r.dStressTzx},
        {"dStressTzy", r.dStressTzy},
        {"dTzxZ", r.dTzxZ},
        {"dTzyZ", r.dTzyZ},
        {"dStressTzxLine", r.dStressTzxLine},
        {"dTzxZLine", r.dTzxZLine},
    };
    for (const auto& p : v)
        if (!std::isfinite(p.second)) {
            bad = p.first;
            return false;
        }
    for (const std::optional<FieldExtremes>* e : {&r.contourExtremes1, &r.contourExtremes2})
        if (*e) {
            try {
                (*e)->requireFinite();
            } catch (const EngineError&) {
                bad = "contour extremes";
                return false;
            }
        }
    for (const std::string* t : {&r.sDepth, &r.sStressMaxLine, &r.strHardness}) {
        std::string lower;
        for (char c : *t)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
            bad = *t;
            return false;
        }
    }
    return true;
}

// The point contact of the program's first start: R1x 15, R1y 10, R2x 20, R2y -22 mm,
// E 210 and 200 GPa, nu 0.29 and 0.3, 6 N.
inline CalculationInputs firstStartInputs(double angle) {
    CalculationInputs in;
    in.dblR11 = 0.015;
    in.dblR12 = 0.010;
    in.dblR21 = 0.020;
    in.dblR22 = -0.022;
    in.dblE1 = 210e9;
    in.dblE2 = 200e9;
    in.dblNu1 = 0.29;
    in.dblNu2 = 0.3;
    in.dblFn = 6;
    in.dblAngle = angle;
    return in;
}

// The worked line contact: two steel cylinders of 10 mm radius, 10 mm long, 1000 N, the
// approach measured over 10 mm in each body; mu is the friction coefficient.
inline CalculationInputs steelCylinders(double mu = 0) {
    CalculationInputs in;
    in.dblR11 = in.dblR21 = 0.01;
    in.dblE1 = in.dblE2 = 210e9;
    in.dblNu1 = in.dblNu2 = 0.3;
    in.dblFn = 1000;
    in.dblLength = 0.01;
    in.dblD1 = in.dblD2 = 0.01;
    in.uFric = mu;
    return in;
}

// Stops the test program, naming the input, when a run does not end within the bound: a hang
// would otherwise show only as the overall time-out of the test, without its input. The
// bound is far above the slowest normal run; this checks that every loop ends, not speed.
class HangGuard {
public:
    explicit HangGuard(double seconds) : m_bound(seconds), m_watch([this] { watch(); }) {}
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_watch.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    // A run of `what` starts now.
    void start(const std::string& what) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_what = what;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                            std::chrono::duration<double>(m_bound));
        m_running = true;
        m_changed.notify_all();
    }
    // The run ended.
    void done() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (!m_running) {
                m_changed.wait(lock);
                continue;
            }
            const auto deadline = m_deadline;
            if (m_changed.wait_until(lock, deadline) == std::cv_status::timeout && m_running &&
                m_deadline == deadline) {
                std::fprintf(stderr, "Run did not end within %g s: %s\n", m_bound, m_what.c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    }

    double m_bound;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline{};
    bool m_running = false;
    bool m_stop = false;
    std::thread m_watch; // last: starts after the members it reads
};

// A point contact as the size stages leave it: semi-axes a, b (m) and pressure p0 (Pa).
inline PointContactState pointContact(double a, double b, double p0) {
    PointContactState s;
    s.dblRadiusA = a;
    s.dblRadiusB = b;
    s.dblSigmaMax = p0;
    return s;
}

} // namespace calvoro::test

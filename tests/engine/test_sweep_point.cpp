// Randomised sweep of the point-contact pipeline over the whole input space, subnormal, huge
// and degenerate values included: every case must end, either with finite results or with a
// failure (false, possibly with a message) that leaves no NaN or infinity in the results. A
// result reported as valid has positive sizes and pressure, b <= a, and without traction
// subsurface maxima within the bounds of the Hertz field (shear 0.2 to 0.5 p0, von Mises
// below 1.1 p0).
#include "engine/pointcontact.h"

#include "engine_test_helpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <random>
#include <sstream>
#include <string>

using namespace calvoro;
using namespace calvoro::test;

TEST(PointSweep, EveryInputEndsFiniteOrFailsCleanly) {
    std::mt19937_64 rng(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    auto logUniform = [&](double lo, double hi) { return lo * std::pow(hi / lo, unit(rng)); };
    // Now and then a value at the edge of the double range instead of a drawn one.
    const double edges[] = {5e-324, 1e-310, 2.2250738585072014e-308, 1e-200, 1e200, 1e300, 1.7e308};
    auto orEdge = [&](double v) { return unit(rng) < 0.02 ? edges[static_cast<std::size_t>(unit(rng) * 7) % 7] : v; };
    auto radius = [&]() {
        const double u = unit(rng);
        if (u < 0.06)
            return kInfiniteRadius;
        const double r = orEdge(logUniform(1e-4, 10.0));
        return u < 0.35 ? -r : r;
    };

    MemoryErrorLog log;
    PointContactEngine engine;
    engine.host.errorLog = &log;
    HangGuard guard(120);
    int warnings = 0;
    engine.host.iterationLimitExceeded = [&] { ++warnings; };
    int capsThisRun = 0, notConverged = 0;
    engine.host.loopCapReached = [&](const std::string&) { ++capsThisRun; };

    int succeeded = 0, failedWithMessage = 0, failedQuietly = 0;
    double slowestMs = 0;
    std::string slowest;
    CalculationInputs in;
    const int cases = 3000;
    for (int i = 0; i < cases; ++i) {
        CalculationOptions opt;
        const bool repeatGeometry = i > 0 && unit(rng) < 0.1;
        if (repeatGeometry) {
            opt.bFnOnly = true; // only the force changes, as the window does it
        } else {
            in.dblR11 = radius();
            in.dblR12 = unit(rng) < 0.15 ? in.dblR11 : radius();
            in.dblR21 = radius();
            in.dblR22 = unit(rng) < 0.15 ? in.dblR21 : radius();
            const double u = unit(rng);
            in.dblAngle = u < 0.2 ? 45.0 * std::floor(unit(rng) * 17 - 8) : -360 + 720 * unit(rng);
            // Now and then an absurdly soft body: with a tiny force it still gives a contact.
            in.dblE1 = unit(rng) < 0.03 ? logUniform(1e-12, 1) : orEdge(logUniform(1e9, 1e12));
            in.dblE2 = unit(rng) < 0.03 ? logUniform(1e-12, 1) : orEdge(logUniform(1e9, 1e12));
            in.dblNu1 = unit(rng) < 0.05 ? 0.5 : 0.5 * (1 - unit(rng));
            in.dblNu2 = unit(rng) < 0.05 ? 0.5 : 0.5 * (1 - unit(rng));
            in.dblRa1 = unit(rng) < 0.5 ? 0.0 : orEdge(logUniform(1e-9, 1e-4));
            in.dblRa2 = unit(rng) < 0.5 ? 0.0 : orEdge(logUniform(1e-9, 1e-4));
        }
        in.dblFn = unit(rng) < 0.05 ? edges[static_cast<std::size_t>(unit(rng) * 7) % 7] : logUniform(1e-3, 1e6);
        opt.traction = unit(rng) < 0.25;
        opt.fullSlip = unit(rng) < 0.9;
        in.uFric = opt.traction ? orEdge(unit(rng)) : 0.0;
        opt.rolling = unit(rng) < 0.3;
        opt.freeRolling = unit(rng) < 0.8;
        opt.bGraphsOpen = unit(rng) < 0.02;
        opt.iResol = 1 + static_cast<int>(unit(rng) * 3);
        opt.dblLoadFactor1 = unit(rng) < 0.1 ? 0.0 : 0.5 + unit(rng);
        opt.dblLoadFactor2 = 0.5 + unit(rng);

        std::ostringstream name;
        name.precision(17);
        name << "case " << i << ": R " << in.dblR11 << ", " << in.dblR12 << ", " << in.dblR21 << ", " << in.dblR22
             << " angle " << in.dblAngle << " E " << in.dblE1 << ", " << in.dblE2 << " nu " << in.dblNu1 << ", "
             << in.dblNu2 << " Fn " << in.dblFn << " Ra " << in.dblRa1 << ", " << in.dblRa2 << " mu " << in.uFric
             << (opt.traction ? " traction" : "") << (opt.fullSlip ? " fullslip" : "")
             << (opt.rolling ? " rolling" : "") << (opt.bFnOnly ? " fnonly" : "");
        SCOPED_TRACE(name.str());

        CalculationResults out;
        out.strErrorMessage.clear();
        capsThisRun = 0;
        const auto t0 = std::chrono::steady_clock::now();
        guard.start(name.str());
        const bool ok = engine.calcHertz(in, opt, out);
        guard.done();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = name.str();
        }
        std::string bad;
        EXPECT_TRUE(finiteResults(out, bad)) << "not finite: " << bad;
        if (ok) {
            ++succeeded;
            // The results are flagged exactly when a loop of this run stopped on its cap.
            EXPECT_EQ(out.bLoopsConverged, capsThisRun == 0);
            notConverged += out.bLoopsConverged ? 0 : 1;
            EXPECT_GT(out.dblRadiusB, 0.0);
            EXPECT_GE(out.dblRadiusA, out.dblRadiusB);
            EXPECT_GT(out.dblSigmaMax, 0.0);
            EXPECT_GE(out.dblEnergy, 0.0);
            if (!opt.traction) {
                const double p0 = out.dblSigmaMax;
                for (double shear : {out.dShearMax1, out.dShearMax2}) {
                    EXPECT_GE(shear, 0.2 * p0);
                    EXPECT_LE(shear, 0.5 * p0);
                }
                for (double mises : {out.dMisesMax1, out.dMisesMax2})
                    EXPECT_LT(mises, 1.1 * p0);
            }
            // The graph window samples the solution from the engine state.
            const PointContactState& st = engine.state();
            for (double v : {st.dBeta, st.dbl_F, st.dbl_G, st.dblOmega, st.dblRadiusMax, st.dblSigmaGem})
                EXPECT_TRUE(std::isfinite(v));
            for (double v : st.dblPointResults)
                EXPECT_TRUE(std::isfinite(v));
        } else if (!out.strErrorMessage.empty()) {
            ++failedWithMessage;
        } else {
            ++failedQuietly;
        }
    }
    // Show the spread so that a sweep that only exercises failures is noticed.
    std::printf("succeeded %d (%d not converged), failed with message %d, failed quietly %d, log entries %zu, "
                "warnings %d\n",
                succeeded, notConverged, failedWithMessage, failedQuietly, log.entries.size(), warnings);
    std::printf("slowest case %.1f ms: %s\n", slowestMs, slowest.c_str());
    EXPECT_GT(succeeded, cases / 4);
}

TEST(PointSweep, NearlyParallelCylindersEndWithFiniteResults) {
    // Cylinders crossed at a tiny angle make b/a tend to 0, where the quadratures of the
    // axis-ratio search grow expensive: the run must still end, finite or failed.
    for (double angle : {1e-3, 1e-6, 179.999, 1e-12, -360.0 + 1e-4}) {
        SCOPED_TRACE(angle);
        PointContactEngine engine;
        CalculationInputs in;
        in.dblR11 = in.dblR21 = 0.01;
        in.dblR12 = in.dblR22 = kInfiniteRadius;
        in.dblE1 = in.dblE2 = 210e9;
        in.dblNu1 = in.dblNu2 = 0.3;
        in.dblFn = 100;
        in.dblAngle = angle;
        CalculationResults out;
        const bool ok = engine.calcHertz(in, CalculationOptions{}, out);
        std::string bad;
        EXPECT_TRUE(finiteResults(out, bad)) << bad;
        if (ok) {
            EXPECT_GT(out.dblRadiusB, 0.0);
            EXPECT_LT(out.dblRadiusB / out.dblRadiusA, 1e-4);
            // So slender an ellipse is beyond the quadratures' cap: the results say so.
            EXPECT_FALSE(out.bLoopsConverged);
        }
    }
}

TEST(PointSweep, NonFiniteInputsFailCleanly) {
    // Each input in turn is NaN or infinite (a defective caller or file); the run must fail or
    // end finite, never pass the value on into a result.
    double CalculationInputs::*members[] = {
        &CalculationInputs::dblR11, &CalculationInputs::dblR12,   &CalculationInputs::dblR21,
        &CalculationInputs::dblR22, &CalculationInputs::dblE1,    &CalculationInputs::dblE2,
        &CalculationInputs::dblNu1, &CalculationInputs::dblNu2,   &CalculationInputs::dblFn,
        &CalculationInputs::uFric,  &CalculationInputs::dblAngle, &CalculationInputs::dblRa1,
        &CalculationInputs::dblRa2,
    };
    const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
    for (bool traction : {false, true}) {
        for (std::size_t m = 0; m < sizeof members / sizeof members[0]; ++m) {
            for (double v : values) {
                SCOPED_TRACE(testing::Message() << "member " << m << " value " << v << " traction " << traction);
                CalculationInputs in = firstStartInputs(30);
                in.uFric = traction ? 0.3 : 0.0;
                in.*members[m] = v;
                CalculationOptions opt;
                opt.traction = traction;
                opt.rolling = true;
                PointContactEngine engine;
                CalculationResults out;
                (void)engine.calcHertz(in, opt, out); // refused or not, nothing on screen may be NaN
                std::string bad;
                EXPECT_TRUE(finiteResults(out, bad)) << bad;
            }
        }
    }
}

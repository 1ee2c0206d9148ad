// The run of the numerical contact solver: the solver's answers through typed inputs, its refusals
// as messages, cancellation from the caller, and two runs at once on two threads giving the answers
// of one run alone (each run has its own state).
#include "run/profiledrun.h"

#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace calvoro;

namespace {

ProfiledRunInputs crownedRoller() {
    ProfiledRunInputs in;
    in.body1 = ProfiledBody{0.006, kInfiniteRadius, 210e9, 0.3, 0.012, {}, {}};
    in.body1.profile.kind = halfspace::AxialProfile::Kind::Crowned;
    in.body1.profile.crownRadius = 2.0;
    in.body1.profile.straightLength = 0.006;
    in.body2 = ProfiledBody{kInfiniteRadius, kInfiniteRadius, 205e9, 0.29, {}, {}, {}};
    in.dblFn = 4000;
    in.tilt = 2e-4;
    in.resolution = halfspace::Resolution::Coarse;
    in.depthLevels = 12;
    in.friction = 0.1;
    return in;
}

} // namespace

TEST(ProfiledRun, GivesTheSolversAnswer) {
    const ProfiledRunInputs in = crownedRoller();
    const ProfiledRunResults r = runProfiledContact(in);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NEAR(r.solution.force, in.dblFn, 1e-9 * in.dblFn);
    ASSERT_TRUE(r.solution.body1 && r.solution.body2);
    // Friction drags the bodies opposite ways and their Poisson's ratios differ: two fields.
    EXPECT_NE(r.solution.body1->mises.value, r.solution.body2->mises.value);
    EXPECT_GT(r.solution.stiffness, 0);
    EXPECT_GT(r.solution.hertz.lineP0, 0);
}

TEST(ProfiledRun, RefusalsAndCancellationAreMessages) {
    ProfiledRunInputs in = crownedRoller();
    in.body1.length = 0.0;
    ProfiledRunResults r = runProfiledContact(in);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorKind, halfspace::SolverError::Kind::BadInput);
    EXPECT_NE(r.message.find("length of body 1 must be > 0"), std::string::npos) << r.message;

    ProfiledRunControl control;
    int stages = 0;
    control.progress = [&](const std::string&, double) { ++stages; };
    control.cancelled = [&] { return stages >= 1; };
    r = runProfiledContact(crownedRoller(), control);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorKind, halfspace::SolverError::Kind::Cancelled);
    EXPECT_TRUE(r.solution.pressure.empty());
}

TEST(ProfiledRun, RunsOnTwoThreadsAtOnceAreTheRunAlone) {
    ProfiledRunInputs in = crownedRoller();
    const ProfiledRunResults alone = runProfiledContact(in);
    ASSERT_TRUE(alone.ok) << alone.message;
    ProfiledRunResults a, b;
    std::thread t1([&] { a = runProfiledContact(in); });
    std::thread t2([&] { b = runProfiledContact(in); });
    t1.join();
    t2.join();
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(a.solution.pressure, alone.solution.pressure);
    EXPECT_EQ(b.solution.pressure, alone.solution.pressure);
    EXPECT_EQ(a.solution.body1->mises.value, alone.solution.body1->mises.value);
}

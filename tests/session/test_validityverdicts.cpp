// Validity verdicts of a result and the language lines of the window's messages: contact size
// against the radii in its five bands, the datum distances of the line stiffness model (also
// beside a concave radius when the approach formula gave up), the modulus the hardness needs,
// the maximum stress and the order in which the messages appear.
#include "engine/calculation.h"
#include "language/english/englishtexts.h"
#include "run/rules/validityverdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace calvoro;

namespace {

// The first-start radii: R1x 15, R1y 10, R2x 20, R2y -22 mm; datum distances 5 mm.
CalculationInputs firstStart() {
    CalculationInputs in;
    in.dblR11 = 0.015;
    in.dblR12 = 0.010;
    in.dblR21 = 0.020;
    in.dblR22 = -0.022;
    in.dblD1 = in.dblD2 = 0.005;
    in.dblE1 = 210e9;
    in.dblE2 = 200e9;
    return in;
}

ValidityContext lineContext() {
    ValidityContext ctx;
    ctx.lineContact = true;
    return ctx;
}

} // namespace

// The message a user reads for the smallest radius over the contact size: none without a size,
// the error it warns of growing as the contact grows against the radius.
TEST(ValidityVerdicts, ContactSizeBands) {
    const char* const big = "Big contact area. Results less accurate, but expected error < 10%.";
    const char* const high = "Contact area is high. Results less accurate. Expected error > 10%.";
    const char* const tooHigh = "Contact area is too high! Results less accurate. Expected error > 20%.";
    const char* const bigErrors = "Contact area is too high! Results less accurate. Big errors expected.";
    const char* const impossible = "Impossible combination. Contact area bigger than radius!";
    const struct {
        double ratio;
        const char* message;
    } cases[] = {{3.5, big},       {3, high},      {2.5, high},        {2, tooHigh},       {1.75, tooHigh},
                 {1.5, bigErrors}, {1, bigErrors}, {0.99, impossible}, {1e-9, impossible}, {0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        const int line = contactSizeMessageLine(contactSizeBand(c.ratio));
        if (!c.message) {
            EXPECT_EQ(line, -1);
        } else {
            EXPECT_EQ(englishLine(line), c.message);
        }
    }
}

TEST(ValidityVerdicts, EachSemiAxisIsComparedWithTheRadiiInItsDirection) {
    CalculationResults res;
    // A radius is listed when the semi-axis in its direction is above a third of it.
    res.dblRadiusA = 5.5e-3;
    res.dblRadiusB = 3.5e-3;
    const struct {
        const char* name;
        bool alongX;
        RadiusFlags listed; // R1x, R1y, R2x, R2y
        double ratio;
    } cases[] = {
        {"a along x", true, {true, true, false, false}, 15.0 / 5.5},
        {"a along y", false, {false, true, false, false}, 10.0 / 5.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ValidityContext ctx;
        ctx.semiAxisAlongX = c.alongX;
        const ValidityVerdicts v = checkValidityVerdicts(firstStart(), res, ctx, ValidityVerdicts());
        EXPECT_EQ(v.radiusTooSmall, c.listed);
        EXPECT_FALSE(v.pointRadiiOK);
        EXPECT_NEAR(v.minRadiusRatio, c.ratio, 1e-12);
    }
    // Without a contact size the ratio keeps its previous value and nothing is listed.
    ValidityVerdicts previous;
    previous.minRadiusRatio = 7;
    const ValidityVerdicts none = checkValidityVerdicts(firstStart(), CalculationResults(), {}, previous);
    EXPECT_EQ(none.minRadiusRatio, 7);
    EXPECT_TRUE(none.pointRadiiOK);

    // A line contact compares its half width with R1x and R2x; the point contact's verdict on its
    // radii does not outlive the switch.
    CalculationResults line;
    line.dblContactWidth = 5.5e-3;
    previous.pointRadiiOK = false;
    const ValidityVerdicts l = checkValidityVerdicts(firstStart(), line, lineContext(), previous);
    EXPECT_EQ(l.radiusTooSmall, (RadiusFlags{true, false, false, false}));
    EXPECT_FALSE(l.lineRadiiOK);
    EXPECT_TRUE(l.pointRadiiOK);
    EXPECT_NEAR(l.minRadiusRatio, 15.0 / 5.5, 1e-12);
    // At a third exactly the radius is large enough.
    line.dblContactWidth = 5e-3;
    EXPECT_TRUE(checkValidityVerdicts(firstStart(), line, lineContext(), previous).lineRadiiOK);
}

TEST(ValidityVerdicts, DatumDistancesOfALineContact) {
    const struct {
        const char* name;
        double R21, D1, D2, b;
        bool clamped1, clamped2;
        bool previousOK; // both verdicts of the previous check
        DatumVerdict verdict1, verdict2;
    } cases[] = {
        {"both acceptable", 0.02, 0.005, 0.005, 1e-4, false, false, true, DatumVerdict::Acceptable,
         DatumVerdict::Acceptable},
        {"D1 / b = 2", 0.02, 2e-4, 0.005, 1e-4, false, false, true, DatumVerdict::TooLow, DatumVerdict::Acceptable},
        {"D1 beyond R1x", 0.02, 0.016, 0.005, 1e-4, false, false, true, DatumVerdict::TooHigh,
         DatumVerdict::Acceptable},
        {"D2 / b = 1", 0.02, 0.005, 1e-4, 1e-4, false, false, true, DatumVerdict::Acceptable, DatumVerdict::TooLow},
        {"bore, approach of both bodies taken as 0", -0.0155, 5e-5, 5e-5, 1.5e-3, true, true, true,
         DatumVerdict::TooLow, DatumVerdict::TooLow},
        {"bore, approach of body 2 taken as 0", -0.0155, 0.005, 5e-5, 1.5e-3, false, true, true,
         DatumVerdict::Acceptable, DatumVerdict::TooLow},
        {"bore with an approach the formula gives", -0.0155, 0.005, 0.005, 1.5e-3, false, false, false,
         DatumVerdict::Acceptable, DatumVerdict::Acceptable},
        {"bore without a half width keeps the previous verdicts", -0.0155, 0.005, 0.005, 0, false, false, false,
         DatumVerdict::NegativeRadius, DatumVerdict::NegativeRadius},
        {"no half width keeps the previous verdicts", 0.02, 0.005, 0.005, 0, false, false, false, DatumVerdict::NoWidth,
         DatumVerdict::NoWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalculationInputs in = firstStart();
        in.dblR21 = c.R21;
        in.dblD1 = c.D1;
        in.dblD2 = c.D2;
        CalculationResults res;
        res.dblContactWidth = c.b;
        res.approachClamped1 = c.clamped1;
        res.approachClamped2 = c.clamped2;
        ValidityVerdicts previous;
        previous.d1OK = previous.d2OK = c.previousOK;
        const ValidityVerdicts v = checkValidityVerdicts(in, res, lineContext(), previous);
        EXPECT_EQ(datumVerdict(1, in, res, v), c.verdict1);
        EXPECT_EQ(datumVerdict(2, in, res, v), c.verdict2);
    }
    // Each body's message names its distance and the limit it broke.
    EXPECT_EQ(englishLine(datumMessageLine(1, DatumVerdict::TooLow)), "D1 too low. Requirement: D1/b > 2.5");
    EXPECT_EQ(englishLine(datumMessageLine(1, DatumVerdict::TooHigh)), "D1 too high. Requirement: D1 <= R1x");
    EXPECT_EQ(englishLine(datumMessageLine(2, DatumVerdict::TooLow)), "D2 too low. Requirement: D2/b > 2.5");
    EXPECT_EQ(englishLine(datumMessageLine(2, DatumVerdict::TooHigh)), "D2 too high. Requirement: D2 <= R2x");
    for (DatumVerdict quiet : {DatumVerdict::Acceptable, DatumVerdict::NoWidth, DatumVerdict::NegativeRadius})
        EXPECT_EQ(datumMessageLine(1, quiet), -1);
}

TEST(ValidityVerdicts, ModulusAndMaximumStress) {
    CalculationInputs in = firstStart();
    in.dblE1 = 120e9;
    ValidityContext ctx;
    ctx.hasSigmaMax2 = true;
    ctx.sigmaMax2 = 300e6;
    ctx.misesMax2 = 300e6; // equal is not above
    ctx.hasSigmaMax1 = false;
    ctx.misesMax1 = 1e12; // no maximum stress given: not checked
    ValidityVerdicts v = checkValidityVerdicts(in, CalculationResults(), ctx, ValidityVerdicts());
    EXPECT_FALSE(anyFlag(v.emodTooLow)) << "no hardness asked for";
    EXPECT_TRUE(v.stressOK);

    ctx.hardnessRequested = true;
    ctx.misesMax2 = 300.1e6;
    v = checkValidityVerdicts(in, CalculationResults(), ctx, ValidityVerdicts());
    EXPECT_EQ(v.emodTooLow, (BodyFlags{true, false}));
    EXPECT_EQ(v.sigmaExceeded, (BodyFlags{false, true}));
    EXPECT_FALSE(v.stressOK);
    // The modulus message names the limit in the unit system shown.
    EXPECT_EQ(englishLine(modulusMessageLine(true)), "Youngs Modulus to low. Requirement for hardness: E > 140 GPa");
    EXPECT_EQ(englishLine(modulusMessageLine(false)), "Youngs Modulus to low. Requirement for hardness: E > 20300 ksi");

    // An allowed stress of 0 is none given (the material list keeps 0 for a material without one).
    ctx.sigmaMax2 = 0;
    v = checkValidityVerdicts(in, CalculationResults(), ctx, ValidityVerdicts());
    EXPECT_FALSE(anyFlag(v.sigmaExceeded));
    EXPECT_TRUE(v.stressOK);
}

TEST(ValidityVerdicts, MessagesInTheOrderTheWindowShowsThem) {
    CalculationInputs in = firstStart();
    in.dblE2 = 100e9;
    in.dblE1 = 2.1e20; // GPa typed as Pa
    in.dblD1 = 1e-5;
    in.dblD2 = 1e-5;
    CalculationResults res;
    res.dblContactWidth = 6e-3; // R1x / b = 2.5: the second band
    res.bResultsValid = false;
    ValidityContext ctx = lineContext();
    ctx.hardnessRequested = true;
    ctx.hasSigmaMax1 = ctx.hasSigmaMax2 = true;
    ctx.sigmaMax1 = ctx.sigmaMax2 = 1;
    ctx.misesMax1 = ctx.misesMax2 = 2;
    const ValidityVerdicts v = checkValidityVerdicts(in, res, ctx, ValidityVerdicts());
    auto texts = [&](bool si) {
        std::vector<std::string> out;
        for (int line : validityMessageLines(in, res, ctx, v, si))
            out.push_back(englishLine(line));
        return out;
    };
    const std::vector<std::string> si = texts(true);
    EXPECT_EQ(si,
              (std::vector<std::string>{
                  "Contact area is high. Results less accurate. Expected error > 10%.", "Surface roughness too high.",
                  "D1 too low. Requirement: D1/b > 2.5", "D2 too low. Requirement: D2/b > 2.5",
                  "Youngs Modulus to low. Requirement for hardness: E > 140 GPa",
                  "Young's modulus above 1500 GPa: no material is that stiff. Was it typed in Pa instead of GPa?",
                  "Von Mises stress in body 1 is above the maximum stress of its material.",
                  "Von Mises stress in body 2 is above the maximum stress of its material."}));
    // In imperial units only the two modulus messages change, to ksi.
    const std::vector<std::string> imperial = texts(false);
    ASSERT_EQ(imperial.size(), si.size());
    for (std::size_t i = 0; i < si.size(); ++i)
        EXPECT_EQ(imperial[i] == si[i], i != 4 && i != 5) << imperial[i];
    EXPECT_NE(imperial[4].find("ksi"), std::string::npos);
    EXPECT_NE(imperial[5].find("ksi"), std::string::npos);

    // A valid point result within the limits calls for no message.
    CalculationResults fine;
    fine.dblRadiusA = 2e-4;
    fine.dblRadiusB = 1e-4;
    const ValidityContext point;
    const ValidityVerdicts ok = checkValidityVerdicts(firstStart(), fine, point, ValidityVerdicts());
    EXPECT_TRUE(validityMessageLines(firstStart(), fine, point, ok, true).empty());
}

// The fit-coefficient table of the subsurface stress maxima: its format, the rows
// the program has always shipped, and, where the maxima move smoothly with the axis
// ratio (nu >= 0.25), agreement of every fitted quartic with the stress field.
#include "engine/fittable.h"
#include "engine/stressfield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace calvoro;

namespace {

std::vector<std::string> tableLines() {
    std::vector<std::string> lines;
    const std::string& text = misesTrescaFitsText();
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            lines.push_back(text.substr(pos) + "<no CR LF>");
            break;
        }
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

double quartic(const std::array<double, 5>& c, double r) {
    return (((c[0] * r + c[1]) * r + c[2]) * r + c[3]) * r + c[4];
}

struct AxisMaxima {
    double misesDepth, shearDepth, mises, shear; // depths / b, stresses / p0
};

// Maxima on the axis below the centre, depth zeta in units of b. r = 0 is the
// plane-strain line contact in closed form; otherwise the elliptical field with
// its x axis along b. Dense samples, refined by the parabola through the best three.
AxisMaxima axisMaxima(double nu, double r) {
    EngineHost host;
    const int n = 1250;
    const double h = 2.5 / n;
    std::vector<double> vm(n + 1), sh(n + 1);
    for (int i = 0; i <= n; ++i) {
        const double zeta = i * h;
        double sx, sy, sz;
        if (r == 0) {
            const double q = std::sqrt(1 + zeta * zeta);
            sz = -1 / q;
            sx = -((1 + 2 * zeta * zeta) / q - 2 * zeta);
            sy = nu * (sx + sz);
        } else {
            StressComponents s;
            STRESS(nu, 1 / r, 0, 0, zeta, s, host);
            sx = s.SXn;
            sy = s.SYn;
            sz = s.SZn;
        }
        vm[i] = std::sqrt(((sx - sy) * (sx - sy) + (sy - sz) * (sy - sz) + (sz - sx) * (sz - sx)) / 2);
        sh[i] = std::fmax(std::fabs(sz - sx), std::fabs(sz - sy)) / 2;
    }
    auto peak = [&](const std::vector<double>& y, double& depth, double& value) {
        int m = 0;
        for (int i = 1; i <= n; ++i)
            if (y[i] > y[m])
                m = i;
        depth = m * h;
        value = y[m];
        if (m > 0 && m < n) {
            const double c = (y[m - 1] - 2 * y[m] + y[m + 1]) / 2, d = (y[m + 1] - y[m - 1]) / 2;
            if (c < 0) {
                depth -= d / (2 * c) * h;
                value -= d * d / (4 * c);
            }
        }
    };
    AxisMaxima a;
    peak(vm, a.misesDepth, a.mises);
    peak(sh, a.shearDepth, a.shear);
    return a;
}

} // namespace

TEST(FitTable, HasTheShippedLayoutAndTheHistoricRows) {
    const std::vector<std::string> lines = tableLines();
    ASSERT_EQ(lines.size(), 83u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        std::size_t fields = 1;
        for (char c : lines[i]) {
            fields += c == ';';
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || c == ';' || c == '.' || c == '-') << c;
        }
        EXPECT_EQ(fields, 5u) << lines[i];
    }
    const struct {
        int line;
        const char* text;
    } historic[] = {
        {0, "-12.925339854;33.9139093955;-31.8726295194;12.3918038763;-1.1496315181"},
        {11, "-0.3733820067;1.0701282804;-1.051331041;0.1204668142;0.7152720858"},
        {32, "-0.3098311238;0.8084586774;-0.6472076114;-0.1654648576;0.7950422217"},
        {53, "-0.0153042619;0.0977113537;-0.212950342;0.1958307332;0.5548020394"},
        {74, "-0.0942899463;0.2881557001;-0.3406134021;0.1545918854;0.3018762754"},
        {82, "-0.0118235891;0.0516298942;-0.078693206;0.0051107243;0.3000345844"},
    };
    for (const auto& h : historic)
        EXPECT_EQ(lines[h.line], h.text) << "line " << h.line;
    for (int separator : {20, 41, 62})
        EXPECT_EQ(misesTrescaFitLine(separator), (std::array<double, 5>{})) << "line " << separator;
    EXPECT_DOUBLE_EQ(misesTrescaFitLine(53)[2], -0.212950342);
}

// Blocks: 0 von Mises depth / b, 21 shear depth / b, 42 von Mises / p0, 63 shear / p0;
// line k of a block belongs to nu = 0.025 (k + 1).
TEST(FitTable, QuarticsFollowTheAxisMaximaForModerateAndHighPoisson) {
    for (int k = 9; k < 20; ++k) {
        const double nu = 0.025 * (k + 1);
        for (int j = 0; j <= 20; ++j) {
            const double r = j / 20.0;
            const AxisMaxima m = axisMaxima(nu, r);
            SCOPED_TRACE(testing::Message() << "nu=" << nu << " r=" << r);
            EXPECT_NEAR(quartic(misesTrescaFitLine(k), r), m.misesDepth, 0.02);
            EXPECT_NEAR(quartic(misesTrescaFitLine(21 + k), r), m.shearDepth, 0.02);
            EXPECT_NEAR(quartic(misesTrescaFitLine(42 + k), r), m.mises, 0.01);
            EXPECT_NEAR(quartic(misesTrescaFitLine(63 + k), r), m.shear, 0.01);
        }
    }
}

// The circle and the line contact at nu = 0.3, the values the historic rows encode.
TEST(FitTable, HistoricRowsGiveTheKnownLimitsAtNuPointThree) {
    EXPECT_NEAR(quartic(misesTrescaFitLine(74), 1), 0.310, 0.001);
    EXPECT_NEAR(quartic(misesTrescaFitLine(32), 1), 0.481, 0.001);
    EXPECT_NEAR(quartic(misesTrescaFitLine(53), 1), 0.620, 0.001);
    EXPECT_NEAR(quartic(misesTrescaFitLine(11), 1), 0.481, 0.001);
    EXPECT_NEAR(quartic(misesTrescaFitLine(74), 0), 0.302, 0.001);
    EXPECT_NEAR(quartic(misesTrescaFitLine(53), 0), 0.555, 0.001);
}

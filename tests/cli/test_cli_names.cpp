// calvoro-cli under both sets of names: the Python module's argument names give the same
// calculation as the designed names, two names of one input must not disagree, and
// --names friendly writes the designed results under the module's attribute names.
#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out, err;
};

CliRun runCli(const QStringList& args, const QByteArray& input) {
    QProcess cli;
    cli.start(QStringLiteral(CALVORO_CLI), args);
    CliRun r;
    if (!cli.waitForStarted(30000))
        return r;
    cli.write(input);
    cli.closeWriteChannel();
    if (!cli.waitForFinished(120000))
        return r;
    r.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    r.out = cli.readAllStandardOutput();
    r.err = cli.readAllStandardError();
    return r;
}

// The answers to the given lines, one object each.
QList<QJsonObject> answers(const QStringList& lines, const QStringList& args = {}) {
    const CliRun r = runCli(args, lines.join('\n').toUtf8() + '\n');
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QList<QJsonObject> objects;
    for (const QByteArray& l : r.out.split('\n'))
        if (!l.trimmed().isEmpty())
            objects << QJsonDocument::fromJson(l).object();
    EXPECT_EQ(objects.size(), lines.size()) << r.out.toStdString();
    return objects;
}

QJsonObject answer(const QString& line, const QStringList& args = {}) {
    const QList<QJsonObject> a = answers({line}, args);
    return a.isEmpty() ? QJsonObject() : a.first();
}

std::string text(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// The first-start geometry at 60 N, 25 degrees, with roughness, sliding friction and
// maximum stresses of which only body 1's is exceeded; each input has a value of its own,
// so an input read into the wrong member changes the results.
const char* kPointDesigned =
    R"({"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,"dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,)"
    R"("dblNu1":0.29,"dblNu2":0.3,"dblFn":60,"dblAngle":25,"dblRa1":2e-8,"dblRa2":1e-8,"traction":true,"uFric":0.3,)"
    R"("dblSigmaMax1":2e8,"dblSigmaMax2":9e8})";
const char* kPointFriendly =
    R"({"contact":"point","R1x":0.015,"R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,)"
    R"("nu2":0.3,"Fn":60,"angle":25,"Ra1":2e-8,"Ra2":1e-8,"traction":true,"friction":0.3,"sigma_max1":2e8,)"
    R"("sigma_max2":9e8})";
const char* kLineDesigned =
    R"({"contact":"line","dblR11":0.01,"dblR21":0.02,"dblE1":210e9,"dblE2":110e9,"dblNu1":0.3,"dblNu2":0.25,)"
    R"("dblFn":1000,"dblLength":0.012,"dblD1":0.004,"dblD2":0.009,"dblRa1":1e-7,"dblSigmaMax2":1e8})";
const char* kLineFriendly =
    R"({"contact":"line","R1":0.01,"R2":0.02,"E1":210e9,"E2":110e9,"nu1":0.3,"nu2":0.25,"Fn":1000,)"
    R"("length":0.012,"D1":0.004,"D2":0.009,"Ra1":1e-7,"sigma_max2":1e8})";
const char* kLineFriendlyX =
    R"({"contact":"line","R1x":0.01,"R2x":0.02,"E1":210e9,"E2":110e9,"nu1":0.3,"nu2":0.25,"Fn":1000,)"
    R"("length":0.012,"D1":0.004,"D2":0.009,"Ra1":1e-7,"sigma_max2":1e8})";

TEST(CliNames, EveryInputGivesTheSameCalculationUnderItsPythonName) {
    struct Case {
        const char* name;
        const char* designed;
        const char* friendly;
    } cases[] = {
        {"point contact", kPointDesigned, kPointFriendly},
        {"line contact, R1 and R2", kLineDesigned, kLineFriendly},
        {"line contact, R1x and R2x", kLineDesigned, kLineFriendlyX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<QJsonObject> a = answers({c.designed, c.friendly});
        ASSERT_EQ(a.size(), 2);
        EXPECT_TRUE(a[0].value("ok").toBool()) << text(a[0]);
        EXPECT_FALSE(a[0].value("warnings").toArray().isEmpty()) << "the case should judge the maximum stress";
        EXPECT_EQ(a[0], a[1]) << text(a[0]) << "\n" << text(a[1]);
    }
}

TEST(CliNames, TwoNamesOfOneInputMustGiveOneValue) {
    const QString firstStart =
        R"("R1y":0.01,"R2x":0.02,"R2y":-0.022,"E1":210e9,"E2":200e9,"nu1":0.29,"nu2":0.3,"Fn":6)";
    struct Case {
        const char* name;
        QString line;
        QString error; // empty: calculated like the first start
    } cases[] = {
        {"designed and friendly differ", R"({"R1x":0.015,"dblR11":0.016,)" + firstStart + "}",
         R"(members "R1x" and "dblR11" are names of one input but give different values)"},
        {"two friendly names differ",
         R"({"contact":"line","R1":0.01,"R1x":0.02,"R2":0.01,"E1":210e9,"E2":210e9,"length":0.01})",
         R"(members "R1" and "R1x" are names of one input but give different values)"},
        {"a number and a text", R"({"R1x":0.015,"friction":0.3,"uFric":"0.3",)" + firstStart + "}",
         R"(members "friction" and "uFric" are names of one input but give different values)"},
        {"the same value twice", R"({"R1x":0.015,"dblR11":0.015,"dblFn":6,)" + firstStart + "}", ""},
        {"a wrong type names the member as written", R"({"R1x":0.015,"R1y":"ten"})",
         R"(member "R1y" must be a number)"},
        {"an unknown member", R"({"R1z":0.015})", R"(unknown member "R1z" (see --help))"},
    };
    const QJsonObject reference = answer(R"({"R1x":0.015,)" + firstStart + "}");
    ASSERT_TRUE(reference.value("ok").toBool()) << text(reference);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject a = answer(c.line);
        if (c.error.isEmpty()) {
            EXPECT_EQ(a, reference) << text(a);
        } else {
            EXPECT_FALSE(a.value("ok").toBool(true)) << text(a);
            EXPECT_EQ(a.value("error").toString(), c.error) << text(a);
        }
    }
}

// The numbers of a designed depth or stress list ("a; b; c; d").
QList<double> listed(const QJsonValue& v) {
    QList<double> numbers;
    for (const QString& f : v.toString().split(';'))
        numbers << f.trimmed().toDouble();
    return numbers;
}

double depth(double coordinate) {
    return coordinate == 0 ? 0.0 : -coordinate;
}

TEST(CliNames, FriendlyNamesWriteTheResultsAsThePythonModuleNamesThem) {
    const QStringList lines = {
        // First start: the larger semi-axis lies along y.
        R"({"contact":"point","dblR11":0.015,"dblR12":0.01,"dblR21":0.02,"dblR22":-0.022,"dblE1":210e9,"dblE2":200e9,)"
        R"("dblNu1":0.29,"dblNu2":0.3,"dblFn":6})",
        kPointDesigned,
        kLineDesigned,
        R"({"dblR11":0.015,"dblR12":9.9e200,"dblR21":0.02,"dblR22":9.9e200,"dblFn":6})",
        "not json",
    };
    const QList<QJsonObject> designed = answers(lines);
    const QList<QJsonObject> friendly = answers(lines, {"--names", "friendly"});
    ASSERT_EQ(designed.size(), lines.size());
    ASSERT_EQ(friendly.size(), lines.size());
    auto pair = [](const QJsonObject& o, const char* name, int i) { return o.value(name).toArray().at(i).toDouble(); };

    // Members the module has, renamed; the others keep their designed names.
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i].toStdString());
        const QJsonObject& d = designed[i];
        const QJsonObject& f = friendly[i];
        EXPECT_FALSE(f.contains("ok") || f.contains("strErrorMessage")) << text(f);
        EXPECT_EQ(f.value("valid"), d.value("ok"));
        EXPECT_EQ(f.value("message"), d.value("strErrorMessage"));
        for (const char* kept : {"contact", "error", "errors", "warnings", "strHardness", "bResultsValid", "bBadRadii",
                                 "dblTresca1", "dblTresca2", "bCircular", "dTzxZ", "dStressTzxLine"})
            EXPECT_EQ(f.value(kept), d.value(kept)) << kept;
    }

    for (int i : {0, 1}) {
        SCOPED_TRACE(lines[i].toStdString());
        const QJsonObject& d = designed[i];
        const QJsonObject& f = friendly[i];
        const double a = d.value("dblRadiusA").toDouble(), b = d.value("dblRadiusB").toDouble();
        EXPECT_EQ(f.value("a").toDouble(), a);
        EXPECT_EQ(f.value("b").toDouble(), b);
        EXPECT_EQ(f.value("b_over_a").toDouble(), b / a);
        EXPECT_EQ(f.value("p0"), d.value("dblSigmaMax"));
        EXPECT_GT(f.value("p_mean").toDouble(), 0.6 * f.value("p0").toDouble()); // 2/3 p0 in Hertz
        EXPECT_LT(f.value("p_mean").toDouble(), 0.7 * f.value("p0").toDouble());
        EXPECT_EQ(f.value("approach"), d.value("dblDelta"));
        EXPECT_EQ(f.value("stiffness"), d.value("dblCz"));
        EXPECT_EQ(f.value("energy"), d.value("dblEnergy"));
        EXPECT_EQ(f.value("shear_max"), (QJsonArray{d.value("dShearMax1"), d.value("dShearMax2")}));
        EXPECT_EQ(f.value("mises_max"), (QJsonArray{d.value("dMisesMax1"), d.value("dMisesMax2")}));
        const QList<double> z = listed(d.value("sDepth"));
        ASSERT_EQ(z.size(), 4);
        for (int body : {0, 1}) {
            EXPECT_EQ(pair(f, "shear_depth", body), depth(z[body]));
            EXPECT_EQ(pair(f, "mises_depth", body), depth(z[2 + body]));
        }
        EXPECT_EQ(f.value("tensile"), (QJsonArray{QJsonArray{d.value("dblTensA1"), d.value("dblTensB1")},
                                                  QJsonArray{d.value("dblTensA2"), d.value("dblTensB2")}}));
    }
    // Without friction the maxima lie below the surface: positive depths.
    EXPECT_GT(pair(friendly[0], "mises_depth", 0), 0);
    EXPECT_GT(pair(friendly[0], "shear_depth", 1), 0);
    // Along x and y of the bodies: a along y exchanges the engine's compliances along a and b.
    EXPECT_EQ(friendly[0].value("tangential_stiffness"), (QJsonArray{1 / designed[0].value("dblComplY").toDouble(),
                                                                     1 / designed[0].value("dblComplX").toDouble()}));
    // A sliding contact has no tangential stiffness.
    EXPECT_EQ(friendly[1].value("tangential_stiffness"), (QJsonArray{QJsonValue(), QJsonValue()}));

    const QJsonObject& d = designed[2];
    const QJsonObject& f = friendly[2];
    EXPECT_EQ(f.value("b"), d.value("dblContactWidth"));
    EXPECT_EQ(f.value("p0"), d.value("dblSigmaMax"));
    EXPECT_EQ(f.value("tensile"), d.value("dblTensLine"));
    const QList<double> s = listed(d.value("sStressMaxLine")), z = listed(d.value("sDepth"));
    ASSERT_EQ(s.size(), 4);
    ASSERT_EQ(z.size(), 4);
    for (int body : {0, 1}) {
        EXPECT_EQ(pair(f, "shear_max", body), s[body]);
        EXPECT_EQ(pair(f, "mises_max", body), s[2 + body]);
        EXPECT_EQ(pair(f, "shear_depth", body), depth(z[body]));
        EXPECT_EQ(pair(f, "mises_depth", body), depth(z[2 + body]));
    }

    EXPECT_EQ(friendly[3].value("message").toString(), "Invalid combination of radii.");
    EXPECT_FALSE(friendly[3].contains("a"));
    EXPECT_FALSE(friendly[4].value("valid").toBool(true));
}

TEST(CliNames, TheNamesOptionTakesDesignedOrFriendly) {
    const QByteArray line = R"({"R1x":0.01,"R1y":0.01,"R2x":0.01,"R2y":0.01,"E1":2e11,"E2":2e11,"nu1":0.3,"nu2":0.3,)"
                            R"("Fn":10})"
                            "\n";
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        const char* verdict; // the member that holds it, or nullptr
    } cases[] = {
        {"default", {}, 0, "ok"},
        {"designed", {"--names", "designed"}, 0, "ok"},
        {"friendly", {"--names", "friendly"}, 0, "valid"},
        {"friendly with =", {"--names=friendly"}, 0, "valid"},
        {"unknown set", {"--names", "python"}, 2, nullptr},
        {"no value", {"--names"}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = runCli(c.args, line);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.verdict) {
            const QJsonObject o = QJsonDocument::fromJson(r.out).object();
            EXPECT_TRUE(o.value(c.verdict).toBool()) << r.out.toStdString();
        } else {
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.contains("--names")) << r.err.toStdString();
        }
    }
}

TEST(CliNames, HelpNamesBothSets) {
    const QString help = QString::fromUtf8(runCli({"--help"}, {}).out);
    const char* names[] = {// the module's arguments and the designed names they stand for
                           "R1x", "R1y", "R2x", "R2y", "R1", "R2", "E1", "nu1", "E2", "nu2", "Fn", "angle", "length",
                           "D1", "D2", "Ra1", "Ra2", "friction", "sigma_max1", "sigma_max2", "dblR11", "dblR12",
                           "dblR21", "dblR22", "dblNu1", "dblFn", "uFric", "dblSigmaMax1",
                           // the module's result attributes
                           "a", "b", "b_over_a", "p0", "p_mean", "approach", "stiffness", "energy",
                           "tangential_stiffness", "shear_max", "shear_depth", "mises_max", "mises_depth", "tensile",
                           "valid", "message", "warnings",
                           // the option
                           "--names friendly"};
    for (const char* n : names) {
        const QRegularExpression word("(^|[^\\w-])" + QRegularExpression::escape(n) + "($|[^\\w])");
        EXPECT_TRUE(word.match(help).hasMatch()) << n;
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

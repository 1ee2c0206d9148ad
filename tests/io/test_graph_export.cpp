// Export of the graph data: the file layout of the data sets against hand-written golden
// files (SI, imperial, a decimal-comma locale), the file numbering, the folder handling and
// its failures, and the rules of the folder box.
#include "engine/common.h"
#include "graphs/graphexport.h"
#include "graphs/sampling/linesampling.h"
#include "graphs/sampling/pointsampling.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

using namespace calvoro;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing " + path.toLocal8Bit() + ">");
}

QByteArray golden(const char* name) {
    return readFile(QStringLiteral(CALVORO_TEST_DATA_DIR "/") + name);
}

// The example of the first start in SI units: 210 GPa, nu 0.3, R11 = R21 = 10 mm, flat R12
// and R22, 1000 N.
ExportDescription siDescription() {
    ExportDescription d;
    d.E1 = d.E2 = "210";
    d.Nu1 = d.Nu2 = "0.3";
    d.R11 = d.R21 = "10";
    d.R12 = d.R22 = "10";
    d.inf12 = d.inf22 = true;
    d.Fn = "1000";
    d.modulusUnit = "GPa";
    d.lengthUnit = "mm";
    d.forceUnit = "Newton";
    return d;
}

// Small arrays whose values name their row and point: the value of row r at point i is
// 10 r + i in MPa (coordinates: -1.5 i um along z, 2 i um along x, i um along y), so a
// golden line shows which row went into which column.
GraphData codedPointData() {
    GraphData g;
    g.StressesZ.resize(StressesZRows, 2);
    g.StressesXY.resize(StressesXYRows, 2);
    for (int i = 0; i < 2; ++i) {
        g.StressesZ.at(ZCoord, i) = -1.5e-6 * i;
        for (int r = 1; r < StressesZRows; ++r)
            g.StressesZ.at(r, i) = (10 * r + i) * 1e6;
        g.StressesXY.at(XYx, i) = 2e-6 * i;
        g.StressesXY.at(XYy, i) = 1e-6 * i;
        for (int r = 2; r < StressesXYRows; ++r)
            g.StressesXY.at(r, i) = (10 * r + i) * 1e6;
    }
    return g;
}

QString exportAndName(const QString& folder, const GraphData& g, GraphDataSet set, bool si, const ExportDescription& d,
                      const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
    const ExportResult r = exportGraphData(folder, g, set, si, d, locale);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return r.filePath;
}

} // namespace

// Whole files of the point-contact sets in SI units against golden files: description lines,
// header, the columns in their designed order, CR LF between lines and none after the last.
TEST(GraphExport, PointSetsMatchTheGoldenFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const GraphData coded = codedPointData();
    GraphData force;
    force.ForceDz.resize(ForceDzRows, 3);
    const double F[] = {0, 500, 1000}, delta[] = {0, 3.15e-6, 5e-6};
    for (int i = 0; i < 3; ++i) {
        force.ForceDz.at(FdzForce, i) = F[i];
        force.ForceDz.at(FdzApproach, i) = delta[i];
    }
    struct Case {
        const char* golden;
        const GraphData* data;
        GraphDataSet set;
    } cases[] = {
        {"export_point_z_si.csv", &coded, GraphDataSet::StressZ},
        {"export_point_xy_si.csv", &coded, GraphDataSet::StressXY},
        {"export_force_si.csv", &force, GraphDataSet::ForceImpression},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        const QString path = exportAndName(dir.path(), *c.data, c.set, true, siDescription());
        EXPECT_EQ(readFile(path), golden(c.golden));
    }
}

// With the tangential force on, the second description line goes on with what the picture's
// caption states of it; the designed fields and the first line stay as they are.
TEST(GraphExport, DescriptionStatesTheTangentialForce) {
    const QString designed = QStringLiteral("R11=10 [mm];R12=inf;R21=10 [mm];R22=inf;Force=1000 [Newton]");
    struct Case {
        const char* name;
        bool on;
        const char* option;
        const char* tail;
    } cases[] = {{"without the force", false, "", ""},
                 {"sliding", true, "", ";Friction=0.3"},
                 {"partial slip", true, "Partial slip", ";Friction=0.3;Slip=Partial slip;Ftan=15 [Newton]"},
                 {"no slip", true, "No slip", ";Friction=0.3;Slip=No slip;Ftan=15 [Newton]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportDescription d = siDescription();
        d.friction = QStringLiteral("0.3");
        d.tangentialLoad = c.on;
        d.slipOption = QString::fromLatin1(c.option);
        d.Ftan = QStringLiteral("15");
        const QStringList lines = exportDescriptionLines(d).split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0], QStringLiteral("Elliptical contact;E1=210 [GPa];E2=210 [GPa];Nu1=0.3;Nu2=0.3"));
        EXPECT_EQ(lines[1], designed + QLatin1String(c.tail));
        EXPECT_TRUE(lines[2].isEmpty());
    }
}

// Imperial units: a force of 4.4482216152605 N is 1 Lbf, an approach of 25.4 um is 1 mil;
// the description keeps the typed texts and unit captions.
TEST(GraphExport, ImperialForceCurveMatchesTheGoldenFile) {
    QTemporaryDir dir;
    GraphData g;
    g.ForceDz.resize(ForceDzRows, 3);
    for (int i = 0; i < 3; ++i) {
        g.ForceDz.at(FdzForce, i) = 4.4482216152605 * i;
        g.ForceDz.at(FdzApproach, i) = 1.27e-5 * i;
    }
    ExportDescription d = siDescription();
    d.E1 = d.E2 = "30458";
    d.R11 = d.R21 = "0.3937";
    d.R12 = "0.5";
    d.inf12 = false;
    d.Fn = "1";
    d.modulusUnit = "ksi";
    d.lengthUnit = "in";
    d.forceUnit = "Lbf";
    const QString path = exportAndName(dir.path(), g, GraphDataSet::ForceImpression, false, d);
    EXPECT_EQ(readFile(path), golden("export_force_imperial.csv"));
}

// A locale with a decimal comma writes the numbers with a comma and keeps ";" as separator;
// the line-contact depth set ends every data line with one more ";". Very large and small
// values take the exponent form, 15 significant digits at most, and -0 is written as 0.
TEST(GraphExport, LineDepthSetInADecimalCommaLocale) {
    QTemporaryDir dir;
    GraphData g;
    g.StressesLineZ.resize(StressesLineZRows, 3);
    const double rows[3][8] = {
        {0, -1000, -300, -250, -1000, 0, -350, -375},
        {-0.25, -812.5, -243.75, -203.125, -970.1425, -78.82125, -363.19625, -383.50875},
        {-2.5e-7, -1.5e20, 0.001, 1.23456789012345678e-5, -0.0, 0, 0, 0},
    };
    for (int i = 0; i < 3; ++i) {
        g.StressesLineZ.at(LZCoord, i) = rows[i][0] * 1e-6;
        for (int r = 1; r < 8; ++r)
            g.StressesLineZ.at(r, i) = rows[i][r] * 1e6;
    }
    ExportDescription d = siDescription();
    d.lineContact = true;
    d.E2 = "70";
    d.Nu1 = "0,3";
    d.Nu2 = "0,33";
    d.R21 = "-12,5";
    d.inf12 = d.inf22 = true;
    d.Fn = "2500";
    const QString path =
        exportAndName(dir.path(), g, GraphDataSet::StressZLine, true, d, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(readFile(path), golden("export_line_z_decimal_comma.csv"));
}

// The other sets: file name, header in both unit systems and the first data line of a real
// sampling; every data line of a sampled curve is written.
TEST(GraphExport, NamesHeadersAndLineCountsOfEverySet) {
    GraphData g;
    CalculationResults res;
    res.dblRadiusA = 2e-4;
    res.dblRadiusB = 1e-4;
    res.dblSigmaMax = 1e9;
    setDepths(res, -1e-4, -1e-4, -1e-4, -1e-4, true);
    const EngineHost host;
    ASSERT_TRUE(calcStressesZ(g, res, 0.3, 0.3, host));
    ASSERT_TRUE(calcSxyZ0(g, res, 0.3, 0.3, host));
    ASSERT_TRUE(calcDz(g, res, 200e9, 200e9, 0.3, 0.3, host));
    GraphData line;
    ASSERT_TRUE(calcStressLine(line, 1e-4, 1e9, 0.3, 0.3, host));
    struct Case {
        GraphDataSet set;
        const GraphData* data;
        const char* name;
        const char* siHeader;
        const char* imperialHeader;
        int dataLines;
    } cases[] = {
        {GraphDataSet::Deflection, &g, "Deflection.csv",
         "X [\u00b5m];dZ(x) [\u00b5m] body 1;dZ(x) [\u00b5m] body 2;Y [\u00b5m];dZ(y) [\u00b5m] body 1;dZ(y) [\u00b5m] "
         "body 2",
         "X [mil];dZ(x) [mil] body 1;dZ(x) [mil] body 2;Y [mil];dZ(y) [mil] body 1;dZ(y) [mil] body 2", 61},
        {GraphDataSet::TrescaMises, &g, "Tresca and von Mises yield stress.csv",
         "Z [\u00b5m];Tresca(z) [MPa] body 1;von Mises(z) [MPa] body 1;Tresca(z) [MPa] body 2;von Mises(z) [MPa] body "
         "2",
         "Z [mil];Tresca(z) [psi] body 1;von Mises(z) [psi] body 1;Tresca(z) [psi] body 2;von Mises(z) [psi] body 2",
         61},
        {GraphDataSet::TrescaMisesLine, &line, "Tresca and von Mises yield stress - Line.csv",
         "Z [\u00b5m];Tresca(z) [MPa] body 1;von Mises(z) [MPa] body 1;Tresca(z) [MPa] body 2;von Mises(z) [MPa] body "
         "2",
         "Z [mil];Tresca(z) [psi] body 1;von Mises(z) [psi] body 1;Tresca(z) [psi] body 2;von Mises(z) [psi] body 2",
         181},
        {GraphDataSet::StressZLine, &line, "Stress along Z-axis - Line.csv", nullptr,
         "Z [mil];Sx(z) [psi] body 1&2;Sy(z) [psi] body 1;Sy(z) [psi] body 2;Sz(z) [psi] body 1&2;"
         "Shear-XZ(z) [psi] body 1&2;Shear-YZ(z) [psi] body 1;Shear-YZ(z) [psi] body 2",
         181},
        {GraphDataSet::StressXY, &g, "Stress along X- and Y-axis.csv", nullptr,
         "X [mil];Sx(x) [psi] body 1;Sy(x) [psi] body 1;Sz(x) [psi] body 1&2;Sx(x) [psi] body 2;Sy(x) [psi] body 2;"
         "Y [mil] body 1;Sx(y) [psi] body 1;Sy(y) [psi] body 1;Sz(y) [psi] body 1&2;Sx(y) [psi] body 2;Sy(y) [psi] "
         "body 2",
         61},
        {GraphDataSet::StressZ, &g, "Stress along Z-axis.csv", nullptr,
         "Z [mil] body 1;Sx(z) [psi] body 1;Sy(z) [psi] body 1;Sz(z) [psi] body 1;Shear-XZ(z) [psi] body 1;"
         "Shear-YZ(z) [psi] body 1;Sx(z) [psi] body 2;Sy(z) [psi] body 2;Sz(z) [psi] body 2;Shear-XZ(z) [psi] body "
         "2;Shear-YZ(z) [psi] body 2",
         61},
        {GraphDataSet::ForceImpressionLine, nullptr, "Force vs Impression - Line.csv", "Force [N];Impression [\u00b5m]",
         "Force [Lbf];Impression [mil]", 0},
    };
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dataSetName(c.set), c.name);
        if (c.siHeader) {
            EXPECT_EQ(dataSetHeader(c.set, true), c.siHeader);
        }
        EXPECT_EQ(dataSetHeader(c.set, false), c.imperialHeader);
        if (!c.data)
            continue;
        const QStringList lines = exportDataText(*c.data, c.set, true, us).split("\r\n");
        EXPECT_EQ(lines.size(), 1 + c.dataLines);
        EXPECT_FALSE(lines.last().isEmpty()) << "no line end after the last data line";
    }
    // Values divided by the unit divisors: deflection in um and mil, stresses in MPa and psi.
    const QStringList si = exportDataText(g, GraphDataSet::Deflection, true, us).split("\r\n");
    const QStringList imp = exportDataText(g, GraphDataSet::Deflection, false, us).split("\r\n");
    const double dz1 = g.dDzOut.at(DzAlongX1, 0);
    // 15 significant digits are written.
    EXPECT_NEAR(si[1].split(';')[1].toDouble(), dz1 / 1e-6, 1e-14 * dz1 / 1e-6);
    EXPECT_NEAR(imp[1].split(';')[1].toDouble(), dz1 / 2.54e-5, 1e-14 * dz1 / 2.54e-5);
    const QStringList tresca = exportDataText(g, GraphDataSet::TrescaMises, false, us).split("\r\n");
    EXPECT_NEAR(tresca[61].split(';')[2].toDouble(), g.StressesZ.at(ZMises1, 60) / 6894.757293168362, 1e-9);
    EXPECT_NEAR(tresca[61].split(';')[0].toDouble(), -5e-4 / 2.54e-5, 1e-9) << "depths stay negative";
}

// The graph option shown picks the data set of its contact kind; contour plots have none.
TEST(GraphExport, DataSetOfTheShownOption) {
    struct Case {
        bool line;
        const char* option;
        bool found;
        GraphDataSet set;
    } cases[] = {
        {false, "optSxyzt", true, GraphDataSet::StressZ},
        {false, "optSxyZ0", true, GraphDataSet::StressXY},
        {false, "optDz", true, GraphDataSet::Deflection},
        {false, "optTresca", true, GraphDataSet::TrescaMises},
        {false, "optForceDz", true, GraphDataSet::ForceImpression},
        {true, "optStressLine", true, GraphDataSet::StressZLine},
        {true, "optTrescaLine", true, GraphDataSet::TrescaMisesLine},
        {true, "optForceDzLine", true, GraphDataSet::ForceImpressionLine},
        {true, "optForceDz", false, GraphDataSet::StressZ},
        {false, "optStressLine", false, GraphDataSet::StressZ},
        {false, "optContour", false, GraphDataSet::StressZ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        GraphDataSet set = GraphDataSet::StressZ;
        EXPECT_EQ(dataSetForOption(c.line, c.option, set), c.found);
        EXPECT_EQ(set, c.set);
    }
}

// Numbering: " 0" while the plain name is absent, so a second export replaces the first; with
// the plain name and number 1 present, number 2.
TEST(GraphExport, FileNumbering) {
    QTemporaryDir dir;
    const GraphData g = codedPointData();
    const QString first = exportAndName(dir.path(), g, GraphDataSet::StressZ, true, siDescription());
    EXPECT_EQ(QFileInfo(first).fileName(), "Stress along Z-axis 0.csv");
    const QString again = exportAndName(dir.path(), g, GraphDataSet::StressZ, true, siDescription());
    EXPECT_EQ(again, first);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    for (const char* existing : {"Stress along Z-axis.csv", "Stress along Z-axis 1.csv"}) {
        QFile f(QDir(dir.path()).filePath(existing));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString third = exportAndName(dir.path(), g, GraphDataSet::StressZ, true, siDescription());
    EXPECT_EQ(QFileInfo(third).fileName(), "Stress along Z-axis 2.csv");
    EXPECT_EQ(readFile(third), golden("export_point_z_si.csv"));
    EXPECT_EQ(readFile(QDir(dir.path()).filePath("Stress along Z-axis.csv")), QByteArray()) << "left alone";
}

// The folder: created one level deep, kept with a trailing separator; a folder name holding
// ".csv" is used as it is; failures write nothing and say why.
TEST(GraphExport, FolderHandlingAndFailures) {
    QTemporaryDir dir;
    const GraphData g = codedPointData();
    const QLocale us(QLocale::English, QLocale::UnitedStates);

    const QString fresh = dir.path() + "/exports.csv";
    ExportResult r = exportGraphData(fresh, g, GraphDataSet::StressXY, true, siDescription(), us);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(QDir::fromNativeSeparators(r.folder), fresh + "/");
    EXPECT_EQ(QDir::fromNativeSeparators(r.filePath), fresh + "/Stress along X- and Y-axis 0.csv");
    EXPECT_TRUE(QFileInfo::exists(r.filePath));

    struct Case {
        const char* name;
        QString folder;
        GraphDataSet set;
    } failures[] = {
        {"two missing levels", dir.path() + "/missing/deeper", GraphDataSet::StressZ},
        {"the folder is a file", dir.path() + "/exports.csv/Stress along X- and Y-axis 0.csv", GraphDataSet::StressZ},
        {"a set that was never sampled", dir.path(), GraphDataSet::Deflection},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        const ExportResult f = exportGraphData(c.folder, g, c.set, true, siDescription(), us);
        EXPECT_FALSE(f.ok);
        EXPECT_FALSE(f.error.isEmpty());
        EXPECT_TRUE(f.filePath.isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/missing"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QStringList{"*.csv"}, QDir::Files).isEmpty());
}

// The folder box: doubled backslashes, a leading backslash, a drive letter without colon.
TEST(GraphExport, FolderTextRules) {
    struct Case {
        const char* typed;
        const char* normalised;
        bool valid;
    } cases[] = {
        {"C:\\Data\\\\Exports", "C:\\Data\\Exports", true},
        {"C:\\Data\\\\\\\\Exports\\\\", "C:\\Data\\Exports\\", true},
        {"\\C:\\Data", "C:\\Data", true},
        {"C\\Data", "CData", false},
        {"Data", "Data", false},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString n = normaliseFolderText(c.typed);
        EXPECT_EQ(n, c.normalised);
        EXPECT_EQ(isValidFolderText(n), c.valid);
    }
#ifndef Q_OS_WIN
    EXPECT_TRUE(isValidFolderText("/home/user/exports"));
    EXPECT_EQ(normaliseFolderText("/home/user"), "/home/user");
#endif
}

TEST(GraphExport, FolderKeyFilter) {
    struct Case {
        const char* text;
        int key;
        bool accepted;
    } cases[] = {
        {"C", ':', true},    {"C:\\Data", ':', false}, {"C:", '\\', true},   {"C:\\Data", '?', false},
        {"", '*', false},    {"C:\\", '|', false},     {"C:\\", '<', false}, {"C:\\", '~', false},
        {"C:\\", 8, true},   {"C:\\", 13, true},       {"C:\\", 1, false},   {"C:\\", 'a', true},
        {"C:\\", ' ', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(c.key));
        EXPECT_EQ(folderKeyAccepted(c.text, c.key), c.accepted);
    }
}

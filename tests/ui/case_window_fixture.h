#pragma once
// The case tests' window fixture: a main window on program folders of its own, a case with every
// input away from the first start, what the user sees of a case, and the programs that read saved
// cases (calvoro-cli, calvoro --report) run as processes.
#include "language/languagetable.h"
#include "mainwindow/casecontroller.h"
#include "mainwindow/maincalvoro.h"
#include "run/rules/tangentialload.h"
#include "settings/settingsfile.h"
#include "support/helpmode.h"
#include "test_mainwindow_fixture.h"
#include "tests/program_folders_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextOption>
#include <QStandardPaths>
#include <QToolButton>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace calvoro::testing {

// Select all, then type.
inline void retypeSelected(QLineEdit* e, const QString& text) {
    sendKey(e, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
    typeText(e, text);
}

inline const char* const kTextBoxes[] = {"txtE1",        "txtE2",     "txtNu1",   "txtNu2",      "txtSigmaMax1",
                                         "txtSigmaMax2", "txtR11",    "txtR12",   "txtR21",      "txtR22",
                                         "txtFn",        "txtLength", "txtAngle", "txtFriction", "txtRa1",
                                         "txtRa2",       "txtD1",     "txtD2",    "txtFtan"};
inline const char* const kCheckBoxes[] = {"chkInf12", "chkInf21", "chkInf22", "chkTraction"};
inline const char* const kOptions[] = {"optSpherical", "optLine",   "optStatic_0", "optStatic_1",
                                       "optFree_0",    "optFree_1", "optSlip_0",   "optSlip_1",
                                       "optSlip_2",    "OptSI",     "OptImperial"};
inline const char* const kCombos[] = {"cboMatList1",    "cboMatList2",    "cboLubrication",
                                      "cboLoadCycles1", "cboLoadCycles2", "cboTaal"};

// Everything of the case the user sees: the boxes, options, lists, notes and every input and
// result line of the report as the window formats it.
inline QStringList visibleCase(MainCalvoro& w) {
    QStringList s = controlStates(w, kTextBoxes, kCheckBoxes, kOptions, kCombos);
    s << "notes=" + w.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"))->toPlainText();
    // Under a sliding friction the report, as the window, writes no tangential stiffness (0), so
    // a reopened case reports every line alike.
    s << w.MakeTextString().split("\r\n");
    return s;
}

inline std::string caseJson(MainCalvoro& w) {
    return caseBytes(w.cases().currentCase()).toStdString();
}

// One answer line of calvoro-cli.
inline json::Json answer(const QByteArray& line) {
    json::ParseError error;
    return json::parse(line.trimmed().toStdString(), error).value_or(json::Json::object());
}

// The text layer of a PDF, read back with pdftotext.
inline QString pdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(tool.isEmpty()) << "pdftotext (poppler-utils) is needed; scripts/setup.sh installs it";
    QProcess p;
    p.start(tool, {"-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct ProgramRun {
    int exitCode = -1;
    QByteArray out, err;
};

inline ProgramRun runProgram(const QString& program, const QStringList& args, const QByteArray& input = QByteArray()) {
    QProcess p;
    p.start(program, args);
    ProgramRun r;
    if (!p.waitForStarted(30000))
        return r;
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000))
        return r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

class CaseWindowTest : public ::testing::Test {
public:
    void SetUp() override { savedLocale = QLocale(); }
    void TearDown() override {
        window.reset();
        QLocale::setDefault(savedLocale);
    }

    MainCalvoro& start() {
        window = std::make_unique<MainCalvoro>(folders.services);
        return *window;
    }
    template <class T> T* get(const char* name) {
        T* c = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* box(const char* name) { return get<QLineEdit>(name); }
    QComboBox* combo(const char* name) { return get<QComboBox>(name); }
    QCheckBox* check(const char* name) { return get<QCheckBox>(name); }
    QRadioButton* option(const char* name) { return get<QRadioButton>(name); }
    QString casePath(const QString& name) { return folders.path(name); }
    // Lets the unsaved-changes check that follows an edit run.
    static void settle() { QCoreApplication::processEvents(); }

    // A case of the given language and units with every input away from the first start;
    // saved to `path`. A point contact carries a tangential force with the slip option `slip`
    // (0 sliding, 1 partial slip, 2 no slip).
    void makeCase(MainCalvoro& w, bool line, bool si, int language, int slip, const QString& path) {
        const bool dutch = language == 1;
        auto n = [dutch](QString t) { return dutch ? t.replace('.', ',') : t; };
        combo("cboTaal")->setCurrentIndex(language);
        option(si ? "OptSI" : "OptImperial")->click();
        combo("cboMatList1")->setCurrentIndex(2);
        retypeSelected(box("txtE2"), n("195.5"));
        retypeSelected(box("txtNu2"), n("0.28"));
        retypeSelected(box("txtSigmaMax2"), "400");
        calvoro::testing::clearBox(box("txtSigmaMax1"));
        if (line) {
            option("optLine")->click();
            retypeSelected(box("txtR11"), n("12.5"));
            check("chkInf21")->click(); // a flat body 2; the typed R2x stays behind the box
            retypeSelected(box("txtLength"), "11");
            retypeSelected(box("txtD1"), "7");
            retypeSelected(box("txtD2"), n("8.5"));
            option("optStatic_1")->click();
            option("optFree_1")->click();
        } else {
            retypeSelected(box("txtR11"), n("12.5"));
            retypeSelected(box("txtR12"), "8");
            retypeSelected(box("txtR21"), "30");
            check("chkInf22")->click();
            retypeSelected(box("txtAngle"), "-30");
            retypeSelected(box("txtRa1"), n("0.04"));
            retypeSelected(box("txtRa2"), n("0.02"));
            check("chkTraction")->click();
            const char* const slipOptions[] = {"optSlip_0", "optSlip_1", "optSlip_2"};
            option(slipOptions[slip])->click();
            if (slip != 2)
                retypeSelected(box("txtFriction"), n("0.15"));
            if (slip != 0)
                retypeSelected(box("txtFtan"), n("2.5"));
        }
        retypeSelected(box("txtFn"), "25");
        combo("cboLubrication")->setCurrentIndex(line ? 3 : 2);
        combo("cboLoadCycles1")->setCurrentIndex(3);
        combo("cboLoadCycles2")->setCurrentIndex(1);
        w.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"))
            ->setPlainText(QString::fromUtf8("Review 7\nbody 2: \"Ø 60\", €"));
        ASSERT_TRUE(w.cases().saveTo(path));
    }

    calvoro::testing::ProgramFolders folders;
    const QString settingsPath = folders.dataFolder() + "settings.ini";
    ScopedMessageRecorder& messages = folders.messages;
    QLocale savedLocale;
    std::unique_ptr<MainCalvoro> window;
};

} // namespace calvoro::testing

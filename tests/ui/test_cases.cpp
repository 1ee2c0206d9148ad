// Case files through the real main window: a case saved and opened in a fresh window shows
// every input and option and gives the same results, in both unit systems and languages;
// files that are no case this program opens leave the window as it was; the title's mark,
// the question before unsaved changes are lost, the recent cases in the settings file, a
// dropped case; the case controls' language and help.
#include "case_window_fixture.h"
#include "save_dialog_driver.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace calvoro;
using namespace calvoro::testing;

TEST_F(CaseWindowTest, SavedCaseOpensInAFreshWindowWithEveryInputOptionAndResult) {
    const struct Row {
        const char* name;
        bool line, si;
        int language;
        int slip;
        QLocale locale;
    } rows[] = {
        {"point, SI, English, sliding", false, true, 0, 0, QLocale(QLocale::English, QLocale::UnitedStates)},
        {"point, imperial, Dutch, partial slip", false, false, 1, 1, QLocale(QLocale::Dutch, QLocale::Netherlands)},
        {"point, SI, English, no slip", false, true, 0, 2, QLocale(QLocale::English, QLocale::UnitedStates)},
        {"line, SI, Dutch", true, true, 1, 0, QLocale(QLocale::Dutch, QLocale::Netherlands)},
        {"line, imperial, English", true, false, 0, 0, QLocale(QLocale::English, QLocale::UnitedStates)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        QLocale::setDefault(r.locale);
        const QString path = casePath(QString("case %1.calvoro").arg(r.name).replace(',', ' '));
        MainCalvoro& w = start();
        makeCase(w, r.line, r.si, r.language, r.slip, path);
        const QStringList shown = visibleCase(w);
        const std::string saved = caseJson(w);
        const RunResults results = w.session().shownResults(r.line);
        EXPECT_GT(results.p0, 0);
        window.reset();

        MainCalvoro& fresh = start();
        ASSERT_NE(visibleCase(fresh), shown) << "a fresh window starts elsewhere";
        ASSERT_TRUE(fresh.openCaseFile(path));
        const QStringList reopened = visibleCase(fresh);
        EXPECT_EQ(reopened, shown);
        for (int i = 0; i < std::min(reopened.size(), shown.size()); ++i)
            EXPECT_EQ(reopened[i], shown[i]);
        EXPECT_EQ(caseJson(fresh), saved);
        const RunResults& again = fresh.session().shownResults(r.line);
        EXPECT_EQ(again.p0, results.p0);
        EXPECT_EQ(again.maxima[0].mises.stress, results.maxima[0].mises.stress);
        EXPECT_EQ(again.approach, results.approach);
        EXPECT_EQ(again.hardness.state, results.hardness.state);
        for (int body = 0; body < 2; ++body) {
            EXPECT_EQ(again.hardness.body[body].HB, results.hardness.body[body].HB);
            EXPECT_EQ(again.hardness.body[body].HV, results.hardness.body[body].HV);
            EXPECT_EQ(again.hardness.body[body].HRC, results.hardness.body[body].HRC);
        }
        settle();
        EXPECT_FALSE(fresh.isWindowModified());
        window.reset();
    }
}

TEST_F(CaseWindowTest, AFileThatIsNoCaseLeavesTheWindowAsItWas) {
    MainCalvoro& w = start();
    const QString good = casePath("good.calvoro");
    makeCase(w, false, true, 0, 0, good);
    retypeSelected(box("txtFn"), "31"); // unsaved, answered with Discard below
    const QStringList before = visibleCase(w);
    const std::string caseBefore = caseJson(w);
    const QString title = w.windowTitle();

    const QByteArray saved = readBytes(good);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says; // part of the message
    } files[] = {
        {"damaged", QByteArray(saved).replace("\"dblFn\"", "\"dblFn\" 5"),
         "expected ':' after the member name, found '5'"},
        {"truncated", saved.left(saved.size() / 2), "column "},
        {"newer version", QByteArray(saved).replace("\"version\": 1", "\"version\": 2"), "newer version"},
        {"not JSON", "R11=15\r\nR12=10\r\n", "line 1, column 1 (expected a value, found 'R11')"},
        {"another JSON file", "{\"dblFn\": 5}", "not a Calvoro case"},
        {"missing", QByteArray(), "could not be read"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = casePath(QString(f.name) + ".calvoro");
        if (!f.bytes.isEmpty())
            writeBytes(path, f.bytes);
        messages.information.clear();
        messages.answers = {QuestionAnswer{2, false}}; // Discard the unsaved force
        EXPECT_FALSE(w.openCaseFile(path));
        ASSERT_EQ(messages.information.size(), 1);
        const QString text = messages.information.first().message;
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.says))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(path))) << text.toStdString();
        EXPECT_EQ(visibleCase(w), before);
        EXPECT_EQ(caseJson(w), caseBefore);
        EXPECT_EQ(w.cases().path(), QFileInfo(good).absoluteFilePath());
        EXPECT_EQ(w.windowTitle(), title);
    }
}

// A case of any size opens at once or is refused with its limit. Notes of a few MB on one line
// stay in the case whole while the notes box shows a notice instead of laying them out (which
// took Qt minutes); a word too long to wrap at its end is wrapped anywhere; a file over the limit
// is refused with a message that states it.
TEST_F(CaseWindowTest, ACaseOfAnySizeOpensOrIsRefusedWithItsLimit) {
    MainCalvoro& w = start();
    const QString path = casePath("notes.calvoro");
    makeCase(w, false, true, 0, 0, path);
    CaseData d;
    ASSERT_TRUE(readCaseFile(path, d).ok());
    QPlainTextEdit* notes = w.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"));
    const struct {
        const char* name;
        QString text;
        bool shown;
        QTextOption::WrapMode wrap;
    } rows[] = {
        {"a note of one word of 50,000 characters", QString(50000, QLatin1Char('x')), true, QTextOption::WrapAnywhere},
        {"a note of one line of 3 MB", QString(3000000, QLatin1Char('y')), false,
         QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a note of a few lines", QStringLiteral("Review 8\nbody 2: \u00d8 60"), true,
         QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        d.notes = r.text;
        QString error;
        ASSERT_TRUE(writeCaseFile(path, d, error)) << error.toStdString();
        messages.information.clear();
        ASSERT_TRUE(w.openCaseFile(path));
        for (const InformationMessage& m : messages.information)
            EXPECT_FALSE(m.message.contains(w.line(cannotOpenCaseLine))) << m.message.toStdString();
        EXPECT_EQ(notes->isReadOnly(), !r.shown);
        EXPECT_EQ(notes->wordWrapMode(), r.wrap);
        if (r.shown)
            EXPECT_EQ(notes->toPlainText(), r.text);
        else
            EXPECT_TRUE(notes->toPlainText().contains(QLocale().toString(r.text.size())))
                << notes->toPlainText().toStdString();
        settle();
        EXPECT_FALSE(w.isWindowModified());
        // The language switched: the notice follows it.
        if (!r.shown) {
            combo("cboTaal")->setCurrentIndex(1);
            EXPECT_EQ(notes->toPlainText(),
                      languageLine(1, caseNotesTooLongLine).arg(QLocale().toString(r.text.size())));
            combo("cboTaal")->setCurrentIndex(0);
        }
        // Another input changed and saved: the notes go back to the file whole.
        retypeSelected(box("txtFn"), r.shown ? "26" : "27");
        settle();
        EXPECT_TRUE(w.isWindowModified());
        ASSERT_TRUE(w.cases().save());
        CaseData saved;
        ASSERT_TRUE(readCaseFile(path, saved).ok());
        EXPECT_TRUE(saved.notes == r.text) << "notes of " << saved.notes.size() << " characters";
        EXPECT_EQ(saved.inputs.dblFn, r.shown ? 26 : 27);
    }

    const QString large = casePath("large.calvoro");
    writeBytes(large, caseBytes(d) + QByteArray(int(kMaxCaseBytes), ' '));
    messages.information.clear();
    EXPECT_FALSE(w.openCaseFile(large));
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_TRUE(messages.information.first().message.contains(languageLine(0, caseTooLargeLine).arg(16)))
        << messages.information.first().message.toStdString();
    EXPECT_EQ(notes->toPlainText(), rows[2].text);
}

// Values no box of the window can hold, in the settings file or in a case, start no
// calculation: the window starts with the value of a missing key and a case is refused with a
// message naming the value. No run-time error, no error log, no mail, nothing written back.
TEST_F(CaseWindowTest, OutOfRangeValuesInSettingsOrACaseStartNoErrors) {
    writeBytes(settingsPath, "SI=True\r\nFn=-1E+308\r\nRoughnessRa1=-1\r\nSaveSettings=True\r\n");
    MainCalvoro& w = start();
    EXPECT_EQ(box("txtFn")->text(), "10");
    EXPECT_EQ(box("txtRa1")->text(), "0");
    EXPECT_GT(w.session().shownResults(false).p0, 0);

    const QString path = casePath("negative force.calvoro");
    writeBytes(path, R"({"format": "calvoro-case", "version": 1, "dblR11": 0.015, "dblR12": 0.01, "dblR21": 0.02,
        "dblR22": -0.022, "dblE1": 210e9, "dblE2": 200e9, "dblNu1": 0.29, "dblNu2": 0.3, "dblFn": -1})");
    EXPECT_FALSE(w.openCaseFile(path));
    ASSERT_EQ(messages.information.size(), 1);
    EXPECT_TRUE(messages.information.first().message.contains(
        languageLine(0, caseValueOutOfRangeLine).arg(QStringLiteral("dblFn"), QStringLiteral("-1"))))
        << messages.information.first().message.toStdString();
    EXPECT_EQ(box("txtFn")->text(), "10");

    ASSERT_TRUE(w.close());
    EXPECT_TRUE(messages.questions.isEmpty());
    EXPECT_TRUE(folders.errorLog().isEmpty()) << folders.errorLog().toStdString();
    EXPECT_TRUE(folders.opened.isEmpty()) << folders.opened.join(' ').toStdString();
    EXPECT_TRUE(readBytes(settingsPath).contains("\r\nFn=10\r\n"));
}

TEST_F(CaseWindowTest, TitleMarksUnsavedChangesAndClosingAsks) {
    MainCalvoro& w = start();
    const QString base = w.windowTitle();
    EXPECT_EQ(base, "Calvoro 1.0.0 beta");
    const QString path = casePath("Bearing B-12.calvoro");
    makeCase(w, false, true, 0, 0, path);
    settle();
    EXPECT_EQ(w.windowTitle(), "Bearing B-12[*] \u2013 Calvoro 1.0.0 beta");
    EXPECT_FALSE(w.isWindowModified());

    // Typing marks the case; typing the saved value back clears the mark; so do the notes.
    retypeSelected(box("txtFn"), "26");
    settle();
    EXPECT_TRUE(w.isWindowModified());
    retypeSelected(box("txtFn"), "25");
    settle();
    EXPECT_FALSE(w.isWindowModified());
    w.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"))->appendPlainText("more");
    settle();
    EXPECT_TRUE(w.isWindowModified());

    // Cancel keeps the window open and nothing of the closing runs (the settings are not written).
    ASSERT_FALSE(QFile::exists(settingsPath));
    messages.answers = {QuestionAnswer{3, false}};
    EXPECT_FALSE(w.close());
    ASSERT_EQ(messages.questions.size(), 1);
    EXPECT_TRUE(messages.questions.first().prompt.contains("Bearing B-12"));
    EXPECT_EQ(messages.questions.first().buttons, (QStringList{"&Save", "&Discard", "&Cancel"}));
    EXPECT_FALSE(QFile::exists(settingsPath));

    // Save writes the case, then the window closes as always (settings saved).
    messages.answers = {QuestionAnswer{1, false}};
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(QFile::exists(settingsPath));
    CaseData d;
    ASSERT_TRUE(readCaseFile(path, d).ok());
    EXPECT_TRUE(d.notes.endsWith("more"));
    window.reset();

    // Discard closes without writing the case.
    MainCalvoro& again = start();
    ASSERT_TRUE(again.openCaseFile(path));
    retypeSelected(box("txtFn"), "99");
    const QByteArray onDisk = readBytes(path);
    messages.answers = {QuestionAnswer{2, false}};
    EXPECT_TRUE(again.close());
    EXPECT_EQ(readBytes(path), onDisk);
}

// Notes typed while no case is open live nowhere but in the window: closing it (the exit
// button, Escape) or opening a case asks first, as for a case with unsaved changes. Without notes
// nothing is asked.
TEST_F(CaseWindowTest, NotesTypedOutsideACaseAreNeverDroppedWithoutAQuestion) {
    MainCalvoro& w = start();
    auto* notes = w.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"));
    const QString question = w.line(unsavedNotesLine);
    ASSERT_FALSE(question.isEmpty());

    // Cancel, from the window's close and from Escape: the window stays with its notes.
    notes->setPlainText(QStringLiteral("Bearing B-12: check the outer ring."));
    messages.answers = {QuestionAnswer{3, false}, QuestionAnswer{3, false}, QuestionAnswer{3, false}};
    EXPECT_FALSE(w.close());
    w.show();
    QApplication::setActiveWindow(&w);
    notes->setFocus();
    calvoro::testing::sendKey(notes, Qt::Key_Escape, QStringLiteral("\x1b"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isVisible()) << "Escape asked first";
    // Opening a case would replace the notes: asked as well.
    const QString other = casePath("other.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(other, w.cases().currentCase(), error)) << error.toStdString();
    EXPECT_FALSE(w.openCaseFile(other));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Bearing B-12: check the outer ring."));
    ASSERT_EQ(messages.questions.size(), 3);
    for (const QuestionMessage& q : messages.questions) {
        EXPECT_EQ(q.prompt, question);
        EXPECT_EQ(q.buttons, (QStringList{"&Save", "&Discard", "&Cancel"}));
    }

    // Save: the notes go into a case chosen now, then the window closes.
    const QString path = casePath("notes.calvoro");
    w.cases().chooseFile = [path](bool) { return path; };
    messages.answers = {QuestionAnswer{1, false}};
    EXPECT_TRUE(w.close());
    CaseData d;
    ASSERT_TRUE(readCaseFile(path, d).ok());
    EXPECT_EQ(d.notes, QStringLiteral("Bearing B-12: check the outer ring."));
    window.reset();

    // Discard closes; blank notes ask nothing.
    MainCalvoro& again = start();
    again.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"))->setPlainText(QStringLiteral("scratch"));
    messages.questions.clear();
    messages.answers = {QuestionAnswer{2, false}};
    EXPECT_TRUE(again.close());
    EXPECT_EQ(messages.questions.size(), 1);
    window.reset();
    MainCalvoro& blank = start();
    blank.findChild<QPlainTextEdit*>(QStringLiteral("caseNotes"))->setPlainText(QStringLiteral(" \n "));
    messages.questions.clear();
    EXPECT_TRUE(blank.close());
    EXPECT_TRUE(messages.questions.isEmpty());
}

TEST_F(CaseWindowTest, RecentCasesAreTheOnlySettingsAnOpenedCaseChanges) {
    // A settings file from an earlier run, with a key an administrator added by hand.
    start();
    window->close();
    window.reset();
    writeBytes(settingsPath, readBytes(settingsPath) + "UpdateServer=https://updates.example.org/calvoro/\r\n");
    const QStringList before = splitSettingsLines(QString::fromLatin1(readBytes(settingsPath)));

    MainCalvoro& w = start();
    // Blanks, a comma and characters outside Latin-1 in the folder names.
    const QString first = casePath("Lager, B 12 \u00fc\u20ac.calvoro");
    const QString second = casePath("second.calvoro");
    makeCase(w, false, true, 0, 0, first);
    makeCase(w, true, true, 0, 0, second);
    ASSERT_TRUE(w.openCaseFile(first));
    EXPECT_EQ(w.cases().recentCases(), (QStringList{first, second}));

    const QByteArray written = readBytes(settingsPath);
    EXPECT_TRUE(written.endsWith("\r\n"));
    QStringList after = splitSettingsLines(QString::fromLatin1(written));
    // The recent cases lie after the program's keys, before the administrator's, as at exit.
    const int recentAt = static_cast<int>(after.indexOf(QRegularExpression(QStringLiteral("RecentCase1=.*"))));
    ASSERT_GT(recentAt, 0);
    EXPECT_TRUE(after[recentAt - 1].startsWith("FilmSpecificHeat2=")) << after[recentAt - 1].toStdString();
    EXPECT_TRUE(after[recentAt + 2].startsWith("UpdateServer=")) << after[recentAt + 2].toStdString();
    QStringList recent;
    for (const QString& l : after)
        if (l.startsWith("RecentCase"))
            recent << l;
    after.erase(std::remove_if(after.begin(), after.end(), [](const QString& l) { return l.startsWith("RecentCase"); }),
                after.end());
    QStringList expected = before;
    expected.removeAll(QString());
    after.removeAll(QString());
    EXPECT_EQ(after, expected);
    ASSERT_EQ(recent.size(), 2);
    QString value;
    ASSERT_TRUE(GetSettingValue(recent, "RecentCase1", value));
    EXPECT_EQ(QUrl::fromPercentEncoding(value.toLatin1()), first);

    // The recent menu opens a case; a case since deleted is left out.
    QFile::remove(casePath("gone.calvoro"));
    QMenu* menu = get<QToolButton>("recentCasesButton")->menu();
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    QAction* secondEntry = menu->findChild<QAction*>("recentCase_1");
    ASSERT_NE(secondEntry, nullptr);
    secondEntry->trigger();
    EXPECT_EQ(w.cases().path(), QFileInfo(second).absoluteFilePath());
    EXPECT_TRUE(option("optLine")->isChecked());

    // The list survives a restart.
    window->close();
    window.reset();
    MainCalvoro& next = start();
    EXPECT_EQ(next.cases().recentCases(), (QStringList{second, first}));
}

TEST_F(CaseWindowTest, ACaseDroppedOnTheWindowOpens) {
    MainCalvoro& w = start();
    const QString path = casePath("dropped.calvoro");
    makeCase(w, true, true, 0, 0, path);
    window.reset();
    MainCalvoro& fresh = start();

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(casePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fresh, &refused);
    EXPECT_FALSE(refused.isAccepted());

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fresh, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fresh, &drop);
    settle();
    EXPECT_EQ(fresh.cases().path(), QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(option("optLine")->isChecked());
}

// calvoro-cli reads a case the window saved to the numbers the window calculated, from the
// file and from the case written on one line as an input line.
TEST_F(CaseWindowTest, ImperialCaseShowsShortTextsAndKeepsItsExactValues) {
    MainCalvoro& first = start();
    CaseData d = caseFromSession(first.session());
    window.reset();
    d.unitsSI = false;
    d.inputs.dblFn = 1000;
    d.inputs.dblE1 = 206842718795.3; // 30000 ksi, written with fewer digits
    d.inputs.dblR11 = 0.015;
    d.hasSigmaMax1 = true;
    d.sigmaMax1 = 300e6;
    CaseData si = d;
    si.unitsSI = true;
    const QString path = casePath("imperial.calvoro"), siPath = casePath("si.calvoro");
    QString error;
    ASSERT_TRUE(writeCaseFile(path, d, error)) << error.toStdString();
    ASSERT_TRUE(writeCaseFile(siPath, si, error)) << error.toStdString();

    MainCalvoro& w = start();
    ASSERT_TRUE(w.openCaseFile(siPath));
    const RunResults metric = w.session().shownResults(false);
    ASSERT_GT(metric.p0, 0);
    ASSERT_TRUE(w.openCaseFile(path));
    const struct {
        const char* box;
        const char* text;
    } texts[] = {{"txtFn", "224.81"}, {"txtE1", "30000"}, {"txtR11", "0.59055"}, {"txtSigmaMax1", "43511"}};
    for (const auto& t : texts)
        EXPECT_EQ(box(t.box)->text().toStdString(), t.text) << t.box;
    EXPECT_EQ(w.session().inputs().dblFn, 1000);
    EXPECT_EQ(w.session().inputs().dblE1, 206842718795.3);
    EXPECT_EQ(w.session().inputs().dblR11, 0.015);
    const RunResults& imperial = w.session().shownResults(false);
    EXPECT_EQ(imperial.p0, metric.p0) << "the same calculation as in SI";
    EXPECT_EQ(imperial.a, metric.a);
    const QString report = w.MakeTextString();
    EXPECT_TRUE(report.contains("224.81 Lbf")) << report.toStdString();
    EXPECT_FALSE(report.contains("224.808")) << report.toStdString();
    settle();
    EXPECT_FALSE(w.isWindowModified());

    const QString again = casePath("imperial again.calvoro");
    ASSERT_TRUE(w.cases().saveTo(again));
    EXPECT_EQ(readBytes(again), readBytes(path)) << "saved unchanged: the same numbers";
    window.reset();

    const QString pdf = casePath("imperial.pdf");
    const ProgramRun run = runProgram(CALVORO_APP, {"--report", pdf, path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString printed = pdfText(pdf);
    EXPECT_TRUE(printed.contains("224.81")) << printed.left(2000).toStdString();
    EXPECT_FALSE(printed.contains("224.808"));
    EXPECT_FALSE(printed.contains("30000.0000"));
}

// The printed report and calvoro --report hold the report's title and p0 and a as the
// window shows them, in English and Dutch.
TEST_F(CaseWindowTest, CaseControlsFollowTheLanguageAndHaveHelp) {
    start();
    const struct {
        const char* name;
        int line;
    } controls[] = {
        {"openCaseButton", openCaseTipLine},       {"saveCaseButton", saveCaseTipLine},
        {"saveCaseAsButton", saveCaseAsTipLine},   {"recentCasesButton", recentCasesLine},
        {"printReportButton", printReportTipLine}, {"caseNotes", notesTipLine},
    };
    QStringList helpFiles;
    for (const char* language : {"English", "Nederlands"}) {
        QFile f(QStringLiteral(CALVORO_SOURCE_DIR "/help/%1.html").arg(QLatin1String(language)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        helpFiles << QString::fromUtf8(f.readAll());
    }
    for (int language : {1, 0}) {
        combo("cboTaal")->setCurrentIndex(language);
        for (const auto& c : controls) {
            SCOPED_TRACE(c.name);
            QWidget* widget = get<QWidget>(c.name);
            EXPECT_EQ(widget->toolTip(), languageLine(language, c.line));
            const int topic = helpTopicFor(QString::fromLatin1(c.name));
            EXPECT_NE(topic, 0);
            for (const QString& html : helpFiles)
                EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"topic-%1\"></a>").arg(topic)));
        }
        EXPECT_EQ(get<QLabel>("lblPic_14")->text().trimmed(), languageLine(language, notesLine));
    }
}

// A name typed without ".calvoro" in the Save As dialog: the case goes to the name with the
// extension, so the dialog asks before that file is replaced; answering No keeps it.
TEST_F(CaseWindowTest, SaveAsAsksBeforeReplacingTheCaseOfANameTypedWithoutExtension) {
    MainCalvoro& w = start();
    const QString existing = casePath("bearing.calvoro");
    const QByteArray kept("{\"kept\": true}");
    writeBytes(existing, kept);
    bool saved = true;
    EXPECT_TRUE(calvoro::testing::saveAnsweringNoToReplace([&] { saved = w.cases().saveAs(); }, casePath("bearing")));
    EXPECT_FALSE(saved);
    EXPECT_EQ(readBytes(existing), kept);
}

// Help files and the help viewer: every topic the windows open exists in both languages,
// the viewer opens at the topic's anchor, a missing file gives the language's message.
#include "language/languagetable.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/msgbox.h"
#include "support/services.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QMouseEvent>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace calvoro;

namespace {

const QString sourceFolder = QStringLiteral(CALVORO_SOURCE_DIR);

// Top of the line holding a named anchor, in document coordinates; -1 when absent.
qreal anchorTop(QTextDocument* document, const QString& name) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // An empty anchor before a heading becomes the heading block's own format.
        if (block.charFormat().anchorNames().contains(name))
            return document->documentLayout()->blockBoundingRect(block).top();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(name))
                return document->documentLayout()->blockBoundingRect(block).top();
    }
    return -1;
}

// Where a link to href is drawn, in document coordinates; invalid when there is none.
QRectF linkRect(QTextDocument* document, const QString& href) {
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().anchorHref() != href)
                continue;
            const QRectF blockRect = document->documentLayout()->blockBoundingRect(block);
            const QTextLine line = block.layout()->lineForTextPosition(f.position() - block.position());
            const qreal x = line.cursorToX(f.position() - block.position());
            return QRectF(blockRect.left() + x + 1, blockRect.top() + line.y(), 20, line.height());
        }
    return QRectF();
}

void clickAt(QWidget* w, QPoint at) {
    const QPointF global = w->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QCoreApplication::sendEvent(w, &release);
}

class HelpViewer : public ::testing::Test {
protected:
    Services services; // the viewer goes with them
};

} // namespace

TEST(HelpFiles, EveryTopicHasAnAnchorAndText) {
    for (const char* language : {"English", "Nederlands"}) {
        SCOPED_TRACE(language);
        QFile f(helpFilePathFor(sourceFolder, QString::fromLatin1(language)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (int topic : calvoro::kHelpTopics) {
            const QString anchor = QStringLiteral("<a name=\"topic-%1\"></a>").arg(topic);
            const qsizetype at = html.indexOf(anchor);
            ASSERT_GE(at, 0) << "topic " << topic;
            // A heading and a paragraph of text follow the anchor.
            const QRegularExpression body(QStringLiteral("^\\s*<h2>[^<]+</h2>\\s*<(p|ul|table)>"));
            EXPECT_TRUE(body.match(html.mid(at + anchor.size())).hasMatch()) << "topic " << topic;
        }
        // Internal links point at anchors that exist.
        const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\">").arg(target))) << qPrintable(target);
        }
    }
}

// What review found missing or wrong in the help texts, per language and section.
TEST(HelpFiles, SectionsSayWhatTheProgramDoes) {
    struct Case {
        const char* language;
        const char* section; // anchor name
        const char* phrase;
        bool present;
    };
    const Case cases[] = {
        {"Nederlands", "topic-190", "bol in een holle kom", true},
        {"Nederlands", "topic-190", "bol in een bolle kom", false},
        {"English", "topic-120", "each edit of a radius sets both roughness values to 0", true},
        {"English", "topic-120", "a roughness greater than 0 on both bodies sets the lubrication regime back", true},
        {"Nederlands", "topic-120", "maakt elke wijziging van een radius beide ruwheidswaarden 0", true},
        {"Nederlands", "topic-120", "een ruwheid groter dan 0 op beide lichamen zet het smeringsregime terug", true},
        {"English", "limits", "end effects", true},
        {"English", "limits", "Conformal contacts", true},
        {"English", "limits", "Dynamic effects", true},
        {"Nederlands", "limits", "randeffecten", true},
        {"Nederlands", "limits", "Conforme contacten", true},
        {"Nederlands", "limits", "Dynamische effecten", true},
        {"English", "topic-230", "Rq = 1.25 Ra, the ratio of a surface whose heights follow a Gaussian", true},
        {"Nederlands", "topic-230", "Rq = 1,25 Ra, de verhouding voor een oppervlak waarvan de hoogten Gaussisch",
         true},
        {"English", "topic-235", "typical values of the maker's data sheet of Shell Tellus S2 M", true},
        {"Nederlands", "topic-235", "typische waarden uit het gegevensblad van de fabrikant van Shell Tellus S2 M",
         true},
        {"English", "topic-240", "with the tangential force in the same ratio to the normal force", true},
        {"Nederlands", "topic-240", "met de tangenti&euml;le kracht in dezelfde verhouding tot de normaalkracht", true},
        // What the release check contacts, and how to keep it off at start.
        {"English", "network", "<code>Releases/ReleaseCalvoro.txt</code>", true},
        {"English", "network", "<code>AutoCheckUpdates=0</code>", true},
        {"English", "network", "<code>UpdateServer=</code>", true},
        {"Nederlands", "network", "<code>Releases/ReleaseCalvoro.txt</code>", true},
        {"Nederlands", "network", "<code>AutoCheckUpdates=0</code>", true},
        {"Nederlands", "network", "<code>UpdateServer=</code>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.section + ": " + c.phrase);
        QFile f(helpFilePathFor(sourceFolder, QString::fromLatin1(c.language)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString html = QString::fromUtf8(f.readAll());
        html.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const qsizetype start = html.indexOf(QStringLiteral("<a name=\"%1\"></a>").arg(QLatin1String(c.section)));
        ASSERT_GE(start, 0);
        const qsizetype end = html.indexOf(QStringLiteral("<a name="), start + 1);
        const QString section = html.mid(start, end < 0 ? -1 : end - start);
        EXPECT_EQ(section.contains(QString::fromUtf8(c.phrase)), c.present);
    }
}

TEST(HelpFiles, PathByLanguageName) {
    EXPECT_EQ(helpFilePathFor(QStringLiteral("/opt/calvoro"), QStringLiteral("Nederlands")),
              QStringLiteral("/opt/calvoro/help/Nederlands.html"));
    EXPECT_EQ(helpFilePathFor(QStringLiteral("/opt/calvoro/"), QStringLiteral("English")),
              QStringLiteral("/opt/calvoro/help/English.html"));
    // Paths named after the compiled help file find the HTML file.
    EXPECT_EQ(htmlHelpFile(QStringLiteral("/opt/calvoro/help/Nederlands.chm")),
              QStringLiteral("/opt/calvoro/help/Nederlands.html"));
    EXPECT_EQ(htmlHelpFile(QStringLiteral("help/English.CHM")), QStringLiteral("help/English.html"));
    EXPECT_EQ(htmlHelpFile(QStringLiteral("help/English.html")), QStringLiteral("help/English.html"));
}

TEST_F(HelpViewer, OpensAtTheTopicOfTheLanguage) {
    for (const char* language : {"English", "Nederlands"}) {
        SCOPED_TRACE(language);
        const QString path = helpFilePathFor(sourceFolder, QString::fromLatin1(language));
        ASSERT_TRUE(ShowHelpFile(services, path, 0));
        HelpWindow* viewer = helpWindow(services);
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
        auto* browser = viewer->findChild<QTextBrowser*>("txtHelp");
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(browser->source().toLocalFile().endsWith(QStringLiteral("/%1.html").arg(language)));
        EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

        // The last topics lie far down the file: opening one scrolls the viewer there. The
        // path may name the compiled help file.
        ASSERT_TRUE(ShowHelpFile(services, path.left(path.size() - 5) + QStringLiteral(".chm"), 30));
        EXPECT_EQ(helpWindow(services), viewer); // one viewer is reused
        EXPECT_EQ(viewer->currentTopic(), 30);
        EXPECT_GT(browser->verticalScrollBar()->value(), 0);
        ASSERT_TRUE(ShowHelpFile(services, path, 0));
        EXPECT_EQ(browser->verticalScrollBar()->value(), 0);

        // Every topic starts at the top of the viewer, also the last ones of the file.
        for (int topic : calvoro::kHelpTopics) {
            SCOPED_TRACE(topic);
            ASSERT_TRUE(ShowHelpFile(services, path, topic));
            const qreal top = anchorTop(browser->document(), QStringLiteral("topic-%1").arg(topic));
            ASSERT_GE(top, 0);
            EXPECT_NEAR(browser->verticalScrollBar()->value(), top, 1.0);
        }
        CloseAllHelpWindows(services);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed viewer deletes itself
        EXPECT_EQ(helpWindow(services), nullptr);
    }
}

// A click on a contents link scrolls its section to the top of the viewer, also for the last
// section of the file.
TEST_F(HelpViewer, ContentsLinksOpenTheirSectionAtTheTop) {
    for (const char* language : {"English", "Nederlands"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(ShowHelpFile(services, helpFilePathFor(sourceFolder, QString::fromLatin1(language)), 0));
        auto* browser = helpWindow(services)->findChild<QTextBrowser*>("txtHelp");
        ASSERT_NE(browser, nullptr);
        for (const char* target : {"limits", "topic-30", "topic-50"}) {
            SCOPED_TRACE(target);
            browser->verticalScrollBar()->setValue(0);
            const QRectF link = linkRect(browser->document(), QStringLiteral("#") + QLatin1String(target));
            ASSERT_TRUE(link.isValid());
            const QPoint at = link.center().toPoint() - QPoint(0, browser->verticalScrollBar()->value());
            clickAt(browser->viewport(), at);
            const qreal top = anchorTop(browser->document(), QString::fromLatin1(target));
            ASSERT_GE(top, 0);
            EXPECT_NEAR(browser->verticalScrollBar()->value(), top, 1.0);
        }
    }
    CloseAllHelpWindows(services);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HelpViewer, MissingFileShowsTheLanguagesMessage) {
    ScopedMessageRecorder recorder(services);
    EXPECT_FALSE(ShowHelpFile(services, QStringLiteral("/nonexistent/help/English.html"), 50));
    EXPECT_EQ(helpWindow(services), nullptr);

    // The message box's help button looks for the help file next to the program (absent in
    // the test folder) and tells so in the selected language.
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        services.messageBox().languageIndex = [language] { return language; };
        MyMsgbox box(services);
        box.setup({QStringLiteral("Hello there"), false, false, QString(), QString(), false, true});
        box.findChild<QPushButton*>("cmdHelp")->click();
    }
    ASSERT_EQ(recorder.information.size(), 3);
    EXPECT_EQ(recorder.information.at(0).message, QStringLiteral("Could not find the help file."));
    EXPECT_EQ(recorder.information.at(1).message, languageLine(LanguageEnglish, 124));
    EXPECT_EQ(recorder.information.at(2).message, languageLine(LanguageNederlands, 124));
    EXPECT_NE(recorder.information.at(1).message, recorder.information.at(2).message);
    EXPECT_FALSE(recorder.information.at(2).split);
    EXPECT_FALSE(recorder.information.at(2).help);
}

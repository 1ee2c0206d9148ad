// The help viewer: a text browser over the language's HTML help file.
#include "support/helpwindow.h"

#include "settings/programpaths.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVBoxLayout>

namespace calvoro {

QString helpFilePathFor(const QString& programFolder, const QString& languageName) {
    return helpFilePath(programFolder, languageName);
}

QString helpFilePathForLanguage(const QString& languageName) {
    return helpFilePathFor(QCoreApplication::applicationDirPath(), languageName);
}

QString htmlHelpFile(const QString& helpFilePath) {
    if (helpFilePath.endsWith(QLatin1String(".chm"), Qt::CaseInsensitive))
        return helpFilePath.left(helpFilePath.size() - 4) + QStringLiteral(".html");
    return helpFilePath;
}

bool ShowHelpFile(Services& services, const QString& helpFilePathIn, int topic, QWidget* owner,
                  const QString& missingFileText) {
    const QString helpFilePath = htmlHelpFile(helpFilePathIn);
    if (!QFileInfo(helpFilePath).isFile()) {
        DisplayMessageBox(services,
                          missingFileText.isEmpty() ? QStringLiteral("Could not find the help file.") : missingFileText,
                          false, false, QString(), QString(), false, false, owner);
        return false;
    }
    QPointer<HelpWindow>& viewer = services.help().window;
    if (!viewer) {
        // Owned by no window: it outlives the box that opened it, like a separate viewer.
        viewer = new HelpWindow(services, nullptr);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Shown first: the topic is scrolled to the top of the viewer's laid-out page.
    viewer->show();
    viewer->showTopic(helpFilePath, topic);
    viewer->raise();
    viewer->activateWindow();
    return true;
}

void CloseAllHelpWindows(Services& services) {
    if (HelpWindow* viewer = services.help().window)
        viewer->close();
}

HelpWindow* helpWindow(Services& services) {
    return services.help().window.data();
}

HelpWindow::HelpWindow(Services& services, QWidget* owner)
    : QDialog(owner, Qt::Window), txtHelp(new QTextBrowser(this)), m_services(services) {
    setObjectName(QStringLiteral("frmHelp"));
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Links are followed here: a contents link scrolls its section to the top like a topic, and an
    // address of the web goes to the desktop, which says so when nothing can open it.
    txtHelp->setOpenLinks(false);
    connect(txtHelp, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { followLink(link); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    setWindowTitle(QStringLiteral("Calvoro - Help"));
    resize(720, 640);
}

void HelpWindow::showTopic(const QString& helpFilePath, int topic) {
    const QString absolute = QFileInfo(helpFilePath).absoluteFilePath();
    if (absolute != m_file) {
        txtHelp->setSource(QUrl::fromLocalFile(absolute));
        m_file = absolute;
    }
    m_topic = topic > 0 ? topic : 0;
    if (m_topic > 0)
        scrollToSection(QStringLiteral("topic-%1").arg(m_topic));
    else
        txtHelp->verticalScrollBar()->setValue(0);
}

void HelpWindow::scrollToSection(const QString& anchor) {
    // Room below the last line, so that a section near the end of the file also starts at the
    // top of the viewer instead of halfway down, under the end of the section before it.
    QTextFrame* root = txtHelp->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const int room = txtHelp->viewport()->height();
    if (format.bottomMargin() != room) {
        format.setBottomMargin(room);
        root->setFrameFormat(format);
    }
    txtHelp->scrollToAnchor(anchor);
}

void HelpWindow::followLink(const QUrl& link) {
    const bool sameFile = link.isRelative()
                              ? link.path().isEmpty()
                              : link.isLocalFile() && QFileInfo(link.toLocalFile()).absoluteFilePath() == m_file;
    if (sameFile) {
        if (link.fragment().isEmpty())
            txtHelp->verticalScrollBar()->setValue(0);
        else
            scrollToSection(link.fragment());
        return;
    }
    OpenDocument(m_services, link.isLocalFile() ? link.toLocalFile() : link.toString(QUrl::FullyEncoded));
}

} // namespace calvoro

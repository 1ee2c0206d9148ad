/*
 * Builds the maker's web, donation and mail addresses from one base address, and wires the bottom
 * strip's controls to open them. SetupLinks connects each control that is present to its _Click
 * function, which hands the address to OpenDocument. The release-notes button instead reads the
 * Latin-1 notes from the resources and passes them to ShowReleaseNotes. The Dutch choice is read
 * through the dutch callback at each click, not at setup, so a later language change still reaches
 * the links.
 */
#include "support/links.h"

#include "language/programaddresses.h"
#include "support/errorlog.h"
#include "support/msgbox.h"
#include "support/services.h"
#include "support/shell.h"
#include "support/updatecheck.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace calvoro {

namespace {

QString website() {
    QString base = QString::fromLatin1(makerWebsite);
    // Adds a slash only when one is missing, so both "x" and "x/" give "x/". The paths appended
    // later then never run into the last name.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

// lblTamrik is a label: its click comes from the mouse release.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
    // Acts on the left button's release but never consumes the event. QObject::eventFilter returns
    // false, so the label still receives it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_action();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

QString websiteAddress(bool dutch) {
    return dutch ? website() : website() + QStringLiteral("en-2/");
}

QString donationAddress(bool dutch) {
    return website() +
           (dutch ? QStringLiteral("toolkit-mechanische-berekeningen/hertze-contacten-berekenen/#Donatie")
                  : QStringLiteral("toolkit-mechanical-calculations/hertz-contact-stress-calculations/#Donation"));
}

QString defaultReleaseServer() {
    return website();
}

QString supportMailLink(const ErrorLogEnvironment& env) {
    return mailLink(supportMailAddress(env));
}

bool picWWW_Click(Services& services, bool dutch) {
    return OpenDocument(services, websiteAddress(dutch));
}

bool cmdDonate_Click(Services& services, bool dutch) {
    return OpenDocument(services, donationAddress(dutch));
}

bool picMail_Click(Services& services) {
    return OpenDocument(services, supportMailLink(services.errorLog()));
}

QString releaseNotesText() {
    QFile f(QStringLiteral(":/notes/RELNOTES.txt"));
    // An unreadable resource gives an empty string, not an error.
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

void picRelNotes_Click(Services& services, QWidget* owner) {
    ShowReleaseNotes(services, releaseNotesText(), owner);
}

void SetupLinks(Services& services, const LinkControls& c) {
    Services* s = &services;
    const std::function<bool()> dutch = c.dutch;
    // An empty dutch callback counts as English; it is called at click time.
    auto isDutch = [dutch] { return dutch && dutch(); };
    if (QAbstractButton* b = c.picWWW) {
        b->setCursor(Qt::PointingHandCursor);
        QObject::connect(b, &QAbstractButton::clicked, b, [s, isDutch] { picWWW_Click(*s, isDutch()); });
    }
    if (QAbstractButton* b = c.picMail) {
        b->setCursor(Qt::PointingHandCursor);
        QObject::connect(b, &QAbstractButton::clicked, b, [s] { picMail_Click(*s); });
    }
    if (QAbstractButton* b = c.cmdDonate)
        QObject::connect(b, &QAbstractButton::clicked, b, [s, isDutch] { cmdDonate_Click(*s, isDutch()); });
    if (QAbstractButton* b = c.picRelNotes) {
        QWidget* owner = c.window;
        QObject::connect(b, &QAbstractButton::clicked, b, [s, owner] { picRelNotes_Click(*s, owner); });
    }
    if (QLabel* l = c.lblTamrik) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(new ClickFilter(l, [s] { picMail_Click(*s); }));
    }
}

} // namespace calvoro

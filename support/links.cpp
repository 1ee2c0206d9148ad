#include "support/links.h"

// The maker's addresses and the error log's support-mail setting cannot share a translation unit
// (both name supportMailAddress): the website lives here, the mail link in updatecheck.cpp.

#include "language/languagetable.h"
#include "language/programaddresses.h"
#include "support/updatecheck.h"
#include "support/msgbox.h"
#include "support/shell.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace calvoro {

namespace {

QString website() {
    QString base = QString::fromLatin1(makerWebsite);
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

bool dutchSelected(QWidget& w) {
    const QComboBox* taal = w.findChild<QComboBox*>(QStringLiteral("cboTaal"));
    return taal && languageIndexForName(taal->currentText()) == LanguageNederlands;
}

// lblTamrik is a label: its click comes from the mouse release.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action) : QObject(parent), m_action(std::move(action)) {}

protected:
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

bool picWWW_Click(bool dutch) {
    return OpenDocument(websiteAddress(dutch));
}

bool cmdDonate_Click(bool dutch) {
    return OpenDocument(donationAddress(dutch));
}

bool picMail_Click() {
    return OpenDocument(supportMailLink());
}

QString releaseNotesText() {
    QFile f(QStringLiteral(":/notes/RELNOTES.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

void picRelNotes_Click(QWidget* owner) {
    ShowReleaseNotes(releaseNotesText(), owner);
}

void SetupLinks(QWidget& w) {
    auto button = [&w](const char* name) { return w.findChild<QAbstractButton*>(QLatin1String(name)); };
    if (QAbstractButton* b = button("picWWW")) {
        b->setCursor(Qt::PointingHandCursor);
        QObject::connect(b, &QAbstractButton::clicked, &w, [&w] { picWWW_Click(dutchSelected(w)); });
    }
    if (QAbstractButton* b = button("picMail")) {
        b->setCursor(Qt::PointingHandCursor);
        QObject::connect(b, &QAbstractButton::clicked, &w, [] { picMail_Click(); });
    }
    if (QAbstractButton* b = button("cmdDonate"))
        QObject::connect(b, &QAbstractButton::clicked, &w, [&w] { cmdDonate_Click(dutchSelected(w)); });
    if (QAbstractButton* b = button("picRelNotes"))
        QObject::connect(b, &QAbstractButton::clicked, &w, [&w] { picRelNotes_Click(&w); });
    if (QLabel* l = w.findChild<QLabel*>(QStringLiteral("lblTamrik"))) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(new ClickFilter(l, [] { picMail_Click(); }));
    }
}

} // namespace calvoro

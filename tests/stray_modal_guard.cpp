// The widget tests' guard against a modal window left open.
#include "stray_modal_guard.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

StrayModalGuard::StrayModalGuard(int intervalMs) {
    if (intervalMs <= 0)
        return;
    QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
    m_timer.start(intervalMs);
}

void StrayModalGuard::look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal != m_seen) {
        m_seen = modal;
        return;
    }
    m_seen = nullptr;
    ADD_FAILURE() << "a modal window was left open: " << describe(modal);
    // done() ends the dialog's exec() even where close() is refused (a message box without an
    // Escape button ignores it).
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
    if (modal->isVisible())
        modal->hide();
}

std::string StrayModalGuard::describe(QWidget* window) {
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts << label->text();
    return QStringLiteral("%1 '%2', title \"%3\", text \"%4\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->objectName(), window->windowTitle(),
             texts.join(QStringLiteral(" | ")))
        .toStdString();
}

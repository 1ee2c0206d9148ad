// The main window's validity warnings: shown once in the warning strip below the button strip,
// silenced by "Don't show again" and brought back by "Reset pop-ups". Errors the user must
// acknowledge still come in message boxes.
#include "language/languagetable.h"
#include "mainwindow/maincalvoro.h"
#include "mainwindow/settingspanel.h"
#include "mainwindow/warningstrip.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace calvoro {

void MainCalvoro::buildWarningStrip() {
    m_warningStrip = new WarningStrip(this);
    // Below the button strip: when it appears, nothing the user may be about to click moves.
    for (QBoxLayout* column : findChildren<QBoxLayout*>()) {
        const int at = column->indexOf(prmButton);
        if (at >= 0) {
            column->insertWidget(at + 1, m_warningStrip);
            break;
        }
    }
    connect(m_warningStrip, &WarningStrip::dontShowAgainTicked, this, [this] { setDontShowAgain(true); });
    // A warning must be seen, also where the panels scroll on a small screen.
    connect(m_warningStrip, &WarningStrip::warningShown, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (m_scroll && m_warningStrip->isVisible())
                m_scroll->ensureWidgetVisible(m_warningStrip, 0, 0);
        });
    });
}

void MainCalvoro::showWarningOnce(bool& shown, int languageLine, WarningGroup group) {
    showWarning(shown, line(languageLine), languageLine, group, QString(), {});
}

void MainCalvoro::showWarningOnce(bool& shown, const QString& text, WarningGroup group, const QString& linkText,
                                  const std::function<void()>& action) {
    showWarning(shown, text, -1, group, linkText, action);
}

void MainCalvoro::showWarning(bool& shown, const QString& text, int languageLine, WarningGroup group,
                              const QString& linkText, const std::function<void()>& action) {
    if (shown) {
        // Still shown: its text follows a switch of language or units.
        m_warningStrip->update(&shown, text, languageLine);
        return;
    }
    if (bDontShowAgain)
        return;
    shown = true;
    m_warningStrip->add({&shown, static_cast<int>(group), languageLine, text, linkText, action});
}

void MainCalvoro::sweepWarnings() {
    m_warningStrip->sweep();
}

void MainCalvoro::setDontShowAgain(bool dontShowAgain) {
    bDontShowAgain = dontShowAgain;
    m_settingsPanel->showResetPopUps(dontShowAgain);
    // The warnings shown were seen; the strip goes with them.
    if (dontShowAgain && m_warningStrip)
        m_warningStrip->dismiss();
}

} // namespace calvoro

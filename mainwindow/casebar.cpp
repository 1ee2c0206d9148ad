/*
 * Builds the case bar's notes panel and its five tool buttons, turns their clicks and note edits
 * into signals, and takes texts, tips and the recent menu back in. makeNotesPanel and makeButtons
 * must run before any other method, because the others use the controls those two create. Notes
 * are shown through showNotes, which keeps shown text from coming back as an edit.
 */
#include "mainwindow/casebar.h"

#include "mainwindow/panelframe.h"
#include "mainwindow/widgetmaking.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextOption>
#include <QToolButton>

namespace calvoro {

using namespace widgetmaking;

CaseBar::CaseBar(QObject* parent) : QObject(parent) {}

PanelFrame* CaseBar::makeNotesPanel(QWidget* parent) {
    // Notes of the case: free text kept in the case file and printed in the report.
    prmNotes = new PanelFrame(QStringLiteral("prmNotes"), 14, QStringLiteral("Notes"), false, parent);
    auto* v = column(prmNotes);
    caseNotes = new QPlainTextEdit(prmNotes);
    caseNotes->setObjectName(QStringLiteral("caseNotes"));
    caseNotes->setTabChangesFocus(true);
    // Four text lines plus 12 pixels for the frame: a line spacing of 16 gives a box 76 pixels
    // high.
    caseNotes->setFixedHeight(caseNotes->fontMetrics().lineSpacing() * 4 + 12);
    v->addWidget(caseNotes);
    // Every change, typed or pasted, sends the whole text, so a listener always gets the full
    // notes.
    connect(caseNotes, &QPlainTextEdit::textChanged, this, [this] { emit notesEdited(caseNotes->toPlainText()); });
    return prmNotes;
}

QList<QToolButton*> CaseBar::makeButtons(QWidget* strip) {
    openCaseButton = makePicButton(strip, "openCaseButton");
    saveCaseButton = makePicButton(strip, "saveCaseButton");
    saveCaseAsButton = makePicButton(strip, "saveCaseAsButton");
    recentCasesButton = makePicButton(strip, "recentCasesButton");
    // With an instant popup a click opens the menu at once, which is why the recent button has no
    // clicked connection below.
    recentCasesButton->setPopupMode(QToolButton::InstantPopup);
    printReportButton = makePicButton(strip, "printReportButton");
    connect(openCaseButton, &QToolButton::clicked, this, &CaseBar::openRequested);
    connect(saveCaseButton, &QToolButton::clicked, this, &CaseBar::saveRequested);
    connect(saveCaseAsButton, &QToolButton::clicked, this, &CaseBar::saveAsRequested);
    connect(printReportButton, &QToolButton::clicked, this, &CaseBar::printRequested);
    return buttons();
}

QList<QToolButton*> CaseBar::buttons() const {
    return {openCaseButton, saveCaseButton, saveCaseAsButton, recentCasesButton, printReportButton};
}

QString CaseBar::notes() const {
    return caseNotes->toPlainText();
}

void CaseBar::showNotes(const QString& text, bool readOnly, bool wrapAnywhere) {
    // Until the end of this function textChanged is blocked, so setting the text does not emit
    // notesEdited.
    const QSignalBlocker block(caseNotes);
    caseNotes->setReadOnly(readOnly);
    // The wrap mode before the text: each lays the text out anew.
    caseNotes->setWordWrapMode(wrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    caseNotes->setPlainText(text);
}

void CaseBar::setRecentMenu(QMenu* menu) {
    recentCasesButton->setMenu(menu);
}

void CaseBar::setSaveTip(const QString& tip) {
    saveCaseButton->setToolTip(tip);
}

void CaseBar::setTexts(const CaseBarTexts& t) {
    openCaseButton->setToolTip(t.open);
    saveCaseButton->setToolTip(t.save);
    saveCaseAsButton->setToolTip(t.saveAs);
    recentCasesButton->setToolTip(t.recent);
    printReportButton->setToolTip(t.print);
    caseNotes->setToolTip(t.notes);
    // The panel may have no title label, in which case only the tooltips change; the spaces pad
    // the title, and adjustSize fits the label to the new text.
    if (QLabel* title = prmNotes->titleLabel()) {
        title->setText(QLatin1Char(' ') + t.notesTitle + QLatin1Char(' '));
        title->adjustSize();
    }
}

} // namespace calvoro

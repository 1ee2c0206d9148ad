#pragma once
// The case bar of the main window: the case buttons of the button strip (open, save, save as,
// the recent cases, print) and the notes panel. A view: it shows what it is given and reports
// what the user asks for; the case controller decides what that means for the case.
#include <QList>
#include <QObject>
#include <QString>

class QMenu;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace calvoro {

class PanelFrame;

// The tool tips and the notes panel's title, in the window's language.
struct CaseBarTexts {
    QString open, save, saveAs, recent, print, notes, notesTitle;
};

class CaseBar : public QObject {
    Q_OBJECT
public:
    explicit CaseBar(QObject* parent);

    // The notes panel, made where the window's right column places it (its place in the focus
    // chain follows from when it is made).
    PanelFrame* makeNotesPanel(QWidget* parent);
    // The five buttons in the button strip's order: open, save, save as, recent, print.
    QList<QToolButton*> makeButtons(QWidget* strip);
    QList<QToolButton*> buttons() const;

    // The notes as typed in the box.
    QString notes() const;
    // Shows `text` without reporting it as typed; a read-only box holds a notice instead of
    // notes too long to lay out, and a word longer than a line is wrapped anywhere.
    void showNotes(const QString& text, bool readOnly, bool wrapAnywhere);
    void setRecentMenu(QMenu* menu);
    // The save button's tip names the case file it saves into.
    void setSaveTip(const QString& tip);
    void setTexts(const CaseBarTexts& texts);

signals:
    void openRequested();
    void saveRequested();
    void saveAsRequested();
    void printRequested();
    // The user changed the notes.
    void notesEdited(const QString& notes);

private:
    PanelFrame* prmNotes = nullptr;
    QPlainTextEdit* caseNotes = nullptr;
    QToolButton *openCaseButton = nullptr, *saveCaseButton = nullptr, *saveCaseAsButton = nullptr,
                *recentCasesButton = nullptr, *printReportButton = nullptr;
};

} // namespace calvoro

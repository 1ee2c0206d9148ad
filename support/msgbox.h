#pragma once
// The program's own message windows: MyMsgbox, an information box with an OK button and
// optional extras, shown through DisplayMessageBox; and frmMsgBox, a question box with a
// free row of buttons that returns the 1-based number of the button pressed (0 when closed).
//
// Test hook: install a MessagePresenter (e.g. MessageRecorder, or ScopedMessageRecorder for
// the scope of a test) with Services::setMessagePresenter(). While one is installed,
// DisplayMessageBox and MsgBox::msg / MsgBox::MsgCstm build no window: they hand the message to
// the presenter, which records it and, for questions, returns the prepared answer. Without a
// presenter the real modal windows are shown.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace calvoro {

class Services;

// What the message windows need from the program around them. Every member may stay empty.
struct MessageBoxServices {
    // Language box index (0 English, 1 Nederlands): the captions "Message"/"Bericht" and
    // "Don't ask me again"/"Niet opnieuw vragen". Empty means English.
    std::function<int()> languageIndex;
    // "Don't show again" ticked or cleared: the main window's bDontShowAgain and its
    // cmdReset button follow it.
    std::function<void(bool dontShowAgain)> dontShowAgainChanged;
    // Opens a help topic (the help button of MyMsgbox shows topic 30); empty: the help
    // window on help/<language>.html next to the program.
    std::function<void(int topic)> showHelpTopic;
    // Writes a trapped error of the message windows to the error log; empty: WriteErrorLog.
    std::function<void(const QString& callerText)> writeErrorLog;
    // The window that set the functions above; it clears them when it goes, unless another
    // window has set its own since.
    const void* owner = nullptr;
};
// The link of MyMsgbox opens its folder through OpenDocument (support/shell.h), whose
// hook tests replace.

// An information message as DisplayMessageBox received it.
struct InformationMessage {
    QString message;
    bool split = false;
    bool link = false;
    QString linkText;
    QString folder; // as given; empty means the documents folder
    bool showDontShowAgain = false;
    bool help = false;
};

// A question as MsgBox::msg or MsgBox::MsgCstm received it.
struct QuestionMessage {
    QString prompt;
    QString title;
    int icon = 0; // MsgIcon: 0 none, 1 warning, 2 information, 3 error, 4 question
    int defaultButton = 1;
    bool showDontAsk = false;
    QStringList buttons; // captions, already chosen for msg's Buttons value
};

struct QuestionAnswer {
    int button = 0; // 1-based; 0 = closed without pressing a button
    bool dontAsk = false;
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual void showInformation(const InformationMessage& message) = 0;
    virtual QuestionAnswer askQuestion(const QuestionMessage& question) = 0;
    virtual void showReleaseNotes(const QString& notes) { Q_UNUSED(notes) }
};

// Records every message; questions get the queued answers in order, then defaultAnswer.
class MessageRecorder : public MessagePresenter {
public:
    void showInformation(const InformationMessage& message) override { information.append(message); }
    QuestionAnswer askQuestion(const QuestionMessage& question) override;
    void showReleaseNotes(const QString& notes) override { releaseNotes.append(notes); }

    QList<InformationMessage> information;
    QList<QuestionMessage> questions;
    QStringList releaseNotes;
    QList<QuestionAnswer> answers;
    QuestionAnswer defaultAnswer;
};

// Installs a MessageRecorder in the services for its lifetime and restores the previous presenter.
class ScopedMessageRecorder : public MessageRecorder {
public:
    explicit ScopedMessageRecorder(Services& services);
    ~ScopedMessageRecorder() override;
    ScopedMessageRecorder(const ScopedMessageRecorder&) = delete;
    ScopedMessageRecorder& operator=(const ScopedMessageRecorder&) = delete;

private:
    Services& m_services;
    MessagePresenter* m_previous;
};

// The text MyMsgbox shows for a message: with split, a line break after the first blank at
// or after the middle (position len / 2, rounded); without such a blank the text starts with
// a line break. CR LF pairs of the message become plain line breaks.
QString splitMessageText(const QString& message, bool split);

// Shows an information message in MyMsgbox, modally. An empty message shows nothing.
// link shows lblGotoFolder with linkText, opening folder (the documents folder when empty);
// showDontShowAgain shows chkDontShowAgain; help shows cmdHelp (help topic 30).
void DisplayMessageBox(Services& services, const QString& message, bool split = false, bool link = false,
                       const QString& linkText = QString(), const QString& folder = QString(),
                       bool showDontShowAgain = false, bool help = false, QWidget* owner = nullptr);

// Shows the release notes in MyMsgbox's release-notes view (caption "Release notes"), modally.
// `title` names another text shown this way (the error log); empty: "Release notes".
void ShowReleaseNotes(Services& services, const QString& notes, QWidget* owner = nullptr,
                      const QString& title = QString());

// The information box (objectName "MyMsgbox"). Built by DisplayMessageBox; tests may build
// one with setup() and inspect it without showing it modally.
class MyMsgbox : public QDialog {
    Q_OBJECT
public:
    explicit MyMsgbox(Services& services, QWidget* owner = nullptr);
    // Lays the box out for a message (everything DisplayMessageBox does before showing it).
    void setup(const InformationMessage& message);
    // Release-notes view: only txtRelNotes, fixed-pitch, holding the notes.
    void setupReleaseNotes(const QString& notes);

    QString sMap; // the folder the link opens

    QLabel* lblMsgBox;
    QLabel* lblGotoFolder;
    QCheckBox* chkDontShowAgain;
    QPushButton* cmdOK;
    QPushButton* cmdHelp;
    QPlainTextEdit* txtRelNotes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gotoFolder();
    int px(int twips) const;
    int tw(int pixels) const;

    Services& m_services;
};

// The question box (objectName "frmMsgBox"): one box per question.
class MsgBox : public QDialog {
    Q_OBJECT
public:
    explicit MsgBox(Services& services, QWidget* owner = nullptr);

    // Buttons: 1 "Ok|Cancel", 2 "Abort|Retry|Ignore", 3 "Yes|No|Cancel", 4 "Yes|No",
    // 5 "Retry|Cancel", anything else "Ok". Returns g_lBtnClicked.
    int msg(const QString& Promt, int Buttons = 0, const QString& Title = QString(), int MsgIcon = 0,
            int DefaultBtn = 1, bool ShowDontAsk = false);
    // The same with the captions given. Returns g_lBtnClicked.
    int MsgCstm(const QString& Promt, const QString& Title, int MsgIcon, int DefaultBtn, bool ShowDontAsk,
                const QStringList& btnText);

    // Lays the box out (steps before showing it) without showing it; for tests.
    void setup(const QuestionMessage& question);
    static QStringList buttonCaptions(int Buttons);

    // Results, readable after the box closed.
    qint32 g_lBtnClicked = 0; // 1-based button pressed; 0 when closed otherwise
    bool g_bDontAsk = false;  // chkDontAsk was ticked when a button was pressed

    QLabel* lblMsg;
    QLabel* picIcon;
    QCheckBox* chkDontAsk;
    QList<QPushButton*> btnAction; // objectNames btnAction_0, btnAction_1, ...

private:
    int ask(const QuestionMessage& question);
    void clearButtons();
    int px(int twips) const;
    int tw(int pixels) const;

    Services& m_services;
};

} // namespace calvoro

// The program's own message windows (first version: presenter hook and simple layout).
#include "support/msgbox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace calvoro {

namespace {
MessagePresenter* g_presenter = nullptr;
}

MessageBoxServices& messageBoxServices() {
    static MessageBoxServices services;
    return services;
}

QuestionAnswer MessageRecorder::askQuestion(const QuestionMessage& question) {
    questions.append(question);
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

MessagePresenter* setMessagePresenter(MessagePresenter* presenter) {
    MessagePresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

MessagePresenter* messagePresenter() {
    return g_presenter;
}

QString splitMessageText(const QString& message, bool split) {
    if (!split)
        return message;
    const int middle = (message.size() + 1) / 2;
    const int blank = message.indexOf(QLatin1Char(' '), middle);
    if (blank < 0)
        return QStringLiteral("\n") + message;
    return message.left(blank + 1) + QStringLiteral("\n") + message.mid(blank + 1);
}

void DisplayMessageBox(const QString& message, bool split, bool link, const QString& linkText, const QString& folder,
                       bool showDontShowAgain, bool help, QWidget* owner) {
    if (message.isEmpty())
        return;
    InformationMessage m{message, split, link, linkText, folder, showDontShowAgain, help};
    if (g_presenter) {
        g_presenter->showInformation(m);
        return;
    }
    MyMsgbox box(owner);
    box.setup(m);
    box.exec();
}

MyMsgbox::MyMsgbox(QWidget* owner)
    : QDialog(owner), lblMsgBox(new QLabel(this)), lblGotoFolder(new QLabel(this)),
      chkDontShowAgain(new QCheckBox(QStringLiteral("Don't &show again"), this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)), cmdHelp(new QPushButton(QStringLiteral("&Help"), this)),
      txtRelNotes(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("MyMsgbox"));
    lblMsgBox->setObjectName(QStringLiteral("lblMsgBox"));
    lblGotoFolder->setObjectName(QStringLiteral("lblGotoFolder"));
    chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    txtRelNotes->setObjectName(QStringLiteral("txtRelNotes"));
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w :
         {static_cast<QWidget*>(lblMsgBox), static_cast<QWidget*>(lblGotoFolder), static_cast<QWidget*>(txtRelNotes),
          static_cast<QWidget*>(chkDontShowAgain), static_cast<QWidget*>(cmdHelp), static_cast<QWidget*>(cmdOK)})
        layout->addWidget(w);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void MyMsgbox::setup(const InformationMessage& message) {
    lblMsgBox->setText(splitMessageText(message.message, message.split));
    lblGotoFolder->setText(message.linkText);
    lblGotoFolder->setVisible(message.link);
    chkDontShowAgain->setVisible(message.showDontShowAgain);
    cmdHelp->setVisible(message.help);
    txtRelNotes->hide();
    sMap = message.folder;
}

void MyMsgbox::setupReleaseNotes(const QString& caption, const QString& notes) {
    setWindowTitle(caption);
    txtRelNotes->setPlainText(notes);
    txtRelNotes->show();
}

bool MyMsgbox::eventFilter(QObject* watched, QEvent* event) {
    return QDialog::eventFilter(watched, event);
}

void MyMsgbox::gotoFolder() {}

MsgBox::MsgBox(QWidget* owner)
    : QDialog(owner), lblMsg(new QLabel(this)), picIcon(new QLabel(this)),
      chkDontAsk(new QCheckBox(QStringLiteral("Don't ask me again"), this)) {
    setObjectName(QStringLiteral("frmMsgBox"));
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    picIcon->setObjectName(QStringLiteral("picIcon"));
    chkDontAsk->setObjectName(QStringLiteral("chkDontAsk"));
}

QStringList MsgBox::buttonCaptions(int Buttons) {
    switch (Buttons) {
    case 1:
        return {QStringLiteral("Ok"), QStringLiteral("Cancel")};
    case 2:
        return {QStringLiteral("Abort"), QStringLiteral("Retry"), QStringLiteral("Ignore")};
    case 3:
        return {QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel")};
    case 4:
        return {QStringLiteral("Yes"), QStringLiteral("No")};
    case 5:
        return {QStringLiteral("Retry"), QStringLiteral("Cancel")};
    default:
        return {QStringLiteral("Ok")};
    }
}

int MsgBox::msg(const QString& Promt, int Buttons, const QString& Title, int MsgIcon, int DefaultBtn,
                bool ShowDontAsk) {
    return ask(QuestionMessage{Promt, Title, MsgIcon, DefaultBtn, ShowDontAsk, buttonCaptions(Buttons)});
}

int MsgBox::MsgCstm(const QString& Promt, const QString& Title, int MsgIcon, int DefaultBtn, bool ShowDontAsk,
                    const QStringList& btnText) {
    return ask(QuestionMessage{Promt, Title, MsgIcon, DefaultBtn, ShowDontAsk, btnText});
}

void MsgBox::setup(const QuestionMessage& question) {
    g_lBtnClicked = 0;
    g_bDontAsk = false;
    lblMsg->setText(question.prompt);
    clearButtons();
    for (int i = 0; i < question.buttons.size(); ++i) {
        auto* b = new QPushButton(question.buttons.at(i), this);
        b->setObjectName(QStringLiteral("btnAction_%1").arg(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            g_lBtnClicked = i + 1;
            g_bDontAsk = chkDontAsk->isChecked();
            accept();
        });
        btnAction.append(b);
    }
    chkDontAsk->setVisible(question.showDontAsk);
}

int MsgBox::ask(const QuestionMessage& question) {
    if (g_presenter) {
        const QuestionAnswer a = g_presenter->askQuestion(question);
        g_lBtnClicked = a.button;
        g_bDontAsk = a.dontAsk;
        return g_lBtnClicked;
    }
    setup(question);
    exec();
    return g_lBtnClicked;
}

void MsgBox::clearButtons() {
    qDeleteAll(btnAction);
    btnAction.clear();
}

} // namespace calvoro

// The program's own message windows. Their layout is worked out in twips (1/1440 inch),
// the unit the box sizes were chosen in, and converted to pixels with the window's DPI.
// The design widths and heights include the window frame; the client area is smaller by
// frameWidthTwips and frameHeightTwips.
#include "support/msgbox.h"

#include "language/english/linenames.h"
#include "language/languagetable.h"
#include "support/errorlog.h"
#include "support/helptopics.h"
#include "support/helpwindow.h"
#include "support/services.h"
#include "support/shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <algorithm>
#include <exception>
#include <vector>

namespace calvoro {

namespace {

constexpr int frameWidthTwips = 60;   // both borders
constexpr int frameHeightTwips = 450; // caption bar and borders
constexpr int buttonHeightTwips = 375;
constexpr int okWidthTwips = 1215;
const QColor lightBlue(216, 228, 248);

// Returns 0 when no language callback is set. Index 1 picks the Dutch captions in the constructors
// below.
int currentLanguage(Services& services) {
    const auto& f = services.messageBox().languageIndex;
    return f ? f() : 0;
}

// Window background and plain controls in the program's light blue; labels keep theirs.
void colourBox(QWidget* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::Window, lightBlue);
    p.setColor(QPalette::Button, lightBlue);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    box->setPalette(p);
    box->setAutoFillBackground(true);
}

// Centres on the owner's frame only while the owner is visible, otherwise on the available area of
// the box's screen. With neither, the box stays put. It uses the box's current size, so it runs
// after setFixedSize.
void centreOn(QWidget* box, QWidget* owner) {
    QRect area;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* s = box->screen())
        area = s->availableGeometry();
    if (area.isValid())
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
}

QWidget* defaultOwner(QWidget* owner) {
    return owner ? owner : QApplication::activeWindow();
}

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Falls back to the primary screen, then to 1024 pixels when no screen is known at all.
int screenWidthPixels(const QWidget* w) {
    const QScreen* s = w->screen();
    if (!s)
        s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().width() : 1024;
}

} // namespace

// Records every question and replies with the queued answers in order. Once they run out, each
// further question gets defaultAnswer.
QuestionAnswer MessageRecorder::askQuestion(const QuestionMessage& question) {
    questions.append(question);
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

// Installs itself as the presenter for its lifetime and puts back the previous presenter when
// destroyed, so recorders can nest.
ScopedMessageRecorder::ScopedMessageRecorder(Services& services)
    : m_services(services), m_previous(services.setMessagePresenter(this)) {}

ScopedMessageRecorder::~ScopedMessageRecorder() {
    m_services.setMessagePresenter(m_previous);
}

// Line ends are always normalised to "\n". Splitting breaks after the first blank at or past the
// middle. Example: "hello world" has 11 characters, qRound(5.5) is 6, the search starts at index 5
// and finds the blank there, giving "hello \nworld".
QString splitMessageText(const QString& message, bool split) {
    QString text = message;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (!split)
        return text;
    // 1-based start of the search, at least the first character (a one-character message
    // would otherwise start before it).
    const qsizetype start = std::max(1, qRound(static_cast<double>(text.size()) / 2.0));
    const qsizetype blank = text.indexOf(QLatin1Char(' '), start - 1);
    if (blank < 0)
        return QLatin1Char('\n') + text;
    return text.left(blank + 1) + QLatin1Char('\n') + text.mid(blank + 1);
}

// An empty message shows nothing. An installed presenter, such as the recorder, receives the
// message instead of a window. pos records the last step reached for the log entry: 2 before
// construction, 4 before setup, 10 before exec, 12 after it.
void DisplayMessageBox(Services& services, const QString& message, bool split, bool link, const QString& linkText,
                       const QString& folder, bool showDontShowAgain, bool help, QWidget* owner) {
    if (message.isEmpty())
        return;
    const InformationMessage m{message, split, link, linkText, folder, showDontShowAgain, help};
    if (MessagePresenter* presenter = services.messagePresenter()) {
        presenter->showInformation(m);
        return;
    }
    int pos = 2;
    try {
        MyMsgbox box(services, defaultOwner(owner));
        pos = 4;
        box.setup(m);
        pos = 10;
        box.exec();
        pos = 12;
    } catch (const std::exception& e) {
        // The log tells the user through this function again: never recurse.
        bool& reporting = services.messageBoxReporting();
        if (reporting)
            return;
        reporting = true;
        const QString crlf = QStringLiteral("\r\n");
        const QString entry = ErrorCalvoroLogSink::generalDateText() + crlf +
                              QStringLiteral("Sub-procedure: MainBas.DisplayMessageBox") + crlf +
                              QString::fromLocal8Bit(e.what()) + crlf + QStringLiteral("Pos=%1").arg(pos) + crlf + crlf;
        // A log callback in the services takes precedence over WriteErrorLog.
        if (const auto& log = services.messageBox().writeErrorLog)
            log(entry);
        else
            WriteErrorLog(services, entry);
        reporting = false;
    }
}

// A presenter receives the notes instead of a window. An empty title keeps the "Release notes"
// caption that setupReleaseNotes sets.
void ShowReleaseNotes(Services& services, const QString& notes, QWidget* owner, const QString& title) {
    if (MessagePresenter* presenter = services.messagePresenter()) {
        presenter->showReleaseNotes(notes);
        return;
    }
    MyMsgbox box(services, defaultOwner(owner));
    box.setupReleaseNotes(notes);
    if (!title.isEmpty())
        box.setWindowTitle(title);
    box.exec();
}

// ---------------------------------------------------------------------------------------
// MyMsgbox

MyMsgbox::MyMsgbox(Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblMsgBox(new QLabel(this)), lblGotoFolder(new QLabel(this)),
      chkDontShowAgain(new QCheckBox(QStringLiteral("Don't &show again"), this)),
      cmdOK(new QPushButton(QStringLiteral("OK"), this)), cmdHelp(new QPushButton(QStringLiteral("&Help"), this)),
      txtRelNotes(new QPlainTextEdit(this)), m_services(services) {
    // The object names let other code find the box and its controls by name.
    setObjectName(QStringLiteral("MyMsgbox"));
    lblMsgBox->setObjectName(QStringLiteral("lblMsgBox"));
    lblGotoFolder->setObjectName(QStringLiteral("lblGotoFolder"));
    chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    txtRelNotes->setObjectName(QStringLiteral("txtRelNotes"));

    // Index 1 gives the Dutch caption; any other index gives the English one.
    setWindowTitle(currentLanguage(services) == 1 ? QStringLiteral("Bericht") : QStringLiteral("Message"));
    // The language table's line replaces the English checkbox text, and an empty line keeps the
    // English text.
    const QString dontShowAgain = languageLine(currentLanguage(services), dontShowAgainLine);
    if (!dontShowAgain.isEmpty())
        chkDontShowAgain->setText(dontShowAgain);
    colourBox(this);

    lblMsgBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMsgBox->setTextFormat(Qt::PlainText);
    QFont linkFont = lblGotoFolder->font();
    linkFont.setUnderline(true);
    lblGotoFolder->setFont(linkFont);
    lblGotoFolder->setTextFormat(Qt::PlainText);
    lblGotoFolder->setCursor(Qt::PointingHandCursor);
    // The dialog itself watches the link label; a click there is handled in eventFilter.
    lblGotoFolder->installEventFilter(this);
    lblGotoFolder->hide();
    chkDontShowAgain->hide();
    cmdHelp->hide();
    txtRelNotes->setReadOnly(true);
    txtRelNotes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtRelNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRelNotes->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtRelNotes->hide();

    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // A showHelpTopic callback in the services takes over. Otherwise the language's help file
    // opens at the messages topic, with that language's missing-file text.
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        if (const auto& help = m_services.messageBox().showHelpTopic) {
            help(kHelpMessages);
            return;
        }
        const int language = currentLanguage(m_services);
        ShowHelpFile(m_services, helpFilePathForLanguage(languageName(language)), kHelpMessages, this,
                     languageLine(language, lines::kCouldNotFindTheHelpFile));
    });
    // Each click is reported at once, not when the box closes.
    connect(chkDontShowAgain, &QCheckBox::clicked, this, [this](bool checked) {
        if (const auto& changed = m_services.messageBox().dontShowAgainChanged)
            changed(checked);
    });
}

// Converts twips to pixels at the horizontal logical DPI, which is used for heights too. At 96
// DPI, the 1215-twip OK width is 81 pixels.
int MyMsgbox::px(int twips) const {
    return qRound(twips * logicalDpiX() / 1440.0);
}
int MyMsgbox::tw(int pixels) const {
    return qRound(pixels * 1440.0 / logicalDpiX());
}

// Works in twips throughout and converts to pixels only when placing controls. Can be called again
// on the same box, since every optional control is shown or hidden here.
void MyMsgbox::setup(const InformationMessage& message) {
    txtRelNotes->hide();
    lblMsgBox->show();

    // Link row below the message when asked for; b is the height the box adds to the message.
    int b = 1450;
    if (message.link) {
        lblGotoFolder->setText(message.linkText);
        lblGotoFolder->adjustSize();
        lblGotoFolder->show();
        b = 1700;
    } else {
        lblGotoFolder->hide();
    }

    lblMsgBox->setText(splitMessageText(message.message, message.split));
    lblMsgBox->adjustSize();
    // Label sizes are measured in pixels and turned back into twips, so all the arithmetic below
    // stays in the design unit.
    const int msgWidth = tw(lblMsgBox->width());
    const int msgHeight = tw(lblMsgBox->height());
    const int msgTop = 120;

    // The buttons keep their design size unless the style needs more room.
    const int okWidth = std::max(okWidthTwips, tw(cmdOK->sizeHint().width()));
    const int helpWidth = std::max(okWidthTwips, tw(cmdHelp->sizeHint().width()));
    const int buttonHeight = std::max(buttonHeightTwips, tw(cmdOK->sizeHint().height()));
    cmdOK->resize(px(okWidth), px(buttonHeight));
    cmdHelp->resize(px(helpWidth), px(buttonHeight));

    int boxWidth = msgWidth + 600;
    int boxHeight = msgHeight + b;
    // The buttons must fit even under a very short message.
    const int buttonsWidth = message.help ? 2 * (std::max(okWidth, helpWidth) + 150) + 600 : okWidth + 600;
    boxWidth = std::max(boxWidth, buttonsWidth + frameWidthTwips);

    // The buttons sit 950 twips above the bottom before the checkbox adds its 500, so the checkbox
    // lands under them. Example: a 240-twip message without a link gives boxHeight 1690 and okTop
    // 740.
    const int okTop = boxHeight - 950;
    int checkLeft = 0;
    if (message.showDontShowAgain) {
        chkDontShowAgain->setChecked(false);
        chkDontShowAgain->adjustSize();
        chkDontShowAgain->show();
        boxHeight += 500;
    } else {
        chkDontShowAgain->hide();
    }

    int clientWidth = boxWidth - frameWidthTwips;
    int okLeft = (clientWidth - okWidth) / 2;
    // With Help, the two buttons flank the centre 150 twips from it, Help on the left, and Help
    // becomes the default button. Otherwise OK is centred and is the default.
    if (message.help) {
        cmdHelp->show();
        cmdHelp->setDefault(true);
        okLeft = clientWidth / 2 + 150;
        cmdHelp->move(px(clientWidth / 2 - 150 - helpWidth), px(okTop));
    } else {
        cmdHelp->hide();
        cmdOK->setDefault(true);
    }
    // The checkbox is left-aligned with OK. If it would come within 100 twips of the right edge,
    // the client area widens to fit it.
    checkLeft = okLeft;
    if (message.showDontShowAgain) {
        const int checkRight = checkLeft + tw(chkDontShowAgain->width());
        if (checkRight + 100 > clientWidth) {
            clientWidth = checkRight + 100;
            boxWidth = clientWidth + frameWidthTwips;
        }
        chkDontShowAgain->move(px(checkLeft), px(okTop + 500));
    }
    cmdOK->move(px(okLeft), px(okTop));

    // The message is centred in the box, the link centred on the message.
    const int msgLeft = std::max(300, (clientWidth - msgWidth) / 2);
    lblMsgBox->move(px(msgLeft), px(msgTop));
    if (message.link)
        lblGotoFolder->move(px(msgLeft + (msgWidth - tw(lblGotoFolder->width())) / 2), px(msgHeight + 300));

    // The link's folder defaults to the user's documents folder when none is given.
    sMap = message.folder.isEmpty() ? documentsFolder() : message.folder;

    // Never cut off the lowest control, whatever the font metrics are.
    int clientHeight = boxHeight - frameHeightTwips;
    // The client height grows to the lowest visible control plus 120 twips, in case the fonts made
    // it taller than planned.
    int lowest = okTop + buttonHeight;
    if (message.showDontShowAgain)
        lowest = std::max(lowest, okTop + 500 + tw(chkDontShowAgain->height()));
    clientHeight = std::max(clientHeight, lowest + 120);
    setFixedSize(px(clientWidth), px(clientHeight));
    centreOn(this, parentWidget());
}

// Turns the same dialog into a read-only notes view with no OK button. It closes through the
// window's close button or Escape.
void MyMsgbox::setupReleaseNotes(const QString& notes) {
    setWindowTitle(QStringLiteral("Release notes"));
    lblMsgBox->hide();
    lblGotoFolder->hide();
    chkDontShowAgain->hide();
    cmdOK->hide();
    cmdHelp->hide();
    txtRelNotes->setPlainText(notes);
    txtRelNotes->setGeometry(px(20), px(20), px(9600), px(6300));
    txtRelNotes->show();
    // The client area is 9700 by 6340 twips. The 9600-by-6300 notes panel at (20, 20) leaves 20
    // twips below it and 80 to its right.
    setFixedSize(px(9720 - frameWidthTwips + 40), px(6300 + 40));
    centreOn(this, parentWidget());
}

// A left release on the link label opens the folder and is consumed; every other event goes on to
// QDialog.
bool MyMsgbox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblGotoFolder && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        gotoFolder();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Falls back to the documents folder here too, in case setup never set sMap.
void MyMsgbox::gotoFolder() {
    OpenDocument(m_services, sMap.isEmpty() ? documentsFolder() : sMap);
}

// ---------------------------------------------------------------------------------------
// frmMsgBox

MsgBox::MsgBox(Services& services, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lblMsg(new QLabel(this)), picIcon(new QLabel(this)),
      chkDontAsk(new QCheckBox(currentLanguage(services) == 1 ? QStringLiteral("Niet opnieuw vragen")
                                                              : QStringLiteral("Don't ask me again"),
                               this)),
      m_services(services) {
    // The checkbox caption was already chosen in the initialiser list from the language index.
    setObjectName(QStringLiteral("frmMsgBox"));
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    picIcon->setObjectName(QStringLiteral("picIcon"));
    chkDontAsk->setObjectName(QStringLiteral("chkDontAsk"));
    colourBox(this);
    // The box and its prompt use the buttons' font; the prompt has the light blue back colour.
    const QFont buttonFont = QApplication::font("QPushButton");
    setFont(buttonFont);
    lblMsg->setFont(buttonFont);
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setAutoFillBackground(true);
    QPalette lp = lblMsg->palette();
    lp.setColor(QPalette::Window, lightBlue);
    lblMsg->setPalette(lp);
    chkDontAsk->hide();
    picIcon->hide();
}

int MsgBox::px(int twips) const {
    return qRound(twips * logicalDpiX() / 1440.0);
}
int MsgBox::tw(int pixels) const {
    return qRound(pixels * 1440.0 / logicalDpiX());
}

// Maps a button-set code to its captions; any code outside 1 to 5, 0 included, gives a single
// "Ok". The answer returned by msg is the 1-based position in this list.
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

// Returns the 1-based number of the clicked button, or 0 when the box is closed without one.
int MsgBox::msg(const QString& Promt, int Buttons, const QString& Title, int MsgIcon, int DefaultBtn,
                bool ShowDontAsk) {
    return ask(QuestionMessage{Promt, Title, MsgIcon, DefaultBtn, ShowDontAsk, buttonCaptions(Buttons)});
}

int MsgBox::MsgCstm(const QString& Promt, const QString& Title, int MsgIcon, int DefaultBtn, bool ShowDontAsk,
                    const QStringList& btnText) {
    return ask(QuestionMessage{Promt, Title, MsgIcon, DefaultBtn, ShowDontAsk, btnText});
}

void MsgBox::setup(const QuestionMessage& question) {
    // The results are reset first, so closing the window without a button reports 0 and an
    // unchecked box.
    g_lBtnClicked = 0;
    g_bDontAsk = false;

    // Caption.
    QString title = question.title;
    if (title.isEmpty())
        title = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Calvoro")
                                                              : QCoreApplication::applicationName();
    setWindowTitle(title);

    // Icon at (9, 10) pixels with its sound.
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase;
    switch (question.icon) {
    case 1:
        icon = QStyle::SP_MessageBoxWarning;
        break;
    case 2:
        icon = QStyle::SP_MessageBoxInformation;
        break;
    case 3:
        icon = QStyle::SP_MessageBoxCritical;
        break;
    case 4:
        icon = QStyle::SP_MessageBoxQuestion;
        break;
    default:
        break;
    }
    const bool hasIcon = icon != QStyle::SP_CustomBase;
    if (hasIcon) {
        picIcon->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(32, 32));
        picIcon->setGeometry(9, 10, 32, 32);
        picIcon->show();
        // Every icon but the question icon also beeps.
        if (question.icon != 4)
            QApplication::beep();
    } else {
        picIcon->clear();
        picIcon->hide();
    }

    // Prompt; a prompt wider than three quarters of the screen wraps and the box takes the
    // screen's width.
    const int screenWidth = tw(screenWidthPixels(this));
    const int labelTop = 240;
    // The prompt starts at 780 twips when an icon sits to its left, otherwise at 180.
    const int left = hasIcon ? 780 : 180;
    lblMsg->setWordWrap(false);
    lblMsg->setText(QString(question.prompt).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    QSize labelSize = lblMsg->sizeHint();
    int boxWidth = std::max(3330, left + tw(labelSize.width()) + 240);
    // Example: a 1920-pixel screen at 96 DPI is 28800 twips, and three quarters of it is 21600.
    // With an icon, a prompt wider than 20580 twips wraps at px(20700), that is 1380 pixels, and
    // the box takes the full 28800.
    if (left + tw(labelSize.width()) + 240 > screenWidth * 3 / 4) {
        const int wrapWidth = px(screenWidth * 3 / 4 - (left + 120));
        lblMsg->setWordWrap(true);
        labelSize = QSize(wrapWidth, lblMsg->heightForWidth(wrapWidth));
        boxWidth = screenWidth;
    }
    // labelSize is in pixels already, so only the position is converted.
    lblMsg->setGeometry(px(left), px(labelTop), labelSize.width(), labelSize.height());

    // Buttons, in rows no wider than the allowed width.
    clearButtons();
    // The buttons go below the prompt with 240 twips above and below it. With an icon they also
    // start no higher than 800, which clears the icon.
    int rowTop = tw(labelSize.height()) + 2 * labelTop;
    if (hasIcon)
        rowTop = std::max(rowTop, 800);
    // Rows stay in proportion to the box. Example: on a 28800-twip screen, a 3330-wide box is
    // under 7200, so rows may be at most 7200 twips wide.
    int allowed = screenWidth * 3 / 4;
    if (boxWidth < screenWidth / 4)
        allowed = screenWidth / 4;
    else if (boxWidth < screenWidth / 2)
        allowed = screenWidth / 2;

    struct Placed {
        QPushButton* button;
        int width;
    };
    std::vector<std::vector<Placed>> rows;
    rows.emplace_back();
    // x runs from the 120-twip left margin, with a 120-twip gap after each button.
    int x = 120;
    int buttonHeight = buttonHeightTwips;
    const QFontMetrics fm(font());
    for (int i = 0; i < question.buttons.size(); ++i) {
        auto* b = new QPushButton(question.buttons.at(i), this);
        b->setObjectName(QStringLiteral("btnAction_%1").arg(i));
        b->setFont(font());
        QPalette bp = b->palette();
        bp.setColor(QPalette::Button, lightBlue);
        b->setPalette(bp);
        b->setAutoDefault(true);
        // The width fits the caption plus "WWW" as padding, and is never below the style's
        // minimum.
        const int width = std::max(tw(fm.horizontalAdvance(QStringLiteral("WWW") + question.buttons.at(i))),
                                   tw(b->minimumSizeHint().width()));
        // All buttons share the tallest height any of them needs.
        buttonHeight = std::max(buttonHeight, tw(b->sizeHint().height()));
        // A new row starts when the button would overflow, but never for a row's first button, so
        // an over-wide button gets a row of its own.
        if (!rows.back().empty() && x + width + 120 > allowed) {
            rows.emplace_back();
            x = 120;
        }
        rows.back().push_back({b, width});
        x += width + 120;
        // The captured index makes the answer 1-based, in caption order.
        connect(b, &QPushButton::clicked, this, [this, i] {
            g_lBtnClicked = i + 1;
            g_bDontAsk = chkDontAsk->isChecked();
            accept();
        });
        btnAction.append(b);
    }
    // The client area widens to the widest row plus 120 twips on each side. span starts at -120 to
    // drop the gap after a row's last button.
    int clientWidth = boxWidth - frameWidthTwips;
    for (const auto& row : rows) {
        int span = -120;
        for (const Placed& p : row)
            span += p.width + 120;
        clientWidth = std::max(clientWidth, span + 240);
    }
    int top = rowTop;
    for (const auto& row : rows) {
        int span = -120;
        for (const Placed& p : row)
            span += p.width + 120;
        // Each row is centred on its own.
        int bx = (clientWidth - span) / 2;
        for (const Placed& p : row) {
            p.button->setGeometry(px(bx), px(top), px(p.width), px(buttonHeight));
            p.button->show();
            bx += p.width + 120;
        }
        top += buttonHeight + 120;
    }
    // Drops the gap added after the last row.
    const int lastBottom = top - 120;

    // "Don't ask me again" below the last row.
    int clientHeight = lastBottom + 630 - frameHeightTwips;
    if (question.showDontAsk) {
        chkDontAsk->setChecked(false);
        chkDontAsk->adjustSize();
        const int checkTop = lastBottom + 120;
        // The checkbox aligns with the first button of the first row, whose pixel x is converted
        // to twips and back.
        chkDontAsk->move(px(rows.front().empty() ? 120 : tw(rows.front().front().button->x())), px(checkTop));
        chkDontAsk->show();
        clientHeight = checkTop + tw(chkDontAsk->height()) + 630 - frameHeightTwips;
        clientWidth = std::max(clientWidth, tw(chkDontAsk->x() + chkDontAsk->width()) + 120);
    } else {
        chkDontAsk->hide();
    }
    setFixedSize(px(clientWidth), px(clientHeight));

    // Focus on the default button, clamped to the buttons there are.
    if (!btnAction.isEmpty()) {
        // Out-of-range defaults are clamped: 0 or less picks the first button, and too large a
        // number picks the last.
        const int n = std::clamp(question.defaultButton, 1, static_cast<int>(btnAction.size()));
        btnAction.at(n - 1)->setDefault(true);
        btnAction.at(n - 1)->setFocus();
    }
    centreOn(this, parentWidget());
}

// A presenter answers in place of the window, and its answer fills the same result fields, so
// callers read them the same way either way.
int MsgBox::ask(const QuestionMessage& question) {
    if (MessagePresenter* presenter = m_services.messagePresenter()) {
        const QuestionAnswer a = presenter->askQuestion(question);
        g_lBtnClicked = a.button;
        g_bDontAsk = a.dontAsk;
        return g_lBtnClicked;
    }
    setup(question);
    exec();
    // The buttons are deleted after each question; setup also clears them before building new
    // ones.
    clearButtons();
    return g_lBtnClicked;
}

// qDeleteAll deletes the buttons now rather than waiting for the dialog to be destroyed, and the
// list is emptied so they are never touched again.
void MsgBox::clearButtons() {
    qDeleteAll(btnAction);
    btnAction.clear();
}

} // namespace calvoro

/*
 * Runs the error-report window. ShowModal shows the one open window or creates one whose report is
 * built at once, and the socket's callbacks drive the sending. A send tries the main port first; a
 * server error, socket error or timeout before success triggers one retry on the retry port, and a
 * second failure gives up. EmailSent and EmailRetry hold that state. tTimeout bounds each attempt
 * and tQuitDelay waits after success or giving up; every exit ends in quit, whose work runs once.
 */
#include "app/wErrorReporting.h"

#include "core/ErrorReportText.h"
#include "platform/Dialogs.h"
#include "platform/gui/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <cstdlib>

namespace {
// The layout coordinates below are for this design size; resizeEvent offsets them by how far the
// window's size differs from it.
constexpr int DesignWidth = 560;
constexpr int DesignHeight = 299;
// The quit delay is 3 s after the mail went or was given up; the timeout is 15 s per send attempt.
constexpr int QuitDelayMs = 3000;
constexpr int TimeoutMs = 15000;

enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// Holds one control's name, designed rectangle and anchor bits. The order of Places must match the
// widget list in CreateControls, which names each widget from it.
struct Place {
    const char* name;
    QRect rect;
    int anchors;
};

// Positions as designed for 560 x 299; anchors say which edges a control keeps its distance to.
const Place Places[] = {
    {"stError1", {196, 13, 344, 49}, Left | Top | Right},
    {"StaticText2", {196, 74, 344, 41}, Left | Top | Right},
    {"Canvas1", {15, 13, 156, 218}, Left | Top},
    {"StaticText3", {196, 125, 344, 49}, Left | Top | Right},
    {"stError2", {196, 169, 344, 41}, Left | Top | Right},
    {"pbSend", {298, 259, 115, 20}, Right | Bottom},
    {"pbNoSend", {425, 259, 115, 20}, Right | Bottom},
    {"pbViewData", {20, 259, 151, 20}, Left | Bottom},
    {"stStatus", {200, 227, 340, 20}, 0},
};

QPointer<wErrorReporting>& openWindow()
{
    // Tracks the window without owning it; the QPointer becomes null when the window is destroyed.
    static QPointer<wErrorReporting> w;
    return w;
}

QLabel* text(QWidget* parent, const QString& content, bool bold, bool small)
{
    auto* l = new QLabel(content, parent);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont f = QApplication::font();
    f.setBold(bold);
    // A font set in points shrinks to 85 percent. One set in pixels shrinks likewise but not below
    // 9 pixels, e.g. 12 px becomes 10 (1020 / 100, rounded down).
    if (small && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * 0.85);
    else if (small && f.pixelSize() > 0) f.setPixelSize(qMax(9, f.pixelSize() * 85 / 100));
    l->setFont(f);
    return l;
}

void quitForReal()
{
    // An error is recorded, so the main window closes without its unsaved-changes question.
    QApplication::closeAllWindows();
    // A failure during start-up is reported before the program's event loop runs; leaving
    // the report window's own loop would only let the start-up go on.
    if (QThread::currentThread()->loopLevel() <= 1) std::exit(0);
    QCoreApplication::exit(0);
}
} // namespace

wErrorReporting* wErrorReporting::Existing() { return openWindow().data(); }

void wErrorReporting::ShowModal()
{
    if (wErrorReporting* open = Existing()) {
        // A failure while the window is shown shows the same window; its report stays as built.
        open->show();
        open->raise();
        open->activateWindow();
        // A local loop blocks this call until the open window finishes or is destroyed, so the
        // caller returns only once it is gone, as it would with exec.
        QEventLoop wait;
        connect(open, &QDialog::finished, &wait, &QEventLoop::quit);
        connect(open, &QObject::destroyed, &wait, &QEventLoop::quit);
        wait.exec();
        return;
    }
    auto* w = new wErrorReporting;
    // The window is deleted when it closes, and its destructor clears the registration.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The report is built before exec shows the window, so ReportData already holds it when any
    // button is pressed.
    w->pbViewData_Open();
    w->exec();
}

wErrorReporting::wErrorReporting(QWidget* parent) : QDialog(parent)
{
    // Registering in the constructor lets Existing find the window from its first moment.
    openWindow() = this;
    setObjectName(QStringLiteral("wErrorReporting"));
    setWindowTitle(QStringLiteral("Error Reporting"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setMinimumSize(64, 64);
    resize(DesignWidth, DesignHeight);
    CreateControls();
    BindEvents();
}

wErrorReporting::~wErrorReporting()
{
    // The registration is cleared only while it still points here, so a newer window stays
    // registered.
    if (openWindow() == this) openWindow() = nullptr;
}

void wErrorReporting::CreateControls()
{
    stError1 = text(this, QStringLiteral("<app> has encountered a problem and needs to shut down.  We are sorry for the inconvenience."), true, false);
    StaticText2 = text(this, QStringLiteral("If you were in the middle of something, any unsaved changes have been lost."), false, true);
    Canvas1 = new QLabel(this);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // If no logo picture is available, the label stays empty.
    if (auto logo = Pictures::KVRLogoSmall1()) Canvas1->setPixmap(QPixmap::fromImage(*logo));
    StaticText3 = text(this, QStringLiteral("Please tell Kavrel Systems, Inc. about this problem."), true, false);
    stError2 = text(this,
                    QStringLiteral("<app> has created an error report that you can send to help us improve <app>.  "
                                   "This report is treated as confidential and anonymous."),
                    false, true);
    pbSend = new QPushButton(QStringLiteral("Send Report"), this);
    pbNoSend = new QPushButton(QStringLiteral("Don't Send"), this);
    pbViewData = new QPushButton(QStringLiteral("View Report Data"), this);
    EmailSocket = new platform::SmtpSocket(this);
    stStatus = text(this, QString(), false, true);
    stStatus->setWordWrap(false);
    stStatus->setStyleSheet(QStringLiteral("color: #0C53FF;"));
    // None of the buttons becomes the default, so Enter in the window presses none of them.
    for (QPushButton* b : {pbSend, pbNoSend, pbViewData}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Plain text means the <app> placeholders and the report are never read as markup.
    for (QLabel* l : {stError1, StaticText2, Canvas1, StaticText3, stError2, stStatus}) l->setTextFormat(Qt::PlainText);
    const QList<QWidget*> named = {stError1, StaticText2, Canvas1, StaticText3, stError2, pbSend, pbNoSend, pbViewData, stStatus};
    // Each widget takes its name from the Places entry at the same index; resizeEvent finds the
    // widgets by those names, so the two lists must stay in step.
    for (int i = 0; i < named.size(); ++i) named[i]->setObjectName(QString::fromLatin1(Places[i].name));
    setTabOrder(pbSend, pbNoSend);
    setTabOrder(pbNoSend, pbViewData);

    // The timers are created without a parent and then reparented to the window, so they are
    // destroyed with it.
    tQuitDelay = new platform::Timer(nullptr);
    tQuitDelay->setParent(this);
    tQuitDelay->SetPeriod(QuitDelayMs);
    tTimeout = new platform::Timer(nullptr);
    tTimeout->setParent(this);
    tTimeout->SetPeriod(TimeoutMs);
}

void wErrorReporting::BindEvents()
{
    connect(pbSend, &QPushButton::clicked, this, [this] { pbSend_Action(); });
    connect(pbNoSend, &QPushButton::clicked, this, [this] { pbNoSend_Action(); });
    connect(pbViewData, &QPushButton::clicked, this, [this] { pbViewData_Action(); });
    EmailSocket->ConnectionEstablished = [this](const QString& g) { EmailSocket_ConnectionEstablished(g); };
    // The progress handler's return value is passed back to the socket; EmailSocket_SendProgress
    // always answers false.
    EmailSocket->SendProgress = [this](qint64 s, qint64 l) { return EmailSocket_SendProgress(s, l); };
    EmailSocket->ServerError = [this](int c, const QString& t, const platform::EmailMessage& m) {
        EmailSocket_ServerError(c, t, m);
    };
    EmailSocket->MailSent = [this] { EmailSocket_MailSent(); };
    EmailSocket->Error = [this] { EmailSocket_Error(); };
    tQuitDelay->Action = [this] { tQuitDelay_Action(); };
    tTimeout->Action = [this] { tTimeout_Action(); };
}

void wErrorReporting::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    const int dw = width() - DesignWidth;
    const int dh = height() - DesignHeight;
    for (const Place& p : Places) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(p.name), Qt::FindDirectChildrenOnly);
        if (!w) continue;
        QRect r = p.rect;
        // A control anchored left and right stretches by the width change, never below zero; one
        // anchored right only moves by it. Example: at width 660, dw is 100, so stError1 becomes
        // 444 wide and pbSend moves from x 298 to 398; stStatus, with no anchors, stays put.
        if ((p.anchors & Left) && (p.anchors & Right)) r.setWidth(qMax(0, r.width() + dw));
        else if (p.anchors & Right) r.translate(dw, 0);
        if ((p.anchors & Top) && (p.anchors & Bottom)) r.setHeight(qMax(0, r.height() + dh));
        else if (p.anchors & Bottom) r.translate(0, dh);
        w->setGeometry(r);
    }
}

void wErrorReporting::pbViewData_Open()
{
    // The program's name replaces the <app> placeholder in the two texts that carry it.
    for (QLabel* l : {stError1, stError2}) l->setText(l->text().replace(QLatin1String("<app>"), ErrorReportText::AppName));
    CreateReport();
}

void wErrorReporting::CreateReport()
{
    const QString report = ErrorReportText::CreateReport(ErrorReportText::CurrentEnvironment());
    // The home folder is replaced before the report is stored, so View Report Data and the mail
    // both show the anonymised text.
    ReportData = ErrorReportMail::Anonymise(report, QDir::homePath());
}

void wErrorReporting::SendReport()
{
    setStatus(QStringLiteral("Contacting server..."));
    // The message is queued on the socket and the address and port are set before SendMail, and
    // the timeout starts only after the send has begun.
    EmailSocket->Messages.push_back(ErrorReportMail::Message(ReportData, Mail));
    EmailSocket->Address = Mail.Server;
    EmailSocket->Port = Mail.Port;
    EmailSocket->SendMail();
    tTimeout->SetMode(platform::Timer::ModeSingle);
    // Each attempt gets its own single-shot 15-second countdown.
    tTimeout->Reset();
}

void wErrorReporting::pbSend_Action()
{
    // One report, one mail: a second press while sending would only queue copies.
    pbSend->setEnabled(false);
    SendReport();
}

void wErrorReporting::pbNoSend_Action() { quit(); }

void wErrorReporting::pbViewData_Action()
{
    QString shown = ReportData;
    // Carriage returns become line feeds so the message box breaks the lines; a CR LF pair becomes
    // two line breaks.
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    platform::Dialogs().messageBox(shown, this);
}

void wErrorReporting::EmailSocket_ConnectionEstablished(const QString&)
{
    setStatus(QStringLiteral("Connected"));
    // The countdown starts again for the conversation: a server that stops answering
    // after its greeting must not keep the window waiting for ever.
    tTimeout->SetMode(platform::Timer::ModeSingle);
    tTimeout->Reset();
}

bool wErrorReporting::EmailSocket_SendProgress(qint64, qint64)
{
    if (!EmailSent) setStatus(QStringLiteral("Sending report..."));
    return false;
}

void wErrorReporting::EmailSocket_ServerError(int, const QString&, const platform::EmailMessage& failed)
{
    // A server error after the mail was sent changes nothing.
    if (EmailSent) return;
    if (!EmailRetry) {
        // The failed message is queued again before the retry, so the second attempt has something
        // to send.
        EmailSocket->Messages.push_back(failed);
        retry(QStringLiteral("An error occured.  Retrying..."));
        return;
    }
    // A second server error gives up.
    giveUp(QStringLiteral("Couldn't send report."));
}

void wErrorReporting::EmailSocket_MailSent()
{
    setStatus(QStringLiteral("Report sent."));
    // EmailSent makes any later error or late timeout do nothing.
    EmailSent = true;
    // The send timeout stops, and the 3-second wait before quitting begins.
    tTimeout->SetMode(platform::Timer::ModeOff);
    tQuitDelay->SetMode(platform::Timer::ModeSingle);
    tQuitDelay->Reset();
}

void wErrorReporting::EmailSocket_Error()
{
    if (EmailSent) return;
    // The socket's last error code is turned into text for the status line.
    const QString what = QStringLiteral("Error: ") + ErrorReportText::GetErrorText(EmailSocket->LastErrorCode());
    if (!EmailRetry) retry(what + QStringLiteral(" Retrying..."));
    else giveUp(what + QStringLiteral(" Can't send report."));
}

void wErrorReporting::tTimeout_Action()
{
    if (EmailSent) return;
    if (!EmailRetry) retry(QStringLiteral("Timeout, retrying..."));
    else giveUp(QStringLiteral("Couldn't send report."));
}

void wErrorReporting::tQuitDelay_Action() { quit(); }

void wErrorReporting::retry(const QString& status)
{
    setStatus(status);
    EmailRetry = true;
    // Only the port changes for the retry; the server address stays as SendReport set it.
    EmailSocket->Port = Mail.RetryPort;
    EmailSocket->SendMail();
    tTimeout->SetMode(platform::Timer::ModeSingle);
    tTimeout->Reset();
}

void wErrorReporting::giveUp(const QString& status)
{
    setStatus(status);
    // The connection is aborted and the timeout stopped; quitting follows when tQuitDelay fires.
    EmailSocket->Abort();
    tTimeout->SetMode(platform::Timer::ModeOff);
    tQuitDelay->SetMode(platform::Timer::ModeSingle);
    tQuitDelay->Reset();
}

void wErrorReporting::setStatus(const QString& status)
{
    stStatus->setText(status);
    emit statusChanged(status);
}

void wErrorReporting::quit()
{
    // quitting_ makes the body run once, since reject and closeEvent can both reach quit for the
    // same exit.
    if (quitting_) return;
    quitting_ = true;
    EmailSocket->Abort();
    tTimeout->SetMode(platform::Timer::ModeOff);
    tQuitDelay->SetMode(platform::Timer::ModeOff);
    // With QuitProgram set, the windows stay open and the program keeps running.
    if (QuitProgram) QuitProgram();
    else quitForReal();
}

void wErrorReporting::reject()
{
    // Esc counts as Don't Send.
    quit();
    // quit runs before the base reject, so the program is already quitting when the dialog
    // finishes.
    QDialog::reject();
}

void wErrorReporting::closeEvent(QCloseEvent* e)
{
    // Closing the window counts as Don't Send.
    quit();
    e->accept();
    QDialog::closeEvent(e);
}

#pragma once
// The window every reported failure ends in. It shows that the program must stop,
// lets the user read the anonymous report, mail it to the maker (one retry on a
// second port), or decline. Every way out quits the program: at once when the user
// declines or closes the window, three seconds after the mail went or was given up.
#include "app/ErrorReportMail.h"
#include "platform/net/SmtpSocket.h"
#include "platform/widgets/Timer.h"

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

class wErrorReporting : public QDialog {
    Q_OBJECT
public:
    // The open report window, or null.
    static wErrorReporting* Existing();
    // Shows the report window modally (the open one, or a new one whose report is
    // built from the error-report state now) and returns when it is gone.
    static void ShowModal();
    // How the program quits; tests put a recorder here.
    static inline std::function<void()> QuitProgram;

    explicit wErrorReporting(QWidget* parent = nullptr);
    ~wErrorReporting() override;

    QString ReportData;
    bool EmailSent = false;
    bool EmailRetry = false;
    ErrorReportMail::MailSettings Mail = ErrorReportMail::BuiltIn();

    QLabel* stError1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* Canvas1 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* stError2 = nullptr;
    QPushButton* pbSend = nullptr;
    QPushButton* pbNoSend = nullptr;
    QPushButton* pbViewData = nullptr;
    platform::SmtpSocket* EmailSocket = nullptr;
    QLabel* stStatus = nullptr;
    platform::Timer* tQuitDelay = nullptr;
    platform::Timer* tTimeout = nullptr;

    // Fills in the program's name and builds the report; runs once as the window opens.
    void pbViewData_Open();
    void CreateReport();
    void SendReport();

    void pbSend_Action();
    void pbNoSend_Action();
    void pbViewData_Action();
    void EmailSocket_ConnectionEstablished(const QString& greeting);
    bool EmailSocket_SendProgress(qint64 sent, qint64 left);
    void EmailSocket_ServerError(int code, const QString& text, const platform::EmailMessage& failed);
    void EmailSocket_MailSent();
    void EmailSocket_Error();
    void tQuitDelay_Action();
    void tTimeout_Action();

signals:
    // Every status text, as it is shown.
    void statusChanged(const QString& status);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    void BindEvents();
    void setStatus(const QString& status);
    void retry(const QString& status);
    void giveUp(const QString& status);
    void quit();
    bool quitting_ = false;
};

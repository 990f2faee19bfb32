#pragma once
// Where an error report is mailed and what the mail holds. The server and the two
// mailboxes are fixed when the program is built; the server takes the mail without a
// login, so no credential exists anywhere.
#include "platform/net/SmtpSocket.h"

#include <QString>

namespace ErrorReportMail {

struct MailSettings {
    QString Server;
    int Port = 25;
    int RetryPort = 2500; // the one retry goes here
    QString From;         // the maker's general mailbox
    QString To;           // the maker's error-report mailbox
};

// The settings the program was built with.
MailSettings BuiltIn();

// The report as the window promises it: anonymous. The user's home folder, wherever a
// path in the text starts with it, reads "~".
QString Anonymise(const QString& report, const QString& homeFolder);

// The mail of one report: sender, one recipient, subject and the report as its body.
platform::EmailMessage Message(const QString& report, const MailSettings& settings);

} // namespace ErrorReportMail

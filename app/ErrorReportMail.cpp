/*
 * Supplies the fixed mail settings for error reports, strips the user's home folder from report
 * text, and builds the message that the report window hands to its SMTP socket. Each macro gives a
 * default that a build can override by defining it first.
 */
#include "app/ErrorReportMail.h"

#include "core/ErrorReportText.h"

#include <QDir>
#include <QRegularExpression>

#ifndef DUVARO_REPORT_SMTP_SERVER
#define DUVARO_REPORT_SMTP_SERVER "mail.example.com"
#endif
#ifndef DUVARO_REPORT_SMTP_PORT
#define DUVARO_REPORT_SMTP_PORT 25
#endif
#ifndef DUVARO_REPORT_SMTP_RETRY_PORT
#define DUVARO_REPORT_SMTP_RETRY_PORT 2500
#endif
#ifndef DUVARO_REPORT_FROM
#define DUVARO_REPORT_FROM "info@example.com"
#endif
#ifndef DUVARO_REPORT_TO
#define DUVARO_REPORT_TO "errors@example.com"
#endif

namespace ErrorReportMail {

MailSettings BuiltIn()
{
    MailSettings s;
    s.Server = QStringLiteral(DUVARO_REPORT_SMTP_SERVER);
    s.Port = DUVARO_REPORT_SMTP_PORT;
    s.RetryPort = DUVARO_REPORT_SMTP_RETRY_PORT;
    s.From = QStringLiteral(DUVARO_REPORT_FROM);
    s.To = QStringLiteral(DUVARO_REPORT_TO);
    return s;
}

QString Anonymise(const QString& report, const QString& homeFolder)
{
    QString home = QDir::cleanPath(homeFolder);
    // An empty or root home folder would match every path, so the text is returned unchanged.
    if (home.isEmpty() || home == QLatin1String("/")) return report;
    QString out = report;
    // Only where a path starts with the folder itself: not a longer name that starts
    // like it ("/home/alice"), nor a folder of the same name elsewhere ("/opt/home/al").
    for (const QString& form : {home, QDir::toNativeSeparators(home)}) {
        // The lookbehind rejects a match preceded by a word character, dot, tilde, slash,
        // backslash or hyphen; the lookahead needs a separator, whitespace or the end of text
        // next. Example: with home /home/al, "/home/al/x.txt" becomes "~/x.txt".
        const QRegularExpression re(QStringLiteral("(?<![\\w.~/\\\\-])") + QRegularExpression::escape(form)
                                    + QStringLiteral("(?=[/\\\\\\s]|$)"));
        out.replace(re, QStringLiteral("~"));
    }
    return out;
}

platform::EmailMessage Message(const QString& report, const MailSettings& settings)
{
    platform::EmailMessage m;
    m.FromAddress = settings.From;
    m.AddRecipient(settings.To);
    m.Subject = ErrorReportText::AppName + QStringLiteral(" ErrorReport");
    m.BodyPlainText = report;
    return m;
}

} // namespace ErrorReportMail

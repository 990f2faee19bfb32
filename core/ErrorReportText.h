#pragma once
// The plain-text error report that the report window shows and mails, built
// from the error-report state. No window here: the window only shows the text.
#include <QString>

namespace ErrorReportText {

// The name the report and the report window give the program.
inline const QString AppName = QStringLiteral("TessaronZozido");

// What the report says about the machine it was made on.
struct ReportEnvironment {
    QString AppVersion;
    QString OperatingSystem;
    QString InstallDirectory; // empty when the program folder cannot be had
};

// The running program's environment: version, operating system, program folder.
ReportEnvironment CurrentEnvironment();

// "Report Contents:" ... "Variables:" and one line per recorded value, each line
// ended by CR. Reads the error-report state; fails like its number, type and
// message properties when no exception has been recorded.
QString CreateReport(const ReportEnvironment& environment);

// Operating system text from its version numbers: on a Mac the release name
// chosen by the minor number (10.x releases, else "Mac OS"); elsewhere the given product name. Then a blank and
// major.minor.maintenance.
QString OSVersionText(const QString& productName, bool macOS, int major, int minor, int maintenance);
// The running system's text.
QString GetOSVersion();

// Text of a mail socket error code.
QString GetErrorText(int code);

} // namespace ErrorReportText

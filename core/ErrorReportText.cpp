/*
 * Builds the plain-text error report from the recorded error state and the machine's environment,
 * and turns version numbers and mail socket codes into text. CreateReport takes a
 * ReportEnvironment, usually from CurrentEnvironment, and reads the error-report properties, which
 * throw while no exception is recorded, so a report can be made only after a failure has been
 * recorded.
 */
#include "core/ErrorReportText.h"

#include "core/ErrorReportingProperties.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QOperatingSystemVersion>
#include <QRegularExpression>
#include <QSysInfo>

namespace ErrorReportText {

ReportEnvironment CurrentEnvironment()
{
    ReportEnvironment env;
    env.AppVersion = QCoreApplication::applicationVersion();
    env.OperatingSystem = GetOSVersion();
    const QString folder = platform::Folders::ProgramFolder();
    // An empty folder leaves InstallDirectory empty, which the report prints as its no-path text.
    if (!folder.isEmpty()) env.InstallDirectory = QDir::toNativeSeparators(folder);
    return env;
}

QString CreateReport(const ReportEnvironment& environment)
{
    using namespace ErrorReportingProperties;
    QString report;
    // Every line, blank ones included, ends with a carriage return alone; a caller showing the
    // text elsewhere swaps it for a newline.
    auto add = [&report](const QString& line) {
        report += line;
        report += QLatin1Char('\r');
    };
    add(QStringLiteral("Report Contents:"));
    add(QString());
    add(QStringLiteral("Application: ") + AppName);
    add(QStringLiteral("AppVersion: ") + environment.AppVersion);
    add(QStringLiteral("Operating System: ") + environment.OperatingSystem);
    add(QStringLiteral("ProgramInstallDirectory: ")
        + (environment.InstallDirectory.isEmpty() ? QStringLiteral("No Path - f is nil") : environment.InstallDirectory));
    add(QString());
    add(QStringLiteral("ErrorNumber: ") + QString::number(ErrorReport_ErrNum()));
    add(QStringLiteral("ErrorType: ") + ErrorReport_ErrorType());
    add(QStringLiteral("ErrorMessage: ") + ErrorReport_ErrMess());
    add(QStringLiteral("ErrorModule: ") + ErrorReport_Module);
    add(QStringLiteral("ErrorLocation: ") + QString::number(ErrorReport_Spot));
    add(QString());
    add(QStringLiteral("Variables:"));
    for (qsizetype i = 0; i < ErrorReport_Extra.size(); ++i)
        add(ErrorReport_ExtraName.value(i) + QStringLiteral(": ") + ErrorReport_Extra.at(i));
    return report;
}

QString OSVersionText(const QString& productName, bool macOS, int major, int minor, int maintenance)
{
    QString name = productName;
    if (macOS) {
        static const char* const names[] = {"Mac OSX Chetaah", "Mac OSX Puma",    "Mac OSX Jaguar",
                                            "Mac OSX Panther", "Mac OSX Tiger",   "Mac OSX Leopard",
                                            "Mac OSX Snow Leopard"};
        // The release names belong to the 10.x line; later majors restart their minor numbers.
        const bool named = major <= 10 && minor >= 0 && minor <= 6;
        name = named ? QString::fromLatin1(names[minor]) : QStringLiteral("Mac OS");
    }
    return name + QLatin1Char(' ') + QString::number(major) + QLatin1Char('.') + QString::number(minor)
           + QLatin1Char('.') + QString::number(maintenance);
}

QString GetOSVersion()
{
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    if (os.type() == QOperatingSystemVersion::MacOS) {
        // Version parts are clamped to 0 when negative.
        return OSVersionText(QString(), true, qMax(0, os.majorVersion()), qMax(0, os.minorVersion()),
                             qMax(0, os.microVersion()));
    }
    // Elsewhere the Mac release names would misname the system: give the
    // product's own name and the kernel's version numbers.
    int numbers[3] = {0, 0, 0};
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)(?:\\.(\\d+))?(?:\\.(\\d+))?")).match(QSysInfo::kernelVersion());
    // Groups that took no part capture empty text, which toInt reads as 0; no match leaves all
    // three at 0. Example: kernel "5.15.0-91" gives 5, 15 and 0.
    for (int i = 0; i < 3 && m.hasMatch(); ++i) numbers[i] = m.captured(i + 1).toInt();
    return OSVersionText(QSysInfo::prettyProductName(), false, numbers[0], numbers[1], numbers[2]);
}

QString GetErrorText(int code)
{
    // Codes 101 and 104, like any code not listed, give "Unknown Error.".
    switch (code) {
    case 100: return QStringLiteral("Open Driver Error.");
    case 102: return QStringLiteral("Lost Connection.");
    case 103: return QStringLiteral("Name Resolution Error.");
    case 105: return QStringLiteral("Address In Use Error.");
    case 106: return QStringLiteral("Invalid State Error.");
    case 107: return QStringLiteral("Invalid Port Error.");
    case 108: return QStringLiteral("Out Of Memory Error.");
    default: return QStringLiteral("Unknown Error.");
    }
}

} // namespace ErrorReportText

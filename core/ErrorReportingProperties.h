#pragma once
// What the next error report will say, and the one convention every guarded
// routine follows: record the exception, checkpoint and location, add named
// values, then show the report.
#include "core/Exceptions.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <memory>

namespace ErrorReportingProperties {

extern std::shared_ptr<RuntimeException> ErrorReport_Err; // none until a failure is recorded
extern int ErrorReport_Spot;
extern QString ErrorReport_Module;
extern QStringList ErrorReport_ExtraName;
extern QStringList ErrorReport_Extra;

// Value first, name second, as every caller writes it.
void ErrorReport_Add(float value, const QString& name);
void ErrorReport_Add(const QString& value, const QString& name);
// A file or folder: one pair (name, "Nil") for an empty path, else its name, full path, and existence.
void ErrorReport_AddFile(const QString* path, const QString& name);

// Opens the error-report window (installed by the application shell); returns when it closes.
void ErrorReport_Show();
// True while a report is being shown: only then does closing the main window ask nothing.
bool ErrorReport_Showing();
// The window layer installs the real window here; until then the report goes to the dialogs service.
void SetShowHandler(std::function<void()> handler);

// An exception that no guarded routine caught: error 9999 "UnHandled Exception",
// checkpoint and location left from any earlier record, then the report.
void ErrorReport_Unhandled();

// Read-only properties; throw NilObjectException when no exception is recorded.
int ErrorReport_ErrNum();
QString ErrorReport_ErrMess();
QString ErrorReport_ErrorType();

// Turns whatever was caught into the recorded RuntimeException (standard library
// failures map to the nearest kind: bad_alloc to OutOfMemory, out_of_range to OutOfBounds).
std::shared_ptr<RuntimeException> FromCurrentException(std::exception_ptr e);

// Step 3 of the guarded-routine convention: record, then show.
void Record(std::exception_ptr e, int checkpoint, const QString& location);

// Test seam: back to the start state.
void ResetForTests();

} // namespace ErrorReportingProperties

// Runs body(checkpoint) with the guarded-routine convention: any exception is
// recorded with the checkpoint reached and the location, extra() adds named
// values, and the report is shown. The caller then returns what its result holds.
template <typename Body, typename Extra>
void Guarded(const char* location, Body&& body, Extra&& extra)
{
    int checkpoint = 0;
    try {
        body(checkpoint);
    } catch (...) {
        auto e = std::current_exception();
        ErrorReportingProperties::ErrorReport_Err = ErrorReportingProperties::FromCurrentException(e);
        ErrorReportingProperties::ErrorReport_Spot = checkpoint;
        ErrorReportingProperties::ErrorReport_Module = QString::fromLatin1(location);
        extra();
        ErrorReportingProperties::ErrorReport_Show();
    }
}

template <typename Body>
void Guarded(const char* location, Body&& body)
{
    Guarded(location, std::forward<Body>(body), [] {});
}

/*
 * Holds the state the next error report reads: the recorded exception, the checkpoint and location
 * reached, and two lists of names and values that grow in step. Guarded routines and Record fill
 * that state and call ErrorReport_Show, which hands off to an installed window handler or falls
 * back to a message box. FromCurrentException maps any caught exception, standard ones included,
 * to a RuntimeException kind, and ErrorReport_ErrorType names that kind back. In this file only
 * ResetForTests clears the name and value lists, so values added across several failures pile up.
 */
#include "core/ErrorReportingProperties.h"

#include "core/ErrorReportText.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QFileInfo>
#include <new>
#include <stdexcept>

namespace ErrorReportingProperties {

// Null until a failure is recorded; the number, message and type properties throw while it is
// null.
std::shared_ptr<RuntimeException> ErrorReport_Err;
int ErrorReport_Spot = 0;
QString ErrorReport_Module;
// Parallel to ErrorReport_Extra: entry i of each makes one report line.
QStringList ErrorReport_ExtraName;
QStringList ErrorReport_Extra;

namespace {
std::function<void()>& showHandler()
{
    // A function-local static, constructed on first use whatever order the globals are initialized
    // in.
    static std::function<void()> h;
    return h;
}

const RuntimeException& recorded()
{
    if (!ErrorReport_Err) throw NilObjectException(QStringLiteral("No error has been recorded."));
    return *ErrorReport_Err;
}

// dynamic_cast matches derived kinds too, so a RegExSearchPatternException also counts as a
// RegExException.
template <typename Kind> bool is(const RuntimeException& e) { return dynamic_cast<const Kind*>(&e) != nullptr; }
} // namespace

void ErrorReport_Add(float value, const QString& name)
{
    ErrorReport_ExtraName.append(name);
    // Floats are stored as text formatted by platform::StrF.
    ErrorReport_Extra.append(platform::StrF(value));
}

void ErrorReport_Add(const QString& value, const QString& name)
{
    ErrorReport_ExtraName.append(name);
    ErrorReport_Extra.append(value);
}

void ErrorReport_AddFile(const QString* path, const QString& name)
{
    // A null pointer and an empty path are treated alike: one entry with value Nil.
    if (!path || path->isEmpty()) {
        ErrorReport_Add(QStringLiteral("Nil"), name);
        return;
    }
    QFileInfo info(*path);
    // File name and absolute path go under the same name, followed by an existence entry under the
    // name plus " exists:".
    ErrorReport_Add(info.fileName(), name);
    ErrorReport_Add(info.absoluteFilePath(), name);
    ErrorReport_Add(info.exists() ? QStringLiteral("True") : QStringLiteral("False"),
                    name + QStringLiteral(" exists:"));
}

void SetShowHandler(std::function<void()> handler) { showHandler() = std::move(handler); }

namespace {
int showing = 0;
// A count rather than a flag, so a report shown while another is open keeps ErrorReport_Showing
// true until the outermost one closes; the destructor lowers the count even when the handler
// throws.
struct ShowingScope {
    ShowingScope() { ++showing; }
    ~ShowingScope() { --showing; }
};
} // namespace

bool ErrorReport_Showing() { return showing > 0; }

void ErrorReport_Show()
{
    const ShowingScope scope;
    if (showHandler()) {
        showHandler()();
        return;
    }
    // No report window yet (tests, or a failure before the windows exist): the
    // report text goes to a message box.
    QString text = QStringLiteral("An error was reported, but no exception was recorded.");
    if (ErrorReport_Err) {
        text = ErrorReportText::CreateReport(ErrorReportText::CurrentEnvironment());
        // Carriage returns become newlines for the message box.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    }
    platform::Dialogs().messageBox(text, nullptr);
}

void ErrorReport_Unhandled()
{
    // Replaces any recorded exception but leaves the checkpoint, location and value lists as they
    // were.
    ErrorReport_Err = std::make_shared<RuntimeException>(QStringLiteral("UnHandled Exception"), 9999);
    ErrorReport_Show();
}

int ErrorReport_ErrNum() { return recorded().ErrorNumber; }
QString ErrorReport_ErrMess() { return recorded().Message; }

QString ErrorReport_ErrorType()
{
    const RuntimeException& e = recorded();
    QString t = QStringLiteral("Unknown Exception");
    // Order matters: the last kind that matches decides.
    if (is<FunctionNotFoundException>(e)) t = QStringLiteral("FunctionNotFoundException");
    if (is<IllegalCastException>(e)) t = QStringLiteral("IllegalCastException");
    if (is<InvalidParentException>(e)) t = QStringLiteral("InvalidParentException");
    if (is<KeyChainException>(e)) t = QStringLiteral("KeyChainException");
    if (is<KeyNotFoundException>(e)) t = QStringLiteral("KeyNotFoundException");
    if (is<NilObjectException>(e)) t = QStringLiteral("NilObjectException");
    if (is<NoOpenTransportException>(e)) t = QStringLiteral("NoOpenTransportException");
    if (is<OutOfMemoryException>(e)) t = QStringLiteral("OutOfMemoryException");
    if (is<RegExException>(e)) t = QStringLiteral("RegExException");
    // Checked after RegExException, so a search pattern error is named as its own kind rather than
    // as the base.
    if (is<RegExSearchPatternException>(e)) t = QStringLiteral("RegExSearchPatternException");
    if (is<RegistryAccessErrorException>(e)) t = QStringLiteral("RegistryAccessErrorException");
    if (is<ServiceNotAvailableException>(e)) t = QStringLiteral("ServiceNotAvailableException");
    if (is<ShellNotRunningException>(e)) t = QStringLiteral("ShellNotRunningException");
    if (is<SpotlightException>(e)) t = QStringLiteral("SpotlightException");
    if (is<StackOverflowException>(e)) t = QStringLiteral("StackOverflowException");
    if (is<ThreadAlreadyRunningException>(e)) t = QStringLiteral("ThreadAlreadyRunningException");
    if (is<TypeMismatchException>(e)) t = QStringLiteral("TypeMismatchException");
    if (is<UnsupportedFormatException>(e)) t = QStringLiteral("UnsupportedFormatException");
    if (is<OLEException>(e)) t = QStringLiteral("OLEException");
    if (is<OutOfBoundsException>(e)) t = QStringLiteral("OutOfBoundsException");
    if (is<SOAPException>(e)) t = QStringLiteral("SOAPException");
    if (is<XmlDomException>(e)) t = QStringLiteral("XMLDOMException");
    if (is<XmlException>(e)) t = QStringLiteral("XMLException");
    if (is<XmlReaderException>(e)) t = QStringLiteral("XMLReaderException");
    return t;
}

std::shared_ptr<RuntimeException> FromCurrentException(std::exception_ptr e)
{
    // Handlers are tried top to bottom: each kind is caught as itself and copied,
    // RegExSearchPatternException before its base RegExException and RuntimeException after every
    // kind, so no kind is caught as its base.
    try {
        if (e) std::rethrow_exception(e);
    } catch (const FunctionNotFoundException& x) { return std::make_shared<FunctionNotFoundException>(x);
    } catch (const IllegalCastException& x) { return std::make_shared<IllegalCastException>(x);
    } catch (const InvalidParentException& x) { return std::make_shared<InvalidParentException>(x);
    } catch (const KeyChainException& x) { return std::make_shared<KeyChainException>(x);
    } catch (const KeyNotFoundException& x) { return std::make_shared<KeyNotFoundException>(x);
    } catch (const NilObjectException& x) { return std::make_shared<NilObjectException>(x);
    } catch (const NoOpenTransportException& x) { return std::make_shared<NoOpenTransportException>(x);
    } catch (const OutOfMemoryException& x) { return std::make_shared<OutOfMemoryException>(x);
    } catch (const RegExSearchPatternException& x) { return std::make_shared<RegExSearchPatternException>(x);
    } catch (const RegExException& x) { return std::make_shared<RegExException>(x);
    } catch (const RegistryAccessErrorException& x) { return std::make_shared<RegistryAccessErrorException>(x);
    } catch (const ServiceNotAvailableException& x) { return std::make_shared<ServiceNotAvailableException>(x);
    } catch (const ShellNotRunningException& x) { return std::make_shared<ShellNotRunningException>(x);
    } catch (const SpotlightException& x) { return std::make_shared<SpotlightException>(x);
    } catch (const StackOverflowException& x) { return std::make_shared<StackOverflowException>(x);
    } catch (const ThreadAlreadyRunningException& x) { return std::make_shared<ThreadAlreadyRunningException>(x);
    } catch (const TypeMismatchException& x) { return std::make_shared<TypeMismatchException>(x);
    } catch (const UnsupportedFormatException& x) { return std::make_shared<UnsupportedFormatException>(x);
    } catch (const OLEException& x) { return std::make_shared<OLEException>(x);
    } catch (const OutOfBoundsException& x) { return std::make_shared<OutOfBoundsException>(x);
    } catch (const SOAPException& x) { return std::make_shared<SOAPException>(x);
    } catch (const XmlDomException& x) { return std::make_shared<XmlDomException>(x);
    } catch (const XmlException& x) { return std::make_shared<XmlException>(x);
    } catch (const XmlReaderException& x) { return std::make_shared<XmlReaderException>(x);
    } catch (const RuntimeException& x) { return std::make_shared<RuntimeException>(x);
    } catch (const std::bad_alloc& x) { return std::make_shared<OutOfMemoryException>(QString::fromLatin1(x.what()));
    } catch (const std::out_of_range& x) { return std::make_shared<OutOfBoundsException>(QString::fromLatin1(x.what()));
    } catch (const std::bad_cast& x) { return std::make_shared<IllegalCastException>(QString::fromLatin1(x.what()));
    } catch (const std::exception& x) { return std::make_shared<RuntimeException>(QString::fromLocal8Bit(x.what()));
    } catch (...) {
    }
    // Reached when e is null, since nothing is thrown, or when the thrown object is not a
    // std::exception.
    return std::make_shared<RuntimeException>(QStringLiteral("Unknown failure"));
}

void Record(std::exception_ptr e, int checkpoint, const QString& location)
{
    // Unlike Guarded, adds no named values before the report is shown.
    ErrorReport_Err = FromCurrentException(e);
    ErrorReport_Spot = checkpoint;
    ErrorReport_Module = location;
    ErrorReport_Show();
}

void ResetForTests()
{
    // The show handler and the showing count are left as they are.
    ErrorReport_Err.reset();
    ErrorReport_Spot = 0;
    ErrorReport_Module.clear();
    ErrorReport_ExtraName.clear();
    ErrorReport_Extra.clear();
}

} // namespace ErrorReportingProperties

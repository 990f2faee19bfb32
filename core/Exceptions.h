/*
 * Defines RuntimeException, which carries an error number and a message and keeps a std::string
 * copy for what(), and named kinds derived from it that add only their type, so catch clauses and
 * dynamic_cast can tell them apart.
 */
#pragma once
// The program's failures are exceptions derived from RuntimeException, which
// carries an error number and a message like the framework the design expects.
#include <QString>
#include <exception>
#include <string>

class RuntimeException : public std::exception {
public:
    // Error number 0, empty message, empty what().
    RuntimeException() = default;
    explicit RuntimeException(QString message, int errorNumber = 0)
        : ErrorNumber(errorNumber), Message(std::move(message)), what_(Message.toStdString()) {}
    const char* what() const noexcept override { return what_.c_str(); }

    int ErrorNumber = 0;
    QString Message;

private:
    std::string what_;
};

// using Base::Base inherits the constructors, so every kind takes a message and an optional error
// number just as RuntimeException does.
#define DUVARO_EXCEPTION_KIND(Name, Base)                                         \
    class Name : public Base {                                                    \
    public:                                                                       \
        using Base::Base;                                                         \
    };

DUVARO_EXCEPTION_KIND(FunctionNotFoundException, RuntimeException)
DUVARO_EXCEPTION_KIND(IllegalCastException, RuntimeException)
DUVARO_EXCEPTION_KIND(InvalidParentException, RuntimeException)
DUVARO_EXCEPTION_KIND(KeyChainException, RuntimeException)
DUVARO_EXCEPTION_KIND(KeyNotFoundException, RuntimeException)
DUVARO_EXCEPTION_KIND(NilObjectException, RuntimeException)
DUVARO_EXCEPTION_KIND(NoOpenTransportException, RuntimeException)
DUVARO_EXCEPTION_KIND(OutOfMemoryException, RuntimeException)
DUVARO_EXCEPTION_KIND(RegExException, RuntimeException)
DUVARO_EXCEPTION_KIND(RegExSearchPatternException, RegExException)
DUVARO_EXCEPTION_KIND(RegistryAccessErrorException, RuntimeException)
DUVARO_EXCEPTION_KIND(ServiceNotAvailableException, RuntimeException)
DUVARO_EXCEPTION_KIND(ShellNotRunningException, RuntimeException)
DUVARO_EXCEPTION_KIND(SpotlightException, RuntimeException)
DUVARO_EXCEPTION_KIND(StackOverflowException, RuntimeException)
DUVARO_EXCEPTION_KIND(ThreadAlreadyRunningException, RuntimeException)
DUVARO_EXCEPTION_KIND(TypeMismatchException, RuntimeException)
DUVARO_EXCEPTION_KIND(UnsupportedFormatException, RuntimeException)
DUVARO_EXCEPTION_KIND(OLEException, RuntimeException)
DUVARO_EXCEPTION_KIND(OutOfBoundsException, RuntimeException)
DUVARO_EXCEPTION_KIND(SOAPException, RuntimeException)
DUVARO_EXCEPTION_KIND(XmlDomException, RuntimeException)
DUVARO_EXCEPTION_KIND(XmlException, RuntimeException)
DUVARO_EXCEPTION_KIND(XmlReaderException, RuntimeException)

#undef DUVARO_EXCEPTION_KIND

/*
 * Resolves the shared surface and printer pointers, throwing NilObjectException when one is
 * missing, and turns computed values into whole numbers through the platform's CInt.
 */
#include "printing/PageItem.h"

#include "core/Exceptions.h"
#include "platform/Text.h"
#include "printing/Printer.h"

#include <cmath>

namespace printing {

platform::Graphics& SurfaceOf(const SurfacePtr& surface)
{
    if (!surface) throw NilObjectException(QStringLiteral("The page has no drawing surface."));
    return surface->G();
}

Printer& PrinterOf(const PrinterPtr& printer)
{
    if (!printer) throw NilObjectException(QStringLiteral("The page has no printer."));
    return *printer;
}

int Trunc(double value) { return platform::CInt(value); }

// Example: 2.5 gives 3 and -2.5 gives -3.
int Round(double value) { return platform::CInt(std::round(value)); }

} // namespace printing

#pragma once
// What the page and the items placed on it share: the job's surface, the printer
// whose resolutions turn inches into dots, and the one conversion of a computed
// position to whole dots.
#include "platform/gui/Graphics.h"
#include "printing/PrintSurface.h"

#include <memory>

class Printer;

namespace printing {

using SurfacePtr = std::shared_ptr<PrintSurface>;
using PrinterPtr = std::shared_ptr<Printer>;

// The surface to draw on; throws NilObjectException when there is none or the job is complete.
platform::Graphics& SurfaceOf(const SurfacePtr& surface);
// The printer; throws NilObjectException when there is none.
Printer& PrinterOf(const PrinterPtr& printer);

// A Double position or size to whole dots or pixels: the fraction is dropped toward zero.
int Trunc(double value);
// Nearest whole number, a half going away from zero.
int Round(double value);

} // namespace printing

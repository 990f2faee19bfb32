#pragma once
// The design point of the open design: orifice and zone counts, pipe inside
// diameters, lateral and zone flows, every head loss, velocities, volumes and
// the total dynamic head, written into the design record.
#include "core/CalcHost.h"

#include <QString>

class SystemType;
class PipeClassType;

namespace Hydraulics {

// The valve menu's "None", in any letter case: the transport line runs straight to
// the manifold.
bool NoValve(const QString& model);

// The length of transport line after the valve that the design computes with: a
// line after a valve that is not there ("None") carries no flow, whatever length
// the record still holds from the preferences or a file.
float LengthAfterValve(const SystemType& sys);

// Steps 1 to 8 of the calculation: every result of the host's mode into sys.
// Inside diameters come from pipes (the program's catalogue); with no catalogue
// the diameters already held in sys are used.
void CalcDesignPoint(SystemType& sys, float hw, bool pressurized, const PipeClassType* pipes);

// Every result of the calculation marked as not available: the results read 0
// and ResultsAvailable is false. For a design whose inputs cannot be calculated,
// whose record would otherwise still hold the results of the design shown before.
void ClearResults(SystemType& sys);
// A copy of sys to show or print: results that are not available become NaN, so
// they read as any value that is no number does. The record itself stays finite.
SystemType ResultsAsShown(const SystemType& sys);

// True when a pipe run that carries flow has no inside diameter: its loss,
// velocity and volume are then 0 and the design must not be charted.
bool MissingPipeDiameter(const SystemType& sys, bool pressurized);

// The result checks: levels of warning rows 10 to 20 and whether the design may
// be charted, then the badges are shown.
void Check_Calculations(const SystemType& sys, CalcHost& host);

// The whole calculation on Globals::SysVal with Globals::PipeData, then the
// result checks and the host's closing calls. Failures go to the error report.
void Calc_OperatingPoint(CalcHost& host);
// The same on a given record and catalogue.
void Calc_OperatingPoint(SystemType& sys, const PipeClassType* pipes, CalcHost& host);

} // namespace Hydraulics

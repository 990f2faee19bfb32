/*
 * Picks a pump model from a zone flow by comparing it, in gallons per minute, against three rising
 * limits. Both DK_DeterminePump forms hand ProposedPump a flow, either from the given record or
 * from Globals::SysVal, and run it inside Guarded. When that fails they return the empty string
 * they started with.
 */
#include "dosing/DeterminePump.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"

namespace Dosing {

QString ProposedPump(float flow, int32_t metricFlag)
{
    float gpm = flow;
    // A metric flow goes through Globals::UnitConvert and is then multiplied by 60 so that it can
    // be compared with the gallon-per-minute limits.
    if (metricFlag != 0)
        gpm = static_cast<float>(static_cast<double>(Globals::UnitConvert(flow, 6, 7)) * 60.0);
    // Each limit belongs to the smaller pump; a flow that is no number gets the smallest.
    if (!(gpm > 17.f))
        return QStringLiteral("DO1503");
    // For example, 20 gpm passes the first test, fails this one, and gets RU2005.
    if (!(gpm > 26.f))
        return QStringLiteral("RU2005");
    if (!(gpm > 39.f))
        return QStringLiteral("RO3005");
    return QStringLiteral("RU5005");
}

QString DK_DeterminePump(const SystemType& sys, int32_t metricFlag)
{
    QString pump;
    Guarded("DK_DeterminePump", [&](int&) { pump = ProposedPump(sys.ActualFlowRate, metricFlag); });
    return pump;
}

QString DK_DeterminePump()
{
    QString pump;
    Guarded("DK_DeterminePump", [&](int&) {
        // A missing record throws, so Guarded reports it and the pump stays empty.
        if (!Globals::SysVal)
            throw NilObjectException(QStringLiteral("There is no design record."));
        pump = ProposedPump(Globals::SysVal->ActualFlowRate, Globals::MetricFlag);
    });
    return pump;
}

} // namespace Dosing

#pragma once
// Pipe and orifice hydraulics. Every routine works in US units (gpm, ft, in,
// US gallons) and, while Globals::MetricFlag is not 0, converts its metric
// arguments on entry and its result on exit. Pipe inside diameters are inches
// in both unit systems. Values are stored as float and worked in double.
//
// A run of zero length carries no loss and holds no volume, whatever its size;
// a run without an inside diameter (0 or the catalogue's -1 for an unknown size)
// yields 0 instead of a loss, velocity or volume that is not a number. The
// design-point calculation refuses to chart such a design.
#include "core/SmallRecords.h"

#include <cstdint>

namespace Hydraulics {

// Hazen-Williams friction loss of a pipe run: flow Q, length L, inside diameter D (in), coefficient HW.
float Calc_HeadLoss(float Q, float L, float D, float HW);
// One pipe run's Hazen-Williams loss at many flows: the same value as
// Calc_HeadLoss(Q, L, D, HW), with the diameter's power worked out once.
class HeadLossRun {
public:
    HeadLossRun(float L, float D, float HW);
    float operator()(float Q) const;

private:
    float L_;
    double divisor_ = 1;
    bool none_;
};

// Mean flow velocity (ft/s | m/s) of flow Q in a pipe of inside diameter D (in).
float Calc_Velocity(float Q, float D);
// Liquid volume (US gallons | litres) of a pipe of inside diameter D (in) and length L.
float Calc_PipeVolume(float D, float L);
// Flow of one orifice of diameter d (in | mm) at head h (ft | m).
float Calc_OrificeFlowRate(float d, float h);
// Flow of one zone: linesPerZone laterals of flow qLateral, or, for laterals of
// more than 110 orifices, every orifice of the zone at qOrifice plus ten per cent.
float Calc_FlowRateCalc(int32_t nOrifices, float qOrifice, int32_t orificesPerZone,
                        int32_t linesPerZone, float qLateral);

// Walks one lateral of n orifices from its distal orifice (head h0) to its inlet:
// orifice diameter d (in | mm), spacing (ft | m), lateral inside diameter D (in),
// Hazen-Williams coefficient HW. Allocates nothing.
OrificeCalcType Calc_OrificeCalc(int32_t n, float d, float spacing, float h0, float D, float HW);
// The same walk for count distal heads h0[0..count) into out[0..count): each
// result equals Calc_OrificeCalc's for that head. Allocates nothing.
void Calc_OrificeCalcRows(int32_t n, float d, float spacing, const float* h0, int32_t count, float D, float HW,
                          OrificeCalcType* out);

} // namespace Hydraulics

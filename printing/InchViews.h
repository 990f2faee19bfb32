#pragma once
// The inch views of a page item's place and size: reading divides its dots by the
// printer's resolution, writing multiplies and makes whole dots. An item derives from
// InchViews<Item> with public fields X, Y, Width (and Height where it has one).
#include "printing/PageItem.h"
#include "printing/Printer.h"

template <typename Item>
class InchViews {
public:
    double Xinches() const { return Me().X / H(); }
    void SetXinches(double value) { Me().X = printing::Trunc(value * H()); }
    double YInches() const { return Me().Y / V(); }
    void SetYInches(double value) { Me().Y = printing::Trunc(value * V()); }
    double WidthInches() const { return Me().Width / H(); }
    void SetWidthInches(double value) { Me().Width = printing::Trunc(value * H()); }
    double HeightInches() const { return Me().Height / V(); }
    void SetHeightInches(double value) { Me().Height = printing::Trunc(value * V()); }

protected:
    explicit InchViews(printing::PrinterPtr printer) : mPrinter(std::move(printer)) {}
    double H() const { return printing::PrinterOf(mPrinter).HorizontalResolution(); }
    double V() const { return printing::PrinterOf(mPrinter).VerticalResolution(); }

    printing::PrinterPtr mPrinter;

private:
    const Item& Me() const { return static_cast<const Item&>(*this); }
    Item& Me() { return static_cast<Item&>(*this); }
};

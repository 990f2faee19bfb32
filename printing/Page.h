#pragma once
// The page of a print job while it is composed: a print area measured from four
// margins in inches, header and footer bands, a line cursor running down the body,
// and the factories of the items a report places on it. Items are placed from the
// surface's origin (the printable area's corner): the margins shape the print area
// and the bands only. Letting the page go draws its bands and completes the job.
#include "printing/PageItem.h"

#include <QString>
#include <memory>
#include <vector>

class pColumn;
class pText;
class pCanvas;
class pGroupBoxClip;

// One band (header or footer). Its texts may hold "*PageNumber*".
struct HeaderFooter {
    QString TextCenter;
    QString TextRight;
    QString TextLeft;
    int32_t FontSize = 0;
    double Height = 0.0; // inches
    QString FontName;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
};

class Page {
public:
    // height and width: the whole sheet in dots.
    Page(std::unique_ptr<printing::PrintSurface> g, int32_t height, int32_t width, printing::PrinterPtr printer);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    int32_t CurrentLine = 0; // baseline of the current body line; 0 before the first text
    double Spacing = 1.0;
    HeaderFooter Header;
    HeaderFooter Footer;
    double LeftMargin = 1.0;
    double BottomMargin = 1.0;
    double TopMargin = 1.0;
    double RightMargin = 1.0;
    // The columns AddColumn made, numbered from 1 (entry 0 stays empty).
    std::vector<std::shared_ptr<pColumn>> Column{nullptr};

    // Geometry, in dots, worked out from the current margins, bands and font.
    int32_t PrintAreaLeft() const;
    int32_t PrintAreaTop() const;
    int32_t PrintAreaWidth() const;
    int32_t PrintAreaHeight() const;
    int32_t PrintAreaRight() const { return PrintAreaLeft() + PrintAreaWidth(); }
    int32_t PrintAreaBottom() const { return PrintAreaTop() + PrintAreaHeight(); }
    int32_t HeaderTop() const { return PrintAreaTop(); }
    int32_t HeaderBottom() const;
    int32_t BodyTop() const { return HeaderBottom() + 1; }
    int32_t BodyBottom() const;
    int32_t FooterTop() const { return BodyBottom() + 1; }
    int32_t FooterBottom() const { return PrintAreaTop() + PrintAreaHeight() - 1; }
    int32_t LineHeight() const;
    int32_t BodyFirstLine() const { return BodyTop() + LineHeight(); }
    int32_t BodyLastLine() const { return BodyBottom() - 3; }
    int32_t Number() const { return mPageNum; }

    // The surface's font: what the next text is drawn in, whoever set it.
    QString FontName() const;
    void SetFontName(const QString& name);
    int32_t FontSize() const;
    void SetFontSize(int32_t size);
    bool FontBold() const;
    void SetFontBold(bool on);
    bool FontItalic() const;
    void SetFontItalic(bool on);
    bool FontUnderline() const;
    void SetFontUnderline(bool on);

    // Factories; every argument in inches. Note AddBox's order: height before width.
    std::shared_ptr<pColumn> AddColumn(const QString& title, double x, double y, double width, double height,
                                       double pad);
    std::shared_ptr<pText> AddText(const QString& text, double x, double y);
    std::shared_ptr<pCanvas> AddCanvas(double x, double y, double width, double height);
    std::shared_ptr<pGroupBoxClip> AddBox(const QString& title, double x, double y, double height, double width,
                                          double pad);

    bool ColumnExists(int32_t index) const;
    // The columns stand side by side from the print area's left edge, in list order.
    int32_t ColumnLeft(int32_t index) const;
    void RemoveColumn(int32_t index);

    // Text flow on the body (PageFlow.cpp).
    void DrawLeft(const QString& text);
    void DrawCenter(const QString& text);
    void DrawRight(const QString& text);
    void DrawColumn(int32_t index, const QString& text);
    void DrawColumnLine(int32_t index, int32_t penSize);
    void NextLine(double lines);
    void NextPage();
    void Print();
    void Erase();

    bool Released() const { return !g_; }

private:
    void Draw(const QString& text, int32_t x, int32_t width, bool condense);
    void DrawHeaderAndFooter();
    void DrawBand(const HeaderFooter& band, bool header);
    QString ReplaceConstants(const QString& text) const;
    void Release() noexcept;
    platform::Graphics& G() const { return printing::SurfaceOf(g_); }
    double H() const;
    double V() const;

    printing::SurfacePtr g_;
    printing::PrinterPtr mPrinter;
    int32_t mPageNum = 1;
    int32_t mHeight = 0;
    int32_t mWidth = 0;
};

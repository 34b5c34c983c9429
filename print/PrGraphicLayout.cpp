/*
 * Computes the page arithmetic of report pictures. It works out how many fit in a row, widens
 * extents that are flat in x or y, and derives the length scale, the picture size and the row
 * positions. It also picks the scale of value diagrams and builds caption and scale texts.
 * PrLayoutGraphics combines PrGraphicsPerRow and PrWidenFlatExtent, and returns early with perRow
 * 0, and no scale, when no picture or box fits.
 */
#include "print/PrGraphicLayout.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "model/Geometry.h"

int PrGraphicsPerRow(int layout, int pictures, int areaWidth)
{
    int n = pictures;
    if (layout == 0)
        n = 1;
    else if (layout == 1)
        n = std::min(pictures, 2);
    // Each picture needs 410 and the row needs 50 more: an area 1900 wide allows (1900 - 50) / 410
    // = 4. With layout 1 and 6 pictures, n is 2.
    n = std::min(n, (areaWidth - 50) / 410);
    return std::max(n, 0);
}

void PrWidenFlatExtent(CdRect& extent)
{
    CdPoint& lo = extent.GetMin();
    CdPoint& hi = extent.GetMax();
    // A side shorter than 1e-5 m counts as flat and grows by 0.5 m at each end.
    if (std::fabs(hi.y - lo.y) <= 1e-5)
    {
        lo.y -= 0.5;
        hi.y += 0.5;
    }
    if (std::fabs(hi.x - lo.x) <= 1e-5)
    {
        lo.x -= 0.5;
        hi.x += 0.5;
    }
}

SPrGraphicLayout PrLayoutGraphics(const SPrGraphicRequest& request, const CdRect& extent)
{
    SPrGraphicLayout out;
    const int n = PrGraphicsPerRow(request.layout, request.pictures, request.areaWidth);
    out.world = extent;
    PrWidenFlatExtent(out.world);
    if (n == 0)
        return out;

    // Example: area height 2770 with text blocks gives H = 2770 - 30 - 590 = 2150. Width 1900 with
    // n = 2 gives W = (1900 - 50 - 20) / 2 - 400 = 515.
    const int reserved = request.textBlocks ? 30 : 120;
    out.boxHeight = request.areaHeight - reserved - 590;
    out.boxWidth = (request.areaWidth - 50 - 10 * n) / n - 400;
    // A box without room gives no scale (or a negative one): nothing to print.
    if (out.boxHeight <= 0 || out.boxWidth <= 0)
        return out;

    CdPoint& lo = out.world.GetMin();
    CdPoint& hi = out.world.GetMax();
    double width = hi.x - lo.x;
    double height = hi.y - lo.y;
    const double H = out.boxHeight;
    const double W = out.boxWidth;
    const double ratio = width != 0.0 ? height / width : DBL_MAX;
    // Whichever side of the structure fills its box first decides the scale. The factor 1e-4 turns
    // 0.1 mm per m into paper per structure length. A structure 10 m by 3 m has ratio 0.3, below
    // 2150 / 515, so maxScale = 515 / 10 * 1e-4 = 0.00515, about 1 : 194.
    out.maxScale = H / W > ratio ? W / width * 1e-4 : H / height * 1e-4;

    switch (request.lengthMode)
    {
    case prScaleOptimum:
        out.scale = NiceScale(out.maxScale);
        break;
    case prScaleDefined:
        // A defined scale below 1 cannot be a length scale, so the largest one is used instead.
        out.scale = request.lengthScale >= 1.0 ? 1.0 / request.lengthScale : out.maxScale;
        break;
    default:
        out.scale = out.maxScale;
        break;
    }
    // Example: 1 : 100 gives scale 0.01. W / (0.01 * 10000) = 5.15 m against 10 m, so dx = -4.85,
    // and each end of x moves in by 2.425 m.
    if (request.lengthMode == prScaleDefined && out.scale > out.maxScale)
    {
        // Keep the middle of what does not fit at the defined scale.
        const double dx = W / (out.scale * 10000.0) - width;
        const double dz = H / (out.scale * 10000.0) - height;
        if (dx < 0.0)
        {
            hi.x += dx / 2.0;
            lo.x -= dx / 2.0;
        }
        if (dz < 0.0)
        {
            hi.y += dz / 2.0;
            lo.y -= dz / 2.0;
        }
        width = hi.x - lo.x;
        height = hi.y - lo.y;
    }

    // p converts metres into 0.1 mm on paper. In the 10 m example, p = 51.5 and the picture is 515
    // + 400 = 915 wide. Two of them in an area 1900 wide give gap (1840 - 1830) / 1 = 10 and x0 =
    // (1900 - 10 - 1830) / 2 = 30.
    const double p = out.scale * 10000.0;
    out.width = static_cast<int>(width * p + 2 * kPrGrPictureMargin);
    out.height = static_cast<int>(height * p + 2 * kPrGrPictureMargin);
    out.device = CdRect(kPrGrPictureMargin, kPrGrPictureMargin, width * p + kPrGrPictureMargin,
                        height * p + kPrGrPictureMargin);
    out.gap = n == 1 ? 0 : ((request.areaWidth - 60) - n * out.width) / (n - 1);
    out.x0 = (request.areaWidth - (n - 1) * out.gap - n * out.width) / 2;
    out.perRow = n;
    return out;
}

double PrAutomaticScale(double maxValue, double tolerance, double unitFactor)
{
    // The largest value is drawn 180 long: a maximum of 45 gives 4, times the unit factor.
    return (maxValue > tolerance ? 180.0 / maxValue : 1.0) * unitFactor;
}

double PrScaleByMode(double automatic, int mode, double defined, bool capDefined)
{
    switch (mode)
    {
    case prScaleOptimum:
        return NiceScale(automatic);
    case prScaleDefined:
        // The negated test also sends NaN to the automatic value.
        if (!(defined >= 1.0))
            return automatic;
        return capDefined ? std::min(automatic, 1.0 / defined) : 1.0 / defined;
    default:
        return automatic;
    }
}

CString PrGraphicCaption(const CString& text, const CString& reactionText, int displayArea,
                         const CString& selectedText, const CString& zoomText)
{
    CString caption = text;
    if (!reactionText.IsEmpty())
    {
        caption += " & ";
        caption += reactionText;
    }
    // Only display areas 1 and 2 add a bracket, with the selected text for 1 and the zoom text for
    // 2.
    if (displayArea == 1 || displayArea == 2)
    {
        caption += " ( ";
        caption += displayArea == 1 ? selectedText : zoomText;
        caption += " )";
    }
    return caption;
}

CString PrScaleText(const CString& format, double value)
{
    CString text;
    // The format is expected to take exactly one double.
    text.Format(format.GetString(), value);
    return text;
}

#pragma once
// Layout arithmetic of the report's pictures (result graphics, mode shapes,
// design graphic): how many graphic tables go into one row, the length
// scale that makes the structure fit the available box, the picture size,
// the rectangle the structure is mapped onto inside the picture and the
// row positions; and the scales of deformations, forces and reinforcement.
// All page lengths are integers in 0.1 mm; structure lengths in m.

#include "model/dRect.h"
#include "platform/core/String.h"

// Rows of a graphic table: caption, two scale lines, picture (+ 10).
inline constexpr int kPrGrCaptionRow = 110;
inline constexpr int kPrGrScaleRow = 35;
// A graphic table is this much higher than its picture.
inline constexpr int kPrGrTableExtra = kPrGrCaptionRow + 2 * kPrGrScaleRow + 10;
// Margin around the drawing inside a picture, for labels.
inline constexpr int kPrGrPictureMargin = 200;

// How a scale is chosen (print options' scale modes).
enum EPrScaleMode
{
    prScaleMaximum = 0,  // the largest scale that fits
    prScaleOptimum = 1,  // the next standard scale below the largest
    prScaleDefined = 2   // the user's scale
};

struct SPrGraphicRequest
{
    int areaWidth = 0;
    int areaHeight = 0;
    int pictures = 0;          // pictures the call prints
    int layout = 0;            // 0 one per row, 1 two per row, 2 all side by side
    bool textBlocks = false;   // some text block is printed: 30 reserved, else 120
    int lengthMode = prScaleMaximum;
    double lengthScale = 100.0; // defined length scale 1 : value
};

struct SPrGraphicLayout
{
    int perRow = 0;             // graphics per row; 0: nothing fits, nothing is printed
    CdRect world;               // the structure part shown (widened, cropped)
    int boxHeight = 0;          // H: available picture height without margins
    int boxWidth = 0;           // W
    double maxScale = 0.0;      // largest length scale (paper / structure length)
    double scale = 0.0;         // length scale used
    int width = 0;              // picture width w
    int height = 0;             // picture height h
    CdRect device;              // where the world is drawn inside the picture
    int gap = 0;                // between two pictures of a row
    int x0 = 0;                 // the first picture's gap from the area's left edge

    int TableHeight() const { return height + kPrGrTableExtra; }
    // Denominator of the length scale, 1 : x.
    double ScaleDenominator() const { return 1.0 / scale; }
    // Whether picture k (from 1) begins a row.
    bool IsRowStart(int k) const { return perRow == 1 || k % perRow == 1; }
    bool IsRowEnd(int k) const { return perRow == 1 || k % perRow == 0; }
};

// Graphics per row from the layout option, the picture count and the area
// width (at least 410 per picture plus 50); 0 when none fits.
int PrGraphicsPerRow(int layout, int pictures, int areaWidth);

// Gives a flat extent a height of 1 m about its middle, then likewise a
// narrow extent a width of 1 m (a single node: 1 m x 1 m around it).
void PrWidenFlatExtent(CdRect& extent);

// The common layout for the structure part `extent` (already chosen by the
// display area, x to the right and z (y of the rectangle) downwards).
// perRow is 0 when the area leaves no room for a picture.
SPrGraphicLayout PrLayoutGraphics(const SPrGraphicRequest& request, const CdRect& extent);

// Automatic scale: 180 / max (18 mm for the largest value) when max exceeds
// the tolerance, otherwise 1; times the unit factor.
double PrAutomaticScale(double maxValue, double tolerance, double unitFactor);
// The scale by mode: the automatic value, the next standard scale below it,
// or 1 / defined (capped at the automatic value when `capDefined`). A
// defined value below 1 cannot be a scale: the automatic value is used.
double PrScaleByMode(double automatic, int mode, double defined, bool capDefined);

// A picture's caption: the text, " & " and the reaction text when given,
// and " ( area text )" for the display areas 1 and 2.
CString PrGraphicCaption(const CString& text, const CString& reactionText, int displayArea,
                         const CString& selectedText, const CString& zoomText);
// A scale line: a checked print text with one floating-point conversion.
CString PrScaleText(const CString& format, double value);

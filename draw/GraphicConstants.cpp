/*
 * Fills the drawing constants with the screen set and derives both print sets from it. SetDefaults
 * writes every group by brace initialisation, which fills each struct in declaration order, so
 * reordering a struct's fields silently shifts its values. SetPrintColour starts from the defaults
 * and changes only member greys, plastic hinges, one reinforcement colour and the stress colours.
 * SetPrintMonochrome starts from the colour print set and turns colours black. Each set ends by
 * recomputing the moment arrow-head angle from the arrow and arc fields.
 */
#include "draw/GraphicConstants.h"

#include <cmath>
#include <cstring>

namespace
{
const double kPi = std::acos(-1.0);

// Degrees to radians: Deg(-45) is about -0.785 and Deg(70) about 1.222.
double Deg(double degrees)
{
    return degrees * kPi / 180.0;
}
} // namespace

// The face buffer is zeroed before at most LF_FACESIZE - 1 characters are copied, so a longer face
// is cut and the name always ends in a zero.
LOGFONT MakeDrawingFont(const char* face, LONG height, LONG weight)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = 0;
    lf.lfEscapement = 0;
    lf.lfOrientation = 0;
    lf.lfWeight = weight;
    lf.lfItalic = 0;
    lf.lfUnderline = 0;
    lf.lfStrikeOut = 0;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfClipPrecision = CLIP_TT_ALWAYS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH;
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

CTKGrConsts::CTKGrConsts()
{
    SetDefaults();
}

// acos(half head length / radius) is the angle between the radius to the arc's end and a chord as
// long as the arrow head; adding the arc's end angle less pi gives the head's direction. Screen
// set: acos(40 / 150) is 74.5 degrees, and 74.5 + 170 - 180 gives 64.5 degrees. Half the head
// length must not exceed the radius, or acos has no real result.
void CTKGrConsts::ComputeMomentHeadAngle()
{
    m_aLoadArc.dMomentHeadAngle =
        std::acos(m_aLoadArrow.dArrowHeadLength * 0.5 / m_aLoadArc.dMomentRadius) + m_aLoadArc.dMomentArcEnd - kPi;
}

void CTKGrConsts::SetDefaults()
{
    // 1000 + 10000 + 1000 makes the 12000 logical units of a view; a structure without nodes shows
    // the world square from (0, 0) to (10, 10) m.
    m_aExtent = {10000, 10000, 1000, 1000, 12000, 12000, 0, 0, 10, 10};
    m_nReserved0 = 2;

    m_clrLabel = {RGB(255, 162, 29), RGB(0, 0, 0)};
    m_dLabelText = 30;
    m_fontLabel = MakeDrawingFont("Arial", 120, 400);
    m_aLabelFrame = {100, 10, 30, Deg(-45)};

    m_clrSupport = RGB(255, 0, 0);
    m_aSupport = {20, 10, 120, 100, 15, 30, 50, 30, 40, 40, 10, 100, 150, 60, Deg(70)};
    m_aHinge = {10, 40, 50, 20, 6, 40, 80, 80, 15, 2, 150};
    m_aSpringLabel = {70, 150, 200};
    m_fontSpringLabel = MakeDrawingFont("Arial", 100, 400);
    m_fontSupportName = MakeDrawingFont("Arial", 100, 400);
    m_aSupportName = {250, Deg(-45)};

    m_clrDiagram = RGB(0, 0, 0);
    m_clrMember = {RGB(200, 200, 200), RGB(100, 100, 200), RGB(0, 0, 0)};
    m_aDiagramLabel = {20, 40};
    m_fontDesign = MakeDrawingFont("Arial", 150, 400);
    m_aDiagram = {30, 0.75};

    const COLORREF white = RGB(255, 255, 255);
    // The literal 0 colours are black, RGB(0, 0, 0); white fills the joint circles and squares.
    m_aLinkage = {0, 20, white, 40, white, 60, 0, white, 40, 60, 40, 40, 80, 40, 60, 40, 35, 10, 0, white, 40};
    m_fontForceLabel = MakeDrawingFont("Arial", 150, 400);

    m_clrPlasticHinge = RGB(255, 0, 0);
    m_aPlasticHinge = {white, 10, 60, 180, Deg(45), 20, 60, 90, 180, Deg(45)};

    m_aLoadArrow = {80, 20, 10};
    m_clrLoad = {RGB(0, 0, 255), RGB(255, 0, 0)};
    m_fontLoad = MakeDrawingFont("Arial", 130, 400);
    // The seventh value, dMomentHeadAngle, is recomputed at the end of this method; the arc runs
    // from 10 to 170 degrees on a radius of 150.
    m_aLoadArc = {50, Deg(90), 400, 150, Deg(10), Deg(170), 0.0, 50, Deg(-90), 20};
    m_clrLoad2 = RGB(255, 0, 0);
    m_aLoadGeometry = {50, 70, 50, 150, 300, 250, 300, 100, 50, 50, 200, Deg(5)};
    m_clrLoad3 = {RGB(0, 0, 255), RGB(0, 64, 192), RGB(0, 0, 192)};
    m_aReserved1[0] = 2000;
    m_aReserved1[1] = 10;

    m_fontDiagramValue = MakeDrawingFont("Arial", 130, 400);
    // At a font height of 130, a character is counted 0.5 x 130 = 65 units wide.
    m_dDiagramValueAt = 0.5;
    m_fontDiagramExtreme = MakeDrawingFont("Arial", 130, 800);
    m_aDiagramValue = {270, 300, 200, 20, Deg(-45), 80, 15};
    m_clrDiagramValue = RGB(255, 0, 0);
    // Twenty-one colours, one per SDiagramColours field in its order; index 17, crReinforcement2,
    // is the only one the colour print set replaces.
    m_aDiagramColours = {RGB(0, 128, 0),   RGB(255, 0, 0),   RGB(128, 128, 128), RGB(0, 0, 255),
                         RGB(255, 0, 0),   RGB(0, 64, 0),    RGB(64, 64, 64),    RGB(0, 0, 128),
                         RGB(128, 0, 0),   RGB(0, 64, 0),    RGB(64, 64, 64),    RGB(32, 32, 32),
                         RGB(0, 0, 128),   RGB(128, 0, 0),   RGB(0, 0, 255),     RGB(60, 60, 60),
                         RGB(0, 0, 255),   RGB(255, 0, 255), RGB(60, 60, 60),    RGB(0, 0, 255),
                         RGB(0, 96, 0)};
    m_aAutoScale = {25, 50, 150, 30, 50};
    m_aAutoScaleMin = {1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7, 1e-7};
    m_aDiagramScale = {10, 10, 10, 10, 10, 10, 10, 10};
    m_clrGrid = {RGB(16, 16, 16), RGB(8, 8, 16)};
    m_clrStructure = RGB(0, 0, 128);
    m_aOriginAxes = {30, 200, 80, 20};
    m_clrDesign = {RGB(0, 128, 0), RGB(255, 0, 0)};
    m_clrStress = {RGB(128, 128, 128), RGB(128, 128, 128)};
    m_clrEnvelope = {RGB(0, 128, 0),     RGB(128, 128, 128), RGB(0, 0, 255), RGB(255, 0, 0),  RGB(0, 128, 0),
                     RGB(128, 128, 128), RGB(32, 32, 32),    RGB(0, 0, 255), RGB(255, 0, 0)};
    m_aReserved2 = {{1200, 1200, 1024, 208},
                    {RGB(0, 0, 255), RGB(0, 0, 0), RGB(255, 0, 0), RGB(128, 128, 128), RGB(0, 0, 255),
                     RGB(255, 0, 0), RGB(0, 128, 128), RGB(128, 128, 255), RGB(0, 0, 128), RGB(255, 0, 128)},
                    {432, 224, 48, 144, 400, 96, 480, 208, 48}};
    ComputeMomentHeadAngle();
}

// Two colours give the monochrome set; 256, -1 and any other count below 0 give the colour set.
void CTKGrConsts::SetPrintDefaultsForColours(int numColours)
{
    if (numColours >= 0 && numColours <= 2)
        SetPrintMonochrome();
    else
        SetPrintColour();
}

// Members not set below keep their screen values; the arc and arrow fields are unchanged, so the
// recomputed head angle equals the screen one.
void CTKGrConsts::SetPrintColour()
{
    SetDefaults();
    m_clrMember.crMemberInactive = RGB(128, 128, 128);
    m_clrPlasticHinge = RGB(0, 0, 255);
    m_aPlasticHinge.dMomentHingeRadius = 35;
    m_aPlasticHinge.dMomentHingeLabelDistance = 80;
    m_aPlasticHinge.dNormalHingePenWidth = 10;
    m_aPlasticHinge.dNormalHingeHalfLength = 20;
    m_aPlasticHinge.dNormalHingeLabelDistance = 80;
    m_aDiagramColours.crReinforcement2 = RGB(0, 0, 255);
    m_clrStress = {RGB(255, 0, 0), RGB(255, 0, 0)};
    ComputeMomentHeadAngle();
}

void CTKGrConsts::SetPrintMonochrome()
{
    // The colour print set with every colour of selection, supports, plastic
    // hinges, loads, reactions, diagrams, origin, design, stresses and
    // envelopes made black; fills, member greys, cables and grid stay.
    SetPrintColour();
    const COLORREF black = RGB(0, 0, 0);
    m_clrLabel.crSelected = black;
    m_clrSupport = black;
    m_clrPlasticHinge = black;
    m_clrLoad = {black, black};
    m_clrLoad2 = black;
    m_clrLoad3 = {black, black, black};
    m_clrDiagramValue = black;
    // Twenty-one blacks, one per diagram colour. Of the reserved colours set below, acr[1] is
    // already black and acr[5] stays red.
    m_aDiagramColours = {black, black, black, black, black, black, black, black, black, black, black,
                         black, black, black, black, black, black, black, black, black, black};
    m_clrStructure = black;
    m_clrDesign = {black, black};
    m_clrStress = {black, black};
    m_clrEnvelope = {black, black, black, black, black, black, black, black, black};
    // The reserved colours follow the same rule, except the two the colour
    // set does not change either.
    for (int i : {0, 2, 3, 4, 6, 7, 8, 9})
        m_aReserved2.acr[i] = black;
    ComputeMomentHeadAngle();
}

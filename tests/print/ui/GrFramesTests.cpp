/*
 * Tests the print frames that draw a structure, a load case or a load case group, the coordinate
 * pictogram and rich-edit text pieces. Each graphic frame records its picture when it is built, so
 * tests either inspect those draw records for colours and counts or play a frame onto a page of an
 * image device and count inked pixels inside and outside its rectangle. The fixture scales the
 * deflection and moment diagrams from the load case results and switches on loads, first-order
 * results, moments and node numbers. Rich-edit pieces are built one after another from a start
 * character to show that they cover the text exactly. The last test saves a frame's picture as an
 * SVG drawing and reads it into another frame.
 */
#include "print/ui/RECtrlFrame.h"
#include "print/ui/TKCoordFrame.h"
#include "print/ui/TKGrFrames.h"
#include "draw/TKDraw2D.h"

#include "PrintUiTestSupport.h"
#include "RecordingPrintDC.h"
#include "SampleStructure.h"
#include "platform/core/File.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/RichEditStream.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
struct SFrameFixture
{
    SampleStructure s;
    // Eight factors indexed by the CTKDraw2D scale constants; the constructor overwrites the
    // deformation and moment entries.
    double scale[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    SDisplayOptions options;

    SFrameFixture()
    {
        // Runs before the results are read and the frames built.
        PrepareUi();
        // The largest moment 10 mm, the largest deflection 5 mm.
        const IQLoadCaseR1* r = s.lc->GetR1(1.0);
        // Largest absolute deflection and moment over all members; a member without results is
        // skipped.
        double u = 0, m = 0;
        for (int i = 0; i < r->GetMemberCount(); ++i)
            if (const IQMemberR1* mr = r->GetMemberR1(i))
            {
                u = std::max({u, std::fabs(mr->GetMaxW()), std::fabs(mr->GetMinW())});
                m = std::max({m, std::fabs(mr->GetMaxM()), std::fabs(mr->GetMinM())});
            }
        // With 0.1 mm units, 50 / u draws the largest deflection 50 units long; for u = 0.02 the
        // factor is 2500.
        scale[CTKDraw2D::scaleDeformation] = 50.0 / u;
        scale[CTKDraw2D::scaleMoment] = 100.0 / m;
        options.bLoads = true;
        options.bShow1 = true;
        options.bM1 = true;
        options.bNodeNumbers = true;
    }
};

bool UsesColour(const CRecordingBackend& picture, COLORREF colour)
{
    // Lines and shapes count by their pen colour unless the pen is PS_NULL; texts and filled
    // rectangles count by their own colour field. The first match returns.
    for (const SDrawRecord& r : picture.Records())
        if ((r.kind != SDrawRecord::Text && r.kind != SDrawRecord::FillRect && r.pen.style != PS_NULL &&
             r.pen.color == colour) ||
            ((r.kind == SDrawRecord::Text || r.kind == SDrawRecord::FillRect) && r.color == colour))
            return true;
    return false;
}

// Draws `frame` at (x, y) on a page of an image of 0.1 mm pixels.
QImage DrawOnPage(CFrame* frame, int x, int y, int width, int height)
{
    // 254 dots per inch is 10 per millimetre, so one pixel is 0.1 mm.
    CImageDC image(width, height, 254);
    CPrintDeviceDC print(&image);
    CPrDoc doc;
    doc.SetupPrintDevice(&print);
    doc.NewPage();
    // The position is set before the frame is added fixed, so x and y decide where it lands on the
    // page.
    frame->SetX(x);
    frame->SetY(y);
    // The document takes the frame, so callers pass frames made with new.
    doc.AddFrameFixed(frame);
    doc.GetPage(1)->DrawPage(&print);
    // The copy keeps the picture once the image device goes out of scope.
    return image.GetImage().copy();
}
} // namespace

TEST(GraphicPrintFrames, MonochromeConstantsDrawTheDiagramsInBlack)
{
    SFrameFixture f;
    CTKGrConsts colour;
    colour.SetPrintColour();
    CTKGrConsts mono;
    mono.SetPrintMonochrome();
    const CdRect world(-4.0, -8.0, 13.0, 1.0);
    const CdRect drawing(50, 50, 1550, 750);
    CTKLCGrFrame coloured(0, 10, 1600, 800, world, drawing, f.scale, &f.options, &colour, f.s.lc);
    CTKLCGrFrame black(0, 10, 1600, 800, world, drawing, f.scale, &f.options, &mono, f.s.lc);
    ASSERT_NE(coloured.GetRecording(), nullptr);
    ASSERT_NE(black.GetRecording(), nullptr);
    // Both colours are taken from the colour constants; the monochrome frame must use neither and
    // must use black.
    const COLORREF moment = colour.m_aDiagramColours.crMoment;
    const COLORREF load = colour.m_clrLoad.crLoad;
    EXPECT_TRUE(UsesColour(*coloured.GetRecording(), moment));
    EXPECT_TRUE(UsesColour(*coloured.GetRecording(), load));
    EXPECT_FALSE(UsesColour(*black.GetRecording(), moment));
    EXPECT_FALSE(UsesColour(*black.GetRecording(), load));
    EXPECT_TRUE(UsesColour(*black.GetRecording(), RGB(0, 0, 0)));
    // The constructor's first four arguments become the frame's position and size.
    EXPECT_EQ(coloured.GetY(), 10);
    EXPECT_EQ(coloured.GetWidth(), 1600);
}

TEST(GraphicPrintFrames, DrawingNeverLeavesTheFrame)
{
    SFrameFixture f;
    CTKGrConsts consts;
    consts.SetPrintColour();
    // Only a corner of the structure in the frame: the rest would overflow.
    auto* frame = new CTKLCGrFrame(0, 0, 600, 300, CdRect(0.0, -4.0, 3.0, -2.5), CdRect(0, 0, 600, 300), f.scale,
                                   &f.options, &consts, f.s.lc);
    // A 600 by 300 frame at (200, 300) covers x 200 to 799 and y 300 to 599, the region tested
    // below.
    const QImage page = DrawOnPage(frame, 200, 300, 1000, 900);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
        {
            const bool in = x >= 200 && x < 800 && y >= 300 && y < 600;
            // Any pixel that is not white, with alpha ignored, counts as ink.
            const bool ink = (page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
            (in ? inside : outside) += ink ? 1 : 0;
        }
    // More than 500 inked pixels inside shows the corner was drawn at all.
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}

TEST(GraphicPrintFrames, EachFrameDrawsItsObjectOverTheStructure)
{
    SFrameFixture f;
    CTKGrConsts consts;
    consts.SetPrintColour();
    const CdRect world(-4.0, -8.0, 13.0, 1.0);
    const CdRect drawing(50, 50, 1550, 750);
    CTKSysGrFrame structure(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, &f.s.sys);
    CTKLCGrFrame loadCase(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, f.s.lc);
    CTKLCGGrFrame group(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, f.s.group);
    // The structure's own record count is the base the load case and group frames are compared
    // with.
    const size_t alone = structure.GetRecording()->Records().size();
    EXPECT_GT(alone, 10u);
    EXPECT_GT(loadCase.GetRecording()->Records().size(), alone);
    EXPECT_GE(group.GetRecording()->Records().size(), alone);
    // The structure alone carries no loads.
    EXPECT_FALSE(UsesColour(*structure.GetRecording(), consts.m_clrLoad.crLoad));
    // A frame's picture is fixed when it is built: options changed later
    // reach only frames built later.
    const size_t before = loadCase.GetRecording()->Records().size();
    // Turning off moments after the load case frame was built must leave its recording unchanged.
    f.options.bM1 = false;
    CTKLCGrFrame later(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, f.s.lc);
    EXPECT_EQ(loadCase.GetRecording()->Records().size(), before);
    EXPECT_LT(later.GetRecording()->Records().size(), before);
}

TEST(GraphicPrintFrames, OnAPageContextWithoutDeviceNothingIsDrawn)
{
    SFrameFixture f;
    CTKGrConsts consts;
    CTKSysGrFrame frame(0, 0, 1600, 800, CdRect(-4.0, -8.0, 13.0, 1.0), CdRect(50, 50, 1550, 750), f.scale,
                        &f.options, &consts, &f.s.sys);
    // A plain recording DC, not a print device DC over a device, receives no lines or texts from
    // Draw.
    CRecordingPrintDC plain;
    frame.Draw(&plain);
    EXPECT_TRUE(plain.lines.empty());
    EXPECT_TRUE(plain.texts.empty());
}

TEST(CoordinatePictogram, EnglishPictogramOnlyForExactlyEnglish)
{
    struct SCase
    {
        const char* language;
        const char* type;
    } cases[] = {{"English", "#457"}, {"english", "#456"}, {"Deutsch", "#456"}, {"Chinese", "#456"}, {"", "#456"}};
    for (const SCase& c : cases)
        EXPECT_EQ(CTKCoordFrame::PictogramType(CString(c.language)), CString(c.type)) << c.language;
}

TEST(CoordinatePictogram, FillsItsFrameInThePrintLanguage)
{
    PrepareUi();
    MakeScreensFolder();
    CPrLangTable* table = CPrLangSingleton::GetInstance()->GetLangTable();
    // The language table is shared, so its language is saved here and restored at the end.
    const CString previous = table->GetLanguage();
    QImage pictures[2];
    int i = 0;
    for (const char* language : {"Deutsch", "English"})
    {
        table->SetLanguage(CString(language));
        // 60 mm x 15 mm at 600 pixels per inch, on a page of 0.1 mm units.
        SRecordingDevice device(1600, 500, 600);
        CPrintDeviceDC print(&device.dc);
        CPrDoc doc;
        doc.SetupPrintDevice(&print);
        doc.NewPage();
        auto* frame = new CTKCoordFrame;
        frame->SetRect(10, 50, 600, 150);
        doc.AddFrameFixed(frame);
        doc.GetPage(1)->DrawPage(&print);
        // The pictogram arrives as a single image record.
        ASSERT_EQ(device.backend.Records().size(), 1u) << language;
        const SDrawRecord& r = device.backend.Records().front();
        // Frame units are turned into device pixels with these factors: left 10 units is 10 * ppuX
        // pixels, within 1.5 pixels.
        const double ppuX = doc.GetPixelsPerUnitX();
        const double ppuY = doc.GetPixelsPerUnitY();
        EXPECT_NEAR(r.rect.left, 10 * ppuX, 1.5);
        EXPECT_NEAR(r.rect.top, 50 * ppuY, 1.5);
        EXPECT_NEAR(r.rect.Width(), 600 * ppuX, 2.0);
        EXPECT_NEAR(r.rect.Height(), 150 * ppuY, 2.0);
        // Painted over white so that transparent parts save and compare the same.
        QImage shown(r.image.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter(&shown).drawImage(0, 0, r.image);
        EXPECT_TRUE(shown.save(QString("screens/pictogram-%1.png").arg(language)));
        pictures[i++] = shown;
    }
    // The two languages must give different pictures.
    EXPECT_NE(pictures[0], pictures[1]);
    table->SetLanguage(previous);
}

namespace
{
void FillRichEdit(CRichEditCtrl& edit, int lines)
{
    // RTF with Arial at \fs20, which is 10 point in half-points; each line ends with \par.
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    for (int i = 1; i <= lines; ++i)
        rtf += "Zeile " + std::to_string(i) + " des Nachweises\\par ";
    rtf += "}";
    CString text(rtf);
    EDITSTREAM in;
    // The cookie points to the CString that StreamInFromString reads from.
    in.dwCookie = reinterpret_cast<DWORD_PTR>(&text);
    in.pfnCallback = StreamInFromString;
    edit.StreamIn(SF_RTF, in);
}
} // namespace

TEST(RichEditPiece, PiecesFollowEachOtherWithoutLosingOrRepeating)
{
    PrepareUi();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    FillRichEdit(edit, 300);
    SRecordingDevice device(2480, 3508, 300);
    CPrintDeviceDC print(&device.dc);
    CPrDoc doc;
    doc.SetupPrintDevice(&print);
    const int length = edit.GetTextLength();
    int start = 0;
    int pieces = 0;
    // The cap of 100 ends the loop should pieces stop advancing.
    while (start < length && pieces < 100)
    {
        // Each piece starts where the previous ended and may be at most 1500 units high.
        CRECtrlFrame piece(&edit, 0, 0, 1700, 1500, start, &doc);
        EXPECT_EQ(piece.GetStartChar(), start);
        EXPECT_GT(piece.GetEndChar(), start);
        EXPECT_GT(piece.GetHeight(), 0);
        EXPECT_LE(piece.GetHeight(), 1500);
        ASSERT_NE(piece.GetRecording(), nullptr);
        EXPECT_FALSE(piece.GetRecording()->Records().empty());
        start = piece.GetEndChar();
        ++pieces;
    }
    // Ending exactly at the length shows no character was lost or repeated.
    EXPECT_EQ(start, length);
    EXPECT_GT(pieces, 1);
}

TEST(RichEditPiece, TextThatFitsEndsAtTheLengthAndShrinksTheFrame)
{
    PrepareUi();
    CRichEditCtrl edit;
    edit.Create(nullptr, 0);
    FillRichEdit(edit, 3);
    SRecordingDevice device(2480, 3508, 300);
    CPrintDeviceDC print(&device.dc);
    CPrDoc doc;
    doc.SetupPrintDevice(&print);
    // Three lines need far less than the 2000 units offered, so the frame shrinks below 300.
    auto* piece = new CRECtrlFrame(&edit, 30, 50, 1700, 2000, 0, &doc);
    EXPECT_EQ(piece->GetEndChar(), edit.GetTextLength());
    EXPECT_LT(piece->GetHeight(), 300);
    EXPECT_EQ(piece->GetWidth(), 1700);
    // Drawn on a page, the piece's text lands at its frame.
    doc.NewPage();
    piece->SetX(200);
    piece->SetY(400);
    // The document takes the piece.
    doc.AddFrameFixed(piece);
    doc.GetPage(1)->DrawPage(&print);
    bool drawn = false;
    for (const SDrawRecord& r : device.backend.Records())
        drawn = drawn || r.kind == SDrawRecord::Document;
    EXPECT_TRUE(drawn);
}

// A frame's picture saved as a drawing and read into another frame prints
// the same; a file without a drawing, or one that cannot be written, leaves
// the picture as it was.
TEST(GraphicPrintFrames, PictureSavedAsDrawingAndLoadedBack)
{
    SFrameFixture f;
    CTKGrConsts consts;
    const CdRect world(-4.0, -8.0, 13.0, 1.0);
    const CdRect drawing(50, 50, 1550, 750);
    const std::string dir = ::testing::TempDir();
    const CString svg((dir + "load-case-frame.svg").c_str());
    CTKLCGrFrame loadCase(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, f.s.lc);
    ASSERT_TRUE(loadCase.SaveMetaFile(svg));
    {
        CFile file;
        ASSERT_TRUE(file.Open(svg, CFile::modeRead));
        EXPECT_TRUE(CMetaFile::IsMetaFile(file));
    }
    CMetaFile saved;
    ASSERT_TRUE(saved.LoadFromFile(svg));
    const QString text = QString::fromUtf8(saved.GetPicture());
    // The view box matches the frame's 1600 by 800 units, and 1600 units of 0.1 mm give 160mm.
    EXPECT_TRUE(text.contains(QStringLiteral("viewBox=\"0 0 1600 800\""))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("width=\"160mm\""))) << text.left(400).toStdString();

    // The structure alone, then the saved load case read over its picture.
    // (A page owns the frames it draws.)
    auto* structure = new CTKSysGrFrame(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, &f.s.sys);
    auto* read = new CTKSysGrFrame(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, &f.s.sys);
    // No picture is loaded before LoadMetaFile.
    EXPECT_TRUE(read->GetLoadedPicture().IsEmpty());
    ASSERT_TRUE(read->LoadMetaFile(svg));
    EXPECT_FALSE(read->GetLoadedPicture().IsEmpty());
    auto* original = new CTKLCGrFrame(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, f.s.lc);
    const QImage expected = DrawOnPage(original, 100, 100, 1800, 1000);
    const QImage alone = DrawOnPage(structure, 100, 100, 1800, 1000);
    const QImage loaded = DrawOnPage(read, 100, 100, 1800, 1000);
    EXPECT_TRUE(loaded.save("frame-loaded-from-drawing.png"));
    EXPECT_TRUE(expected.save("frame-recorded.png"));
    auto ink = [](const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    // Every inked pixel of the recorded picture is inked in the loaded one,
    // give or take a pixel of smoothing, and nothing lies outside the frame.
    int recorded = 0, matched = 0, structureOnly = 0, outside = 0;
    // The one-pixel border is skipped so the 3 by 3 neighbourhood stays inside the image.
    for (int y = 1; y < expected.height() - 1; ++y)
        for (int x = 1; x < expected.width() - 1; ++x)
        {
            // The frames are drawn at (100, 100) with size 1600 by 800.
            const bool in = x >= 100 && x < 1700 && y >= 100 && y < 900;
            if (!in && ink(loaded, x, y))
                ++outside;
            structureOnly += ink(alone, x, y) ? 1 : 0;
            if (!ink(expected, x, y))
                continue;
            ++recorded;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = ink(loaded, x + dx, y + dy);
            matched += near ? 1 : 0;
        }
    // The recorded load case must ink at least 1000 pixels more than the structure alone, so the
    // loaded picture cannot match by the structure alone.
    EXPECT_GT(recorded, structureOnly + 1000);
    // At least 95 percent of recorded ink must be found within one pixel in the loaded picture.
    EXPECT_GT(matched, recorded * 95 / 100);
    EXPECT_EQ(outside, 0);

    // Nothing to play in the file: refused, the loaded picture stays.
    const std::string notDrawing = dir + "not-a-drawing.svg";
    {
        CFile file;
        ASSERT_TRUE(file.Open(CString(notDrawing.c_str()), CFile::modeCreate | CFile::modeWrite));
        // Ten bytes of plain text, with no drawing in them.
        file.Write("plain text", 10);
    }
    CTKSysGrFrame copy(0, 0, 1600, 800, world, drawing, f.scale, &f.options, &consts, &f.s.sys);
    // A good picture is loaded first so a later refused load can be seen to keep it.
    ASSERT_TRUE(copy.LoadMetaFile(svg));
    EXPECT_FALSE(copy.LoadMetaFile(CString(notDrawing.c_str())));
    EXPECT_EQ(copy.GetLoadedPicture().GetPicture(), saved.GetPicture());
    EXPECT_FALSE(copy.LoadMetaFile(CString((dir + "missing.svg").c_str())));
    // Saving a loaded picture writes it as it was read.
    const CString again((dir + "again.svg").c_str());
    // Saving writes the loaded picture, which must read back equal to the first save.
    ASSERT_TRUE(copy.SaveMetaFile(again));
    CMetaFile reread;
    ASSERT_TRUE(reread.LoadFromFile(again));
    EXPECT_EQ(reread.GetPicture(), saved.GetPicture());
    // Saving into a folder that does not exist must fail.
    EXPECT_FALSE(loadCase.SaveMetaFile(CString((dir + "no-such-folder/frame.svg").c_str())));
}

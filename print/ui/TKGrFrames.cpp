/*
 * Builds and shows the printout's structure graphics. Each concrete frame's constructor copies the
 * view settings and then calls RecordPicture, which runs that frame's DrawGraphic into a recorder
 * the size of the frame. Draw plays a picture loaded with LoadMetaFile if there is one, and
 * otherwise that recording, clipped to the frame. SaveMetaFile writes the loaded picture's bytes
 * unchanged, or else renders the recording into an SVG. PrepareDrawing is the shared first step of
 * every DrawGraphic override.
 */
#include "print/ui/TKGrFrames.h"

#include <algorithm>

#include "draw/TKDraw2D.h"
#include "loads/IQLCGroup.h"
#include "loads/IQLoadCase.h"
#include "loads/IQSPGroup.h"
#include "platform/core/File.h"
#include "platform/ui/PainterBackend.h"
#include "platform/ui/RecordingBackend.h"
#include "print/ui/PrintDeviceDC.h"

#include <QBuffer>
#include <QSvgGenerator>

CTKGrPrintFrame::CTKGrPrintFrame(int x, int y, int width, int height, CdRect world, CdRect drawing,
                                 const double* scale, const SDisplayOptions* options, const CTKGrConsts* consts)
    : m_world(world), m_drawing(drawing)
{
    // Exactly eight scale values are copied, so a non-null `scale` must point to at least eight
    // doubles; a null one gives all factors 1.0.
    if (scale)
        std::copy(scale, scale + 8, m_scale);
    else
        std::fill(m_scale, m_scale + 8, 1.0);
    // A null pointer here leaves the member at its default value instead of failing.
    if (options)
        m_options = *options;
    if (consts)
        m_consts = *consts;
    SetRect(x, y, width, height);
}

CTKGrPrintFrame::~CTKGrPrintFrame() = default;

void CTKGrPrintFrame::RecordPicture()
{
    // A frame of no area has nothing to show; the recording keeps at least
    // one pixel so that playing it never divides by zero.
    CMetaFileDC recorder(std::max(m_nWidth, 1), std::max(m_nHeight, 1));
    DrawGraphic(&recorder);
    m_recording = recorder.Close();
}

void CTKGrPrintFrame::DrawGraphic(IQPrintDC*)
{
}

void CTKGrPrintFrame::PrepareDrawing(CDC* dc, CTKDraw2D& draw) const
{
    dc->IntersectClipRect(0, 0, m_nWidth, m_nHeight);
    draw.GetGrConsts() = m_consts;
    draw.SetWorldAndDeviceRects(m_world, m_drawing);
}

void CTKGrPrintFrame::Draw(IQPrintDC* dc)
{
    CDC* cdc = CPrintDeviceDC::CDCOf(dc);
    // A frame with neither a loaded nor a recorded picture stays blank.
    if (!cdc || (!m_recording && m_loaded.IsEmpty()))
        return;
    // The clip below would otherwise stay on the page context after this frame; RestoreDC removes
    // it.
    const int saved = cdc->SaveDC();
    cdc->IntersectClipRect(0, 0, m_nWidth, m_nHeight);
    const CRect rect(0, 0, m_nWidth, m_nHeight);
    // A loaded picture takes precedence over the recording and is stretched to the frame whatever
    // its own proportions.
    if (!m_loaded.IsEmpty())
        m_loaded.PlayAligned(cdc, rect, CMetaFile::alignStretch);
    else
        PlayMetaFile(*cdc, *m_recording, rect);
    cdc->RestoreDC(saved);
}

bool CTKGrPrintFrame::LoadMetaFile(const CString& path)
{
    CMetaFile picture;
    // The file is read into a temporary first, so a failed load leaves the current picture in
    // place.
    if (!picture.LoadFromFile(path))
        return false;
    m_loaded = picture;
    return true;
}

bool CTKGrPrintFrame::SaveMetaFile(const CString& path) const
{
    QByteArray data = m_loaded.GetPicture();
    // A loaded picture is written back exactly as it was read; only when there is none is the
    // recording rendered.
    if (data.isEmpty())
    {
        if (!m_recording)
            return false;
        const int width = std::max(m_nWidth, 1);
        const int height = std::max(m_nHeight, 1);
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        // One unit is 0.1 mm: 254 units per inch.
        svg.setResolution(254);
        // Size and view box both equal the recording's extent, so one recorded pixel maps to one
        // SVG unit. For example, a 1500 by 1000 frame becomes a 150 mm by 100 mm drawing at 254
        // units per inch.
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(QStringLiteral("Trabecon"));
        CPainterDC dc(&svg);
        PlayMetaFile(dc, *m_recording, CRect(0, 0, width, height));
        // Ends painting so the SVG output is complete in `data` before it is written.
        dc.End();
    }
    try
    {
        CSafeSave save(path.GetString());
        save.GetFile().Write(data.constData(), static_cast<UINT>(data.size()));
        // The file is committed only after the whole buffer has been written; a file exception on
        // the way returns false.
        save.Commit();
    }
    catch (const CFileException&)
    {
        return false;
    }
    return true;
}

// ---- the four frames --------------------------------------------------------

CTKSysGrFrame::CTKSysGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing,
                             const double* scale, const SDisplayOptions* options, const CTKGrConsts* consts,
                             IQSystem* system)
    : CTKGrPrintFrame(x, y, width, height, world, drawing, scale, options, consts), m_pSystem(system)
{
    // Recording happens here rather than in the base constructor, because the object pointer must
    // be set first and only here does the call reach this class's DrawGraphic.
    RecordPicture();
}

void CTKSysGrFrame::DrawGraphic(CDC* dc)
{
    CTKDraw2D draw;
    PrepareDrawing(dc, draw);
    // Without a system the picture stays empty but still has the frame's size.
    if (m_pSystem)
        draw.DrawSystem(dc, m_pSystem, m_scale, &m_options, 1.0, TRUE);
}

CTKLCGrFrame::CTKLCGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                           const SDisplayOptions* options, const CTKGrConsts* consts, IQLoadCase* loadCase)
    : CTKGrPrintFrame(x, y, width, height, world, drawing, scale, options, consts), m_pLoadCase(loadCase)
{
    RecordPicture();
}

void CTKLCGrFrame::DrawGraphic(CDC* dc)
{
    CTKDraw2D draw;
    PrepareDrawing(dc, draw);
    if (!m_pLoadCase)
        return;
    // The structure is drawn first so that the loads appear on top of it.
    draw.DrawSystem(dc, m_pLoadCase->GetSystem(), m_scale, &m_options, 1.0, TRUE);
    draw.DrawLoadCase(dc, m_pLoadCase, m_scale, &m_options, 1.0, TRUE);
}

CTKLCGGrFrame::CTKLCGGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing,
                             const double* scale, const SDisplayOptions* options, const CTKGrConsts* consts,
                             IQLCGroup* group)
    : CTKGrPrintFrame(x, y, width, height, world, drawing, scale, options, consts), m_pGroup(group)
{
    RecordPicture();
}

void CTKLCGGrFrame::DrawGraphic(CDC* dc)
{
    CTKDraw2D draw;
    PrepareDrawing(dc, draw);
    if (!m_pGroup)
        return;
    draw.DrawSystem(dc, m_pGroup->GetSystem(), m_scale, &m_options, 1.0, TRUE);
    // The group's system is drawn under the group's loads, in the same order as for a single load
    // case.
    draw.DrawLoadCaseGroup(dc, m_pGroup, m_scale, &m_options, 1.0, TRUE);
}

CTKSPGGrFrame::CTKSPGGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing,
                             const double* scale, const SDisplayOptions* options, const CTKGrConsts* consts,
                             IQSPGroup* group)
    : CTKGrPrintFrame(x, y, width, height, world, drawing, scale, options, consts), m_pGroup(group)
{
    RecordPicture();
}

void CTKSPGGrFrame::DrawGraphic(CDC* dc)
{
    CTKDraw2D draw;
    PrepareDrawing(dc, draw);
    if (!m_pGroup)
        return;
    draw.DrawSystem(dc, m_pGroup->GetSystem(), m_scale, &m_options, 1.0, TRUE);
    // Superposition results are drawn over the system, as in the other frames.
    draw.DrawSuperpositionGroup(dc, m_pGroup, m_scale, &m_options, 1.0, TRUE);
}

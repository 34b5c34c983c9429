#pragma once
// The graphic frames of the printout: a picture of the structure alone, or
// with a load case, a load-case group or a superposition group drawn over
// it. Each frame records its picture with the structure drawing once, when
// it is built, and plays it whenever its page is drawn; later changes of
// options, constants or results do not reach it.
//
// The picture is recorded in the frame's own units (0.1 mm, one recorded
// pixel each) and stretched onto the frame on the device. It plays on the
// window layer's device contexts only (CPrintDeviceDC); on any other page
// context the frame draws nothing.
//
// A frame's picture can be saved to a file and replaced by a picture read
// from one (SaveMetaFile, LoadMetaFile): the file is a scalable drawing
// (SVG) of the frame's size, one unit 0.1 mm.

#include <memory>

#include "draw/DisplayOptions.h"
#include "draw/GraphicConstants.h"
#include "model/dRect.h"
#include "print/PrFrame.h"
#include "print/ui/MetaFile.h"

class CDC;
class CTKDraw2D;
class CRecordingBackend;
class IQSystem;
class IQLoadCase;
class IQLCGroup;
class IQSPGroup;

class CTKGrPrintFrame : public CGrFrame
{
public:
    ~CTKGrPrintFrame() override;

    const CdRect& GetWorldRect() const { return m_world; }
    const CdRect& GetDrawingRect() const { return m_drawing; }
    const double* GetScales() const { return m_scale; }
    const SDisplayOptions& GetDisplayOptions() const { return m_options; }
    const CTKGrConsts& GetGrConsts() const { return m_consts; }
    // The recorded picture (device pixels = 0.1 mm); null before recording.
    const CRecordingBackend* GetRecording() const { return m_recording.get(); }
    // The picture read by LoadMetaFile; empty while the recorded one is shown.
    const CMetaFile& GetLoadedPicture() const { return m_loaded; }

    // Replaces the picture by the drawing in the file; false, and the
    // picture kept, when the file holds no drawing this program can play.
    bool LoadMetaFile(const CString& path);
    // Writes the picture to the file as a drawing of the frame's size;
    // false when there is no picture or the file cannot be written.
    bool SaveMetaFile(const CString& path) const;

    void Draw(IQPrintDC* dc) override;

protected:
    CTKGrPrintFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                    const SDisplayOptions* options, const CTKGrConsts* consts);

    // Records the picture from DrawGraphic(CDC*); called by the constructors
    // of the concrete frames, once their object is set.
    void RecordPicture();
    // Draws the picture in frame coordinates while it is recorded.
    virtual void DrawGraphic(CDC* dc) = 0;
    // The page model's recording is not used by these frames.
    void DrawGraphic(IQPrintDC* dc) override;

    // Clips `dc` to the frame and gives `draw` the frame's constants and
    // its mapping of the world rectangle onto the drawing rectangle.
    void PrepareDrawing(CDC* dc, CTKDraw2D& draw) const;

    CdRect m_world;
    CdRect m_drawing;
    double m_scale[8];
    SDisplayOptions m_options;
    CTKGrConsts m_consts;

private:
    std::shared_ptr<CRecordingBackend> m_recording;
    CMetaFile m_loaded;
};

class CTKSysGrFrame : public CTKGrPrintFrame
{
public:
    CTKSysGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                  const SDisplayOptions* options, const CTKGrConsts* consts, IQSystem* system);
    IQSystem* GetSystem() const { return m_pSystem; }

protected:
    void DrawGraphic(CDC* dc) override;
    using CTKGrPrintFrame::DrawGraphic;

private:
    IQSystem* m_pSystem;
};

class CTKLCGrFrame : public CTKGrPrintFrame
{
public:
    CTKLCGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                 const SDisplayOptions* options, const CTKGrConsts* consts, IQLoadCase* loadCase);
    IQLoadCase* GetLoadCase() const { return m_pLoadCase; }

protected:
    void DrawGraphic(CDC* dc) override;
    using CTKGrPrintFrame::DrawGraphic;

private:
    IQLoadCase* m_pLoadCase;
};

class CTKLCGGrFrame : public CTKGrPrintFrame
{
public:
    CTKLCGGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                  const SDisplayOptions* options, const CTKGrConsts* consts, IQLCGroup* group);
    IQLCGroup* GetLCGroup() const { return m_pGroup; }

protected:
    void DrawGraphic(CDC* dc) override;
    using CTKGrPrintFrame::DrawGraphic;

private:
    IQLCGroup* m_pGroup;
};

class CTKSPGGrFrame : public CTKGrPrintFrame
{
public:
    CTKSPGGrFrame(int x, int y, int width, int height, CdRect world, CdRect drawing, const double* scale,
                  const SDisplayOptions* options, const CTKGrConsts* consts, IQSPGroup* group);
    IQSPGroup* GetSPGroup() const { return m_pGroup; }

protected:
    void DrawGraphic(CDC* dc) override;
    using CTKGrPrintFrame::DrawGraphic;

private:
    IQSPGroup* m_pGroup;
};

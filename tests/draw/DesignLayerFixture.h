#pragma once
// What the design-layer tests share: the structure, a recording view of it
// with the design layer and its values shown, and the verdict colours.

#include "DesignStructure.h"
#include "DrawTestSupport.h"

#include <vector>

inline const COLORREF kOk = RGB(0, 128, 0);
inline const COLORREF kFailed = RGB(255, 0, 0);

struct DesignLayerFixture : ::testing::Test
{
    RecordingDraw rec;
    DesignStructure s;

    void SetUp() override
    {
        rec.draw.SetWorldAndDeviceRects(CdRect(-1.0, -8.0, 9.0, 2.0), CdRect(0.0, 0.0, 1000.0, 1000.0));
        rec.options.bDesign = true;
        rec.options.bDesignValues = true;
    }

    // The load case drawn afresh.
    void DrawLoadCase()
    {
        rec.backend.Clear();
        rec.draw.DrawLoadCase(&rec.dc, s.lc, rec.scale, &rec.options, 1.0, TRUE);
    }
    std::vector<SDrawRecord> Texts() const { return rec.OfKind(SDrawRecord::Text); }
};

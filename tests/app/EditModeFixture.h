#pragma once
// A graphic view in a window (offscreen) showing a frame of three members,
// for the tests of the edit modes: client pixels of structure points and
// the selection state at a glance.

#include "AppTestSupport.h"
#include "ViewMouse.h"
#include "model/CrossSection.h"
#include "model/Material.h"

#include <QWidget>

#include <array>
#include <cmath>

// The cantilever (member 0 from (0, 0) to (4, 0), supported at (0, 0)) with
// member 1 from (4, 0) to (8, 0) and member 2 from (4, 0) to (4, -3).
class EditModeFixture : public ::testing::Test
{
protected:
    CantileverDocument d;
    QWidget parent;
    CTKGrView view;
    CString coordinates;

    void SetUp() override
    {
        CNode* right = d.AddNode(8, 0);
        CNode* top = d.AddNode(4, -3);
        CCrossSection* s = d.sys.GetMemberAt(0)->GetStartCrossSection();
        CMaterial* m = d.sys.GetMemberAt(0)->GetMaterial();
        for (CNode* end : {right, top})
            d.sys.AddMember(new CMember(&d.sys, static_cast<int>(d.sys.GetMemberCount()),
                                        CString::Formatted("%u", d.sys.GetMemberCount() + 1), d.tip, end, s, s, m, 4,
                                        1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0));
        d.doc.ResetUndo();
        CTKGrView::SEnvironment env;
        env.setCoordinateText = [this](const CString& text) { coordinates = text; };
        CTKGrView::SetEnvironment(env);
        view.SetDocument(&d.doc);
        ASSERT_TRUE(view.Create(&parent, 1));
        view.GetPaneWidget()->resize(500, 500);
        view.OnShowWindow(TRUE);
        view.ShowSystem(&d.sys, true);
        view.ZoomFullAndNotify();
    }
    void TearDown() override { CTKGrView::SetEnvironment({}); }

    // The client pixel of a structure point.
    CPoint Client(double x, double z)
    {
        return ClientPoint(view, x, z);
    }

    std::array<bool, 3> Members()
    {
        return {d.sys.GetMemberAt(0)->GetSelected(), d.sys.GetMemberAt(1)->GetSelected(),
                d.sys.GetMemberAt(2)->GetSelected()};
    }
    int SelectedNodes()
    {
        int n = 0;
        for (UINT i = 0; i < d.sys.GetNodeCount(); ++i)
            n += d.sys.GetNodeAt(static_cast<int>(i))->GetSelected() ? 1 : 0;
        return n;
    }
};

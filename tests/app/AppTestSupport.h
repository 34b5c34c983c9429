#pragma once
// Shared set-up of the program's view tests: the Qt application, the English
// resource set of the repository, and a document whose structure is a
// cantilever 4 m long (fixed at (0, 0), free end at (4, 0)) with the
// program's first-order analysis.

#include "app/TKGrView.h"
#include "calc/FirstOrderAnalyses.h"
#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/SPGroup.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/StringTable.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void LoadProgramResources()
{
    EnsureApplication();
    // The source folder as the build names it (absolute), so the tests find
    // the resources from whatever folder they are started in.
    const std::filesystem::path root(TRABECON_SOURCE_DIR);
    setenv("TRABECON_RESOURCE_DIR", (root / "resources").c_str(), 1);
    std::string error;
    ASSERT_TRUE(LoadResourceSet(RESOURCE_SET_ENGLISH, &error)) << error;
}

struct CantileverDocument
{
    static constexpr double kLength = 4.0;
    static constexpr double kE = 2.1e8;     // kN/m²
    static constexpr double kI = 8.356e-5;  // m⁴

    CFirstOrderAnalyses analyses;
    CTKDoc doc;
    CSystem& sys = doc.GetSystem();
    CNode* fixed = nullptr;
    CNode* tip = nullptr;
    CSupport* support = nullptr;

    CantileverDocument()
    {
        LoadProgramResources();
        sys.SetAnalyses(&analyses);
        auto* section = new CCrossSection(&sys, sys.GetCrossSectionCount(), 5.38e-3, kI, "IPE", "300", CS_KIND_I, 0.0);
        sys.AddCrossSection(section);
        auto* material =
            new CMaterial(&sys, sys.GetMaterialCount(), "S235", "S235", "DIN", "18800", kE, 8.1e7, 1.2e-5, 78.5);
        sys.AddMaterial(material);
        fixed = AddNode(0, 0);
        tip = AddNode(kLength, 0);
        auto* m = new CMember(&sys, 0, "1", fixed, tip, section, section, material, 4, 1.0, CdPoint(), CdPoint(), true,
                              false, 0.0, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(m);
        support = new CSupport(&sys, 0, "S1", fixed, 1, 1, 1, 0, 0, 0, 0);
        sys.AddSupport(support);
    }

    CNode* AddNode(double x, double z)
    {
        const int i = static_cast<int>(sys.GetNodeCount());
        auto* n = new CNode(&sys, i, CString::Formatted("%d", i + 1), x, z);
        sys.AddNode(n);
        return n;
    }

    CLCGroup* Group(int i) { return sys.GetLCGroupAt(i); }
    CLoadCase* LoadCase(int group, int i) { return sys.GetLCGroupAt(group)->GetLoadCasePtr(i); }

    // A vertical force at the free end: M = F L, Q = F, w = F L³ / (3 E I).
    void AddTipLoad(CLoadCase* lc, double fz)
    {
        lc->AddConNL(new CConNL(lc, lc->GetConNLCount(), "P", tip, 0.0, fz, 0.0));
    }
};

// The part of the drawing area (12000 x 12000 logical units) that lies in
// the view's client area, in client pixels.
inline CRect VisibleDrawing(CTKGrView& view)
{
    CRect area(0, 0, view.GetTotalLogSize().cx, view.GetTotalLogSize().cy);
    view.LogicalToClient(&area);
    area.NormalizeRect();
    CRect client;
    view.GetClientRect(&client);
    const CRect shown(std::max(area.left, client.left), std::max(area.top, client.top),
                      std::min(area.right, client.right), std::min(area.bottom, client.bottom));
    return shown.Width() > 0 && shown.Height() > 0 ? shown : CRect(0, 0, 0, 0);
}

/*
 * Fills a new document's structure with a portal frame and its loads. The code takes as given that
 * the document already holds a cross section and a material at index 0, and at least one load-case
 * group whose last group has a load case at index 0.
 */
#include "app/ExampleDocument.h"

#include "document/TKDoc.h"
#include "loads/LCGroup.h"
#include "loads/LoadCase.h"
#include "loads/Loads.h"
#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"

#include <cmath>

void BuildExampleDocument(CTKDoc& doc)
{
    CSystem& sys = doc.GetSystem();
    CCrossSection* section = sys.GetCrossSectionAt(0);
    CMaterial* material = sys.GetMaterialAt(0);
    // z points downwards: the beam lies at z = -4.
    const double corners[4][2] = {{0, 0}, {0, -4}, {6, -4}, {6, 0}};
    CNode* nodes[4];
    for (int i = 0; i < 4; ++i)
    {
        nodes[i] = new CNode(&sys, i, CString::Formatted("%d", i + 1), corners[i][0], corners[i][1]);
        sys.AddNode(nodes[i]);
    }
    CMember* members[3];
    for (int i = 0; i < 3; ++i)
    {
        // Member i runs from node i to node i + 1. So members 1 and 3 are the columns, and
        // members[1], from (0, -4) to (6, -4), is the beam.
        members[i] = new CMember(&sys, i, CString::Formatted("%d", i + 1), nodes[i], nodes[i + 1], section, section,
                                 material, 10, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0,
                                 0, 0, 0, 0, 0, 0, 0);
        sys.AddMember(members[i]);
    }
    sys.AddSupport(new CSupport(&sys, 0, "A", nodes[0], 1, 1, 1, 0, 0, 0, 0));
    sys.AddSupport(new CSupport(&sys, 1, "B", nodes[3], 1, 1, 1, 0, 0, 0, 0));

    // acos(0) is π/2, the angle passed to the roof load.
    const double halfPi = std::acos(0.0);
    // The new document's imposed-load group gets the roof load in its load
    // case and a second load case with the wind; the self weight comes from
    // the members.
    CLCGroup* imposed = sys.GetLCGroupAt(sys.GetLCGroupCount() - 1);
    CLoadCase* roof = imposed->GetLoadCasePtr(0);
    // The roof load goes onto members[1], the beam, in load case 0 of the last group.
    roof->AddGTrapezML(new CGTrapezML(roof, 0, "q", members[1], 0.0, 0.0, 6.0, 0.0, 10.0, 10.0, 0.0, 0.0, halfPi,
                                      true));
    auto* wind = new CLoadCase(&sys, imposed, "Wind", 1.0, false, false);
    imposed->AddLoadCase(wind);
    wind->AddConNL(new CConNL(wind, 0, "W", nodes[1], 5.0, 0.0, 0.0));
    doc.CheckpointUndo(TRUE);
}

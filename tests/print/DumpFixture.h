#pragma once
// A small frame for the dump tests: a cantilever from a fixed support, a
// second member on a pinned support, the two joined by a linkage that is
// rigid in X, elastic in Z and free in rotation.

#include "StructureFixture.h"

#include <sstream>
#include <string>

struct DumpFrame
{
    CSystem sys{"Rahmen"};
    StructureBuilder b{sys};
    CNode* n0;
    CNode* n1;
    CNode* n2;
    CNode* n3;
    CMember* m0;
    CMember* m1;

    DumpFrame()
    {
        n0 = b.Node("1", 0, 0);
        n1 = b.Node("2", 4, 0);
        n2 = b.Node("3", 4, 0);
        n3 = b.Node("4", 8, 0);
        CCrossSection* cs = b.Section();
        CMaterial* mat = b.Material();
        m0 = b.Member("S1", n0, n1, cs, cs, mat);
        m1 = b.Member("S2", n2, n3, cs, cs, mat);
        sys.AddSupport(new CSupport(&sys, 0, "A", n0, 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", n3, 1, 1, 0, 0, 0, 0, 0));
        sys.AddLinkage(new CLinkage(&sys, 0, n1, n2, 1, 2, 0, 0, 5000, 0, 0));
    }
};

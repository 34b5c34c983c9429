// The structure's topology in the document file: nodes, supports, linkages,
// the two kinds of plastic hinge, members (with the concrete record, cable
// and foundation data) and timber joints. Every list is a DWORD count and its
// records in position order; references are positions in lists stored
// before, so the reader resolves each at once through the guarded look-ups
// of the context.

#include "document/DocFile.h"
#include "document/DocFileRecords.h"

#include "loads/System.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/MomentPlasticHinge.h"
#include "model/Node.h"
#include "model/NormalForcePlasticHinge.h"
#include "model/Support.h"
#include "model/TimberJoint.h"

#include <memory>

namespace
{

// Writes one restraint triple as three kind bytes in the order X, Z, PhiY, then three spring
// doubles in the same order, which is the layout ReadRestraints expects. A spring value is written
// only for an elastic kind. For example, a rigid X restraint that still holds a spring value of
// 5.0 is stored with 0.0.
void WriteRestraints(CArchive& ar, SupportRestraintKind x, SupportRestraintKind z, SupportRestraintKind phi,
                     double springX, double springZ, double springPhi)
{
    ar << static_cast<BYTE>(x) << static_cast<BYTE>(z) << static_cast<BYTE>(phi);
    // A spring value only counts for an elastic restraint; the file keeps 0.0
    // for the others.
    ar << (x == kRestraintElastic ? springX : 0.0);
    ar << (z == kRestraintElastic ? springZ : 0.0);
    ar << (phi == kRestraintElastic ? springPhi : 0.0);
}

// Holds the six restraint values that ReadRestraints returns. This lets a caller read the fields
// that follow, such as alphaY, before it passes them all to the support or linkage constructor.
struct Restraints
{
    SupportRestraintKind x, z, phi;
    double springX, springZ, springPhi;
};

// Reads a triple written by WriteRestraints. Each kind byte must lie between 0 and
// kRestraintElastic, or the load fails with a message prefixed by `what`, such as "Support 3:
// restraint Z".
Restraints ReadRestraints(CArchive& ar, const CDocFileContext& ctx, const CString& what)
{
    Restraints r{};
    r.x = docfile::ReadCode(ar, ctx, kRestraintElastic, docfile::What("%s: restraint X", what.GetString()));
    r.z = docfile::ReadCode(ar, ctx, kRestraintElastic, docfile::What("%s: restraint Z", what.GetString()));
    r.phi = docfile::ReadCode(ar, ctx, kRestraintElastic, docfile::What("%s: restraint PhiY", what.GetString()));
    // All three spring values are read whatever the kinds are, because the writer always stores
    // all three. For non-elastic kinds they hold the 0.0 the writer put there.
    ar >> r.springX >> r.springZ >> r.springPhi;
    return r;
}

// ---- nodes -----------------------------------------------------------------------

void WriteNodes(CArchive& ar, CSystem& sys)
{
    // A node's position in this list becomes its index when read back, and every later list refers
    // to a node by that index.
    const DWORD count = sys.GetNodeCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        const CNode* node = sys.GetNodeAt(static_cast<int>(i));
        ar << node->GetName() << node->GetX() << node->GetZ();
    }
}

// Nodes refer to nothing, so they need no look-ups. They must be read before every other list,
// because supports, linkages, hinges and members resolve node positions through ctx.NodeAt.
void ReadNodes(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "nodes");
    for (DWORD i = 0; i < count; ++i)
    {
        CString name;
        double x = 0.0, z = 0.0;
        ar >> name >> x >> z;
        // The unique_ptr keeps the node until AddNode has returned, so a throw from AddNode does
        // not leave it unowned. Only after that is release called.
        auto node = std::make_unique<CNode>(&sys, static_cast<int>(i), name, x, z);
        sys.AddNode(node.get());
        node.release();
    }
}

// ---- supports --------------------------------------------------------------------

void WriteSupports(CArchive& ar, CSystem& sys)
{
    const DWORD count = sys.GetSupportCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        const CSupport* s = sys.GetSupportAt(static_cast<int>(i));
        // The node is stored by its position index, which ReadSupports resolves through
        // ctx.NodeAt.
        ar << s->GetName() << static_cast<LONG>(s->GetNodeObj()->GetIndex());
        WriteRestraints(ar, s->GetRestraintX(), s->GetRestraintZ(), s->GetRestraintPhiY(), s->GetSpringX(),
                        s->GetSpringZ(), s->GetSpringPhiY());
        ar << s->GetAlphaY();
    }
}

// Each record is read in full, covering name, node, restraints and alphaY, before the
// one-support-per-node check runs. The support then gets the index i, its position in the list.
void ReadSupports(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "supports");
    for (DWORD i = 0; i < count; ++i)
    {
        // Prefix for every failure message of this record, such as "Support 2: its node".
        const CString what = docfile::What("Support %u", static_cast<unsigned>(i));
        CString name;
        LONG nodeIndex = 0;
        ar >> name >> nodeIndex;
        // An index outside the nodes already read fails the load here, before the restraint bytes
        // are read.
        CNode* node = ctx.NodeAt(nodeIndex, docfile::What("%s: its node", what.GetString()));
        const Restraints r = ReadRestraints(ar, ctx, what);
        double alphaY = 0.0;
        ar >> alphaY;
        // The model refuses a second support at one node; say so in the
        // file's terms rather than as a bare invalid argument.
        if (node->HasSupport())
            ctx.Fail(CArchiveException::badIndex,
                     docfile::What("%s: node %ld carries a support already.", what.GetString(),
                                   static_cast<long>(nodeIndex)));
        auto support = std::make_unique<CSupport>(&sys, static_cast<int>(i), name, node, r.x, r.z, r.phi,
                                                  r.springX, r.springZ, r.springPhi, alphaY);
        sys.AddSupport(support.get());
        support.release();
    }
}

// ---- linkages --------------------------------------------------------------------

void WriteLinkages(CArchive& ar, CSystem& sys)
{
    const DWORD count = sys.GetLinkageCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        const CLinkage* l = sys.GetLinkageAt(static_cast<int>(i));
        // A linkage has no name. It stores only its two node positions, then the restraint triple
        // and alphaY.
        ar << static_cast<LONG>(l->GetNode0Obj()->GetIndex()) << static_cast<LONG>(l->GetNode1Obj()->GetIndex());
        WriteRestraints(ar, l->GetRestraintX(), l->GetRestraintZ(), l->GetRestraintPhiY(), l->GetSpringX(),
                        l->GetSpringZ(), l->GetSpringPhiY());
        ar << l->GetAlphaY();
    }
}

// Follows the same pattern as ReadSupports but checks nothing about what the two nodes already
// carry. Both nodes are resolved before the restraints are read.
void ReadLinkages(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "linkages");
    for (DWORD i = 0; i < count; ++i)
    {
        const CString what = docfile::What("Linkage %u", static_cast<unsigned>(i));
        LONG index0 = 0, index1 = 0;
        ar >> index0 >> index1;
        CNode* node0 = ctx.NodeAt(index0, docfile::What("%s: node 0", what.GetString()));
        CNode* node1 = ctx.NodeAt(index1, docfile::What("%s: node 1", what.GetString()));
        const Restraints r = ReadRestraints(ar, ctx, what);
        double alphaY = 0.0;
        ar >> alphaY;
        auto linkage = std::make_unique<CLinkage>(&sys, static_cast<int>(i), node0, node1, r.x, r.z, r.phi,
                                                  r.springX, r.springZ, r.springPhi, alphaY);
        sys.AddLinkage(linkage.get());
        linkage.release();
    }
}

// ---- plastic hinges --------------------------------------------------------------
//
// A hinge stores its two nodes in the order its constructor takes them (the
// node its member is attached to first), its inside-member flag, and then
// its values in constructor order: the step under way and the accepted step.

void WriteHingeHead(CArchive& ar, const CPlasticHinge& h)
{
    // The four head fields are name, main node position, second node position and the
    // inside-member flag. ReadHingeHead reads them in exactly this order.
    ar << h.GetName() << static_cast<LONG>(h.GetMainNodeObj()->GetIndex())
       << static_cast<LONG>(h.GetNodeObj()->GetIndex()) << h.IsInsideMember();
}

// The shared head of both hinge kinds, with both node positions already resolved to nodes.
struct HingeHead
{
    CString name;
    CNode* mainNode;
    CNode* node;
    bool insideMember;
};

// Both nodes are resolved as soon as they are read. A bad position fails with "first node" or
// "second node" in the message.
HingeHead ReadHingeHead(CArchive& ar, CDocFileContext& ctx, const CString& what)
{
    HingeHead head{};
    LONG mainIndex = 0, index = 0;
    ar >> head.name >> mainIndex >> index >> head.insideMember;
    head.mainNode = ctx.NodeAt(mainIndex, docfile::What("%s: first node", what.GetString()));
    head.node = ctx.NodeAt(index, docfile::What("%s: second node", what.GetString()));
    return head;
}

// After the head come twelve doubles: the moment, two limit values, four values for the step under
// way, four for the accepted step, and the allowable rotation. Their count and order must match
// the v[12] array in ReadMomentHinges.
void WriteMomentHinges(CArchive& ar, CSystem& sys)
{
    const DWORD count = sys.GetMomentPlasticHingeCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        const CMomentPlasticHinge& h = *sys.GetMomentPlasticHingeAt(static_cast<int>(i));
        WriteHingeHead(ar, h);
        ar << h.GetMoment() << h.GetLimitValue1() << h.GetLimitValue2();
        ar << h.GetCurrentRotationMainNode() << h.GetCurrentRotationSecondNode() << h.GetCurrentTotalRotation()
           << h.GetCurrentDissipation();
        ar << h.GetRotationMainNode() << h.GetRotationSecondNode() << h.GetTotalRotation() << h.GetDissipation();
        ar << h.GetAllowableRotation();
    }
}

void ReadMomentHinges(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "moment plastic hinges");
    for (DWORD i = 0; i < count; ++i)
    {
        const HingeHead head = ReadHingeHead(ar, ctx, docfile::What("Moment plastic hinge %u", static_cast<unsigned>(i)));
        // The twelve doubles are passed to the constructor unchanged as v[0] … v[11], so the write
        // order must equal the constructor's parameter order. For example, v[3] is the current
        // rotation at the main node.
        double v[12];
        for (double& x : v)
            ar >> x;
        auto hinge = std::make_unique<CMomentPlasticHinge>(&sys, static_cast<int>(i), head.name, head.mainNode,
                                                           head.node, head.insideMember, v[0], v[1], v[2], v[3],
                                                           v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
        sys.AddMomentPlasticHinge(hinge.get());
        hinge.release();
    }
}

// After the head come five doubles: the normal force, then the current plastic strain and
// dissipation, then the accepted strain and dissipation.
void WriteNormalForceHinges(CArchive& ar, CSystem& sys)
{
    const DWORD count = sys.GetNormalForcePlasticHingeCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        const CNormalForcePlasticHinge& h = *sys.GetNormalForcePlasticHingeAt(static_cast<int>(i));
        WriteHingeHead(ar, h);
        ar << h.GetNormalForce() << h.GetCurrentPlasticStrain() << h.GetCurrentDissipation();
        ar << h.GetPlasticStrain() << h.GetDissipation();
    }
}

void ReadNormalForceHinges(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "normal-force plastic hinges");
    for (DWORD i = 0; i < count; ++i)
    {
        const HingeHead head =
            ReadHingeHead(ar, ctx, docfile::What("Normal-force plastic hinge %u", static_cast<unsigned>(i)));
        // Five values, read and passed on in the writer's order, as for the moment hinge.
        double v[5];
        for (double& x : v)
            ar >> x;
        auto hinge = std::make_unique<CNormalForcePlasticHinge>(&sys, static_cast<int>(i), head.name,
                                                                head.mainNode, head.node, head.insideMember,
                                                                v[0], v[1], v[2], v[3], v[4]);
        sys.AddNormalForcePlasticHinge(hinge.get());
        hinge.release();
    }
}

// ---- members ---------------------------------------------------------------------

void WriteMembers(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = sys.GetMemberCount();
    ar << count;
    for (DWORD i = 0; i < count; ++i)
    {
        CMember* m = sys.GetMemberAt(static_cast<int>(i));
        ar << m->GetName();
        // Nodes are stored by list position, while cross-sections and the material below are
        // stored by GetID. The reader resolves the IDs through CrossSectionAt and MaterialAt.
        ar << static_cast<LONG>(m->GetStartNode()->GetIndex()) << static_cast<LONG>(m->GetEndNode()->GetIndex());
        ar << static_cast<LONG>(m->GetStartCrossSection()->GetID())
           << static_cast<LONG>(m->GetEndCrossSection()->GetID());
        ar << static_cast<LONG>(m->GetMaterial()->GetID());
        // The reader accepts only 1 … kMaxMemberParts.
        ar << static_cast<LONG>(m->GetPartsNumber());
        if (IsVersion4Layout(ctx.version))
            continue; // the rest of a member has no place in versions 401 to 403
        ar << m->GetActive();
        const CdPoint start = m->GetStartEccentricity();
        const CdPoint end = m->GetEndEccentricity();
        ar << start.x << start.y << end.x << end.y; // the point's y holds the z component
        ar << m->GetIyReduction();
        // The concrete record is present only for a material that passes HasConcreteStandard. The
        // reader applies the same test to the member's material, so the record is read back only
        // when it was written.
        if (docfile::HasConcreteStandard(m->GetMaterial()))
            WriteDesignProp(ar, ctx, *m->GetOENB4200MProp());
        if (ctx.version < 600)
            continue; // version 500 keeps cable and foundation data in its closing chain
        // The cable flag and length and the foundation flag come first, then twelve bedding
        // values: start X, Z, Phi, the start widths, the end values and the end widths. This is
        // the order of the setters array in ReadMembers.
        ar << m->IsCable() << m->GetCableLength();
        ar << m->IsOnElasticFoundation();
        ar << m->GetBeddingStartX() << m->GetBeddingStartZ() << m->GetBeddingStartPhi();
        ar << m->GetBeddingWidthStartX() << m->GetBeddingWidthStartZ() << m->GetBeddingWidthStartPhi();
        ar << m->GetBeddingEndX() << m->GetBeddingEndZ() << m->GetBeddingEndPhi();
        ar << m->GetBeddingWidthEndX() << m->GetBeddingWidthEndZ() << m->GetBeddingWidthEndPhi();
    }
}

// In the version-4 layout only the head fields exist. The other members then keep the defaults set
// here: active true, zero eccentricities and an Iy reduction of 1.0.
void ReadMembers(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    const DWORD count = ctx.ReadCount(ar, "members");
    for (DWORD i = 0; i < count; ++i)
    {
        const CString what = docfile::What("Member %u", static_cast<unsigned>(i));
        CString name;
        LONG startNode = 0, endNode = 0, startSection = 0, endSection = 0, material = 0, parts = 0;
        bool active = true;
        double sx = 0.0, sz = 0.0, ex = 0.0, ez = 0.0, iyReduction = 1.0;
        const bool v4 = IsVersion4Layout(ctx.version);
        ar >> name >> startNode >> endNode >> startSection >> endSection >> material >> parts;
        // All plain fields are read in file order first, and the references are resolved
        // afterwards. Reading must follow the file, but the look-ups can come later.
        if (!v4)
        {
            ar >> active;
            // The eccentricities are read as x and z and become the x and y of a CdPoint, which
            // matches the way the writer stores them.
            ar >> sx >> sz >> ex >> ez >> iyReduction;
        }
        CNode* start = ctx.NodeAt(startNode, docfile::What("%s: start node", what.GetString()));
        CNode* end = ctx.NodeAt(endNode, docfile::What("%s: end node", what.GetString()));
        CCrossSection* startCs =
            ctx.CrossSectionAt(startSection, docfile::What("%s: start cross-section", what.GetString()));
        CCrossSection* endCs =
            ctx.CrossSectionAt(endSection, docfile::What("%s: end cross-section", what.GetString()));
        CMaterial* mat = ctx.MaterialAt(material, docfile::What("%s: material", what.GetString()));
        // The part count must lie in 1 … kMaxMemberParts. For example, 0 fails with "Member 4: the
        // number of parts".
        ctx.CheckRange(parts, 1, kMaxMemberParts, docfile::What("%s: the number of parts", what.GetString()));

        // The member is built and added before its optional data is read. From version 600 on, the
        // cable and foundation values read below replace the constructor's values through setters.
        auto owned = std::make_unique<CMember>(&sys, static_cast<int>(i), name, start, end, startCs, endCs, mat,
                                               static_cast<int>(parts), iyReduction, CdPoint(sx, sz),
                                               CdPoint(ex, ez), active, false, 1.0, false, 0.0, 0.0, 0.0, 0.0,
                                               0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
        CMember* member = owned.get();
        sys.AddMember(member);
        owned.release();

        if (v4)
            continue;
        // The test runs on the added member's material, so the resolved material decides whether a
        // concrete record follows, the same decision the writer made.
        if (docfile::HasConcreteStandard(member->GetMaterial()))
            ReadDesignProp(ar, ctx, member->GetOENB4200MPropObj());
        if (ctx.version < 600)
            continue;
        // Read as bytes and compared with 1, so only the byte 1 counts as true. A stored 2 would
        // read as false.
        BYTE cable = 0, bedded = 0;
        double cableLength = 0.0;
        ar >> cable >> cableLength;
        member->SetCable(cable == 1);
        member->SetCableLength(cableLength);
        ar >> bedded;
        member->SetOnElasticFoundation(bedded == 1);
        // The twelve setters are listed in the writer's order, and each value read is applied to
        // the next setter. For example, the fourth double goes to SetBeddingWidthStartX.
        void (CMember::*const setters[])(double) = {
            &CMember::SetBeddingStartX,     &CMember::SetBeddingStartZ,     &CMember::SetBeddingStartPhi,
            &CMember::SetBeddingWidthStartX, &CMember::SetBeddingWidthStartZ, &CMember::SetBeddingWidthStartPhi,
            &CMember::SetBeddingEndX,       &CMember::SetBeddingEndZ,       &CMember::SetBeddingEndPhi,
            &CMember::SetBeddingWidthEndX,  &CMember::SetBeddingWidthEndZ,  &CMember::SetBeddingWidthEndPhi,
        };
        for (auto setter : setters)
        {
            double value = 0.0;
            ar >> value;
            (member->*setter)(value);
        }
    }
}

// ---- timber joints ---------------------------------------------------------------

void WriteTimberJointRecords(CArchive& ar, CSystem& sys, bool version4)
{
    // Writes the joint records without a count. Both callers write the count themselves first. The
    // two members are stored by position index.
    const DWORD count = sys.GetTimberJointCount();
    for (DWORD i = 0; i < count; ++i)
    {
        CTimberJoint* joint = sys.GetTimberJointAt(static_cast<int>(i));
        ar << static_cast<LONG>(joint->GetJointType());
        ar << static_cast<LONG>(joint->GetMember1()->GetIndex()) << static_cast<LONG>(joint->GetMember2()->GetIndex());
        const CTimberJointData& d = *joint->GetJointData();
        ar << static_cast<LONG>(d.GetPieces1()) << static_cast<LONG>(d.GetPieces2());
        // The even-spacing flags for sides 1 and 2 and the circle-layout flag, in the order the
        // reader reads them.
        ar << d.IsEvenSpacing1() << d.IsEvenSpacing2() << d.IsCircleLayout();
        ar << d.GetDiameter();
        ar << static_cast<LONG>(d.GetColumns()) << static_cast<LONG>(d.GetRows());
        ar << static_cast<LONG>(d.GetOuterCount()) << static_cast<LONG>(d.GetInnerCount());
        ar << d.GetOuterRadius() << d.GetInnerRadius();
        ar << d.GetAngle1() << d.GetAngle() << d.GetAbsAngle();
        // Member 2's own size, also when a splice plate replaces it in the
        // joint calculation: the plate is stored in a block of its own.
        // Version 403 has no such block and keeps side 2 as the calculation
        // sees it.
        if (version4)
            ar << d.GetWidth1() << d.GetWidth2() << d.GetHeight1() << d.GetHeight2();
        else
            ar << d.GetWidth1() << d.GetMemberWidth2() << d.GetHeight1() << d.GetMemberHeight2();
        // Material names and qualities come first, then N, M and Q. The reader reads n, m and q in
        // this order and sets them on the joint data.
        ar << d.GetMaterialName1() << d.GetMaterialName2() << d.GetMaterialQuality1() << d.GetMaterialQuality2();
        ar << d.GetN() << d.GetM() << d.GetQ();
    }
}

// The joint list in the current layout: its count, then records that carry member 2's own size.
void WriteTimberJoints(CArchive& ar, CSystem& sys)
{
    ar << static_cast<DWORD>(sys.GetTimberJointCount());
    WriteTimberJointRecords(ar, sys, false);
}

// The count is a parameter because the version-4 path gets it from its caller. Each new joint's
// index is the system's joint count before it is added, not i, so it follows any joints already
// present.
void ReadTimberJointRecords(CArchive& ar, CDocFileContext& ctx, DWORD count)
{
    CSystem& sys = *ctx.system;
    const bool v4 = IsVersion4Layout(ctx.version);
    for (DWORD i = 0; i < count; ++i)
    {
        const CString what = docfile::What("Timber joint %u", static_cast<unsigned>(i));
        LONG type = 0;
        if (v4)
        {
            // Version 403 reads every type but the moment joint as the
            // normal-force joint.
            ar >> type;
            // A stored value equal to kMomentJoint is kept. Any other value, valid or not, becomes
            // 0 and does not fail the load.
            type = type == IQTimberJoint::kMomentJoint ? IQTimberJoint::kMomentJoint : 0;
        }
        else
            type = docfile::ReadIntCode(ar, ctx, IQTimberJoint::kMomentJoint,
                                        docfile::What("%s: joint type", what.GetString()));
        LONG index1 = 0, index2 = 0;
        ar >> index1 >> index2;
        CMember* member1 = ctx.MemberAt(index1, docfile::What("%s: member 1", what.GetString()));
        CMember* member2 = ctx.MemberAt(index2, docfile::What("%s: member 2", what.GetString()));
        // The joint is created from its type and both members before its data is read. The stored
        // values are applied after UpdateJointData.
        auto owned = std::make_unique<CTimberJoint>(&sys, static_cast<int>(sys.GetTimberJointCount()),
                                                    static_cast<int>(type), member1, member2);
        CTimberJoint* joint = owned.get();
        sys.AddTimberJoint(joint);
        owned.release();

        LONG pieces1 = 0, pieces2 = 0, columns = 0, rows = 0, outerCount = 0, innerCount = 0;
        bool even1 = false, even2 = false, circle = false;
        double diameter = 0.0, outerRadius = 0.0, innerRadius = 0.0, angle1 = 0.0, angle = 0.0, absAngle = 0.0;
        double width1 = 0.0, width2 = 0.0, height1 = 0.0, height2 = 0.0, n = 0.0, m = 0.0, q = 0.0;
        CString name1, name2, quality1, quality2;
        ar >> pieces1 >> pieces2 >> even1 >> even2 >> circle >> diameter;
        ar >> columns >> rows >> outerCount >> innerCount >> outerRadius >> innerRadius;
        ar >> angle1 >> angle >> absAngle;
        // In a version-4 file, side 2 holds the size the calculation uses. In newer files it holds
        // member 2's own size. Both are passed to SetWidth2 and SetHeight2 alike.
        ar >> width1 >> width2 >> height1 >> height2;
        ar >> name1 >> name2 >> quality1 >> quality2;
        ar >> n >> m >> q;

        // Runs before the setters below, so every value set from the file is applied after it.
        joint->UpdateJointData();
        CTimberJointData& d = *joint->GetJointData();
        d.SetDiameter(diameter);
        d.SetColumns(columns);
        d.SetRows(rows);
        d.SetOuterCount(outerCount);
        d.SetInnerCount(innerCount);
        d.SetOuterRadius(outerRadius);
        d.SetInnerRadius(innerRadius);
        d.SetPieces1(pieces1);
        d.SetPieces2(pieces2);
        d.SetEvenSpacing1(even1);
        d.SetEvenSpacing2(even2);
        d.SetCircleLayout(circle);
        d.SetAngle1(angle1);
        d.SetAngle(angle); // the absolute angle follows the angle; the stored one is not used
        d.SetWidth1(width1);
        d.SetWidth2(width2);
        d.SetHeight1(height1);
        d.SetHeight2(height2);
        d.SetMaterialName1(name1);
        d.SetMaterialName2(name2);
        d.SetMaterialQuality1(quality1);
        d.SetMaterialQuality2(quality2);
        d.SetM(m);
        d.SetN(n);
        d.SetQ(q);
        // A version-4 file has no plate block, so the plate is switched off with zero sizes here.
        // Newer files restore plates through ReadTimberJointPlates.
        if (v4)
        {
            d.SetPlate(false);
            d.SetPlateWidth(0.0);
            d.SetPlateHeight(0.0);
        }
    }
}

// ReadCount reads and checks the DWORD count, naming "timber joints" on failure, and the records
// follow it.
void ReadTimberJoints(CArchive& ar, CDocFileContext& ctx)
{
    ReadTimberJointRecords(ar, ctx, ctx.ReadCount(ar, "timber joints"));
}

} // namespace

// Lists are written in dependency order: nodes, supports, linkages, hinges, members, then joints.
// Each list refers only to lists before it, so the reader, which uses the same order, can resolve
// every reference at once. In the version-4 layout the joints are not written here but through
// WriteVersion4TimberJoints.
void WriteStructureRecords(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    WriteNodes(ar, sys);
    WriteSupports(ar, sys);
    WriteLinkages(ar, sys);
    WriteMomentHinges(ar, sys);
    WriteNormalForceHinges(ar, sys);
    WriteMembers(ar, ctx);
    if (!IsVersion4Layout(ctx.version))
        WriteTimberJoints(ar, sys);
}

// Must keep exactly the order of WriteStructureRecords. For example, reading members before nodes
// would make every NodeAt look-up fail.
void ReadStructureRecords(CArchive& ar, CDocFileContext& ctx)
{
    ReadNodes(ar, ctx);
    ReadSupports(ar, ctx);
    ReadLinkages(ar, ctx);
    ReadMomentHinges(ar, ctx);
    ReadNormalForceHinges(ar, ctx);
    ReadMembers(ar, ctx);
    if (!IsVersion4Layout(ctx.version))
        ReadTimberJoints(ar, ctx);
}

// In the version-4 layout the caller has already read the joint count, so only the records are
// read here.
void ReadVersion4TimberJoints(CArchive& ar, CDocFileContext& ctx, DWORD count)
{
    ReadTimberJointRecords(ar, ctx, count);
}

// Writes the count and the version-4 records, with side 2 as the calculation sees it.
void WriteVersion4TimberJoints(CArchive& ar, CDocFileContext& ctx)
{
    ar << static_cast<DWORD>(ctx.system->GetTimberJointCount());
    WriteTimberJointRecords(ar, *ctx.system, true);
}

namespace docfile
{

// True as soon as one joint has its plate flag set or a non-zero plate width or height. For
// example, a plate that is switched off but 12.0 cm wide still needs the block, so the width is
// not lost. With no joints the result is false.
bool HasTimberJointPlates(CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    for (int i = 0; i < static_cast<int>(sys.GetTimberJointCount()); ++i)
    {
        const CTimberJointData& d = *sys.GetTimberJointAt(i)->GetJointData();
        if (d.HasPlate() || d.GetPlateWidth() != 0.0 || d.GetPlateHeight() != 0.0)
            return true;
    }
    return false;
}

// Writes one triple per joint in position order with no count of its own. The reader relies on the
// number of joints already loaded.
void WriteTimberJointPlates(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    for (int i = 0; i < static_cast<int>(sys.GetTimberJointCount()); ++i)
    {
        const CTimberJointData& d = *sys.GetTimberJointAt(i)->GetJointData();
        ar << d.HasPlate() << d.GetPlateWidth() << d.GetPlateHeight();
    }
}

// Reads one triple per joint already in the system, so it must run after the joint records. It
// expects the same joint count that the writer had.
void ReadTimberJointPlates(CArchive& ar, CDocFileContext& ctx)
{
    CSystem& sys = *ctx.system;
    for (int i = 0; i < static_cast<int>(sys.GetTimberJointCount()); ++i)
    {
        bool plate = false;
        double width = 0.0, height = 0.0;
        ar >> plate >> width >> height;
        CTimberJointData& d = *sys.GetTimberJointAt(i)->GetJointData();
        d.SetPlate(plate);
        d.SetPlateWidth(width);
        d.SetPlateHeight(height);
    }
}

} // namespace docfile

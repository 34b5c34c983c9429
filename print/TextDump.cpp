/*
 * Writes a plain-text dump of a structural system, and of single nodes, linkages, supports,
 * materials, cross-sections and members, to an output stream. DumpSystem lists each kind of object
 * in turn, prefixed by its count, through the per-object Dump functions, then a banner and the
 * system results from DumpSystemR1. The Dump functions take the interface types, and the Obj
 * variants take the concrete model classes. Both variants share the anonymous-namespace writers,
 * so a line reads the same either way and the Obj variants only append flags such as ", Lo"
 * (loaded), ", M" (node with members) and ", U" (used). Names go through DumpText so they match
 * the Windows-1252 degree sign.
 */
#include "print/TextDump.h"

#include "model/CrossSection.h"
#include "model/GuardedCalculation.h"
#include "model/IQCrossSection.h"
#include "model/IQLinkage.h"
#include "model/IQMaterial.h"
#include "model/IQMember.h"
#include "model/IQNode.h"
#include "model/IQSupport.h"
#include "model/IQSystem.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "model/SupportRestraintKind.h"
#include "platform/core/Codepage.h"
#include "results/SystemR1.h"

#include <cmath>
#include <iomanip>
#include <iostream>
#include <stdexcept>

namespace {

// The degree sign of Windows-1252.
constexpr const char* kDegree = "\xB0";

// In place of the stiffness matrices of a member that has none.
constexpr const char* kNoStiffnessLine = "******************* Steifigkeitsmatrizen nicht berechenbar: "
                                         "Laenge, Querschnitte und Material pruefen *************\n";

// Radians to degrees with pi taken as acos(-1); for example pi/2 gives 90 and 0.5 gives about
// 28.65.
double ToDegrees(double radians)
{
    return radians * 180.0 / std::acos(-1.0);
}

// Writes each row as its values, each padded to width 10 and followed by a tab, then a line feed;
// a 0-by-n matrix writes no rows.
template <typename T>
std::ostream& WriteMatrix(std::ostream& os, const CMatrix<T>& m)
{
    if (m.GetRows() == 0 || m.GetCols() == 0)
        std::cout << "######### UNDEFINED! #########\n";
    for (UINT r = 0; r < m.GetRows(); ++r)
    {
        for (UINT c = 0; c < m.GetCols(); ++c)
            os << std::setw(10) << m(r, c) << "\t";
        os << "\n";
    }
    return os;
}

// The support index is written only when the node reports a support and a non-null support is
// passed; a trailing ", L" marks a node with linkages. No line feed is written, so callers can
// append flags first.
void WriteNodeHead(std::ostream& os, IQNode* node, IQSupport* support)
{
    os << "[" << node->GetIndex() << "] : ";
    DumpText(os, node->GetName()) << " (" << node->GetX() << "," << node->GetZ() << ")";
    if (node->HasSupport() && support)
        os << ", S [" << support->GetIndex() << "]";
    if (node->HasLinkages())
        os << ", L";
}

// Writes each of the three restraints through DumpRestraint. The line is left open for the flags
// of DumpSupportObj.
void WriteSupportBody(std::ostream& os, IQSupport* support)
{
    os << "[" << support->GetIndex() << "] : ";
    DumpText(os, support->GetName()) << " N [" << support->GetNode()->GetIndex() << "], ";
    os << "X (";
    DumpRestraint(os, support->GetRestraintX(), support->GetSpringX()) << "), Z (";
    DumpRestraint(os, support->GetRestraintZ(), support->GetSpringZ()) << "), PhiY (";
    DumpRestraint(os, support->GetRestraintPhiY(), support->GetSpringPhiY()) << "), ";
    os << "AlphaY=" << ToDegrees(support->GetAlphaY()) << kDegree;
}

// The first line ends with a line feed. After it comes one line for each strength value the
// material reports having, in the order of the rows table below; values it lacks are skipped.
void WriteMaterialBody(std::ostream& os, IQMaterial* m)
{
    os << "[" << m->GetID() << "] : ";
    DumpText(os, m->GetName()) << " ";
    DumpText(os, m->GetQuality()) << ", ";
    os << "E=" << m->GetE() << ", " << "G=" << m->GetG() << ", " << "AlphaT=" << m->GetAlphaT() << ", "
       << "Gamma=" << m->GetGamma() << ", " << "Norm: ";
    DumpText(os, m->GetNormClass()) << " ";
    DumpText(os, m->GetNormName()) << "\n";
    // Pairs a label with a presence test and a getter as member pointers, so adding a value to the
    // dump is one more table row.
    struct Row
    {
        const char* label;
        bool (IQMaterial::*has)() const;
        double (IQMaterial::*get)() const;
    };
    static const Row rows[] = {
        {"fy=", &IQMaterial::HasFy, &IQMaterial::GetFy},
        {"Enor=", &IQMaterial::HasENor, &IQMaterial::GetENor},
        {"SigB=", &IQMaterial::HasSigB, &IQMaterial::GetSigB},
        {"SigDnor=", &IQMaterial::HasSigDNor, &IQMaterial::GetSigDNor},
        {"SigDnor_erh=", &IQMaterial::HasSigDNorErh, &IQMaterial::GetSigDNorErh},
        {"SigDpar=", &IQMaterial::HasSigDPar, &IQMaterial::GetSigDPar},
        {"SigZnor=", &IQMaterial::HasSigZNor, &IQMaterial::GetSigZNor},
        {"SigZpar=", &IQMaterial::HasSigZPar, &IQMaterial::GetSigZPar},
        {"TauA=", &IQMaterial::HasTauA, &IQMaterial::GetTauA},
        {"TauQ=", &IQMaterial::HasTauQ, &IQMaterial::GetTauQ},
        {"TauT=", &IQMaterial::HasTauT, &IQMaterial::GetTauT},
    };
    for (const Row& row : rows)
        if ((m->*row.has)())
            os << row.label << (m->*row.get)() << "\n";
}

// Same layout as the material body: one fixed line, then one line per present value, read through
// the Raw getters.
void WriteCrossSectionBody(std::ostream& os, IQCrossSection* cs)
{
    os << "[" << cs->GetID() << "] : ";
    DumpText(os, cs->GetProfileClass()) << " ";
    DumpText(os, cs->GetProfileName()) << ", ";
    os << "A=" << cs->GetA() << ", " << "Iy=" << cs->GetIy() << "\n";
    struct Row
    {
        const char* label;
        bool (IQCrossSection::*has)() const;
        double (IQCrossSection::*get)() const;
    };
    static const Row rows[] = {
        {"Aw=", &IQCrossSection::HasAvz, &IQCrossSection::GetAvzRaw},
        {"Iz=", &IQCrossSection::HasIz, &IQCrossSection::GetIzRaw},
        {"Id=", &IQCrossSection::HasIT, &IQCrossSection::GetITRaw},
        {"Iw=", &IQCrossSection::HasIw, &IQCrossSection::GetIwRaw},
        {"Wply=", &IQCrossSection::HasWplY, &IQCrossSection::GetWplYRaw},
        {"Wplz=", &IQCrossSection::HasWplZ, &IQCrossSection::GetWplZRaw},
        {"h_red=", &IQCrossSection::HasHRed, &IQCrossSection::GetHRedRaw},
        {"h_crs=", &IQCrossSection::HasH, &IQCrossSection::GetHRaw},
        {"b_crs=", &IQCrossSection::HasB, &IQCrossSection::GetBRaw},
        {"r=", &IQCrossSection::HasR, &IQCrossSection::GetRRaw},
        {"t_web=", &IQCrossSection::HasTw, &IQCrossSection::GetTwRaw},
        {"t_fl=", &IQCrossSection::HasTf, &IQCrossSection::GetTfRaw},
        {"ys=", &IQCrossSection::HasYs, &IQCrossSection::GetYsRaw},
        {"zs=", &IQCrossSection::HasZs, &IQCrossSection::GetZsRaw},
        {"ieta=", &IQCrossSection::HasIEta, &IQCrossSection::GetIEtaRaw},
        {"izeta=", &IQCrossSection::HasIZeta, &IQCrossSection::GetIZetaRaw},
    };
    for (const Row& row : rows)
        if ((cs->*row.has)())
            os << row.label << (cs->*row.get)() << "\n";
}

// The member line up to the end section's identifier (without "]").
void WriteMemberHead(std::ostream& os, IQMember* m)
{
    os << "[" << m->GetIndex() << "] : ";
    DumpText(os, m->GetName()) << ", ";
    os << "AlphaY=" << ToDegrees(m->GetAlphaY()) << kDegree << ", " << "Length=" << m->GetLength() << ", "
       << "PartsNumber=" << m->GetPartsNumber() << ", " << "Mat [" << m->GetMaterial()->GetID() << "], "
       << "SN [" << m->GetStartNode()->GetIndex() << "], " << "EN [" << m->GetEndNode()->GetIndex() << "], "
       << "SCS [" << m->GetStartCrossSection()->GetID() << "], " << "ECS [" << m->GetEndCrossSection()->GetID();
}

// Both stiffness matrices are formed inside one guarded run. If either fails, neither is printed
// and the single notice line stands in for both. The load and transformation matrices are formed
// outside the guard and are always written.
void WriteMemberMatrices(std::ostream& os, IQMember* m)
{
    // A member too short, too thin or whose stiffness is no number has no
    // stiffness matrices: the dump says so in their place and goes on.
    CMatrix<double> k;
    CMatrix<double> kl;
    const bool formed = RunGuardedCalculation(
        [&]
        {
            m->GetGlobalStiffness(k, 0, 0, 4, 2, 6, 12, 0);
            m->GetLocalStiffness(kl, 4, 2, 6, 12, 0);
        });
    // Only a guarded run that reports success prints matrices; otherwise k and kl may be partly
    // filled.
    if (formed)
    {
        os << "StiffMGobal:\n";
        DumpMatrix(os, k);
        os << "StiffMLokal:\n";
        DumpMatrix(os, kl);
    }
    else
        os << kNoStiffnessLine;
    CMatrix<double> tl;
    m->GetTrafoLoad(tl);
    os << "TrafoLoad:\n";
    DumpMatrix(os, tl);
    CMatrix<double> t;
    m->GetTrafoMatrix(t, 0, 0);
    os << "TrafoMatrix:\n";
    DumpMatrix(os, t);
}

} // namespace

// Converts the UTF-8 text to Windows-1252, passing '?' to the converter, so names share the dump's
// single-byte encoding with kDegree.
std::ostream& DumpText(std::ostream& os, const CString& text)
{
    return os << Utf8ToCp1252(text.ToStdString(), '?');
}

// The restraint as one symbol: "-" free, "*" fixed, the spring stiffness for elastic, and
// "UNDEFINED!" for any other kind value.
std::ostream& DumpRestraint(std::ostream& os, LONG kind, double spring)
{
    switch (kind)
    {
    case kRestraintFree: return os << "-";
    case kRestraintFixed: return os << "*";
    case kRestraintElastic: return os << spring;
    default: return os << "UNDEFINED!";
    }
}

// A line of 73 plus signs, the title, then the same line again. The title must end with its own
// line feed, or the second line joins it.
std::ostream& DumpBanner(std::ostream& os, const char* title)
{
    const std::string line(73, '+');
    return os << line << "\n" << title << line << "\n";
}

std::ostream& DumpMatrix(std::ostream& os, const CMatrix<double>& m) { return WriteMatrix(os, m); }
std::ostream& DumpMatrix(std::ostream& os, const CMatrix<UINT>& m) { return WriteMatrix(os, m); }

// Fixed order: nodes, linkages, supports, materials, cross-sections, members, then the results.
// Each group starts with its count.
std::ostream& DumpSystem(std::ostream& os, IQSystem* system)
{
    os << "\n" << "********************\n";
    DumpText(os, system->GetName()) << " :\n";
    os << system->GetNodeCount() << " Nodes\n";
    for (UINT i = 0; i < system->GetNodeCount(); ++i)
        DumpNode(os, system->GetNode(int(i)));
    os << system->GetLinkageCount() << " Links\n";
    for (UINT i = 0; i < system->GetLinkageCount(); ++i)
        DumpLinkage(os, system->GetLinkage(int(i)));
    os << system->GetSupportCount() << " Supports\n";
    for (UINT i = 0; i < system->GetSupportCount(); ++i)
        DumpSupport(os, system->GetSupport(int(i)));
    os << system->GetMaterialCount() << " Materials\n";
    for (UINT i = 0; i < system->GetMaterialCount(); ++i)
        DumpMaterial(os, system->GetMaterial(int(i)));
    os << system->GetCrossSectionCount() << " CrossSections\n";
    for (UINT i = 0; i < system->GetCrossSectionCount(); ++i)
        DumpCrossSection(os, system->GetCrossSection(int(i)));
    os << system->GetMemberCount() << " Members\n";
    for (UINT i = 0; i < system->GetMemberCount(); ++i)
        DumpMember(os, system->GetMember(int(i)));
    DumpBanner(os, "+++++++++++++++++++++++++++++ systemergebnisse ++++++++++++++++++++++++++\n");
    // Anything thrown while fetching or writing the results, including the missing-results case
    // thrown here, is replaced by the marker line. Output already written by DumpSystemR1 before a
    // throw stays in the stream.
    try
    {
        IQSystemR1* results = system->GetSystemR1();
        if (!results)
            throw std::runtime_error("no system results");
        DumpSystemR1(os, results);
    }
    catch (...)
    {
        os << "************************** KEINE SYSTEMERGEBNISSE ***********************\n";
    }
    return os;
}

std::ostream& DumpNode(std::ostream& os, IQNode* node)
{
    // GetSupport is asked only when the node reports one, so a node without support passes null
    // and WriteNodeHead leaves the support out.
    WriteNodeHead(os, node, node->HasSupport() ? node->GetSupport() : nullptr);
    return os << "\n";
}

std::ostream& DumpLinkage(std::ostream& os, IQLinkage* l)
{
    // Each end node is written by its index, N0 first, then the three restraints as in the support
    // line.
    os << "[" << l->GetIndex() << "] : " << " N0 [" << l->GetNode0()->GetIndex() << "], " << " N1 ["
       << l->GetNode1()->GetIndex() << "], ";
    os << "X (";
    DumpRestraint(os, l->GetRestraintX(), l->GetSpringX()) << "), Z (";
    DumpRestraint(os, l->GetRestraintZ(), l->GetSpringZ()) << "), PhiY (";
    DumpRestraint(os, l->GetRestraintPhiY(), l->GetSpringPhiY()) << "), ";
    return os << "AlphaY=" << ToDegrees(l->GetAlphaY()) << kDegree << "\n";
}

std::ostream& DumpSupport(std::ostream& os, IQSupport* support)
{
    WriteSupportBody(os, support);
    return os << "\n";
}

// No line feed is added, because the material body already ends with one.
std::ostream& DumpMaterial(std::ostream& os, IQMaterial* material)
{
    WriteMaterialBody(os, material);
    return os;
}

std::ostream& DumpCrossSection(std::ostream& os, IQCrossSection* section)
{
    WriteCrossSectionBody(os, section);
    return os;
}

// WriteMemberHead leaves the end section's bracket open; it is closed here before the matrices
// follow on the next lines.
std::ostream& DumpMember(std::ostream& os, IQMember* member)
{
    WriteMemberHead(os, member);
    os << "]\n";
    WriteMemberMatrices(os, member);
    return os;
}

// Status 0 means results exist: degree-of-freedom counts, the skyline matrix size in kB (2048
// bytes prints as 2kB), and each incidence matrix the results hold. Any other status prints the
// marker and one reason line.
std::ostream& DumpSystemR1(std::ostream& os, IQSystemR1* r)
{
    if (r->GetStatus() == 0)
    {
        os << "m_uiDOF=" << r->GetDofCount() << ", m_uiFreeDOF=" << r->GetFreeDofCount()
           << ", m_uiLockedDOF=" << r->GetRestrainedDofCount() << "\n";
        os << "Groesse der Skylinematrix: " << double(r->GetStiffnessMatrixBytes()) / 1024.0 << "kB\n";
        os << "m_matuiMemberInzidenzes:\n";
        if (const CMatrix<UINT>* m = r->GetMemberDofMatrix())
            DumpMatrix(os, *m);
        os << "m_matuiNodeInzidenzes:\n";
        if (const CMatrix<UINT>* m = r->GetNodeDofMatrix())
            DumpMatrix(os, *m);
        return os;
    }
    os << "******************* KEINE SYSTEMERGEBNISSE\t\t\t*************\n";
    // Status 1 is a kinematic chain, 3 an invalid member and 5 an unknown reason. Every other
    // value, including 2 and 4, gets the "no valid status" line.
    switch (r->GetStatus())
    {
    case 1: return os << "******************* Kinematische Kette         *************\n";
    case 3: return os << "******************* Ungueltiger Stab im System *************\n";
    case 5: return os << "******************* Grund unbekannt            *************\n";
    default: return os << "******************* kein gueltiger Status      *************\n";
    }
}

// The support comes from GetSupportObj and may be null; WriteNodeHead then omits it even if the
// node reports a support.
std::ostream& DumpNodeObj(std::ostream& os, CNode* node)
{
    WriteNodeHead(os, node, node->GetSupportObj());
    if (node->IsLoaded())
        os << ", Lo";
    if (node->HasMembers())
        os << ", M";
    if (node->IsUsed())
        os << ", U";
    return os << "\n";
}

std::ostream& DumpSupportObj(std::ostream& os, CSupport* support)
{
    WriteSupportBody(os, support);
    if (support->IsLoaded())
        os << ", Lo";
    if (support->IsUsed())
        os << ", U";
    return os << "\n";
}

std::ostream& DumpMaterialObj(std::ostream& os, CMaterial* material)
{
    WriteMaterialBody(os, material);
    if (material->IsUsed())
        os << ", U";
    return os << "\n";
}

std::ostream& DumpCrossSectionObj(std::ostream& os, CCrossSection* section)
{
    WriteCrossSectionBody(os, section);
    if (section->IsUsed())
        os << ", U";
    return os << "\n";
}

// The flags follow the closed head line, and the matrices follow on the lines after it, as in
// DumpMember.
std::ostream& DumpMemberObj(std::ostream& os, CMember* member)
{
    WriteMemberHead(os, member);
    os << "], ";
    if (member->IsLoaded())
        os << ", Lo";
    if (member->IsUsed())
        os << ", U";
    os << "\n";
    WriteMemberMatrices(os, member);
    return os;
}

// A heading with a blank line before it and a dashed underline after it.
std::ostream& DumpInputHeading(std::ostream& os)
{
    return os << "\nANGABEN:\n" << "--------\n";
}

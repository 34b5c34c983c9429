// The reader of document versions 300 to 399.
//
// These files have no tables of materials and cross-sections: every member
// record carries its material's elastic values and texts and its section's A,
// Iy, profile class and name, and records with equal values share one object.
// After the members the materials and sections are completed from the
// catalogue (document/MaterialCompletion.h); then come the load cases, each
// naming its load-case group, the superposition groups, which name the groups
// they superpose, and a trailer with the structure's name and a divisor of
// the concentrated loads' distances.
//
// Every count is a WORD, every reference a WORD position into the nodes or
// members read before, or a group's name (exact; the last of equal names).
// A count that the file cannot hold, a reference outside what was read and a
// file that ends early fail the read with the record named; CTKDoc::Serialize
// then puts the structure back as it was.
//
// Dropped without failing, as files of this version hold them: a node load
// on a node past the last one, a distributed load with an unknown direction
// code, a global distributed load in the first load case (the self-weight
// case, whose own loads stand for it), a superposition entry that names no
// group or its own group (a group must not contain itself), and a support
// settlement at a node without a support (told to the user after reading).

#include "document/DocFile.h"
#include "document/DocFileRecords.h"
#include "document/MaterialCompletion.h"
#include "document/TKDoc.h"

#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/GConML.h"
#include "loads/GTrapezML.h"
#include "loads/LCGroup.h"
#include "loads/LConML.h"
#include "loads/LTrapezML.h"
#include "loads/LoadCase.h"
#include "loads/PTrapezML.h"
#include "loads/SPGroup.h"
#include "loads/SuppSettlementSL.h"
#include "loads/System.h"
#include "loads/TempML.h"
#include "model/CrossSection.h"
#include "model/Linkage.h"
#include "model/Material.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Support.h"
#include "platform/core/StringTable.h"
#include "platform/core/UiServices.h"

#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{

constexpr UINT IDS_SETTLEMENTS_DROPPED = 2506;

// Smallest sizes of the records, for the bound on their counts.
constexpr std::uint64_t kNodeRecordSize = 46;
constexpr std::uint64_t kLinkageRecordSize = 6;
constexpr std::uint64_t kMemberRecordSize = 76 + 4; // four strings of at least one byte
constexpr std::uint64_t kLoadCaseRecordSize = 2 + 1 + 1 + 8 + 8 + 2 + 2 + 2 + 6 * 2;
constexpr std::uint64_t kLoadRecordSize = 34;
constexpr std::uint64_t kSPGroupRecordSize = 2 + 1 + 8 + 2 + 2 + 2;
constexpr std::uint64_t kEntrySize = 1 + 8;

using docfile::What;

class CVersion3Reader
{
public:
    CVersion3Reader(CArchive& ar, CDocFileContext& ctx, CMaterialCompletion& completion)
        : m_ar(ar), m_ctx(ctx), m_sys(*ctx.system), m_completion(completion)
    {
    }

    void Read()
    {
        Word(); // unused
        ReadNodes();
        ReadLinkages();
        ReadMembers();
        Complete();
        ReadLoadCases();
        ReadSPGroups();
        ReadTrailer();
    }

    int GetDroppedSettlements() const { return m_droppedSettlements; }

private:
    WORD Word()
    {
        WORD w = 0;
        m_ar >> w;
        return w;
    }
    double Double()
    {
        double v = 0.0;
        m_ar >> v;
        return v;
    }
    CString String()
    {
        CString s;
        m_ar >> s;
        return s;
    }
    void Skip(UINT count)
    {
        BYTE buffer[16];
        while (count > 0)
        {
            const UINT take = count < sizeof buffer ? count : static_cast<UINT>(sizeof buffer);
            if (m_ar.Read(buffer, take) != take)
                AfxThrowArchiveException(CArchiveException::endOfFile,
                                         m_ctx.fileName.IsEmpty() ? nullptr
                                                                  : m_ctx.fileName.ToStdString().c_str());
            count -= take;
        }
    }
    // A count whose records the rest of the file cannot hold fails at once.
    WORD Count(const char* what, std::uint64_t recordSize)
    {
        const WORD count = Word();
        if (count * recordSize > m_ctx.maxCount)
            m_ctx.Fail(CArchiveException::badIndex,
                       What(LoadResString(IDS_DOCFILE_COUNT, kDocFileCountText).GetString(), what,
                            static_cast<unsigned>(count)));
        return count;
    }

    // ---- structure ---------------------------------------------------------------

    // A clear bit fixes the direction; a set bit gives a spring when its
    // value is greater than zero (not a number is not), else a free direction.
    static void Restraint(bool bitSet, double spring, SupportRestraintKind& kind, double& value)
    {
        const bool elastic = bitSet && spring > 0.0;
        kind = !bitSet ? kRestraintFixed : elastic ? kRestraintElastic : kRestraintFree;
        value = elastic ? spring : 0.0;
    }

    void ReadNodes()
    {
        const WORD count = Count("nodes", kNodeRecordSize);
        for (int i = 0; i < count; ++i)
        {
            const WORD bits = Word();
            Skip(4);
            const double x = Double(), z = Double();
            const double springX = Double(), springZ = Double(), springPhi = Double();
            auto owned = std::make_unique<CNode>(&m_sys, i, What("%d", i + 1), x, z);
            CNode* node = owned.get();
            m_sys.AddNode(node);
            owned.release();

            SupportRestraintKind kx, kz, kphi;
            double sx, sz, sphi;
            Restraint((bits & 2) != 0, springX, kx, sx);
            Restraint((bits & 4) != 0, springZ, kz, sz);
            Restraint((bits & 1) != 0, springPhi, kphi, sphi);
            if (kx == kRestraintFree && kz == kRestraintFree && kphi == kRestraintFree)
                continue;
            const int n = static_cast<int>(m_sys.GetSupportCount());
            auto support = std::make_unique<CSupport>(&m_sys, n, What("%d", n + 1), node, kx, kz, kphi, sx,
                                                      sz, sphi, 0.0);
            m_sys.AddSupport(support.get());
            support.release();
        }
    }

    void ReadLinkages()
    {
        const WORD count = Count("linkages", kLinkageRecordSize);
        for (int i = 0; i < count; ++i)
        {
            const CString what = What("Linkage %d", i);
            const WORD first = Word(), second = Word(), type = Word();
            CNode* node0 = m_ctx.NodeAt(first, What("%s: first node", what.GetString()));
            CNode* node1 = m_ctx.NodeAt(second, What("%s: second node", what.GetString()));
            SupportRestraintKind kx = kRestraintFree, kz = kRestraintFree, kphi = kRestraintFree;
            switch (type)
            {
            case 1:
                kz = kphi = kRestraintFixed;
                break;
            case 2:
                kx = kphi = kRestraintFixed;
                break;
            case 3:
                kx = kz = kRestraintFixed;
                break;
            default:
                break; // couples nothing
            }
            const int n = static_cast<int>(m_sys.GetLinkageCount());
            auto linkage =
                std::make_unique<CLinkage>(&m_sys, n, node0, node1, kx, kz, kphi, 0.0, 0.0, 0.0, 0.0);
            m_sys.AddLinkage(linkage.get());
            linkage.release();
        }
    }

    CMaterial* ShareMaterial(double e, double g, double alphaT, double gamma, const CString& standardText,
                             const CString& materialText, WORD databaseId)
    {
        CMaterial* found = nullptr;
        for (int k = 0; k < static_cast<int>(m_sys.GetMaterialCount()); ++k)
        {
            CMaterial* m = m_sys.GetMaterialAt(k);
            if (m->GetE() == e && m->GetG() == g && m->GetAlphaT() == alphaT && m->GetGamma() == gamma &&
                m->GetName() + m->GetQuality() == materialText &&
                m->GetNormClass() + m->GetNormName() == standardText)
                found = m; // the last match counts
        }
        if (found)
            return found;
        auto owned =
            std::make_unique<CMaterial>(&m_sys, static_cast<int>(m_sys.GetMaterialCount()), materialText,
                                        CString(), standardText, CString(), e, g, alphaT, gamma);
        CMaterial* material = owned.get();
        m_sys.AddMaterial(material);
        owned.release();
        m_materialIds.push_back(databaseId);
        return material;
    }

    // Sections are shared by A, Iy, profile class and name and by their
    // angle: a section turned in its member is not the same as one that is
    // not, whatever its values (the stored Iy compared, not the turned one).
    CCrossSection* ShareSection(double a, double iy, const CString& profileClass, const CString& profileName,
                                bool rotated)
    {
        const double angle = rotated ? std::numbers::pi / 2 : 0.0;
        CCrossSection* found = nullptr;
        for (int c = 0; c < static_cast<int>(m_sys.GetCrossSectionCount()); ++c)
        {
            CCrossSection* s = m_sys.GetCrossSectionAt(c);
            if (s->GetA() == a && s->GetIyRaw() == iy && s->GetAngle() == angle &&
                s->GetProfileClass() == profileClass && s->GetProfileName() == profileName)
                found = s;
        }
        if (found)
            return found;
        auto owned = std::make_unique<CCrossSection>(&m_sys, static_cast<int>(m_sys.GetCrossSectionCount()),
                                                     a, iy, profileClass, profileName, 9, angle);
        CCrossSection* section = owned.get();
        m_sys.AddCrossSection(section);
        owned.release();
        return section;
    }

    void ReadMembers()
    {
        const WORD count = Count("members", kMemberRecordSize);
        for (int i = 0; i < count; ++i)
        {
            const CString what = What("Member %d", i);
            const WORD startIndex = Word(), endIndex = Word();
            const double e = Double(), g = Double(), alphaT = Double(), a = Double(), iy = Double();
            Skip(16);
            const double gamma = Double();
            const CString standardText = String(), materialText = String();
            const CString profileName = String(), profileClass = String();
            Word();
            const WORD rotated = Word();
            Word();
            const WORD databaseId = Word();

            CNode* start = m_ctx.NodeAt(startIndex, What("%s: start node", what.GetString()));
            CNode* end = m_ctx.NodeAt(endIndex, What("%s: end node", what.GetString()));
            CMaterial* material = ShareMaterial(e, g, alphaT, gamma, standardText, materialText, databaseId);
            CCrossSection* section = ShareSection(a, iy, profileClass, profileName, rotated != 0);
            auto owned = std::make_unique<CMember>(&m_sys, i, What("%d", i + 1), start, end, section, section,
                                                   material, 10, 1.0, CdPoint(0.0, 0.0), CdPoint(0.0, 0.0),
                                                   true, false, 1.0, false, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                                                   0.0, 0.0, 0.0, 0.0, 0.0);
            m_sys.AddMember(owned.get());
            owned.release();
        }
    }

    void Complete()
    {
        for (int k = 0; k < static_cast<int>(m_sys.GetMaterialCount()); ++k)
        {
            CMaterial* m = m_sys.GetMaterialAt(k);
            // Until completed, the name holds the record's material text and
            // the standard group its standard text.
            const CString standardText = m->GetNormClass(), materialText = m->GetName();
            m_completion.CompleteVersion3Material(*m, m_materialIds[static_cast<size_t>(k)], standardText,
                                                  materialText);
        }
        for (int c = 0; c < static_cast<int>(m_sys.GetCrossSectionCount()); ++c)
            m_completion.CompleteVersion3CrossSection(*m_sys.GetCrossSectionAt(c));
    }

    // ---- load cases --------------------------------------------------------------

    CLCGroup* FindLCGroup(const CString& name) const
    {
        CLCGroup* found = nullptr;
        for (int g = 0; g < static_cast<int>(m_sys.GetLCGroupCount()); ++g)
            if (*m_sys.GetLCGroupAt(g)->GetName() == name)
                found = m_sys.GetLCGroupAt(g);
        return found;
    }

    CSPGroup* FindSPGroup(const CString& name) const
    {
        CSPGroup* found = nullptr;
        for (int g = 0; g < static_cast<int>(m_sys.GetSPGroupCount()); ++g)
            if (*m_sys.GetSPGroupAt(g)->GetName() == name)
                found = m_sys.GetSPGroupAt(g);
        return found;
    }

    template <class Load>
    static void Append(CLoadCase& lc, void (CLoadCase::*add)(Load*), std::unique_ptr<Load> load)
    {
        (lc.*add)(load.get());
        load.release();
    }

    struct LoadRecord
    {
        WORD index;
        double v1, v2, v3, v4;
    };

    template <class F> void ReadList(const CString& lcWhat, const char* list, F&& make)
    {
        const CString what = What("%s, %s", lcWhat.GetString(), list);
        const WORD count = Count(what.GetString(), kLoadRecordSize);
        for (int k = 0; k < count; ++k)
        {
            LoadRecord r{};
            r.index = Word();
            r.v1 = Double();
            r.v2 = Double();
            r.v3 = Double();
            r.v4 = Double();
            make(r, What("%s %d", what.GetString(), k));
        }
    }

    void ReadLoadCase(int record)
    {
        const CString what = What("Load case %d", record);
        const WORD kind = Word();
        const CString groupName = String(), name = String();
        Skip(8);
        const double factor = Double();
        const WORD rule = Word();
        const WORD alternating = Word();
        Word();

        CLCGroup* group = FindLCGroup(groupName);
        if (!group)
        {
            const int type = kind == 2 ? 1 : kind == 3 ? 2 : 0;
            group = m_sys.AddLCGroup(
                new CLCGroup(&m_sys, groupName, type, rule == 1 ? 1 : 0, type == 0 ? 0 : 2, 1.0, 1.0, 1.0));
        }
        // The first load case of the file is the self-weight case; it makes
        // its own loads from the members.
        const bool selfWeight = record == 0;
        auto owned = std::make_unique<CLoadCase>(&m_sys, group, name, factor, alternating != 0, selfWeight);
        CLoadCase& lc = *owned;
        group->AddLoadCase(owned.get());
        owned.release();

        ReadList(what, "concentrated load",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     if (r.v1 == 0.0)
                     {
                         if (r.index >= m_sys.GetNodeCount())
                             return;
                         CNode* node = m_sys.GetNodeAt(r.index);
                         Append(lc, &CLoadCase::AddConNL,
                                std::make_unique<CConNL>(&lc, lc.GetConNLCount(), "GKnL ", node, r.v2, r.v3,
                                                         r.v4));
                         return;
                     }
                     CMember* member = m_ctx.MemberAt(r.index, w);
                     Append(lc, &CLoadCase::AddGConML,
                            std::make_unique<CGConML>(&lc, lc.GetGConMLCount(), "GStEL ", member, r.v1, r.v2,
                                                      r.v3, r.v4));
                 });
        ReadList(what, "support settlement",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     CSupport* support = m_ctx.NodeAt(r.index, w)->GetSupportObj();
                     if (!support)
                     {
                         ++m_droppedSettlements;
                         return;
                     }
                     Append(lc, &CLoadCase::AddSuppSettlementSL,
                            std::make_unique<CSuppSettlementSL>(&lc, lc.GetSuppSettlementSLCount(), "ALV ",
                                                                support, r.v2, r.v3, r.v4));
                 });
        ReadList(what, "local concentrated load",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     CMember* member = m_ctx.MemberAt(r.index, w);
                     Append(lc, &CLoadCase::AddLConML,
                            std::make_unique<CLConML>(&lc, lc.GetLConMLCount(), "LStEL ", member, r.v1, r.v2,
                                                      r.v3, r.v4));
                 });
        ReadList(what, "lack of fit",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     CMember* member = m_ctx.MemberAt(r.index, w);
                     Append(lc, &CLoadCase::AddFLackML,
                            std::make_unique<CFLackML>(&lc, lc.GetFLackMLCount(), "ZwEB ", member, r.v1, r.v2,
                                                       r.v3, r.v4));
                 });
        ReadList(what, "distributed load",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     CMember* member = m_ctx.MemberAt(r.index, w);
                     // The direction code, truncated toward zero; anything outside 3
                     // to 5 (not a number included) gives no load.
                     const int code = r.v1 >= 3.0 && r.v1 < 6.0 ? static_cast<int>(r.v1) : 0;
                     const double length = member->GetLength();
                     const double alphaY = std::numbers::pi / 2;
                     switch (code)
                     {
                     case 3:
                         Append(lc, &CLoadCase::AddLTrapezML,
                                std::make_unique<CLTrapezML>(&lc, lc.GetLTrapezMLCount(), "LTrL ", member,
                                                             0.0, 0.0, length, 0.0, r.v2, r.v3, 0.0, 0.0,
                                                             alphaY, true));
                         break;
                     case 4:
                         if (!selfWeight)
                             Append(lc, &CLoadCase::AddGTrapezML,
                                    std::make_unique<CGTrapezML>(&lc, lc.GetGTrapezMLCount(), "GTrL ", member,
                                                                 0.0, 0.0, length, 0.0, r.v2, r.v3, 0.0, 0.0,
                                                                 alphaY, true));
                         break;
                     case 5:
                         Append(lc, &CLoadCase::AddPTrapezML,
                                std::make_unique<CPTrapezML>(&lc, lc.GetPTrapezMLCount(), "PTrL ", member,
                                                             0.0, 0.0, length, 0.0, r.v2, r.v3, 0.0, 0.0,
                                                             alphaY, true));
                         break;
                     default:
                         break;
                     }
                 });
        ReadList(what, "temperature load",
                 [&](const LoadRecord& r, const CString& w)
                 {
                     CMember* member = m_ctx.MemberAt(r.index, w);
                     Append(lc, &CLoadCase::AddTempML,
                            std::make_unique<CTempML>(&lc, lc.GetTempMLCount(), "TL ", member, r.v2, r.v3));
                 });
    }

    void ReadLoadCases()
    {
        const WORD count = Count("load cases", kLoadCaseRecordSize);
        for (int record = 0; record < count; ++record)
            ReadLoadCase(record);
    }

    // ---- superposition groups ----------------------------------------------------

    void ReadSPGroup(int record)
    {
        const CString what = What("Superposition group %d", record);
        Word();
        const CString name = String();
        Skip(8);
        const WORD rule = Word();

        // A record named like a load-case group builds nothing.
        CSPGroup* group = nullptr;
        if (!FindLCGroup(name))
        {
            auto owned = std::make_unique<CSPGroup>(&m_sys, name, rule == 0 ? 0 : 1);
            group = owned.get();
            m_sys.AddSPGroup(group);
            owned.release();
        }

        const WORD entries = Count(What("entries of %s", what.GetString()).GetString(), kEntrySize);
        for (int k = 0; k < entries; ++k)
        {
            const CString entryName = String();
            const double factor = Double();
            if (!group)
                continue;
            if (CLCGroup* lcGroup = FindLCGroup(entryName))
                group->AddLCGroup(factor, lcGroup->GetType() == 0 ? factor : 0.0, lcGroup);
            // Groups read so far, this one included: an entry naming a later
            // group finds nothing, and one naming this group is dropped.
            CSPGroup* nested = FindSPGroup(entryName);
            if (nested && nested != group)
                group->AddSPGroup(factor, nested);
        }
        const WORD items = Count(What("second list of %s", what.GetString()).GetString(), kEntrySize);
        for (int k = 0; k < items; ++k)
        {
            String();
            Skip(8);
        }
    }

    void ReadSPGroups()
    {
        const WORD count = Count("superposition groups", kSPGroupRecordSize);
        for (int record = 0; record < count; ++record)
            ReadSPGroup(record);
    }

    // ---- trailer -----------------------------------------------------------------

    void ReadTrailer()
    {
        const double divisor = Double();
        Skip(8);
        String();
        const CString name = String();
        Skip(4);
        m_sys.SetName(name);

        // Not a number fails the comparison and leaves the distances.
        if (!(std::fabs(divisor) > DBL_EPSILON))
            return;
        for (int g = 0; g < static_cast<int>(m_sys.GetLCGroupCount()); ++g)
        {
            CLCGroup* group = m_sys.GetLCGroupAt(g);
            for (int c = 0; c < group->GetLoadCaseCount(); ++c)
            {
                CLoadCase* lc = group->GetLoadCasePtr(c);
                for (int i = 0; i < lc->GetLConMLCount(); ++i)
                    lc->GetLConMLPtr(i)->SetDist(lc->GetLConMLPtr(i)->GetDist() / divisor);
                for (int i = 0; i < lc->GetGConMLCount(); ++i)
                    lc->GetGConMLPtr(i)->SetDist(lc->GetGConMLPtr(i)->GetDist() / divisor);
                for (int i = 0; i < lc->GetFLackMLCount(); ++i)
                    lc->GetFLackMLPtr(i)->SetDist(lc->GetFLackMLPtr(i)->GetDist() / divisor);
            }
        }
    }

    CArchive& m_ar;
    CDocFileContext& m_ctx;
    CSystem& m_sys;
    CMaterialCompletion& m_completion;
    // The catalogue id of each material, in the order the materials were made.
    std::vector<WORD> m_materialIds;
    int m_droppedSettlements = 0;
};

} // namespace

void CTKDoc::LoadVersion3(CArchive& ar)
{
    if (!ar.IsLoading())
        AfxThrowArchiveException(CArchiveException::badSchema);
    m_system.RemoveAll();
    CDocFileContext ctx(ar, 300, m_system, this);
    CMaterialCompletion completion;
    CVersion3Reader reader(ar, ctx, completion);
    reader.Read();
    CMaterialCompletion::RenameOeNorm(m_system);
    if (const int dropped = reader.GetDroppedSettlements(); dropped > 0)
    {
        CString text = LoadResString(IDS_SETTLEMENTS_DROPPED);
        if (text.IsEmpty())
            text = "The file holds %s support settlement(s) at nodes without a support; they were not read.";
        text.Replace("%s", CString::Formatted("%d", dropped).GetString());
        AfxMessageBox(text.ToStdString().c_str(), MB_OK | MB_ICONINFORMATION);
    }
}

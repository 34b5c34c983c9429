/*
 * Carries out the support-mode click and the support dialog on a CSystem. ClickSupportAt reads
 * connection points through ReadPointSupportRecord, which asks the system's helper for each
 * point's nodes. It collects support indices to remove, supports to update and main nodes to
 * support, then applies them in that order. ApplySupportEdit compares each direction with the
 * values held before writing, so its result says whether anything differed.
 */
#include "loads/SupportEdit.h"

#include "loads/SysHelper.h"
#include "loads/System.h"
#include "model/Node.h"
#include "model/Support.h"

#include <algorithm>
#include <vector>

namespace
{
CString NumberName(DWORD n)
{
    CString s;
    s.Format("%d", static_cast<int>(n));
    return s;
}

// True when any node or any support is selected.
bool AnythingSelected(CSystem& system)
{
    for (UINT i = 0; i < system.GetNodeCount(); ++i)
        if (system.GetNodeAt(static_cast<int>(i))->GetSelected())
            return true;
    for (UINT i = 0; i < system.GetSupportCount(); ++i)
        if (system.GetSupportAt(static_cast<int>(i))->GetSelected())
            return true;
    return false;
}

// Sets the template's values on `support`; true when one differed.
bool UpdateInPlace(CSupport& support, const SSupportTemplate& t)
{
    const bool same = support.GetRestraintX() == t.nX && support.GetRestraintZ() == t.nZ &&
                      support.GetRestraintPhiY() == t.nPhi && support.GetSpringX() == t.dSpringX &&
                      support.GetSpringZ() == t.dSpringZ && support.GetSpringPhiY() == t.dSpringPhi &&
                      support.GetAlphaY() == t.dAngle;
    support.SetRestraintX(t.nX);
    support.SetRestraintZ(t.nZ);
    support.SetRestraintPhiY(t.nPhi);
    support.SetSpringX(t.dSpringX);
    support.SetSpringZ(t.dSpringZ);
    support.SetSpringPhiY(t.dSpringPhi);
    support.SetAlphaY(t.dAngle);
    return !same;
}
} // namespace

SPointSupportRecord ReadPointSupportRecord(CSystem& system, int point)
{
    SPointSupportRecord record;
    const CArray<int>& nodes = system.GetSysHelper()->GetPointNodes(point);
    for (int i = 0; i < nodes.GetSize(); ++i)
    {
        CNode* n = system.GetNodeAt(nodes[i]);
        if (n->GetSelected())
            record.selected = true;
        if (n->HasSupport())
            record.support = n->GetSupportObj()->GetIndex();
        // Example: nodes with 1, 3 and 3 linkages give the second node, since a tie keeps the
        // earlier one.
        if (record.mainNode < 0 ||
            n->GetLinkageCount() > system.GetNodeAt(record.mainNode)->GetLinkageCount())
            record.mainNode = nodes[i];
    }
    return record;
}

SupportClickResult ClickSupportAt(CSystem& system, int node, const SSupportTemplate& t)
{
    CSysHelper* helper = system.GetSysHelper();
    const SPointSupportRecord clicked = ReadPointSupportRecord(system, helper->GetNodePoint(node));
    std::vector<int> remove;
    std::vector<int> update;
    std::vector<int> support;
    if (clicked.selected)
    {
        for (int q = 0; q < helper->GetPointCount(); ++q)
        {
            const SPointSupportRecord r = ReadPointSupportRecord(system, q);
            if (!r.selected)
                continue;
            // The clicked point alone decides for the whole selection. With a support there, every
            // selected point that has one loses it, and the others are left alone. Without one
            // there, every selected point is updated or supported.
            if (clicked.support >= 0)
            {
                if (r.support >= 0)
                    remove.push_back(r.support);
            }
            else if (r.support >= 0)
                update.push_back(r.support);
            else
                support.push_back(r.mainNode);
        }
    }
    else if (AnythingSelected(system))
        return SupportClickResult::ClearSelection;
    else if (clicked.support >= 0)
        remove.push_back(clicked.support);
    else
        support.push_back(clicked.mainNode);

    // Removals and additions always count as changes, updates only when UpdateInPlace finds a
    // difference. remove and update are never both filled, so no removal runs before the update
    // indices are used.
    bool changed = !remove.empty() || !support.empty();
    // Descending order removes higher indices first, so if the list closes up after a removal, the
    // lower indices still pending name the same supports.
    std::sort(remove.begin(), remove.end());
    for (auto it = remove.rbegin(); it != remove.rend(); ++it)
        system.RemoveSupport(*it);
    for (int s : update)
        changed |= UpdateInPlace(*system.GetSupportAt(s), t);
    for (int n : support)
    {
        // The new support takes the current count as its index and the name after the largest
        // support number, read again for each support: with 7 the largest, the first is named "8".
        auto* s = new CSupport(&system, static_cast<int>(system.GetSupportCount()),
                               NumberName(system.GetMaxSupportNumber() + 1), system.GetNodeAt(n), t.nX, t.nZ, t.nPhi,
                               t.dSpringX, t.dSpringZ, t.dSpringPhi, t.dAngle);
        system.AddSupport(s);
        // Only supports added by a click on a selected point are selected, so they join the
        // selection the click acted on.
        if (clicked.selected)
            s->SetSelected(true);
    }
    return changed ? SupportClickResult::Changed : SupportClickResult::Unchanged;
}

bool SSupportEditValues::RemovesSupport() const
{
    // A direction left as "differs" (2) keeps the support: check {0, 0, 2} without springs does
    // not remove it.
    for (int d = 0; d < 3; ++d)
        if (check[d] != 0 || spring[d] != 0.0)
            return false;
    return true;
}

bool ApplySupportEdit(CSystem& system, int index, const SSupportEditValues& v, bool& removed)
{
    removed = false;
    if (v.RemovesSupport())
    {
        system.RemoveSupport(index);
        removed = true;
        return true;
    }
    CSupport& s = *system.GetSupportAt(index);
    bool changed = false;
    struct Dof
    {
        SupportRestraintKind kind;
        double spring;
        void (CSupport::*setKind)(SupportRestraintKind);
        void (CSupport::*setSpring)(double);
    };
    // The old kinds and springs are captured before any setter runs, so the comparisons below see
    // the values from before the edit.
    const Dof dofs[3] = {{s.GetRestraintX(), s.GetSpringX(), &CSupport::SetRestraintX, &CSupport::SetSpringX},
                         {s.GetRestraintZ(), s.GetSpringZ(), &CSupport::SetRestraintZ, &CSupport::SetSpringZ},
                         {s.GetRestraintPhiY(), s.GetSpringPhiY(), &CSupport::SetRestraintPhiY,
                          &CSupport::SetSpringPhiY}};
    for (int d = 0; d < 3; ++d)
    {
        const Dof& dof = dofs[d];
        // Fixing leaves the stored spring as it is; only a clear direction writes its spring, and
        // check 2 matches neither branch.
        if (v.check[d] == 1)
        {
            changed |= dof.kind != kRestraintFixed;
            (s.*dof.setKind)(kRestraintFixed);
        }
        else if (v.check[d] == 0)
        {
            const SupportRestraintKind kind = v.spring[d] != 0.0 ? kRestraintElastic : kRestraintFree;
            changed |= dof.kind != kind || dof.spring != v.spring[d];
            (s.*dof.setKind)(kind);
            (s.*dof.setSpring)(v.spring[d]);
        }
    }
    // The angle is written whatever the check states.
    changed |= s.GetAlphaY() != v.angle;
    s.SetAlphaY(v.angle);
    return changed;
}

void CopySupportToTemplate(const IQSupport& s, SSupportTemplate& t)
{
    t.nX = s.GetRestraintX();
    t.nZ = s.GetRestraintZ();
    t.nPhi = s.GetRestraintPhiY();
    t.dSpringX = s.GetSpringX();
    t.dSpringZ = s.GetSpringZ();
    t.dSpringPhi = s.GetSpringPhiY();
    t.dAngle = s.GetAlphaY();
}

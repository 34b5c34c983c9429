#pragma once
// The design input of several selected members for one owner (a load case,
// a load-case group or a superposition group): the members are sorted by the
// standard of their material, the dialog of several members is filled with
// what the members of each area share, and the dialog's values are written
// back.
//
// Steel members (DIN 18800, ÖNORM B 4300, Eurocode 3) and timber members
// (ÖNORM B 4100, Eurocode 5) are edited in the owner's input; concrete
// members (ÖNORM B 4700) in their own input, whatever the owner.
//
// Reading changes nothing: a member without input in the owner is read as
// the input it would get (the defaults), and no input is created unless a
// value is written into it. Only values that differ from a member's own are
// written, so OK without edits changes nothing. A structure-variable box
// changes the members' take-from-member switches only when the user changed
// its state; a member whose switch goes off keeps the values it used.

#include "model/FromMemberSwitches.h"

#include <vector>

class CDinOenPropMultiDlg;
class CDin18800MProp;
class CEC3MProp;
class CEC5MProp;
class COENB4100MProp;
class CLCGroup;
class CLoadCase;
class CMember;
class CSPGroup;
class CSystem;

class CDesignInputEditor
{
public:
    // Exactly one owner is given.
    CDesignInputEditor(CSystem& system, CLCGroup* lcGroup, CSPGroup* spGroup, CLoadCase* loadCase);

    // Sorts the selected members by standard, in member order.
    void CollectSelected();
    // Sorts the given members (member indexes) by standard.
    void Collect(const std::vector<int>& members);
    void Fill(CDinOenPropMultiDlg& dlg) const;
    // True when anything in the structure changed.
    bool Apply(const CDinOenPropMultiDlg& dlg);

    int GetSteelCount() const { return static_cast<int>(m_steel.size()); }
    int GetTimberCount() const { return static_cast<int>(m_timber.size()); }
    int GetConcreteCount() const { return static_cast<int>(m_concrete.size()); }

private:
    struct SSteel
    {
        int member = 0;
        bool din = true; // DIN 18800 or ÖNORM B 4300; else Eurocode 3
    };
    // The values the design of one steel member uses in the owner.
    struct SSteelValues
    {
        double beta[3] = {1.0, 1.0, 1.0};
        double refRatio = 1.0;
        double deflection = 300.0;
        double loadPoint = 0.0;
        double mz = 0.0;
        double loadSafety = 0.0;
        double gammaM = 1.0;
        bool from[4] = {true, true, true, true}; // buckling, serviceability, loading point, gammaM
    };

    struct STimber
    {
        int member = 0;
        bool b4100 = true; // ÖNORM B 4100; else Eurocode 5
    };
    // The values the design of one timber member uses in the owner.
    struct STimberValues
    {
        double beta[2] = {1.0, 1.0};
        double refRatio = 1.0;
        double deflection = 300.0;      // initial deflection for Eurocode 5
        double deflectionFinNoG = 0.0;  // Eurocode 5 only
        double deflectionFin = 0.0;     // Eurocode 5 only
        double restraintRatio = 1.0;    // distance of the lateral restraints / member length
        double restraintDistance = 0.0; // [m]
        double mz = 0.0;
        double loadSafety = 0.0;           // ÖNORM B 4100 only
        bool from[3] = {true, true, true}; // buckling, serviceability, restraints
    };

    void FillSteel(CDinOenPropMultiDlg& dlg) const;
    void FillTimber(CDinOenPropMultiDlg& dlg) const;
    void FillConcrete(CDinOenPropMultiDlg& dlg) const;
    SSteelValues ReadSteel(const SSteel& s) const;
    STimberValues ReadTimber(const STimber& t) const;
    // Calls f with the owner's object.
    template <class F> auto InOwner(F f) const
    {
        return m_lcGroup ? f(*m_lcGroup) : m_spGroup ? f(*m_spGroup) : f(*m_loadCase);
    }
    CDin18800MProp* DinInput(int member, bool create) const;
    CEC3MProp* EC3Input(int member, bool create) const;
    COENB4100MProp* B4100Input(int member, bool create) const;
    CEC5MProp* EC5Input(int member, bool create) const;
    bool ApplySteel(const SSteel& s, const CDinOenPropMultiDlg& dlg);
    bool ApplyTimber(const STimber& t, const CDinOenPropMultiDlg& dlg);
    bool ApplyConcrete(int member, const CDinOenPropMultiDlg& dlg);
    void RenewInputs(int member);

    CSystem& m_system;
    CLCGroup* m_lcGroup;
    CSPGroup* m_spGroup;
    CLoadCase* m_loadCase;
    std::vector<SSteel> m_steel;   // DIN 18800 members first, then Eurocode 3
    std::vector<STimber> m_timber; // ÖNORM B 4100 members first, then Eurocode 5
    std::vector<int> m_concrete;   // ÖNORM B 4700 members
};

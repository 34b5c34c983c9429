#pragma once
// The input page of a design sheet, shared by every standard: the page set-up
// over the catalogue, the profile choice (group and name boxes with their
// spin buttons, dialogs/DesignProfile.h), the refresh after a change and the
// leave handlers that write a field into the member's design input.
//
// A standard's page derives from CDesignInputPageOf with its binding
// (dialogs/DesignBinding.h), gives its controls, lists and exchange values,
// and supplies Recalculate (design again, take the values into the page,
// write the short protocol) and ShowSectionPicture. Every change is written
// at once into the input or the structure and the member designed again.

#include "database/TkDatabase.h"
#include "dialogs/DesignBinding.h"
#include "dialogs/DesignProfile.h"
#include "platform/core/UiServices.h"
#include "platform/ui/PropertySheet.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class CComboBox;
class IQRtfSink;

// A deflection limit typed by the user: a number greater than 0 (',' read as
// '.'), followed by nothing or a blank and any text. False for anything
// else, an infinite value included.
bool ParseDeflectionLimit(const CString& text, double& value);
// The loading-point radio for z on a section of height h: 0 (-h/2), 1 (0),
// 2 (+h/2) or -1; -1 when the height is not positive.
int LoadPointChoice(double z, double h);

// Where the standards' profile choices differ.
struct SProfileChoiceRules
{
    // A group or name not in its list selects the first entry that begins
    // with it before the list's first entry.
    bool prefixMatch = false;
    // At opening the names listed are those of the member's own group, even
    // when the group list lacks it; otherwise those of the group selected.
    bool namesOfStoredGroup = false;
    // A profile with an id of 0 or below (the user's own) is not applied.
    bool refuseOwnProfiles = false;
    // A profile is read as a section of its own kind in the catalogue, not
    // of the member's kind.
    bool kindFromCatalogue = false;
    // A profile that cannot be applied is told (message 3990).
    bool tellUnusable = true;
    // A spin step at an end of the list applies the end profile again;
    // otherwise it does nothing.
    bool stepAtEndApplies = true;
    // What the page answers the spin buttons' notification.
    LRESULT spinAnswer = 1;
    // When not 0: "Opt" that finds no adequate profile gives the member its
    // section back and shows this message.
    UINT noFitMessage = 0;
    // How a profile's plate thicknesses are read.
    EThicknessRule thicknesses = EThicknessRule::Combined;
    // For a standard without a verdict to search by: "Opt" applies and
    // designs every profile of the name list by increasing area and the
    // last (the largest) stays, while the lists keep their selection; a
    // user's own group of kind I, U or KV, which only a search by the
    // verdict steps through, is left alone.
    bool optimiseTriesEvery = false;
};

class CDesignInputPage : public CPropertyPage
{
public:
    // The profile choice every standard's page has.
    enum : int
    {
        IDC_GROUP = 1232,
        IDC_GROUP_SPIN = 1276,
        IDC_NAME = 1231,
        IDC_NAME_SPIN = 1275,
    };
    static constexpr UINT IDS_PROFILE_UNUSABLE = 3990;

    CDesignInputPage(UINT templateId, const SProfileChoiceRules& rules);

    // The member defaults of the views, which follow a renumbering of the
    // cross-sections.
    void SetMemberDefaults(std::vector<SMemberDefaults*> defaults) { m_defaults = std::move(defaults); }

    // Opens the catalogue (the sheet ends with 3 when it cannot), fills the
    // page's lists, and for a bound member takes its input, shows its
    // section and selects its profile.
    BOOL OnInitDialog() override;
    // Designs again, shows the values and makes the page's default button
    // the sheet's.
    BOOL OnSetActive() override;

    // Designs the member again (when outdated) and takes the input, what the
    // design used and the short protocol into the page; the controls are not
    // refreshed.
    virtual void Recalculate() = 0;
    // Recalculate, then the controls show the values.
    void RecalculateAndShow();
    // Reads the page (stops when a check fails), designs again and shows.
    void Calculate();
    // The member's section in the page's picture.
    virtual void ShowSectionPicture() = 0;

    void FillGroupList();
    void FillNameList();
    // Makes profile `name` of `group` the member's start and end section;
    // false (and said when the rules tell) when it cannot be applied.
    bool ApplyProfileByName(const CString& group, const CString& name);
    // The same for catalogue profile `id`, never told.
    bool ApplyProfileById(int id);
    // "Opt" over the profiles of the name list (dialogs/DesignProfile.h):
    // `apply` makes catalogue profile `id` the member's section (false when
    // it could not). With `skipUnknown` a listed profile the catalogue cannot
    // find again is passed over; otherwise nothing is tried then. The profile
    // found stays applied and (unless the rules try every profile) selected,
    // and the page is shown anew.
    void OptimiseProfile(const std::function<bool(int id)>& apply, bool skipUnknown);

    CString m_strGroup;
    CString m_strName;

protected:
    virtual const SDesignBinding& DesignBinding() const = 0;
    // The page's fixed lists, filled at opening, bound or not.
    virtual void InitLists() {}
    // Whether the group box lists profile group `group` of the member's kind.
    virtual bool OffersProfileGroup(const CString& /*group*/) const { return true; }
    // The values taken from the bound member's input only at opening.
    virtual void InitFromInput() {}
    // The standard's verdict on the member as designed now, for "Opt";
    // `applied` is left to the caller.
    virtual SProfileTrial DesignOutcome() const { return {}; }
    // Completes the design input of the bound member.
    virtual void CompleteInput() = 0;
    // After the profile choice changed the member's section (`group`: from
    // the group box): shows the section, designs again and shows.
    virtual void ProfileChanged(bool group);

    int MemberKind() const;
    double MemberLength() const;
    // The height of the member's section; 0 when it has none.
    double SectionHeight() const;
    CComboBox* Combo(int id) const;
    void AddComboItems(int id, std::initializer_list<const char*> items);
    // Draws the member's section into picture control `id`.
    void DrawSectionPicture(int id);
    // Tells the sheet the page is shown.
    void TellSheetActive();
    // Writes the short protocol (`write` gives it) into rich edit `id`,
    // drawn once it is complete; nothing without the edit or a member.
    void WriteShortProtocolInto(int id, const std::function<void(IQRtfSink&)>& write);
    // Refuses a value with message `id`; control `focus` takes the focus.
    void Refuse(UINT id, int focus);
    // Shows the controls `iOnly` only for a member of an I section and the
    // controls `otherOnly` only for any other section.
    void ShowByKind(std::initializer_list<int> iOnly, std::initializer_list<int> otherOnly);
    // Reads catalogue profile `id` as a section of `kind` turned as the
    // member's and makes it the member's section; false when it cannot be
    // read.
    bool ApplyProfileRecord(int id, int kind);
    // A combo box's selection and the text of its item `index`.
    static int ComboSelection(const CComboBox& box);
    static CString ComboText(const CComboBox& box, int index);
    static double NotANumber();

    CTkDatabase m_db;
    std::vector<SMemberDefaults*> m_defaults;

private:
    void OnGroupChanged();
    void OnNameChanged();
    void OnStep(int listId, int delta);
    int SelectionOf(const CComboBox& box, const CString& text) const;

    SProfileChoiceRules m_rules;
};

// The input page of a standard with binding `BindingT` (a SDesignBindingOf
// with Input()).
template <class BindingT>
class CDesignInputPageOf : public CDesignInputPage
{
public:
    using Input = std::remove_pointer_t<decltype(std::declval<const BindingT&>().Input())>;
    using Getter = double (Input::*)() const;
    using Setter = void (Input::*)(double);
    using FlagSetter = void (Input::*)(bool);

    using CDesignInputPage::CDesignInputPage;

    void SetLoadCase(CLoadCase* loadCase, int member) { Bind(BindingT::ForLoadCase(loadCase, member)); }
    void SetLoadCaseGroup(CLCGroup* group, int member) { Bind(BindingT::ForLoadCaseGroup(group, member)); }
    void SetSPGroup(CSPGroup* group, int member) { Bind(BindingT::ForSPGroup(group, member)); }
    const BindingT& Binding() const { return m_binding; }
    void Bind(const BindingT& binding)
    {
        CWaitCursor wait;
        m_binding = binding;
        OnBound();
    }

protected:
    const SDesignBinding& DesignBinding() const override { return m_binding; }
    void CompleteInput() override { (void)m_binding.Input(); }
    // Called when the page has been bound: by default completes the input.
    virtual void OnBound() { CompleteInput(); }
    // Designs the member again when its stored result is outdated, under the
    // wait cursor; false when nothing is bound.
    bool Redesign()
    {
        if (!m_binding.IsBound())
            return false;
        CWaitCursor wait;
        (void)m_binding.Result();
        return true;
    }

    // The leave handler of edit `id`: reads the page (stops when a check
    // fails); when the field's value (`field` / `divisor`) differs from the
    // input's (`get`), `set` stores it, every `clear` is called with false
    // (the value no longer follows the member or the standard), and the
    // member is designed again and shown.
    void MapValueLeave(int id, const double& field, Getter get, Setter set,
                       std::initializer_list<FlagSetter> clear = {}, double divisor = 1.0)
    {
        const std::vector<FlagSetter> flags(clear);
        MapCommand(static_cast<UINT>(id), EN_KILLFOCUS,
                   [this, &field, get, set, flags, divisor] {
                       Leave([&field, divisor] { return field / divisor; }, get, set, flags, nullptr);
                   });
    }
    // A coefficient of the member's length and the length it gives, in two
    // fields: leaving the coefficient stores it and sets the length, leaving
    // the length stores length / L; `clear` as above. A coefficient is
    // stored only when it differs from the input's by more than `tolerance`.
    void MapLengthPair(int coefficientId, int lengthId, const double& coefficient, double& length, Getter get,
                       Setter set, FlagSetter clear, double tolerance = 0.0)
    {
        MapCommand(static_cast<UINT>(coefficientId), EN_KILLFOCUS,
                   [this, &coefficient, &length, get, set, clear, tolerance] {
                       Leave([&coefficient] { return coefficient; }, get, set, {clear}, &length, tolerance);
                   });
        MapCommand(static_cast<UINT>(lengthId), EN_KILLFOCUS, [this, &length, get, set, clear, tolerance] {
            Leave([this, &length] { return length / MemberLength(); }, get, set, {clear}, nullptr, tolerance);
        });
    }

    // Check box `id`: reads the page (stops when a check fails), `set`
    // stores whether `check` is on, every `clear` is called with false, and
    // the member is designed again and shown.
    void MapCheck(int id, const int& check, FlagSetter set, std::initializer_list<FlagSetter> clear = {})
    {
        const std::vector<FlagSetter> flags(clear);
        MapCommand(static_cast<UINT>(id), BN_CLICKED, [this, &check, set, flags] {
            if (!m_binding.IsBound() || !UpdateData(TRUE))
                return;
            Input* in = m_binding.Input();
            (in->*set)(check != 0);
            for (FlagSetter flag : flags)
                (in->*flag)(false);
            RecalculateAndShow();
        });
    }
    // The deflection-limit box `id` (L / limit), exchange text `text`: a
    // typed limit that is no number above 0 is refused with message
    // `badNumber`; one of the first `listed` list items gives the limit it
    // begins with. A new limit is stored, `clear` called with false, and the
    // member designed again and shown.
    void MapDeflectionBox(int id, const CString& text, int listed, UINT badNumber, Getter get, Setter set,
                          FlagSetter clear)
    {
        const auto store = [this, get, set, clear](double limit) {
            Input* in = m_binding.Input();
            if (limit == (in->*get)())
                return;
            (in->*set)(limit);
            (in->*clear)(false);
            RecalculateAndShow();
        };
        MapCommand(static_cast<UINT>(id), CBN_KILLFOCUS, [this, id, &text, badNumber, store] {
            if (!m_binding.IsBound() || !UpdateData(TRUE))
                return;
            double limit = 0.0;
            if (!ParseDeflectionLimit(text, limit))
                Refuse(badNumber, id);
            else
                store(limit);
        });
        MapCommand(static_cast<UINT>(id), CBN_SELCHANGE, [this, id, listed, store] {
            CComboBox* c = Combo(id);
            const int item = c ? ComboSelection(*c) : -1;
            // The list is sorted; its items begin with their limit.
            double limit = 0.0;
            if (m_binding.IsBound() && item >= 0 && item < listed && ParseDeflectionLimit(ComboText(*c, item), limit))
                store(limit);
        });
    }
    // The loading point: edit `zId` with `z` in the section, stored as z / h
    // (refused with message `outside` beyond ±h/2 or without a height), and
    // the radios `topId`, `centreId`, `bottomId` for -0.5, 0 and +0.5; a new
    // point is stored, `clear` called with false, and the member designed
    // again and shown.
    void MapLoadPoint(int zId, const double& z, int topId, int centreId, int bottomId, UINT outside, Getter get,
                      Setter set, FlagSetter clear)
    {
        const auto store = [this, set, clear](double ratio) {
            Input* in = m_binding.Input();
            (in->*set)(ratio);
            (in->*clear)(false);
            RecalculateAndShow();
        };
        MapCommand(static_cast<UINT>(zId), EN_KILLFOCUS, [this, zId, &z, outside, get, store] {
            if (!m_binding.IsBound() || !UpdateData(TRUE))
                return;
            const double h = SectionHeight();
            // Without a height the point cannot be placed in the section.
            const double ratio = h > 0.0 ? z / h : NotANumber();
            if (ratio == (m_binding.Input()->*get)())
                return;
            if (!(ratio >= -0.5 && ratio <= 0.5))
                Refuse(outside, zId);
            else
                store(ratio);
        });
        const std::pair<int, double> radios[] = {{topId, -0.5}, {centreId, 0.0}, {bottomId, 0.5}};
        for (const auto& [id, ratio] : radios)
            MapCommand(static_cast<UINT>(id), BN_CLICKED, [this, ratio = ratio, store] {
                if (m_binding.IsBound() && UpdateData(TRUE))
                    store(ratio);
            });
    }
    // Leaving the page: reads it (FALSE keeps the page when a check fails)
    // and stores `field` when it differs from the input's (`get`); the
    // member is then designed again.
    BOOL LeavePage(const double& field, Getter get, Setter set)
    {
        if (!UpdateData(TRUE))
            return FALSE;
        if (m_binding.IsBound() && field != (m_binding.Input()->*get)())
        {
            (m_binding.Input()->*set)(field);
            Recalculate();
        }
        return TRUE;
    }

    BindingT m_binding;

private:
    template <class Value>
    void Leave(const Value& value, Getter get, Setter set, const std::vector<FlagSetter>& clear, double* length,
               double tolerance = 0.0)
    {
        if (!m_binding.IsBound() || !UpdateData(TRUE))
            return;
        Input* in = m_binding.Input();
        const double v = value();
        const double stored = (in->*get)();
        if (tolerance > 0.0 ? !(std::fabs(v - stored) > tolerance) : v == stored)
            return;
        (in->*set)(v);
        for (FlagSetter flag : clear)
            if (flag)
                (in->*flag)(false);
        if (length)
            *length = v * MemberLength();
        RecalculateAndShow();
    }
};

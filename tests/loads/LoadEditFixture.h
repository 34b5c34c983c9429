#pragma once
// A structure with one load case and a load editor whose dialogs, messages
// and questions are scripted by the test: each dialog call takes the next
// scripted answer (a function that edits the data and says OK or Cancel),
// and every call is recorded.

#include "StructureFixture.h"
#include "loads/LoadEdit.h"
#include "loads/Loads.h"

#include <deque>
#include <functional>
#include <vector>

struct LoadEditFixture
{
    CSystem sys;
    StructureBuilder b{sys};
    CLCGroup* group = b.LCGroup("G");
    CLoadCase* lc = b.LoadCase(group, "LC");
    CCrossSection* cs = b.Section();
    CMaterial* mat = b.Material();
    SLoadEditDefaults defaults;

    // Scripted answers and what was asked.
    std::deque<std::function<bool(SLoadDialogData&)>> answers;
    std::vector<UINT> dialogs;
    std::vector<SLoadDialogData> shown;
    std::vector<UINT> messages;
    std::vector<UINT> questions;
    bool answerYes = true;
    std::vector<bool> nodeNameCalls;
    int updates = 0;
    SLoadEditUi ui;

    LoadEditFixture()
    {
        ui.dialog = [this](UINT id, SLoadDialogData& d)
        {
            dialogs.push_back(id);
            shown.push_back(d);
            if (answers.empty())
                return false;
            auto answer = answers.front();
            answers.pop_front();
            return answer(d);
        };
        ui.message = [this](UINT text, UINT) { messages.push_back(text); };
        ui.ask = [this](UINT text)
        {
            questions.push_back(text);
            return answerYes;
        };
        ui.nodeNames = [this](bool on) { nodeNameCalls.push_back(on); };
        ui.updateViews = [this] { ++updates; };
    }
    CLoadEditor Editor() { return CLoadEditor(sys, *lc, defaults, ui); }

    CMember* Beam(const char* name, double x0, double z0, double x1, double z1, int parts = 1)
    {
        CNode* a = b.Node(name, x0, z0);
        CNode* e = b.Node(name, x1, z1);
        CMember* m = b.Member(name, a, e, cs, cs, mat);
        m->SetPartsNumber(parts);
        return m;
    }
    // The pick box of half width r around a point.
    static CdRect Pick(double x, double z, double r = 0.05) { return CdRect(x - r, z - r, x + r, z + r); }
    static CdRect Box(double x0, double z0, double x1, double z1)
    {
        CdRect r(x0, z0, x1, z1);
        r.Normalize();
        return r;
    }
    // An answer that sets the values and confirms.
    static std::function<bool(SLoadDialogData&)> Ok(std::function<void(SLoadDialogData&)> edit = {})
    {
        return [edit](SLoadDialogData& d)
        {
            if (edit)
                edit(d);
            return true;
        };
    }
    static std::function<bool(SLoadDialogData&)> Cancel()
    {
        return [](SLoadDialogData&) { return false; };
    }
};

#pragma once
// A print document on A4 with the margins 20/10/10/10 mm and one page, the
// print texts of the repository, scripted UI services, and readers of what
// the report blocks added: the texts of every frame in order and the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ScriptedUiServices.h"
#include "print/PrDoc.h"
#include "print/PrintTexts.h"
#include "tests/print/RecordingPrintDC.h"

struct ReportFixture : ::testing::Test
{
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    CRecordingPrintDC dc;
    CPrDoc doc;

    void SetUp() override
    {
        dc.offsetX = 0;
        dc.offsetY = 0;
        dc.physX = 2100;
        dc.physY = 2970;
        doc.SetupPrintDevice(&dc);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.NewPage();
        texts.SetLanguage(CString("English"));
    }

    std::string T(const char* key) const { return texts.GetPrintText(CString(key)).ToStdString(); }

    // Every text of the printout in the order the frames were added; table
    // cells row by row.
    std::vector<std::string> AllTexts() const
    {
        std::vector<std::string> out;
        for (int p = 1; p <= doc.GetPageCount(); ++p)
        {
            CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
                AppendTexts(page->GetFrame(i), out);
        }
        return out;
    }
    static void AppendTexts(CFrame* frame, std::vector<std::string>& out)
    {
        if (auto* text = dynamic_cast<CTxtFrame*>(frame))
            out.push_back(text->GetText().ToStdString());
        else if (auto* box = dynamic_cast<CBTxtFrame*>(frame))
            out.push_back(box->m_text.GetText().ToStdString());
        else if (auto* table = dynamic_cast<CTableFrame*>(frame))
        {
            for (int r = 0; r < table->GetRowCount(); ++r)
                for (int c = 0; c < table->GetColumnCount(); ++c)
                    AppendTexts(table->GetCell(r, c), out);
        }
    }
    bool Contains(const std::string& text) const
    {
        for (const std::string& t : AllTexts())
            if (t == text)
                return true;
        return false;
    }
    int FrameCount() const
    {
        int n = 0;
        for (int p = 1; p <= doc.GetPageCount(); ++p)
            n += doc.GetPage(static_cast<unsigned>(p))->GetFrameCount();
        return n;
    }
    std::vector<CTableFrame*> Tables() const
    {
        std::vector<CTableFrame*> tables;
        for (int p = 1; p <= doc.GetPageCount(); ++p)
        {
            CPrDocPg* page = doc.GetPage(static_cast<unsigned>(p));
            for (int i = 0; i < page->GetFrameCount(); ++i)
                if (auto* t = dynamic_cast<CTableFrame*>(page->GetFrame(i)))
                    tables.push_back(t);
        }
        return tables;
    }
    // The body tables (more than one row or not a caption row of 50).
    std::vector<CTableFrame*> Bodies() const
    {
        std::vector<CTableFrame*> bodies;
        for (CTableFrame* t : Tables())
            if (t->GetRowHeight(0) == 30)
                bodies.push_back(t);
        return bodies;
    }
    static CBTxtFrame* Cell(CTableFrame* table, int r, int c) { return static_cast<CBTxtFrame*>(table->GetCell(r, c)); }
    static std::string CellText(CTableFrame* table, int r, int c) { return Cell(table, r, c)->m_text.GetText().ToStdString(); }
    // Fills the current page down to `remaining` left.
    void LeaveRemaining(int remaining)
    {
        auto* filler = new CTxtFrame();
        filler->SetRect(0, 0, 10, doc.RemainingHeight() - remaining);
        doc.AddFrame(filler);
        doc.NewLine();
    }
};

// Editing the print options: what the sheet opens with, what OK takes over,
// and the folder of print settings files in the two settings hives.

#include "tests/document/DocTestFixture.h"
#include "tests/loads/StructureFixture.h"

#include "document/PrintOptionsEdit.h"
#include "document/PrintOptionsSheet.h"
#include "platform/core/Profile.h"

#include <filesystem>

using doctest::DocTest;

namespace
{

class PrintOptionsEditTest : public DocTest
{
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        SetConfiguredPath(Path("missing.db"));
        m_doc.OnNewDocument();
        // Groups "G" (load cases "a", "b") and "H" (load case "c"); superposition
        // groups "H" and "S". The starting model's groups go first.
        CSystem& sys = m_doc.GetSystem();
        while (sys.GetSPGroupCount() > 0)
            sys.RemoveSPGroup(0);
        while (sys.GetLCGroupCount() > 0)
            sys.RemoveLCGroup(0);
        StructureBuilder b{sys};
        CLCGroup* g = b.LCGroup("G");
        b.LoadCase(g, "a");
        b.LoadCase(g, "b");
        b.LoadCase(b.LCGroup("H"), "c");
        b.SPGroup("H");
        b.SPGroup("S");
        m_doc.CheckpointUndo(TRUE);
        m_doc.SetModifiedFlag(false);
    }
    static std::vector<CString> Selected(const SPrintSheetValues& sheet)
    {
        std::vector<CString> names;
        for (const auto& e : sheet.loadCases)
            if (e.bSelected)
                names.push_back(e.strName);
        for (const auto& e : sheet.groups)
            if (e.bSelected)
                names.push_back(CString::Formatted("%s#%d", e.strName.GetString(), e.nIndex));
        return names;
    }

    CTKDoc m_doc;
};

TEST_F(PrintOptionsEditTest, SheetOpensOnTheItemAndMatchesSelectionsByNameAndKind)
{
    CPrintOptions& options = m_doc.GetPrintOptions();
    options.m_listLC.RemoveAll();
    options.m_listLC.AddTail({"G / b", 7, 9, true});
    options.m_listLC.AddTail({"G / a", 0, 0, false}); // not selected: no effect
    options.m_listLC.AddTail({"Gone / x", 0, 0, true});
    options.m_listLCG.RemoveAll();
    options.m_listLCG.AddTail({"H", 5, true});
    options.m_listSP.RemoveAll();
    options.m_listSP.AddTail({"S", 0, true});
    options.m_nMarginLeft = 33;

    const SPrintSheetValues sheet = BuildPrintSheetValues(m_doc, 1, 0, -1);
    ASSERT_EQ(sheet.loadCases.size(), 3u);
    EXPECT_EQ(sheet.loadCases[2].strName, CString("H / c"));
    EXPECT_EQ(sheet.loadCases[2].nLCGroup, 1);
    EXPECT_EQ(sheet.nCurrentLoadCase, 1);
    // The selected element takes over the stored element's indexes.
    EXPECT_EQ(sheet.loadCases[1].nLCGroup, 7);
    EXPECT_EQ(sheet.loadCases[1].nLoadCase, 9);
    ASSERT_EQ(sheet.groups.size(), 4u);
    EXPECT_EQ(sheet.nLCGroupCount, 2);
    // "H" as load-case group is selected, "H" as superposition group is not.
    EXPECT_EQ(Selected(sheet), (std::vector<CString>{"G / b", "H#1", "S#3"}));
    EXPECT_EQ(sheet.values.m_nMarginLeft, 33);

    // Opened from the structure: no current load case.
    EXPECT_EQ(BuildPrintSheetValues(m_doc, -1, -1, -1).nCurrentLoadCase, -1);
    EXPECT_EQ(BuildPrintSheetValues(m_doc, 5, 0, -1).nCurrentLoadCase, -1);
}

TEST_F(PrintOptionsEditTest, StoredNamesWithABareSlashSelectTheirLoadCase)
{
    CPrintOptions& options = m_doc.GetPrintOptions();
    options.m_listLC.RemoveAll();
    options.m_listLC.AddTail({"G/b", 0, 1, true});
    options.m_listLC.AddTail({"H /c", 1, 0, true}); // neither form
    SPrintSheetValues sheet = BuildPrintSheetValues(m_doc, -1, -1, -1);
    EXPECT_EQ(Selected(sheet), std::vector<CString>{"G / b"});

    // OK writes the selection in the one form.
    ApplyPrintSheetValues(m_doc, sheet);
    ASSERT_EQ(options.m_listLC.GetCount(), 1);
    EXPECT_EQ(options.m_listLC.GetHead().strName, CString("G / b"));
}

TEST_F(PrintOptionsEditTest, OkTakesOverValuesAndOnlySelectedElements)
{
    CPrintOptions& options = m_doc.GetPrintOptions();
    options.m_listLC.AddTail({"Gone / x", 0, 0, true});
    SPrintSheetValues sheet = BuildPrintSheetValues(m_doc, -1, -1, -1);
    sheet.values.m_strHeadText = "";
    sheet.values.m_strLanguage = "English";
    sheet.values.m_nScaleM = 250;
    sheet.loadCases[2].bSelected = true;
    sheet.groups[0].bSelected = true;
    sheet.groups[3].bSelected = true;
    const int steps = m_doc.GetUndoSnapshotCount();
    ApplyPrintSheetValues(m_doc, sheet);

    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_doc.GetUndoSnapshotCount(), steps);
    EXPECT_EQ(options.m_nScaleM, 250);
    EXPECT_EQ(options.m_strLanguage, CString("English"));
    ASSERT_EQ(options.m_listLC.GetCount(), 1);
    EXPECT_EQ(options.m_listLC.GetHead().strName, CString("H / c"));
    EXPECT_EQ(options.m_listLC.GetHead().nLCGroup, 1);
    EXPECT_EQ(options.m_listLC.GetHead().nLoadCase, 0);
    EXPECT_TRUE(options.m_listLC.GetHead().bSelected);
    ASSERT_EQ(options.m_listLCG.GetCount(), 1);
    EXPECT_EQ(options.m_listLCG.GetHead().strName, CString("G"));
    ASSERT_EQ(options.m_listSP.GetCount(), 1);
    EXPECT_EQ(options.m_listSP.GetHead().strName, CString("S"));
    EXPECT_EQ(options.m_listSP.GetHead().nIndex, 1);
    // The empty heading text is stored all the same.
    CProfileKey key;
    ASSERT_EQ(key.Open(ProfileHive::User, CPrintOptions::kHeadTextKey), ERROR_SUCCESS);
    CString stored = "x";
    EXPECT_EQ(key.QueryStringValue(CPrintOptions::kHeadTextValue, stored), ERROR_SUCCESS);
    EXPECT_EQ(stored, CString(""));
    EXPECT_TRUE(m_ui.GetMessages().empty());

    // An empty selection gives empty lists.
    SPrintSheetValues none = BuildPrintSheetValues(m_doc, -1, -1, -1);
    for (auto& e : none.loadCases)
        e.bSelected = false;
    for (auto& e : none.groups)
        e.bSelected = false;
    ApplyPrintSheetValues(m_doc, none);
    EXPECT_TRUE(options.m_listLC.IsEmpty());
    EXPECT_TRUE(options.m_listLCG.IsEmpty());
    EXPECT_TRUE(options.m_listSP.IsEmpty());
}

TEST_F(PrintOptionsEditTest, HeadTextThatCannotBeStoredIsReportedAndUsed)
{
    // A settings file that is read-only for everyone is written by no one.
    const std::filesystem::path user = GetProfileFile(ProfileHive::User);
    ASSERT_EQ(WriteProfileStringValue(ProfileHive::User, "Software\\A", "B", "c"), ERROR_SUCCESS);
    std::filesystem::permissions(user, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    SPrintSheetValues sheet = BuildPrintSheetValues(m_doc, -1, -1, -1);
    sheet.values.m_strHeadText = "Kopf";
    ApplyPrintSheetValues(m_doc, sheet);
    std::filesystem::permissions(user, std::filesystem::perms::owner_all);
    ASSERT_EQ(m_ui.GetMessages().size(), 1u);
    EXPECT_EQ(m_ui.GetMessages()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(m_doc.GetPrintOptions().m_strHeadText, CString("Kopf"));
}

TEST_F(PrintOptionsEditTest, TemplateFolderInTheMachineHiveElseTheUsers)
{
    EXPECT_EQ(GetPrintTemplatePath(), CString(""));
    SetPrintTemplatePath("/srv/vorlagen");
    EXPECT_EQ(GetPrintTemplatePath(), CString("/srv/vorlagen"));
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\", "PrintTemplatePath"),
              CString("/srv/vorlagen"));

    // Stored unexpanded as written.
    CProfileKey key;
    ASSERT_EQ(key.Create(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\"), ERROR_SUCCESS);
    ASSERT_EQ(key.SetStringValue("PrintTemplatePath", "$HOME/v", REG_EXPAND_SZ), ERROR_SUCCESS);
    key.Close();
    EXPECT_EQ(GetPrintTemplatePath(), CString("$HOME/v"));

    // Without the right to write the machine's hive the user's takes it
    // (and is read back when the machine's holds none).
    const std::filesystem::path machine = GetProfileFile(ProfileHive::Machine);
    ASSERT_EQ(key.Open(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\", true), ERROR_SUCCESS);
    ASSERT_EQ(key.DeleteValue("PrintTemplatePath"), ERROR_SUCCESS);
    key.Close();
    std::filesystem::permissions(machine, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    SetPrintTemplatePath("/home/u/v");
    std::filesystem::permissions(machine, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::Machine, "Software\\Kelvaro\\Trabecon\\6.0\\", "PrintTemplatePath"),
              CString(""));
    EXPECT_EQ(ReadProfileStringValue(ProfileHive::User, "Software\\Kelvaro\\Trabecon6\\", "PrintTemplatePath"),
              CString("/home/u/v"));
    EXPECT_EQ(GetPrintTemplatePath(), CString("/home/u/v"));
}

} // namespace

namespace
{
// A sheet that answers as told and keeps what it was given.
struct ScriptedSheet : IQPrintOptionsSheet
{
    bool confirm = false;
    int runs = 0;
    SPrintSheetValues shown;
    std::vector<CString> languages;
    bool Run(SPrintSheetValues& sheet) override
    {
        ++runs;
        shown = sheet;
        sheet.values.m_nFirstPage = 42;
        sheet.values.m_strLanguage = "English";
        for (auto& e : sheet.loadCases)
            e.bSelected = e.strName == CString("H / c");
        return confirm;
    }
    void LanguageChosen(const CString& language) override { languages.push_back(language); }
};

struct ViewCounter : IQDocObserver
{
    int updates = 0;
    void OnUpdateAllViews(CTKDoc&) override { ++updates; }
};
} // namespace

TEST_F(PrintOptionsEditTest, EditCommandRunsTheRegisteredSheet)
{
    ScriptedSheet sheet;
    ViewCounter views;
    m_doc.SetObserver(&views);
    const int firstPage = m_doc.GetPrintOptions().m_nFirstPage;

    // Nothing registered: nothing happens.
    RegisterPrintOptionsSheet(nullptr);
    m_doc.EditPrintOptions(-1, -1, -1);
    EXPECT_EQ(views.updates, 0);

    RegisterPrintOptionsSheet(&sheet);
    // Cancel: the options stay, the document is not modified, views redraw.
    m_doc.EditPrintOptions(0, 1, -1);
    EXPECT_EQ(sheet.runs, 1);
    EXPECT_EQ(sheet.shown.nCurrentLoadCase, 2); // "H / c": group 1, load case 0
    EXPECT_EQ(sheet.shown.nLCGroup, 1);
    EXPECT_EQ(m_doc.GetPrintOptions().m_nFirstPage, firstPage);
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(views.updates, 1);
    EXPECT_TRUE(sheet.languages.empty());

    // OK: the values and the selection are taken and the language passed on.
    sheet.confirm = true;
    m_doc.EditPrintOptions(-1, -1, 1);
    EXPECT_EQ(sheet.shown.nSPGroup, 1);
    EXPECT_EQ(m_doc.GetPrintOptions().m_nFirstPage, 42);
    ASSERT_EQ(m_doc.GetPrintOptions().m_listLC.GetCount(), 1);
    EXPECT_EQ(m_doc.GetPrintOptions().m_listLC.GetHead().strName, CString("H / c"));
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(views.updates, 2);
    EXPECT_EQ(sheet.languages, (std::vector<CString>{"English"}));
    RegisterPrintOptionsSheet(nullptr);
    m_doc.SetObserver(nullptr);
}

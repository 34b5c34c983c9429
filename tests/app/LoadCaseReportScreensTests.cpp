// The load-case section as the printer gets it, in English and German: a
// portal frame with loads of several kinds, the section and load-case
// titles, its loads table, its first-order tables and its buckling
// eigenvalue, drawn page by page on an A4 image and saved as pictures of
// 1280 x 800 (the upper and the lower part of each page) for review by eye.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <string>

#include "calc/FirstOrderAnalyses.h"
#include "document/PrintOptions.h"
#include "loads/ConNL.h"
#include "loads/FLackML.h"
#include "loads/TrapezML.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrDoc.h"
#include "print/PrLoadCaseSection.h"
#include "print/PrLoadTable.h"
#include "print/PrResultTables.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "tests/loads/StructureFixture.h"

namespace
{
struct Portal
{
    CSystem sys{"Rahmen"};
    StructureBuilder b{sys};
    CLoadCase* lc;

    Portal()
    {
        RegisterDefaultAnalyses();
        CCrossSection* section = b.Section(53.8e-4, 8.356e-5);
        CMaterial* material = b.Material();
        CNode* a = b.Node("1", 0, 0);
        CNode* c = b.Node("2", 0, -4);
        CNode* e = b.Node("3", 6, -4);
        CNode* f = b.Node("4", 6, 0);
        b.Member("S1", a, c, section, section, material);
        CMember* beam = b.Member("S2", c, e, section, section, material);
        b.Member("S3", e, f, section, section, material);
        sys.AddSupport(new CSupport(&sys, 0, "A", a, 1, 1, 1, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", f, 1, 1, 1, 0, 0, 0, 0));
        lc = b.LoadCase(b.LCGroup("Ständig"), "Wind und Schnee");
        lc->AddConNL(new CConNL(lc, 0, "H", c, 15.0, 0.0, 0.0));
        lc->AddConNL(new CConNL(lc, 1, "V", e, 0.0, 400.0, 0.0));
        lc->AddLTrapezML(new CLTrapezML(lc, 0, "q", beam, 0.0, 0.0, 6.0, 0.0, 12.5, 12.5, 0.0, 0.0, 0.0, true));
        // 0.5235987755982988 equals π/6, so this load is set at 30 degrees in radians; its last
        // argument is false, where the local load passes true.
        lc->AddGTrapezML(new CGTrapezML(lc, 0, "w", beam, 1.0, 0.5, 2.0, 0.5, 2.0, 4.0, 0.0, 0.0, 0.5235987755982988, false));
        lc->AddFLackML(new CFLackML(lc, 0, "z", beam, 0.05, 0.002, 0.0, 0.0));
    }
};

// Draws each page onto a new 1280 × 1810 image and saves the top 800 rows and the rows from 1010
// to the bottom.
void SavePages(CPrDoc& doc, const std::string& name)
{
    std::filesystem::create_directories("screens");
    for (int p = 1; p <= doc.GetPageCount(); ++p)
    {
        CImageDC image(1280, 1810, 155);
        CPrintDeviceDC device(&image);
        doc.GetPage(static_cast<unsigned>(p))->DrawPage(&device);
        const QImage& page = image.GetImage();
        for (int part = 0; part < 2; ++part)
        {
            const QString file = QString::fromStdString("screens/" + name + "_p" + std::to_string(p) + (part == 0 ? "_top" : "_bottom") + ".png");
            EXPECT_TRUE(page.copy(0, part == 0 ? 0 : page.height() - 800, 1280, 800).save(file));
        }
    }
}
} // namespace

TEST(LoadCaseReportScreens, LoadsResultsAndBucklingTablesInEachLanguage)
{
    EnsureApplication();
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    for (const char* language : {"English", "Deutsch"})
    {
        texts.SetLanguage(CString(language));
        // Rebuilt for each language, so each run lays out a fresh structure.
        Portal portal;
        CPrintOptions options;
        options.m_bLCMemberResults = TRUE;
        options.m_bLCForces = TRUE;
        options.m_bLCDeformations = TRUE;
        options.m_bLCMinMaxOnly = TRUE;
        options.m_bLCNodeValuesOnly = TRUE;
        options.m_bLCReactions = TRUE;
        options.m_bLCNodeDisplacements = TRUE;
        options.m_bLCStabText = TRUE;
        // Stability text on with one mode, so the buckling eigenvalue block has content to print.
        options.m_nLCStabModes = 1;

        CImageDC measure(1280, 1810, 155);
        CPrintDeviceDC device(&measure);
        CPrDoc doc;
        doc.SetupPrintDevice(&device);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.NewPage();
        CPrintOptions::SLC_INDEX entry;
        // The name is the group name, " / ", then the load-case name, matching "Ständig" and "Wind
        // und Schnee" in Portal.
        entry.strName = "Ständig / Wind und Schnee";
        options.m_listLC.AddTail(entry);
        SLoadCaseBlocks blocks;
        blocks.loads = [&](CLoadCase* lc) { return PrintLoadCaseLoads(doc, options, texts, lc); };
        blocks.results1 = [&](CLoadCase* lc) { return PrintLoadCaseResults1(doc, options, texts, lc); };
        // The last argument is left empty ({}).
        blocks.stability = [&](CLoadCase* lc) { return PrintLoadCaseResultsStab(doc, options, texts, lc, {}); };
        ASSERT_TRUE(PrintLoadCaseSectionBlocks(doc, options, texts, portal.sys, blocks));
        EXPECT_GE(doc.GetPageCount(), 1);
        SavePages(doc, std::string("load_case_tables_") + language);
    }
}

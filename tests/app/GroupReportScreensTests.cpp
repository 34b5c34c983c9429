// The group section as the printer gets it, in English and German: a beam
// under a permanent and a variable load-case group and their superposition
// group, with the section and group titles, the summary of the rule and
// the envelope tables of member forces, support reactions and node
// displacements, drawn page by page on an A4 image and saved as pictures
// of 1280 x 800 (the upper and the lower part of each page) for review by
// eye.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <filesystem>
#include <numbers>
#include <string>

#include "calc/FirstOrderAnalyses.h"
#include "document/PrintOptions.h"
#include "loads/LCGEntry.h"
#include "loads/LTrapezML.h"
#include "platform/core/ScriptedUiServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/PainterBackend.h"
#include "print/PrDoc.h"
#include "print/PrGroupReport.h"
#include "print/PrintTexts.h"
#include "print/ui/PrintDeviceDC.h"
#include "tests/loads/StructureFixture.h"

namespace
{
// A beam over two spans, 6 and 4 long. S1 has 4 parts and S2 has 2. Support A has its first two
// flags set, B and C only the second. Group "Ständig" loads both spans with 4.0 in one load case;
// "Nutzlast" uses superposition rule 1 and loads each span with 3.0 in a load case of its own.
// Both groups feed the superposition group with factors 1.35/1.0 and 1.5/0.0.
struct Beam
{
    CSystem sys{"Träger"};
    StructureBuilder b{sys};
    CSPGroup* sp;

    Beam()
    {
        RegisterDefaultAnalyses();
        // π/2 is the load angle passed to each trapezoidal load, so every load acts across the
        // member.
        constexpr double transverse = std::numbers::pi / 2;
        CNode* a = b.Node("1", 0, 0);
        CNode* m = b.Node("2", 6, 0);
        CNode* e = b.Node("3", 10, 0);
        CCrossSection* cs = b.Section(53.8e-4, 8.356e-5);
        CMember* s1 = b.Member("S1 & S2", a, m, cs, cs, b.Material());
        CMember* s2 = b.Member("S3", m, e, cs, cs, b.Material());
        s1->SetPartsNumber(4);
        s2->SetPartsNumber(2);
        sys.AddSupport(new CSupport(&sys, 0, "A", a, 1, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 1, "B", m, 0, 1, 0, 0, 0, 0, 0));
        sys.AddSupport(new CSupport(&sys, 2, "C", e, 0, 1, 0, 0, 0, 0, 0));
        CLCGroup* g = b.LCGroup("Ständig", 0);
        CLoadCase* lg = b.LoadCase(g, "Eigengewicht");
        lg->AddLTrapezML(new CLTrapezML(lg, 0, "g", s1, 0.0, 0.0, 6.0, 0.0, 4.0, 4.0, 0.0, 0.0, transverse, true));
        lg->AddLTrapezML(new CLTrapezML(lg, 1, "g", s2, 0.0, 0.0, 4.0, 0.0, 4.0, 4.0, 0.0, 0.0, transverse, true));
        CLCGroup* q = b.LCGroup("Nutzlast", 1);
        q->SetSuperpositionRule(1);
        CLoadCase* q1 = b.LoadCase(q, "Feld 1");
        q1->AddLTrapezML(new CLTrapezML(q1, 0, "q", s1, 0.0, 0.0, 6.0, 0.0, 3.0, 3.0, 0.0, 0.0, transverse, true));
        CLoadCase* q2 = b.LoadCase(q, "Feld 2");
        q2->AddLTrapezML(new CLTrapezML(q2, 0, "q", s2, 0.0, 0.0, 4.0, 0.0, 3.0, 3.0, 0.0, 0.0, transverse, true));
        // The superposition group's name is the same string as the print-options entry added in
        // the test.
        sp = b.SPGroup("Grundkombination");
        sp->AddLCGEntry(new CLCGEntry(sp, 1.35, 1.0, g));
        sp->AddLCGEntry(new CLCGEntry(sp, 1.5, 0.0, q));
    }
};

// Draws each page, counted from 1, onto a new 1280 × 1810 image and saves two 800-row crops. With
// a height of 1810 the bottom crop starts at 1010, so rows 800 to 1009 appear in neither picture.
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
            const QString file = QString::fromStdString("screens/" + name + "_p" + std::to_string(p) +
                                                        (part == 0 ? "_top" : "_bottom") + ".png");
            EXPECT_TRUE(page.copy(0, part == 0 ? 0 : page.height() - 800, 1280, 800).save(file));
        }
    }
}
} // namespace

TEST(GroupReportScreens, SummaryAndEnvelopeTablesInEachLanguage)
{
    // A Qt application and scripted UI services must exist before any painting; the scope keeps
    // the services in force until the test ends.
    EnsureApplication();
    CScriptedUiServices ui;
    CUiServicesScope scope{ui};
    CPrLangTable texts{std::string(TRABECON_SOURCE_DIR) + "/resources/print"};
    for (const char* language : {"English", "Deutsch"})
    {
        texts.SetLanguage(CString(language));
        // Rebuilt for each language, so the second run starts from a fresh system rather than
        // reusing state from the first.
        Beam beam;
        CPrintOptions options;
        options.m_bSPRule = TRUE;
        options.m_bSPMemberResults = TRUE;
        options.m_bSPLeadQ = TRUE;
        options.m_bSPLeadM = TRUE;
        options.m_bSPLeadW = TRUE;
        options.m_bSPMinMaxOnly = TRUE;
        options.m_bSPNodeValuesOnly = TRUE;
        options.m_bSPReactions = TRUE;
        options.m_bSPNodeDisplacements = TRUE;
        CPrintOptions::SSP_INDEX entry;
        entry.strName = "Grundkombination";
        options.m_listSP.AddTail(entry);

        // The report is laid out against this device; SavePages later draws each page onto images
        // of the same size.
        CImageDC measure(1280, 1810, 155);
        CPrintDeviceDC device(&measure);
        CPrDoc doc;
        doc.SetupPrintDevice(&device);
        doc.SetPageAreas(20, 10, 10, 10);
        doc.NewPage();
        SGroupBlocks blocks;
        // Only the summary and results1 blocks are set; every other block of the section is left
        // at its default.
        blocks.summary = [&](const SGroupRef& g) { return PrintGroupSummary(doc, options, texts, g); };
        blocks.results1 = [&](IQSPGroupR1* r) { return PrintGroupResults1(doc, options, texts, &beam.sys, r); };
        ASSERT_TRUE(PrintGroupSectionBlocks(doc, options, texts, beam.sys, blocks));
        EXPECT_GE(doc.GetPageCount(), 1);
        SavePages(doc, std::string("group_tables_") + language);
    }
}

// The eigenvalue selector of the main frame driven by a graphic view: the
// stability display runs the calculation under its progress window, the
// selector lists the critical load factors, a cancelled run waits for the
// user, and no command of the program is enabled while a run goes on.

#include "ProgramWithDatabaseFixture.h"

#include "app/ChildFrame.h"
#include "app/TKTreeView.h"
#include "app/ViewManager.h"
#include "dialogs/CalcModeDlgs.h"
#include "platform/ui/MessagePump.h"
#include "loads/MassNL.h"
#include "results/IQResultsDyn.h"
#include "results/IQResultsRS.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace
{
constexpr UINT ID_STABILITY = 32886;
constexpr UINT ID_SELECTOR = 32930;

struct SProgressHook
{
    explicit SProgressHook(std::function<void()> f) { SetCalcProgressHook(std::move(f)); }
    ~SProgressHook() { SetCalcProgressHook({}); }
};

struct SelectorFixture : ProgramWithDatabaseFixture
{
    SelectorFixture() : ProgramWithDatabaseFixture("") {}

    CTKGrView* view = nullptr;
    CLoadCase* lc = nullptr;
    CSystem* sys = nullptr;

    // A cantilever column 4 m long under 1000 kN at its tip, shown as a load
    // case in the first view of a new document.
    void OpenColumn()
    {
        CChildFrame* frame = app->NewDocument();
        ASSERT_NE(frame, nullptr);
        CTKDoc& doc = *frame->GetDocument();
        sys = &doc.GetSystem();
        auto* section = new CCrossSection(sys, sys->GetCrossSectionCount(), 5.38e-3, 8.356e-5, "IPE", "300",
                                          CS_KIND_I, 0.0);
        sys->AddCrossSection(section);
        auto* material = new CMaterial(sys, sys->GetMaterialCount(), "S235", "S235", "DIN", "18800", 2.1e8, 8.1e7,
                                       1.2e-5, 0.0);
        sys->AddMaterial(material);
        auto* a = new CNode(sys, static_cast<int>(sys->GetNodeCount()), "A", 0.0, 0.0);
        sys->AddNode(a);
        auto* b = new CNode(sys, static_cast<int>(sys->GetNodeCount()), "B", 4.0, 0.0);
        sys->AddNode(b);
        sys->AddMember(new CMember(sys, static_cast<int>(sys->GetMemberCount()), "1", a, b, section, section,
                                   material, 4, 1.0, CdPoint(), CdPoint(), true, false, 0.0, false, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, 0, 0, 0));
        sys->AddSupport(new CSupport(sys, static_cast<int>(sys->GetSupportCount()), "S1", a, 1, 1, 1, 0, 0, 0, 0));
        CLCGroup* g = sys->AddLCGroup(new CLCGroup(sys, "Column", 0, 0, 0, 1.0, 1.0, 1.0));
        lc = new CLoadCase(sys, g, "Axial", 1.0, false, false);
        g->AddLoadCase(lc);
        lc->AddConNL(new CConNL(lc, 0, "P", b, -1000.0, 0.0, 0.0));
        doc.ResetUndo();
        doc.UpdateAllViews();
        view = frame->GetViewManager().GetFirstView();
        ASSERT_NE(view, nullptr);
        view->ShowLoadCase(sys, static_cast<int>(sys->GetLCGroupCount()) - 1, 0, true);
    }
    QComboBox* Combo() { return qobject_cast<QComboBox*>(Frame()->m_wndEditBar.m_wndEigenvalueCombo.GetWidget()); }
    QStringList Entries()
    {
        QStringList out;
        for (int i = 0; i < Combo()->count(); ++i)
            out << Combo()->itemText(i);
        return out;
    }
};
} // namespace

TEST_F(SelectorFixture, StabilityDisplayRunsAndListsTheCriticalFactors)
{
    Start("English");
    OpenColumn();
    ASSERT_FALSE(lc->IsRSValid());
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    ASSERT_TRUE(lc->IsRSValid());
    const IQLoadCaseRS* rs = lc->GetRS();
    ASSERT_GE(rs->GetEigenValueCount(), 2);
    // Euler's cantilever: pi^2 EI / (2L)^2, per 1000 kN.
    const double euler = std::acos(-1.0) * std::acos(-1.0) * 2.1e8 * 8.356e-5 / 64.0 / 1000.0;
    EXPECT_NEAR(rs->GetEigenValueRS(0)->GetEigenValue(), euler, 1e-3 * euler);
    QStringList expected;
    for (int i = 0; i < rs->GetEigenValueCount(); ++i)
        expected << QString::asprintf("EV%d %.3f", i + 1, rs->GetEigenValueRS(i)->GetEigenValue());
    expected << "Calculate eigenvalues...";
    EXPECT_EQ(Entries(), expected);
    EXPECT_TRUE(Combo()->isEnabled());

    // A second update without a change refills nothing: a marker entry stays.
    Combo()->addItem("marker");
    Frame()->UpdateCommands();
    EXPECT_EQ(Combo()->itemText(Combo()->count() - 1), "marker");
    EXPECT_FALSE(view->IsSelectorRunPending());

    // The buckling mode shown takes part in the automatic scaling: factor 0
    // brings its largest displacement to the target size.
    auto largest = [&](int i) {
        const IQEigenValueRS* e = rs->GetEigenValueRS(i);
        return std::max({std::fabs(e->GetMaxU()), std::fabs(e->GetMaxW()), std::fabs(e->GetMinU()),
                         std::fabs(e->GetMinW())});
    };
    const double target = view->GetDraw().GetGrConsts().m_aAutoScale.dDeflection;
    EXPECT_NEAR(view->GetScaleArray()[0], target / largest(0), 1e-9 * target / largest(0));

    // Choosing the second eigenvalue shows its mode.
    Combo()->setCurrentIndex(1);
    ASSERT_TRUE(view->OnCommand(ID_SELECTOR, CBN_SELCHANGE));
    EXPECT_EQ(view->GetDisplayOptions()->nStabilityEigenvalue, 1);
    EXPECT_NEAR(view->GetScaleArray()[0], target / largest(1), 1e-9 * target / largest(1));
}

TEST_F(SelectorFixture, GermanEntriesReadEW)
{
    Start("Deutsch");
    OpenColumn();
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    ASSERT_TRUE(lc->IsRSValid());
    EXPECT_EQ(Entries().value(0), QString::asprintf("EW1 %.3f", lc->GetRS()->GetEigenValueRS(0)->GetEigenValue()));
    EXPECT_EQ(Entries().last(), "Eigenwerte berechnen...");
}

TEST_F(SelectorFixture, AGroupShownOffersOnlyToChooseALoadCase)
{
    Start("English");
    OpenColumn();
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    view->ShowLoadCaseGroup(sys, static_cast<int>(sys->GetLCGroupCount()) - 1, true);
    view->UpdateEigenvalueSelector();
    EXPECT_EQ(Entries(), QStringList{"Chose load case"});
}

TEST_F(SelectorFixture, ACancelledRunWaitsForActualize)
{
    Start("English");
    OpenColumn();
    int calls = 0;
    SProgressHook hook([&] { ++calls; });
    ui.RequestCancelAtPump(1);   // Escape seen by the first pump of the run
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    // The run stopped at its next look at the flag; its results say so.
    const int callsOfTheRun = calls;
    ASSERT_TRUE(lc->IsRSValid());
    EXPECT_EQ(lc->GetRS()->GetStatus(), kStabilityCancelled);
    EXPECT_EQ(Entries(), (QStringList{"actualize", "Calculate eigenvalues..."}));
    EXPECT_TRUE(view->IsSelectorBlocked(true));
    // The idle updates do not start it again.
    Frame()->UpdateCommands();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view->IsSelectorRunPending());
    EXPECT_EQ(calls, callsOfTheRun);
    EXPECT_EQ(lc->GetRS()->GetStatus(), kStabilityCancelled);
    // "actualize" does.
    Combo()->setCurrentIndex(0);
    ASSERT_TRUE(view->OnCommand(ID_SELECTOR, CBN_SELCHANGE));
    EXPECT_EQ(lc->GetRS()->GetStatus(), kStabilityValid);
    EXPECT_GT(calls, callsOfTheRun);
    EXPECT_TRUE(Entries().value(0).startsWith("EV1 "));
}

TEST_F(SelectorFixture, StaleResultsRunOnceFromTheIdleUpdateNotInsideIt)
{
    Start("English");
    OpenColumn();
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    ASSERT_TRUE(lc->IsRSValid());
    // The load changes: the results are stale.
    lc->AddConNL(new CConNL(lc, 1, "P2", sys->GetNodeAt(1), -1000.0, 0.0, 0.0));
    sys->SetModified();
    ASSERT_FALSE(lc->IsRSValid());
    int calls = 0;
    SProgressHook hook([&] { ++calls; });
    Frame()->UpdateCommands();
    EXPECT_EQ(calls, 0);                      // not from inside the update
    EXPECT_TRUE(view->IsSelectorRunPending());
    Frame()->UpdateCommands();                // queued once only
    QCoreApplication::processEvents();
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(lc->IsRSValid());
    EXPECT_FALSE(view->IsSelectorRunPending());
}

TEST_F(SelectorFixture, NoCommandIsEnabledWhileARunGoesOn)
{
    Start("English");
    OpenColumn();
    int checked = 0;
    std::vector<UINT> enabledDuringRun;
    {
        SProgressHook hook([&] {
            if (checked++)
                return;
            Frame()->UpdateCommands();
            for (UINT id = 32768; id < 33100; ++id)
                if (QAction* a = Frame()->GetAction(id); a && a->isEnabled())
                    enabledDuringRun.push_back(id);
            for (UINT id = 57344; id < 59999; ++id)
                if (QAction* a = Frame()->GetAction(id); a && a->isEnabled())
                    enabledDuringRun.push_back(id);
        });
        ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    }
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(enabledDuringRun.empty()) << enabledDuringRun.size() << " enabled, the first " << enabledDuringRun[0];
    // After the run the program's commands come back.
    Frame()->UpdateCommands();
    EXPECT_TRUE(Frame()->GetAction(ID_STABILITY)->isEnabled());
}

TEST_F(SelectorFixture, DynamicsDisplayListsTheEigenfrequencies)
{
    Start("English");
    OpenColumn();
    lc->AddMassNL(new CMassNL(lc, 0, "m", sys->GetNodeAt(1), 2.0));
    ASSERT_TRUE(view->OnCommand(32966, 0));
    ASSERT_TRUE(lc->IsRDynValid());
    const IQLoadCaseRDyn* rd = lc->GetRDyn();
    ASSERT_GE(rd->GetEigenValueCount(), 1);
    QStringList expected;
    for (int i = 0; i < rd->GetEigenValueCount(); ++i)
        expected << QString::asprintf("EF%d %.3f", i + 1, rd->GetEigenValueRDyn(i)->GetFrequency());
    expected << "Calculate eigenvalues...";
    EXPECT_EQ(Entries(), expected);
    // Switching the stability display on turns the dynamics off and refills.
    ASSERT_TRUE(view->OnCommand(ID_STABILITY, 0));
    EXPECT_FALSE(view->GetDisplayOptions()->bShowDynamics);
    EXPECT_TRUE(Entries().value(0).startsWith("EV1 "));
}

// Through the main window as a user works: the stability display switched
// on from the menu, the idle updates running, a mode chosen in the
// selector. The selector stays usable after the run, and the second mode
// is shown.
TEST_F(SelectorFixture, TheSecondModeIsChosenInTheRunningProgram)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        OpenColumn();
        ASSERT_TRUE(Frame()->OnCommand(ID_STABILITY, 0));
        ASSERT_TRUE(lc->IsRSValid());
        ASSERT_GE(lc->GetRS()->GetEigenValueCount(), 2);
        Frame()->UpdateCommands();
        QCoreApplication::processEvents();
        Frame()->UpdateCommands();
        EXPECT_TRUE(Combo()->isEnabled()) << language;
        Combo()->setCurrentIndex(1);
        emit Combo()->activated(1);
        EXPECT_EQ(view->GetDisplayOptions()->nStabilityEigenvalue, 1) << language;
        Frame()->UpdateCommands();
        EXPECT_TRUE(Combo()->isEnabled()) << language;
        EXPECT_EQ(Combo()->currentIndex(), 1) << language;
        // With the extreme values: the ordinates of the normalised mode, no unit.
        ASSERT_TRUE(Frame()->OnCommand(32882, 0));
        EXPECT_TRUE(view->GetDisplayOptions()->bMinMaxStability);
        QCoreApplication::processEvents();
        EXPECT_TRUE(Window()->grab().save(QStringLiteral("screens/eigenvalue-selector-second-mode-%1.png")
                                              .arg(QLatin1String(language))));
        // Switched off, the selector is disabled again.
        ASSERT_TRUE(Frame()->OnCommand(ID_STABILITY, 0));
        Frame()->UpdateCommands();
        EXPECT_FALSE(Combo()->isEnabled()) << language;
        app.reset();
    }
}

// Two documents, the second showing its critical load factors, the first
// a load case without them; closing the second leaves none of its entries
// in the selector, and the first document's window fills the area as the
// closed one did.
TEST_F(SelectorFixture, ClosingADocumentTakesItsEntriesAndKeepsTheWindowSize)
{
    std::filesystem::create_directories("screens");
    for (const char* language : {"English", "Deutsch"})
    {
        Start(language);
        CChildFrame* first = app->NewDocument();
        ASSERT_NE(first, nullptr);
        CSystem* example = &first->GetDocument()->GetSystem();
        first->GetTreeView().EnsureLoadCaseSelected(example);
        const CTKTreeView::STreeInfo shown = first->GetTreeView().GetCurrent();
        ASSERT_EQ(shown.kind, CTKTreeView::kindLoadCase);
        first->GetViewManager().ShowLoadCase(example, shown.lcGroup, shown.loadCase, false);
        QCoreApplication::processEvents();
        OpenColumn();
        ASSERT_TRUE(Frame()->OnCommand(ID_STABILITY, 0));
        Frame()->UpdateCommands();
        ASSERT_TRUE(Entries().value(0).startsWith(language == std::string("Deutsch") ? "EW1 " : "EV1 "));
        if (view->GetDocument()->IsModified())
            ui.AnswerMessageBox(IDNO); // do not save the column
        ASSERT_TRUE(Frame()->OnCommand(57602, 0));
        view = nullptr;
        QCoreApplication::processEvents();
        Frame()->UpdateCommands();
        EXPECT_EQ(Frame()->GetActiveChildFrame(), first);
        EXPECT_EQ(Combo()->count(), 0) << Entries().join(", ").toStdString();
        EXPECT_FALSE(Combo()->isEnabled());
        auto* area = qobject_cast<QMdiArea*>(Window()->centralWidget());
        ASSERT_NE(area, nullptr);
        QMdiSubWindow* sub = area->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized()) << language;
        EXPECT_EQ(sub->size(), area->viewport()->size()) << language;
        EXPECT_TRUE(Window()->grab().save(
            QStringLiteral("screens/after-closing-a-document-%1.png").arg(QLatin1String(language))));
        // Restored, the window takes three quarters of the area, not the
        // size the area had before the main window was shown.
        sub->showNormal();
        QCoreApplication::processEvents();
        EXPECT_GE(sub->width(), area->viewport()->width() * 3 / 4 - 1) << language;
        EXPECT_GE(sub->height(), area->viewport()->height() * 3 / 4 - 1) << language;
        app.reset();
    }
}

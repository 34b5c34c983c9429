// Undo and redo by whole snapshots of the structure, the modified flag that
// follows the saved state, and the bound on the history.

#include "tests/document/DocTestFixture.h"

#include "document/PrintOptions.h"
#include "model/Material.h"

using doctest::DocTest;

namespace
{

// Counts view refreshes. Edits also refresh, so tests take the count just before the step they
// check and compare against it.
class CountingObserver : public IQDocObserver
{
public:
    void OnUpdateAllViews(CTKDoc&) override { ++updates; }
    int updates = 0;
};

// A recognisable edit: the structure's name and the modulus of its material.
void Edit(CTKDoc& doc, int step)
{
    // Each step gives a distinct name and a modulus of 1000 times the step, so step 2 leaves E =
    // 2000. Later checks read these back to tell which snapshot was restored. Each call adds one
    // snapshot: after one Edit the history holds the new document's snapshot plus step 1.
    CString name;
    name.Format("step %d", step);
    doc.BeginEdit();
    doc.GetSystem().SetName(name);
    doc.GetSystem().GetMaterialAt(0)->SetE(1000.0 * step);
    doc.CheckpointUndo(TRUE);
}

CString NameOf(CTKDoc& doc)
{
    return doc.GetSystem().GetName();
}

class UndoTest : public DocTest
{
protected:
    // Each test gets a fresh document. The observer is attached after construction, so the count
    // starts from the document's later refreshes.
    void SetUp() override
    {
        DocTest::SetUp();
        doc = std::make_unique<CTKDoc>();
        doc->SetObserver(&views);
    }
    std::unique_ptr<CTKDoc> doc;
    CountingObserver views;
};

} // namespace

// After one edit there are two snapshots and the position is index 1. The flag is cleared first,
// so the check shows that a FALSE checkpoint with no change neither adds a snapshot, nor marks the
// document modified, nor refreshes the views.
TEST_F(UndoTest, CheckpointWithoutChangeDoesNothing)
{
    Edit(*doc, 1);
    const int updates = views.updates;
    doc->SetModifiedFlag(false);
    doc->CheckpointUndo(FALSE);
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 2);
    EXPECT_EQ(doc->GetUndoPositionIndex(), 1);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(views.updates, updates);
}

// A fresh document has one snapshot, so both ends are reached at once and neither call refreshes
// the views.
TEST_F(UndoTest, UndoAndRedoAtTheEndsDoNothing)
{
    const int updates = views.updates;
    doc->OnEditUndo();
    doc->OnEditRedo();
    EXPECT_EQ(views.updates, updates);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->CanRedo());
}

// History: new document, step 1, step 2. Two undos walk back to the new document's name and
// modulus, and two redos return to step 2.
TEST_F(UndoTest, UndoRestoresEachSnapshotAndRedoReturns)
{
    const CString start = NameOf(*doc);
    Edit(*doc, 1);
    Edit(*doc, 2);
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 3);
    EXPECT_TRUE(doc->IsModified());

    doc->OnEditUndo();
    EXPECT_EQ(NameOf(*doc), CString("step 1"));
    EXPECT_EQ(doc->GetSystem().GetMaterialAt(0)->GetE(), 1000.0);
    EXPECT_TRUE(doc->CanRedo());
    doc->OnEditUndo();
    EXPECT_EQ(NameOf(*doc), start);
    EXPECT_EQ(doc->GetSystem().GetMaterialAt(0)->GetE(), 210000000.0);
    EXPECT_FALSE(doc->CanUndo());
    // Back on the state of the new document: nothing to save.
    EXPECT_FALSE(doc->IsModified());

    doc->OnEditRedo();
    doc->OnEditRedo();
    EXPECT_EQ(NameOf(*doc), CString("step 2"));
    EXPECT_EQ(doc->GetSystem().GetMaterialAt(0)->GetE(), 2000.0);
    EXPECT_TRUE(doc->IsModified());
}

// The saved state is the snapshot current when the flag was cleared. Moving off it in either
// direction sets the flag, and returning to it clears the flag.
TEST_F(UndoTest, ModifiedFlagFollowsTheSavedSnapshot)
{
    Edit(*doc, 1);
    Edit(*doc, 2);
    doc->SetModifiedFlag(false); // saved at step 2
    doc->OnEditUndo();
    EXPECT_TRUE(doc->IsModified()) << "step 1 differs from the saved file";
    doc->OnEditUndo();
    EXPECT_TRUE(doc->IsModified()) << "the first snapshot differs from the saved file";
    doc->OnEditRedo();
    doc->OnEditRedo();
    EXPECT_FALSE(doc->IsModified()) << "back on the saved state";
}

// The print options lie outside every snapshot. Undoing back to the saved structure still leaves
// the document modified, and the emptied list stays empty.
TEST_F(UndoTest, ChangeOutsideTheStructureStaysUnsavedThroughUndo)
{
    Edit(*doc, 1);
    doc->SetModifiedFlag(false);
    // The print settings change: not part of any snapshot.
    doc->GetPrintOptions().m_listLC.RemoveAll();
    doc->SetModifiedFlag(true);
    Edit(*doc, 2);
    doc->OnEditUndo(); // back on the saved structure
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetPrintOptions().m_listLC.GetCount(), 0) << "undo does not touch the print options";
}

// Three edits give four snapshots. Two undos reach step 1, and the checkpoint of step 4 discards
// steps 2 and 3, leaving new document, step 1 and step 4.
TEST_F(UndoTest, CheckpointAfterUndoDropsTheRedoSteps)
{
    Edit(*doc, 1);
    Edit(*doc, 2);
    Edit(*doc, 3);
    doc->OnEditUndo();
    doc->OnEditUndo();
    Edit(*doc, 4);
    EXPECT_FALSE(doc->CanRedo());
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 3);
    doc->OnEditUndo();
    EXPECT_EQ(NameOf(*doc), CString("step 1"));
}

// Undo to step 1 and then the step 3 checkpoint discards the step 2 snapshot that was saved. No
// remaining snapshot matches the file, so every state reads modified.
TEST_F(UndoTest, SavedSnapshotDroppedWithTheRedoStepsLeavesEveryStateModified)
{
    Edit(*doc, 1);
    Edit(*doc, 2);
    doc->SetModifiedFlag(false); // saved at step 2
    doc->OnEditUndo();
    Edit(*doc, 3); // drops the saved snapshot
    doc->OnEditUndo();
    EXPECT_TRUE(doc->IsModified());
    doc->OnEditUndo();
    EXPECT_TRUE(doc->IsModified());
}

// With N = kMaxUndoSnapshots and 2N edits, only steps N+1 to 2N stay. The position is N-1, N-1
// undos reach the oldest entry, and that entry's name is step edits - N + 1.
TEST_F(UndoTest, HistoryIsBounded)
{
    const int edits = 2 * CTKDoc::kMaxUndoSnapshots;
    for (int i = 1; i <= edits; ++i)
        Edit(*doc, i);
    EXPECT_EQ(doc->GetUndoSnapshotCount(), CTKDoc::kMaxUndoSnapshots);
    EXPECT_EQ(doc->GetUndoPositionIndex(), CTKDoc::kMaxUndoSnapshots - 1);
    int undone = 0;
    while (doc->CanUndo())
    {
        doc->OnEditUndo();
        ++undone;
    }
    EXPECT_EQ(undone, CTKDoc::kMaxUndoSnapshots - 1);
    CString oldest;
    oldest.Format("step %d", edits - CTKDoc::kMaxUndoSnapshots + 1);
    EXPECT_EQ(NameOf(*doc), oldest);
    // The state of the new document is gone from the history: not the saved one.
    EXPECT_TRUE(doc->IsModified());
}

// Changes made without a checkpoint are discarded. Step 1's values come back, the flag clears
// because step 1 was saved, no snapshot is added, and the views refresh exactly once.
TEST_F(UndoTest, RestoreAbandonsAHalfFinishedEdit)
{
    Edit(*doc, 1);
    doc->SetModifiedFlag(false);
    const int updates = views.updates;
    doc->GetSystem().SetName("half done");
    doc->GetSystem().GetMaterialAt(0)->SetE(5.0);
    doc->RestoreCurrentSnapshot();
    EXPECT_EQ(NameOf(*doc), CString("step 1"));
    EXPECT_EQ(doc->GetSystem().GetMaterialAt(0)->GetE(), 1000.0);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetUndoSnapshotCount(), 2);
    EXPECT_EQ(views.updates, updates + 1);
}

// Setting E to 7 on the live structure does not reach the stored snapshot: undo then redo brings
// back 1000 from the snapshot.
TEST_F(UndoTest, SnapshotsAreIndependentOfTheLiveStructure)
{
    Edit(*doc, 1);
    // Change the live structure without a checkpoint, then undo and redo.
    doc->GetSystem().GetMaterialAt(0)->SetE(7.0);
    doc->OnEditUndo();
    doc->OnEditRedo();
    EXPECT_EQ(doc->GetSystem().GetMaterialAt(0)->GetE(), 1000.0);
}

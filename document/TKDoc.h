#pragma once
// The document: one structure with everything attached to it, its undo
// history, its print options and the snap flag, and the document file.
//
// The window framework's share of a document (the modified flag, the path,
// updating the views) is held here as plain members; the application attaches
// an observer that redraws its views when the document says they are stale.
//
// Undo keeps whole copies of the structure (snapshots), oldest first, with a
// position on the one that equals the live structure. At most
// kMaxUndoSnapshots are kept: a checkpoint beyond that drops the oldest, so a
// long session cannot use up memory one structure copy at a time. Only the
// structure takes part; the print options, the snap raster and the snap flag
// are outside the snapshots.
//
// The modified flag follows the saved state, not the position: the document
// remembers which snapshot was last saved (or loaded), and undo or redo
// clears the flag exactly when it arrives back on that snapshot and nothing
// outside the structure has changed since the save.

#include "document/Grid.h"
#include "document/PrintDocumentHolder.h"
#include "loads/System.h"
#include "platform/core/Archive.h"
#include "platform/core/Collections.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>

class CPrintOptions;
class CTKDoc;
class CTkDatabase;

// Implemented by the application: the document's views must show the
// document again (the framework's UpdateAllViews with no sender and hint 0).
class IQDocObserver
{
public:
    virtual ~IQDocObserver() = default;
    virtual void OnUpdateAllViews(CTKDoc& doc) = 0;
};

class CTKDoc
{
public:
    // The most snapshots the undo history keeps (the live structure's copy
    // included), so at most kMaxUndoSnapshots - 1 undo steps.
    static constexpr int kMaxUndoSnapshots = 50;

    // Builds the starting model with the built-in defaults: material, cross-
    // section, two load-case groups with one load case each, a superposition
    // group and the print selection. Opens no database: a document about to
    // be loaded from a file needs none. One snapshot, not modified.
    CTKDoc();
    CTKDoc(const CTKDoc&) = delete;
    CTKDoc& operator=(const CTKDoc&) = delete;
    virtual ~CTKDoc();

    // A new document: replaces the default material and cross-section by the
    // user's registered defaults from the database and takes the earthquake
    // spectrum parameters from it, when the database can be opened (quietly:
    // nothing is asked, an unusable database leaves the built-in defaults);
    // then the undo history holds the complete default model as its only
    // snapshot and the document is not modified.
    BOOL OnNewDocument();

    // Reads the document file at `path`. On failure the document keeps what
    // it held before, the user is told why (message box) and FALSE returned.
    BOOL OnOpenDocument(const char* path);
    // Writes the document file (version 603) through a temporary file that
    // replaces `path` only when complete; on failure the old file is
    // untouched, the user is told why and FALSE returned.
    BOOL OnSaveDocument(const char* path);

    // The throwing forms of the two above (CException on failure, with the
    // same guarantees): the tests and the export commands use them.
    // `version` is 603, 500 or 403; only 603 makes the file the document's.
    void ReadFile(const char* path);
    void WriteFile(const char* path, WORD version = 603);

    // The framework's entry: loading reads the version word and the body of
    // that version and resets the undo history; storing writes version 603.
    // A failed load leaves the structure as it was before.
    void Serialize(CArchive& ar);

    // Body readers and writers (the version word is not part of the body).
    void LoadVersion3(CArchive& ar);
    void LoadVersion4(CArchive& ar, WORD version);
    void LoadVersion5(CArchive& ar, WORD version);
    void LoadVersion6(CArchive& ar, WORD version);
    void LoadVersion500(CArchive& ar);
    void LoadVersion600(CArchive& ar, WORD version);
    void StoreVersion600(CArchive& ar, WORD version);
    void StoreVersion500(CArchive& ar);

    // Versions 401 to 403. A reader empties the structure and reads the
    // body into it (the print options, which 402 and 403 carry, into the
    // options being loaded); on failure it throws, and Serialize puts the
    // structure back. A writer refuses (CDocFileException, nothing written)
    // a structure whose superposition group nests one that stands after it,
    // which no reader of these versions can resolve. What these layouts do
    // not carry (masses, eccentricities, Iy reduction, cable and bedding
    // data, inactive members, load-duration classes and combination factors,
    // favourable factors, fu, E05, G05, Fck, Fctm, the Eurocode input, the
    // earthquake options) is dropped.
    void LoadVersion401(CArchive& ar);
    void LoadVersion402(CArchive& ar);
    void LoadVersion403(CArchive& ar);
    void StoreVersion401(CArchive& ar);
    void StoreVersion402(CArchive& ar);
    void StoreVersion403(CArchive& ar);

    // --- undo and redo ---------------------------------------------------------
    // Records the live structure as a new undo step when `changed` is true;
    // does nothing at all when it is false.
    void CheckpointUndo(BOOL changed);
    // One snapshot, equal to the live structure, as the whole history.
    void ResetUndo();
    // Abandons an edit begun on the live structure: the snapshot at the
    // position is copied back, the views are updated.
    void RestoreCurrentSnapshot();
    // Called by editing commands before they change the structure; no effect.
    void BeginEdit() {}
    // A change that follows the mouse (a drag of nodes) is under way. The
    // views then draw the structure as it moves without checking it at every
    // step (the first-order check of the structure takes long on a large
    // one); the change's undo step, abandoning it, undo and redo end it and
    // update the views, which check again.
    void SetLiveEdit(bool on) { m_bLiveEdit = on; }
    bool IsLiveEdit() const { return m_bLiveEdit; }
    void OnEditUndo();
    void OnEditRedo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Save is offered while there are unsaved changes or the document has
    // never been written to a file.
    bool CanSave() const;
    int GetUndoSnapshotCount() const { return m_undoList.GetCount(); }
    // 0-based position of the current snapshot in the history.
    int GetUndoPositionIndex() const;

    // --- the framework's share ---------------------------------------------------
    bool IsModified() const { return m_bModified; }
    // True: a change outside the structure (grid, print settings) that undo
    // cannot take back. False: the document now equals its file (after saving
    // or loading).
    void SetModifiedFlag(bool modified = true);
    const CString& GetPathName() const { return m_strPathName; }
    void SetPathName(const CString& path) { m_strPathName = path; }
    void UpdateAllViews();
    void SetObserver(IQDocObserver* observer) { m_observer = observer; }

    // --- members ---------------------------------------------------------------
    CSystem& GetSystem() { return m_system; }
    const CSystem& GetSystem() const { return m_system; }
    CPrintOptions& GetPrintOptions() { return *m_printOptions; }
    const CPrintOptions& GetPrintOptions() const { return *m_printOptions; }
    bool IsSnapOn() const { return m_bSnap; }
    void SetSnap(bool on) { m_bSnap = on; }
    // The snap raster: not part of the file nor of the undo snapshots; every
    // document starts with the default raster (origin 0, spacings 1 m, angle 0).
    CGrid& GetGrid() { return m_grid; }
    const CGrid& GetGrid() const { return m_grid; }

    // --- the print document ----------------------------------------------------
    // The pages of the last printout, owned by the document and kept until the
    // next printout or the document's end; null until the print layer first
    // builds one (print/DocPrintDocument.h).
    IQPrintDocument* GetPrintDocument() const { return m_printDocument.get(); }
    void SetPrintDocument(std::unique_ptr<IQPrintDocument> printDocument) { m_printDocument = std::move(printDocument); }
    // Runs the print property sheet (the registered one, document/PrintOptionsSheet.h)
    // for the tree item that is current: a load case (its index within the
    // group and the group), a load-case group or a superposition group; -1
    // for none. OK takes the user's choice into the print options, stores
    // the head text in the settings and marks the document modified; Cancel
    // changes nothing. The views are updated after both. Without a
    // registered sheet nothing happens.
    void EditPrintOptions(int loadCase, int lcGroup, int spGroup);

private:
    void ApplyDatabaseDefaults(CTkDatabase& db);
    void ClearUndo();
    void TrimUndo();
    void MoveUndoPosition(POSITION position);
    void ReadBody(CArchive& ar, WORD version);
    void ReadVersion4Body(CArchive& ar, WORD version);
    void WriteVersion4Body(CArchive& ar, WORD version);

    bool m_bSnap = false;
    CGrid m_grid;
    CSystem m_system;
    std::unique_ptr<CPrintOptions> m_printOptions;
    // While Serialize loads: the new print options, which replace
    // m_printOptions only when the whole file has been read.
    CPrintOptions* m_pLoadingPrintOptions = nullptr;
    CList<CSystem*> m_undoList{10};
    POSITION m_undoPosition = nullptr;
    // The snapshot that equals the file as last saved or loaded; null when
    // none does (never saved, or that snapshot was dropped).
    const CSystem* m_savedSnapshot = nullptr;
    // A change outside the structure since the last save.
    bool m_bOutsideChange = false;
    std::unique_ptr<IQPrintDocument> m_printDocument;
    bool m_bModified = false;
    CString m_strPathName;
    IQDocObserver* m_observer = nullptr;
    bool m_bLiveEdit = false;
};

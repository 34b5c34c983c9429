#pragma once
// The sections of the document file body, in the order the body holds them.
// CTKDoc's body readers and writers call them in this order:
//
//   1-3   header: structure name, materials, cross-sections  (Header)
//   4-10  nodes, supports, linkages, plastic hinges, members,
//         timber joints                                       (Structure)
//   11    load-case groups with load cases, loads and design
//         blocks                                              (Load)
//   12-13 superposition groups with entries and design blocks,
//         member design records                               (Group)
//   14    print options record (ReadPrintSettings /
//         WritePrintSettings of document/PrintSettingsFile.h,
//         into the document's print options)
//   15-17 calculation options, earthquake options, the closing
//         chain of optional blocks; in version 500 the chain
//         that carries cable, foundation and earthquake data  (Option)
//
// Every function is given the context whose version says which layout to
// read or write (500, or 600 to 603). Readers append to the context's
// structure, which the caller has emptied, and fail with an archive exception
// (CArchiveException or CDocFileException) on anything they cannot read.

#include "document/DocFileContext.h"
#include "platform/core/Archive.h"

void ReadHeaderRecords(CArchive& ar, CDocFileContext& ctx);
void WriteHeaderRecords(CArchive& ar, CDocFileContext& ctx);

void ReadStructureRecords(CArchive& ar, CDocFileContext& ctx);
void WriteStructureRecords(CArchive& ar, CDocFileContext& ctx);

void ReadLoadRecords(CArchive& ar, CDocFileContext& ctx);
void WriteLoadRecords(CArchive& ar, CDocFileContext& ctx);

void ReadGroupRecords(CArchive& ar, CDocFileContext& ctx);
void WriteGroupRecords(CArchive& ar, CDocFileContext& ctx);

void ReadOptionRecords(CArchive& ar, CDocFileContext& ctx);
void WriteOptionRecords(CArchive& ar, CDocFileContext& ctx);

// Cross-section kinds have file codes of their own ("TW" is 9, "L" to "RV"
// and the undefined kind one lower than their kinds); codes above 9 read as
// the undefined kind.
BYTE CrossSectionKindToFileCode(int kind);
int CrossSectionKindFromFileCode(BYTE code);

// Versions 401 to 403 share one record library with the current layouts;
// the functions above branch on the context's version. What only these
// versions have: the timber joints after the calculation options (403), and
// the calculation options record on its own (402, 403).
inline bool IsVersion4Layout(WORD version)
{
    return version >= 401 && version <= 403;
}

// The calculation options record (fields of CCalcOptions that every layout
// from 402 on carries, 100 bytes).
void ReadCalcOptionRecord(CArchive& ar, CDocFileContext& ctx);
void WriteCalcOptionRecord(CArchive& ar, CDocFileContext& ctx);

// Version 403: the timber joints. The reader gets the DWORD count read by
// its caller (a count of 0 ends the file), the writer writes the count and
// the records; the byte that announces them is the caller's. The record carries side 2 of a
// joint with a splice plate as the plate's size and no plate flag: the
// joints read have none.
void ReadVersion4TimberJoints(CArchive& ar, CDocFileContext& ctx, DWORD count);
void WriteVersion4TimberJoints(CArchive& ar, CDocFileContext& ctx);


#pragma once
// The print options record and the print settings file.
//
// The record is written in two layouts: one for versions 401 to 403, one for
// 500 and 600 to 603; for any other version nothing is written or read. It
// stands inside the document file and is the whole body of a print settings
// file, which holds the WORD 500 followed by the record, so that one choice
// of printout can be reused in other documents.
//
// Reading never takes the header text from the record: the options keep the
// user's own. The scale modes of the two reinforcement scales are stored in
// no layout; values a layout does not store keep what the options hold. A
// failed read leaves the options exactly as they were.

#include "document/PrintOptions.h"
#include "platform/core/Archive.h"

struct CDocFileContext;

// True for the versions that carry a print options record.
bool IsPrintOptionsVersion(int version);

// The record in the layout of `version`.
void StorePrintOptions(CArchive& ar, const CPrintOptions& options, int version);
void LoadPrintOptions(CArchive& ar, CPrintOptions& options, int version);

// The record at its place in the document file, in the context's version.
void ReadPrintSettings(CArchive& ar, CDocFileContext& ctx, CPrintOptions& options);
void WritePrintSettings(CArchive& ar, CDocFileContext& ctx, const CPrintOptions& options);

// Writes a print settings file: the WORD 500, then the record of version
// 500. The file is written beside the target under a temporary name and
// renamed over it only when complete, so a failed save leaves an existing
// file untouched. Failures raise CFileException or CArchiveException.
void SavePrintSettingsFile(const char* path, const CPrintOptions& options);

// Reads a print settings file into `options`. Returns false, changing
// nothing, when the file's version carries no print options record; a file
// that cannot be opened or read raises CFileException or CArchiveException
// and leaves `options` unchanged.
bool LoadPrintSettingsFile(const char* path, CPrintOptions& options);

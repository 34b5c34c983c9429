#pragma once
// Pieces shared by the record readers and writers of the structure, the
// load-case groups and the superposition groups (not part of the document's
// public interface).
//
// Design block of a member: for member i the owner (load case, load-case
// group or superposition group) writes, for each standard test that the
// member's material passes, a bool saying whether it holds design input of
// that standard for member i, followed by the record when it does. Version
// 500 knows only the first three tests.

#include "document/DocFileContext.h"
#include "document/DocFileDesignProps.h"
#include "platform/core/Archive.h"
#include "platform/core/String.h"

class IQMaterial;
class CLoadCase;
class CLCGroup;
class CSPGroup;

namespace docfile
{

// Exact, case-sensitive comparison of the material's standard class and name.
bool HasStandard(const IQMaterial* material, const char* normClass, const char* normName);

// True when the member's material asks for the concrete record
// ("OeNORM" with "B4200" or "B4700").
bool HasConcreteStandard(const IQMaterial* material);

// A kind or code byte that must lie in 0 … max; anything else fails the load
// with a clear message naming `what`.
BYTE ReadCode(CArchive& ar, const CDocFileContext& ctx, BYTE max, const char* what);
// The same for a code stored as int.
LONG ReadIntCode(CArchive& ar, const CDocFileContext& ctx, LONG max, const char* what);

// A text for failure messages: CString::Formatted, handed on as const char*.
// The format and every plain-text argument are record names or details in
// English, given in the language set of the session (DocFileText).
inline CString WhatArg(const char* text) { return DocFileText(text); }
template <class T>
const T& WhatArg(const T& value)
{
    return value;
}
template <class... Args>
CString What(const char* format, const Args&... args)
{
    return CString::Formatted(DocFileText(format).GetString(), WhatArg(args)...);
}

// The design blocks of one owner for every member of the structure.
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLoadCase& owner);
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLCGroup& owner);
void WriteDesignBlocks(CArchive& ar, CDocFileContext& ctx, CSPGroup& owner);
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLoadCase& owner);
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CLCGroup& owner);
void ReadDesignBlocks(CArchive& ar, CDocFileContext& ctx, CSPGroup& owner);

// The splice plates of the timber joints, which the joint record has no
// field for: whether any joint needs the optional block that carries them,
// and the block itself (per joint: bool plate, double plate width, double
// plate height, in cm).
bool HasTimberJointPlates(CDocFileContext& ctx);
void WriteTimberJointPlates(CArchive& ar, CDocFileContext& ctx);
void ReadTimberJointPlates(CArchive& ar, CDocFileContext& ctx);

} // namespace docfile

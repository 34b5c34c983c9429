#pragma once
// The design-property records of the document file: the design input of one
// member for one standard. A record has no tag, length or count: it is walked
// field by field, and its layout depends on the file version in the context.
//
//   DIN 18800 (also ÖNORM B 4300)  versions 401, 402, 403, 500, 600 … 603
//   Eurocode 3                     versions 600 … 603
//   Eurocode 5                     versions 600 … 603 (given the member length)
//   ÖNORM B 4100                   versions 401, 402, 403, 500, 600 … 603
//   concrete (ÖNORM B 4700)        versions 500, 600 … 603
//
// For any other version a function writes or reads nothing. Writers read the
// values through the input's interface; readers store them through the
// setters, so a read input takes a new stamp (the concrete input marks its
// structure changed instead). A value that a version does not carry keeps the
// value the object holds. A record that ends early fails with the archive's
// end-of-file exception; the values read before stay set.

#include "document/DocFileContext.h"
#include "platform/core/Archive.h"

class CDin18800MProp;
class CEC3MProp;
class CEC5MProp;
class COENB4100MProp;
class COENB4200MProp;
class IQDin18800MProp;
class IQEC3MProp;
class IQEC5MProp;
class IQOENB4100MProp;
class IQOENB4200MProp;

void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CDin18800MProp& prop);
void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQDin18800MProp& prop);

void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CEC3MProp& prop);
void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQEC3MProp& prop);

// The Mz distribution of a Eurocode 3 input (end-moment ratio psiZ, span
// moment msZ and its two load flags), for which the Eurocode 3 record has no
// field: the document carries it in an optional block of the closing chain,
// as double psiZ, double msZ, bool distributed load, bool concentrated load.
// HasDefaultMzDistribution is true when all four hold the values of a new
// input, bit for bit, so that such inputs need no block.
bool HasDefaultMzDistribution(const IQEC3MProp& prop);
void WriteEC3MzDistribution(CArchive& ar, const IQEC3MProp& prop);
void ReadEC3MzDistribution(CArchive& ar, CEC3MProp& prop);

// Lengths that the file keeps in metres and the model as a ratio of the
// member length L: the serviceability reference length of a member's design
// data and the restraint distance of the Eurocode 5 input. Where L is a
// positive finite number the file holds ratio × L, or the largest finite
// number of its sign where that product leaves the range; the reader takes
// the ratio that gives the stored value back, so a document written, read
// and written again gives the same bytes. Where L is 0 or not finite it
// cannot scale anything: the file holds the ratio itself and the reader takes
// it as it is. A stored value that is not a number gives no ratio (false):
// the input keeps its own.
double StoredLengthOfRatio(double ratio, double memberLength);
bool RatioOfStoredLength(double stored, double memberLength, double& ratio);

// The record holds the distance of the lateral restraints, the input their
// ratio to the member length L (m), converted as above.
void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, CEC5MProp& prop, double memberLength);
void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQEC5MProp& prop, double memberLength);

void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, COENB4100MProp& prop);
void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQOENB4100MProp& prop);

void ReadDesignProp(CArchive& ar, CDocFileContext& ctx, COENB4200MProp& prop);
void WriteDesignProp(CArchive& ar, CDocFileContext& ctx, const IQOENB4200MProp& prop);

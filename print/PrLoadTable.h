#pragma once
// The loads of one load case in the report: a heading and one table per
// kind of load the load case holds, in a fixed order of twelve kinds
// (concentrated loads on linkages get none). Each table is a block table
// (print/PrReportTable.h) with the column captions of its kind; values are
// printed in the units the loads keep, settlements in mm and mrad.

class CPrDoc;
class CPrLangTable;
class CPrintOptions;
class IQLoadCase;

// Appends the loads of `loadCase` when the options ask for load-case data.
// True when done (also with the option off or without loads); false after
// the out-of-memory message.
bool PrintLoadCaseLoads(CPrDoc& doc, const CPrintOptions& options, const CPrLangTable& texts, IQLoadCase* loadCase);

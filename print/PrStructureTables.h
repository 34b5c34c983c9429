#pragma once
// The node and member tables of the structure section, as block tables:
// every object of its kind in the structure's order, whatever is selected.
// Titles and headings are print texts of the current language.

#include "print/PrBlockTable.h"

class IQSystem;
class CPrLangTable;

// Nodes: name (centred), x and z in m ("%.3f", right, inset 10); 450 wide.
SBlockTable MakeNodeTable(IQSystem* system, const CPrLangTable& texts);
// Members: name, start and end node, start and end cross-section, material
// (numbers as id + 1), parts, angle in degrees ("%.2f") and length; 810 wide.
SBlockTable MakeMemberTable(IQSystem* system, const CPrLangTable& texts);
// A length in m: "%.3f" from 0.1 up to below 1000000, else "%.4e".
CString FormatTableLength(double length);

// Supports: name, node, the restraint of X, Z and PhiY (a word, or a spring
// stiffness with the remark below the table) and the angle; 830 wide.
SBlockTable MakeSupportTable(IQSystem* system, const CPrLangTable& texts);
// Linkages: "node - node", the three restraints and the angle; 830 wide.
SBlockTable MakeLinkageTable(IQSystem* system, const CPrLangTable& texts);
// Cross-sections: number, A, Iy, rotation in degrees, profile; 930 wide.
SBlockTable MakeCrossSectionTable(IQSystem* system, const CPrLangTable& texts);
// Materials: number, E, G, alpha T, gamma, standard, designation; 1600 wide.
SBlockTable MakeMaterialTable(IQSystem* system, const CPrLangTable& texts);
// A spring stiffness: "%.3f" from 0.1 up to below 1000000, else "%.4e".
CString FormatSpring(double value);
// A section value (A, Iy): "%.3f" from 0.1 up to below 1000000, else "%.3e".
CString FormatSectionValue(double value);

#pragma once
// The example document the run command opens: a portal frame 6 m wide and
// 4 m high, clamped at both feet, in the load-case groups of a new
// document: self weight, a uniform roof load on the beam and a second
// imposed load case with a horizontal wind load.

class CTKDoc;

void BuildExampleDocument(CTKDoc& doc);

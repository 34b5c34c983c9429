#pragma once
// What the trees of groups show beside a group: the letter of a load-case
// group's type, the letters of the types a superposition group holds, and
// the icons of their items.

#include "platform/core/String.h"
#include "platform/core/Types.h"

class IQSPGroup;

// "G", "Q" or "A" for the types 0, 1, 2; empty for any other.
CString LCGroupTypeLetter(int type);
// The letters of the types the group holds, in the order G, Q, A.
CString SPGroupTypeLetters(const IQSPGroup& group);

// Icon resources of the tree images, in image-list order.
extern const UINT kGroupTreeIconIds[25];

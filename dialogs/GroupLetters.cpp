/*
 * Letters and tree icons shown beside load-case and superposition groups.
 */
#include "dialogs/GroupLetters.h"

#include "loads/IQSPGroup.h"

const UINT kGroupTreeIconIds[25] = {160, 163, 142, 141, 164, 161, 162, 165, 169, 166, 170, 168, 167,
                                    217, 223, 219, 225, 227, 221, 218, 224, 220, 226, 228, 222};

CString LCGroupTypeLetter(int type)
{
    switch (type)
    {
    case 0:
        return "G";
    case 1:
        return "Q";
    case 2:
        return "A";
    default:
        return CString();
    }
}

CString SPGroupTypeLetters(const IQSPGroup& group)
{
    CString letters;
    // The three flags are tested independently: a group holding types 0 and 2 gives "GA", one
    // holding none gives an empty string.
    if (group.GetTypeFlag(0))
        letters += "G";
    if (group.GetTypeFlag(1))
        letters += "Q";
    if (group.GetTypeFlag(2))
        letters += "A";
    return letters;
}

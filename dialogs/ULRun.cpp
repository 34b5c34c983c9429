/*
 * Implements FirstFreeNode by walking the listed structure's nodes in index order until one lacks
 * a support.
 */
#include "dialogs/ULRun.h"

#include "model/IQNode.h"

int FirstFreeNode(const SULRun& run)
{
    IQSystem* system = run.ListedSystem();
    if (!system)
        return 0;
    const int n = static_cast<int>(system->GetNodeCount());
    for (int i = 0; i < n; ++i)
        if (IQNode* node = system->GetNode(i); node && !node->HasSupport())
            return i;
    return 0;
}

// Outdating the groups above a change and checking an entry for a cycle run
// for every edit and for every group a generator makes: once their storage
// has grown to the size of the nesting, they allocate nothing. This program
// counts the allocations of the thread that runs the tests.

#include "StructureFixture.h"

#include "loads/SPGEntry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace
{
thread_local long long t_allocations = 0;
} // namespace

// Every unaligned form is replaced, so that memory from one form is never
// handed to another's delete (a sanitizer's own new would meet our free).
namespace
{
void* CountedAllocation(std::size_t size) noexcept
{
    ++t_allocations;
    return std::malloc(size ? size : 1);
}

// Kept out of line: inlined into a replaced delete, the compiler would take
// the free for a mismatch with the new the pointer came from.
[[gnu::noinline]] void CountedRelease(void* p) noexcept
{
    std::free(p);
}
} // namespace

void* operator new(std::size_t size)
{
    if (void* p = CountedAllocation(size))
        return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    if (void* p = CountedAllocation(size))
        return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocation(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocation(size);
}

void operator delete(void* p) noexcept
{
    CountedRelease(p);
}

void operator delete[](void* p) noexcept
{
    CountedRelease(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    CountedRelease(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    CountedRelease(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    CountedRelease(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    CountedRelease(p);
}

namespace
{
// Allocations made by f.
template <class F>
long long AllocationsOf(F f)
{
    const long long before = t_allocations;
    f();
    return t_allocations - before;
}
} // namespace

TEST(NestingWalks, OutdatingAndCycleChecksAllocateNothingOnceWarm)
{
    CSystem sys;
    StructureBuilder b{sys};
    CLCGroup* permanent = b.LCGroup("G", 0);
    // Six levels, each nesting the one below twice and the bottom once more,
    // with a second group at the top: walks that share groups.
    std::vector<CSPGroup*> level{b.SPGroup("L0")};
    level[0]->AddLCGroup(1.0, 1.0, permanent);
    for (int k = 1; k <= 6; ++k)
    {
        CSPGroup* group = b.SPGroup(("L" + std::to_string(k)).c_str());
        group->AddSPGroup(1.0, level.back());
        group->AddSPGroup(1.5, level.back());
        group->AddSPGroup(0.5, level.front());
        level.push_back(group);
    }
    CSPGroup* second = b.SPGroup("Second");
    second->AddSPGroup(1.0, level[3]);
    CSPGEntry* entry = level[2]->GetSPGEntryPtr(0);

    bool cycles[4] = {};
    const auto walks = [&] {
        level[0]->SetModified();
        level[3]->SetModified();
        permanent->SetPsi0(0.5); // outdates L0 and every group above it
        entry->SetFactor(entry->GetFactor() + 1.0);
        cycles[0] = level[0]->WouldCloseCycle(level[6]);
        cycles[1] = level[6]->WouldCloseCycle(level[1]);
        cycles[2] = second->WouldCloseCycle(level[5]);
        cycles[3] = level[2]->WouldCloseCycle(second);
    };
    walks(); // the walks' storage grows to the nesting
    EXPECT_EQ(AllocationsOf(walks), 0);
    EXPECT_TRUE(cycles[0]);
    EXPECT_FALSE(cycles[1]);
    EXPECT_FALSE(cycles[2]);
    EXPECT_TRUE(cycles[3]);
}

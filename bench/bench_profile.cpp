// Reading a large settings hive: 200,000 keys, each a section of the file.
// Every profile operation reads its hive afresh, so the cost of one look-up
// is the cost of loading the whole file and finding the key in it; both grow
// with the file size, neither with its square.
//
// The hive lives in a scratch folder named by TRABECON_CONFIG_DIR (created
// here, removed at the end), never in the user's settings.

#include "platform/core/Profile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

// Writes a user hive of `sections` keys, "Software\Kelvaro\Trabecon6\Key<i>",
// each with two values, and points the profile functions at it.
class ScratchHive
{
public:
    explicit ScratchHive(int sections)
    {
        m_dir = fs::temp_directory_path() / ("trabecon-bench-profile-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "user");
        ::setenv("TRABECON_CONFIG_DIR", m_dir.c_str(), 1);
        std::ofstream out(GetProfileFile(ProfileHive::User), std::ios::binary);
        for (int i = 0; i < sections; ++i)
            out << "[Software\\Kelvaro\\Trabecon6\\Key" << i << "]\nName=sz:value " << i << "\nCount=dword:" << i
                << "\n\n";
    }
    ~ScratchHive()
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

private:
    fs::path m_dir;
};

// One read of a value in the last section, as the program reads a setting:
// the hive is loaded and the key looked up (given in another case than the
// file's, which the look-up ignores).
void BM_ReadValueFromLargeHive(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    ScratchHive hive(sections);
    const std::string last = "software\\kelvaro\\TRABECON6\\Key" + std::to_string(sections - 1);
    for (auto _ : state)
    {
        const DWORD value = ReadProfileDWORDValue(ProfileHive::User, last.c_str(), "count", 0);
        benchmark::DoNotOptimize(value);
        if (value != static_cast<DWORD>(sections - 1))
            state.SkipWithError("the last key was not found");
    }
    state.SetComplexityN(sections);
}
BENCHMARK(BM_ReadValueFromLargeHive)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// An opened key and a query: the hive is loaded twice, as every operation
// reads it afresh.
void BM_OpenKeyAndQueryInLargeHive(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    ScratchHive hive(sections);
    const std::string middle = "Software\\Kelvaro\\Trabecon6\\Key" + std::to_string(sections / 2);
    for (auto _ : state)
    {
        CProfileKey key;
        CString value;
        if (key.Open(ProfileHive::User, middle.c_str()) != ERROR_SUCCESS ||
            key.QueryStringValue("Name", value) != ERROR_SUCCESS)
            state.SkipWithError("the middle key was not found");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_OpenKeyAndQueryInLargeHive)->Arg(200000)->Unit(benchmark::kMillisecond);

// Creating one more key: read, find, append and write back the whole hive.
void BM_WriteValueToLargeHive(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    ScratchHive hive(sections);
    int n = 0;
    for (auto _ : state)
    {
        const std::string key = "Software\\Kelvaro\\Trabecon6\\New" + std::to_string(n++);
        if (WriteProfileStringValue(ProfileHive::User, key.c_str(), "Name", "x") != ERROR_SUCCESS)
            state.SkipWithError("the hive could not be written");
    }
}
BENCHMARK(BM_WriteValueToLargeHive)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

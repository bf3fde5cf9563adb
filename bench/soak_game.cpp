// The soak: ten minutes of game time of the demo level with the player
// walking and firing without pause. It passes when the process's resident
// memory after the first minute and at the end differ by less than 5 % and
// the number of live objects stays bounded. Each minute is one line.
#include "DemoLevel.h"
#include "core/Log.h"
#include "core/Name.h"
#include "object/GarbageCollection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
constexpr int32 Minutes = 10;
// Six shots a second: more than the demo's rate, as fast as a player clicks.
constexpr int32 FireEverySteps = 10;
constexpr double MaxMemoryGrowth = 0.05;
// Live objects after the first minute may vary by the projectiles in flight.
constexpr double MaxObjectGrowth = 0.10;

double ResidentMiB()
{
    std::ifstream Statm("/proc/self/statm");
    long long Size = 0, Resident = 0;
    Statm >> Size >> Resident;
    return static_cast<double>(Resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct FSample
{
    double ResidentMiB = 0.0;
    int32 Objects = 0;
    int32 Names = 0;
};
} // namespace

int main()
{
    // As the game does: a program without a log file keeps its lines.
    const std::filesystem::path LogPath = std::filesystem::read_symlink("/proc/self/exe").replace_extension(".log");
    FLog::OpenFile(FString(std::string_view(LogPath.string())));
    VuskBench::StartGameWithProjectContent();
    VuskBench::FDemoLevel Level(FireEverySteps);
    const auto StepsPerMinute = static_cast<int64>(std::lround(60.0 / Level.GetWorld().GetStepSeconds()));
    std::vector<FSample> Samples;
    for (int32 Minute = 1; Minute <= Minutes; ++Minute)
    {
        for (int64 Step = 0; Step < StepsPerMinute; ++Step)
        {
            Level.Step();
        }
        Samples.push_back({ResidentMiB(), GetNumLiveObjects(), FName::GetNumNames()});
        std::printf("minute %2d: resident %.2f MiB, %d live objects, %d names\n", Minute, Samples.back().ResidentMiB,
                    Samples.back().Objects, Samples.back().Names);
        std::fflush(stdout);
    }
    const FSample& First = Samples.front();
    const FSample& Last = Samples.back();
    const double MemoryGrowth = std::abs(Last.ResidentMiB - First.ResidentMiB) / First.ResidentMiB;
    int32 MostObjects = 0;
    for (const FSample& Sample : Samples)
    {
        MostObjects = std::max(MostObjects, Sample.Objects);
    }
    const double ObjectGrowth = static_cast<double>(MostObjects - First.Objects) / First.Objects;
    const bool bPassed = MemoryGrowth < MaxMemoryGrowth && ObjectGrowth <= MaxObjectGrowth;
    std::printf("resident memory from minute 1 to the end: %+.2f %% (limit %.0f %%); live objects at most %+.1f %% "
                "over minute 1 (limit %.0f %%): %s\n",
                100.0 * (Last.ResidentMiB - First.ResidentMiB) / First.ResidentMiB, 100.0 * MaxMemoryGrowth,
                100.0 * ObjectGrowth, 100.0 * MaxObjectGrowth, bPassed ? "passed" : "FAILED");
    std::printf("the log: %s\n", LogPath.c_str());
    FLog::CloseFile();
    return bPassed ? 0 : 1;
}

#pragma once

// The main of a benchmark program: the program's own defaults go ahead of
// the command line's flags, so that a flag given there still wins, and every
// run is reported under the name it was registered with.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace BenchMain
{
// Manual timing marks a name with "manual_time"; scripts read the name as
// registered, so the report leaves the mark out.
template <class TReporter>
class TNamedAsRegistered final : public TReporter
{
public:
    using TReporter::TReporter;

    void ReportRuns(const std::vector<benchmark::BenchmarkReporter::Run>& Runs) override
    {
        std::vector<benchmark::BenchmarkReporter::Run> Named = Runs;
        for (benchmark::BenchmarkReporter::Run& Run : Named)
        {
            Run.run_name.time_type.clear();
        }
        TReporter::ReportRuns(Named);
    }
};

inline bool HasFlag(const std::vector<char*>& Arguments, std::string_view Prefix)
{
    for (const char* Argument : Arguments)
    {
        if (std::string_view(Argument).starts_with(Prefix))
        {
            return true;
        }
    }
    return false;
}

inline int Run(int ArgumentCount, char** Arguments, std::initializer_list<const char*> Defaults)
{
    std::vector<char*> Flags(Arguments, Arguments + ArgumentCount);
    Flags.insert(Flags.begin() + 1, const_cast<char**>(Defaults.begin()), const_cast<char**>(Defaults.end()));
    // Another output format than JSON keeps the library's own file reporter.
    const bool bJsonFile = HasFlag(Flags, "--benchmark_out=") && (!HasFlag(Flags, "--benchmark_out_format=") ||
                                                                  HasFlag(Flags, "--benchmark_out_format=json"));
    int Count = static_cast<int>(Flags.size());
    Flags.push_back(nullptr);
    benchmark::Initialize(&Count, Flags.data());
    if (benchmark::ReportUnrecognizedArguments(Count, Flags.data()))
    {
        return 1;
    }
    TNamedAsRegistered<benchmark::ConsoleReporter> Display(benchmark::ConsoleReporter::OO_None);
    std::unique_ptr<benchmark::BenchmarkReporter> File;
    if (bJsonFile)
    {
        File = std::make_unique<TNamedAsRegistered<benchmark::JSONReporter>>();
    }
    benchmark::RunSpecifiedBenchmarks(&Display, File.get());
    benchmark::Shutdown();
    return 0;
}
} // namespace BenchMain

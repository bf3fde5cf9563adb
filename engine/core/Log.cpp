#include "core/Log.h"

#include "core/Fatal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogModuleManager);

namespace
{
struct FLogState
{
    std::recursive_mutex Lock;
    std::ofstream File;
    FString FilePath;
    // Bounded so that programs which never open a log file (tests, tools)
    // do not grow without limit; the count of dropped lines is recorded.
    static constexpr size_t MaxBacklog = 100000;
    std::vector<std::string> Backlog;
    size_t DroppedBacklog = 0;
    std::vector<FLogListener*> Listeners;

    static FLogState& Get()
    {
        // Never destroyed: static destructors may still log.
        static FLogState* const State = new FLogState();
        return *State;
    }
};

std::string Timestamp()
{
    const auto Now = std::chrono::system_clock::now();
    const std::time_t Seconds = std::chrono::system_clock::to_time_t(Now);
    const auto Millis = std::chrono::duration_cast<std::chrono::milliseconds>(Now.time_since_epoch()).count() % 1000;
    std::tm Local{};
    localtime_r(&Seconds, &Local);
    char Buffer[96];
    std::snprintf(Buffer, sizeof(Buffer), "[%04d.%02d.%02d-%02d.%02d.%02d:%03d]", Local.tm_year + 1900,
                  Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec, static_cast<int>(Millis));
    return Buffer;
}

std::string FormatLine(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message)
{
    std::string Line = Category.Name;
    Line += ": ";
    if (Verbosity != ELogVerbosity::Log)
    {
        Line += FString::ToUtf8(ToString(Verbosity));
        Line += ": ";
    }
    return Line + Message.ToUtf8();
}
} // namespace

const TCHAR* ToString(ELogVerbosity Verbosity)
{
    switch (Verbosity)
    {
    case ELogVerbosity::Fatal: return TEXT("Fatal");
    case ELogVerbosity::Error: return TEXT("Error");
    case ELogVerbosity::Warning: return TEXT("Warning");
    case ELogVerbosity::Display: return TEXT("Display");
    case ELogVerbosity::Log: return TEXT("Log");
    case ELogVerbosity::Verbose: return TEXT("Verbose");
    case ELogVerbosity::VeryVerbose: return TEXT("VeryVerbose");
    default: return TEXT("NoLogging");
    }
}

void FLog::Write(const FLogCategory& Category, ELogVerbosity Verbosity, const TCHAR* Format, ...)
{
    va_list Arguments;
    va_start(Arguments, Format);
    const FString Message = FString::PrintfV(Format, Arguments);
    va_end(Arguments);
    if (Verbosity == ELogVerbosity::Fatal)
    {
        LowLevelFatalError(TEXT("%s"), *Message);
    }
    WriteLine(Category, Verbosity, Message);
}

void FLog::WriteLine(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message, bool bToTerminal)
{
    if (Verbosity > Category.Verbosity)
    {
        return;
    }
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    const std::string Line = FormatLine(Category, Verbosity, Message);
    if (bToTerminal)
    {
        std::FILE* Terminal = Verbosity <= ELogVerbosity::Warning ? stderr : stdout;
        std::fprintf(Terminal, "%s\n", Line.c_str());
    }
    const std::string FileLine = Timestamp() + Line + "\n";
    if (State.File.is_open())
    {
        State.File << FileLine;
    }
    else if (State.Backlog.size() < FLogState::MaxBacklog)
    {
        State.Backlog.push_back(FileLine);
    }
    else
    {
        ++State.DroppedBacklog;
    }
    for (FLogListener* Listener : State.Listeners)
    {
        Listener->Receive(Category, Verbosity, Message);
    }
}

bool FLog::OpenFile(const FString& Path)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    const std::filesystem::path FilePath(Path.ToUtf8());
    std::error_code Error;
    std::filesystem::create_directories(FilePath.parent_path(), Error);
    State.File.close();
    State.File.open(FilePath, std::ios::out | std::ios::trunc);
    if (!State.File.is_open())
    {
        return false;
    }
    State.FilePath = Path;
    for (const std::string& Line : State.Backlog)
    {
        State.File << Line;
    }
    if (State.DroppedBacklog > 0)
    {
        State.File << "(" << State.DroppedBacklog << " earlier lines were not kept)\n";
    }
    State.Backlog.clear();
    State.DroppedBacklog = 0;
    State.File.flush();
    return true;
}

void FLog::CloseFile()
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    State.File.close();
}

FString FLog::GetFilePath()
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    return State.FilePath;
}

void FLog::Flush()
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    if (State.File.is_open())
    {
        State.File.flush();
    }
    std::fflush(stdout);
    std::fflush(stderr);
}

void FLog::AddListener(FLogListener* Listener)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    State.Listeners.push_back(Listener);
}

void FLog::RemoveListener(FLogListener* Listener)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    std::erase(State.Listeners, Listener);
}

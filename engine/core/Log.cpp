/*
 * Formats log lines and sends each to the terminal, the log's own store and the listeners, all
 * under one process-wide lock. The store depends on the state: with a file open, lines gather in
 * Pending and are written in blocks; after a failure they go to standard error; otherwise they
 * wait in Backlog for the next successful OpenFile. A failed open, write or close switches to
 * standard error and then reports itself through the same logging path. Call Flush or CloseFile
 * before the process ends, since nothing here writes Pending at exit.
 */
#include "core/Log.h"

#include "core/Fatal.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <unistd.h>
#include <vector>

// The categories are initialised from constants, so static constructors in other source files can
// already log through them.
DEFINE_LOG_CATEGORY(LogCore);
DEFINE_LOG_CATEGORY(LogInit);
DEFINE_LOG_CATEGORY(LogModuleManager);

namespace
{
struct FLogState
{
    // Recursive because the log re-enters itself on one thread: OpenFile calls CloseFile, a
    // failure is reported with UE_LOG while the lock is held, and a listener may log from Receive.
    std::recursive_mutex Lock;
    // The open log file, or -1. Lines wait in Pending until a flush or until
    // enough have gathered.
    int File = -1;
    // In bytes. The line that reaches the threshold is written along with the rest, so a line is
    // never held back in part.
    static constexpr size_t FlushThreshold = 8192;
    std::string Pending;
    FString FilePath;
    // The file could not be opened or written: its lines go to standard error.
    bool bOnStandardError = false;
    // Bounded so that programs which never open a log file (tests, tools)
    // do not grow without limit; the count of dropped lines is recorded.
    static constexpr size_t MaxBacklog = 100000;
    std::vector<std::string> Backlog;
    size_t DroppedBacklog = 0;
    std::vector<FLogListener*> Listeners;
    ELogVerbosity TerminalVerbosity = ELogVerbosity::VeryVerbose;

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
    // Taken from the same clock reading as the seconds, so the two belong together; the remainder
    // keeps only the part below one second, 1234567 giving 567.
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
    // Plain Log lines carry no verbosity: "LogCore: text", but "LogCore: Error: text" for an
    // error.
    if (Verbosity != ELogVerbosity::Log)
    {
        Line += FString::ToUtf8(ToString(Verbosity));
        Line += ": ";
    }
    return Line + Message.ToUtf8();
}

// Moves the lines kept from before the file was opened to the end of Text.
void TakeBacklog(FLogState& State, std::string& Text)
{
    for (const std::string& Line : State.Backlog)
    {
        Text += Line;
    }
    if (State.DroppedBacklog > 0)
    {
        Text += "(" + std::to_string(State.DroppedBacklog) + " earlier lines were not kept)\n";
    }
    State.Backlog.clear();
    State.DroppedBacklog = 0;
}

// From here the log's lines go to standard error, those not yet written first.
void MoveToStandardError(FLogState& State)
{
    State.bOnStandardError = true;
    TakeBacklog(State, State.Pending);
    std::fputs(State.Pending.c_str(), stderr);
    State.Pending.clear();
}

// The state must already have File at -1. The switch comes before UE_LOG, so the error line itself
// goes to standard error, after the lines that were still waiting.
void ReportWriteFailure(FLogState& State, int Error)
{
    MoveToStandardError(State);
    UE_LOG(LogCore, Error, TEXT("Cannot write the log file %s: %s; the log goes to standard error"), *State.FilePath,
           *Engine::Detail::SystemErrorText(Error));
}

// Writes what is pending to the file. A file that cannot take it is closed,
// and the log carries on on standard error with nothing lost.
void WritePending(FLogState& State)
{
    size_t Written = 0;
    while (Written < State.Pending.size())
    {
        const ssize_t Count = write(State.File, State.Pending.data() + Written, State.Pending.size() - Written);
        if (Count < 0 && errno == EINTR)
        {
            continue;
        }
        if (Count <= 0)
        {
            // Saved at once, because close and the logging below may change errno. A write that
            // returns 0 sets no errno, so EIO stands in.
            const int Error = Count < 0 ? errno : EIO;
            // Drops what the file already took: if 4096 of 8200 bytes were written, only the last
            // 4104 go to standard error.
            State.Pending.erase(0, Written);
            close(State.File);
            // Cleared before reporting; otherwise the error line would be added to Pending and
            // could lead back here with a closed descriptor.
            State.File = -1;
            ReportWriteFailure(State, Error);
            return;
        }
        Written += static_cast<size_t>(Count);
    }
    State.Pending.clear();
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
        // Does not return. The message is passed as an argument, so a '%' in it is not read as a
        // format again; the line is recorded under LogCore, not under Category.
        LowLevelFatalError(TEXT("%s"), *Message);
    }
    WriteLine(Category, Verbosity, Message);
}

void FLog::SetTerminalVerbosity(ELogVerbosity Verbosity)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    State.TerminalVerbosity = Verbosity;
}

void FLog::WriteLine(const FLogCategory& Category, ELogVerbosity Verbosity, const FString& Message, bool bToTerminal)
{
    // Larger values are less important: a category set to Log (5) drops Verbose (6) and keeps
    // Warning (3). A dropped line does not reach the listeners either.
    if (Verbosity > Category.Verbosity)
    {
        return;
    }
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    const std::string Line = FormatLine(Category, Verbosity, Message);
    // Warnings and anything more severe go to standard error, the rest to standard output.
    std::FILE* const Terminal = Verbosity <= ELogVerbosity::Warning ? stderr : stdout;
    // Standard error that holds the log has the line already.
    if (bToTerminal && Verbosity <= State.TerminalVerbosity && !(State.bOnStandardError && Terminal == stderr))
    {
        std::fprintf(Terminal, "%s\n", Line.c_str());
    }
    const std::string FileLine = Timestamp() + Line + "\n";
    if (State.File >= 0)
    {
        State.Pending += FileLine;
        if (State.Pending.size() >= FLogState::FlushThreshold)
        {
            WritePending(State);
        }
    }
    else if (State.bOnStandardError)
    {
        std::fputs(FileLine.c_str(), stderr);
    }
    else if (State.Backlog.size() < FLogState::MaxBacklog)
    {
        // Also reached after a normal CloseFile: later lines wait here for the next file.
        State.Backlog.push_back(FileLine);
    }
    else
    {
        ++State.DroppedBacklog;
    }
    // Runs with the lock held and walks the list directly, so Receive must not add or remove
    // listeners, and a slow one holds up every thread that logs.
    for (FLogListener* Listener : State.Listeners)
    {
        Listener->Receive(Category, Verbosity, Message);
    }
}

bool FLog::OpenFile(const FString& Path)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    // Finishes the previous file first, so its pending lines do not end up in the new one.
    CloseFile();
    const std::filesystem::path FilePath(Path.ToUtf8());
    std::error_code Ignored; // the open below says what is wrong
    std::filesystem::create_directories(FilePath.parent_path(), Ignored);
    // An existing file is emptied, and the descriptor is not passed on to programs the process
    // starts.
    State.File = open(FilePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (State.File < 0)
    {
        const int Error = errno;
        MoveToStandardError(State);
        // Names Path, since FilePath still holds the last file that was opened.
        UE_LOG(LogCore, Error, TEXT("Cannot open the log file %s: %s; the log goes to standard error"), *Path,
               *Engine::Detail::SystemErrorText(Error));
        return false;
    }
    State.FilePath = Path;
    State.bOnStandardError = false;
    TakeBacklog(State, State.Pending);
    WritePending(State);
    // The first write may already have failed and closed the file, which makes this false.
    return State.File >= 0;
}

void FLog::CloseFile()
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    if (State.File >= 0)
    {
        WritePending(State);
    }
    // Checked again because WritePending closes the file itself when a write fails, and a second
    // close could hit a descriptor reused elsewhere.
    if (State.File >= 0 && close(State.File) != 0)
    {
        State.File = -1;
        ReportWriteFailure(State, errno);
    }
    State.File = -1;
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
    if (State.File >= 0)
    {
        WritePending(State);
    }
    // Terminal output is buffered by stdio, and the fatal path ends with _Exit, which need not
    // flush it.
    std::fflush(stdout);
    std::fflush(stderr);
}

void FLog::AddListener(FLogListener* Listener)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    // Only the pointer is kept, so the listener must be removed before it is destroyed.
    State.Listeners.push_back(Listener);
}

void FLog::RemoveListener(FLogListener* Listener)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    // Removes every registration of this listener. Because Receive runs under the same lock, no
    // other thread is still inside it once this returns.
    std::erase(State.Listeners, Listener);
}

void LowLevelOutputDebugString(const FString& Text)
{
    FLogState& State = FLogState::Get();
    std::lock_guard Guard(State.Lock);
    std::fputs(Text.ToUtf8().c_str(), stderr);
}

#include "core/Fatal.h"

#include "core/Log.h"

#include <cstdio>
#include <cstdlib>

void Engine::Detail::LowLevelFatalErrorImpl(const TCHAR* Format, ...)
{
    va_list Arguments;
    va_start(Arguments, Format);
    const FString Message = FString::PrintfV(Format, Arguments);
    va_end(Arguments);

    // The terminal gets the message alone on its line; the log records it
    // under its category like every other line.
    std::fprintf(stderr, "%s\n", Message.ToUtf8().c_str());
    FLog::WriteLine(LogCore, ELogVerbosity::Fatal, Message, /*bToTerminal=*/false);
    FLog::Flush();
    // Static destructors are not run: the process is in a state its own code
    // has declared unusable.
    std::_Exit(Engine::Detail::FatalExitCode);
}

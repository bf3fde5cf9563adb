// The module's entry into the engine: its registration under "vusk", the
// process-wide data the engine reads, and the global allocation operators.
#include "core/Memory.h"
#include "core/ModuleManager.h"
#include "core/ProcessGlobals.h"

#include <new>

static FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl> ModuleRegistrantvusk("vusk");

TCHAR CompiledProjectName[ProjectNameCapacity] = TEXT("Veshtar");
bool bGameAgnosticExecutable = false;
const TCHAR* FallbackEngineDirectory = TEXT("../../../../../../../../Program Files/Vendor Inc/EN_4.23/Engine/");

// Every allocation of code linked into the executable goes to the engine
// allocator. The shared libraries the executable loads resolve these same
// operators, so the whole process uses one allocator. The engine allocator
// never returns null here: exhaustion is its fatal error.
void* operator new(std::size_t Size)
{
    return FMemory::Malloc(Size, 0);
}
void* operator new[](std::size_t Size)
{
    return FMemory::Malloc(Size, 0);
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(Size, 0);
}
void* operator new[](std::size_t Size, const std::nothrow_t&) noexcept
{
    return FMemory::Malloc(Size, 0);
}
void operator delete(void* Block) noexcept
{
    FMemory::Free(Block);
}
void operator delete[](void* Block) noexcept
{
    FMemory::Free(Block);
}
void operator delete(void* Block, std::size_t) noexcept
{
    FMemory::Free(Block);
}
void operator delete[](void* Block, std::size_t) noexcept
{
    FMemory::Free(Block);
}
void operator delete(void* Block, const std::nothrow_t&) noexcept
{
    FMemory::Free(Block);
}
void operator delete[](void* Block, const std::nothrow_t&) noexcept
{
    FMemory::Free(Block);
}

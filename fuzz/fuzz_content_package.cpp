// Package files of any shape: a fault is reported and leaves nothing, never
// a crash; a package that loads holds only whole objects.
#include "FuzzContent.h"
#include "object/UObjectGlobals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    {
        const FuzzContent::FInputLoad Input(Data, Size);
        if (const UPackage* const Package = Input.Load())
        {
            for (const UObject* const Object : GetObjectsWithOuter(Package))
            {
                if (FindObjectByPath(Object->GetPathName()) != Object)
                {
                    __builtin_trap();
                }
            }
        }
    }
    // What a failed load made, and what the input's loader held, is gone whole.
    VerifyObjectArray();
    return 0;
}

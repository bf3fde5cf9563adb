// A project descriptor of any shape: the reader answers with an error that
// names the file, never a crash or an escaping exception.
#include "FuzzSupport.h"
#include "core/ProjectDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    FProjectDescriptor Descriptor;
    FString Error;
    Descriptor.Read(TEXT("Fuzz.uproject"), AsText(Data, Size), Error);
    return 0;
}

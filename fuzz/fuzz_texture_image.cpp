// Image files of any shape as a texture's PNG: one that does not decode
// leaves the texture without its render resource, never a crash.
#include "FuzzContent.h"
#include "gameplay/Texture2D.h"
#include "object/UObjectGlobals.h"

#include <fstream>

namespace
{
constexpr char Package[] = R"({"Objects": [{"Name": "Input", "Kind": "Texture2D", "Image": "Input.png"}]})";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzContent::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const FuzzContent::FInputLoad Input(reinterpret_cast<const uint8_t*>(Package), sizeof(Package) - 1);
    std::ofstream(FuzzContent::ContentFolder() / "Fuzz/Input.png", std::ios::binary | std::ios::trunc)
        << AsText(Data, Size);
    if (const UPackage* const Loaded = Input.Load())
    {
        for (const UObject* const Object : GetObjectsWithOuter(Loaded))
        {
            if (const auto* const Texture = Cast<UTexture2D>(Object))
            {
                Texture->GetResource();
            }
        }
    }
    return 0;
}

// The plain assets: textures, sounds, montages and skeletal meshes.
#include "content/ContentFiles.h"
#include "content/ContentLog.h"
#include "content/PackageReader.h"
#include "gameplay/AnimMontage.h"
#include "gameplay/SkeletalMesh.h"
#include "gameplay/SoundBase.h"
#include "gameplay/Texture2D.h"
#include "object/UObjectGlobals.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Engine::Detail;

namespace
{
// stb_image converts to this many channels whatever the file holds, so a grey or RGB image also
// arrives as four bytes a texel. Channels only reports the file's own count and is not used for
// the copy.
constexpr int RgbaChannels = 4;

// A texture whose image does not decode still loads: drawing skips a
// texture without a render resource.
void DecodeImage(UTexture2D& Texture, const FString& ImageFile)
{
    std::string Bytes;
    FString Error;
    const EReadFileResult Result = ReadWholeFile(ImageFile, Bytes, Error);
    if (Result != EReadFileResult::Read)
    {
        // ReadWholeFile fills Error only when it returns Failed, so a missing file needs words of
        // its own here.
        UE_LOG(LogContent, Warning, TEXT("%s: the image of %s cannot be read (%s); the texture has no render resource"),
               *ImageFile, *Texture.GetPathName(), Result == EReadFileResult::Missing ? TEXT("no such file") : *Error);
        return;
    }
    int SizeX = 0;
    int SizeY = 0;
    int Channels = 0;
    // stb_image takes the length as an int. A file of more than 2147483647 bytes is never handed
    // to it: Pixels stays null and the failure branch below reports the case.
    const bool bFits = Bytes.size() <= static_cast<size_t>(std::numeric_limits<int>::max());
    stbi_uc* const Pixels =
        bFits ? stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(Bytes.data()), static_cast<int>(Bytes.size()),
                                      &SizeX, &SizeY, &Channels, RgbaChannels)
              : nullptr;
    if (!Pixels)
    {
        // The decoder's reason is asked for only when the decoder ran; for a file that was too
        // large it would describe some earlier image or nothing.
        UE_LOG(LogContent, Warning,
               TEXT("%s: the image of %s does not decode (%s); the texture has no render resource"), *ImageFile,
               *Texture.GetPathName(), bFits ? *FString(std::string_view(stbi_failure_reason())) : TEXT("too large"));
        return;
    }
    // Both sides are widened before the product, which could overflow an int for a very large
    // image.
    std::vector<FColor> Texels(static_cast<size_t>(SizeX) * static_cast<size_t>(SizeY));
    // The byte count comes from Texels, so FColor must be four bytes in stb_image's order of
    // channels. An image of 2 by 2 copies 4 texels, 16 bytes.
    std::memcpy(Texels.data(), Pixels, Texels.size() * sizeof(FColor));
    // The buffer belongs to stb_image and goes back through its own function, once the texels have
    // been copied out.
    stbi_image_free(Pixels);
    Texture.SetDecodedTexels(SizeX, SizeY, std::move(Texels));
}

// Default stands in only for a member that is not there; one that is found is always converted by
// AsVector.
FVector VectorOr(const FJsonField& Field, const char* Key, const FVector& Default)
{
    const std::optional<FJsonField> Member = Field.FindMember(Key);
    return Member ? Member->AsVector() : Default;
}

// Only the name is read as a required member. {"Name": "Muzzle"} alone gives no rotation, no
// offset and a scale of one; a default scale of zero would collapse whatever is attached.
FSkeletalMeshSocket ReadSocket(const FJsonField& Field)
{
    Field.AllowOnly({"Name", "Location", "Rotation", "Scale"}, TEXT("a socket"));
    const FName Name = Field.Member("Name").AsObjectName();
    const std::optional<FJsonField> Rotation = Field.FindMember("Rotation");
    return {Name,
            FTransform(Rotation ? Rotation->AsRotator() : FRotator::ZeroRotator,
                       VectorOr(Field, "Location", FVector::ZeroVector), VectorOr(Field, "Scale", FVector::OneVector))};
}

// A sound or a montage: an asset whose one field is its length in seconds.
template <class T>
UObject* ReadTimedAsset(const FPackageReader& Reader, const FJsonField& Entry, FName Name, const TCHAR* Owner,
                        const char* Field, float T::*Seconds)
{
    // Field serves as the allowed name and as the member read, and Seconds says where the number
    // goes: {"Duration": 0.5} on a sound ends as 0.5 in USoundBase::Duration.
    Entry.AllowOnly({"Name", "Kind", Field}, Owner);
    const float Length = Entry.Member(Field).AsNonNegativeFloat();
    // The asset is made in the reader's staging outer, and only after its length has been read, so
    // a bad length leaves no object behind.
    T* const Asset = NewObject<T>(Reader.GetStaging(), Name, RF_Public);
    Asset->*Seconds = Length;
    return Asset;
}

// All three members are read as required once bounds are given. Braces evaluate left to right, so
// a fault in Origin is reported before one in the radius.
FBoxSphereBounds ReadBounds(const FJsonField& Field)
{
    Field.AllowOnly({"Origin", "BoxExtent", "SphereRadius"}, TEXT("bounds"));
    return {Field.Member("Origin").AsVector(), Field.Member("BoxExtent").AsVector(),
            Field.Member("SphereRadius").AsNonNegativeFloat()};
}
} // namespace

UObject* Engine::Detail::ReadTexture(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    Entry.AllowOnly({"Name", "Kind", "Image"}, TEXT("a Texture2D"));
    const FString ImageFile = Reader.FileBeside(Entry.Member("Image"));
    UTexture2D* const Texture = NewObject<UTexture2D>(Reader.GetStaging(), Name, RF_Public);
    // The texture exists before its image is decoded because the warnings name it by path. A
    // failed decode does not fail the entry: the texture is returned all the same.
    DecodeImage(*Texture, ImageFile);
    return Texture;
}

UObject* Engine::Detail::ReadSound(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    return ReadTimedAsset<USoundBase>(Reader, Entry, Name, TEXT("a SoundBase"), "Duration", &USoundBase::Duration);
}

UObject* Engine::Detail::ReadMontage(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    return ReadTimedAsset<UAnimMontage>(Reader, Entry, Name, TEXT("an AnimMontage"), "SequenceLength",
                                        &UAnimMontage::SequenceLength);
}

UObject* Engine::Detail::ReadSkeletalMesh(const FPackageReader& Reader, const FJsonField& Entry, FName Name)
{
    Entry.AllowOnly({"Name", "Kind", "Sockets", "Bounds"}, TEXT("a SkeletalMesh"));
    std::vector<FSkeletalMeshSocket> Sockets;
    if (const std::optional<FJsonField> SocketList = Entry.FindMember("Sockets"))
    {
        for (const FJsonField& Field : SocketList->Elements())
        {
            FSkeletalMeshSocket Socket = ReadSocket(Field);
            // Each socket is compared with those already read, so of "Muzzle", "Grip", "Muzzle"
            // the third is the fault and the error points at its Name field.
            const bool bRepeated = std::any_of(Sockets.begin(), Sockets.end(), [&](const FSkeletalMeshSocket& Other) {
                return Other.SocketName == Socket.SocketName;
            });
            if (bRepeated)
            {
                Field.Member("Name").Fail(FString(TEXT("the mesh has a socket ")) + Socket.SocketName.ToString() +
                                          TEXT(" already"));
            }
            Sockets.push_back(std::move(Socket));
        }
    }
    const std::optional<FJsonField> BoundsField = Entry.FindMember("Bounds");
    const FBoxSphereBounds Bounds = BoundsField ? ReadBounds(*BoundsField) : FBoxSphereBounds();
    // The mesh is made only after the sockets and bounds have been read, since Fail leaves this
    // function at once. Without a Sockets field the list is empty, and without Bounds they are
    // default-constructed.
    USkeletalMesh* const Mesh = NewObject<USkeletalMesh>(Reader.GetStaging(), Name, RF_Public);
    Mesh->Sockets = std::move(Sockets);
    Mesh->Bounds = Bounds;
    return Mesh;
}

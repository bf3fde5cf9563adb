// Registration and reflection of AvuskGameMode.
#include "reflection/vuskPackage.h"
#include "vuskGameMode.h"

namespace
{
constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic | CLASS_Transient;
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_MinimalAPI | CLASS_NotPlaceable |
                                        CLASS_Native | CLASS_MatchedSerializers | CLASS_Transient;
static_assert(RegistrationFlags == 0x10000008 && DescriptorFlags == 0x008802A8);
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);
} // namespace

// No configuration name in the descriptor: the class keeps the one it
// registered with.
DEFINE_REFLECTED_CLASS(AvuskGameMode, vuskClassPackage,
                       {.RegistrationFlags = RegistrationFlags,
                        .ConfigName = TEXT("Game"),
                        .DescriptorFlags = DescriptorFlags,
                        .VersionChecksum = vuskReflectionChecks::Checksum("vuskGameMode", sizeof(AvuskGameMode),
                                                                          DescriptorFlags)})

// Registration and reflection of AvuskHUD.
#include "reflection/vuskPackage.h"
#include "vuskHUD.h"

namespace
{
// Beyond CLASS_Intrinsic this registers two flags, and both return in DescriptorFlags as the last
// assertion requires: 0x1000000C without 0x10000000 leaves 0xC, and 0x008002AC contains 0xC.
constexpr EClassFlags RegistrationFlags = CLASS_Intrinsic | CLASS_Transient | CLASS_Config;
constexpr EClassFlags DescriptorFlags = CLASS_HasInstancedReference | CLASS_NotPlaceable | CLASS_Native |
                                        CLASS_MatchedSerializers | CLASS_Transient | CLASS_Config;
static_assert(RegistrationFlags == 0x1000000C && DescriptorFlags == 0x008002AC);
static_assert((RegistrationFlags & ~CLASS_Intrinsic & ~DescriptorFlags) == 0);
} // namespace

// The class lists no properties of its own, so the checksum takes only name, size and flags.
DEFINE_REFLECTED_CLASS(AvuskHUD, vuskClassPackage,
                       {.RegistrationFlags = RegistrationFlags,
                        .ConfigName = TEXT("Game"),
                        .DescriptorFlags = DescriptorFlags,
                        .DescriptorConfigName = "Game",
                        .VersionChecksum = vuskReflectionChecks::Checksum("vuskHUD", sizeof(AvuskHUD),
                                                                          DescriptorFlags)})

#pragma once

// The reflection package of the classes a test program declares for
// itself, built like any compiled-in package:
//
//     constexpr char HUDTestsPath[] = "/Script/HUDTests";
//     constexpr FClassPackage HUDTestClassPackage = VuskTest::TTestClassPackage<HUDTestsPath>::Package;
#include "core/String.h"
#include "object/ClassDefinition.h"
#include "object/Registration.h"

#include <string_view>

namespace VuskTest
{
template <const char* Path>
class TTestClassPackage
{
    static const TCHAR* GetName()
    {
        static const FString Name{std::string_view(Path)};
        return *Name;
    }
    static UPackage* Build()
    {
        static constexpr FPackageDescriptor Descriptor{Path, nullptr, 0, PKG_CompiledIn, 0, 0};
        if (!Built)
        {
            BuildPackageFromDescriptor(Built, Descriptor);
        }
        return Built;
    }
    static inline UPackage* Built = nullptr;

public:
    static constexpr FClassPackage Package{&GetName, &Build};
};
} // namespace VuskTest

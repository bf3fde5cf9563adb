// Reflected properties read and written by name, private ones included:
// what comes back is what lies at the property's offset in the object.
#include "TestClasses.h"

#include "gameplay/SkeletalMeshComponent.h"
#include "object/PropertyValue.h"
#include "object/UObjectGlobals.h"
#include "world/CoreStructs.h"

#include <gtest/gtest.h>

namespace
{
TEST(PropertyValue, APrivateComponentReferenceReadsAsTheSubobjectItNames)
{
    auto* const Probe = NewObject<AContentBaseProbe>();
    // A null class lets the search match on outer and name alone, so the expected object is found
    // without going through the property.
    UObject* const ArmsSubobject = StaticFindObject(nullptr, Probe, FName(TEXT("Arms")));
    ASSERT_NE(ArmsSubobject, nullptr);
    EXPECT_EQ(GetObjectPropertyValueByName<USkeletalMeshComponent>(Probe, FName(TEXT("Arms"))), ArmsSubobject);
    EXPECT_EQ(GetObjectPropertyValueByName<USkeletalMeshComponent>(Probe, FName(TEXT("Arms"))), Probe->GetArms());
    // A reference of another class, or no reference at all, reads as null.
    EXPECT_EQ(GetObjectPropertyValueByName<AActor>(Probe, FName(TEXT("Arms"))), nullptr);
    // TurnRate is a float; reading it as an object gives null and does not take its bytes for a
    // pointer.
    EXPECT_EQ(GetObjectPropertyValueByName(Probe, FName(TEXT("TurnRate"))), nullptr);
    EXPECT_EQ(GetObjectPropertyValueByName(Probe, FName(TEXT("NoSuchProperty"))), nullptr);
    // Inherited properties are found through the class's bases.
    EXPECT_EQ(GetObjectPropertyValueByName(Probe, FName(TEXT("RootComponent"))), ArmsSubobject);
}

// Writes go in by name and are read back twice, directly from the members and again by name, so a
// wrong offset cannot hide behind a matching wrong read.
TEST(PropertyValue, ValuesOfEachKindGoInAndComeOutAtTheirOffsets)
{
    auto* const Probe = NewObject<AContentBaseProbe>();
    const FStructValue Offset = FStructValue::Of(TBaseStructure<FVector>::Get(), FVector(1.f, -2.f, 3.5f));
    EXPECT_TRUE(SetPropertyValueByName(Probe, FName(TEXT("TurnRate")), 12.5f));
    EXPECT_TRUE(SetPropertyValueByName(Probe, FName(TEXT("bFlag")), true));
    EXPECT_TRUE(SetPropertyValueByName(Probe, FName(TEXT("Offset")), Offset));
    // Held is reflected with class UObject, so the probe may hold itself.
    EXPECT_TRUE(SetPropertyValueByName(Probe, FName(TEXT("Held")), static_cast<UObject*>(Probe)));
    EXPECT_EQ(Probe->TurnRate, 12.5f);
    EXPECT_TRUE(Probe->bFlag);
    EXPECT_EQ(Probe->Offset, FVector(1.f, -2.f, 3.5f));
    EXPECT_EQ(Probe->Held, Probe);

    // std::get throws when the value holds another type, so each line checks the kind as well as
    // the contents.
    EXPECT_EQ(std::get<float>(*GetPropertyValueByName(Probe, FName(TEXT("TurnRate")))), 12.5f);
    EXPECT_TRUE(std::get<bool>(*GetPropertyValueByName(Probe, FName(TEXT("bFlag")))));
    EXPECT_EQ(std::get<FStructValue>(*GetPropertyValueByName(Probe, FName(TEXT("Offset")))).As<FVector>(),
              FVector(1.f, -2.f, 3.5f));
    EXPECT_FALSE(GetPropertyValueByName(Probe, FName(TEXT("NoSuchProperty"))).has_value());

    FString Fault;
    // A value of the wrong kind and an unknown name are both refused, with the reason in Fault.
    // The last check shows that the refused boolean left the 12.5 in TurnRate as it was.
    EXPECT_FALSE(SetPropertyValueByName(Probe, FName(TEXT("TurnRate")), true, &Fault));
    EXPECT_EQ(Fault.ToUtf8(), "property TurnRate is a float, the value is a boolean");
    EXPECT_FALSE(SetPropertyValueByName(Probe, FName(TEXT("NoSuchProperty")), 1.f, &Fault));
    EXPECT_EQ(Fault.ToUtf8(), "ContentBaseProbe has no property NoSuchProperty");
    EXPECT_EQ(Probe->TurnRate, 12.5f);
}
} // namespace

// The engine's object and class loads: memory first, then the content
// provider, and only objects of the class asked for.
#include "object/ContentLookup.h"
#include "gameplay/Pawn.h"
#include "gameplay/Texture2D.h"
#include "support/ObjectLifetime.h"
#include "support/TestContent.h"
#include "vuskCharacter.h"
#include "world/Actor.h"

#include <gtest/gtest.h>

namespace
{
using VuskTest::FScopedContentProvider;
using VuskTest::FTestContentProvider;

TEST(ContentLookup, AnObjectInMemoryIsFoundByItsPathWithoutAskingTheProvider)
{
    UTexture2D* const Door = VuskTest::MakeContentObject<UTexture2D>("/Game/Props/Door", "Door");
    // Locals are destroyed in reverse order, so Scope goes before the Provider it was built on,
    // and Collected acts last, once no provider of this test is in place.
    const VuskTest::FCollectedAtEnd Collected(Door);
    FTestContentProvider Provider;
    const FScopedContentProvider Scope(Provider);

    struct FCase
    {
        UClass* Class;
        UObject* Outer;
        const TCHAR* Name;
        UObject* Expected;
    };
    // A null class accepts an object of any class, and a base class accepts the texture. With an
    // outer given, the bare name "Door" is enough, because it is looked up inside that outer.
    const FCase Cases[] = {
        {UTexture2D::GetOrRegisterClass(), nullptr, TEXT("/Game/Props/Door.Door"), Door},
        {UObject::GetOrRegisterClass(), nullptr, TEXT("/Game/Props/Door.Door"), Door},   // a base of its class
        {nullptr, nullptr, TEXT("/Game/Props/Door.Door"), Door},                         // any class
        {UTexture2D::GetOrRegisterClass(), Door->GetOuter(), TEXT("Door"), Door},        // inside an outer
        {AActor::GetOrRegisterClass(), nullptr, TEXT("/Game/Props/Door.Door"), nullptr}, // another class
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(StaticLoadObject(Case.Class, Case.Outer, Case.Name), Case.Expected) << FString(Case.Name).ToUtf8();
    }
    EXPECT_EQ(LoadObject<UTexture2D>(nullptr, TEXT("/Game/Props/Door.Door")), Door);
    // This covers the AActor row too: when memory holds the path under another class, the load
    // gives null and does not turn to the provider for a better match.
    EXPECT_TRUE(Provider.GetRequests().empty());
}

TEST(ContentLookup, APathNotInMemoryIsAskedOfTheProviderAsItStands)
{
    FTestContentProvider Provider;
    UTexture2D* Made = nullptr;
    // The texture is made inside the callback, not before it. Made up front, it would already be
    // in memory, the first load would find it there, and the request count below would be 0.
    Provider.Serve("/Game/Loaded/Crate.Crate", [&Made] {
        Made = VuskTest::MakeContentObject<UTexture2D>("/Game/Loaded/Crate", "Crate");
        return Made;
    });
    const FScopedContentProvider Scope(Provider);

    UTexture2D* const Loaded = LoadObject<UTexture2D>(nullptr, TEXT("/Game/Loaded/Crate.Crate"));
    ASSERT_NE(Loaded, nullptr);
    EXPECT_EQ(Loaded, Made);
    const VuskTest::FCollectedAtEnd Collected(Loaded);
    // Loaded once: from now on memory answers.
    EXPECT_EQ(LoadObject<UTexture2D>(nullptr, TEXT("/Game/Loaded/Crate.Crate")), Loaded);
    // Two loads but one request: the first reached the provider, the second was answered by the
    // object that the first had brought into memory.
    EXPECT_EQ(Provider.CountRequests("/Game/Loaded/Crate.Crate"), 1);

    // The lookup neither checks nor completes a path. The empty string, the one with ".." parts
    // and the one without a dot each reach the provider once, unchanged, so judging a path is left
    // to the provider.
    for (const char* const Missing : {"/Game/Loaded/Missing.Missing", "", "../../Secrets.Key", "No dot or slash"})
    {
        EXPECT_EQ(LoadObject<UTexture2D>(nullptr, *FString(std::string_view(Missing))), nullptr) << Missing;
        EXPECT_EQ(Provider.CountRequests(Missing), 1) << Missing;
    }
}

TEST(ContentLookup, WithoutAProviderAPathNotInMemoryLoadsNothing)
{
    // An assertion that stops the test, because with a provider left in place the null results
    // below would not show what happens without one.
    ASSERT_EQ(GetContentProvider(), nullptr);
    EXPECT_EQ(LoadObject<UTexture2D>(nullptr, TEXT("/Game/Nowhere/Thing.Thing")), nullptr);
    EXPECT_EQ(LoadClass<APawn>(nullptr, TEXT("/Game/Nowhere/Thing.Thing_C")), nullptr);
}

TEST(ContentLookup, TheProvidersObjectCountsOnlyWhenItIsOfTheClassAskedFor)
{
    FTestContentProvider Provider;
    // Serving the class's default object gives the provider a real AActor to return without this
    // test having to make and collect one.
    Provider.Serve("/Game/Wrong/Thing.Thing", [] { return AActor::GetOrRegisterClass()->GetDefaultObject(); });
    const FScopedContentProvider Scope(Provider);
    // The class check applies to what the provider returns, and a mismatch does not stick: the
    // same path asked for as an AActor right after still yields the object.
    EXPECT_EQ(LoadObject<UTexture2D>(nullptr, TEXT("/Game/Wrong/Thing.Thing")), nullptr);
    EXPECT_EQ(LoadObject<AActor>(nullptr, TEXT("/Game/Wrong/Thing.Thing")),
              AActor::GetOrRegisterClass()->GetDefaultObject());
}

TEST(ContentLookup, AClassLoadYieldsOnlyTheBaseOrAClassDerivedFromIt)
{
    FTestContentProvider Provider;
    // The callback runs after this helper has returned, so it captures Object by value; a
    // reference to the parameter would dangle by then.
    const auto ServeObject = [&Provider](const char* Path, UObject* Object) {
        Provider.Serve(Path, [Object] { return Object; });
    };
    ServeObject("/Game/Classes/Character.Character_C", AvuskCharacter::GetOrRegisterClass());
    ServeObject("/Game/Classes/Pawn.Pawn_C", APawn::GetOrRegisterClass());
    ServeObject("/Game/Classes/Actor.Actor_C", AActor::GetOrRegisterClass());
    ServeObject("/Game/Classes/NotAClass.NotAClass_C", APawn::GetOrRegisterClass()->GetDefaultObject());
    const FScopedContentProvider Scope(Provider);

    struct FCase
    {
        const TCHAR* Path;
        UClass* Expected;
    };
    // The last three rows fail for different reasons: AActor is a class but does not derive from
    // APawn, NotAClass is a pawn object and not a class, and Missing is served by nobody.
    const FCase Cases[] = {
        {TEXT("/Game/Classes/Character.Character_C"), AvuskCharacter::GetOrRegisterClass()},
        {TEXT("/Game/Classes/Pawn.Pawn_C"), APawn::GetOrRegisterClass()},
        {TEXT("/Game/Classes/Actor.Actor_C"), nullptr},
        {TEXT("/Game/Classes/NotAClass.NotAClass_C"), nullptr},
        {TEXT("/Game/Classes/Missing.Missing_C"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(LoadClass<APawn>(nullptr, Case.Path), Case.Expected) << FString(Case.Path).ToUtf8();
    }
    // A class in memory is found by its path too.
    EXPECT_EQ(StaticLoadClass(AActor::GetOrRegisterClass(), nullptr, TEXT("/Script/vusk.vuskCharacter")),
              AvuskCharacter::GetOrRegisterClass());
}
} // namespace

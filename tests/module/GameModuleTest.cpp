// The game module's registration, its factory, its module object and the
// process-wide data it hands the engine.
#include "support/AllocatorProbe.h"
#include "support/AllocatorSwitch.h"
#include "core/ModuleManager.h"
#include "core/ProcessGlobals.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
using FGameModuleRegistrant = FStaticallyLinkedModuleRegistrant<FDefaultGameModuleImpl>;

// The same registrant type as the module's, under a name of its own: it
// lives as long as the table entry that its construction adds.
FGameModuleRegistrant& ProbeRegistrant()
{
    // Constructed on the first call and kept until the process ends, so the name is registered
    // once, however many tests ask for it.
    static FGameModuleRegistrant Registrant("vuskFactoryProbe");
    return Registrant;
}

TEST(GameModule, IsRegisteredUnderItsName)
{
    EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName("vusk")));
    EXPECT_TRUE(FModuleManager::Get().IsStaticallyLinked(FName(TEXT("VUSK")))) << "names ignore letter case";
    EXPECT_FALSE(FModuleManager::Get().IsStaticallyLinked(FName("Veshtar"))) << "the module is not the project";
}

TEST(GameModule, FactoryMakesANewObjectOnEveryCall)
{
    IModuleInterface* First = ProbeRegistrant().InitializeModule();
    IModuleInterface* Second = ProbeRegistrant().InitializeModule();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    // Both objects are alive at this point, so equal addresses could only mean a shared object.
    // The caller owns each one and deletes it.
    EXPECT_NE(First, Second);
    EXPECT_TRUE(First->IsGameModule());
    delete First;
    delete Second;
}

TEST(GameModule, FactoryReturnsNullWhenTheAllocatorRefuses)
{
    FGameModuleRegistrant& Registrant = ProbeRegistrant(); // made first: its registration allocates
    // The next allocation on this thread fails, whoever makes it, so nothing that allocates may
    // stand between this line and the factory call. That is also why both calls are made before
    // anything is checked.
    VuskTest::FailNextAllocationOnThisThread();
    IModuleInterface* Refused = Registrant.InitializeModule();
    IModuleInterface* Next = Registrant.InitializeModule();
    EXPECT_EQ(Refused, nullptr);
    EXPECT_NE(Next, nullptr) << "the refusal was for one request only";
    delete Next;
}

TEST(GameModule, ObjectIsDestroyedThroughTheEngineAllocator)
{
    IModuleInterface* Module = ProbeRegistrant().InitializeModule();
    // The address is kept as a number, because the pointer itself may not be used once the object
    // is deleted.
    const std::uintptr_t Address = VuskTest::AddressOf(Module);
    ASSERT_TRUE(VuskTest::IsLiveBlock(Address));
    delete Module;
    EXPECT_FALSE(VuskTest::IsLiveBlock(Address));
}

struct FModuleAnswers
{
    bool bDynamicReloading;
    bool bAutomaticShutdown;
    bool bGameModule;
    // Compares all three answers, so one EXPECT_EQ covers the whole set.
    bool operator==(const FModuleAnswers&) const = default;
};

FModuleAnswers AnswersOf(IModuleInterface& Module)
{
    // The notifications do nothing; calling them in the engine's order must
    // leave the answers as they were.
    Module.StartupModule();
    Module.PostLoadCallback();
    Module.PreUnloadCallback();
    Module.ShutdownModule();
    return {Module.SupportsDynamicReloading(), Module.SupportsAutomaticShutdown(), Module.IsGameModule()};
}

TEST(GameModule, ObjectAnswersAsAGameModuleWhereThePlainDefaultDoesNot)
{
    FDefaultGameModuleImpl GameModule;
    FDefaultModuleImpl PlainModule;
    // The order is reloading, shutdown, game module: the two classes differ in the last answer
    // only.
    EXPECT_EQ(AnswersOf(GameModule), (FModuleAnswers{true, true, true}));
    EXPECT_EQ(AnswersOf(PlainModule), (FModuleAnswers{true, true, false}));
    // Equal sizes mean that the class adds no data members to the interface.
    EXPECT_EQ(sizeof(FDefaultGameModuleImpl), sizeof(IModuleInterface)) << "the module object keeps no state";
}

TEST(GameModule, LoadedIntoTheEngineItIsAGameModule)
{
    IModuleInterface* Module = FModuleManager::Get().LoadModule(FName("vusk"));
    ASSERT_NE(Module, nullptr);
    // Unlike the factory, which makes an object on every call, the manager hands back the one it
    // already holds.
    EXPECT_EQ(FModuleManager::Get().LoadModule(FName("vusk")), Module) << "one object per load";
    FModuleStatus Status;
    ASSERT_TRUE(FModuleManager::Get().QueryModule(FName("vusk"), Status));
    EXPECT_TRUE(Status.bIsLoaded);
    EXPECT_TRUE(Status.bIsGameModule);
}

TEST(ProcessWideData, HoldTheirCompiledValues)
{
    // The view ends at the first zero, so this compares just the seven letters. The loop below
    // starts at index 7, right after them, and checks the rest of the buffer.
    EXPECT_EQ(std::u16string_view(CompiledProjectName), u"Veshtar");
    bool bRestIsZero = true;
    for (int32 Index = 7; Index < ProjectNameCapacity; ++Index)
    {
        bRestIsZero = bRestIsZero && CompiledProjectName[Index] == 0;
    }
    EXPECT_TRUE(bRestIsZero);
    EXPECT_EQ(ProjectNameCapacity, 64);
    EXPECT_FALSE(bGameAgnosticExecutable);

    const std::u16string_view Fallback(FallbackEngineDirectory);
    EXPECT_EQ(Fallback, u"../../../../../../../../Program Files/Vendor Inc/EN_4.23/Engine/");
    // The terminating zero is not counted: eight "../" make 24 characters and the remaining
    // folders 40.
    EXPECT_EQ(Fallback.size(), 64u);
}
} // namespace

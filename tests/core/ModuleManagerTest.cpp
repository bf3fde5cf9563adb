// The module manager on a private instance, so that the process's own table
// (which holds "vusk") stays out of the way.
#include "core/ModuleManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using testing::ElementsAre;

using FEvents = std::vector<std::string>;

// Writes each lifecycle call, its own destruction included, to a list shared with the test, so one
// comparison checks both which calls came and in what order. The list is held by reference and
// must outlive the module.
class FRecordingModule : public IModuleInterface
{
public:
    FRecordingModule(FEvents& InEvents, std::string InName, bool bInAutomaticShutdown, bool bInGameModule)
        : Events(InEvents), Name(std::move(InName)), bAutomaticShutdown(bInAutomaticShutdown),
          bGameModule(bInGameModule)
    {}
    ~FRecordingModule() override { Events.push_back("destroy " + Name); }
    void StartupModule() override { Events.push_back("startup " + Name); }
    void PreUnloadCallback() override { Events.push_back("preunload " + Name); }
    void ShutdownModule() override { Events.push_back("shutdown " + Name); }
    bool SupportsAutomaticShutdown() override { return bAutomaticShutdown; }
    bool IsGameModule() const override { return bGameModule; }

private:
    FEvents& Events;
    std::string Name;
    bool bAutomaticShutdown;
    bool bGameModule;
};

// Stands in for a module's creation function. The flags are read when Create runs, not at
// registration, so a test can still change them through the reference Register returns, as long as
// it does so before loading.
struct FRecordingFactory
{
    FRecordingFactory(FEvents& InEvents, std::string InName) : Events(InEvents), Name(std::move(InName)) {}

    FEvents& Events;
    std::string Name;
    bool bAutomaticShutdown = true;
    bool bGameModule = false;
    bool bRefuse = false;
    int Calls = 0;

    IModuleInterface* Create()
    {
        // Counted before the refusal is decided, so refused attempts show up too. The new module
        // is handed over as a raw pointer and the factory keeps no hold on it.
        ++Calls;
        return bRefuse ? nullptr : new FRecordingModule(Events, Name, bAutomaticShutdown, bGameModule);
    }
};

class ModuleManagerTest : public testing::Test
{
protected:
    // Binds a new factory's Create under the given name. The delegate stores the factory's raw
    // address, which stays good because the vector holds pointers: when it grows, the pointers
    // move and the factories do not.
    FRecordingFactory& Register(const std::string& Name)
    {
        Factories.push_back(std::make_unique<FRecordingFactory>(Events, Name));
        FRecordingFactory& Factory = *Factories.back();
        Manager.RegisterStaticallyLinkedModule(
            FName(Name.c_str()), FInitializeStaticallyLinkedModule::CreateRaw(&Factory, &FRecordingFactory::Create));
        return Factory;
    }

    // Declared before the manager: the manager destroys the modules it still
    // holds, and they write here.
    FEvents Events;
    // Also declared before the manager, so that the factories are destroyed after it and the raw
    // addresses in its delegates do not dangle while it lives.
    std::vector<std::unique_ptr<FRecordingFactory>> Factories;
    FModuleManager Manager;
};

TEST_F(ModuleManagerTest, LoadRunsTheFactoryOnceAndStartsTheModule)
{
    FRecordingFactory& Factory = Register("Alpha");
    IModuleInterface* Module = Manager.LoadModule(FName("Alpha"));
    ASSERT_NE(Module, nullptr);
    // Names compare without regard to case, so this is a second load of the same module: it
    // returns the existing object, and the factory count stays at 1.
    EXPECT_EQ(Manager.LoadModule(FName("ALPHA")), Module);
    EXPECT_EQ(Manager.GetModule(FName("alpha")), Module);
    EXPECT_EQ(Factory.Calls, 1);
    EXPECT_THAT(Events, ElementsAre("startup Alpha"));
}

TEST_F(ModuleManagerTest, LoadReportsAMissingModuleAndANullObject)
{
    FRecordingFactory& Refusing = Register("Refusing");
    Refusing.bRefuse = true;
    IModuleInterface* Module = nullptr;

    EXPECT_EQ(Manager.LoadModuleWithFailureReason(FName("Absent"), Module), EModuleLoadResult::NotFound);
    EXPECT_EQ(Module, nullptr);
    EXPECT_EQ(Manager.LoadModuleWithFailureReason(FName("Refusing"), Module), EModuleLoadResult::FailedToInitialize);
    EXPECT_EQ(Module, nullptr);
    EXPECT_EQ(Manager.GetModule(FName("Refusing")), nullptr) << "a failed load keeps nothing";
    // The refusing factory never constructs a module, so there is nothing that could have recorded
    // a startup or a destruction.
    EXPECT_TRUE(Events.empty());
}

TEST_F(ModuleManagerTest, QuerySaysWhetherAModuleIsAGameModule)
{
    Register("Game").bGameModule = true;
    Register("Plain");
    Register("Idle").bGameModule = true;
    Manager.LoadModule(FName("Game"));
    Manager.LoadModule(FName("Plain"));

    struct FCase
    {
        const char* Name;
        bool bKnown;
        bool bLoaded;
        bool bGameModule;
    };
    const FCase Cases[] = {
        {"Game", true, true, true},
        {"Plain", true, true, false},
        {"Idle", true, false, false}, // registered, never loaded: nothing to ask yet
        {"Absent", false, false, false},
    };
    for (const FCase& Case : Cases)
    {
        // A fresh status for each case, so that values left from a loaded module cannot leak into
        // the answer for the next name.
        FModuleStatus Status;
        EXPECT_EQ(Manager.QueryModule(FName(Case.Name), Status), Case.bKnown) << Case.Name;
        EXPECT_EQ(Status.bIsLoaded, Case.bLoaded) << Case.Name;
        EXPECT_EQ(Status.bIsGameModule, Case.bGameModule) << Case.Name;
        if (Case.bKnown)
        {
            EXPECT_EQ(Status.Name.ToUtf8(), Case.Name);
        }
    }
}

TEST_F(ModuleManagerTest, UnloadingNotifiesAllThenShutsDownInReverseLoadOrder)
{
    Register("First");
    Register("Kept").bAutomaticShutdown = false;
    Register("Second");
    Register("Third");
    for (const char* Name : {"First", "Kept", "Second", "Third"})
    {
        Manager.LoadModule(FName(Name));
    }
    // Drops the four startup entries, leaving only what the shutdown itself records.
    Events.clear();

    Manager.UnloadModulesAtShutdown();

    // Two passes over the load order First, Kept, Second, Third, both backwards. Every module
    // taking part hears the preunload call before the first one shuts down, and each is destroyed
    // right after its own shutdown, before the next one's turn. Kept appears in neither pass.
    EXPECT_THAT(Events, ElementsAre("preunload Third", "preunload Second", "preunload First", //
                                    "shutdown Third", "destroy Third", "shutdown Second", "destroy Second",
                                    "shutdown First", "destroy First"));
    EXPECT_NE(Manager.GetModule(FName("Kept")), nullptr) << "a module without automatic shutdown stays loaded";
    EXPECT_EQ(Manager.GetModule(FName("First")), nullptr);
}

using FInitializerInstance = FInitializeStaticallyLinkedModule::FInstance;

// An instance kind that tells which handle the executed copy carries.
class FHandleReportingInstance final : public FInitializerInstance
{
public:
    explicit FHandleReportingInstance(FDelegateHandle& InSeen) : Seen(InSeen) {}

    bool IsSafeToExecute() const override { return true; }
    FDelegateHandle GetHandle() const override { return Handle; }
    IModuleInterface* Execute() const override
    {
        // A const method may assign here because Seen is a reference: the handle it writes to
        // lives outside the instance.
        Seen = Handle;
        return new FDefaultModuleImpl();
    }
    // Dispatch has no return value, so the module that Execute creates would leak unless it were
    // deleted here.
    void Dispatch() const override { delete Execute(); }
    FInitializerInstance* CopyInto(void* Storage) const override
    {
        // Builds the copy in storage the caller provides. The copy constructor takes over Handle
        // as it is; the member's initializer, which would draw a new one, does not run for a copy.
        return new (Storage) FHandleReportingInstance(*this);
    }
    // Size and alignment describe this concrete type, extra members included, so that storage
    // chosen by them fits what CopyInto constructs.
    SIZE_T GetSize() const override { return sizeof(*this); }
    uint32 GetAlignment() const override { return alignof(FHandleReportingInstance); }

private:
    FDelegateHandle Handle{FDelegateHandle::GenerateNewHandle};
    FDelegateHandle& Seen;
};

TEST_F(ModuleManagerTest, TableKeepsItsOwnCopyOfTheDelegateHandleIncluded)
{
    // Starts out as a default handle, which is not valid, so it can match the registered one only
    // if Execute has written to it.
    FDelegateHandle Seen;
    FDelegateHandle Registered;
    {
        FInitializeStaticallyLinkedModule Initializer;
        Initializer.Emplace<FHandleReportingInstance>(Seen);
        // Read inside the block, since the delegate is gone by the time the handles are compared.
        Registered = Initializer.GetHandle();
        Manager.RegisterStaticallyLinkedModule(FName("Copied"), Initializer);
    }
    ASSERT_NE(Manager.LoadModule(FName("Copied")), nullptr) << "the table's copy outlives the registrant's delegate";
    EXPECT_TRUE(Registered.IsValid());
    // Emplace draws one handle, Registered notes it, the table's copy carries it along and Execute
    // reports it in Seen. A copy that drew its own handle would give a different id here.
    EXPECT_EQ(Seen.GetID(), Registered.GetID());
}
} // namespace

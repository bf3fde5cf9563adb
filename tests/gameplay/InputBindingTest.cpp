// The input component's bindings: what each bind leaves in the records, the
// holders that copies share, unbinding in place, and targets held weakly.
#include "InputTestClasses.h"
#include "gameplay/InputComponent.h"
#include "gameplay/InputDelegateBinding.h"
#include "object/GarbageCollection.h"
#include "object/UObjectGlobals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace
{
using EBound = FInputActionUnifiedDelegate::EBoundDelegate;

// These three checks stop the build, not a test run, when one of the sizes changes.
static_assert(sizeof(TEnumAsByte<EInputEvent>) == 1, "key events are held in 8 bits");
static_assert(sizeof(ETouchIndex::Type) == 4, "fingers are held in 32 bits");
static_assert(sizeof(FInputActionUnifiedDelegate::EBoundDelegate) == 1, "the handler's tag is 8 bits");

// A pawn outside any world with an input component of its own, kept from the
// collector for the test and collected after it.
class InputBindingTest : public ::testing::Test
{
protected:
    // Gives the pawn an input component without any bindings; a test fills it through
    // SetupPlayerInputComponent or its own binds. Being in the root set keeps the pawn through a
    // collection that the test runs itself.
    template <class TPawn = AInputTestPawn>
    TPawn* MakePawn()
    {
        TPawn* const Made = NewObject<TPawn>();
        Made->AddToRoot();
        Made->InputComponent = NewObject<UInputComponent>(Made);
        Rooted.push_back(Made);
        return Made;
    }

    // Runs after the test body. The objects have to leave the root set before the collection, or
    // it would keep them.
    ~InputBindingTest() override
    {
        for (UObject* Object : Rooted)
        {
            Object->RemoveFromRoot();
            Object->MarkPendingKill();
        }
        CollectGarbage();
    }

    // Plain pointers that the destructor dereferences, so an object listed here must outlive the
    // test body, either by being rooted or because the test collects nothing.
    std::vector<UObject*> Rooted;
};

// The pawn's own setup makes the binds, and the tables below give the records in the order of
// those binds. Other tests rely on this order when they pick a binding by index.
TEST_F(InputBindingTest, EachBindFillsItsRecord)
{
    AInputTestPawn* const Pawn = MakePawn();
    Pawn->SetupPlayerInputComponent(Pawn->InputComponent);
    const UInputComponent& Component = *Pawn->InputComponent;

    const struct
    {
        const char* Name;
        EInputEvent KeyEvent;
        // Jump has both a pressed and a released binding, so both its records are paired. Fire is
        // bound on press alone and stays unpaired.
        bool bPaired;
    } Actions[] = {{"Jump", IE_Pressed, true}, {"Jump", IE_Released, true}, {"Fire", IE_Pressed, false}};
    // An ASSERT, since the loop indexes by the table's size and would read past the end of a
    // shorter array.
    ASSERT_EQ(Component.ActionBindings.size(), std::size(Actions));
    for (size_t Index = 0; Index < std::size(Actions); ++Index)
    {
        const FInputActionBinding& Binding = Component.ActionBindings[Index];
        SCOPED_TRACE(Index);
        EXPECT_EQ(Binding.ActionName, FName(Actions[Index].Name));
        EXPECT_EQ(Binding.KeyEvent, Actions[Index].KeyEvent);
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        EXPECT_EQ(Binding.bPaired, Actions[Index].bPaired) << "pressed and released of one name pair up on adding";
        EXPECT_EQ(Binding.ActionDelegate.GetBoundDelegateType(), EBound::Delegate);
        // A count of one means the record is the holder's sole owner: binding leaves no other copy
        // alive. The two checks below show that the holders of the slots not in use are not even
        // made.
        EXPECT_EQ(Binding.ActionDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.ActionDelegate.GetDelegateWithKeyHolder().IsValid());
        EXPECT_FALSE(Binding.ActionDelegate.GetDynamicDelegateHolder().IsValid());
        EXPECT_TRUE(Binding.ActionDelegate.IsBound());
    }

    const EInputEvent TouchEvents[] = {IE_Pressed, IE_Released};
    ASSERT_EQ(Component.TouchBindings.size(), std::size(TouchEvents));
    for (size_t Index = 0; Index < std::size(TouchEvents); ++Index)
    {
        const FInputTouchBinding& Binding = Component.TouchBindings[Index];
        EXPECT_EQ(Binding.KeyEvent, TouchEvents[Index]);
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        // As with actions, the record alone owns its holder and the dynamic slot has none.
        EXPECT_EQ(Binding.TouchDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.TouchDelegate.GetDynamicDelegateHolder().IsValid());
    }

    const char* const Axes[] = {"MoveForward", "Turn", "LookUp"};
    ASSERT_EQ(Component.AxisBindings.size(), std::size(Axes));
    for (size_t Index = 0; Index < std::size(Axes); ++Index)
    {
        const FInputAxisBinding& Binding = Component.AxisBindings[Index];
        EXPECT_EQ(Binding.AxisName, FName(Axes[Index]));
        EXPECT_EQ(Binding.bConsumeInput, 1);
        EXPECT_EQ(Binding.bExecuteWhenPaused, 0);
        // No input has been processed yet, so the value starts at zero.
        EXPECT_EQ(Binding.AxisValue, 0.f);
        EXPECT_EQ(Binding.AxisDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
        EXPECT_FALSE(Binding.AxisDelegate.GetDynamicDelegateHolder().IsValid());
    }
}

// One setup gives 3 action, 2 touch and 3 axis bindings, so two give 6, 4 and 6. Filling the
// component again does not clear it first: a caller that wants a fresh set has to empty it.
TEST_F(InputBindingTest, EveryBindingHasAHandleOfItsOwnAndASecondFillAppends)
{
    AInputTestPawn* const Pawn = MakePawn();
    Pawn->SetupPlayerInputComponent(Pawn->InputComponent);
    Pawn->SetupPlayerInputComponent(Pawn->InputComponent);
    const UInputComponent& Component = *Pawn->InputComponent;
    ASSERT_EQ(Component.ActionBindings.size(), 6u);
    ASSERT_EQ(Component.TouchBindings.size(), 4u);
    ASSERT_EQ(Component.AxisBindings.size(), 6u);
    // The first set takes indices 0 to 2, so index 3 is the first record of the second set.
    EXPECT_EQ(Component.ActionBindings[3].ActionName, FName("Jump")) << "the second set follows the first";
    EXPECT_EQ(Component.AxisBindings[3].AxisName, FName("MoveForward"));
    EXPECT_TRUE(Component.ActionBindings[0].ActionDelegate.IsBound()) << "nothing of the first set is replaced";

    // A set drops duplicates, so its size equals the number of bindings only if no handle is
    // shared, whether within one kind or between kinds.
    std::set<uint64> Handles;
    for (const FInputActionBinding& Binding : Component.ActionBindings)
    {
        Handles.insert(Binding.ActionDelegate.GetHandle().GetID());
    }
    for (const FInputTouchBinding& Binding : Component.TouchBindings)
    {
        Handles.insert(Binding.TouchDelegate.GetHandle().GetID());
    }
    for (const FInputAxisBinding& Binding : Component.AxisBindings)
    {
        Handles.insert(Binding.AxisDelegate.GetHandle().GetID());
    }
    EXPECT_EQ(Handles.size(), 16u) << "sixteen bindings, sixteen handles";
    // Zero is the ID of a handle that was never set, so none of the bindings may have it.
    EXPECT_EQ(Handles.count(0), 0u);
}

// Copying a binding copies its reference to the holder, not the delegate inside. The test follows
// one holder by its address and reference count through a copy, a rebind and an unbind.
TEST_F(InputBindingTest, CopiesShareHoldersAndUnbindingInPlaceReachesEveryCopy)
{
    AInputTestPawn* const Pawn = MakePawn();
    UInputComponent& Component = *Pawn->InputComponent;
    Component.BindAction("Fire", IE_Pressed, Pawn, &AInputTestPawn::HandleFire);
    // A raw pointer used to recognise the holder later. It adds nothing to the reference count, so
    // the counts below are those of the records alone.
    const auto* const Holder = Component.ActionBindings[0].ActionDelegate.GetDelegateHolder().Get();
    {
        // The inner block limits the copy's life: the count is 2 while it exists and back to 1
        // once the block ends.
        const FInputActionBinding Copy = Component.ActionBindings[0];
        EXPECT_EQ(Copy.ActionDelegate.GetDelegateHolder().Get(), Holder);
        EXPECT_EQ(Copy.ActionDelegate.GetDelegateHolder().GetSharedReferenceCount(), 2);
    }
    EXPECT_EQ(Component.ActionBindings[0].ActionDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);

    // Binding another target unbinds the old holder in place: a copy made
    // before keeps that holder, now empty, and the binding takes a new one.
    FInputActionBinding Copy = Component.ActionBindings[0];
    const FDelegateHandle OldHandle = Copy.ActionDelegate.GetHandle();
    Component.ActionBindings[0].ActionDelegate.BindDelegate(Pawn, &AInputTestPawn::Jump);
    EXPECT_EQ(Copy.ActionDelegate.GetDelegateHolder().Get(), Holder);
    // The copy is now the only owner, as the binding has let go of the old holder. Because the
    // copy keeps it alive, its address cannot be reused, which gives the comparison with the new
    // holder its meaning.
    EXPECT_EQ(Copy.ActionDelegate.GetDelegateHolder().GetSharedReferenceCount(), 1);
    EXPECT_FALSE(Copy.ActionDelegate.IsBound());
    EXPECT_NE(Component.ActionBindings[0].ActionDelegate.GetDelegateHolder().Get(), Holder);
    // Rebinding gives a new handle, so one saved before the rebind no longer identifies this
    // binding.
    EXPECT_FALSE(Component.ActionBindings[0].ActionDelegate.GetHandle() == OldHandle);

    // Taken after the rebind, so it shares the new holder, and Unbind on the original empties what
    // both of them see.
    FInputActionBinding Second = Component.ActionBindings[0];
    Component.ActionBindings[0].ActionDelegate.Unbind();
    EXPECT_FALSE(Second.ActionDelegate.IsBound()) << "Unbind reaches the copies";
    EXPECT_TRUE(Second.ActionDelegate.GetDelegateHolder().IsValid()) << "the holder stays";
    EXPECT_EQ(Component.ActionBindings[0].ActionDelegate.GetBoundDelegateType(), EBound::Unbound);
}

// An action handler has three slots: plain, with key and dynamic. The test moves one action
// through with key, dynamic and plain, and keeps a copy before each change to see what became of
// the holder left behind. An axis handler then shows a different rule for its unused slot.
TEST_F(InputBindingTest, BindingASlotClearsWhatTheHandlerHeldBefore)
{
    AInputTestPawn* const Pawn = MakePawn();
    UInputTestTarget* const Target = NewObject<UInputTestTarget>(Pawn);
    UInputComponent& Component = *Pawn->InputComponent;

    // The signature of the method picks the slot: one that takes the key goes to the slot with
    // key, while a plain handler ignores the key given to Execute.
    FInputActionBinding& Action = Component.BindAction("Fire", IE_Pressed, Target, &UInputTestTarget::HandleWithKey);
    EXPECT_EQ(Action.ActionDelegate.GetBoundDelegateType(), EBound::DelegateWithKey);
    Action.ActionDelegate.Execute(EKeys::LeftMouseButton);
    EXPECT_EQ(Target->Keys, std::vector<FKey>{EKeys::LeftMouseButton}) << "the second slot passes the key";

    // Shares the holder of the slot with key, so it shows whether the rebind empties that holder
    // or merely drops it.
    const FInputActionBinding WithKeyCopy = Action;
    Action.ActionDelegate.BindUFunction(Target, FName("OnAction"));
    EXPECT_EQ(Action.ActionDelegate.GetBoundDelegateType(), EBound::DynamicDelegate);
    EXPECT_FALSE(WithKeyCopy.ActionDelegate.IsBound()) << "the second slot's holder was unbound in place";
    EXPECT_TRUE(Action.ActionDelegate.GetDelegateWithKeyHolder().IsValid()) << "the other slots' holders stay";

    const FInputActionBinding DynamicCopy = Action;
    Action.ActionDelegate.BindDelegate(Target, &UInputTestTarget::Handle);
    // The dynamic delegate is cleared in place too: both its object and its function name are
    // gone. The copy keeps the holder alive, so the reference stays valid.
    const FInputActionHandlerDynamicSignature& Cleared = *DynamicCopy.ActionDelegate.GetDynamicDelegateHolder();
    EXPECT_EQ(Cleared.GetUObject(), nullptr);
    EXPECT_TRUE(Cleared.GetFunctionName().IsNone());
    EXPECT_EQ(Action.ActionDelegate.GetBoundDelegateType(), EBound::Delegate);

    FInputAxisBinding& Axis = Component.BindAxis("Turn", Target, &UInputTestTarget::HandleValue);
    Axis.AxisDelegate.BindUFunction(Target, FName("OnValue"));
    // Unlike the action handler above, which keeps the holders of its other slots, an axis handler
    // releases the holder it no longer uses. Code that reads an axis holder has to check it first.
    EXPECT_FALSE(Axis.AxisDelegate.GetDelegateHolder().IsValid());
    Axis.AxisDelegate.BindDelegate(Target, &UInputTestTarget::HandleValue);
    EXPECT_FALSE(Axis.AxisDelegate.GetDynamicDelegateHolder().IsValid()) << "the dynamic slot is let go, left empty";
    EXPECT_TRUE(Axis.AxisDelegate.GetDelegateHolder().IsValid());
}

// A binding must not keep its target alive. The records outlast the target and then report
// themselves as unbound, so a caller can ask IsBound instead of tracking the target's life.
TEST_F(InputBindingTest, BindingsHoldTheirObjectWeakly)
{
    AInputTestPawn* const Pawn = MakePawn();
    // Made without the pawn as its outer and never rooted, so only the bindings could keep it
    // alive.
    UInputTestTarget* const Target = NewObject<UInputTestTarget>();
    const TWeakObjectPtr<UInputTestTarget> Watch(Target);
    UInputComponent& Component = *Pawn->InputComponent;
    Component.BindAction("Fire", IE_Pressed, Target, &UInputTestTarget::Handle);
    Component.BindAxis("Turn", Target, &UInputTestTarget::HandleValue);
    // Binds by function name, so that the dynamic slot is tested for weakness as well as the
    // native one.
    Component.BindAction("Jump", IE_Pressed, Target, FName("OnAction"));

    // The pawn is rooted, so its input component and the records in it are still there to be read
    // afterwards.
    CollectGarbage();
    EXPECT_FALSE(Watch.IsValid()) << "nothing but the bindings referred to the target";
    for (const FInputActionBinding& Binding : Component.ActionBindings)
    {
        EXPECT_FALSE(Binding.ActionDelegate.IsBound());
    }
    EXPECT_FALSE(Component.AxisBindings[0].AxisDelegate.IsBound());
}

// Tests the delegate instance directly, without a binding around it: a copy keeps the handle,
// object and method, and checks its object anew on each call.
TEST_F(InputBindingTest, TheInstanceResolvesItsObjectAtEveryCall)
{
    UInputTestTarget* const Target = NewObject<UInputTestTarget>();
    // Listed for the destructor to clean up but not added to the root set. That is enough, as
    // nothing collects before the destructor runs.
    Rooted.push_back(Target);
    using FInstance = TBaseUObjectMethodDelegateInstance<false, UInputTestTarget, void(float)>;
    const FInstance Original(Target, &UInputTestTarget::HandleValue);
    // CopyInto builds the copy in memory supplied by the caller, which has to be large enough and
    // aligned for the instance.
    alignas(FInstance) unsigned char Storage[sizeof(FInstance)];
    const auto* const Copy = static_cast<const FInstance*>(Original.CopyInto(Storage));
    EXPECT_EQ(Copy->GetHandle(), Original.GetHandle());
    EXPECT_EQ(Copy->GetUserObject(), Target);
    EXPECT_EQ(Copy->GetMethodPtr(), &UInputTestTarget::HandleValue);

    EXPECT_TRUE(Copy->ExecuteIfSafe(1.5f));
    // Marking does not free the object, so its recorded values can still be read below. The
    // instance refuses it from this moment on, without waiting for a collection.
    Target->MarkPendingKill();
    EXPECT_FALSE(Copy->IsSafeToExecute()) << "an object marked for destruction is gone to its bindings";
    EXPECT_FALSE(Copy->ExecuteIfSafe(2.5f));
    // The call with 1.5 returned true and was recorded. The one with 2.5 returned false and never
    // reached the target.
    EXPECT_EQ(Target->Values, std::vector<float>{1.5f});
    // The buffer does not destroy what was built in it, so the destructor is called by hand, after
    // the last use of the copy.
    Copy->~FInstance();
}

TEST_F(InputBindingTest, AVirtualTargetRunsTheSubclassOverride)
{
    AInputTestPawnOverride* const Pawn = MakePawn<AInputTestPawnOverride>();
    Pawn->SetupPlayerInputComponent(Pawn->InputComponent);
    const UInputComponent& Component = *Pawn->InputComponent;
    // Index 0 is Jump on press and axis index 1 is Turn. A call through a pointer to a virtual
    // method is dispatched on the object, so the subclass's versions run.
    Component.ActionBindings[0].ActionDelegate.Execute(EKeys::SpaceBar);
    Component.AxisBindings[1].AxisDelegate.Execute(2.f);
    EXPECT_EQ(Pawn->Calls, (std::vector<std::string>{"OverriddenJump", "OverriddenYaw"}));
}

// Declared actions are bound by function name, and a record is made whether or not the name leads
// to a usable function. Whether it does shows only in IsBound.
TEST_F(InputBindingTest, ContentFunctionsBindByNameAndOnlyTheirShapeRuns)
{
    AInputTestPawn* const Pawn = MakePawn();
    UInputTestTarget* const Target = NewObject<UInputTestTarget>(Pawn);
    UInputComponent& Component = *Pawn->InputComponent;
    // The two flags are opposite in each row, so mixing them up would fail. The functions are one
    // that fits, one with a parameter and one that does not exist.
    const FInputActionEventDeclaration Declared[] = {
        {FName("Fire"), IE_Pressed, false, true, FName("OnAction")},
        {FName("Fire"), IE_Released, true, false, FName("OnValue")},
        {FName("Jump"), IE_Pressed, true, false, FName("NoSuchFunction")},
    };
    // A native binding made first takes index 0, so the declared ones must be appended at 1 to 3,
    // hence Index + 1 in the loop.
    Component.BindAction("Jump", IE_Pressed, Pawn, &AInputTestPawn::Jump);
    BindDeclaredInputActions(Component, *Target, Declared);

    ASSERT_EQ(Component.ActionBindings.size(), 4u);
    for (size_t Index = 0; Index < std::size(Declared); ++Index)
    {
        const FInputActionBinding& Binding = Component.ActionBindings[Index + 1];
        SCOPED_TRACE(Index);
        EXPECT_EQ(Binding.ActionName, Declared[Index].ActionName);
        EXPECT_EQ(Binding.KeyEvent, static_cast<EInputEvent>(Declared[Index].KeyEvent));
        EXPECT_EQ(Binding.bConsumeInput, Declared[Index].bConsumeInput);
        EXPECT_EQ(Binding.bExecuteWhenPaused, Declared[Index].bExecuteWhenPaused);
        // Holds for the missing function too: the handler is dynamic and keeps the declared name
        // even when nothing can be called.
        EXPECT_EQ(Binding.ActionDelegate.GetBoundDelegateType(), EBound::DynamicDelegate);
        EXPECT_EQ(Binding.ActionDelegate.GetDynamicDelegateHolder()->GetFunctionName(), Declared[Index].FunctionName);
    }
    EXPECT_TRUE(Component.ActionBindings[1].ActionDelegate.IsBound());
    EXPECT_FALSE(Component.ActionBindings[2].ActionDelegate.IsBound()) << "a function with parameters takes no action";
    EXPECT_FALSE(Component.ActionBindings[3].ActionDelegate.IsBound());
    // The key is not passed on, as OnAction takes no parameters; the count shows that it ran
    // exactly once.
    Component.ActionBindings[1].ActionDelegate.Execute(EKeys::LeftMouseButton);
    EXPECT_EQ(Target->ReflectedCalls, 1);
    EXPECT_TRUE(UBlueprintGeneratedClass::GetInputActionEventsOf(AInputTestPawn::GetOrRegisterClass()).empty())
        << "a native class declares no input events";
}
} // namespace

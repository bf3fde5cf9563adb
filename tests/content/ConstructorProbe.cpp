#include "ConstructorProbe.h"

#include "object/ClassDefinition.h"
#include "object/UObjectGlobals.h"
#include "world/EnginePackage.h"

#include <utility>

namespace
{
// The body for the probe under construction on this thread; none for the
// probe's default object.
constinit thread_local const std::function<void()>* GBody = nullptr;
} // namespace

UConstructorProbe::UConstructorProbe()
{
    // Taken, so that an object the body constructs runs nothing of it.
    if (const std::function<void()>* const Body = std::exchange(GBody, nullptr))
    {
        (*Body)();
    }
}

void UConstructorProbe::RunInConstructor(const std::function<void()>& Body)
{
    GBody = &Body;
    UConstructorProbe* const Probe = NewObject<UConstructorProbe>();
    GBody = nullptr;
    Probe->MarkPendingKill();
}

IMPLEMENT_REFLECTED_CLASS(UConstructorProbe, EngineClassPackage, {})

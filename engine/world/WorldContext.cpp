/*
 * Climbs the chain of outers from the given object and stops at the first world, actor or
 * component it meets.
 */
#include "world/WorldContext.h"

#include "object/Class.h"
#include "world/Actor.h"
#include "world/ActorComponent.h"
#include "world/World.h"

UWorld* GetWorldFromContextObject(const UObject* WorldContextObject)
{
    for (const UObject* Object = WorldContextObject; Object; Object = Object->GetOuter())
    {
        if (const UWorld* const World = Cast<UWorld>(Object))
        {
            return const_cast<UWorld*>(World);
        }
        if (const AActor* const Actor = Cast<AActor>(Object))
        {
            // This answer stands even when it is none: the climb does not go on past an actor.
            return Actor->GetWorld();
        }
        if (const UActorComponent* const Component = Cast<UActorComponent>(Object))
        {
            return Component->GetWorld();
        }
    }
    return nullptr;
}

#pragma once

class UObject;
class UWorld;

// The world an object plays in, as the engine's services take it from the
// object they are handed: a world is its own, an actor's is what its
// get-world operation says (none for a class default object), a component's
// is its owner's, and any other object's is that of the first of its outers
// that is a world, an actor or a component. None for none.
UWorld* GetWorldFromContextObject(const UObject* WorldContextObject);

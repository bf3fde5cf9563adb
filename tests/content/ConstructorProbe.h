#pragma once

#include "object/Object.h"

#include <functional>

// An object whose constructor runs what a test hands it, so that the test's
// code runs where the finders run: inside an object constructor, on the
// engine's record of constructions under way.
class UConstructorProbe : public UObject
{
    DECLARE_REFLECTED_CLASS(UConstructorProbe, UObject)
public:
    UConstructorProbe();

    // Constructs a probe that runs Body, then marks it for destruction.
    static void RunInConstructor(const std::function<void()>& Body);
};

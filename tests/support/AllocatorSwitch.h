#pragma once

// A refusal switch for tests of a caller's null path (the module factory's,
// the non-throwing operators'). The shipped executable has no such switch:
// only the core test program links this unit, with its backend entries and
// the engine allocator's answer to a refused request wrapped at link time
// (cmake/Tests.cmake).
namespace VuskTest
{
// The next request that the engine allocator makes of its backend on this
// thread is refused and answered with null instead of the fatal error; then
// the switch clears itself. Nothing else may allocate on the thread between
// setting the switch and the request under test.
void FailNextAllocationOnThisThread();
} // namespace VuskTest

/*
 * Hands the process arguments to GuardedMain and returns its exit code.
 */
#include "launch/Launch.h"

int main(int ArgumentCount, char** Arguments)
{
    return GuardedMain(ArgumentCount, Arguments);
}

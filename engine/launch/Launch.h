#pragma once

// The executable's whole life: start-up, play, shut-down. Returns the exit code.
int GuardedMain(int ArgumentCount, char** Arguments);

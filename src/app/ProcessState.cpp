/*
 * Defines the process-wide state object that RunProgram fills in.
 */
#include "app/ProcessState.h"

ProcessState g_process;

/*
 * Defines the one process-wide state object, which starts with its member defaults.
 */
#include "saver/ProcessState.h"

ProcessState g_process;

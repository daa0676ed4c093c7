/*
 * Runs the table's defaults over a new object's fields at construction.
 */
#include "xhack/RunOptions.h"

RunOptions::RunOptions() { ApplyOptionDefaults(RunOptionTable(), this); }

/*
 * Gives new general options their defaults from the option table.
 */
#include "config/GeneralOptionTable.h"

GeneralOptions::GeneralOptions() { ApplyOptionDefaults(GeneralOptionTable(), this); }

/*
 * Turns a dump result code into its name by using it as an array index, so kNames must keep the
 * order of the DumpResult values.
 */
#include "diag/DumpResult.h"

const char* DumpResultName(std::int32_t code) {
  static const char* const kNames[] = {
      "INVALID_ERROR",           "DEATH_ERROR",       "DUMP_SUCCEEDED", "MINIDUMPWRITEDUMP_FAILED", "OPEN_DUMP_FAILED",
      "DBGHELP_MISSING_EXPORTS", "DBGHELP_NOT_FOUND", "BAD_PARAM"};
  if (code < 0 || code >= static_cast<std::int32_t>(sizeof kNames / sizeof kNames[0])) return kNames[0];
  return kNames[code];
}

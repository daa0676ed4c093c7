#pragma once
// A file that could not be written whole goes when its handle closes, so no
// part of one is left for a later run to take as the whole. Takes neither the
// heap nor the path: it is used while the process is crashing.

#include <windows.h>

// The file must have been opened with DELETE access.
inline void DiscardOnClose(HANDLE file) {
  FILE_DISPOSITION_INFO discard{};
  discard.DeleteFile = TRUE;
  SetFileInformationByHandle(file, FileDispositionInfo, &discard, sizeof discard);
}

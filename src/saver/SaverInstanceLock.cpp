/*
 * Tries the named mutex once, without waiting, and keeps the result for the destructor.
 */
#include "saver/SaverInstanceLock.h"

#include "saver/SaverTexts.h"

SaverInstanceLock::SaverInstanceLock() : mutex_(CreateMutexA(nullptr, FALSE, EncodedText(SaverTexts::RunMutexName()))) {
  if (!mutex_.IsValid()) {
    held_ = true;
    return;
  }
  const DWORD wait = WaitForSingleObject(mutex_.Get(), 0);
  held_ = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
}

SaverInstanceLock::~SaverInstanceLock() {
  // After a failed creation held_ is true with no mutex to release.
  if (held_ && mutex_.IsValid()) ReleaseMutex(mutex_.Get());
}

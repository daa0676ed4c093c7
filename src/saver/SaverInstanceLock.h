#pragma once
// The one full-screen saver of a session: a named mutex in the session's
// namespace, taken before the saver makes any window and held until its run
// ends. Two starts at once cannot both see "none running" as a window lookup
// would, and a window left listed by a saver that has ended holds nothing. A
// mutex whose owner ended without releasing it is abandoned, and counts as
// free.

#include "COMMON/OwnedHandle.h"

class SaverInstanceLock {
 public:
  // Takes the lock; Held() tells whether this process is the one saver.
  SaverInstanceLock();
  ~SaverInstanceLock();
  SaverInstanceLock(const SaverInstanceLock&) = delete;
  SaverInstanceLock& operator=(const SaverInstanceLock&) = delete;

  // False when another process holds it. When the mutex cannot be made at
  // all (its name taken by another kind of object) the saver runs, since
  // nothing shows that another one does.
  bool Held() const { return held_; }

 private:
  OwnedHandle mutex_;
  bool held_ = false;  // owned by this thread, released at the end
};

/*
 * Runs a routine on a fresh, marked thread while the caller blocks. PrepareWorkerThreads has to
 * allocate the shared slot first; until then marking does nothing and OnWorkerThread answers
 * false.
 */
#include "diag/WorkerThread.h"

namespace {

// The thread-local slot that marks worker threads (process-wide, like the
// crash filter that asks for it).
DWORD& MarkSlot() {
  static DWORD slot = TLS_OUT_OF_INDEXES;
  return slot;
}

struct WorkerStart {
  LPTHREAD_START_ROUTINE routine;
  void* parameter;
};

DWORD WINAPI MarkedStart(void* parameter) {
  const auto& start = *static_cast<WorkerStart*>(parameter);
  MarkWorkerThread();
  return start.routine(start.parameter);
}

}  // namespace

void PrepareWorkerThreads() {
  if (MarkSlot() == TLS_OUT_OF_INDEXES) MarkSlot() = TlsAlloc();
}

bool RunOnWorkerThread(LPTHREAD_START_ROUTINE routine, void* parameter) {
  WorkerStart start{routine, parameter};
  HANDLE thread = CreateThread(nullptr, 0, MarkedStart, &start, 0, nullptr);
  if (!thread) return false;
  // The start data lives in this stack frame, so returning before the thread ends would leave
  // MarkedStart with a dangling pointer.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

void MarkWorkerThread() {
  if (MarkSlot() != TLS_OUT_OF_INDEXES) TlsSetValue(MarkSlot(), reinterpret_cast<void*>(1));
}

bool OnWorkerThread() { return MarkSlot() != TLS_OUT_OF_INDEXES && TlsGetValue(MarkSlot()) != nullptr; }

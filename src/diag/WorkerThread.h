#pragma once
// Runs a routine on a new thread and waits for it without a time limit. The
// crash handler does its work this way: the crashed thread's stack may be
// used up (a stack overflow), a new thread has a whole one. Such threads are
// marked, so that a crash on one of them is known for what it is.

#include <windows.h>

// Sets up the mark; called once before any crash.
void PrepareWorkerThreads();

// False when the thread could not be started (the last error says why).
bool RunOnWorkerThread(LPTHREAD_START_ROUTINE routine, void* parameter);

// Marks the calling thread as one of the crash handler's own.
void MarkWorkerThread();

// True on a thread started by RunOnWorkerThread or marked.
bool OnWorkerThread();

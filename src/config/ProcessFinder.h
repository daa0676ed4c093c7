#pragma once
// Finds a running process by its executable's file name. Two routes, chosen
// by what the system offers: the tool-help snapshot of Kernel32, and on
// systems without it the native process list of ntdll. With neither, every
// search finds nothing.

#include <windows.h>

#include <optional>

#include "COMMON/OwnedHandle.h"
#include "COMMON/SystemLibrary.h"

struct FoundProcess {
  OwnedHandle process;  // may be waited for and terminated; inheritable
  DWORD id = 0;
};

class ProcessFinder {
 public:
  enum class Route { ToolHelp, Native, None };

  // The tool-help route when Kernel32 has it, otherwise the native one.
  ProcessFinder();
  // Only the given route (None, or one the system lacks, finds nothing); for
  // checking each route on a system that has both.
  explicit ProcessFinder(Route only);

  Route ActiveRoute() const { return route_; }

  // The first process whose executable's file name equals `executable`
  // (without regard to case), or nothing.
  std::optional<FoundProcess> Find(const char* executable) const;

 private:
  using SnapshotRoutine = HANDLE(WINAPI*)(DWORD flags, DWORD processId);
  using WalkRoutine = BOOL(WINAPI*)(HANDLE snapshot, void* entry);
  using QueryRoutine = LONG(WINAPI*)(ULONG infoClass, void* buffer, ULONG length, ULONG* returned);
  using HeapRoutine = HANDLE(WINAPI*)();
  using AllocRoutine = void*(WINAPI*)(HANDLE heap, DWORD flags, SIZE_T bytes);
  using FreeRoutine = BOOL(WINAPI*)(HANDLE heap, DWORD flags, void* memory);

  bool SetUpToolHelp();
  bool SetUpNative();
  std::optional<DWORD> FindByToolHelp(const char* executable) const;
  std::optional<DWORD> FindByNativeList(const char* executable) const;

  SystemLibrary kernel_;
  SystemLibrary ntdll_;
  Route route_ = Route::None;
  SnapshotRoutine snapshot_ = nullptr;
  WalkRoutine first_ = nullptr;
  WalkRoutine next_ = nullptr;
  QueryRoutine query_ = nullptr;
  HeapRoutine processHeap_ = nullptr;
  AllocRoutine alloc_ = nullptr;
  FreeRoutine free_ = nullptr;
};

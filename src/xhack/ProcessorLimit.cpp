/*
 * Narrows the calling thread's processor mask in the constructor and undoes it in the destructor,
 * with active_ recording whether there is anything to undo. Both ends should run on the same
 * thread, since the mask is read and set for the caller.
 */
#include "xhack/ProcessorLimit.h"

#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "COMMON/RendererProcessors.h"

ProcessorLimit::ProcessorLimit(int processors) {
  if (processors <= 0 || sched_getaffinity(0, sizeof earlier_, &earlier_) != 0 || CPU_COUNT(&earlier_) <= processors) {
    return;
  }
  CPU_ZERO(&limited_);
  // Takes the lowest-numbered permitted processors: from 2, 3, 6 and 7 with a limit of 2, it keeps
  // 2 and 3.
  for (int processor = 0, kept = 0; processor < CPU_SETSIZE && kept < processors; ++processor) {
    if (CPU_ISSET(processor, &earlier_)) {
      CPU_SET(processor, &limited_);
      ++kept;
    }
  }
  active_ = CPU_COUNT(&limited_) > 0 && sched_setaffinity(0, sizeof limited_, &limited_) == 0;
}

ProcessorLimit::~ProcessorLimit() {
  if (!active_) return;
  std::error_code error;
  for (const std::filesystem::directory_entry& task :
       std::filesystem::directory_iterator("/proc/self/task", error)) {
    const pid_t thread = static_cast<pid_t>(std::strtol(task.path().filename().c_str(), nullptr, 10));
    cpu_set_t now;
    // A thread that ended after it was listed fails the query and is skipped.
    if (thread > 0 && sched_getaffinity(thread, sizeof now, &now) == 0 && CPU_EQUAL(&now, &limited_)) {
      sched_setaffinity(thread, sizeof earlier_, &earlier_);
    }
  }
  // The calling thread in any case, should the task list not be readable.
  sched_setaffinity(0, sizeof earlier_, &earlier_);
}

int ScreenRendererProcessors(Display* display, std::int32_t frameRate) {
  const int screen = DefaultScreen(display);
  // Widened before multiplying, so the product is computed in 64 bits.
  const std::int64_t pixels = static_cast<std::int64_t>(DisplayWidth(display, screen)) * DisplayHeight(display, screen);
  return RendererProcessors(pixels, frameRate);
}

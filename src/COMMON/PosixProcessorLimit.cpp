// The processor limit of Linux: the affinity of the calling thread, which
// the threads it starts inherit, and of each thread of the process at the end.
#include <sched.h>
#include <sys/types.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

#include "COMMON/ProcessorLimit.h"

struct ProcessorLimit::Masks {
  cpu_set_t earlier;
  cpu_set_t limited;
};

ProcessorLimit::ProcessorLimit(int processors) {
  cpu_set_t earlier;
  if (processors <= 0 || sched_getaffinity(0, sizeof earlier, &earlier) != 0 || CPU_COUNT(&earlier) <= processors) {
    return;
  }
  cpu_set_t limited;
  CPU_ZERO(&limited);
  for (int processor = 0, kept = 0; processor < CPU_SETSIZE && kept < processors; ++processor) {
    if (CPU_ISSET(processor, &earlier)) {
      CPU_SET(processor, &limited);
      ++kept;
    }
  }
  masks_.reset(new (std::nothrow) Masks{earlier, limited});
  if (masks_ && sched_setaffinity(0, sizeof limited, &limited) != 0) masks_.reset();
}

ProcessorLimit::~ProcessorLimit() {
  if (!masks_) return;
  std::error_code error;
  for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
    const pid_t thread = static_cast<pid_t>(std::strtol(task.path().filename().c_str(), nullptr, 10));
    cpu_set_t now;
    if (thread > 0 && sched_getaffinity(thread, sizeof now, &now) == 0 && CPU_EQUAL(&now, &masks_->limited)) {
      sched_setaffinity(thread, sizeof masks_->earlier, &masks_->earlier);
    }
  }
  // The calling thread in any case, should the task list not be readable.
  sched_setaffinity(0, sizeof masks_->earlier, &masks_->earlier);
}

// Immediate program end.
#include "platform/system/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace zuv::sys {

namespace {
struct Registered {
  EndStep step;
  void* context;
};
std::map<int, Registered>& endSteps() {
  static std::map<int, Registered> steps;
  return steps;
}
// A file made on a worker thread registers its removal there, while the
// main thread may register its own.
std::mutex& endStepsGuard() {
  static std::mutex guard;
  return guard;
}
}  // namespace

int registerEndStep(EndStep step, void* context) {
  const std::lock_guard<std::mutex> lock(endStepsGuard());
  static int next = 0;
  endSteps()[++next] = {step, context};
  return next;
}

void forgetEndStep(int ticket) {
  const std::lock_guard<std::mutex> lock(endStepsGuard());
  endSteps().erase(ticket);
}

void ImmediateProgramEnd::end(int exitCode) {
  endStepsGuard().lock();  // held to the end: nothing registers behind the steps
  for (auto& [ticket, r] : endSteps()) r.step(r.context);
  // Open databases need nothing more: every change is already written, and
  // the process end releases their files. Destructors of widgets and globals
  // are skipped on purpose: that is what "at once" means.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace zuv::sys

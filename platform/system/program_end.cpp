// Immediate program end.
#include "platform/system/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <map>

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
}  // namespace

int registerEndStep(EndStep step, void* context) {
  static int next = 0;
  endSteps()[++next] = {step, context};
  return next;
}

void forgetEndStep(int ticket) { endSteps().erase(ticket); }

void ImmediateProgramEnd::end(int exitCode) {
  for (auto& [ticket, r] : endSteps()) r.step(r.context);
  // Open databases need nothing more: every change is already written, and
  // the process end releases their files. Destructors of widgets and globals
  // are skipped on purpose: that is what "at once" means.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

}  // namespace zuv::sys

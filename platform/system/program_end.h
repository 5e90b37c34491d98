// Ending the current program at once, as the old programs' "End" did: no
// window closes with its own closing steps, nothing more is saved. Screens ask
// for the end through this interface so tests can see it instead of dying.
#pragma once

namespace zuv::sys {

class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  // The real end never returns; a scripted one does, and the caller returns
  // from its handler straight after.
  virtual void end(int exitCode = 0) = 0;
};

class ImmediateProgramEnd final : public ProgramEnd {
 public:
  [[noreturn]] void end(int exitCode = 0) override;
};

class ScriptedProgramEnd final : public ProgramEnd {
 public:
  void end(int exitCode = 0) override {
    ended_ = true;
    exitCode_ = exitCode;
  }
  bool ended() const { return ended_; }
  int exitCode() const { return exitCode_; }

 private:
  bool ended_ = false;
  int exitCode_ = 0;
};

// Run just before an immediate end (the second-copy locks let go of their
// files here). Each registration returns a ticket; forgetting it removes the
// step.
using EndStep = void (*)(void* context);
int registerEndStep(EndStep step, void* context);
void forgetEndStep(int ticket);

}  // namespace zuv::sys

// Every screen of the main program, registered by the area that builds it.
// The program and the tests that live a whole day through it register the
// same set, so a test day runs exactly the screens a user sees.
#pragma once

namespace zuv::trainer {

class ScreenRegistry;

void RegisterProgramScreens(ScreenRegistry& registry);

} // namespace zuv::trainer

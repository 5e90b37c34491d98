// A program that only makes the suite's application object, then writes
// what the C library reads of "50.5" and how it writes 0.25: what any
// library in a program of the suite would read and write.
#include "platform/ui/application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  zuv::ui::Application app(argc, argv);
  std::printf("%g %g\n", std::strtod("50.5", nullptr), 0.25);
  return 0;
}

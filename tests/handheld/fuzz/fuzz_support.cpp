// What both fuzz targets share: the failed-property stop and the fixed zone.
#include "fuzz_targets.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zuv::handheld::fuzz {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

void useUtc()
{
    static const bool done = [] {
        setenv("TZ", "UTC", 1);
        tzset();
        return true;
    }();
    (void)done;
}

} // namespace zuv::handheld::fuzz

// A failing stand-in for the converter; see failing_converter.h.
#include "tests/support/failing_converter.h"

#include <fstream>

namespace zuv::test {

void WriteFailingConverter(const std::filesystem::path& file, ConverterStep step, const std::string& reason)
{
    {
        std::ofstream script(file, std::ios::trunc);
        // "-r file.pdb text" reads the .pdb, "-w file.pdb text" writes it.
        script << "#!/bin/sh\nif [ \"$1\" = -r ]; then in=\"$2\" out=\"$3\"; else in=\"$3\" out=\"$2\"; fi\n";
        if (step == ConverterStep::Crash) {
            script << "kill -SEGV $$\n";
        } else if (step == ConverterStep::None) {
            script << "printf 'Not a pdb file...\\r\\n'\n";
        } else {
            const bool writing = step == ConverterStep::Write;
            script << "file=\"$" << (writing ? "out" : "in") << "\"\n"
                   << "printf 'Can not open " << (writing ? "for writing " : "") << "%s\\r\\n' \"$file\"\n"
                   << "printf '%s: " << reason << "\\r\\n' \"$file\" >&2\n";
        }
        script << "exit 1\n";
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

} // namespace zuv::test

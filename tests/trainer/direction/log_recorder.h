// A progress log for tests: unpaced, and remembering every entry even after
// the shown text has been cleared.
#pragma once

#include "analysis_log.h"

#include <string>
#include <vector>

namespace zuv::direction::test {

class LogRecorder final : public AnalysisLogView {
public:
    LogRecorder() : log(count, pacing, this) {}

    void showLogText(const std::string& text) override
    {
        if (text.size() > m_shown.size() && text.starts_with(m_shown)) {
            std::string entry = text.substr(m_shown.size());
            if (entry.starts_with(AnalysisLog::kEntrySeparator))
                entry.erase(0, 1);
            entries.push_back(entry);
        }
        m_shown = text;
    }
    void setProgressMaximum(int) override {}
    void setProgressPosition(int) override {}

    std::int16_t count = 0;
    NoLogPacing pacing;
    AnalysisLog log;
    std::vector<std::string> entries;

private:
    std::string m_shown;
};

} // namespace zuv::direction::test

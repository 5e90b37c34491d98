// The progress log of the analysis screen: every step of the direction run
// that has something to report adds an entry "item  value: " to one growing
// text and moves the progress bar one step. The text is cleared once it is
// longer than 300 characters, so the screen only ever shows the latest lines.
//
// The log keeps the text and the bar's state itself and hands them to a view;
// the analysis screen is that view. The run is paced on purpose, so the user
// sees the log grow; the pacing is a separate object so tests run unpaced.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zuv::direction {

// A value as the run hands it to the log: nothing at all, a number, or a text.
// A field without a value arrives as nothing and adds no entry.
using LogValue = std::variant<std::monostate, double, std::string>;

// The number form of the log: a blank before a number that is zero or
// positive, a minus sign before a negative one, no zero before the decimal
// point, at most 15 significant digits, and the exponent form beyond
// (" .5", "-3", " 1E+18").
std::string logNumberText(double value);

// Whether a text reads wholly as a number (blanks around it allowed); such a
// text is written in the number form.
bool readsAsNumber(std::string_view text, double& number);

// The text an entry shows for `value`; nothing when the value is nothing.
std::optional<std::string> logValueText(const LogValue& value);

// Where the log is shown.
class AnalysisLogView {
public:
    virtual ~AnalysisLogView() = default;
    virtual void showLogText(const std::string& text) = 0;
    virtual void setProgressMaximum(int maximum) = 0;
    virtual void setProgressPosition(int position) = 0;
};

// The pauses that let the log grow visibly: one before each entry, one after
// each change of the text.
class LogPacing {
public:
    virtual ~LogPacing() = default;
    virtual void pauseBeforeEntry() = 0;
    virtual void pauseAfterTextChange() = 0;
};

// Pacing switched off.
class NoLogPacing final : public LogPacing {
public:
    void pauseBeforeEntry() override {}
    void pauseAfterTextChange() override {}
};

// Pauses for fixed short times: it sleeps, or waits through `wait`, which
// the screen gives to let its window paint meanwhile. The pauses only let the
// log grow visibly: once they have added up to the budget, the run goes on at
// full speed, so a run that logs thousands of lines (a day when no muscle
// group has recovered) never keeps the user waiting for minutes.
class SteadyLogPacing final : public LogPacing {
public:
    using Wait = std::function<void(std::chrono::microseconds)>;
    static constexpr std::chrono::microseconds kBeforeEntry{100};
    static constexpr std::chrono::microseconds kAfterChange{1000};
    static constexpr std::chrono::microseconds kBudget{3'000'000};

    SteadyLogPacing(std::chrono::microseconds beforeEntry = kBeforeEntry,
                    std::chrono::microseconds afterChange = kAfterChange, std::chrono::microseconds budget = kBudget,
                    Wait wait = {});
    void pauseBeforeEntry() override;
    void pauseAfterTextChange() override;
    std::chrono::microseconds pausedSoFar() const { return m_paused; }

private:
    void pause(std::chrono::microseconds length);

    std::chrono::microseconds m_beforeEntry;
    std::chrono::microseconds m_afterChange;
    std::chrono::microseconds m_budget;
    Wait m_wait;
    std::chrono::microseconds m_paused{0};
};

class AnalysisLog {
public:
    // Longer texts are cleared before the next entry.
    static constexpr std::size_t kClearAfterCharacters = 300;
    static constexpr int kInitialProgressMaximum = 100;
    static constexpr int kProgressGrowth = 10;
    static constexpr int kGrowFromCount = 100;

    // `progressCount` is the program run's entry count: it is never reset, so
    // a second analysis in the same run counts on. `view` may be null.
    AnalysisLog(std::int16_t& progressCount, LogPacing& pacing, AnalysisLogView* view = nullptr);

    void log(std::string_view item, const LogValue& value);

    const std::string& text() const { return m_text; }
    int progressMaximum() const { return m_progressMaximum; }
    int progressPosition() const { return m_progressPosition; }
    std::int16_t progressCount() const { return m_progressCount; }

private:
    void textChanged();

    std::int16_t& m_progressCount;
    LogPacing& m_pacing;
    AnalysisLogView* m_view;
    std::string m_text;
    int m_progressMaximum = kInitialProgressMaximum;
    int m_progressPosition = 0;
};

} // namespace zuv::direction

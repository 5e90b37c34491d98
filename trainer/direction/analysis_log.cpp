// The analysis screen's progress log: entry text, number form, clearing and
// the progress bar's count.
#include "analysis_log.h"

#include "platform/basic/number_form.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

namespace zuv::direction {

// Builds the log's number form from the magnitude's 15-digit general form, then drops a leading
// zero and puts a sign or a blank in front. For example, -0.25 gives "0.25", then ".25", then
// "-.25".
std::string logNumberText(double value)
{
    if (value == 0)
        value = 0; // a negative zero is written as zero
    // "%.15G" switches to the exponent form exactly where the log does (from
    // 15 integer digits up and below 0.0001) and writes it as "1E+18", "1E-05".
    std::string digits = basic::GeneralNumberText(std::fabs(value), 15);
    // Only a leading "0." loses its zero, so "10.5" keeps all its digits while "0.5" becomes ".5".
    if (digits.starts_with("0."))
        digits.erase(0, 1);
    return (value < 0 ? "-" : " ") + digits;
}

// Accepts blanks, an optional sign, and digits with at most one point (at least one digit in all).
// An optional exponent must carry digits, and only blanks may follow. So " -.5 " and "1e3" read as
// numbers, while ".", "1e" and "12a" do not.
bool readsAsNumber(std::string_view text, double& number)
{
    std::size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ')
            ++at;
    };
    auto digitRun = [&] {
        const std::size_t start = at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
        return at - start;
    };
    skipBlanks();
    const std::size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t mantissaDigits = digitRun();
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissaDigits += digitRun();
    }
    if (mantissaDigits == 0)
        return false;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digitRun() == 0)
            return false;
    }
    const std::size_t end = at;
    skipBlanks();
    // Anything left after the trailing blanks, such as a tab or a letter, keeps the text as it
    // stands.
    if (at != text.size())
        return false;
    // Only the trimmed number is converted, and a non-finite result is refused.
    number = basic::PointNumberValue(text.substr(start, end - start));
    return std::isfinite(number);
}

std::optional<std::string> logValueText(const LogValue& value)
{
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    if (const double* number = std::get_if<double>(&value))
        return logNumberText(*number);
    const std::string& text = std::get<std::string>(value);
    double number = 0;
    // A text such as "5" is therefore shown as " 5", the same as the number 5.
    if (readsAsNumber(text, number))
        return logNumberText(number);
    return text;
}

SteadyLogPacing::SteadyLogPacing(std::chrono::microseconds beforeEntry, std::chrono::microseconds afterChange,
                                 std::chrono::microseconds budget, Wait wait)
    : m_beforeEntry(beforeEntry), m_afterChange(afterChange), m_budget(budget), m_wait(std::move(wait))
{}

// Each pause is cut to what is left of the budget. With 2,999,500 of 3,000,000 microseconds spent,
// a 1000-microsecond pause waits 500, and every later pause returns at once.
void SteadyLogPacing::pause(std::chrono::microseconds length)
{
    if (m_paused >= m_budget)
        return;
    const auto left = m_budget - m_paused;
    const auto step = length < left ? length : left;
    // A wait handed in by the screen takes the place of the sleep, so its window keeps painting.
    if (m_wait)
        m_wait(step);
    else
        std::this_thread::sleep_for(step);
    m_paused += step;
}

void SteadyLogPacing::pauseBeforeEntry()
{
    pause(m_beforeEntry);
}

void SteadyLogPacing::pauseAfterTextChange()
{
    pause(m_afterChange);
}

namespace {

// The shown text counts characters, not bytes.
std::size_t characterCount(const std::string& text)
{
    std::size_t count = 0;
    // Every byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character.
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

} // namespace

AnalysisLog::AnalysisLog(std::int16_t& progressCount, LogPacing& pacing, AnalysisLogView* view)
    : m_progressCount(progressCount), m_pacing(pacing), m_view(view)
{
    // The view's bar gets its starting range of 100 before any entry moves it.
    if (m_view)
        m_view->setProgressMaximum(m_progressMaximum);
}

void AnalysisLog::log(std::string_view item, const LogValue& value)
{
    // The length is checked before the entry is added, so the shown text can pass 300 characters
    // by one entry.
    if (characterCount(m_text) > kClearAfterCharacters) {
        m_text.clear();
        textChanged();
    }
    m_pacing.pauseBeforeEntry();

    // A step whose value is nothing still moves the count and the bar; it only adds no text.
    if (const auto valueText = logValueText(value)) {
        if (!m_text.empty())
            m_text += kEntrySeparator;
        m_text.append(item).append("  ").append(*valueText).append(": ");
        textChanged();
    }

    // The count stops at its ceiling rather than wrapping to negative positions.
    if (m_progressCount < std::numeric_limits<std::int16_t>::max())
        ++m_progressCount;
    // From count 100 on, each entry widens the range by 10. For example, count 100 raises the
    // maximum to 110 and sets the position to 100, so the bar keeps room ahead.
    if (m_progressCount >= kGrowFromCount) {
        m_progressMaximum += kProgressGrowth;
        if (m_view)
            m_view->setProgressMaximum(m_progressMaximum);
    }
    // A position beyond the bar's range is refused; the bar keeps its place.
    if (m_progressCount <= m_progressMaximum) {
        m_progressPosition = m_progressCount;
        if (m_view)
            m_view->setProgressPosition(m_progressPosition);
    }
}

void AnalysisLog::textChanged()
{
    if (m_view)
        m_view->showLogText(m_text);
    // This pause also follows a clearing, so the emptied log is seen.
    m_pacing.pauseAfterTextChange();
}

} // namespace zuv::direction

// The help of the main program's questions: each question the program asks
// explains itself, and none shows a help file or topic number.
#include "trainer/common/question_help.h"

#include "trainer/direction/nutrition_prompts.h"
#include "trainer/direction/selection_state.h"

#include <gtest/gtest.h>

#include <set>

namespace zuv::common {
namespace {

QString text(std::string_view s)
{
    // string_view need not end in a null, so its size is passed; the cast turns size_t into Qt's
    // signed size type.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

TEST(QuestionHelp, EveryQuestionHasItsOwnExplanation)
{
    // Both meals questions come from one builder with different counts and must share one
    // explanation.
    const QString questions[] = {
        QStringLiteral("Have you done HotSync already?"),
        QStringLiteral("There is more than 30% difference between direction and result.\r\n"
                       "Do you accept today's result as formal feedback data?\r\n"
                       "If your meal today was very unusual, please select [No]."),
        QStringLiteral("Have you entered all result?"),
        QStringLiteral("Have you printed out the direction for nutrition?"),
        QStringLiteral("Have you done every stretch?"),
        QStringLiteral("Have you finished weight-training?"),
        QStringLiteral("Going back to Warm-up stretch?"),
        QStringLiteral("Closing ZUV now does not keep what you have entered today. Close it?"),
        QStringLiteral("Do you want to choose another folder for the handheld now?"),
        text(direction::kUpperBodyQuestion),
        text(direction::kLowerBodyQuestion),
        QString::fromStdString(nutrition::moreMealsQuestion(5)),
        QString::fromStdString(nutrition::moreMealsQuestion(7)),
    };
    // Distinct explanations only; two questions given the same text would make the size check
    // below fail.
    std::set<QString> explanations;
    for (const QString& question : questions) {
        SCOPED_TRACE(question.toStdString());
        const ui::HelpTopic help = QuestionHelp(question);
        EXPECT_TRUE(help.isSet()) << "the box offers its Help button";
        EXPECT_TRUE(help.explanation.contains(QStringLiteral("Yes:")));
        EXPECT_TRUE(help.explanation.contains(QStringLiteral("No:")));
        // The explanation must stand alone, naming neither the help file nor the numeric context
        // it carries.
        EXPECT_FALSE(help.explanation.contains(help.file, Qt::CaseInsensitive));
        EXPECT_FALSE(help.explanation.contains(QString::number(help.context)));
        explanations.insert(help.explanation);
    }
    // The meals question is one, whatever its number.
    EXPECT_EQ(explanations.size(), std::size(questions) - 1);
    // A question outside the known set gets an empty explanation.
    EXPECT_TRUE(QuestionHelp(QStringLiteral("Delete everything?")).explanation.isEmpty());
}

} // namespace
} // namespace zuv::common

// The explanations of the main program's questions.
#include "trainer/common/question_help.h"

namespace zuv::common {

namespace {

struct Explanation {
    const char* opening; // the question's first words
    const char* text;
};

// Rows are tried top to bottom and the first match wins, so no opening may be the start of a later
// one, or the later explanation is never reached. The meals opening stops before the number its
// question carries, trailing space included, so any count of meals still matches.
const Explanation kExplanations[] = {
    {"Have you done HotSync already?",
     "ZUV reads your results from the files HotSync copies from the handheld to this computer.\n\n"
     "Yes: the results are read now.\n"
     "No: nothing is read; synchronise the handheld first, then try again."},
    {"There is more than 30% difference between direction and result.",
     "What you ate today differs from the direction by more than 30%.\n\n"
     "Yes: today counts as feedback, and the next nutrition direction is adjusted by it.\n"
     "No: today is left out, so an unusual day (a party, an illness) does not change the direction."},
    {"Have you entered all result?", "Yes: you go on to the end of the day, where today's entries are stored.\n"
                                     "No: this sheet stays open, so you can fill in what is missing."},
    {"Have you printed out the direction for nutrition?",
     "Yes: you go on to the end of the day, where today's direction is stored.\n"
     "No: the nutrition sheet stays open, so you can print it with [Print] first."},
    {"Have you done every stretch?", "Stretching before weight-training lowers the risk of injury.\n\n"
                                     "Yes: the weight-training begins.\n"
                                     "No: you stay with the warm-up stretches."},
    {"Have you finished weight-training?", "Yes: you go on to the cool-down stretches.\n"
                                           "No: you stay with the exercises, to do or change what is left."},
    {"Going back to Warm-up stretch?", "Yes: you go back to the warm-up stretches.\n"
                                       "No: you stay with the first exercise."},
    {"You said that you had pain in shoulder or elbow.", "A painful shoulder or elbow needs rest.\n\n"
                                                         "Yes: today's training leaves out the upper body.\n"
                                                         "No: the upper body is trained as usual."},
    {"You said that you had pain in pelvis or knee.", "A painful pelvis or knee needs rest.\n\n"
                                                      "Yes: today's training leaves out the lower body.\n"
                                                      "No: the lower body is trained as usual."},
    {"Closing ZUV now does not keep what you have entered today.",
     "Today's entries are kept only when the day ends with [OK] on its last screen.\n\n"
     "Yes: ZUV closes and today's entries are given up; start ZUV again to enter the day anew.\n"
     "No: ZUV stays open where you were, with everything you have entered."},
    {"Do you want to choose another folder for the handheld now?",
     "The folder chosen for the handheld could not take today's files, so nothing was handed over.\n\n"
     "Yes: you choose another folder, and the files are placed there.\n"
     "No: the folder stays chosen; click [ZUV to Palm] again once it can take the files (on a full disk, once "
     "there is room)."},
    {"Can you have a meal ",
     "Your protein for the day is more than one meal can use when spread over your present number of meals.\n\n"
     "Yes: your meals a day rise to the number asked, from today on, and you set the meal schedule again.\n"
     "No: your meals stay as they are, and a meal may hold more protein than you can digest at once."},
};

} // namespace

// Rows are tried in order, each opening converted from UTF-8 as it is compared. The topic is built
// fresh on every call.
ui::HelpTopic QuestionHelp(const QString& question)
{
    // Every question gets this same help file and topic number; only the explanation differs, and
    // it stays empty for a question that no row matches.
    ui::HelpTopic topic{QStringLiteral("DEMO.HLP"), 1000, {}};
    for (const Explanation& e : kExplanations) {
        // The comparison is case sensitive and exact from the first character. A question whose
        // text gains a leading space or rewords its first words loses its explanation without any
        // error.
        if (question.startsWith(QString::fromUtf8(e.opening))) {
            topic.explanation = QString::fromUtf8(e.text);
            break;
        }
    }
    return topic;
}

// The question's own text is both what the box shows and the key for its help, so a call site
// cannot pair a question with another question's explanation.
bool AskYesNo(ui::MessageBoxes& boxes, const QString& question, const QString& title)
{
    return boxes.askYesNo(question, title, QuestionHelp(question));
}

// Only the title is fixed here; the help is looked up from the question's text like any other.
bool Confirm(ui::MessageBoxes& boxes, const QString& question)
{
    return AskYesNo(boxes, question, kConfirmTitle);
}

} // namespace zuv::common

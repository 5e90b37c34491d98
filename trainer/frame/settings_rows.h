// The settings row (table "27") and the setup state (table "sokutei"), and
// the rules every program derives from them: unit flags, training place,
// route word, setup finished, handheld folders set; with the few writes the
// programs make to them (units, route word, setup marker). A value outside a
// vocabulary, or an empty field, takes the reading the rule gives every
// other value (pounds, inches, Floorly, normal start, not set, not finished).
#pragma once

#include "platform/basic/variant.h"
#include "trainer/common/training_words.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zuv::db {
class Database;
}

namespace zuv::trainer {

inline constexpr std::string_view kSetupDoneMarker = "AlreadyDone";
// The route word that sends the nutrition program into the day's feedback.
inline constexpr std::string_view kNutritionRunWord = "GoNU";
// The name the shipped settings row carries until a profile has been stored.
inline constexpr std::string_view kNoProfileName = "Your Name";

// Which of a one-row table's rows a reader takes; programs differ, and with
// the one row both are the same.
enum class RowPosition { First, Last };

struct ClientSettingsRow {
    basic::Variant Name, Height, BDate, FatRatio, Sex, LifeIntensity, TFreq, Ttime, BasicCal;
    basic::Variant LMeasure, WMeasure, Tempmeasure, QX, Tmode, Change, MFreq, Data;
};

struct SetupStateRow {
    basic::Variant Chest;  // the handheld's HotSync backup folder
    basic::Variant Biceps; // the handheld desktop software folder
    basic::Variant Thigh;  // "AlreadyDone" once the first-run setup finished
};

// Throw DbError, naming the table and the field, when the table has no row,
// when a number or date field holds a text that is none, or when the table
// lacks one of the `required` fields; any other field it lacks reads Null.
ClientSettingsRow ReadClientSettings(db::Database& db, RowPosition at = RowPosition::First,
                                     std::initializer_list<std::string_view> required = {});
// The setup state is one row, the first of "sokutei": whatever else the
// table may hold, every reader and writer of the state takes that row, so
// the marker the end of the setup stores is the one the next start reads.
SetupStateRow ReadSetupState(db::Database& db);

// The text of a field; Null and Empty are "".
std::string FieldText(const basic::Variant& value);
// Length in characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

int16_t WeightInPoundsFlag(const basic::Variant& wMeasure); // 0 for exactly "g"
int16_t LengthInInchesFlag(const basic::Variant& lMeasure); // 0 for exactly "cm"
int16_t FloorlyModeFlag(const basic::Variant& qx);          // 0 for QX = 0
// The first four characters are "GoTR", letter case as written.
bool IsTrainingRunWord(const basic::Variant& data);
// The setup mark: exactly "AlreadyDone". Nothing stored (Null or an empty
// text) and any other text mean that the first-run setup has not finished,
// for every program that asks.
bool IsSetupFinished(const basic::Variant& thigh);
// The mark of the setup state row (ReadSetupState); throws as it does.
bool IsSetupFinished(db::Database& db);
// A handheld folder is set when it names a folder that is there: an
// absolute path of any length. The shipped explanation ("Not set yet: ...")
// and a folder that has gone count as not set, so the chooser is offered.
bool IsFolderSet(std::string_view folder);

// True when the last settings row's name is still the shipped "Your Name".
bool IsNewUser(db::Database& db);

// Metric choices of the unit screen; each unchosen one stores the imperial
// word ("inch", "ounce", "f") in the first settings row.
struct UnitChoice {
    bool centimetres = false;
    bool kilograms = false;
    bool celsius = false;
};
void StoreUnits(db::Database& db, const UnitChoice& units);

// Sets the first settings row's route word ("" clears it).
void StoreRouteWord(db::Database& db, std::string_view word);

// Stores "AlreadyDone" on the setup state row. False, with nothing
// written, when the table has no row: the caller decides whether that is
// a failure (the setup's end) or nothing to mark (a nutrition screen's load).
bool MarkSetupFinished(db::Database& db);

} // namespace zuv::trainer

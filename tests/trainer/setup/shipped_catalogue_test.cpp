// The shipped catalogue as a beginner meets it: after the start weights of a
// modest bench press and squat, every exercise that offers pyramid sets gets
// three distinct, rising weights from the prescription, in either unit and
// whether the bar's own weight counts or not.
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support/installation_folder.h"
#include "trainer/records/training_tables.h"
#include "trainer/setup/start_weights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv::setup {
namespace {

class NoticesSeen : public training::PrescriptionNotices {
public:
    void rowNotPrescribed(const std::string& exercise, training::NotPrescribedReason) override
    {
        ADD_FAILURE() << exercise << " was not prescribed";
    }
    void raiseLoadAdvised(const std::string&) override {}
    void exerciseCount(int) override {}
};

struct Beginner {
    const char* bench;
    const char* squat;
    bool pounds;
};

TEST(ShippedCatalogue, APyramidsSetsDifferForABeginner)
{
    for (const Beginner& user : {Beginner{"40", "60", false}, Beginner{"90", "130", true}}) {
        test::InstallationFolder folder;
        db::Database db = db::Database::open(folder.file("temp.mdb"));
        WriteStartWeights(db, user.bench, user.squat, user.pounds);

        // Every exercise that offers the pyramid, on today's work list.
        db.execute("DELETE FROM \"11\"");
        db::Recordset catalogue = db.openRecordset("15");
        db::Recordset workList = db.openRecordset("11");
        std::vector<std::string> names;
        for (catalogue.moveFirst(); !catalogue.eof(); catalogue.moveNext()) {
            if (catalogue.field("PySet").numberOrZero() != 1)
                continue;
            names.push_back(catalogue.field("Tname").toString());
            workList.addNew();
            workList.setField("Tname", catalogue.field("Tname"));
            workList.setField("Weight", catalogue.field("MaxW"));
            workList.setField("MeasureW", catalogue.field("WMeasure"));
            workList.setField("Tmethod", basic::Variant("Pyramid"));
            workList.update();
        }
        ASSERT_GT(names.size(), 40u);

        db::Recordset setMethods = db.openRecordset("md");
        db::Recordset repetitionRows = db.openRecordset("14");
        const training::RepetitionTable repetitions = training::readRepetitionTable(repetitionRows);
        for (const auto base : {training::ApparatusBase::Counted, training::ApparatusBase::NotCounted}) {
            NoticesSeen notices;
            const std::vector<training::GymRowPrescription> prescribed = training::prescribeGymSets(
                workList, catalogue, setMethods, repetitions, training::PrescribingScreen::Other, notices, base);
            ASSERT_EQ(prescribed.size(), names.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                ASSERT_TRUE(prescribed[i].sets) << names[i];
                const auto& w = prescribed[i].sets->weights;
                EXPECT_TRUE(w[0] < w[1] && w[1] < w[2])
                    << names[i] << (user.pounds ? " (lb)" : " (kg)") << ": " << w[0] << "/" << w[1] << "/" << w[2];
            }
        }
    }
}

} // namespace
} // namespace zuv::setup

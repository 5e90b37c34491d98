// PalmDB, the handheld-database component: turns a table of a database file
// into a Palm database file for the handheld, and a Palm database file back
// into the table "PalmTemp". It never reads or writes the binary format: it
// writes or reads the text form and runs the dbtext converter, waiting for
// each run before it touches the converter's output or removes its input.
//
// Hosts set the five text properties and call a method; every outcome is
// shown to the user in a message box, and the method's result tells the
// host whether the work was done. Exchange files live in the private work
// folder and are removed after each run.
#pragma once

#include "platform/ui/message_boxes.h"

#include <filesystem>
#include <optional>
#include <string>

#if defined(ZUV_HANDHELDDB_BUILD)
#define ZUV_HANDHELDDB_EXPORT __attribute__((visibility("default")))
#else
#define ZUV_HANDHELDDB_EXPORT
#endif

namespace zuv::handheld {

class ZUV_HANDHELDDB_EXPORT PalmDB {
public:
    // `converter` is the dbtext program; when empty, the "dbtext" of the
    // installation folder (the current folder at the time of a run).
    explicit PalmDB(ui::MessageBoxes& messages, std::filesystem::path converter = {});

    // The properties hold what is set; setting one checks nothing.
    // Creator ID of the written Palm database, at most 4 characters.
    const std::string& CreatorID() const { return m_creatorId; }
    void setCreatorID(std::string value) { m_creatorId = std::move(value); }
    // The database file to export from, or to make "PalmTemp" in.
    const std::string& DataBaseName() const { return m_dataBaseName; }
    void setDataBaseName(std::string value) { m_dataBaseName = std::move(value); }
    // The table to export.
    const std::string& TableName() const { return m_tableName; }
    void setTableName(std::string value) { m_tableName = std::move(value); }
    // Export: the base name of the Palm database file written to the work
    // folder (at most 27 characters). Import: the path of the file to read.
    const std::string& PalmDBName() const { return m_palmDbName; }
    void setPalmDBName(std::string value) { m_palmDbName = std::move(value); }
    // Import: the file as the user knows it, when PalmDBName is a copy of
    // it in the work folder (a HotSync backup); the messages on what the
    // file holds name this one, and a failure to read the copy itself names
    // the copy. Empty: they name PalmDBName.
    const std::string& UserFileName() const { return m_userFileName; }
    void setUserFileName(std::string value) { m_userFileName = std::move(value); }
    // The field whose value leads every record; empty: the line number.
    const std::string& KeyFieldName() const { return m_keyFieldName; }
    void setKeyFieldName(std::string value) { m_keyFieldName = std::move(value); }

    // A failed run's box as the component says it: the cause and what to
    // do, and the details for whoever looks further.
    struct Failure {
        std::string said;
        std::string details;
    };
    // Whether a failed run shows its own box (as it does unless told
    // otherwise) or leaves its failure to the host, which says it with what
    // becomes of the host's own work in one box.
    void setShowsFailures(bool shows) { m_showsFailures = shows; }
    // The last run's failure, where it did not show it; empty after a run
    // that did its work.
    const std::optional<Failure>& LastFailure() const { return m_lastFailure; }

    // Exports TableName of DataBaseName as PalmDBName + ".pdb" in the work
    // folder. True when the file was written; on failure no such file is
    // left there, so a host never passes on a stale or empty one.
    bool Createdb();
    // Replaces "PalmTemp" of DataBaseName with the contents of the Palm
    // database file PalmDBName, after checking both are set.
    bool CreateTable();
    // The import itself, without the property checks.
    bool WriteToAccess();

private:
    std::filesystem::path converterPath() const;
    // Shows a failure, or keeps it for the host.
    void report(Failure failure);

    ui::MessageBoxes& m_messages;
    std::filesystem::path m_converter;
    std::string m_creatorId;
    std::string m_dataBaseName;
    std::string m_tableName;
    std::string m_palmDbName;
    std::string m_keyFieldName;
    std::string m_userFileName;
    bool m_showsFailures = true;
    std::optional<Failure> m_lastFailure;
};

} // namespace zuv::handheld

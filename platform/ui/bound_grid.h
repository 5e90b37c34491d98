// The bound grid: every row and field of a table or stored query in a grid,
// in the recordset's order. Edited cells are written to their row at once;
// an entry the field cannot take is refused with a message and the cell
// shows the stored value again. A read-only grid (or a query that cannot be
// edited) takes no edits.
#pragma once

#include "platform/db/database.h"

#include <QTableWidget>

#include <optional>
#include <string>

namespace zuv::ui {

class BoundGrid : public QTableWidget {
  Q_OBJECT

 public:
  explicit BoundGrid(QWidget* parent = nullptr);

  void open(db::Database& database, const std::string& recordSource);
  // Reads the rows again (rows others added appear).
  void refresh();
  void setReadOnly(bool readOnly);

 private:
  void cellEdited(QTableWidgetItem* item);

  std::optional<db::Recordset> recordset_;
  std::vector<std::string> fields_;
  bool readOnly_ = false;
  bool filling_ = false;
};

}  // namespace zuv::ui

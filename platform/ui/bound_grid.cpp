// Bound grid.
#include "platform/ui/bound_grid.h"

#include "platform/ui/data_control.h"
#include "platform/ui/inform_box.h"
#include "platform/ui/program_look.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

#include <QHeaderView>

namespace zuv::ui {

BoundGrid::BoundGrid(QWidget* parent) : QTableWidget(parent) {
  // Every item change reaches cellEdited, including the ones refresh makes while it fills the
  // grid; filling_ keeps those from being written back.
  connect(this, &QTableWidget::itemChanged, this, &BoundGrid::cellEdited);
}

void BoundGrid::open(db::Database& database, const std::string& recordSource) {
  // emplace replaces any recordset opened before.
  recordset_.emplace(database.openRecordset(recordSource));
  refresh();
}

void BoundGrid::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  setEditTriggers(readOnly_ ? QAbstractItemView::NoEditTriggers
                            : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
}

void BoundGrid::refresh() {
  if (!recordset_) return;
  db::Recordset& rs = *recordset_;
  rs.requery();
  fields_ = rs.fieldNames();
  filling_ = true;
  clear();
  setColumnCount(int(fields_.size()));
  QStringList headers;
  for (const std::string& f : fields_) headers << QString::fromStdString(f);
  setHorizontalHeaderLabels(headers);
  setRowCount(rs.recordCount());
  int row = 0;
  if (rs.recordCount() > 0) {
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++row) {
      // The rows the walk finds can outnumber recordCount, so the grid grows a row at a time, and
      // setRowCount(row) below trims it to the rows actually read.
      if (row >= rowCount()) setRowCount(row + 1);
      for (int c = 0; c < int(fields_.size()); ++c) {
        const basic::Variant value = rs.field(fields_[std::size_t(c)]);
        setItem(row, c, new QTableWidgetItem(value.isNull() ? QString() : QString::fromStdString(value.toString())));
      }
    }
  }
  setRowCount(row);
  // readOnly_ also takes in the recordset's updatability: once a refresh finds it not updatable,
  // the flag stays true until setReadOnly(false) is called.
  setReadOnly(readOnly_ || !rs.updatable());
  filling_ = false;
}

void BoundGrid::cellEdited(QTableWidgetItem* item) {
  if (filling_ || !recordset_ || readOnly_) return;
  db::Recordset& rs = *recordset_;
  const std::string& field = fields_[std::size_t(item->column())];
  try {
    rs.moveFirst();
    // Grid row i is reached as the i-th record from the first, which holds only while the
    // recordset keeps the order it had at the last refresh.
    for (int i = 0; i < item->row(); ++i) rs.moveNext();
    // The text is converted before edit begins, so an entry the field cannot take throws with no
    // edit to cancel.
    const basic::Variant value = boundEntryValue(item->text(), field, rs.fieldType(field));
    rs.edit();
    try {
      rs.setField(field, value);
      rs.update();
    } catch (...) {
      // The pending edit is dropped before the outer handler reports the error.
      rs.cancelUpdate();
      throw;
    }
  } catch (const std::exception& e) {
    QString message = QString::fromStdString(e.what());
    bool told = false;
    // The first hosted Screen up the parent chain shows the message; with none, the grid's own box
    // does.
    for (QWidget* w = parentWidget(); w != nullptr && !told; w = w->parentWidget()) {
      if (auto* screen = qobject_cast<Screen*>(w); screen != nullptr && screen->isHosted()) {
        screen->services().messages.inform(message, {}, BoxIcon::Critical);
        told = true;
      }
    }
    if (!told) InformBox(message, programTitle(), BoxIcon::Critical, this).exec();
  }
  // The cell shows what the row now holds (the stored form, or the old value).
  filling_ = true;
  // Reads the field of the current record (the edited row once the walk has finished); filling_
  // stops the setText below from calling cellEdited again.
  const basic::Variant stored = rs.field(field);
  item->setText(stored.isNull() ? QString() : QString::fromStdString(stored.toString()));
  filling_ = false;
}

}  // namespace zuv::ui

// Data control.
#include "platform/ui/data_control.h"

#include "platform/basic/dates.h"
#include "platform/ui/controls.h"
#include "platform/ui/inform_box.h"
#include "platform/ui/program_look.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QToolButton>

#include <stdexcept>

namespace zuv::ui {

// One bound control and its field. Only writable bindings are written back. changed is set by the
// control's change signal outside a fill and cleared by a fill, a save or a discard.
struct DataControl::Binding {
  QWidget* control;
  std::string field;
  bool writable;
  bool changed = false;
};

namespace {
// The field types whose entries boundEntryValue reads as a number.
bool isNumeric(db::FieldType type) {
  switch (type) {
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Single:
    case db::FieldType::Double:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Text and Memo keep the text exactly as typed, blanks and all. For any other type, a blank entry
// becomes null. Numbers are read in the C locale, so a decimal point is needed whatever the user's
// locale. Booleans are false only for "0" or "false" in any case, so "-1" or "yes" give true.
basic::Variant boundEntryValue(const QString& text, const std::string& field, db::FieldType type) {
  const QString trimmed = text.trimmed();
  if (type == db::FieldType::Text || type == db::FieldType::Memo) return basic::Variant(text.toStdString());
  if (trimmed.isEmpty()) return basic::Variant::null();
  if (isNumeric(type)) {
    bool ok = false;
    const double value = QLocale::c().toDouble(trimmed, &ok);
    if (ok) return basic::Variant(value);
  } else if (type == db::FieldType::Date) {
    if (const auto date = basic::ParseDateText(trimmed.toStdString())) return basic::Variant(*date);
  } else if (type == db::FieldType::Boolean) {
    return basic::Variant(trimmed != "0" && trimmed.compare("False", Qt::CaseInsensitive) != 0);
  }
  // Reached by a number that does not parse, a date ParseDateText refuses, or a field type none of
  // the branches handle.
  throw std::invalid_argument("\"" + text.toStdString() + "\" cannot be stored in the field " + field + ".");
}

// Each arrow button runs its move. An exception from validation, writing back or moving is
// reported, not let out of the click slot.
DataControl::DataControl(QWidget* parent) : UnloadAware(parent), caption_(new Label) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Makes a tool button whose click calls the given move through the pointer to member.
  auto button = [&](const char* text, bool (DataControl::*move)()) {
    auto* b = new QToolButton;
    b->setText(QString::fromUtf8(text));
    connect(b, &QToolButton::clicked, this, [this, move] {
      try {
        (this->*move)();
      } catch (const std::exception& e) {
        report(e);
      }
    });
    return b;
  };
  layout->addWidget(button("|◀", &DataControl::moveFirst));
  layout->addWidget(button("◀", &DataControl::movePrevious));
  caption_->setAlignment(Qt::AlignCenter);
  layout->addWidget(caption_, 1);
  layout->addWidget(button("▶", &DataControl::moveNext));
  layout->addWidget(button("▶|", &DataControl::moveLast));
}

DataControl::~DataControl() = default;

// Replaces any recordset opened before and fills every bound control from the new one's current
// row.
void DataControl::open(db::Database& database, const std::string& recordSource) {
  recordset_.emplace(database.openRecordset(recordSource));
  showCurrentRow();
}

// Every record operation goes through here, so using the control before open throws logic_error
// naming the control.
db::Recordset& DataControl::recordset() {
  if (!recordset_) throw std::logic_error("The data control " + objectName().toStdString() + " is not open");
  return *recordset_;
}

// Captions were centred by leading blanks; the control centres them, so the
// blanks are kept for the caption's readers but not drawn, where they would
// push the words out of the caption's room.
void DataControl::setCaption(const QString& caption) {
  captionText_ = caption;
  caption_->setText(caption.trimmed());
}
QString DataControl::caption() const { return captionText_; }

// The slot keeps the binding's index, not a reference, because later push_backs may move the
// vector's elements.
void DataControl::bind(QLineEdit* box, const std::string& field) {
  bindings_.push_back({box, field, true});
  const std::size_t index = bindings_.size() - 1;
  // filling_ stops showCurrentRow's own setText from counting as an edit.
  connect(box, &QLineEdit::textChanged, this, [this, index] {
    if (!filling_) bindings_[index].changed = true;
  });
  if (isOpen()) showCurrentRow();
}

// A plain label only shows its field: it has no change tracking and is never written back.
void DataControl::bind(QLabel* label, const std::string& field) {
  bindings_.push_back({label, field, false});
  if (isOpen()) showCurrentRow();
}

void DataControl::bindWritable(Label* label, const std::string& field) {
  bindings_.push_back({label, field, true});
  const std::size_t index = bindings_.size() - 1;
  connect(label, &Label::changed, this, [this, index] {
    if (!filling_) bindings_[index].changed = true;
  });
  if (isOpen()) showCurrentRow();
}

void DataControl::bind(QCheckBox* box, const std::string& field) {
  bindings_.push_back({box, field, true});
  const std::size_t index = bindings_.size() - 1;
  connect(box, &QCheckBox::toggled, this, [this, index] {
    if (!filling_) bindings_[index].changed = true;
  });
  if (isOpen()) showCurrentRow();
}

// With no current row (empty, BOF or EOF) every box and label is emptied and every check box
// unchecked. A check box is ticked for any non-null value other than zero.
void DataControl::showCurrentRow() {
  db::Recordset& rs = recordset();
  const bool onRow = rs.recordCount() > 0 && !rs.bof() && !rs.eof();
  filling_ = true;
  for (Binding& b : bindings_) {
    const basic::Variant value = onRow ? rs.field(b.field) : basic::Variant::null();
    const QString text = value.isNull() ? QString() : QString::fromStdString(value.toString());
    if (auto* box = qobject_cast<QLineEdit*>(b.control)) {
      box->setText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
      check->setChecked(!value.isNull() && value.toDouble() != 0);
    } else if (auto* label = qobject_cast<QLabel*>(b.control)) {
      // Through the label's own setText, so a label that reports changes does.
      if (auto* watched = qobject_cast<Label*>(label)) {
        watched->setText(text);
      } else {
        label->setText(text);
      }
    }
    // The control now shows the stored value, so nothing is pending for it.
    b.changed = false;
  }
  filling_ = false;
  // Emitted after every fill, including those from open and bind.
  emit repositioned();
}

bool DataControl::changed() const {
  for (const Binding& b : bindings_) {
    if (b.changed) return true;
  }
  return false;
}

// Writes nothing when there is no current row. Only writable bindings that changed are written.
void DataControl::writeBack() {
  db::Recordset& rs = recordset();
  if (rs.recordCount() == 0 || rs.bof() || rs.eof()) return;
  // Every value is converted first, so a refused entry changes nothing.
  std::vector<std::pair<std::string, basic::Variant>> values;
  for (const Binding& b : bindings_) {
    if (!b.writable || !b.changed) continue;
    if (auto* box = qobject_cast<QLineEdit*>(b.control)) {
      values.emplace_back(b.field, boundEntryValue(box->text(), b.field, rs.fieldType(b.field)));
    } else if (auto* check = qobject_cast<QCheckBox*>(b.control)) {
      values.emplace_back(b.field, basic::Variant(check->isChecked()));
    } else if (auto* label = qobject_cast<QLabel*>(b.control)) {
      values.emplace_back(b.field, boundEntryValue(label->text(), b.field, rs.fieldType(b.field)));
    }
  }
  // If a setField or update throws, cancelUpdate drops the edit and the exception goes on. The
  // changed flags stay set, so the entries remain pending.
  rs.edit();
  try {
    for (const auto& [field, value] : values) rs.setField(field, value);
    rs.update();
  } catch (...) {
    rs.cancelUpdate();
    throw;
  }
  // Cleared only after update succeeds.
  for (Binding& b : bindings_) b.changed = false;
}

// The validate handler gets the action and whether anything changed, and may cancel or choose to
// save. A cancel returns false and keeps the flags. Without save, the edits stop counting as
// changes, though the controls keep showing them until the next fill.
bool DataControl::validateAndSave(DataAction action) {
  Validation v{action, changed()};
  if (validate_) validate_(v);
  if (v.cancel) return false;
  if (v.save) {
    writeBack();
  } else {
    for (Binding& b : bindings_) b.changed = false;
  }
  return true;
}

// Validation runs before the move, so a cancel leaves the position and the controls as they are.
// An empty recordset returns false after validating.
bool DataControl::moveBy(DataAction action) {
  db::Recordset& rs = recordset();
  if (!validateAndSave(action)) return false;
  if (rs.recordCount() == 0) return false;
  switch (action) {
    case DataAction::MoveFirst:
      rs.moveFirst();
      break;
    case DataAction::MoveLast:
      rs.moveLast();
      break;
    case DataAction::MoveNext:
      rs.moveNext();
      // Moving past the last record stays on the last one, and before the first stays on the first
      // one.
      if (rs.eof()) rs.moveLast();
      break;
    case DataAction::MovePrevious:
      rs.movePrevious();
      if (rs.bof()) rs.moveFirst();
      break;
    // Any other action only refills the current row, which replaces unsaved text in the controls.
    default:
      break;
  }
  showCurrentRow();
  return true;
}

bool DataControl::moveFirst() { return moveBy(DataAction::MoveFirst); }
bool DataControl::movePrevious() { return moveBy(DataAction::MovePrevious); }
bool DataControl::moveNext() { return moveBy(DataAction::MoveNext); }
bool DataControl::moveLast() { return moveBy(DataAction::MoveLast); }
// Validates and saves without moving or refilling the controls.
bool DataControl::updateRecord() { return validateAndSave(DataAction::Update); }

// The result is discarded, so a cancel here only skips the save.
void DataControl::screenUnloading() {
  if (isOpen()) validateAndSave(DataAction::Unload);
}

// Goes to the failed_ handler if one is set. Otherwise it goes to the messages of the nearest
// hosted Screen among the ancestors, and failing that to a modal box under the program's title.
void DataControl::report(const std::exception& e) {
  if (failed_) {
    failed_(e);
    return;
  }
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* screen = qobject_cast<Screen*>(w); screen != nullptr && screen->isHosted()) {
      screen->services().messages.inform(QString::fromStdString(e.what()), {}, BoxIcon::Critical);
      return;
    }
  }
  InformBox(QString::fromStdString(e.what()), programTitle(), BoxIcon::Critical, this).exec();
}

}  // namespace zuv::ui

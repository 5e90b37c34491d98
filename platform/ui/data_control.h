// The data control: a recordset over a table or stored query with a
// navigator (first, previous, next, last and a caption), and controls bound
// to fields of the current row. Before every move it raises its validate
// event with the kind of move and whether bound entries changed; the handler
// may cancel the move or drop the changes. Changed entries are written to the
// row when the cursor moves and when the screen unloads. Code that moves the
// recordset itself calls showCurrentRow() afterwards.
#pragma once

#include "platform/db/database.h"
#include "platform/ui/unload_aware.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zuv::ui {

class Label;

// The kinds of action the validate event names, numbered as before.
enum class DataAction {
  MoveFirst = 1,
  MovePrevious = 2,
  MoveNext = 3,
  MoveLast = 4,
  AddNew = 5,
  Update = 6,
  Delete = 7,
  Find = 8,
  Close = 10,
  Unload = 11
};

struct Validation {
  DataAction action;
  bool save;            // bound entries changed; set false to drop them
  bool cancel = false;  // set true to stay on the row
};

// An entry as the value of a field of that type: text as it is, numbers and
// dates read from the text, an empty entry as no value. A text that is no
// value of the type is refused (std::invalid_argument naming both) instead
// of being stored as 0.
basic::Variant boundEntryValue(const QString& text, const std::string& field, db::FieldType type);

class DataControl : public UnloadAware {
  Q_OBJECT

 public:
  explicit DataControl(QWidget* parent = nullptr);
  ~DataControl() override;

  // Opens the recordset on its first row and shows it in the bound controls.
  void open(db::Database& database, const std::string& recordSource);
  bool isOpen() const { return recordset_.has_value(); }
  // The recordset, for code; a logic_error before open().
  db::Recordset& recordset();

  void setCaption(const QString& caption);
  QString caption() const;

  void bind(QLineEdit* box, const std::string& field);
  void bind(QLabel* label, const std::string& field);  // shown only, never written
  // A label whose caption the screen works out (a result from the entries,
  // a value shown cut): shown like any label, and written back like an
  // entry when its caption changed after the row was shown.
  void bindWritable(Label* label, const std::string& field);
  void bind(QCheckBox* box, const std::string& field);

  void setValidateHandler(std::function<void(Validation&)> handler) { validate_ = std::move(handler); }
  // Tells the user that a move of the navigator's own buttons failed; the
  // screen knows which file its entries go to and what to do, so it may
  // say so itself. Without one the failure is told as it was raised.
  void setFailureHandler(std::function<void(const std::exception&)> handler) { failed_ = std::move(handler); }

  // The navigator's moves. Each validates first, writes changed entries, and
  // stays on the last (first) row rather than passing the end. False when
  // the move was cancelled or there are no rows.
  bool moveFirst();
  bool movePrevious();
  bool moveNext();
  bool moveLast();
  // Writes changed entries to the current row now (validated as Update).
  bool updateRecord();
  // Fills the bound controls from the current row; entries count as unchanged.
  void showCurrentRow();

  void screenUnloading() override;

 signals:
  // After the bound controls show a new row.
  void repositioned();

 private:
  struct Binding;

  bool validateAndSave(DataAction action);
  bool moveBy(DataAction action);
  bool changed() const;
  void writeBack();
  void report(const std::exception& e);

  std::optional<db::Recordset> recordset_;
  std::vector<Binding> bindings_;
  std::function<void(Validation&)> validate_;
  std::function<void(const std::exception&)> failed_;
  QLabel* caption_;
  QString captionText_;
  bool filling_ = false;
};

}  // namespace zuv::ui

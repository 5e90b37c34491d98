// The entry-box behaviours the screens share, put on Qt line edits:
// - the key filters (key_filter_rule.h) with the box Enter moves to; a key
//   a box refuses, for what it is or because the box is full, is told in a
//   short note under the box ("lblKeyHint");
// - selecting a box's whole text when the user moves into it, after an
//   optional step of the screen's own (the intake screens draw their chart
//   first), or only while it reads 0; the focus coming back from another
//   window (a message box, a menu, another program) finds the box as the
//   user left it.
// Keys that insert nothing (arrows, Delete, Home, Tab) and the editing
// shortcuts (select all, copy, cut, undo) are not typed keys and pass
// untouched, as in any line edit. Text a box gets otherwise (a key
// that types several characters such as an emoji, an input method's commit,
// a paste by shortcut, menu or middle button, a drop) passes its filter
// whole or is refused whole with the note, so nothing the filter would not
// take reaches the box. A number dropped replaces the box's whole text,
// never joining the digits there into another number; a name takes what is
// pasted or dropped where the caret or the pointer puts it, blanks and all,
// held only to its length. A text the filter refuses is refused as it
// enters the box, and a text taken comes as a copy, so its source never
// deletes it.
#pragma once

#include "trainer/common/key_filter_rule.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace zuv::common {

// next may be null for the variants that never move the focus, or to keep
// the focus where it is. The filter holds what the user brings into the box
// to the box's length (LimitTyping).
void InstallDigitKeyFilter(QLineEdit* box, KeyFilterVariant variant, QWidget* next = nullptr);

// A box's length: how many characters the user may type, paste, drop or
// compose into it, never a cut of the text the program puts in (a page
// fill, a tick, a stored value shown again). Qt's own maximum length cuts
// both, and a count of 150 shown in a box of two would read, and be stored
// back, as 15: no box has one, and its key filter keeps this length.
void LimitTyping(QLineEdit* box, int characters);

// first runs before the text is selected, every time the user moves into
// the box.
void SelectAllOnFocus(QLineEdit* box, std::function<void()> first = {});

// Selects the text on focus only while the box reads 0, so what is typed
// replaces the 0 instead of joining it ("25" never becomes "250"); any
// other text keeps the caret where the click puts it.
void SelectZeroOnFocus(QLineEdit* box);

} // namespace zuv::common

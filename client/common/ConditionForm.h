// How a screen's condition dialog shows its items: each line an item of the stored conditions
// with its Japanese caption (and mnemonic), in the screen's tab order, edited by the control of
// its kind: a date control, a number or text field, or a choice of named values; the display
// items' dialog shows its switches as check boxes. A text item that is a code offers its
// master's reference window on F8. The items a form leaves out are carried with the conditions
// unseen.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nuvclient {

// The master a code item refers to: its reference window's kind (the master reader's) and the
// column of a chosen row that becomes the code; `when` the value of the item's choice that
// picks it (see ConditionFormItem::referenceBy).
struct ConditionReference {
  int32_t when = 0;
  int32_t kind = 0;
  std::string column;
};

struct ConditionFormItem {
  // kCheck: a switch (1 on, 0 off) in the dialog of the display items.
  enum class Kind { kNumber, kDate, kText, kChoice, kCheck };
  std::string key;
  std::string caption;
  Kind kind = Kind::kNumber;
  // kChoice: value and caption; the first is what the screen reads for a missing item.
  std::vector<std::pair<int32_t, std::string>> choices;
  // kText: the masters F8 refers to; with `referenceBy` (the key of a choice item of the form,
  // a range's item type) the one whose `when` is that choice's value, else the first.
  std::vector<ConditionReference> references;
  std::string referenceBy;
  // kCheck: the value of an item the stored ones lack (what the screen shows without it).
  int16_t initial = 0;
};

using ConditionForm = std::vector<ConditionFormItem>;

}  // namespace nuvclient

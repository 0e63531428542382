// How a screen's condition dialog shows its items: each line an item of the stored conditions
// with its Japanese caption (and mnemonic), in the screen's tab order, edited by the control of
// its kind: a date control, a number or text field, or a choice of named values. The items a
// form leaves out are carried with the conditions unseen.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace nuvclient {

struct ConditionFormItem {
  enum class Kind { kNumber, kDate, kText, kChoice };
  std::string key;
  std::string caption;
  Kind kind = Kind::kNumber;
  // kChoice: value and caption; the first is what the screen reads for a missing item.
  std::vector<std::pair<int32_t, std::string>> choices;
};

using ConditionForm = std::vector<ConditionFormItem>;

}  // namespace nuvclient

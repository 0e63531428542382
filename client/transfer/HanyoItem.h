// The record format of an import file (one ImportItem per column, built by the slip type for the
// file's data version) and the errors of one line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace transfer {

enum DataKind : int32_t { kKindText = 1, kKindNumeric = 2 };
enum InputRule : int32_t { kRuleRequired = 1, kRuleOptional = 2, kRuleOptionalChecked = 3 };

// The separator form of the screen setting "s_hanyomode".
enum SeparatorForm : int32_t {
  kFormComma = 0,
  kFormQuotedComma = 1,
  kFormTab = 2,
  kFormFixedWidth = 3,
};

struct ImportItem {
  // False: the column is not in this data version's file; it takes no field and stays empty.
  bool used = true;
  int32_t number = 0;
  std::string name;
  // Maximum width in single-byte units (a full-width character counts 2); in the fixed-width
  // form the exact field width.
  int32_t length = 0;
  int32_t kind = kKindText;
  int32_t rule = kRuleOptional;
  // 0 none, 1 slip number, 2 date, 3 date not after the last allowed date, 4 to 9 ranges.
  int32_t valueType = 0;
  bool minusAllowed = false;
  bool decimalsAllowed = false;
};

using ItemList = std::vector<ImportItem>;

// One error of a line; position 0 is the whole line.
struct LineError {
  int32_t position = 0;
  std::string name;
  std::string message;
};

using LineErrors = std::vector<LineError>;

}  // namespace transfer

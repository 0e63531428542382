// A slip type for the engine's tests: six columns, data version 1, its own rule on the remark.
#pragma once

#include <string>
#include <vector>

#include "client/transfer/HanyoBase.h"
#include "client/transfer/HanyoText.h"

namespace transfer_test {

// Describes a six-column slip type to the transfer code: BuildItemList states the columns through
// the helper here, CheckItemValue adds a rule of its own for one column, and GetSlipKey takes the
// slip number from the values of the line. Items are numbered from 1 and values_ is indexed from
// 0, so item 2 is values_[1].
inline transfer::ImportItem Item(int32_t number, std::string name, int32_t length, int32_t kind,
                                 int32_t rule, int32_t valueType, bool minus = false,
                                 bool decimals = false) {
  transfer::ImportItem item;
  item.number = number;
  item.name = std::move(name);
  item.length = length;
  item.kind = kind;
  item.rule = rule;
  item.valueType = valueType;
  item.minusAllowed = minus;
  item.decimalsAllowed = decimals;
  return item;
}

class TestSlipType : public transfer::CHanyoBase {
 public:
  TestSlipType() { sideId_ = "JX500"; }
  std::string GetProgramId() const override { return "J5240"; }
  std::string GetSlipTypeName() const override { return "受注伝票"; }
  int32_t GetDirection() const override { return 1; }
  void BuildItemList(int32_t& /*version*/, transfer::ItemList& items) override {
    using transfer::kKindNumeric;
    using transfer::kKindText;
    // The lengths match the widths that Line in TransferPassTest.cpp pads to; a change to one
    // needs the other.
    items = {Item(1, "データバージョン", 4, kKindNumeric, 1, 0),
             Item(2, "伝票番号", 8, kKindNumeric, 1, 1),
             Item(3, "伝票日付", 8, kKindNumeric, 2, 2),
             Item(4, "得意先名称ＡＢＣＤＥＦＧＨＩＪＫ", 20, kKindText, 2, 0),
             Item(5, "数量", 10, kKindNumeric, 2, 6, true, true),
             Item(6, "備考", 10, kKindText, 3, 0)};
  }
  bool CheckItemValue(std::string& value, const transfer::ImportItem& item,
                      std::string& error) override {
    if (item.number == 6 && value == "NG") {
      error = "備考が不正です";
      return false;
    }
    return true;
  }
  // A line with fewer than two values gets key 0 instead of a read past the end.
  int32_t GetSlipKey() override { return values_.size() > 1 ? transfer::StrToLong(values_[1]) : 0; }
  void GetDataVersions(std::vector<int32_t>& versions) override { versions.push_back(1); }
};

}  // namespace transfer_test

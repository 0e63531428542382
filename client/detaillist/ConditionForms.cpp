/*
 * Builds the list of input items the condition dialog shows, in the order they are pushed.
 * DetailConditionForm starts with the period and appends the grouping, the three ranges and the
 * slip-class switches, varying the parts by program id. The item keys are the link to the rest:
 * the condition records read the stored values back under the same names, so a key changed here
 * alone would make its record field read 0 or empty.
 */
#include "client/detaillist/ConditionForms.h"

#include <string>
#include <utility>
#include <vector>

namespace j6390 {
namespace {

using Kind = nuvclient::ConditionFormItem::Kind;
using Choices = std::vector<std::pair<int32_t, std::string>>;

// The slip classes a list shows, each a switch: an item the conditions lack shows its slips.
void AddSwitches(nuvclient::ConditionForm& form,
                 std::initializer_list<std::pair<const char*, const char*>> switches) {
  const Choices shown = {{1, "含める"}, {0, "含めない"}};
  for (const auto& [key, caption] : switches)
    form.push_back({key, std::string("伝区 ") + caption, Kind::kChoice, shown});
}

}  // namespace

// Only P6390 and P9470 are told apart; any other program id gets the sales form.
nuvclient::ConditionForm DetailConditionForm(std::string_view programId) {
  const bool purchase = programId == "P6390";
  const bool shipment = programId == "P9470";
  const std::string partner = purchase ? "仕入先" : "得意先";
  nuvclient::ConditionForm form = {
      {"sh_startdate", "集計期間(&D) 開始", Kind::kDate, {}},
      {"sh_enddate", "集計期間 終了", Kind::kDate, {}},
  };
  // Pushed at this point so that the slip numbers follow directly after the period.
  if (shipment) {
    form.push_back({"sh_denpstart", "伝票番号(&N) 開始", Kind::kNumber, {}});
    form.push_back({"sh_denpend", "伝票番号 終了", Kind::kNumber, {}});
  }
  // The numbers are the stored values that ReadListItems reads into gotoType. Renumbering one
  // would change the meaning of conditions already saved, whereas captions can change freely.
  form.push_back({"sh_goto_type",
                  "集計の単位(&G)",
                  Kind::kChoice,
                  {{0, "伝票順"},
                   {1, partner + "別"},
                   {2, "部門別"},
                   {3, "担当者別"},
                   {11, "商品別"},
                   {15, "日付別"}}});
  form.push_back({"sh_betumeisai_type",
                  "明細の表示(&B)",
                  Kind::kChoice,
                  {{0, "伝票ごと"}, {20, "商品ごとに分ける"}}});
  // These values pair with the first number of each entry in `masters`, so a new item needs a line
  // in both. Item 3 leads to the entry with 88 and SoshikiCode; item 1 depends on the list, 68 for
  // purchase and 67 otherwise. Item 0 has no entry.
  const Choices items = {{0, "指定しない"}, {1, partner},  {2, "商品"},
                         {3, "部門"},       {4, "担当者"}, {5, "倉庫"}};
  // F8 on a range's code: the reference window of the master its item names.
  const std::vector<nuvclient::ConditionReference> masters = {
      {1, purchase ? 68 : 67, purchase ? "NRmsmRcd" : "NTmsmTcd"},
      {2, 62, "NSmsmScd"},
      {3, 88, "SoshikiCode"},
      {4, 74, "EmployeeCode"},
      {5, 51, "NEmsCode"}};
  // With n = 2 the keys are sh_koumoku2_type, sh_hani2from_type and sh_hani2to_type, the names
  // that ReadListItems and kRangeKeys use. Both ends of a range name the same itemKey, so one
  // choice governs the two codes.
  for (int n = 1; n <= 3; ++n) {
    const std::string number = std::to_string(n);
    const std::string itemKey = "sh_koumoku" + number + "_type";
    const std::string mnemonic = n == 1 ? "(&1)" : n == 2 ? "(&2)" : "(&3)";
    form.push_back({itemKey, "範囲" + number + mnemonic + " 項目", Kind::kChoice, items});
    form.push_back({"sh_hani" + number + "from_type",
                    "範囲" + number + " 開始コード",
                    Kind::kText,
                    {},
                    masters,
                    itemKey});
    form.push_back({"sh_hani" + number + "to_type",
                    "範囲" + number + " 終了コード",
                    Kind::kText,
                    {},
                    masters,
                    itemKey});
  }
  // Purchase and sales share some keys, such as sh_dispcard, but not those for credit and cash.
  // The shipment list gets no switches.
  if (purchase) {
    AddSwitches(form, {{"sh_dispkakekai", "掛仕入"},
                       {"sh_dispcash", "現金"},
                       {"sh_dispcard", "カード"},
                       {"sh_dispothers", "その他"},
                       {"sh_dispinsideproject", "社内"},
                       {"sh_dispcontract", "契約"}});
  } else if (!shipment) {
    AddSwitches(form, {{"sh_dispkakeproceeds", "掛売上"},
                       {"sh_dispcashincome", "現金"},
                       {"sh_dispcard", "カード"},
                       {"sh_dispothers", "その他"},
                       {"sh_dispdummydelivery", "預り"},
                       {"sh_dispcontract", "契約"}});
  }
  return form;
}

}  // namespace j6390

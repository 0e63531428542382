// The neutral condition rows of the detail lists: every field a list reads, at sample values
// that each test changes row by row.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/querygen/reports/DetaileList/DetaileListFixture.h"

namespace qdetail_test {

// The sample condition: first key the customer (17), second the product (20), no range, the
// slip classes 0 and 1, condition class 1, all slips, no arrival filter, March 2024.
inline ConditionRow SalesRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Short("sh_goto_type", 17)
      .Short("sh_betumeisai_type", 20)
      .Short("sh_gettaxmeisai", 0)
      .Short("sh_regist_type", 1)
      .Short("sh_approvaltype", 0)
      .Short("sh_shipment", 0)
      .Short("sh_dispkakeproceeds", 1)
      .Short("sh_dispcashincome", 1);
  for (const char* off : {"sh_dispcard", "sh_dispothers", "sh_dispdummydelivery", "sh_dispcontract",
                          "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"})
    row.Short(off, 0);
  WithoutRanges(row);
  return row;
}

// The same condition for the purchase list, of account 1.
inline ConditionRow PurchaseRow() {
  ConditionRow row = SalesRow();
  row.Without("sh_shipment")
      .Without("sh_dispkakeproceeds")
      .Without("sh_dispcashincome")
      .Without("sh_dispdummydelivery")
      .Short("sh_dispkakekai", 1)
      .Short("sh_dispcash", 1)
      .Short("sh_dispinsideproject", 0)
      .Short("sh_goto_type", 18)
      .Short("sh_kmk", 1);
  return row;
}

inline constexpr const char* kKindSwitches[] = {
    "sh_dispcash",     "sh_dispcheck",  "sh_disppayment", "sh_dispnote",    "sh_dispsetoff",
    "sh_dispdiscount", "sh_dispothers", "sh_dispothers2", "sh_dispothers3",
};

// The sample: keys 22 (slip date) and 27 (summary text), range keys 19 and 23 without bounds,
// cash only, condition class 1, all slips, March 2024, no slip numbers, sorted by kind.
inline ConditionRow MoneyRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Long("sh_denpstart", 0)
      .Long("sh_denpend", 0)
      .Short("sh_goto_type", 22)
      .Short("sh_betu_type", 27)
      .Short("sh_approvaltype", 0)
      .Short("sh_regist_type", 1)
      .Short("sh_dispfukusyu", 0)
      .Short("sh_inmoneydisp", 0);
  for (const char* kind : kKindSwitches)
    row.Short(kind, 0);
  row.Short("sh_dispcash", 1);
  WithoutRanges(row, 2);
  row.Short("sh_koumoku1_type", 19).Short("sh_koumoku2_type", 23);
  return row;
}

// The sample: keys department (0) and product (20), range 1 on the product from 1000 to 1999,
// condition class 1, all slips, March 2024, no slip numbers.
inline ConditionRow ShipmentRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Long("sh_denpstart", 0)
      .Long("sh_denpend", 0)
      .Short("sh_goto_type", 0)
      .Short("sh_betumeisai_type", 20)
      .Short("sh_regist_type", 1)
      .Short("sh_approvaltype", 0);
  WithoutRanges(row);
  row.Short("sh_koumoku1_type", 20)
      .Text("sh_hani1from_type", "1000")
      .Text("sh_hani1to_type", "1999");
  return row;
}

// Every field at its neutral value: end date, no key (21), no range.
inline ConditionRow CustodyRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331).Short("sh_goto_type", 21);
  WithoutRanges(row);
  return row;
}

// Every field of a list 0 (numbers) or empty (the range bounds): `numbers` and the kinds and
// bounds of `ranges` ranges.
inline ConditionRow AllEmptyRow(std::initializer_list<const char*> numbers, int ranges) {
  ConditionRow row;
  for (const char* field : numbers)
    row.Short(field, 0);
  for (int n = 1; n <= ranges; ++n) {
    const std::string i = std::to_string(n);
    row.Short("sh_koumoku" + i + "_type", 0)
        .Text("sh_hani" + i + "from_type", "")
        .Text("sh_hani" + i + "to_type", "");
  }
  return row;
}

inline ConditionRow ReceiveEmptyRow() {
  return AllEmptyRow({"sh_enddate", "sh_startdate", "sh_denpstart", "sh_denpend", "sh_goto_type",
                      "sh_betumeisai_type", "sh_gettaxmeisai", "sh_regist_type", "sh_deliveryflg",
                      "sh_orderdispmode", "sh_approvaltype"},
                     3);
}

inline ConditionRow OrderEmptyRow() {
  ConditionRow row = ReceiveEmptyRow();
  row.Without("sh_gettaxmeisai")
      .Short("sh_kobetuorder", 0)
      .Short("sh_hikiateorder", 0)
      .Short("sh_zaikoorder", 0)
      .Short("sh_tehaiorder", 0);
  return row;
}

// Keys the receiving warehouse (35) and the product, one range on the shipping warehouse,
// condition classes 0 and 1, approved slips, March 2024, sorted by product first.
inline ConditionRow CrossRow() {
  ConditionRow row;
  row.Long("sh_enddate", 20240331)
      .Long("sh_startdate", 20240301)
      .Short("sh_goto_type", 35)
      .Short("sh_betu_type", 20)
      .Short("sh_regist_type", 0)
      .Short("sh_approvaltype", 1)
      .Short("sh_jyun_type", 32);
  WithoutRanges(row);
  row.Short("sh_koumoku1_type", 34).Text("sh_hani1from_type", "S1").Text("sh_hani1to_type", "S2");
  return row;
}

inline ConditionRow BillEmptyRow() {
  return AllEmptyRow({"sh_enddate", "sh_startdate", "sh_goto_type", "sh_betu_type", "sh_draftflg",
                      "sh_betumeisai_type"},
                     1)
      .Without("sh_koumoku1_type");
}

inline ConditionRow EstimateEmptyRow() {
  return AllEmptyRow({"sh_enddate", "sh_startdate", "sh_item_estimatezan", "sh_item_agreement",
                      "sh_item_cancel", "sh_betumeisai_type", "sh_goto_type", "sh_gettaxmeisai",
                      "sh_regist_type", "sh_denpstart", "sh_denpend", "sh_approvaltype"},
                     3);
}

inline ConditionRow ShipmentSlipEmptyRow() {
  return AllEmptyRow({"sh_enddate", "sh_startdate", "sh_denpstart", "sh_denpend", "sh_goto_type",
                      "sh_betumeisai_type", "sh_gettaxmeisai", "sh_regist_type", "sh_shipdispmode",
                      "sh_approvaltype"},
                     3);
}

inline ConditionRow TehaiEmptyRow() {
  return AllEmptyRow({"sh_betumeisai_type", "sh_enddate", "sh_goto_type", "sh_startdate"}, 3);
}

inline ConditionRow KanseiEmptyRow() {
  ConditionRow row =
      AllEmptyRow({"sh_betumeisai_type", "sh_enddate", "sh_goto_type", "sh_startdate"}, 3);
  row.Short("sh_betumeisai_type", 50);
  return row;
}

// The department key pair of the lists keyed on the slip's department, in the order of the
// statement's fill-in.
inline const std::vector<std::string> kDepartmentKeys = {
    "HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode",
    "HEAD_SOSHIKI_BMN.SoshikiOldID", "HEAD_SOSHIKI_BMN.SoshikiCode"};

}  // namespace qdetail_test

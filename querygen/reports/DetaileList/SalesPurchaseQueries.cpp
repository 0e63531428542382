/*
 * Builds the sales and purchase lists from one algorithm, MakeSlipDetailList, driven by the
 * constant records kSales and kPurchase. CNDfQCraftman collects the select list, filters, joins
 * and ranges into one statement with open slots, which ArchiveUnionOf turns into a current and an
 * archived half before the sort is added. Where the lists differ in structure and not just in
 * values, the record's sales flag decides: the arrival filter, the account test and the clause
 * that holds the line kinds.
 */
#include "querygen/reports/DetaileList/SalesPurchaseQueries.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::kSalesLineColumns;
using detail_list::kSalesStaffColumns;
using detail_list::ListKeys;

// The select lists; CurOldType's place stays "%s", which each half fills with its table names.
std::string SalesSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhDenku, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS "
         "NDfhLink1Code, " +
         std::string(kSalesStaffColumns) + "HEAD_NTMSM_CCD.NTmsmTcd AS NDfhCykCode, " +
         std::string(kSalesLineColumns);
}

// Unlike SalesSelect this names no NDfhCykCode, and kPurchaseJoins accordingly lacks the entry 38
// found in kSalesJoins. The party code comes from HEAD_NRMSM_RCD, but keeps the alias
// NDfhLink1Code.
std::string PurchaseSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhDenku, HEAD.NDfhKamoku, HEAD.NDfhYmd1, HEAD.NDfhDenno, "
         "HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code, " +
         std::string(kSalesStaffColumns) + std::string(kSalesLineColumns);
}

// NDfhID separates slips that share date, number and NDfhDenku, so their lines do not mix; NDfEda
// then orders the lines of one slip.
constexpr std::string_view kOrderWithDate =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhDenku, HEAD.NDfhID, "
    "DITL.NDfEda ";
constexpr std::string_view kOrderWithoutDate =
    "ORDER BY Key1Code, Key2Code, HEAD.NDfhDenno, HEAD.NDfhDenku, HEAD.NDfhID, DITL.NDfEda ";

// What sets the two lists apart; everything else is one algorithm.
struct SlipList {
  // Also picks the customer side and the select list, so it must agree with joins: the two select
  // lists name different party aliases.
  bool sales;
  int16_t slipKind;
  // The nine slip-class switches, in the order of the classes 0, 1, 2, 3, 5, 6, 4, 8, 9.
  std::array<std::string_view, 9> switches;
  // A view that owns nothing; it may point at the arrays below because they live as long as the
  // program.
  std::span<const int16_t> joins;
  // The key kind of the slip date under which the sort leaves the date out (it is Key1Code).
  int16_t dateKey;
};

constexpr int16_t kSalesJoins[] = {0, 36, 71, 72, 37, 38, 39, 48, 65, 66, 67};
constexpr int16_t kPurchaseJoins[] = {18, 36, 71, 72, 37, 39, 48, 65, 66, 67};

// The position of a switch name, not the name, decides its class. The fifth, sh_dispdummydelivery,
// stands for class 5 and the seventh, sh_dispothers2, for class 4; in kPurchase the fifth is
// sh_dispinsideproject.
constexpr SlipList kSales{
    true,
    50,
    {"sh_dispkakeproceeds", "sh_dispcashincome", "sh_dispcard", "sh_dispothers",
     "sh_dispdummydelivery", "sh_dispcontract", "sh_dispothers2", "sh_dispothers3",
     "sh_dispothers4"},
    kSalesJoins,
    22,
};

constexpr SlipList kPurchase{
    false,
    10,
    {"sh_dispkakekai", "sh_dispcash", "sh_dispcard", "sh_dispothers", "sh_dispinsideproject",
     "sh_dispcontract", "sh_dispothers2", "sh_dispothers3", "sh_dispothers4"},
    kPurchaseJoins,
    23,
};

// sh_shipment 1: slips on the arrival basis arrived within the window; 2: not yet arrived.
void AddArrivalFilter(CNDfQCraftman& q, const ConditionReader& condition) {
  // Any other value, 0 included, adds no filter, so slips on every basis stay in the list.
  switch (condition.ReadConditionNumber("sh_shipment")) {
    case 1: {
      q.AddShortInList(kConnectorAnd, "NDfhKijun", {1, 2});
      const int32_t to = condition.ReadConditionNumber("sh_shipmentto");
      const int32_t from = condition.ReadConditionNumber("sh_shipmentfrom");
      q.AddRange(kConnectorAnd, "NDfhYmd3", from, to);
      break;
    }
    case 2:
      q.AddShortInList(kConnectorAnd, "NDfhKijun", {1, 2});
      // A third date of 0 means that no arrival has been entered; the window fields are not read
      // in this case.
      q.AddCompare(kConnectorAnd, kOpEqual, "NDfhYmd3", 0);
      break;
    default:
      break;
  }
}

std::string MakeSlipDetailList(const SlipList& list, const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(list.sales ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(list.slipKind);

  // A switch counts as on whatever its value but 0, a 4-byte one too.
  std::array<int16_t, 9> switches{};
  for (size_t i = 0; i < switches.size(); ++i) {
    // Comparing before narrowing matters: 65536 cut to 16 bits would be 0 and turn the switch off,
    // while this test gives 1.
    switches[i] = condition.ReadConditionNumber(list.switches[i]) != 0 ? 1 : 0;
  }
  q.AddDenkuFlags(switches);

  const std::vector<int16_t> lineKinds =
      detail_list::ReadLineKinds(condition, {0, 1, 2, 3}, /*withTax=*/true);
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  const std::string select = list.sales ? SalesSelect(keys) : PurchaseSelect(keys);
  q.BuildSelectFrom(select, 0, ReadConditionClasses(condition, "sh_regist_type"));

  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  // The account test is unconditional, so a purchase list covers exactly one account. The line
  // kinds go into the ON clause here and into the WHERE clause for sales; over an inner join both
  // keep the same rows.
  if (!list.sales) {
    // The long compare: an account number is never cut to 16 bits.
    q.AddQualifiedCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhKamoku",
                          condition.ReadConditionNumber("sh_kmk"));
    q.AddQualifiedShortInList(kConnectorAnd, "DITL", "NDfMkbn", lineKinds);
  }
  detail_list::AddApproval(q, condition, "HEAD", "NDfhCheckDate");
  if (list.sales) {
    AddArrivalFilter(q, condition);
  }

  for (const int16_t entry : list.joins) {
    q.UseJoin(entry);
  }
  // Besides the two grouping keys, the three range keys need their masters joined before
  // AppendKeyRanges can test them.
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  if (list.sales) {
    detail_list::AppendLineKinds(q, "NDfMkbn", lineKinds);
  }
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  // The slots are filled in text order: the CurOldType value from the select list, then the header
  // and line tables. Another "%s" ahead of FROM would shift the table names into the wrong places.
  std::string text = ArchiveUnionOf(q.GetText(), {"1", "NDfh", "NDf"}, {"0", "OldNDfh", "OldNDf"});
  // The sort stands behind both halves and so orders the union as a whole. Date key 22 for sales
  // or 23 for purchases selects the form without the date.
  text.append(condition.ReadConditionLowShort("sh_goto_type") == list.dateKey ? kOrderWithoutDate
                                                                              : kOrderWithDate);
  return text;
}

}  // namespace

std::string MakeSalesDetailList(const ConditionReader& condition) {
  return MakeSlipDetailList(kSales, condition);
}

std::string MakePurchaseDetailList(const ConditionReader& condition) {
  return MakeSlipDetailList(kPurchase, condition);
}

}  // namespace qgen

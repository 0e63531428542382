/*
 * Builds the shipment list over the current and archived slip tables, using the same builder and
 * shared columns as the sales and purchase lists. MakeShipmentDetailList fixes the line kinds and
 * keys, lets CNDfQCraftman gather filters, joins and ranges, then doubles the text through
 * ArchiveUnionOf and sorts the result.
 */
#include "querygen/reports/DetaileList/ShipmentQuery.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::ListKeys;

// The select list; CurOldType's place stays "%s", which each half fills with its table names.
std::string ShipmentSelect(const ListKeys& k) {
  // The party code needs the customer join, entry 0 below. The shared line columns come last and
  // end the select list.
  return detail_list::KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD_NTMSM_TCD.NTmsmTcd AS NDfhLink1Code, " +
         std::string(detail_list::kSalesStaffColumns) + std::string(detail_list::kSalesLineColumns);
}

}  // namespace

std::string MakeShipmentDetailList(const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(1);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(30);

  // Lines of kind 4 stand apart from their product: left out when the second key is the product.
  std::vector<int16_t> lineKinds{0, 1, 2, 3};
  // The kinds are fixed here and not read from switches: the product as second key gives 0 to 3,
  // any other key gives 0 to 4.
  if (condition.ReadConditionLowShort("sh_betumeisai_type") != key::kProduct) {
    lineKinds.push_back(4);
  }
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(ShipmentSelect(keys), 0, ReadConditionClasses(condition, "sh_regist_type"));

  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  // The slip number window works alongside the date window, so a slip must satisfy both where both
  // are given.
  detail_list::AddWindow(q, condition, "HEAD", "NDfhDenno", "sh_denpstart", "sh_denpend");
  detail_list::AddApproval(q, condition, "HEAD", "NDfhCheckDate");

  detail_list::UseJoins(q, {0, 36, 71, 72, 37, 39, 48, 65, 66, 67});
  // The last three names are the range keys, whose masters must be joined before AppendKeyRanges
  // refers to them.
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  detail_list::AppendLineKinds(q, "NDfMkbn", lineKinds);
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  // The parentheses enclose both halves, so the sort appended after them applies to the whole
  // union and not to the archived half.
  std::string text = "( ";
  text.append(ArchiveUnionOf(q.GetText(), {"1", "NDfh", "NDf"}, {"0", "OldNDfh", "OldNDf"}));
  text.append(") ");
  // Grouped first by slip date, the date is Key1Code already.
  text.append(condition.ReadConditionLowShort("sh_goto_type") == key::kSlipDate
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NDfhDenno, HEAD.NDfhID, DITL.NDfEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhID, "
                    "DITL.NDfEda ");
  return text;
}

}  // namespace qgen

/*
 * Builds the query from text fragments that open and close each other's parentheses. The opening
 * text ends inside the sub-select that looks for the latest closing date; AppendStatements goes on
 * from there and pairs each party's due statement with its newest. AppendMasters closes that block
 * and opens the one of the party master, which the last text closes and joins. The calls must
 * therefore keep this order.
 */
#include "querygen/reports/Schedule/ScheduleQuery.h"

#include <string>
#include <vector>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/Schedule/ScheduleKeys.h"

namespace qgen {
namespace {

// The statements of each party: the one due in the period (the latest closing date among those
// due) beside the newest, in the switched methods.
void AppendStatements(CQCraftman& q, const ConditionReader& condition, int16_t statementKind,
                      int32_t endDate, const std::vector<int16_t>& methods) {
  // The statement due: the latest closing date among the party's statements due in the period.
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSST_SEL_BASE.NSstDkbn", statementKind);
  // The range stands inside the search for the latest closing date, so a later statement due
  // outside the period does not hide one due within it.
  q.AddRange(kConnectorAnd, "NSST_SEL_BASE.NSstKaibi",
             condition.ReadConditionNumber("sh_startdate"), endDate);
  // The newest statement: the latest closing date of all.
  q.Append(
      "GROUP BY NSST_SEL_BASE.NSstMstOldID ) ) ) NSST_FROMTO INNER JOIN\t( SELECT "
      "NSST_NEW_BASE.* FROM NSst NSST_NEW_BASE WHERE ( NSST_NEW_BASE.NSstTo = (SELECT MAX( "
      "NSST_NEW_SEL_BASE.NSstTo ) FROM NSst NSST_NEW_SEL_BASE WHERE ( "
      "NSST_NEW_SEL_BASE.NSstMstOldID = NSST_NEW_BASE.NSstMstOldID ) ");
  // No period limits this search, so the newest statement can be the due one itself or one due
  // after the period.
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSST_NEW_SEL_BASE.NSstDkbn", statementKind);
  q.Append(
      "GROUP BY NSST_NEW_SEL_BASE.NSstMstOldID ) ) ) NSST_NEW ON  ( NSST_NEW.NSstMstOldID = "
      "NSST_FROMTO.NSstMstOldID ) WHERE ");
  // The sub-selects match their rows on party and closing date alone, so a statement of the other
  // kind, or one due outside the period, could come through if it has the same closing date. Kind
  // and period are therefore tested again on the rows themselves.
  q.AddShortCompare(kConnectorNone, kOpEqual, "NSST_FROMTO.NSstDkbn", statementKind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NSST_NEW.NSstDkbn", statementKind);
  q.AddRange(kConnectorAnd, "NSST_FROMTO.NSstKaibi", condition.ReadConditionNumber("sh_startdate"),
             endDate);
  // The methods are tested after the due statement is chosen. With two statements due, one closing
  // at 10 by method 0 and one at 20 by method 3, and just method 0 switched on, the party is left
  // out rather than shown with the older one.
  q.AddShortInList(kConnectorAnd, "NSST_FROMTO.NSstKai", methods);
}

// The parties valid at the end date, with their two keys; key 1's code range stands inside the
// master's sub-select, key 2 has none.
void AppendMasters(CQCraftman& q, const ConditionReader& condition, int16_t statementKind,
                   int32_t endDate) {
  q.Append(") NSST INNER JOIN\t( SELECT ");
  const auto key1 = condition.ReadConditionLowShort("sh_koumoku1_type");
  CheckScheduleKey("sh_koumoku1_type", key1, statementKind);
  const std::string key1Code = AddScheduleKeyColumns(q, 1, key1);
  const auto key2 = condition.ReadConditionLowShort("sh_koumoku2_type");
  CheckScheduleKey("sh_koumoku2_type", key2, statementKind);
  AddScheduleKeyColumns(q, 2, key2);
  if (statementKind == side::kCustomers) {
    // Both sides give their columns the same Mst names, so the outer text serves NTmsm and NRmsm
    // alike.
    q.Append(
        "MST_BASE.NTmsmTcdID AS MstID, MST_BASE.NTmsmOldID AS MstOldID, MST_BASE.NTmsmTcd AS "
        "MstCode, MST_BASE.NTmsmShortName AS MstShortName, MST_BASE.NTmsmStartDate AS "
        "MstStartDate, MST_BASE.NTmsmEndDate AS MstEndDate FROM NTmsm MST_BASE ");
  } else if (statementKind == side::kSuppliers) {
    q.Append(
        "MST_BASE.NRmsmRcdID AS MstID, MST_BASE.NRmsmOldID AS MstOldID, MST_BASE.NRmsmRcd AS "
        "MstCode, MST_BASE.NRmsmShortName AS MstShortName, MST_BASE.NRmsmStartDate AS "
        "MstStartDate, MST_BASE.NRmsmEndDate AS MstEndDate FROM NRmsm MST_BASE ");
  }
  AddScheduleKeyJoin(q, 1, key1, statementKind, endDate);
  // The last argument matters only when key 2 is of kind 3 as well; for other kinds the flag has
  // no effect.
  AddScheduleKeyJoin(q, 2, key2, statementKind, endDate, key1 == 3);
  auto [from, to] = condition.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  // The WHERE has to come after the joins of both keys, which belong to the FROM clause.
  q.AddTextRange(kConnectorWhere, key1Code, from, to);
}

}  // namespace

std::string MakeScheduleQuery(const ConditionReader& condition, int16_t statementKind) {
  // Without a side the master sub-select has no columns.
  if (statementKind != side::kCustomers && statementKind != side::kSuppliers) {
    ThrowInvalidArgument(CQCraftman::Format(
        "statement kind %d is neither 2 (customers) nor 0 (suppliers)", int32_t{statementKind}));
  }
  const int32_t endDate = condition.ReadConditionNumber("sh_enddate");
  // The collection or payment methods (NSstKai) whose switch is on, in switch order.
  static constexpr CodeSwitch kMethods[] = {{"sh_dispcash", 0},
                                            {"sh_disppayment", 2},
                                            {"sh_dispsetoff", 4},
                                            {"sh_dispcheck", 1},
                                            {"sh_dispnote", 3}};
  // With sh_dispcash and sh_dispnote on, the list is 0, 3.
  const std::vector<int16_t> methods = ReadSwitchedCodes(condition, kMethods);

  CQCraftman q;
  q.Append(
      "SELECT MST.Key1Code, MST.Key1ID, MST.Key1OldID, MST.Key2Code, MST.Key2ID, "
      "MST.Key2OldID, NSST.NSstID, NSST.NSstKaibi, MST.MstID, MST.MstOldID, MST.MstCode, "
      "MST.MstShortName, NSST.NSstTo, NSST.NSstUri, NSST.NSstKai, NSST.NSstKaih, NSST.NSstSei, "
      "NSST.NSstNyu, NSST.NSstGonyu, NSST.NSstIDNew, NSST.NSstKaibiNew, NSST.NSstToNew, "
      "NSST.NSstUriNew, NSST.NSstKaiNew, NSST.NSstKaihNew, NSST.NSstSeiNew, NSST.NSstNyuNew, "
      "NSST.NSstGonyuNew FROM ( SELECT NSST_FROMTO.NSstID, NSST_FROMTO.NSstKaibi, "
      "NSST_FROMTO.NSstMstOldID, NSST_FROMTO.NSstTo, NSST_FROMTO.NSstUri, NSST_FROMTO.NSstKai, "
      "NSST_FROMTO.NSstKaih, NSST_FROMTO.NSstSei, NSST_FROMTO.NSstNyu, NSST_FROMTO.NSstGonyu, "
      "NSST_NEW.NSstID AS NSstIDNew, NSST_NEW.NSstKaibi AS NSstKaibiNew, NSST_NEW.NSstMstOldID "
      "AS NSstMstOldIDNew, NSST_NEW.NSstTo AS NSstToNew, NSST_NEW.NSstUri AS NSstUriNew, "
      "NSST_NEW.NSstKai AS NSstKaiNew, NSST_NEW.NSstKaih AS NSstKaihNew, NSST_NEW.NSstSei AS "
      "NSstSeiNew, NSST_NEW.NSstNyu AS NSstNyuNew, NSST_NEW.NSstGonyu AS NSstGonyuNew FROM "
      "(SELECT NSST_BASE.* FROM NSst NSST_BASE WHERE ( NSST_BASE.NSstTo = (SELECT MAX( "
      "NSST_SEL_BASE.NSstTo ) FROM NSst NSST_SEL_BASE WHERE ( NSST_SEL_BASE.NSstMstOldID = "
      "NSST_BASE.NSstMstOldID ) ");
  AppendStatements(q, condition, statementKind, endDate, methods);
  AppendMasters(q, condition, statementKind, endDate);
  // Master rows with the same MstOldID can cover different spans of time; this test takes the one
  // valid at the end date. A span that ends on that very date is already out, and one that starts
  // on it is in.
  q.AddConditionFormat(
      kConnectorNone,
      ") MST ON  ( MST.MstOldID = NSST.NSstMstOldID ) AND ( MST.MstStartDate <= %ld AND %ld < "
      "MST.MstEndDate ) ",
      endDate, endDate);
  // The code of an unused key is NULL in each row, so the sort passes on to the next column.
  q.Append("ORDER BY Key1Code, Key2Code, NSstKaibi, MstCode ");
  return q.GetText();
}

}  // namespace qgen

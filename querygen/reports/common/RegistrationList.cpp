/*
 * Builds the SQL pieces of a registration list, in which one master is fixed and the masters of
 * the other kind are listed. Filters and list state come in through condition readers. The master
 * select is put together from class joins, an optional name join and range conditions, while the
 * rows select is dated and tied to the fixed master. The two are then joined as derived tables,
 * and sh_direction governs both the row limit and the page order, which therefore have to be built
 * from the same state.
 */
#include "querygen/reports/common/RegistrationList.h"

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/PartyMasters.h"

namespace qgen {

// The text starts with AND, so it has to follow a WHERE clause that already holds a condition. The
// class columns name NEms aliases that MakeClassJoins writes only for a class with a bound. Both
// read the same SH_Kbn fields, and if their tests drift apart a condition can name an alias that
// was not joined.
std::string BuildRangeCondition(const ConditionReader& filters, const RangeColumns& columns) {
  std::string codeEnd = filters.ReadConditionText("SH_Code_End");
  std::string codeStart = filters.ReadConditionText("SH_Code_Start");
  std::string name = filters.ReadConditionText("SH_Mei");
  std::string classEnd[3];
  std::string classStart[3];
  // The fields count from 1 and the arrays from 0: k = 0 reads SH_Kbn1_End and SH_Kbn1_Start.
  for (int k = 0; k < 3; ++k) {
    classEnd[k] = filters.ReadConditionText(CQCraftman::Format("SH_Kbn%d_End", k + 1));
    classStart[k] = filters.ReadConditionText(CQCraftman::Format("SH_Kbn%d_Start", k + 1));
  }
  CQCraftman q;
  q.AddTextRange(kConnectorAnd, columns.code, codeStart, codeEnd);
  q.AddTextCompare(kConnectorAnd, kOpContains, columns.name, name);
  for (int k = 0; k < 3; ++k)
    q.AddTextRange(kConnectorAnd, columns.classes[k], classStart[k], classEnd[k]);
  return q.GetText();
}

// A fixed kind that is neither own.kind nor the supplier is treated as a customer. With alias
// KAKE, prefix Kake and a fixed supplier, the join is NRmsm KAKE_NRMSM on KAKE_NRMSM.NRmsmOldID =
// KAKE.KakeNTmsmOldID: the rows' NTmsmOldID column holds the supplier's id too, and the Dkbn test
// against side tells the two apart.
void AppendFixedMasterRows(std::string& text, const RowsTable& rows, const OwnMaster& own,
                           int16_t fixedKind, int32_t side, int32_t date, int32_t fixed) {
  const std::string_view a = rows.alias;
  const std::string_view p = rows.prefix;
  const bool supplier = fixedKind == key::kSupplier;
  const std::string_view partner = supplier ? "NRmsm" : "NTmsm";
  const std::string partnerAlias = CQCraftman::Format("%s_%s", a, supplier ? "NRMSM" : "NTMSM");
  if (fixedKind == own.kind) {
    text += own.join;
  } else {
    AppendFormat(text,
                 "INNER JOIN %s %s ON  ( %s.%sOldID = %s.%sNTmsmOldID ) "
                 "AND ( %s.%sStartDate <= %ld AND %ld < %s.%sEndDate ) ",
                 partner, partnerAlias, partnerAlias, partner, a, p, partnerAlias, partner, date,
                 date, partnerAlias, partner);
  }
  // Start dates are inclusive and end dates exclusive, so a row whose end equals the date is out.
  // The trailing AND leaves the clause open for the OldID condition below, which must follow in
  // either case.
  AppendFormat(text,
               "WHERE ( %s.%sDkbn = %d ) "
               "AND ( %s.%sStartDate <= %ld AND %ld < %s.%sEndDate ) "
               "AND ( %s.%sRealStartDate <= %ld AND %ld < %s.%sRealEndDate ) "
               "AND\t",
               a, p, side, a, p, date, date, a, p, a, p, date, date, a, p);
  if (fixedKind == own.kind)
    AppendFormat(text, "( %s = %ld ) ", own.oldIdColumn, fixed);
  else
    AppendFormat(text, "( %s.%sOldID = %ld ) ", partnerAlias, partner, fixed);
}

std::string MakeClassJoins(const ConditionReader& filters, int32_t date, std::string_view prefix,
                           std::string_view keyPrefix) {
  std::string text;
  for (int k = 1; k <= 3; ++k) {
    std::string end = filters.ReadConditionText(CQCraftman::Format("SH_Kbn%d_End", k));
    std::string start = filters.ReadConditionText(CQCraftman::Format("SH_Kbn%d_Start", k));
    // The join is an inner one: written for a class without bounds, it would drop the masters that
    // have no such class valid at the date.
    if (CQCraftman::AreBothBlank(&end, &start) != 0)
      continue;
    // With prefix NTMSM_NEMS_TKBN and keyPrefix NTMSM.NTmsmNEmsT, k = 2 gives the alias
    // NTMSM_NEMS_TKBN2 and the key NTMSM.NTmsmNEmsT2OldID.
    const std::string alias = CQCraftman::Format("%s%d", prefix, k);
    const std::string key = CQCraftman::Format("%s%dOldID", keyPrefix, k);
    AppendFormat(text,
                 "INNER JOIN NEms %s ON  ( %s.NEmsOldID = %s ) AND ( %s.NEmsStartDate <= %ld AND "
                 "%ld < %s.NEmsEndDate ) ",
                 alias, alias, key, alias, date, date, alias);
  }
  return text;
}

// The joins must all stand before WHERE, and WHERE before the range conditions, whose text begins
// with AND. The aliases built here from the table name and the prefixes are repeated as literals
// in the column lists given to BuildRangeCondition, so they have to be changed together.
std::string MakePartnerMasterList(const ConditionReader& filters, int32_t date, bool customer,
                                  std::string_view columns, bool nameJoinAlways) {
  const std::string_view table = customer ? "NTMSM" : "NRMSM";
  std::string text(columns);
  AppendFormat(text, "FROM %s %s ", PartyMasterOf(customer).table, table);
  text += customer ? MakeClassJoins(filters, date, "NTMSM_NEMS_TKBN", "NTMSM.NTmsmNEmsT")
                   : MakeClassJoins(filters, date, "NRMSM_NEMS_RKBN", "NRMSM.NRmsmNEmsR");
  bool nameJoin = nameJoinAlways;
  // The name condition reads the MATCH alias, so a set SH_Mei needs this join even when the caller
  // does not ask for it. Being inner, the join also drops a master without a name record valid at
  // the date.
  if (!nameJoin) {
    std::string name = filters.ReadConditionText("SH_Mei");
    nameJoin = CQCraftman::IsBlankText(&name) == 0;
  }
  if (nameJoin) {
    const std::string_view m = PartyMasterOf(customer).table;
    AppendFormat(text,
                 "INNER JOIN Hojo1 %s_HOJO1 ON  ( %sOldID = Hojo1MasterOldID ) AND ( %sGroupCode = "
                 "Hojo1H1GroupCode ) "
                 "INNER JOIN Match %s_MATCH ON  ( Hojo1MatchOldID = MatchOldID )  AND ( "
                 "MatchStartDate <= %ld AND MatchEndDate > %ld ) ",
                 table, m, m, table, date, date);
  }
  if (customer) {
    AppendFormat(text,
                 "WHERE ( NTMSM.NTmsmMkbn < 2 ) "
                 "AND ( NTMSM.NTmsmStartDate <= %ld AND %ld < NTMSM.NTmsmEndDate) "
                 "AND ( NTMSM.NTmsmRealStartDate <= %ld AND %ld < NTMSM.NTmsmRealEndDate ) ",
                 date, date, date, date);
    text += BuildRangeCondition(filters, {"NTMSM.NTmsmTcd",
                                          "NTMSM_MATCH.MatchPersonLastName",
                                          {"NTMSM_NEMS_TKBN1.NEmsCode", "NTMSM_NEMS_TKBN2.NEmsCode",
                                           "NTMSM_NEMS_TKBN3.NEmsCode"}});
  } else {
    AppendFormat(text,
                 "WHERE ( NRMSM.NRmsmStartDate <= %ld AND %ld < NRMSM.NRmsmEndDate) "
                 "AND ( NRMSM.NRmsmRealStartDate <= %ld AND %ld < NRMSM.NRmsmRealEndDate ) ",
                 date, date, date, date);
    text += BuildRangeCondition(filters, {"NRMSM.NRmsmRcd",
                                          "NRMSM_MATCH.MatchPersonLastName",
                                          {"NRMSM_NEMS_RKBN1.NEmsCode", "NRMSM_NEMS_RKBN2.NEmsCode",
                                           "NRMSM_NEMS_RKBN3.NEmsCode"}});
  }
  return text;
}

ListSide ReadListSide(const ConditionReader& state) {
  const int32_t date = state.ReadConditionNumber("sh_stddate");
  const int32_t side = state.ReadConditionNumber("sh_dkbn");
  if (side != 0 && side != 2)
    ThrowNoList("sh_dkbn", side);
  return {date, side};
}

// With switch 1 and sh_mstoldid 57, a listed partner gives partner JYUN.KeyOldID and other 57; if
// the partner is the fixed one, the two change places. Neither text reads BETU, whose columns are
// null for a listed master without a row.
ListedOldIds ChooseListedOldIds(const ConditionReader& filters, const ConditionReader& state,
                                std::string_view joinField, bool partnerListed,
                                std::string_view rowPartnerColumn,
                                std::string_view rowOtherColumn) {
  const int32_t join = filters.ReadConditionNumber(joinField);
  if (join == 1) {
    const std::string fixed = CQCraftman::Format("%ld", state.ReadConditionNumber("sh_mstoldid"));
    if (partnerListed)
      return {true, "JYUN.KeyOldID", fixed};
    return {true, fixed, "JYUN.KeyOldID"};
  }
  if (join == 0)
    return {false, std::string(rowPartnerColumn), std::string(rowOtherColumn)};
  ThrowNoList(joinField, join);
}

// The text before this call must already end in the opening bracket of the first derived table,
// since only its closing bracket is written here. Both selects have to expose a KeyOldID column.
void AppendDerivedTables(CQCraftman& q, bool everyMaster, const std::string& masters,
                         const std::string& rows) {
  // A left outer join keeps its left table whole, so the masters have to stand first in this
  // branch.
  if (everyMaster) {
    q.Append(masters);
    q.Append(") JYUN LEFT OUTER JOIN (");
    q.Append(rows);
    q.Append(") BETU ON\t( JYUN.KeyOldID = BETU.KeyOldID ) ");
  } else {
    q.Append(rows);
    q.Append(") BETU INNER JOIN (");
    q.Append(masters);
    q.Append(") JYUN ON\t( JYUN.KeyOldID = BETU.KeyOldID ) ");
  }
}

// The count is read only for a page, so a negative sh_maxcount does not matter to direction 0. The
// text belongs right after SELECT, and TOP picks its rows by the ORDER BY that AddPageAndOrder
// writes.
std::string RowLimit(const ConditionReader& state) {
  const int32_t direction = state.ReadConditionNumber("sh_direction");
  if (direction < 1 || direction > 7)
    return {};
  const int32_t count = state.ReadConditionNumber("sh_maxcount");
  if (count < 0)
    ThrowInvalidArgument(CQCraftman::Format("sh_maxcount %ld is no row count", count));
  return CQCraftman::Format("TOP %ld ", count);
}

// The page start opens the outer select's WHERE clause, so this comes after the derived tables. A
// direction outside 0 to 7 adds neither a page start nor an order.
void AddPageAndOrder(CQCraftman& q, const ConditionReader& state, std::string_view codeColumn) {
  struct Direction {
    int32_t op;  // -1: no page start
    std::string_view order;
  };
  // The index is sh_direction. DESC makes TOP take the rows nearest the base code: with codes 10,
  // 20, 30 and 40, base 40 and count 2, direction 2 gives 30 then 20, where ASC would give 10 and
  // 20.
  static constexpr Direction kDirections[] = {
      {-1, "ASC"},               // 0 the whole list
      {kOpEqual, "ASC"},         // 1 the row of the base code
      {kOpLess, "DESC"},         // 2 the page before it
      {kOpGreater, "ASC"},       // 3 the page after it
      {kOpLessEqual, "DESC"},    // 4 the page ending at it
      {kOpGreaterEqual, "ASC"},  // 5 the page starting at it
      {-1, "ASC"},               // 6 the first page
      {-1, "DESC"},              // 7 the last page, in reverse order
  };
  const int32_t direction = state.ReadConditionNumber("sh_direction");
  // This test also keeps the table lookup below within its eight entries.
  if (direction < 0 || direction > 7)
    return;
  const Direction& d = kDirections[direction];
  if (d.op >= 0) {
    std::string base = state.ReadConditionText("sh_fromcode");
    q.AddTextCompare(kConnectorWhere, d.op, codeColumn, base);
  }
  q.AddConditionFormat(kConnectorNone, "ORDER BY %s %s ", codeColumn, d.order);
}

// A side of 1, for example, gives the message "sh_dkbn 1 chooses no list".
void ThrowNoList(std::string_view why, int32_t value) {
  ThrowInvalidArgument(CQCraftman::Format("%s %d chooses no list", why, value));
}

}  // namespace qgen

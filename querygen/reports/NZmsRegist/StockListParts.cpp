/*
 * Appends the shared pieces of a stock list statement to the caller's CQCraftman, so the text
 * grows in the order of the calls. The head stores the reference date in the builder and leaves a
 * bracket open after the join. The caller fills that bracket with its sub-select, optionally with
 * a page start, and closes it before the supplier joins, the filters and the order follow in that
 * sequence.
 */
#include "querygen/reports/NZmsRegist/StockListParts.h"

#include <string>

namespace qgen {

void AddStockListHead(CQCraftman& q, int32_t bRecord, const ConditionReader& condition,
                      std::string_view columns) {
  q.SetStdDate(condition.ReadConditionNumber("sh_stddate"));
  if (bRecord == 0) {
    q.Append("SELECT COUNT( * ) AS RecordCount ");
  } else {
    const int32_t rowLimit = condition.ReadConditionNumber("sh_getcount");
    // A limit of 50 gives "SELECT TOP 50 "; 0 or a negative limit leaves the list uncut.
    const std::string top = rowLimit > 0 ? CQCraftman::Format("TOP %d", rowLimit) : std::string();
    q.AddConditionFormat(kConnectorNone, "SELECT %s ", top);
    q.Append(columns);
  }
  const bool everyMasterRow = condition.ReadConditionNumber("sh_allrecord") == 1;
  q.AddConditionFormat(kConnectorNone, "FROM NZms %s ( ",
                       std::string_view(everyMasterRow ? "RIGHT OUTER JOIN " : "INNER JOIN "));
}

void AddCarriedOverJoin(CQCraftman& q, const ConditionReader& condition) {
  q.AddJoin(kLeftOuterJoin, "NZkur", "", "", "");
  // Kind and date belong to the ON clause, so a stock row without a carried-over row stays, with
  // NULL in those columns. In a WHERE clause they would drop it.
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NZkurDkbn", 1);
  q.AddCompare(kConnectorAnd, kOpEqual, "NZkurDate",
               condition.ReadConditionNumber("sh_transferday"));
}

void AddPageStart(CQCraftman& q, const ConditionReader& condition, std::string_view codeColumn) {
  const bool inclusive = condition.ReadConditionNumber("sh_baseinner") == 1;
  const bool ascending = condition.ReadConditionNumber("sh_dispranking") == 0;
  std::string baseCode = condition.ReadConditionText("sh_basecode");
  // Ascending gives >= with sh_baseinner 1 and > without it; descending gives <= and <, because
  // the page then runs down from the base code.
  const int32_t op =
      inclusive ? (ascending ? kOpGreaterEqual : kOpLessEqual) : (ascending ? kOpGreater : kOpLess);
  q.AddTextCompare(kConnectorAnd, op, codeColumn, baseCode);
}

void AddSupplierJoins(CQCraftman& q, const ConditionReader& condition) {
  std::string from = condition.ReadConditionText("sh_shiirefrom");
  std::string to = condition.ReadConditionText("sh_shiireto");
  const std::string range = CQCraftman::MakeTextRange("NRmsmRcd", from, to);
  if (!range.empty()) {
    // A range on the supplier code cannot hold for a row without a supplier, so such rows leave
    // the list here; the outer join below keeps them.
    q.AddJoin(kInnerJoin, "NRmsm", "", "", "NZmsNRmsmOldID");
    q.AddCondition(kConnectorAnd, range);
  } else {
    q.AddJoin(kLeftOuterJoin, "NRmsm", "", "", "NZmsNRmsmOldID");
  }
  q.AddJoin(kLeftOuterJoin, "NRMS_HOJO1", "", "", "NRmsmOldID");
  q.AddJoin(kLeftOuterJoin, "Match", "", "", "Hojo1MatchOldID");
}

void AddStockFilters(CQCraftman& q, const ConditionReader& condition) {
  std::string from = condition.ReadConditionText("sh_locationfrom");
  std::string to = condition.ReadConditionText("sh_locationto");
  const std::string location = CQCraftman::MakeTextRange("NZmsLocno", from, to);
  // The master sub-selects wrote their own WHERE without the builder's flag: these conditions
  // open the outer query's WHERE clause themselves.
  q.AddCondition(kConnectorWhere, location);
  const int16_t kindFrom = static_cast<int16_t>(condition.ReadConditionShort("sh_hkbnfrom"));
  const int16_t kindTo = static_cast<int16_t>(condition.ReadConditionShort("sh_hkbnto"));
  // The statement may hold one WHERE only: with a location range the kind range continues it with
  // AND, without one it opens the clause itself.
  q.AddShortRange(location.empty() ? kConnectorWhere : kConnectorAnd, "NZmsHkbn", kindFrom, kindTo);
}

void AddListOrder(CQCraftman& q, const ConditionReader& condition, std::string_view orderColumn) {
  // AddPageStart takes its direction from the same field. The two must agree, or a page would
  // start at one end and sort from the other.
  const bool ascending = condition.ReadConditionNumber("sh_dispranking") == 0;
  q.AddConditionFormat(kConnectorNone, "ORDER BY %s %s ", orderColumn,
                       std::string_view(ascending ? "ASC" : "DESC"));
}

}  // namespace qgen

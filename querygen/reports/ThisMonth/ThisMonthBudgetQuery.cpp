#include "querygen/reports/ThisMonth/ThisMonthBudgetQuery.h"

#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/ThisMonth/ThisMonthKeys.h"

namespace qgen {
namespace {

struct BudgetColumn {
  std::string_view name;
  int32_t accountKind;  // purchase form only
  bool thisYear;        // this year's range, else this month
  std::string_view column;
};

constexpr BudgetColumn kSalesColumns[] = {
    {"NYsnTohgetsuSuryo", 0, false, "NYsnXuris"},   {"NYsnTohnenSuryo", 0, true, "NYsnXuris"},
    {"NYsnTohgetsuKingaku", 0, false, "NYsnXurig"}, {"NYsnTohnenKingaku", 0, true, "NYsnXurig"},
    {"NYsnTohgetsuArari", 0, false, "NYsnXuria"},   {"NYsnTohnenArari", 0, true, "NYsnXuria"},
};

constexpr BudgetColumn kPurchaseColumns[] = {
    {"NYsnTohgetsuShiireSuryo", 0, false, "NYsnXuris"},
    {"NYsnTohnenShiireSuryo", 0, true, "NYsnXuris"},
    {"NYsnTohgetsuIgaiSuryo", 1, false, "NYsnXuris"},
    {"NYsnTohnenIgaiSuryo", 1, true, "NYsnXuris"},
    {"NYsnTohgetsuShiireKingaku", 0, false, "NYsnXurig"},
    {"NYsnTohnenShiireKingaku", 0, true, "NYsnXurig"},
    {"NYsnTohgetsuIgaiKingaku", 1, false, "NYsnXurig"},
    {"NYsnTohnenIgaiKingaku", 1, true, "NYsnXurig"},
};

}  // namespace

std::string MakeThisMonthBudgetQuery(int16_t side, const ConditionReader& condition) {
  CQCraftman q;
  const ThisMonthKey key = ReadThisMonthKey(q, side, condition);

  const int32_t endYm = condition.ReadConditionNumber("sh_endym");
  const int32_t startYm = condition.ReadConditionNumber("sh_startym");
  RequireMonth(endYm, "sh_endym");
  const std::string thisMonth = CQCraftman::MakeCompare(kOpEqual, "NYSN_MST.NYsnYm", endYm);
  const std::string thisYear = CQCraftman::MakeRange("NYSN_MST.NYsnYm", startYm, endYm);
  auto periodOf = [&](const BudgetColumn& c) -> const std::string& {
    return c.thisYear ? thisYear : thisMonth;
  };

  const std::string id = key.allMasters ? "NULL" : key.Qualified(key.idColumn);
  const std::string oldId = key.allMasters ? "NULL" : key.Qualified(key.oldIdColumn);
  const std::string code = key.allMasters ? "NULL" : key.Qualified(key.codeColumn);

  std::vector<std::string> outer;
  std::vector<std::string> middle;
  if (side == 2) {
    for (const BudgetColumn& c : kSalesColumns) {
      outer.push_back("NYSN." + std::string(c.name));
      middle.push_back(Format("SUM( CASE WHEN %s THEN NYSN_MST.%s ELSE 0 END ) AS %s", periodOf(c),
                              c.column, c.name));
    }
  } else if (side == 0) {
    for (const BudgetColumn& c : kPurchaseColumns) {
      outer.push_back("NYSN." + std::string(c.name));
      middle.push_back(Format(
          "SUM( CASE WHEN ( ( NYSN_MST.NYsnKkbn = %d ) AND %s ) THEN NYSN_MST.%s ELSE 0 END ) AS "
          "%s",
          c.accountKind, periodOf(c), c.column, c.name));
    }
  }
  const bool form = side == 0 || side == 2;
  if (form) {
    q.Append("SELECT NYSN.NYsnMstID, NYSN.NYsnMstOldID, NYSN.NYsnMstCode, " +
             JoinItems(outer, ", ") + " FROM ( ");
    q.AddCondition(kConnectorNone,
                   "SELECT NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID, NYSN_MST.NYsnMstCode, " +
                       JoinItems(middle, ", ") + " FROM ( ");
  }

  AddBudgetRows(q, key, condition, {id, oldId, code}, startYm, endYm, key.dataKind);

  if (form) {
    q.Append(
        ") NYSN_MST GROUP BY NYSN_MST.NYsnMstCode, NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID ");
    std::vector<std::string> notZero;
    if (side == 2) {
      for (const BudgetColumn& c : kSalesColumns)
        notZero.push_back(Format("( NYSN.%s <> 0 )", c.name));
      q.Append(") NYSN WHERE " + JoinItems(notZero, " OR\t") + " ORDER BY NYSN.NYsnMstCode ");
    } else {
      for (const BudgetColumn& c : kPurchaseColumns)
        notZero.push_back(Format("( ISNULL( NYSN.%s, 0 ) <> 0 )", c.name));
      q.Append(") NYSN WHERE " + JoinItems(notZero, " OR  ") + " ORDER BY NYSN.NYsnMstCode ");
    }
  }
  return q.GetText();
}

}  // namespace qgen

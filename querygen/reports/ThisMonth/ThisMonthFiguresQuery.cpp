#include "querygen/reports/ThisMonth/ThisMonthFiguresQuery.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/ThisMonth/ThisMonthKeys.h"

namespace qgen {
namespace {

enum class Period { kThisMonth, kPreviousMonth, kSameMonthLastYear, kThisYear, kLastYear };
enum class Measure { kSuryo, kKingaku, kArari, kJyunUri, kUchizei };

struct Column {
  std::string_view name;
  bool budget;  // an NYsn column of the budget part
  Period period;
  Measure measure;
};

// The value columns of the sales form, in output order.
constexpr Column kSalesColumns[] = {
    {"NMonTohgetsuSuryo", false, Period::kThisMonth, Measure::kSuryo},
    {"NYsnTohgetsuSuryo", true, Period::kThisMonth, Measure::kSuryo},
    {"NMonZengetsuSuryo", false, Period::kPreviousMonth, Measure::kSuryo},
    {"NMonDohgetsuSuryo", false, Period::kSameMonthLastYear, Measure::kSuryo},
    {"NMonTohnenSuryo", false, Period::kThisYear, Measure::kSuryo},
    {"NYsnTohnenSuryo", true, Period::kThisYear, Measure::kSuryo},
    {"NMonZennenSuryo", false, Period::kLastYear, Measure::kSuryo},
    {"NMonTohgetsuKingaku", false, Period::kThisMonth, Measure::kKingaku},
    {"NYsnTohgetsuKingaku", true, Period::kThisMonth, Measure::kKingaku},
    {"NMonZengetsuKingaku", false, Period::kPreviousMonth, Measure::kKingaku},
    {"NMonDohgetsuKingaku", false, Period::kSameMonthLastYear, Measure::kKingaku},
    {"NMonTohnenKingaku", false, Period::kThisYear, Measure::kKingaku},
    {"NYsnTohnenKingaku", true, Period::kThisYear, Measure::kKingaku},
    {"NMonZennenKingaku", false, Period::kLastYear, Measure::kKingaku},
    {"NMonTogenArari", false, Period::kThisMonth, Measure::kArari},
    {"NYsnTogenArari", true, Period::kThisMonth, Measure::kArari},
    {"NMonZengenArari", false, Period::kPreviousMonth, Measure::kArari},
    {"NMonDogenArari", false, Period::kSameMonthLastYear, Measure::kArari},
    {"NMonTohnenArari", false, Period::kThisYear, Measure::kArari},
    {"NYsnTohnenArari", true, Period::kThisYear, Measure::kArari},
    {"NMonZennenArari", false, Period::kLastYear, Measure::kArari},
    {"NMonTogenJyunUri", false, Period::kThisMonth, Measure::kJyunUri},
    {"NMonZengenJyunUri", false, Period::kPreviousMonth, Measure::kJyunUri},
    {"NMonDogenJyunUri", false, Period::kSameMonthLastYear, Measure::kJyunUri},
    {"NMonTohnenJyunUri", false, Period::kThisYear, Measure::kJyunUri},
    {"NMonZennenJyunUri", false, Period::kLastYear, Measure::kJyunUri},
    {"NMonTohgetsuUchizei", false, Period::kThisMonth, Measure::kUchizei},
    {"NMonZengetsuUchizei", false, Period::kPreviousMonth, Measure::kUchizei},
    {"NMonDohgetsuUchizei", false, Period::kSameMonthLastYear, Measure::kUchizei},
    {"NMonTohnenUchizei", false, Period::kThisYear, Measure::kUchizei},
    {"NMonZennenUchizei", false, Period::kLastYear, Measure::kUchizei},
};

std::string_view MonthlyColumnOf(Measure measure) {
  switch (measure) {
    case Measure::kSuryo:
      return "NMonXuris";
    case Measure::kKingaku:
      return "NMonXurig";
    case Measure::kArari:
      return "NMonXuria";
    case Measure::kJyunUri:
      return "NMonXurij";
    case Measure::kUchizei:
      return "NMonXuriz";
  }
  return {};
}

// Only quantity, amount and gross profit have a budget.
std::string_view BudgetColumnOf(Measure measure) {
  switch (measure) {
    case Measure::kSuryo:
      return "NYsnXuris";
    case Measure::kKingaku:
      return "NYsnXurig";
    default:
      return "NYsnXuria";
  }
}

// A column of the purchase form: named NMon, period, Shiire (kind 0) or Igai (kind 1), measure.
struct PurchaseColumn {
  std::string name;
  int32_t accountKind;
  Period period;
  Measure measure;
};

std::vector<PurchaseColumn> PurchaseColumns() {
  static constexpr std::pair<Period, std::string_view> kPeriods[] = {
      {Period::kThisMonth, "Tohgetsu"},
      {Period::kPreviousMonth, "Zengetsu"},
      {Period::kSameMonthLastYear, "Dohgetsu"},
      {Period::kThisYear, "Tohnen"},
      {Period::kLastYear, "Zennen"}};
  static constexpr std::pair<Measure, std::string_view> kMeasures[] = {
      {Measure::kSuryo, "Suryo"}, {Measure::kKingaku, "Kingaku"}, {Measure::kUchizei, "Uchizei"}};
  static constexpr std::string_view kKinds[] = {"Shiire", "Igai"};
  std::vector<PurchaseColumn> columns;
  for (const auto& [measure, measureWord] : kMeasures) {
    for (int32_t kind = 0; kind < 2; ++kind) {
      for (const auto& [period, periodWord] : kPeriods) {
        columns.push_back({"NMon" + std::string(periodWord) + std::string(kKinds[kind]) +
                               std::string(measureWord),
                           kind, period, measure});
      }
    }
  }
  return columns;
}

// The period conditions, each made by the builder and ending in a blank (empty when open).
struct PeriodConditions {
  std::string thisMonth;
  std::string budgetThisMonth;
  std::string previousMonth;
  std::string sameMonthLastYear;
  std::string thisYear;
  std::string budgetThisYear;
  std::string lastYear;

  const std::string& Monthly(Period period) const {
    switch (period) {
      case Period::kThisMonth:
        return thisMonth;
      case Period::kPreviousMonth:
        return previousMonth;
      case Period::kSameMonthLastYear:
        return sameMonthLastYear;
      case Period::kThisYear:
        return thisYear;
      case Period::kLastYear:
        return lastYear;
    }
    return thisMonth;
  }
  const std::string& Budget(Period period) const {
    return period == Period::kThisMonth ? budgetThisMonth : budgetThisYear;
  }
};

struct Months {
  int32_t endYm;
  int32_t beforeMonth;
  int32_t endYmEx;
  int32_t startYm;
  int32_t startYmEx;
};

}  // namespace

namespace {

// The months of the report; the previous month opens the WHERE clause, and the sales and purchase
// forms compare this month and the same month a year earlier in their columns.
Months ReadMonths(int16_t side, const ConditionReader& condition) {
  Months m{};
  m.endYm = condition.ReadConditionNumber("sh_endym");
  m.beforeMonth = condition.ReadConditionNumber("sh_beforemonth");
  m.endYmEx = condition.ReadConditionNumber("sh_endymex");
  m.startYm = condition.ReadConditionNumber("sh_startym");
  m.startYmEx = condition.ReadConditionNumber("sh_startymex");
  RequireMonth(m.beforeMonth, "sh_beforemonth");
  if (side == 0 || side == 2) {
    RequireMonth(m.endYm, "sh_endym");
    RequireMonth(m.endYmEx, "sh_endymex");
  }
  return m;
}

PeriodConditions PeriodsOf(const Months& m) {
  PeriodConditions p;
  p.thisMonth = CQCraftman::MakeCompare(kOpEqual, "NMON_MST.NMonYm", m.endYm);
  p.budgetThisMonth = CQCraftman::MakeCompare(kOpEqual, "NYSN_MST.NYsnYm", m.endYm);
  p.previousMonth = CQCraftman::MakeCompare(kOpEqual, "NMON_MST.NMonYm", m.beforeMonth);
  p.sameMonthLastYear = CQCraftman::MakeCompare(kOpEqual, "NMON_MST.NMonYm", m.endYmEx);
  p.thisYear = CQCraftman::MakeRange("NMON_MST.NMonYm", m.startYm, m.endYm);
  p.budgetThisYear = CQCraftman::MakeRange("NYSN_MST.NYsnYm", m.startYm, m.endYm);
  p.lastYear = CQCraftman::MakeRange("NMON_MST.NMonYm", m.startYmEx, m.endYmEx);
  return p;
}

// The sales form's two outer selects: the figures of the monthly totals beside the budget's.
void AppendSalesSelects(CQCraftman& q, const PeriodConditions& p) {
  std::vector<std::string> outer;
  std::vector<std::string> middle;
  for (const Column& c : kSalesColumns) {
    outer.push_back(Format("%s = ISNULL( %s, 0 )", c.name, c.name));
    if (!c.budget) {
      middle.push_back(Format("SUM( CASE WHEN %s THEN NMON_MST.%s ELSE 0 END ) AS %s",
                              p.Monthly(c.period), MonthlyColumnOf(c.measure), c.name));
    }
  }
  q.Append(
      "SELECT NMonMstID = ISNULL( NMON.MstID, NYSN.MstID ), NMonMstOldID = ISNULL( "
      "NMON.MstOldID, NYSN.MstOldID ), NMonMstCode = ISNULL( NMON.MstCode, NYSN.MstCode ), "
      "NYsnExist = ISNULL( NYsnExist, 0 ), " +
      JoinItems(outer, ", ") + " FROM ( ");
  q.AddCondition(kConnectorNone,
                 "SELECT NMON_MST.NMonMstID AS MstID, NMON_MST.NMonMstOldID AS MstOldID, "
                 "NMON_MST.NMonMstCode AS MstCode, " +
                     JoinItems(middle, ", ") + " FROM ( ");
}

// The purchase form's two outer selects: each figure by account kind and period.
void AppendPurchaseSelects(CQCraftman& q, const PeriodConditions& p,
                           const std::vector<PurchaseColumn>& purchase) {
  std::vector<std::string> outer;
  std::vector<std::string> middle;
  for (const PurchaseColumn& c : purchase) {
    outer.push_back("NMON." + c.name);
    middle.push_back(Format(
        "SUM( CASE WHEN ( ( NMON_MST.NMonKkbn = %d ) AND %s ) THEN NMON_MST.%s ELSE 0 END ) AS "
        "%s",
        c.accountKind, p.Monthly(c.period), MonthlyColumnOf(c.measure), c.name));
  }
  q.Append("SELECT NMON.NMonMstID, NMON.NMonMstOldID, NMON.NMonMstCode, " + JoinItems(outer, ", ") +
           " FROM ( ");
  q.AddCondition(kConnectorNone,
                 "SELECT NMON_MST.NMonMstID, NMON_MST.NMonMstOldID, NMON_MST.NMonMstCode, " +
                     JoinItems(middle, ", ") + " FROM ( ");
}

// The monthly totals' rows of the key's masters in the previous month and the two ranges; this
// month and the same month a year earlier are the ends of those ranges.
void AppendMonthlyRows(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition,
                       const Months& m, const std::array<std::string, 3>& master) {
  const std::string_view amount = condition.ReadConditionNumber("sh_intaxout") == 1
                                      ? "( NMON_BASE.NMonXurig - NMON_BASE.NMonXuriz ) AS "
                                      : "NMON_BASE.";
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %s AS NMonMstID, %s AS NMonMstOldID, %s AS NMonMstCode, NMON_BASE.NMonKkbn, "
      "NMON_BASE.NMonDkbn, NMON_BASE.NMonYm, NMON_BASE.NMonXuris, %sNMonXurig, "
      "NMON_BASE.NMonXuria, NMON_BASE.NMonXurij, NMON_BASE.NMonXuriz FROM NMon NMON_BASE ",
      master[0], master[1], master[2], amount);
  AddMasterJoin(q, key, "NMON_BASE", "NMonOldID", "NMonOldID2");
  q.Append("WHERE ( ");
  q.AddCompare(kConnectorNone, kOpEqual, "NMON_BASE.NMonYm", m.beforeMonth);
  q.AddRange(kConnectorOr, "NMON_BASE.NMonYm", m.startYm, m.endYm);
  q.AddRange(kConnectorOr, "NMON_BASE.NMonYm", m.startYmEx, m.endYmEx);
  q.Append(") ");
  q.AddShortInList(kConnectorAnd, "NMON_BASE.NMonKkbn", key.accountKinds);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NMON_BASE.NMonDkbn", key.dataKind);
  AddMasterSelection(q, key, condition);
}

void ClosePurchaseForm(CQCraftman& q, const std::vector<PurchaseColumn>& purchase) {
  q.Append(") NMON_MST GROUP BY NMON_MST.NMonMstCode, NMON_MST.NMonMstID, NMON_MST.NMonMstOldID ");
  std::vector<std::string> notZero;
  for (const PurchaseColumn& c : purchase) {
    if (c.measure != Measure::kUchizei)
      notZero.push_back("( ISNULL( NMON." + c.name + ", 0 ) <> 0 )");
  }
  q.Append(") NMON WHERE " + JoinItems(notZero, " OR  ") + " ORDER BY NMON.NMonMstCode ");
}

// The sales form's end: the budget part joined beside the monthly totals. The budget rows of this
// year's range under the budget data kind, which keeps staff members and departments under the
// party-side kinds.
void CloseSalesForm(CQCraftman& q, const ThisMonthKey& key, const ConditionReader& condition,
                    const PeriodConditions& p, const Months& m,
                    const std::array<std::string, 3>& master) {
  q.Append(") NMON_MST GROUP BY NMON_MST.NMonMstCode, NMON_MST.NMonMstID, NMON_MST.NMonMstOldID ");
  const int16_t budgetKind = key.dataKind == 80 || key.dataKind == 72   ? int16_t{71}
                             : key.dataKind == 60 || key.dataKind == 52 ? int16_t{51}
                                                                        : key.dataKind;
  std::vector<std::string> budget;
  for (const Column& c : kSalesColumns) {
    if (c.budget) {
      budget.push_back(Format("SUM( CASE WHEN %s THEN NYSN_MST.%s ELSE 0 END ) AS %s",
                              p.Budget(c.period), BudgetColumnOf(c.measure), c.name));
    }
  }
  // NYsnExist counts the budget rows of this year's range.
  q.AddCondition(kConnectorNone,
                 ") NMON FULL JOIN ( SELECT NYSN_MST.NYsnMstID AS MstID, NYSN_MST.NYsnMstOldID "
                 "AS MstOldID, NYSN_MST.NYsnMstCode AS MstCode, SUM( CASE WHEN " +
                     p.budgetThisYear + " THEN 1 ELSE 0 END ) AS NYsnExist, " +
                     JoinItems(budget, ", ") + " FROM ( ");
  AddBudgetRows(q, key, condition, master, m.startYm, m.endYm, budgetKind);
  q.Append(") NYSN_MST GROUP BY NYSN_MST.NYsnMstCode, NYSN_MST.NYsnMstID, NYSN_MST.NYsnMstOldID ");

  std::vector<std::string> notZero;
  for (const Column& c : kSalesColumns) {
    if (c.measure != Measure::kUchizei)
      notZero.push_back(Format("( %s.%s <> 0 )", c.budget ? "NYSN" : "NMON", c.name));
  }
  q.Append(
      ") NYSN ON ( NMON.MstCode = NYSN.MstCode ) AND\t( NMON.MstID = NYSN.MstID ) AND\t( "
      "NMON.MstOldID = NYSN.MstOldID ) WHERE " +
      JoinItems(notZero, " OR\t") + " ORDER BY NMonMstCode ");
}

}  // namespace

std::string MakeThisMonthFiguresQuery(int16_t side, const ConditionReader& condition) {
  CQCraftman q;
  const ThisMonthKey key = ReadThisMonthKey(q, side, condition);
  const Months m = ReadMonths(side, condition);
  const PeriodConditions p = PeriodsOf(m);
  // The key's master id, history id and code; constants when every master is asked for.
  const std::array<std::string, 3> master = {key.allMasters ? "0" : key.Qualified(key.idColumn),
                                             key.allMasters ? "0" : key.Qualified(key.oldIdColumn),
                                             key.allMasters ? "''" : key.Qualified(key.codeColumn)};

  const std::vector<PurchaseColumn> purchase = PurchaseColumns();
  if (side == 2)
    AppendSalesSelects(q, p);
  else if (side == 0)
    AppendPurchaseSelects(q, p, purchase);
  AppendMonthlyRows(q, key, condition, m, master);
  if (side == 0)
    ClosePurchaseForm(q, purchase);
  else if (side == 2)
    CloseSalesForm(q, key, condition, p, m, master);
  return q.GetText();
}

}  // namespace qgen

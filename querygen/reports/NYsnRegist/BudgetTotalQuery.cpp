/*
 * Turns the budget condition into one SELECT that sets last year's actual figures beside this
 * year's budget figures, a row per month. The condition is read first, its data kind and product
 * choice then pick a template, and the template decides both the text and the master join put into
 * it. Each text has two grouped sub-selects, monthly totals and budgets, joined on the month. An
 * unsupported kind throws before any text is built.
 */
#include "querygen/reports/NYsnRegist/BudgetTotalQuery.h"

#include <optional>
#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/NYsnRegist/BudgetCondition.h"

namespace qgen {
namespace {

// The three product values share one join text and differ only in the test on NSmsmMkbn.
enum class MasterJoin { kNone, kCustomer, kProduct0, kProduct1, kProduct2 };

// The two choices are independent: quantities picks between the two SELECT texts, join fills the
// same place in either. Customers use the text without quantities, products the one with them.
struct Template {
  bool quantities;
  MasterJoin join;
};

// Nothing when the data kind (with its product choice) has no template.
std::optional<Template> ChooseTemplate(const BudgetCondition& b) {
  // The product choice matters for kind 20 only; the other kinds ignore it. A new kind needs a
  // case here, or the caller refuses it.
  switch (b.dataKind) {
    case 0:
    case 31:
    case 32:
    case 33:
    case 51:
    case 71:
      return Template{false, MasterJoin::kNone};
    case 41:
    case 42:
    case 43:
      return Template{true, MasterJoin::kNone};
    case 10:
      return Template{false, MasterJoin::kCustomer};
    case 20:
      if (b.productChoice == 0)
        return Template{true, MasterJoin::kProduct0};
      if (b.productChoice == 1)
        return Template{true, MasterJoin::kProduct1};
      if (b.productChoice == 2)
        return Template{true, MasterJoin::kProduct2};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// The outer join of one half with its master, compared with that half's OldID column.
std::string MasterJoinText(MasterJoin join, std::string_view oldIdColumn,
                           const BudgetCondition& b) {
  switch (join) {
    case MasterJoin::kNone:
      return {};
    case MasterJoin::kCustomer:
      // The master row must be valid on masterTo, and its real dates must cover the whole span
      // from masterFrom to masterTo. With 20240401 to 20250331, a row whose NTmsmRealStartDate is
      // 20241001 is not joined. End dates are exclusive. The text ends in a space because WHERE
      // follows it directly in the template.
      return CQCraftman::Format(
          "LEFT JOIN NTmsm ON\t( NTmsmOldID = %s ) AND\t( NTmsmMkbn = 0 OR NTmsmMkbn = 1 ) AND\t( "
          "NTmsmJsk = 0 ) AND\t( NTmsmStartDate <= %ld AND %ld < NTmsmEndDate ) AND\t( "
          "NTmsmRealStartDate <= %ld AND %ld < NTmsmRealEndDate ) ",
          oldIdColumn, b.masterTo, b.masterTo, b.masterFrom, b.masterTo);
    case MasterJoin::kProduct0:
    case MasterJoin::kProduct1:
    case MasterJoin::kProduct2: {
      // Choice 0 lists products of kind 0, 1 every kind but 4, 2 every kind but 2 and 4.
      const std::string_view kind = join == MasterJoin::kProduct0 ? "AND\t( NSmsmMkbn = 0 )"
                                    : join == MasterJoin::kProduct1
                                        ? "AND\t( NSmsmMkbn <> 4 )"
                                        : "AND NOT\t( NSmsmMkbn IN( 2, 4 ) )";
      // Applies the same date rules as the customer join, with the kind test put in between.
      return CQCraftman::Format(
          "LEFT JOIN NSmsm ON\t( NSmsmOldID = %s ) AND\t( NSmsmSyskbn = 0 OR NSmsmSyskbn = 1 ) %s "
          "AND\t( NSmsmJsk = 0 ) AND\t( NSmsmStartDate <= %ld AND %ld < NSmsmEndDate ) AND\t( "
          "NSmsmRealStartDate <= %ld AND %ld < NSmsmRealEndDate ) ",
          oldIdColumn, kind, b.masterTo, b.masterTo, b.masterFrom, b.masterTo);
    }
  }
  // Every enumerator returns inside the switch, so only a value outside the enum gets here.
  return {};
}

}  // namespace

std::string MakeBudgetTotalQuery(const ConditionReader& condition) {
  CQCraftman q;
  const BudgetCondition b = ReadBudgetCondition(condition);
  const std::optional<Template> chosen = ChooseTemplate(b);
  // Must come before the optional is read below, since an empty one holds no template.
  if (!chosen) {
    ThrowInvalidArgument(CQCraftman::Format("NYsnDkbn %d with product choice %d has no total list",
                                            int32_t{b.dataKind}, int32_t{b.productChoice}));
  }
  const Template& t = *chosen;

  std::string text;
  if (t.quantities) {
    // Adding 100 to a yyyymm month moves it on a year: 202304 becomes 202404 and meets the budget
    // of 202404. The BETWEEN on NMonYm tests the month before the move, which is why that half
    // takes fromEx and toEx and the budget half from and to. The FULL JOIN keeps a month found in
    // one half only: its month comes from that half, and the other half's figures become 0.
    text = CQCraftman::Format(
        "SELECT NYsnYm = ISNULL( Ym, 0 ), NYsnSJsk = ISNULL( NYsnSJsk, 0 ), NYsnGJsk = ISNULL( "
        "NYsnGJsk, 0 ), NYsnAJsk = ISNULL( NYsnAJsk, 0 ), NYsnSYsn = ISNULL( NYsnSYsn, 0 ), "
        "NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) FROM ( SELECT DISTINCT "
        "Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnSJsk = NMonS, NYsnGJsk = NMonG, "
        "NYsnAJsk = NMonA, NYsnSYsn = NYsnS, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT "
        "NMonYYMM = NMonYm + 100, NMonS = SUM( NMonXuris ), NMonG = SUM( NMonXurig - NMonXuriz ), "
        "NMonA = SUM( NMonXuria ) FROM NMon %sWHERE ( NMonKkbn = %d ) AND\t( NMonDkbn = %d ) "
        "AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY NMonYm + 100 ) REJECTMONH FULL JOIN ( "
        "SELECT NYsnYm, NYsnS = SUM( NYsnXuris ), NYsnG = SUM( NYsnXurig ), NYsnA = SUM( "
        "NYsnXuria ) FROM NYsn %sWHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( NYsnYm "
        "BETWEEN %ld AND %ld ) GROUP BY NYsnYm ) REJECTYSNH ON  ( NMonYYMM = NYsnYm ) ) MONHYSNH "
        "ORDER BY NYsnYm ",
        MasterJoinText(t.join, "NMonOldID", b), b.accountKind, b.dataKind, b.fromEx, b.toEx,
        MasterJoinText(t.join, "NYsnOldID", b), b.accountKind, b.dataKind, b.from, b.to);
  } else {
    // The same statement without the quantity columns. The arguments stand in the same order, so a
    // change to the joins, months or filters belongs in both texts.
    text = CQCraftman::Format(
        "SELECT NYsnYm = ISNULL( Ym, 0 ), NYsnGJsk = ISNULL( NYsnGJsk, 0 ), NYsnAJsk = ISNULL( "
        "NYsnAJsk, 0 ), NYsnGYsn = ISNULL( NYsnGYsn, 0 ), NYsnAYsn = ISNULL( NYsnAYsn, 0 ) FROM ( "
        "SELECT DISTINCT Ym = CONVERT( int, ISNULL( NMonYYMM, NYsnYm ) ), NYsnGJsk = NMonG, "
        "NYsnAJsk = NMonA, NYsnGYsn = NYsnG, NYsnAYsn = NYsnA FROM ( SELECT NMonYYMM = NMonYm + "
        "100, NMonG = SUM( NMonXurig - NMonXuriz ), NMonA = SUM( NMonXuria ) FROM NMon %sWHERE ( "
        "NMonKkbn = %d ) AND\t( NMonDkbn = %d ) AND\t( NMonYm BETWEEN %ld AND %ld ) GROUP BY "
        "NMonYm + 100 ) REJECTMONH FULL JOIN ( SELECT NYsnYm, NYsnG = SUM( NYsnXurig ), NYsnA = "
        "SUM( NYsnXuria ) FROM NYsn %sWHERE ( NYsnKkbn = %d ) AND\t( NYsnDkbn = %d ) AND\t( "
        "NYsnYm BETWEEN %ld AND %ld ) GROUP BY NYsnYm ) REJECTYSNH ON  ( NMonYYMM = NYsnYm ) ) "
        "MONHYSNH ORDER BY NYsnYm ",
        MasterJoinText(t.join, "NMonOldID", b), b.accountKind, b.dataKind, b.fromEx, b.toEx,
        MasterJoinText(t.join, "NYsnOldID", b), b.accountKind, b.dataKind, b.from, b.to);
  }
  q.AddCondition(kConnectorNone, text);
  return q.GetText();
}

}  // namespace qgen

/*
 * Builds one grouped SELECT over current and archived slip lines, with two correlated sub-selects
 * that look up the top line of each group. The side sets table, link column, correlation and tax
 * expression once in PartyTexts, and the helpers write them under the inner or outer alias. Both
 * levels use the same line filter, so the top line is picked from the very lines that form the
 * group.
 */
#include "querygen/reports/Request/LargestTaxProductQuery.h"

#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/PartyMasters.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {
namespace {

constexpr int16_t kSales = kSalesTrade.tradeKind;
constexpr int16_t kPurchases = kPurchaseTrade.tradeKind;
// A COM boolean is true as -1, so a caller passing 1 gets the other ranking.
constexpr int16_t kVariantTrue = -1;

// The SQL fragments that differ by side. The correlation and tax expression have the aliases
// MASTER_SUB, MASTER_BASE and NDF_SUB written into them, so renaming an alias in the query means
// changing them too.
struct PartyTexts {
  std::string_view table;
  std::string_view ocdLink;
  std::string_view correlation;
  std::string_view taxExpression;
};

// Slip kind and period of the lines counted; both period ends are handed to AddRange for the outer
// and the inner filter alike.
struct Lines {
  int16_t kind;
  int32_t start;
  int32_t end;
};

// The lines counted, in the alias of the sub-select or of the outer query.
void AddLinesCounted(CQCraftman& q, std::string_view alias, const Lines& lines) {
  q.AddShortCompare(kConnectorAnd, kOpEqual, CQCraftman::QualifyColumn(alias, "NDfhDkbn"),
                    lines.kind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, CQCraftman::QualifyColumn(alias, "NDfhDenku"), 0);
  q.AddShortCompare(kConnectorAnd, kOpGreaterEqual, CQCraftman::QualifyColumn(alias, "NDfEda"),
                    10001);
  q.AddShortCompare(kConnectorAnd, kOpEqual, CQCraftman::QualifyColumn(alias, "NDfhConditionClass"),
                    1);
  q.AddRange(kConnectorAnd, CQCraftman::QualifyColumn(alias, "NDfhYmd2"), lines.start, lines.end);
}

// The column of the group's top line: the line of the same billing party, rate and tax-code
// class with the largest tax expression. The correlation and the rate condition end without a
// blank, so the next word follows the parenthesis directly.
void AddTopLineColumn(CQCraftman& q, const PartyTexts& party, const Lines& lines,
                      std::string_view column) {
  // SELECT * in a UNION ALL pairs columns by position, so the archive tables need the same column
  // order as the current ones. The derived table also requires that lines and headers share no
  // column name.
  q.AddConditionFormat(
      kConnectorNone,
      "(SELECT\tTOP 1 NDF_SUB.%s FROM\t( SELECT * FROM NDf INNER JOIN NDfh ON\t( NDfNHedID = "
      "NDfhID ) UNION ALL SELECT * FROM OldNDf INNER JOIN OldNDfh ON\t( NDfNHedID = NDfhID ) "
      ")\tNDF_SUB ",
      column);
  q.AddJoin(kInnerJoin, party.table, "MASTER_SUB", "NDF_SUB", "NDfhLink1OldID");
  q.AddCondition(kConnectorWhere, party.correlation);
  AddLinesCounted(q, "NDF_SUB", lines);
  // Rate and last tax-code character, together with the billing party, are exactly the outer GROUP
  // BY keys. A comparison with any further outer column would need that column in the GROUP BY.
  q.AddCondition(kConnectorAnd,
                 "( NDF_SUB.NDfTaxRate = NDF_BASE.NDfTaxRate AND RIGHT(NDF_SUB.NDfTaxCode,1) = "
                 "RIGHT(NDF_BASE.NDfTaxCode,1))");
  // With tax amounts 50 and 80 in a group, descending order puts the line with 80 first and TOP 1
  // keeps it. The result takes the name of the column looked up.
  q.AddConditionFormat(kConnectorNone, "ORDER BY ( %s )\tDESC ) AS %s ", party.taxExpression,
                       column);
}

}  // namespace

std::string MakeLargestTaxProductQuery(const ConditionReader& condition, int16_t zeikomi) {
  const Lines lines{condition.ReadConditionLowShort("sh_dkbn"),
                    condition.ReadConditionNumber("sh_startdate"),
                    condition.ReadConditionNumber("sh_enddate")};
  const int32_t ocdOldId = condition.ReadConditionNumber("sh_ocdoldid");
  const bool known = lines.kind == kSales || lines.kind == kPurchases;
  // Without a side the text would start at its FROM.
  if (!known) {
    ThrowInvalidArgument(
        CQCraftman::Format("sh_dkbn %d is neither %d (sales lines) nor %d (purchase lines)",
                           int32_t{lines.kind}, int32_t{kSales}, int32_t{kPurchases}));
  }
  PartyTexts party;
  // Purchase lines rank by a sum of two columns and ignore zeikomi.
  if (lines.kind == kPurchases) {
    party = {kSupplierMaster.table, kSupplierMaster.billingPartyColumn,
             "( MASTER_SUB.NRmsmOcdOldID = MASTER_BASE.NRmsmOcdOldID )",
             "NDF_SUB.NDfSotozei + NDF_SUB.NDfArari"};
  } else {
    party = {kCustomerMaster.table, kCustomerMaster.billingPartyColumn,
             "( MASTER_SUB.NTmsmOcdOldID = MASTER_BASE.NTmsmOcdOldID )",
             zeikomi == kVariantTrue ? "NDF_SUB.NDfSotozei" : "NDF_SUB.NDfUchizei"};
  }

  CQCraftman q;
  // The reference date is the period's end; sh_stddate is not read for this text.
  q.SetStdDate(lines.end);
  if (known) {
    q.AddConditionFormat(
        kConnectorNone,
        "SELECT MASTER_BASE.%s AS MasterOldID, NDF_BASE.NDfTaxRate, RIGHT(NDfTaxCode,1) AS "
        "NDfTaxCodeRight, ",
        party.ocdLink);
    // The helper runs once for each column because a scalar sub-select can return only one.
    AddTopLineColumn(q, party, lines, "NDfNSmsmOldID");
    q.Append(", ");
    AddTopLineColumn(q, party, lines, "NDfTaxCode");
  }
  q.AddConditionFormat(
      kConnectorNone,
      "FROM\t( SELECT * FROM NDf INNER JOIN NDfh ON\t( NDfNHedID = NDfhID ) UNION ALL SELECT * "
      "FROM OldNDf INNER JOIN OldNDfh ON\t( NDfNHedID = NDfhID ) ) NDF_BASE ");
  if (known) {
    q.AddJoin(kInnerJoin, party.table, "MASTER_BASE", "NDF_BASE", "NDfhLink1OldID");
    // The outer query is tied to the one billing party here, and the sub-selects inherit that
    // restriction through their correlation.
    q.AddCompare(kConnectorWhere, kOpEqual,
                 lines.kind == kSales ? "MASTER_BASE.NTmsmOcdOldID" : "MASTER_BASE.NRmsmOcdOldID",
                 ocdOldId);
  }
  AddLinesCounted(q, "NDF_BASE", lines);
  if (known) {
    q.AddConditionFormat(
        kConnectorNone,
        "GROUP BY NDF_BASE.NDfTaxRate, RIGHT(NDF_BASE.NDfTaxCode, 1), MASTER_BASE.%s ORDER BY "
        "NDF_BASE.NDfTaxRate ",
        party.ocdLink);
  }
  return q.GetText();
}

}  // namespace qgen

#include "querygen/reports/SlipRegist/LastSlipQueries.h"

#include <array>
#include <string_view>

#include "querygen/builder/BuilderError.h"
#include "querygen/builder/QCraftman.h"

namespace qgen {

namespace {

// The four account columns of a journal line: debit, credit, debit tax, credit tax.
constexpr std::array<std::string_view, 4> kAccountColumns{"DfDrKmkOldID", "DfCrKmkOldID",
                                                          "DfDrTaxKmkOldID", "DfCrTaxKmkOldID"};

// The company column of the introduction date of a side, or empty for another selector.
std::string_view IntroductionDateColumn(int16_t selector) {
  switch (selector) {
    case 1:
      return "CompLastIntroduceDateHanbai";
    case 2:
      return "CompLastIntroduceDateShiire";
    default:
      return {};
  }
}

// One branch per account column, current and archived journals; `where` gives the journal
// condition for a column.
template <class Where>
std::string UsedAccountBranches(Where where) {
  std::string text;
  for (size_t i = 0; i < kAccountColumns.size(); ++i) {
    const std::string_view c = kAccountColumns[i];
    const std::string w = where(c);
    if (i > 0)
      text.append(" UNION ALL ");
    AppendFormat(text,
                 "SELECT %s AS DfKmkOldID FROM (SELECT %s FROM Df INNER JOIN Dfh ON DfDfhID = "
                 "DfhID WHERE %s UNION ALL SELECT %s FROM OldDf INNER JOIN OldDfh ON DfDfhID = "
                 "DfhID WHERE %s) TempDf",
                 c, c, w, c, w);
  }
  return text;
}

// The branches of the used-account query of side `selector` (1 sales, 2 purchases): the journals
// since the side's introduction date, limited further by `period` (empty, or a condition ending in
// "AND "). Throws E_INVALIDARG for another selector.
std::string UsedAccountsSinceIntroduction(int16_t selector, std::string_view period) {
  const std::string_view introduced = IntroductionDateColumn(selector);
  if (introduced.empty()) {
    ThrowInvalidArgument(
        CQCraftman::Format("nKbn %d is neither 1 (sales) nor 2 (purchases)", int32_t{selector}));
  }
  return UsedAccountBranches([&](std::string_view c) {
    return CQCraftman::Format(
        "DfhAdminClass = 0 AND DfhJournalNumberClass NOT IN (1, 2, 3, 4) AND DfJournalDate >= "
        "(SELECT TOP 1 %s FROM CompLast) AND %s%s > 0",
        introduced, period, c);
  });
}

// The latest header id of a slip kind in a header table named `header` (its id column is
// <header>ID, its kind column <header>Dkbn).
std::string LastHeaderIdQuery(std::string_view header, int16_t kind) {
  return CQCraftman::Format(
      "SELECT TOP 1 HEAD.%sID AS %sID FROM %s HEAD WHERE ( %sDkbn = %d ) ORDER BY HEAD.%sID DESC ",
      header, header, header, header, kind, header);
}

}  // namespace

std::string MakeNDfLastSlipQuery(int16_t kind, int32_t old) {
  return CQCraftman::Format(
      "SELECT TOP 1 HEAD.NDfhOldID AS NDfhOldID FROM %s HEAD WHERE (( HEAD.NDfhConditionClass = "
      "0 ) OR ( HEAD.NDfhConditionClass = 1 )) AND\t( HEAD.NDfhDkbn = %d ) ORDER BY "
      "HEAD.NDfhOldID DESC ",
      old != 0 ? "OldNDfh" : "NDfh", kind);
}

std::string MakeNJucLastSlipQuery(int16_t kind) {
  return LastHeaderIdQuery("NJuch", kind);
}

std::string MakeNAzuLastSlipQuery(int16_t kind) {
  return LastHeaderIdQuery("NAzuh", kind);
}

std::string MakeNMitLastSlipQuery(int16_t kind) {
  return LastHeaderIdQuery("NMith", kind);
}

std::string MakeNSykLastSlipQuery(int16_t kind) {
  return LastHeaderIdQuery("NSykh", kind);
}

std::string MakeHanTehaiLastSlipQuery() {
  return "SELECT TOP 1 HanTehaiID, HanTehaiYmd1 FROM HanTehai INNER JOIN NJuch ON HanTehaiID = "
         "NJuchNMithID ORDER BY HanTehaiID DESC ";
}

std::string MakeNDfNextUnusedDennoQuery(int32_t number, int16_t kind, int16_t slipClass) {
  return CQCraftman::Format(
      "SELECT %d AS NDfhDkbn, %d AS NDfhDenku, CASE DenpCount WHEN 0 THEN %ld ELSE ( SELECT "
      "ISNULL(MIN(NDfhDenno) + 1, 0) FROM NDfh WHERE NDfhDenno >= %ld AND NDfhDkbn = %d AND "
      "NDfhDenku = %d AND NDfhConditionClass IN(0, 1) AND NDfhDenno + 1  NOT IN( SELECT NDfhDenno "
      "FROM NDfh WHERE NDfhDenno >= %ld AND NDfhDkbn = %d AND NDfhDenku = %d AND "
      "NDfhConditionClass IN(0, 1) )) END  AS NDfhDenno FROM (SELECT COUNT(*) AS DenpCount FROM "
      "NDfh WHERE NDfhDenno = %ld AND NDfhDkbn = %d AND NDfhDenku = %d AND NDfhConditionClass "
      "IN(0, 1)) Denp ",
      kind, slipClass, number, number, kind, slipClass, number, kind, slipClass, number, kind,
      slipClass);
}

std::string MakeNAzuNextUnusedDennoQuery(int32_t number, int16_t kind) {
  return CQCraftman::Format(
      "SELECT %d AS NAzuhDkbn, CASE DenpCount WHEN 0 THEN %ld ELSE ( SELECT "
      "ISNULL(MIN(NAzuhDenno) + 1, 0) FROM NAzuh WHERE NAzuhDenno >= %ld AND NAzuhDkbn = %d AND "
      "NAzuhDenno + 1  NOT IN( SELECT NAzuhDenno FROM NAzuh WHERE NAzuhDenno >= %ld AND "
      "NAzuhDkbn = %d )) END  AS NAzuhDenno FROM (SELECT COUNT(*) AS DenpCount FROM NAzuh WHERE "
      "NAzuhDenno = %ld AND NAzuhDkbn = %d ) Denp ",
      kind, number, number, kind, number, kind, number, kind);
}

std::string MakeNDfFirstSlipNoQuery(int16_t selector) {
  switch (selector) {
    case 0:
      // The journal slips made from slips are a set, not one value: NOT IN takes the subquery
      // as it is, for any number of them (none leaves every journal slip in).
      return "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh WHERE DfhID NOT "
             "IN ( SELECT DfhID FROM Dfh, NDfh WHERE DfhID = NDfhDfhID ) UNION ALL SELECT "
             "DfhJournalDate FROM OldDfh WHERE DfhID NOT IN ( SELECT DfhID FROM OldDfh, OldNDfh "
             "WHERE DfhID = NDfhDfhID ) )TempDfh, "
             "( SELECT * FROM CompTerm WHERE CompTermStartDate =  ( SELECT MIN(CompTermStartDate) "
             "AS CompTermStartDate FROM CompTerm ) ) FirstCompTerm WHERE ( DfhJournalDate BETWEEN "
             "CompTermStartDate AND CompTermEndDate ) ";
    case 1:
      return "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh, NDfh WHERE DfhID "
             "= NDfhDfhID AND NDfhDkbn IN(50, 60) UNION ALL SELECT DfhJournalDate FROM OldDfh, "
             "OldNDfh WHERE DfhID = NDfhDfhID AND NDfhDkbn IN(50, 60) )TempDfh ";
    case 2:
      return "SELECT MIN(DfhJournalDate) FROM ( SELECT DfhJournalDate FROM Dfh, NDfh WHERE DfhID "
             "= NDfhDfhID AND NDfhDkbn IN(10, 20, 30, 70) UNION ALL SELECT DfhJournalDate FROM "
             "OldDfh, OldNDfh WHERE DfhID = NDfhDfhID AND NDfhDkbn IN(10, 20, 30, 70) )TempDfh ";
    default:
      ThrowInvalidArgument(CQCraftman::Format("nKbn %d is none of 0, 1 and 2", int32_t{selector}));
  }
}

std::string MakeNDfUsedAccountQuery(int16_t selector) {
  const std::string branches = UsedAccountsSinceIntroduction(selector, "");
  return CQCraftman::Format("SELECT DISTINCT DfKmkOldID FROM (%s) TempDf ", branches);
}

std::string MakeNDfUsedAccountInPeriodQuery(int16_t selector, int32_t termStart) {
  const std::string period = CQCraftman::Format(
      "DfJournalDate >= %ld AND DfJournalDate <= (SELECT TOP 1 CompTermEndDate FROM CompTerm "
      "WHERE CompTermStartDate = %ld) AND ",
      termStart, termStart);
  const std::string branches = UsedAccountsSinceIntroduction(selector, period);
  return CQCraftman::Format("SELECT DISTINCT DfKmkOldID FROM (%s ) TempDf", branches);
}

}  // namespace qgen

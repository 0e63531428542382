// The bank transfer summary: per supplier, one day's transfers and fees from one bank account.
#include <string>

#include "tests/querygen/reports/SummaryList/SummaryListFixture.h"

namespace qsummary_test {
namespace {

using TransferSummary = SummaryListTest;

// The expected statement is built in layers: slip lines of kind 20 from both table pairs are split
// into two amounts, summed per NDfhLink1OldID, and then joined to the supplier, its Fm row and its
// bank. The cases vary only the day, the account and the sort order. Each one goes through
// SetTransferCondition and is compared as a whole string.
constexpr char kTransferSummaryHead[] =
    "SELECT NRMSM_BASE.NRmsmFmID, FMBANK_BASE.FmBankCode, FMBANK_BASE.FmBankBranchCode, "
    "FMBANK_BASE.FmBankName, FMBANK_BASE.FmBankKana, FMBANK_BASE.FmBankBranchName, "
    "FMBANK_BASE.FmBankBranchKana, FM_BASE.FmAccountKindTcp, FM_BASE.FmAccountNo, "
    "FM_BASE.FmFeeType, FM_BASE.FmRemitType, SUMMARY.NDfhLink1OldID, NRMSM_BASE.NRmsmRcd, "
    "FM_BASE.FmAcceptMessage, SUMMARY.NDfFuri, SUMMARY.NDfTesu FROM ( SELECT "
    "NDFH_NDF.NDfhLink1OldID, SUM( NDFH_NDF.NDfFuri ) AS NDfFuri, SUM( NDFH_NDF.NDfTesu ) AS "
    "NDfTesu FROM ( ";
// Each line fills one of two columns and puts 0 in the other. A line of 10000 with NDfKu 2 and one
// of 440 with NDfKu 7 become (10000, 0) and (0, 440), which sum to one row of 10000 and 440.
constexpr char kTransferSummaryRows[] =
    "SELECT HEAD.NDfhLink1OldID, CASE DITL.NDfKu WHEN 2 THEN DITL.NDfKingaku WHEN 8 THEN "
    "DITL.NDfKingaku WHEN 9 THEN DITL.NDfKingaku ELSE 0 END AS NDfFuri, CASE DITL.NDfKu WHEN 7 "
    "THEN DITL.NDfKingaku ELSE 0 END AS NDfTesu FROM %s HEAD INNER JOIN %s DITL ON  ( "
    "HEAD.NDfhID = DITL.NDfNHedID ) AND ( DITL.NDfConditionClass = 1 ) AND ( "
    "HEAD.NDfhConditionClass = 1 ) AND ( DITL.NDfDkbn = 20 ) AND ( HEAD.NDfhDkbn = 20 ) ";
constexpr char kBankFirst[] =
    "ORDER BY FMBANK_BASE.FmBankCode, FMBANK_BASE.FmBankBranchCode, NRMSM_BASE.NRmsmRcd ";
constexpr char kSupplierFirst[] =
    "ORDER BY NRMSM_BASE.NRmsmRcd, FMBANK_BASE.FmBankCode, FMBANK_BASE.FmBankBranchCode ";

std::string TransferSummaryExpected(const std::string& day, const std::string& account,
                                    const char* order) {
  // The parentheses make the literal join with the day first, giving a std::string; two character
  // arrays cannot be added. The IN list names the same four values as the CASE branches.
  const std::string inner = kTransferSummaryRows + ("AND ( HEAD.NDfhYmd1 = " + day +
                                                    " ) AND ( DITL.NDfKu IN ( 2, 8, 9, 7 ) ) AND ( "
                                                    "DITL.NDfAccountOldID = " +
                                                    account + " ) ");
  // The day appears again as the reference date of the supplier join, so it picks the supplier
  // version valid on the transfer day.
  return kTransferSummaryHead + OverSalesTables(inner) +
         ") NDFH_NDF GROUP BY NDFH_NDF.NDfhLink1OldID ) SUMMARY INNER JOIN NRmsm NRMSM_BASE ON ( "
         "NRMSM_BASE.NRmsmOldID = SUMMARY.NDfhLink1OldID ) AND ( NRMSM_BASE.NRmsmStartDate <= " +
         day + " AND " + day +
         " < NRMSM_BASE.NRmsmEndDate ) INNER JOIN Fm FM_BASE ON ( FM_BASE.FmID = "
         "NRMSM_BASE.NRmsmFmID ) INNER JOIN FmBank FMBANK_BASE ON ( FMBANK_BASE.FmBankID = "
         "FM_BASE.FmFmBankID ) " +
         order;
}

TEST_F(TransferSummary, OneDayOneAccountInTheChosenOrder) {
  struct Row {
    const char* name;
    ConditionRow condition;
    std::string expected;
  };
  // The row is returned by value, so a case can go on changing it, as the last one does with the
  // day.
  const auto row = [](int32_t day, int32_t account, int16_t order) {
    return ConditionRow()
        .Long("sh_furiday", day)
        .Long("sh_bankoldid", account)
        .Short("sh_furidisptype", order);
  };
  // Only 0 sorts by bank; 1, 2 and -1 all put the supplier first. In the last case the double
  // 20240525.0 is a whole number, but its type makes it read as 0.
  const Row rows[] = {
      {"by bank, branch and supplier", row(20240525, 3, 0),
       TransferSummaryExpected("20240525", "3", kBankFirst)},
      {"1 orders by supplier first", row(20240525, 3, 1),
       TransferSummaryExpected("20240525", "3", kSupplierFirst)},
      {"2 too", row(20240525, 3, 2), TransferSummaryExpected("20240525", "3", kSupplierFirst)},
      {"-1 too", row(20240525, 3, -1), TransferSummaryExpected("20240525", "3", kSupplierFirst)},
      {"a day that is no integer counts as 0 everywhere",
       row(0, 0, 0).Value("sh_furiday", ado::adDouble, com::Variant(20240525.0)),
       TransferSummaryExpected("0", "0", kBankFirst)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const ado::RecordsetPtr condition = r.condition.Build();
    ASSERT_EQ(list()->SetTransferCondition(condition.get()), com::S_OK);
    EXPECT_EQ(Text(), r.expected);
  }
}

}  // namespace
}  // namespace qsummary_test

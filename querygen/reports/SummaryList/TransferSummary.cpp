#include "querygen/reports/SummaryList/TransferSummary.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

constexpr char kTransferDay[] = "sh_furiday";

constexpr char kTransferRows[] =
    "HEAD.NDfhLink1OldID, CASE DITL.NDfKu WHEN %d THEN DITL.NDfKingaku WHEN %d THEN "
    "DITL.NDfKingaku WHEN %d THEN DITL.NDfKingaku ELSE 0 END AS NDfFuri, CASE DITL.NDfKu WHEN %d "
    "THEN DITL.NDfKingaku ELSE 0 END AS NDfTesu ";
constexpr char kDestinations[] =
    "SELECT NRMSM_BASE.NRmsmFmID, FMBANK_BASE.FmBankCode, FMBANK_BASE.FmBankBranchCode, "
    "FMBANK_BASE.FmBankName, FMBANK_BASE.FmBankKana, FMBANK_BASE.FmBankBranchName, "
    "FMBANK_BASE.FmBankBranchKana, FM_BASE.FmAccountKindTcp, FM_BASE.FmAccountNo, "
    "FM_BASE.FmFeeType, FM_BASE.FmRemitType, SUMMARY.NDfhLink1OldID, NRMSM_BASE.NRmsmRcd, "
    "FM_BASE.FmAcceptMessage, SUMMARY.NDfFuri, SUMMARY.NDfTesu FROM ( SELECT "
    "NDFH_NDF.NDfhLink1OldID, SUM( NDFH_NDF.NDfFuri ) AS NDfFuri, SUM( NDFH_NDF.NDfTesu ) AS "
    "NDfTesu FROM ( ";
constexpr char kClosing[] =
    ") NDFH_NDF GROUP BY NDFH_NDF.NDfhLink1OldID ) SUMMARY INNER JOIN NRmsm NRMSM_BASE ON ( "
    "NRMSM_BASE.NRmsmOldID = SUMMARY.NDfhLink1OldID ) AND ( NRMSM_BASE.NRmsmStartDate <= %ld AND "
    "%ld < NRMSM_BASE.NRmsmEndDate ) INNER JOIN Fm FM_BASE ON ( FM_BASE.FmID = "
    "NRMSM_BASE.NRmsmFmID ) INNER JOIN FmBank FMBANK_BASE ON ( FMBANK_BASE.FmBankID = "
    "FM_BASE.FmFmBankID ) ORDER BY %s, %s, %s ";

// Line classes of a payment line: the three kinds of transfer, and the transfer fee.
constexpr int16_t kTransfer1 = 2;
constexpr int16_t kTransfer2 = 8;
constexpr int16_t kTransfer3 = 9;
constexpr int16_t kFee = 7;

}  // namespace

std::string MakeTransferSummaryQuery(const ConditionReader& condition) {
  const int32_t day = condition.ReadConditionNumber(kTransferDay);
  CNDfQCraftman builder;
  builder.SetCustomerSide(0);
  builder.SetStdDate(day);
  builder.BuildJoinCatalogue();
  builder.AddSlipKind(20);
  const std::string selectList = CQCraftman::Format(
      kTransferRows, int32_t{kTransfer1}, int32_t{kTransfer2}, int32_t{kTransfer3}, int32_t{kFee});
  const std::string bank = CQCraftman::QualifyColumn("FMBANK_BASE", "FmBankCode");
  const std::string branch = CQCraftman::QualifyColumn("FMBANK_BASE", "FmBankBranchCode");
  const std::string supplier = CQCraftman::QualifyColumn("NRMSM_BASE", "NRmsmRcd");

  builder.BuildSelectFrom(selectList, 0, {1});
  builder.AddQualifiedCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhYmd1",
                              condition.ReadConditionNumber(kTransferDay));
  builder.AddQualifiedShortInList(kConnectorAnd, "DITL", "NDfKu",
                                  {kTransfer1, kTransfer2, kTransfer3, kFee});
  builder.AddQualifiedCompare(kConnectorAnd, kOpEqual, "DITL", "NDfAccountOldID",
                              condition.ReadConditionNumber("sh_bankoldid"));

  std::string text = kDestinations;
  text.append(SalesArchiveUnionOf(builder.GetText()));
  if (condition.ReadConditionNumber("sh_furidisptype") == 0) {
    text.append(CQCraftman::Format(kClosing, day, day, bank, branch, supplier));
  } else {
    text.append(CQCraftman::Format(kClosing, day, day, supplier, bank, branch));
  }
  return text;
}

}  // namespace qgen::summary

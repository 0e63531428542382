#include "querygen/reports/SummaryList/CustodySummary.h"

#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/reports/SummaryList/SummaryFrame.h"

namespace qgen::summary {
namespace {

constexpr char kKeyDetail[] = "sh_betumeisai_type";

constexpr char kCustodyRows[] =
    "HEAD.NAzuhNEmsSoOldID AS Key1ID, HEAD_NEMS_SOKO.NEmsCode AS Key1Code, %s AS Key2ID, %s AS "
    "Key2Code, %s AS Key3ID, %s AS Key3Code, HEAD.NAzuhID AS NAzuhID, HEAD.NAzuhDenno, %s AS "
    "Key4ID, %s AS Key4Code, DITL.NAzudSketa AS Suryoketa, CASE WHEN ( DITL.NAzudYmd < %ld ) AND "
    "( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo1, CASE WHEN ( DITL.NAzudYmd "
    "< %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo2, CASE WHEN ( "
    "DITL.NAzudYmd >= %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 END AS Suryo3, "
    "CASE WHEN ( DITL.NAzudYmd >= %ld ) AND ( DITL.NAzudKu = %d ) THEN DITL.NAzudSuryo ELSE 0 "
    "END AS Suryo4 ";
constexpr char kCustodyTotals[] =
    "SELECT DATA.Key1ID, DATA.Key1Code, DATA.Key2ID, DATA.Key2Code, DATA.Key3ID, DATA.Key3Code, "
    "DATA.NAzuhID, DATA.NAzuhDenno, DATA.Key4ID, DATA.Key4Code, MAX( DATA.Suryoketa ) AS "
    "Suryoketa, SUM( DATA.Suryo1 ) AS Suryo1, SUM( DATA.Suryo2 ) AS Suryo2, SUM( DATA.Suryo3 ) "
    "AS Suryo3, SUM( DATA.Suryo4 ) AS Suryo4 FROM ( ";
constexpr char kCustodyGrouping[] =
    "GROUP BY DATA.Key1Code, DATA.Key2Code, DATA.Key3Code, DATA.NAzuhDenno, DATA.Key4Code, "
    "DATA.Key1ID, DATA.Key2ID, DATA.Key3ID, NAzuhID, DATA.Key4ID ORDER BY DATA.Key1Code, "
    "DATA.Key2Code, DATA.Key3Code, DATA.NAzuhDenno, DATA.Key4Code ";

// The catalogue entries of the slip's customer, header product and warehouse, which the key 1
// and key 4 columns name.
constexpr int16_t kCustodyCustomerJoin = 0;
constexpr int16_t kProductJoin = 51;
constexpr int16_t kWarehouseJoin = 60;

int16_t FourthKeyKind(int16_t thirdKind) {
  switch (thirdKind) {
    case key::kProduct:
      return 36;  // the customer
    case 28:
    case 36:
      return key::kProduct;
    default:
      return key::kNone;
  }
}

}  // namespace

std::string MakeCustodySummaryQuery(int16_t slipKind, const ConditionReader& condition) {
  CNAzuQCraftman builder;
  const int32_t start = condition.ReadConditionNumber(kStartDate);
  const int32_t end = condition.ReadConditionNumber(kEndDate);
  builder.SetStdDate(end);
  builder.BuildJoinCatalogue();
  builder.AddSlipKind(slipKind);
  const KeyColumns k2 = ReadKeyColumns(builder, condition, kKey1);
  const KeyColumns k3 = ReadKeyColumns(builder, condition, kKeyDetail);
  const int16_t fourth = FourthKeyKind(condition.ReadConditionLowShort(kKeyDetail));
  const KeyColumns k4{builder.GetOldIdColumn(fourth), builder.GetCodeColumn(fourth)};
  const std::string selectList =
      CQCraftman::Format(kCustodyRows, k2.id, k2.code, k3.id, k3.code, k4.id, k4.code, start, 0,
                         start, 1, start, 0, start, 1);

  builder.BuildSelectFrom(selectList);
  // Written whatever the end date, 0 included.
  builder.AddQualifiedCompare(kConnectorAnd, kOpLessEqual, "DITL", "NAzudYmd", end);
  builder.UseJoin(kCustodyCustomerJoin);
  builder.UseJoin(kProductJoin);
  builder.UseJoin(kWarehouseJoin);
  AddKeyJoinsOf(builder, condition, {kKey1, kKeyDetail, kRangeKind1, kRangeKind2, kRangeKind3});
  AppendKeyRanges(builder, condition, kSalesSlipRanges);

  return TotalsOver(kCustodyTotals, builder.GetText(), kCustodyGrouping);
}

}  // namespace qgen::summary

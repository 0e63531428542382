/*
 * Writes the stock count statement from front to back into one builder. The product sub-select is
 * left open so that a class filter can still be added inside it, then closed as SMS0 and joined
 * with the warehouse, the carried-over quantity and the supplier. sh_dispmode is consulted twice,
 * inside the sub-select and again for the outer WHERE and ORDER BY, so both places must agree on
 * what a mode means.
 */
#include "querygen/reports/StockCount/StockCountQuery.h"

#include <string_view>

#include "platform/tools/TextNormalizer.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/QuotedValue.h"

namespace qgen {
namespace {

constexpr int32_t kOneWarehouse = 0;
constexpr int32_t kOneProduct = 1;

// A code as the inside of a T-SQL literal: converted for a quoted value, its quotes doubled.
std::string CodeLiteral(const ConditionReader& condition, std::string_view field) {
  // The doubling comes last so that it covers the text exactly as it goes into the statement: a
  // normalised O'5 is written as O''5. The caller's format supplies the enclosing quotes.
  return DoubleQuotes(
      CQCraftman::NormalizeText(condition.ReadConditionText(field), nuvtools::kConvertQuotedValue));
}

// The product's column that names its class row, for the class filters 11 to 13.
std::string_view ClassKeyColumn(int32_t filter) {
  // The result goes into the statement as a bare column name, so it comes from this fixed list and
  // not from the condition text. 12 gives NSmsmNEmsS2OldID; 20 gives an empty view, which means no
  // class filter.
  switch (filter) {
    case 11:
      return "NSmsmNEmsS1OldID";
    case 12:
      return "NSmsmNEmsS2OldID";
    case 13:
      return "NSmsmNEmsS3OldID";
    default:
      return {};
  }
}

}  // namespace

std::string MakeStockCountQuery(const ConditionReader& condition, int32_t lStdDate) {
  CQCraftman q;
  q.Append(
      "SELECT EMS0.NEmsOldID AS NEmsSoOldID, EMS0.NEmsID AS NEmsSoID, EMS0.NEmsCode AS "
      "NEmsSoCode, "
      "SMS0.NSmsmOldID, SMS0.NSmsmID, SMS0.NSmsmScd, SMS0.NSmsmTani, SMS0.NSmsmIri, SMS0.NSmsmTax, "
      "SMS0.NSmsmKomi, SMS0.NSmsmTketa, SMS0.NSmsmSketa, SMS0.NSmsmZtan, SMS0.NSmsmGen, "
      "SMS0.NSmsmKikaku, SMS0.NSmsmColor, SMS0.NSmsmSize, "
      "RMS0.NRmsmOldID, RMS0.NRmsmRcdID, RMS0.NRmsmRcd, "
      "ZMS0.NZmsHkbn, ZMS0.NZmsHtan, ZMS0.NZmsSai, ZMS0.NZmsChu, ZMS0.NZmsLocno, ZMS0.NZmsZai, "
      "ZMS0.NZmsHzan, ZMS0.NZmsKzan, ZMS0.NZmsJzan, ZMS0.NZmsZai2, ZMS0.NZmsHzan2, ZMS0.NZmsShip, "
      "ISNULL( ZKUR0.NZkurKuri, 0 ) AS NZkurKuri "
      "FROM NZms ZMS0 INNER JOIN (");
  // Periods include their start and exclude their end: a row from 100 to 200 is valid at 100 and
  // 199 but not at 200, so adjoining periods do not both match. Each of the four %ld slots takes
  // the date, so slots and arguments must change together.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT SMS1.NSmsmOldID, SMS1.NSmsmID, SMS1.NSmsmScd, SMS1.NSmsmTani, SMS1.NSmsmIri, "
      "SMS1.NSmsmTax, SMS1.NSmsmKomi, SMS1.NSmsmTketa, SMS1.NSmsmSketa, SMS1.NSmsmZtan, "
      "SMS1.NSmsmGen, SMS1.NSmsmKikaku, SMS1.NSmsmColor, SMS1.NSmsmSize, SMS1.NSmsmStartDate, "
      "SMS1.NSmsmEndDate "
      "FROM NSmsm SMS1 "
      "WHERE ( SMS1.NSmsmSyskbn <> 1 ) AND ( SMS1.NSmsmMkbn = 0 ) AND ( SMS1.NSmsmZkbn = 0 ) "
      "AND ( SMS1.NSmsmStartDate <= %ld AND %ld < SMS1.NSmsmEndDate ) "
      "AND ( SMS1.NSmsmRealStartDate <= %ld AND %ld < SMS1.NSmsmRealEndDate ) ",
      lStdDate, lStdDate, lStdDate, lStdDate);

  // A product without a class row valid at the date has the empty code.
  if (condition.ReadConditionNumber("sh_dispmode") == kOneWarehouse) {
    const std::string_view classKey =
        ClassKeyColumn(condition.ReadConditionNumber("sh_selectinquirycode"));
    if (!classKey.empty()) {
      // The sub-select already has its WHERE, hence AND. The inner SELECT stands where one value
      // is expected, so the periods of one NEmsOldID must not overlap; SQL Server raises an error
      // when it returns two rows.
      q.AddConditionFormat(
          kConnectorAnd,
          "( ISNULL( ( SELECT EMS1.NEmsCode FROM NEms EMS1 WHERE ( EMS1.NEmsOldID = %s ) AND\t( "
          "EMS1.NEmsStartDate <= %ld AND %ld < EMS1.NEmsEndDate ) ), '' ) = '%s' ) ",
          classKey, lStdDate, lStdDate, CodeLiteral(condition, "sh_inquirycode"));
    }
  }

  // The warehouse is an inner join, so stock of a warehouse not valid at the date drops out.
  // Carried-over quantity and supplier are outer joins and keep the stock row without them. Two
  // NZkur rows sharing the latest date would list a stock row twice.
  q.AddConditionFormat(
      kConnectorNone,
      ") SMS0 ON  ( SMS0.NSmsmOldID = ZMS0.NZmsNSmsmOldID ) "
      "INNER JOIN NEms EMS0 ON  ( EMS0.NEmsOldID = ZMS0.NZmsNEmsSoOldID ) AND ( "
      "EMS0.NEmsStartDate <= %ld AND %ld < EMS0.NEmsEndDate ) "
      "LEFT OUTER JOIN NZkur ZKUR0 ON\t( ZKUR0.NZkurDkbn = 1 ) AND\t( ZKUR0.NZkurNSmsmOldID = "
      "ZMS0.NZmsNSmsmOldID ) AND\t( ZKUR0.NZkurNEmsSoOldID = ZMS0.NZmsNEmsSoOldID ) "
      "AND\t( ZKUR0.NZkurDate = ( SELECT MAX( ZKUR1.NZkurDate ) FROM NZkur ZKUR1 WHERE ( "
      "ZKUR1.NZkurDkbn = 1 ) AND\t( ZKUR1.NZkurNSmsmOldID = ZMS0.NZmsNSmsmOldID ) AND\t( "
      "ZKUR1.NZkurNEmsSoOldID = ZMS0.NZmsNEmsSoOldID ) ) ) "
      "LEFT OUTER JOIN NRmsm RMS0 ON  ( RMS0.NRmsmOldID = ZMS0.NZmsNRmsmOldID ) AND ( "
      "RMS0.NRmsmStartDate <= %ld AND %ld < RMS0.NRmsmEndDate ) ",
      lStdDate, lStdDate, lStdDate, lStdDate);

  switch (condition.ReadConditionNumber("sh_dispmode")) {
    case kOneWarehouse:
      q.AddConditionFormat(kConnectorWhere, "(EMS0.NEmsCode = '%s') ",
                           CodeLiteral(condition, "sh_soukofrom"));
      // 20 has no class column, so nothing was added inside the sub-select; the product code is
      // compared here, after the warehouse condition.
      if (condition.ReadConditionNumber("sh_selectinquirycode") == 20) {
        q.AddConditionFormat(kConnectorAnd, "(SMS0.NSmsmScd = '%s') ",
                             CodeLiteral(condition, "sh_inquirycode"));
      }
      q.Append("ORDER BY SMS0.NSmsmScd ");
      break;
    case kOneProduct:
      q.AddConditionFormat(kConnectorWhere, "(SMS0.NSmsmScd = '%s') ",
                           CodeLiteral(condition, "sh_inquirycode"));
      q.Append("ORDER BY EMS0.NEmsCode ");
      break;
    default:
      break;
  }
  return q.GetText();
}

}  // namespace qgen

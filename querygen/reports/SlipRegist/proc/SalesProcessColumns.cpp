/*
 * Supplies the SELECT and FROM text on which the slip selections build. Both heads share one
 * column list and one join, so a column added there reaches every selection that uses them. The
 * table names remain open slots, and the text ends inside the ON clause, ready for AND conditions.
 */
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

// Ends without comma or space, so whatever follows must bring its own separator.
constexpr std::string_view kColumns =
    "NDfhID, NDfhDenku, NDfhKamoku, NDfhYmd1, NDfhYmd2, NDfhDenno, NDfhLink1OldID, "
    "NDfhNMithID, NDfhNJuchID, NDfhTanmei, NDfhTanOldID, NDfhBmnOldID, NDfhCykOldID, "
    "NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, NDfhTax, NDfhBunrui, "
    "NDfhDenkun, NDfhInputDate, NDfhInputUserID, NDfhOldID, NDfhPj2ID, NDfhPj3ID, "
    "NDfhRequestFlg, NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, "
    "NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, NDfhChar3, "
    "NDfhCheckDate, NDfhCheckUserID, NDfhKijun, NDfhNSykhID, NDfhYmd3, NDfEda, "
    "NDfNSmsmOldID, NDfMkbn, NDfTax, NDfTaxRate, NDfKomi, NDfTketa, NDfSketa, NDfMei, "
    "NDfKikaku, NDfColor, NDfSize, NDfNEmsSoOldID, NDfKu, NDfIri, NDfHako, NDfSuryo, "
    "NDfTani, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfBiko, NDfBaitan, NDfBaika, "
    "NDfMark, NDfHyo, NDfHyo2, NDfArari, NDfSotozei, NDfUchizei, NDfHasu, NDfNJucdID, "
    "NDfSumiFlg, NDfKo, NDfAccountOldID, NDfTaxCode, NDfFusenString, NDfFusenFlag, "
    "NDfLink1OldID, NDfPj1ID,  NDfPj2ID,  NDfPj3ID,  NDfInt1, NDfInt2, NDfInt3, NDfInt4, "
    "NDfInt5, NDfMoney1, NDfMoney2, NDfMoney3, NDfMoney4, NDfMoney5, NDfChar1, NDfChar2, "
    "NDfChar3, NDfHanExphID, NDfSItem1, NDfSItem2, NDfSItem3, NDfUItem1, NDfUItem2, "
    "NDfUItem3, NDfNSykdID, NDfTaxRateShi";

// The first slot is the header table and the second the detail table; whoever fills them must keep
// that order.
constexpr std::string_view kFrom = " FROM %s NDFH INNER JOIN %s NDF ON  ( NDfhID = NDfNHedID ) ";

}  // namespace

std::string_view NDfProcessColumns() {
  return kColumns;
}

// The string is static because the function returns a view: it is built on the first call and
// outlives every later use of the view during the run.
std::string_view NDfProcessHead() {
  static const std::string head = "SELECT " + std::string(kColumns) + std::string(kFrom);
  return head;
}

// Adds two sort columns after the shared list, for a caller that orders by them after a union.
std::string_view NDfProcessHeadWithLineOrder() {
  static const std::string head = "SELECT " + std::string(kColumns) + ", " +
                                  std::string(kNDfEdaEx) + ", " + std::string(kNDfTaxCodeRight) +
                                  std::string(kFrom);
  return head;
}

}  // namespace qproc

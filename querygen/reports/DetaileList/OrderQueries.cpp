/*
 * Builds the received and purchase order lists with one algorithm, MakeOrderList, whose flag picks
 * the slip kind, party, line kinds and date key. The flag also chooses between ReceiveSelect and
 * OrderSelect, which wrap the same block of staff and line columns in their own header and tail.
 * CNJucQCraftman takes the select list first, then the filters, joins, line kinds and ranges, and
 * the sort is appended to its finished text. These lists read a single pair of tables, so there is
 * no union with archived ones.
 */
#include "querygen/reports/DetaileList/OrderQueries.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NJucQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

// The columns the received and issued order lists share, from the person in charge to the
// line's amount.
constexpr std::string_view kStaffAndLineColumns =
    "HEAD.NJuchTanOldID, HEAD_EMPLOYEE_TAN.EmployeeCode AS NJuchTanCode, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPersonLastName  AS NJuchTanLastName, "
    "HEAD_EMPLOYEE_HOJO1_MATCH_TANMEI.MatchPerson1stName  AS NJuchTan1stName, HEAD.NJuchBmnOldID, "
    "HEAD_SOSHIKI_BMN.SoshikiCode AS NJuchBmnCode, HEAD_SOSHIKI_BMN.SoshikiName AS NJuchBmnName, "
    "HEAD.NJuchCykOldID, HEAD_NTMSM_CCD.NTmsmTcd AS NJuchCykCode, HEAD.NJuchTekmei, "
    "HEAD.NJuchInt1, HEAD.NJuchInt2, HEAD.NJuchInt3, HEAD.NJuchInt4, HEAD.NJuchInt5, "
    "HEAD.NJuchMoney1, HEAD.NJuchMoney2, HEAD.NJuchMoney3, HEAD.NJuchMoney4, HEAD.NJuchMoney5, "
    "HEAD.NJuchChar1, HEAD.NJuchChar2, HEAD.NJuchChar3, DITL.NJucdID, DITL.NJucdEda, "
    "DITL.NJucdNSmsmOldID, DITL_NSMSM_SCD.NSmsmScd AS NJucdNSmsmCode, DITL.NJucdMei, "
    "DITL.NJucdMkbn, DITL.NJucdNEmsSoOldID, DITL_NEMS_SOKO.NEmsCode AS NJucdNEmsSoCode, "
    "DITL.NJucdKikaku, DITL.NJucdColor, DITL.NJucdSize, DITL.NJucdIri, DITL.NJucdHako, "
    "DITL.NJucdSketa, DITL.NJucdSuryo, DITL.NJucdTani, DITL.NJucdTketa, DITL.NJucdTanka, "
    "DITL.NJucdKingaku, ";

// The shared block ends with a comma and a space, so the text before it must end the same way and
// the tail must start with a column. It is wrapped in std::string because a string_view cannot be
// added to a string with + here. The project columns pass through ISNULL, so a line without a
// project yields 0 for the ID and empty text for code and name instead of NULL.
std::string ReceiveSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NJuchID, HEAD.NJuchYmd1, HEAD.NJuchYmd2, HEAD.NJuchDenno, HEAD.NJuchNMithID, "
         "HEAD.NJuchLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd AS NJuchLink1Code, " +
         std::string(kStaffAndLineColumns) +
         "DITL.NJucdHyo2, DITL.NJucdSumiFlg, DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdBaitan, "
         "DITL.NJucdBaika, DITL.NJucdSItem1, DITL.NJucdSItem2, DITL.NJucdSItem3, DITL.NJucdUItem1, "
         "DITL.NJucdUItem2, DITL.NJucdUItem3, DITL.NJucdBiko, ISNULL(DITL.NJucdPj1ID, 0) AS "
         "NJucdPj1ID, ISNULL(DITL_PJ1.PjCode, '') AS NJucdPj1Code, ISNULL(DITL_PJ1.PjName, '') AS "
         "NJucdPj1Name, ISNULL(DITL.NJucdPj2ID, 0) AS NJucdPj2ID, ISNULL(DITL_PJ2.PjCode, '') AS "
         "NJucdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS NJucdPj2Name, ISNULL(DITL.NJucdPj3ID, 0) AS "
         "NJucd3ID, ISNULL(DITL_PJ3.PjCode, '') AS NJucdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS "
         "NJucdPj3Name, DITL.NJucdInt1, DITL.NJucdInt2, DITL.NJucdInt3, DITL.NJucdInt4, "
         "DITL.NJucdInt5, DITL.NJucdMoney1, DITL.NJucdMoney2, DITL.NJucdMoney3, DITL.NJucdMoney4, "
         "DITL.NJucdMoney5, DITL.NJucdChar1, DITL.NJucdChar2, DITL.NJucdChar3, "
         "DITL.NJucdHaraiRuikei, DITL.NJucdSumiFlgType, DITL.NJucdTaxRate, DITL.NJucdSotozei, "
         "DITL.NJucdUchizei, DITL.NJucdTaxCode, DITL.NJucdKomi ";
}

// NJuchLink1Code comes from HEAD_NRMSM_RCD here and from HEAD_NTMSM_TCD in ReceiveSelect, so
// readers of the result find the party code under one name. The alias has to match the party join
// that MakeOrderList picks. NJuchKamoku is selected in this list only.
std::string OrderSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NJuchID, HEAD.NJuchKamoku, HEAD.NJuchYmd1, HEAD.NJuchYmd2, HEAD.NJuchDenno, "
         "HEAD.NJuchLink1OldID, HEAD_NRMSM_RCD.NRmsmRcd AS NJuchLink1Code, " +
         std::string(kStaffAndLineColumns) +
         "DITL.NJucdSumiFlg, DITL.NJucdRuikei, DITL.NJucdZan, DITL.NJucdSItem1, DITL.NJucdSItem2, "
         "DITL.NJucdSItem3, DITL.NJucdUItem1, DITL.NJucdUItem2, DITL.NJucdUItem3, DITL.NJucdBiko, "
         "ISNULL(DITL.NJucdPj1ID, 0) AS NJucdPj1ID, ISNULL(DITL_PJ1.PjCode, '') AS NJucdPj1Code, "
         "ISNULL(DITL_PJ1.PjName, '') AS NJucdPj1Name, ISNULL(DITL.NJucdPj2ID, 0) AS NJucdPj2ID, "
         "ISNULL(DITL_PJ2.PjCode, '') AS NJucdPj2Code, ISNULL(DITL_PJ2.PjName, '') AS "
         "NJucdPj2Name, ISNULL(DITL.NJucdPj3ID, 0) AS NJucdPj3ID, ISNULL(DITL_PJ3.PjCode, '') AS "
         "NJucdPj3Code, ISNULL(DITL_PJ3.PjName, '') AS NJucdPj3Name, DITL.NJucdInt1, "
         "DITL.NJucdInt2, DITL.NJucdInt3, DITL.NJucdInt4, DITL.NJucdInt5, DITL.NJucdMoney1, "
         "DITL.NJucdMoney2, DITL.NJucdMoney3, DITL.NJucdMoney4, DITL.NJucdMoney5, DITL.NJucdChar1, "
         "DITL.NJucdChar2, DITL.NJucdChar3, DITL.NJucdSumiFlgType, DITL.NJucdTaxRate, "
         "DITL.NJucdSotozei, DITL.NJucdUchizei, DITL.NJucdTaxCode, DITL.NJucdKomi ";
}

// The side, the date and the join catalogue are set up before any join is used by number. Filters
// added before the joins land in the ON clause of the header and line tables; as that is an inner
// join, they drop rows just as a WHERE would.
std::string MakeOrderList(bool received, const ConditionReader& condition) {
  CNJucQCraftman q;
  q.SetCustomerSide(received ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(received ? 80 : 85);

  // Purchase orders have no tax lines of their own and no lines of kind 3.
  const std::vector<int16_t> lineKinds =
      received ? detail_list::ReadLineKinds(condition, {0, 1, 2, 3}, /*withTax=*/true)
               : detail_list::ReadLineKinds(condition, {0, 1, 2}, /*withTax=*/false);
  // The subject filter belongs to purchase orders, so an order received passes an empty list and
  // its sh_ subject switches are not read.
  const std::vector<int16_t> subjects =
      received ? std::vector<int16_t>{} : ReadSwitchedCodes(condition, kOrderSubjectSwitches);
  const ListKeys keys =
      detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betumeisai_type");
  q.BuildSelectFrom(received ? ReceiveSelect(keys) : OrderSelect(keys),
                    ReadConditionClasses(condition, "sh_regist_type"));

  detail_list::AddWindow(q, condition, "HEAD", "NJuchYmd1", "sh_startdate", "sh_enddate");
  detail_list::AddWindow(q, condition, "HEAD", "NJuchDenno", "sh_denpstart", "sh_denpend");
  q.AddQualifiedShortInList(kConnectorAnd, "HEAD", "NJuchKamoku", subjects);
  // Any value but 1 leaves the delivery window out, even if sh_startdateex and sh_enddateex are
  // filled in.
  if (condition.ReadConditionNumber("sh_deliveryflg") == 1) {
    detail_list::AddWindow(q, condition, "HEAD", "NJuchYmd2", "sh_startdateex", "sh_enddateex");
  }
  // Mode 1 keeps only lines whose NJucdSumiFlg is 0; with another mode finished lines are listed
  // too.
  if (condition.ReadConditionNumber("sh_orderdispmode") == 1) {
    q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NJucdSumiFlg", 0);
  }
  detail_list::AddApproval(q, condition, "HEAD", "NJuchCheckDate");

  // The party: the customer of an order received, the supplier of a purchase order.
  q.UseJoin(received ? 0 : 18);
  // Together with the party join these bring in the masters that both select lists name, such as
  // employee, department, warehouse, product and the three projects. Dropping one would leave a
  // selected alias undefined.
  detail_list::UseJoins(q, {36, 71, 72, 37, 38, 39, 48, 65, 66, 67});
  // The first two names are the grouping keys and the other three the keys of the ranges below.
  // All five need their masters joined before a condition can refer to them.
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_betumeisai_type", "sh_koumoku1_type", "sh_koumoku2_type",
                 "sh_koumoku3_type"});
  // The line kinds open the WHERE clause, and the ranges that follow are joined on to it.
  detail_list::AppendLineKinds(q, "NJucdMkbn", lineKinds);
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  std::string text = q.GetText();
  // Grouped first by the slip date (38 on the order-received list, 37 on the purchase-order
  // list), the date is Key1Code already.
  const int16_t dateKey = received ? 38 : 37;
  // Under one key pair the slips run by date and number; NJuchID keeps two slips with the same
  // number apart, and NJucdEda orders the lines within a slip. For an order received, sh_goto_type
  // 38 selects the short sort, while 37 keeps the date in it; for a purchase order it is the
  // reverse.
  text.append(condition.ReadConditionLowShort("sh_goto_type") == dateKey
                  ? "ORDER BY Key1Code, Key2Code, HEAD.NJuchDenno, HEAD.NJuchID, DITL.NJucdEda "
                  : "ORDER BY Key1Code, Key2Code, HEAD.NJuchYmd1, HEAD.NJuchDenno, HEAD.NJuchID, "
                    "DITL.NJucdEda ");
  return text;
}

}  // namespace

// True stands for kind 80, line kinds 0 to 3 with tax, join 0 and date key 38.
std::string MakeReceiveDetailList(const ConditionReader& condition) {
  return MakeOrderList(true, condition);
}

// False stands for kind 85, line kinds 0 to 2 without tax, join 18 and date key 37.
std::string MakeOrderDetailList(const ConditionReader& condition) {
  return MakeOrderList(false, condition);
}

}  // namespace qgen

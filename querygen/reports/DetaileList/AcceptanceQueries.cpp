/*
 * Builds the text of the two bill lists with one routine, MakeAcceptanceList, whose flag picks the
 * slip kind, the select list, the party join and the sort order. A CNDfQCraftman collects the
 * SELECT, the ON conditions, the joins and the WHERE conditions as they are added, so the calls
 * must follow the order of the SQL clauses. The collected text still has open table slots;
 * SalesArchiveUnionOf turns it into the union of current and archived slips, and the ORDER BY goes
 * behind the closing bracket so that it sorts both halves together.
 */
#include "querygen/reports/DetaileList/AcceptanceQueries.h"

#include <cstdint>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/FieldRange.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {
namespace {

using detail_list::KeySelect;
using detail_list::ListKeys;

// The customer code comes from the alias HEAD_NTMSM_TCD, so the text is valid only once join entry
// 0 has been used. The trailing blank keeps the list apart from what is written next.
std::string ReceivableSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, HEAD_NTMSM_TCD.NTmsmTcd "
         "AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, HEAD.NDfhInt3, "
         "HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, HEAD.NDfhMoney3, "
         "HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, HEAD.NDfhChar3, "
         "DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKingaku, DITL.NDfInt1, DITL.NDfInt2, DITL.NDfInt3, "
         "DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, DITL.NDfMoney2, DITL.NDfMoney3, "
         "DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, DITL.NDfChar2, DITL.NDfChar3 ";
}

// Differs from the received list in NDfhKamoku, which the issued list also sorts by, and in the
// supplier code, whose alias HEAD_NRMSM_RCD needs join entry 18.
std::string PayableSelect(const ListKeys& k) {
  return KeySelect(k) +
         "HEAD.NDfhID, HEAD.NDfhKamoku, HEAD.NDfhYmd1, HEAD.NDfhDenno, HEAD.NDfhLink1OldID, "
         "HEAD_NRMSM_RCD.NRmsmRcd AS NDfhLink1Code, HEAD.NDfhTekmei, HEAD.NDfhInt1, HEAD.NDfhInt2, "
         "HEAD.NDfhInt3, HEAD.NDfhInt4, HEAD.NDfhInt5, HEAD.NDfhMoney1, HEAD.NDfhMoney2, "
         "HEAD.NDfhMoney3, HEAD.NDfhMoney4, HEAD.NDfhMoney5, HEAD.NDfhChar1, HEAD.NDfhChar2, "
         "HEAD.NDfhChar3, DITL.NDfMei, DITL.NDfNJucdID, DITL.NDfKingaku, DITL.NDfInt1, "
         "DITL.NDfInt2, DITL.NDfInt3, DITL.NDfInt4, DITL.NDfInt5, DITL.NDfMoney1, DITL.NDfMoney2, "
         "DITL.NDfMoney3, DITL.NDfMoney4, DITL.NDfMoney5, DITL.NDfChar1, DITL.NDfChar2, "
         "DITL.NDfChar3 ";
}

constexpr int16_t kBillLine = 3;

std::string MakeAcceptanceList(bool receivable, const ConditionReader& condition) {
  CNDfQCraftman q;
  q.SetCustomerSide(receivable ? 1 : 0);
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(receivable ? 60 : 20);

  const ListKeys keys = detail_list::ReadListKeys(q, condition, "sh_goto_type", "sh_betu_type");
  // The caller chooses no condition class: registered slips only.
  q.BuildSelectFrom(receivable ? ReceivableSelect(keys) : PayableSelect(keys), 0, {1});
  // The conditions from here to the first UseJoin continue the ON clause of the slip and its
  // lines; put after a join, they would attach to that join instead.
  q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "DITL", "NDfKu", kBillLine);
  detail_list::AddWindow(q, condition, "HEAD", "NDfhYmd1", "sh_startdate", "sh_enddate");
  // Only the value 1 turns the bill date window on; with any other value its two bounds are not
  // read.
  if (condition.ReadConditionNumber("sh_draftflg") == 1) {
    detail_list::AddWindow(q, condition, "DITL", "NDfNJucdID", "sh_draftdatefrom",
                           "sh_draftdateto");
  }

  q.UseJoin(receivable ? 0 : 18);
  detail_list::UseJoins(q, {65, 66, 67});
  AddKeyJoinsOf(q, condition, {"sh_goto_type", "sh_betu_type"});
  if (receivable) {
    // Customers of the master kinds 0 and 1 only: the slip's customer, named by its alias, since
    // the billing party's key (53) joins a second customer master.
    q.AppendCondition(
        1, CQCraftman::MakeShortInList(
               CQCraftman::QualifyColumn(CSlipQCraftman::EntryAlias(0), "NTmsmMkbn"), {0, 1}));
  }
  // The range on the first key's code; two bounds always give BETWEEN.
  const std::string code1 = q.GetCodeColumn(condition.ReadConditionLowShort("sh_goto_type"));
  auto [from, to] = condition.ReadConditionTextRange("sh_hani1from_type", "sh_hani1to_type");
  // For issued bills this is the first WHERE condition; for received bills it follows the one on
  // the customer's master kind.
  q.AppendCondition(1, MakeFieldTextRange(code1, from, to));

  std::string text = "( ";
  text.append(SalesArchiveUnionOf(q.GetText()));
  text.append(") ");
  // The sort is chosen by sh_betumeisai_type, whereas the second key of the select list comes from
  // sh_betu_type.
  const int16_t second = condition.ReadConditionLowShort("sh_betumeisai_type");
  // Ordered by the party first when the report asks for it (17 received, 41 issued).
  if (receivable) {
    text.append(second == key::kCustomer
                    ? "ORDER BY Key1Code, Key2Code, NDfhLink1Code, NDfNJucdID, NDfhYmd1, NDfMei, "
                      "NDfhDenno "
                    : "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID, HEAD.NDfhYmd1, "
                      "NDfhLink1Code, DITL.NDfMei, HEAD.NDfhDenno ");
  } else {
    text.append(second == 41 ? "ORDER BY Key1Code, Key2Code, NDfhLink1Code, NDfNJucdID, "
                               "NDfhYmd1, NDfMei, NDfhKamoku, NDfhDenno "
                             : "ORDER BY Key1Code, Key2Code, DITL.NDfNJucdID, HEAD.NDfhYmd1, "
                               "NDfhLink1Code, DITL.NDfMei, HEAD.NDfhKamoku, HEAD.NDfhDenno ");
  }
  return text;
}

}  // namespace

std::string MakeAcceptanceReceivableDetailList(const ConditionReader& condition) {
  return MakeAcceptanceList(true, condition);
}

std::string MakeAcceptancePayableDetailList(const ConditionReader& condition) {
  return MakeAcceptanceList(false, condition);
}

}  // namespace qgen

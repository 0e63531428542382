/*
 * Builds one SELECT with open table slots and issues it once for each pairing of current and
 * archive tables. The conditions are appended to the head in the builder's own text, the finished
 * member is copied out, and the builder is cleared before the members are written back with UNION
 * between them. The display order comes last, because in SQL one ORDER BY sorts the whole union.
 */
#include "querygen/reports/SlipRegist/proc/CompletionApprovalList.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/builder/StatementScan.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"

namespace qproc {
namespace {

// The %s slots stand in the order HEADH, HEADD, DITLH, DITLD. The tests on DITLH belong to the ON
// clause of its outer join: a completion slip with no linked slip then stays in the list with NULL
// in its d_ columns, while the same tests in the WHERE would drop it. Headers meet their lines by
// NDfhID, but the linked slips are found through NDfhOldID.
constexpr std::string_view kMemberHead =
    "SELECT HEADH.NDfhID AS h_NDfhID, HEADH.NDfhDenku AS h_NDfhDenku, HEADH.NDfhKamoku AS "
    "h_NDfhKamoku, HEADH.NDfhYmd1 AS h_NDfhYmd1, HEADH.NDfhYmd2 AS h_NDfhYmd2, HEADH.NDfhDenno "
    "AS h_NDfhDenno, HEADH.NDfhTanOldID AS h_NDfhTanOldID, HEADH.NDfhBmnOldID AS "
    "h_NDfhBmnOldID, HEADH.NDfhLink1OldID AS h_NDfhLink1OldID, HEADH.NDfhTanMei AS "
    "h_NDfhTanMei, HEADH.NDfhTekmei AS h_NDfhTekmei, HEADH.NDfhNJuchID AS h_NDfhNJuchID, "
    "HEADH.NDfhNMithID AS h_NDfhNMithID, HEADH.NDfhRequestFlg AS h_NDfhRequestFlg, "
    "HEADH.NDfhConditionClass AS h_NDfhConditionClass, HEADH.NDfhInputDate AS h_NDfhInputDate, "
    "HEADH.NDfhInputUserID AS h_NDfhInputUserID, HEADH.NDfhCheckDate AS h_NDfhCheckDate, "
    "HEADH.NDfhCheckUserID AS h_NDfhCheckUserID, HEADD.NDfID AS h_NDfID, HEADD.NDfNEmsSoOldID "
    "AS h_NDfNEmsSoOldID, HEADD.NDfNSmsmOldID AS h_NDfNSmsmOldID, HEADD.NDfMei AS h_NDfMei, "
    "HEADD.NDfSuryo AS h_NDfSuryo, HEADD.NDfSKeta AS h_NDfSKeta, HEADD.NDfTanka AS h_NDfTanka, "
    "HEADD.NDfTKeta AS h_NDfTKeta, HEADD.NDfKingaku AS h_NDfKingaku, HEADD.NDfBiko AS "
    "h_NDfBiko, HEADD.NDfPj1ID AS h_NDfPj1ID, HEADH.NDfhPj2ID AS h_NDfhPj2ID, HEADH.NDfhPj3ID "
    "AS h_NDfhPj3ID, HEADD.NDfMKbn AS h_NDfMKbn, HEADD.NDfKu AS h_NDfKu, DITLH.NDfhID AS "
    "d_NDfhID, DITLH.NDfhLink1OldID AS d_NDfhLink1OldID, DITLD.NDfNSmsmOldID AS "
    "d_NDfNSmsmOldID, DITLD.NDfID AS d_NDfID, DITLD.NDfMei AS d_NDfMei, DITLD.NDfIri AS "
    "d_NDfIri, DITLD.NDfSuryo AS d_NDfSuryo, DITLD.NDfSKeta AS d_NDfSKeta, DITLD.NDfTani AS "
    "d_NDfTani, DITLD.NDfTanka AS d_NDfTanka, DITLD.NDfTKeta AS d_NDfTKeta, DITLD.NDfKingaku "
    "AS d_NDfKingaku, HEADH.NDfhOldID AS h_NDfhOldID, DITLH.NDfhOldID AS d_NDfhOldID FROM %s "
    "HEADH INNER JOIN %s HEADD ON HEADH.NDfhID = HEADD.NDfNHedID AND HEADH.NDfhDkbn = 10 AND "
    "HEADH.NDfhHoho = 1 AND HEADD.NDfMkbn = 0 AND HEADD.NDfEda = 0 LEFT OUTER JOIN %s DITLH ON "
    "HEADH.NDfhOldID = DITLH.NDfhNMithID AND DITLH.NDfhDkbn = 30 AND DITLH.NDfhHoho = 1 AND "
    "DITLH.NDfhConditionClass in(0,1) LEFT OUTER JOIN %s DITLD ON DITLH.NDfhID = "
    "DITLD.NDfNHedID ";

// Current or archived completion slips, each with current or archived linked slips.
constexpr std::array<std::array<std::string_view, 4>, 4> kMemberTables{{
    {"NDfh", "NDf", "NDfh", "NDf"},
    {"OldNDfh", "OldNDf", "OldNDfh", "OldNDf"},
    {"NDfh", "NDf", "OldNDfh", "OldNDf"},
    {"OldNDfh", "OldNDf", "NDfh", "NDf"},
}};

}  // namespace

void BuildHanKanseiApprovalList(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  // The head ends inside an ON clause and every later block may depend on what the user entered,
  // so each one gets the connector that can open the WHERE.
  constexpr int32_t kFirstOpensWhere = qgen::kConnectorWhereOrAnd;
  q.Append(kMemberHead);
  AddRequestStateCondition(q, condition, kFirstOpensWhere, "HEADH", false, kind);
  AddSlipDateRange(q, condition, kFirstOpensWhere, "HEADH.NDfhYmd1");
  AddSlipNumberRange(q, condition, "HEADH.NDfhDenno", kFirstOpensWhere);
  AddInputDateRange(q, condition, "HEADH.NDfhInputDate", kFirstOpensWhere);
  AddInputUserCondition(q, condition, "HEADH.NDfhInputUserID", kFirstOpensWhere);

  // The text is copied before Init clears the builder; it serves as the template for all members,
  // conditions included.
  const std::string member = q.GetText();
  q.Init();
  for (size_t i = 0; i < kMemberTables.size(); ++i) {
    // A completion slip with no linked slip gives the same NULL-filled row against current and
    // archived links. Plain UNION keeps one of them; UNION ALL would show both.
    if (i > 0)
      q.Append("UNION ");
    const auto& t = kMemberTables[i];
    // For i = 2 the completion slip comes from NDfh and NDf, its linked slips from OldNDfh and
    // OldNDf.
    q.Append(qgen::FillTableSlots(member, {t[0], t[1], t[2], t[3]}));
  }
  // The sort texts use the output names (h_, d_), since the aliases HEADH and DITLH are not
  // visible outside their own member of the union.
  AppendDisplayOrder(q, condition,
                     {"ORDER BY h_NDfhYmd1, h_NDfhInputDate, h_NDfhID, d_NDfhOldID ",
                      "ORDER BY h_NDfhDenno, h_NDfhInputDate, h_NDfhOldID, d_NDfhOldID ",
                      "ORDER BY h_NDfhInputDate, h_NDfhOldID, d_NDfhOldID "});
}

}  // namespace qproc

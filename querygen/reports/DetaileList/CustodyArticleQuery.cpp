/*
 * Builds the custody slip list with a CNAzuQCraftman as one plain SELECT, which is why the sort is
 * appended without brackets or a union. The caller supplies the slip kind; the end date, the
 * second key and the ranges come from the condition.
 */
#include "querygen/reports/DetaileList/CustodyArticleQuery.h"

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/QueryCodes.h"
#include "querygen/builder/TextFormat.h"
#include "querygen/reports/DetaileList/DetailListFrame.h"

namespace qgen {

std::string MakeCustodyArticleDetailList(int16_t slipKind, const ConditionReader& condition) {
  CNAzuQCraftman q;
  q.SetStdDate(condition.ReadConditionNumber("sh_enddate"));
  q.BuildJoinCatalogue();
  q.AddSlipKind(slipKind);

  // These two columns are the second key only; the warehouse and the product are fixed as first
  // and third key in the list below. They must be known before the SELECT is written.
  const std::string code = q.GetCodeColumn(condition.ReadConditionLowShort("sh_goto_type"));
  const std::string oldId = q.GetOldIdColumn(condition.ReadConditionLowShort("sh_goto_type"));
  q.BuildSelectFrom(Format(
      "HEAD.NAzuhNEmsSoOldID AS Key1ID, HEAD_NEMS_SOKO.NEmsCode AS Key1Code, %s AS Key2ID, %s AS "
      "Key2Code, HEAD.NAzuhNSmsmOldID AS Key3ID, HEAD_NSMSM_SCD.NSmsmScd AS Key3Code, "
      "HEAD.NAzuhID, HEAD.NAzuhDenno, HEAD.NAzuhNTmsmOldID, HEAD_NTMSM_TCD.NTmsmTcd AS "
      "NAzuhNTmsmCode, HEAD.NAzuhInt1, HEAD.NAzuhInt2, HEAD.NAzuhInt3, HEAD.NAzuhInt4, "
      "HEAD.NAzuhInt5, HEAD.NAzuhMoney1, HEAD.NAzuhMoney2, HEAD.NAzuhMoney3, HEAD.NAzuhMoney4, "
      "HEAD.NAzuhMoney5, HEAD.NAzuhChar1, HEAD.NAzuhChar2, HEAD.NAzuhChar3, DITL.NAzudYmd, "
      "DITL.NAzudEda, DITL.NAzudKu, DITL.NAzudSketa, DITL.NAzudSuryo, DITL.NAzudZan, "
      "DITL.NAzudBiko, DITL.NAzudInt1, DITL.NAzudInt2, DITL.NAzudInt3, DITL.NAzudInt4, "
      "DITL.NAzudInt5, DITL.NAzudMoney1, DITL.NAzudMoney2, DITL.NAzudMoney3, DITL.NAzudMoney4, "
      "DITL.NAzudMoney5, DITL.NAzudChar1, DITL.NAzudChar2, DITL.NAzudChar3 ",
      oldId, code));

  // The last line date listed; it continues the ON clause, the WHERE clause stays unopened.
  q.AddQualifiedCompare(kConnectorAnd, kOpLessEqual, "DITL", "NAzudYmd",
                        condition.ReadConditionNumber("sh_enddate"));
  // The slip's customer, product and warehouse (inner joins: a slip without a master row valid
  // at the end date is not listed).
  detail_list::UseJoins(q, {0, 51, 60});
  AddKeyJoinsOf(q, condition,
                {"sh_goto_type", "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"});
  // The 3 goes with the three sh_koumoku fields, whose key joins were added just above.
  AppendKeyRanges(q, condition, detail_list::kListRanges, 3);

  // Key1Code to Key3Code are names given in the select list, so renaming a column there means
  // changing the sort too.
  std::string text = q.GetText();
  text.append("ORDER BY Key1Code, Key2Code, Key3Code, HEAD.NAzuhDenno, DITL.NAzudEda ");
  return text;
}

}  // namespace qgen

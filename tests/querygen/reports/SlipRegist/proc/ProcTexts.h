// The fixed statement pieces of the processing selections, written out here apart from the code
// that builds them, and the helpers that assemble whole statements from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/querygen/builder/DatedJoinText.h"

namespace qproc_test {

using qgen_test::InnerJoin;

// The 109 sales columns, in order, one name each.
inline std::vector<std::string> NDfColumnNames() {
  // The literals join with nothing added between them, so each piece except the last must end in
  // ", ". Without it two names would run together and the split below would return one name too
  // few.
  const std::string list =
      "NDfhID, NDfhDenku, NDfhKamoku, NDfhYmd1, NDfhYmd2, NDfhDenno, NDfhLink1OldID, "
      "NDfhNMithID, NDfhNJuchID, NDfhTanmei, NDfhTanOldID, NDfhBmnOldID, NDfhCykOldID, "
      "NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, NDfhTax, NDfhBunrui, NDfhDenkun, "
      "NDfhInputDate, NDfhInputUserID, NDfhOldID, NDfhPj2ID, NDfhPj3ID, NDfhRequestFlg, "
      "NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, NDfhMoney1, NDfhMoney2, NDfhMoney3, "
      "NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, NDfhChar3, NDfhCheckDate, NDfhCheckUserID, "
      "NDfhKijun, NDfhNSykhID, NDfhYmd3, NDfEda, NDfNSmsmOldID, NDfMkbn, NDfTax, NDfTaxRate, "
      "NDfKomi, NDfTketa, NDfSketa, NDfMei, NDfKikaku, NDfColor, NDfSize, NDfNEmsSoOldID, NDfKu, "
      "NDfIri, NDfHako, NDfSuryo, NDfTani, NDfTanka, NDfGentan, NDfKingaku, NDfGenka, NDfBiko, "
      "NDfBaitan, NDfBaika, NDfMark, NDfHyo, NDfHyo2, NDfArari, NDfSotozei, NDfUchizei, NDfHasu, "
      "NDfNJucdID, NDfSumiFlg, NDfKo, NDfAccountOldID, NDfTaxCode, NDfFusenString, NDfFusenFlag, "
      "NDfLink1OldID, NDfPj1ID, NDfPj2ID, NDfPj3ID, NDfInt1, NDfInt2, NDfInt3, NDfInt4, NDfInt5, "
      "NDfMoney1, NDfMoney2, NDfMoney3, NDfMoney4, NDfMoney5, NDfChar1, NDfChar2, NDfChar3, "
      "NDfHanExphID, NDfSItem1, NDfSItem2, NDfSItem3, NDfUItem1, NDfUItem2, NDfUItem3, "
      "NDfNSykdID, NDfTaxRateShi";
  std::vector<std::string> names;
  size_t start = 0;
  // Splits on ", ". The first comma is at 6, so "NDfhID" is taken and the next search starts at 8,
  // on "NDfhDenku". An empty list would still give one empty name.
  while (start <= list.size()) {
    const size_t comma = list.find(", ", start);
    names.push_back(
        list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    // The rest of the text was taken as the last name, so the loop has to stop here. Going on
    // would add 2 to npos, which wraps round to 1, and the split would start over.
    if (comma == std::string::npos)
      break;
    start = comma + 2;
  }
  return names;
}

// The list as the statements write it: ", " between names, ",  " after the line's projects.
inline std::string NDfColumns() {
  std::string text;
  std::string previous;
  for (const std::string& name : NDfColumnNames()) {
    // The separator depends on the name before it, compared exactly: the result reads "NDfPj1ID,
    // NDfPj2ID,  NDfPj3ID,  NDfInt1". The header columns NDfhPj2ID and NDfhPj3ID do not match and
    // keep the single blank.
    if (!text.empty())
      text += (previous == "NDfPj1ID" || previous == "NDfPj2ID" || previous == "NDfPj3ID") ? ",  "
                                                                                           : ", ";
    text += name;
    previous = name;
  }
  return text;
}

// A line with NDfMkbn 7 gets a number derived from its rate instead of its NDfEda: rate 10 gives
// 9990 and rate 8 gives 9992, so in ascending order the higher rate comes first. A NULL NDfMkbn
// also takes the ELSE branch, since the comparison is then not true.
inline const std::string kNDfEdaEx =
    "CASE WHEN NDfMkbn != 7 THEN NDfEda ELSE 10000 - NDfTaxRate END AS NDfEdaEx";
// Keeps the last character of a two-character code: '12' gives '2', while '5' or NULL gives ''.
inline const std::string kNDfTaxCodeRight =
    "CASE WHEN LEN(NDfTaxCode) = 2 THEN Right(NDfTaxCode,1) ELSE '' END AS NDfTaxCodeRight";
// Has no "%s" slot and is used as it stands. The two blanks after ON and the one at the end belong
// to the text, because whole statements are compared character by character.
inline const std::string kNJucHead =
    "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = "
    "NJucdNHedID ) ";
inline const std::string kNMitHead =
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = "
    "NMitdNMithID ) ";
// Carries the same two computed columns as kNDfEdaEx and kNDfTaxCodeRight, but on the NSykd names.
// A change to either rule has to be made here as well.
inline const std::string kNSykHeadLineOrder =
    "SELECT NSYKH.*, NSYKD.*, CASE WHEN NSykdMkbn != 7 THEN NSykdEda ELSE 10000 - NSykdTaxRate "
    "END AS NSykdEdaEx, CASE WHEN LEN(NSykdTaxCode) = 2 THEN Right(NSykdTaxCode,1) ELSE '' END "
    "AS NSykdTaxCodeRight FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID "
    ") ";
// Starts from HanTehai but selects none of its columns. The join lets through just the NJuch rows
// that point to a HanTehai row and have an NJuchDenno above 0.
inline const std::string kNJucByArrangementHead =
    "SELECT NJUCH.*, NJUCD.* FROM HanTehai INNER JOIN NJuch NJUCH ON  ( HanTehaiID = "
    "NJuchNMithID AND NJuchDenno > 0 ) INNER JOIN NJucd NJUCD ON  ( NJuchID = NJucdNHedID ) ";
inline const std::string kNSykHead =
    "SELECT NSYKH.*, NSYKD.* FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = "
    "NSykdNHedID ) ";
// Takes the header table, then the line table. NDfFusenFlag = 1 stands in the ON clause, so a slip
// without such a line stays in the list with chkh_fusenflg 0; in a WHERE it would drop out.
// DISTINCT folds several flagged lines into one row. chkh_tyakuni is nonzero just for NDfhDkbn 50
// with NDfhKijun 1 or 2 and NDfhDenku other than 5 and 6: NDfhYmd3 20240501 gives 20240501, and 0
// gives 1.
inline const std::string kNDfCheckListHead =
    "SELECT DISTINCT NDfhID as chkh_id, NDfhYmd1 as chkh_date, NDfhDenno as chkh_denno, "
    "NDfhCheckDate as chkh_approvedate, NDfhCheckUserID as chkh_approveuserid, NDfhInputDate "
    "as chkh_inputdate, NDfhInputUserID as chkh_inputuserid, NDfhUpdateTime as "
    "chkh_updatetime, ISNULL(NDfFusenFlag, 0) as chkh_fusenflg, CASE NDfhDkbn WHEN 50 THEN ( "
    "CASE NDfhKijun WHEN 0 THEN 0 WHEN 1 THEN CASE NDfhDenku WHEN 5 THEN 0 WHEN 6 THEN 0 ELSE "
    "CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END WHEN 2 THEN CASE NDfhDenku WHEN 5 THEN "
    "0 WHEN 6 THEN 0 ELSE CASE NDfhYmd3 WHEN 0 THEN 1 ELSE NDfhYmd3 END END ELSE 0 END ) ELSE "
    "0 END AS chkh_tyakuni, NDfhOldID as chkh_sortid FROM %s NDfh LEFT OUTER JOIN %s NDf ON "
    "NDfhID = NDfNHedID AND NDfFusenFlag = 1 ";
// Has fixed table names, and sorts by the slip's own ID where the sales check list uses NDfhOldID.
// It has neither chkh_tyakuni nor the closing columns.
inline const std::string kNMitCheckListHead =
    "SELECT DISTINCT NMithID as chkh_id, NMithYmd1 as chkh_date, NMithDenno as chkh_denno, "
    "NMithCheckDate as chkh_approvedate, NMithCheckUserID as chkh_approveuserid, "
    "NMithInputDate as chkh_inputdate, NMithInputUserID as chkh_inputuserid, NMithUpdateTime "
    "as chkh_updatetime, ISNULL(NMitdFusenFlag, 0) as chkh_fusenflg, NMithID as chkh_sortid "
    "FROM NMith LEFT OUTER JOIN NMitd ON NMithID = NMitdNMithID AND NMitdFusenFlag = 1 ";
// The closing flag is a date threshold: NSykhDenpEndDateFlg 0 gives 0 and 20240331 gives 1. Small
// nonzero values below 19890101 also give 0, unlike in kNJucCheckListHead, which tests for
// nonzero.
inline const std::string kNSykCheckListHead =
    "SELECT DISTINCT NSykhID as chkh_id, NSykhYmd1 as chkh_date, NSykhDenno as chkh_denno, "
    "NSykhCheckDate as chkh_approvedate, NSykhCheckUserID as chkh_approveuserid, "
    "NSykhInputDate as chkh_inputdate, NSykhInputUserID as chkh_inputuserid, NSykhUpdateTime "
    "as chkh_updatetime, ISNULL(NSykdFusenFlag, 0) as chkh_fusenflg, NSykhID as chkh_sortid, "
    "CASE WHEN NSykhDenpEndDateFlg >= 19890101 THEN 1 ELSE 0 END as chkh_closeflg, "
    "NSykhCloseUserID as chkh_closeuserid FROM NSykh LEFT OUTER JOIN NSykd ON NSykhID = "
    "NSykdNHedID AND NSykdFusenFlag = 1 ";
// Both joins are inner, so a HanTehai row comes back once per NJucd line, and not at all without
// an NJuch of NJuchDkbn 85 that has lines.
inline const std::string kHanTehaiHead =
    "SELECT HanTehaiID, HanTehaiYmd1, HanTehaiYmd2, HanTehaiDenno, HanTehaiTanOldID, "
    "HanTehaiBmnOldID, HanTehaiNEmsSoOldID, HanTehaiNSmsmOldID, HanTehaiMei, HanTehaiSuryo, "
    "HanTehaiSKeta, HanTehaiPj1ID, HanTehaiPj2ID, HanTehaiPj3ID, HanTehaiInputDate, "
    "HanTehaiInputUserID, NJuchYmd2, NJuchDenno, NJuchLink1OldID, NJucdNEmsSoOldID, "
    "NJucdNSmsmOldID, NJucdMei, NJucdIri, NJucdSuryo2, NJucdSKeta, NJucdTani, NJucdTanka, "
    "NJucdTketa, NJucdSuryo, NJucdRuikei FROM HanTehai INNER JOIN NJuch ON HanTehaiID = "
    "NJuchNMithID AND NJuchDkbn = 85 INNER JOIN NJucd ON NJuchID = NJucdNHedID ";
// Needs four names: header, line, header, line. The HEADH and HEADD pair is limited to the line
// with NDfEda 0. The DITLH and DITLD pair is outer joined with its conditions in ON, so a HEADH
// slip without a match stays with NULL in its d_ columns. The prefixes h_ and d_ keep apart
// columns that have the same name on both sides.
inline const std::string kCompletionHead =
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
// Has one slot and ends after the alias NDFH, so master joins can be put between it and the WHERE.
inline const std::string kNDfHeaderHead =
    "SELECT NDfhID, NDfhDkbn, NDfhDenku, NDfhKamoku, NDfhYmd1, NDfhYmd2, NDfhDenno, "
    "NDfhLink1OldID, NDfhNMithID, NDfhNJuchID, NDfhTanmei, NDfhTanOldID, NDfhBmnOldID, "
    "NDfhCykOldID, NDfhTekmei, NDfhKingaku1, NDfhKingaku2, NDfhKingaku3, NDfhTax, NDfhBunrui, "
    "NDfhDenkun, NDfhDfhID, NDfhInputDate, NDfhInputUserID, NDfhOldID, NDfhConditionClass, "
    "NDfhPj2ID, NDfhPj3ID, NDfhRequestFlg, NDfhInt1, NDfhInt2, NDfhInt3, NDfhInt4, NDfhInt5, "
    "NDfhMoney1, NDfhMoney2, NDfhMoney3, NDfhMoney4, NDfhMoney5, NDfhChar1, NDfhChar2, "
    "NDfhChar3, NDfhCheckDate, NDfhCheckUserID, NDfhHoho, NDfhKijun, NDfhNSykhID, NDfhYmd3, "
    "NDfhDfhID2 FROM %s NDFH ";
inline const std::string kNJucCheckListHead =
    "SELECT DISTINCT NJuchID as chkh_id, NJuchYmd1 as chkh_date, NJuchDenno as chkh_denno, "
    "NJuchCheckDate as chkh_approvedate, NJuchCheckUserID as chkh_approveuserid, "
    "NJuchInputDate as chkh_inputdate, NJuchInputUserID as chkh_inputuserid, NJuchUpdateTime "
    "as chkh_updatetime, ISNULL(NJucdFusenFlag, 0) as chkh_fusenflg, NJuchID as chkh_sortid, "
    "CASE WHEN NJuchCloseDate != 0 THEN 1 ELSE 0 END as chkh_closeflg, NJuchCloseUserID as "
    "chkh_closeuserid FROM NJuch LEFT OUTER JOIN NJucd ON NJuchID = NJucdNHedID AND "
    "NJucdFusenFlag = 1 ";

// Two slots, header table first. The text ends right after the ON condition, so what follows may
// start with WHERE or go on with AND.
inline const std::string kNDfFrom = " FROM %s NDFH INNER JOIN %s NDF ON  ( NDfhID = NDfNHedID ) ";
inline std::string NDfHead() {
  return "SELECT " + NDfColumns() + kNDfFrom;
}
// The two computed columns come after the plain list and before FROM. The slots stay open, as in
// NDfHead, and are filled by Fill or ArchiveUnion.
inline std::string NDfHeadLineOrder() {
  return "SELECT " + NDfColumns() + ", " + kNDfEdaEx + ", " + kNDfTaxCodeRight + kNDfFrom;
}

// The template with its "%s" slots filled in order (test templates hold no other "%s").
inline std::string Fill(std::string text, const std::vector<std::string>& tables) {
  for (const std::string& table : tables) {
    // Searches from the front each time, so the names go in from left to right. A name that itself
    // held "%s" would be taken for the next slot.
    const size_t slot = text.find("%s");
    // A wrong number of names does not throw. It leaves a marker in the text, so the comparison
    // fails and shows the cause: Fill("a %s b %s", {"x"}) gives "a x b %s<unfilled slot>".
    if (slot == std::string::npos)
      return text + "<unfilled name>";
    text.replace(slot, 2, table);
  }
  if (text.find("%s") != std::string::npos)
    return text + "<unfilled slot>";
  return text;
}

// The archive union of a sales template.
inline std::string ArchiveUnion(const std::string& statement) {
  // The statement must have exactly two slots and bring its own trailing blank, since "UNION ALL"
  // is added without one. An ORDER BY does not belong in it: it would land in both halves instead
  // of after the closing bracket.
  return "( " + Fill(statement, {"NDfh", "NDf"}) + "UNION ALL " +
         Fill(statement, {"OldNDfh", "OldNDf"}) + ") ";
}

inline size_t Count(std::string_view text, std::string_view part) {
  size_t n = 0;
  // Moves on by one character after each hit, so overlapping hits count: "aa" is found twice in
  // "aaa". An empty part would count one more than the length of the text.
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
    ++n;
  return n;
}

}  // namespace qproc_test

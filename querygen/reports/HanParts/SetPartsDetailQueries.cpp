/*
 * Builds three SQL texts that list the parts of sets: by set header, by a range of product codes,
 * and by set product with stock. All three reach a product's name along the same path, from the
 * NSmsm row through Hojo2 to the Object row, and test each dated row they join against one
 * reference date. The first shares its name joins with the header query; the other two need names
 * for the set and the part at once and so write their joins out under separate aliases.
 */
#include "querygen/reports/HanParts/SetPartsDetailQueries.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/QCraftman.h"
#include "querygen/reports/HanParts/SetPartsHeaderQueries.h"

namespace qgen {

// Starts from HanPartsd alone: the set header is not joined, so its validity is not tested here.
// The product joins are inner ones, so a part whose product has no valid row or no name drops out
// and the line numbers returned can have gaps. Windows include the start and exclude the end: for
// a product valid from 10 to 20, date 10 finds it, 19 too, 20 does not.
std::string MakeSetPartsQuery(const ConditionReader& condition) {
  const int32_t date = condition.ReadConditionNumber("sh_as2da_date");
  const int32_t header = condition.ReadConditionNumber("sh_as2da_id");
  CQCraftman q;
  q.Append(
      "SELECT HanPartsdID AS HanPartsdID, HanPartsdHanPartshID AS HanPartsdHanPartshID, "
      "HanPartsdEda AS HanPartsdEda, HanPartsdNSmsmOldID AS HanPartsdNSmsmOldID, NSmsmSCD AS "
      "HanPartsdNSmsmScd, "
      "ObjectName1 AS HanPartsdNSmsmName1, ObjectName2 AS HanPartsdNSmsmName2, NSmsmZtan AS "
      "HanPartsdNSmsmZtan, NSmsmTani AS HanPartsdNSmsmTani, NSmsmIri AS HanPartsdIri, "
      "HanPartsdHako AS HanPartsdHako, "
      "HanPartsdSKeta AS HanPartsdSKeta, NSmsmSKeta AS HanPartsdNSmsmSKeta, HanPartsdSuryo AS "
      "HanPartsdSuryo, HanPartsdUpdateTime AS HanPartsdUpdateTime, HanPartsdProgramClass AS "
      "HanPartsdProgramClass, "
      "HanPartsdVendorType AS HanPartsdVendorType "
      "FROM HanPartsd ");
  // The flag changes the ON clause alone; select list, name joins and order are the same for both
  // branches, and both must join NSmsm because the select list reads it.
  if (condition.ReadConditionNumber("sh_as2da_flg") == 1) {
    // Only part products in use, valid for real at the date.
    q.AddConditionFormat(kConnectorNone,
                         "INNER JOIN NSmsm ON (HanPartsdNSmsmOldID = NSmsmOldID) AND "
                         "(NSmsmStartDate <= %ld AND NSmsmEndDate > %ld) AND (NSmsmRealStartDate "
                         "<= %ld AND NSmsmRealEndDate > %ld) AND NSmsmSyskbn IN (0,2) AND "
                         "NSmsmMkbn = 0 AND NSmsmZkbn = 0 ",
                         date, date, date, date);
  } else {
    // Any flag but 1 comes here: the product's plain window still applies, while its real window
    // and its state columns are ignored, so parts with products out of use are listed too.
    q.AddConditionFormat(kConnectorNone,
                         "INNER JOIN NSmsm ON (HanPartsdNSmsmOldID = NSmsmOldID) AND "
                         "(NSmsmStartDate <= %ld AND NSmsmEndDate > %ld) ",
                         date, date);
  }
  // Must follow the NSmsm join, since the name joins start from NSmsmOldID and NSmsmGroupCode.
  AddProductNameJoins(q, date);
  // Limits the parts to one set, so the line number alone is enough to order them.
  q.AddConditionFormat(kConnectorWhere, "(HanPartsdHanPartshID = %ld) ", header);
  q.AddCondition(kConnectorNone, "ORDER BY HanPartsdEda");
  return q.GetText();
}

std::string MakeSetsWithPartsQuery(const ConditionReader& condition) {
  // Only 0 puts the range on the set product; every other value puts it on the part product.
  const bool onSetProduct = condition.ReadConditionLowShort("sh_mcl_classselect_s") == 0;
  // Fills all twelve date placeholders of the text below: four for the header's two windows and
  // two for each of the two products and two names. A window added there needs its own pair of
  // arguments.
  const int32_t d = condition.ReadConditionNumber("sh_mcl_standardday");
  CQCraftman q;
  // The header's window stands in the ON of the parts' outer join; the inner joins of the part
  // product and its name then keep only sets with at least one part valid at the date.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT HEAD.HanPartshID, HEAD.HanPartshNSmsmOldID, NSMSM_H.NSmsmSCd AS HanPartshNSmsmScd, "
      "OBJECT_H.ObjectName1 AS HanPartshNSmsmName1, OBJECT_H.ObjectName2 AS HanPartshNSmsmName2, "
      "NSMSM_H.NSmsmZtan AS HanPartshNSmsmZtan, NSMSM_H.NSmsmTKeta AS HanPartshNSmsmTKeta, "
      "HEAD.HanPartshStartDate, HEAD.HanPartshEndDate, HEAD.HanPartshOldID, "
      "HEAD.HanPartshEndHistoryFlg, HEAD.HanPartshUpdateTime, "
      "HEAD.HanPartshRealStartDate, HEAD.HanPartshRealEndDate, HEAD.HanPartshProgramClass, "
      "HEAD.HanPartshVendorType, "
      "DITL.HanPartsdID, DITL.HanPartsdEda, DITL.HanPartsdNSmsmOldID, NSMSM_D.NSmsmSCd AS "
      "HanPartsdNSmsmScd, "
      "OBJECT_D.ObjectName1 AS HanPartsdNSmsmName1, OBJECT_D.ObjectName2 AS HanPartsdNSmsmName2, "
      "NSMSM_D.NSmsmZtan AS HanPartsdNSmsmZtan, NSMSM_D.NSmsmTKeta AS HanPartsdNSmsmTKeta, "
      "NSMSM_D.NSmsmIri AS HanPartsdIri, "
      "DITL.HanPartsdHako, DITL.HanPartsdSKeta, DITL.HanPartsdSKeta AS HanPartsdNSmsmSKeta, "
      "DITL.HanPartsdSuryo, DITL.HanPartsdUpdateTime, DITL.HanPartsdProgramClass, "
      "DITL.HanPartsdVendorType "
      "FROM HanPartsh HEAD "
      "LEFT OUTER JOIN HanPartsd DITL ON (HEAD.HanPartshID = DITL.HanPartsdHanPartshID) AND ( "
      "HEAD.HanPartshStartDate <= %d AND %d < HEAD.HanPartshEndDate) AND ( "
      "HEAD.HanPartshRealStartDate <= %d AND %d < HEAD.HanPartshRealEndDate) "
      "INNER JOIN NSmsm NSMSM_H ON (HEAD.HanPartshNSmsmOldID = NSMSM_H.NSmsmOldID) AND ( "
      "NSMSM_H.NSmsmStartDate <= %d AND %d < NSMSM_H.NSmsmEndDate) "
      "INNER JOIN Hojo2 HOJO2_H ON (NSMSM_H.NSmsmOldID = HOJO2_H.Hojo2MasterOldID) AND "
      "(NSMSM_H.NSmsmGroupCode = HOJO2_H.Hojo2H2GroupCode) "
      "INNER JOIN Object OBJECT_H ON (HOJO2_H.Hojo2ObjectOldID = OBJECT_H.ObjectOldID) AND "
      "(OBJECT_H.ObjectStartDate <= %d AND %d < OBJECT_H.ObjectEndDate) "
      "INNER JOIN NSmsm NSMSM_D ON (DITL.HanPartsdNSmsmOldID = NSMSM_D.NSmsmOldID) AND ( "
      "NSMSM_D.NSmsmStartDate <= %d AND %d < NSMSM_D.NSmsmEndDate) "
      "INNER JOIN Hojo2 HOJO2_D ON (NSMSM_D.NSmsmOldID = HOJO2_D.Hojo2MasterOldID) AND "
      "(NSMSM_D.NSmsmGroupCode = HOJO2_D.Hojo2H2GroupCode) "
      "INNER JOIN Object OBJECT_D ON (HOJO2_D.Hojo2ObjectOldID = OBJECT_D.ObjectOldID) AND "
      "(OBJECT_D.ObjectStartDate <= %d AND %d < OBJECT_D.ObjectEndDate) ",
      d, d, d, d, d, d, d, d, d, d, d, d);
  auto [from, to] =
      condition.ReadConditionTextRange("sh_mcl_nsmsm_scd_from", "sh_mcl_nsmsm_scd_to");
  if (onSetProduct) {
    // The fixed text ends with the joins, so the range is what opens the WHERE. Ordering by set
    // code, header and line keeps the parts of a set together in their line order.
    q.AddQualifiedTextRange(kConnectorWhere, "NSMSM_H", "NSmsmScd", from, to);
    q.Append("ORDER BY NSMSM_H.NSmsmSCd, HEAD.HanPartshID, DITL.HanPartsdEda ");
  } else {
    // Ordering by the part's code first brings together the sets that use the same part.
    q.AddQualifiedTextRange(kConnectorWhere, "NSMSM_D", "NSmsmScd", from, to);
    q.Append("ORDER BY NSMSM_D.NSmsmSCd, HEAD.HanPartshID");
  }
  return q.GetText();
}

// Joins set header, parts, both products and both names for one set product, then looks up the
// stock of each part. The quantity and the stock figures are returned side by side and not
// combined: a part with quantity 3 and stock 12 gives 3 and 12, not the 4 sets they would make.
std::string MakeSetPartsStockQuery(const ConditionReader& condition) {
  const int32_t d = condition.ReadConditionNumber("sh_as2da_date");
  const int32_t setProduct = condition.ReadConditionNumber("sh_as2da_oldid");
  // Tested in the ON of the outer join to NZms, not in the WHERE. A part without a stock row in
  // this warehouse therefore stays in the list with NULLs, which ISNULL turns into 0; in the WHERE
  // the test would remove that part.
  const int32_t warehouse = condition.ReadConditionNumber("sh_as2da_oldid2");
  // The arguments follow the text: ten dates, then the warehouse, then the set product. The last
  // two have the same type, so swapping them would still compile and query the wrong rows.
  CQCraftman q;
  // Only the header's own window is tested, not its real one.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT HeadNSmsm.NSmsmSCd AS HanPartshNSmsmSCd, HeadObj.ObjectName1 AS "
      "HanPartshNSmsmName1, HeadNSmsm.NSmsmTani AS HanPartshNSmsmTani, HeadNSmsm.NSmsmSKeta AS "
      "HanPartshNSmsmSKeta, "
      "DitlNSmsm.NSmsmSCd AS HanPartsdNSmsmSCd, DitlObj.ObjectName1 AS HanPartsdNSmsmName1, "
      "DitlNSmsm.NSmsmIri AS HanPartsdIri, DitlNSmsm.NSmsmTani AS HanPartsdNSmsmTani, "
      "HanPartsd.HanPartsdEda AS HanPartsdEda, "
      "DitlNSmsm.NSmsmSKeta AS HanPartsdSKeta, HanPartsdSuryo AS HanPartsdSuryo, "
      "ISNULL(NZms.NZmsZai, 0) AS NZmsZai, ISNULL(NZms.NZmsZai2,0) AS NZmsZai2, "
      "ISNULL(NZms.NZmsHzan, 0) AS NZmsHzan, ISNULL(NZms.NZmsHzan2, 0) AS NZmsHzan2, "
      "ISNULL(NZms.NZmsJzan, 0) AS NZmsJzan "
      "FROM HanPartsh HanPartsh "
      "INNER JOIN HanPartsd HanPartsd ON (HanPartshID = HanPartsdHanPartshID) AND "
      "(HanPartshStartDate <= %d AND %d < HanPartshEndDate) "
      "INNER JOIN NSmsm HeadNSmsm ON (HanPartshNSmsmOldID = HeadNSmsm.NSmsmOldID) AND ( "
      "HeadNSmsm.NSmsmStartDate <= %d AND %d < HeadNSmsm.NSmsmEndDate) "
      "INNER JOIN Hojo2 HeadHojo2 ON (HeadNSmsm.NSmsmOldID = HeadHojo2.Hojo2MasterOldID) AND "
      "(HeadNSmsm.NSmsmGroupCode = HeadHojo2.Hojo2H2GroupCode) "
      "INNER JOIN Object HeadObj ON (HeadHojo2.Hojo2ObjectOldID = HeadObj.ObjectOldID) AND "
      "(HeadObj.ObjectStartDate <= %d AND %d < HeadObj.ObjectEndDate) "
      "INNER JOIN NSmsm DitlNSmsm ON (HanPartsdNSmsmOldID = DitlNSmsm.NSmsmOldID) AND ( "
      "DitlNSmsm.NSmsmStartDate <= %d AND %d < DitlNSmsm.NSmsmEndDate) "
      "INNER JOIN Hojo2 DitlHojo2 ON (DitlNSmsm.NSmsmOldID = DitlHojo2.Hojo2MasterOldID) AND "
      "(DitlNSmsm.NSmsmGroupCode = DitlHojo2.Hojo2H2GroupCode) "
      "INNER JOIN Object DitlObj ON (DitlHojo2.Hojo2ObjectOldID = DitlObj.ObjectOldID) AND "
      "(DitlObj.ObjectStartDate <= %d AND %d < DitlObj.ObjectEndDate) "
      "LEFT OUTER JOIN NZms NZms ON (HanPartsdNSmsmOldID = NZmsNSmsmOldID) AND (NZmsNEmsSoOldID = "
      "%d) "
      "WHERE (HanPartsh.HanPartshNSmsmOldID = %d) "
      "ORDER BY HanPartsd.HanPartsdEda ",
      d, d, d, d, d, d, d, d, d, d, warehouse, setProduct);
  return q.GetText();
}

}  // namespace qgen

/*
 * Builds one SELECT over two derived tables: JYUN, the listed masters, and BETU, the price rows of
 * the one fixed master. ChooseKind decides from the side and SH_Sort which master is fixed and
 * which is listed; MasterList and PriceRows turn that choice into the two tables, and
 * AddSelectList writes the columns read from them. Both tables carry a KeyOldID, the old ID of the
 * listed master. The steps share no state: each is handed the Kind, the date and the readers it
 * needs.
 */
#include "querygen/reports/NPmsRegist/PriceRegistrationList.h"

#include <cstdint>
#include <string_view>

#include "querygen/builder/QCraftman.h"
#include "querygen/reports/common/RegistrationList.h"

namespace qgen {
namespace {

using namespace key;

// `fixed` is the master whose old ID picks the price rows, `listed` the one whose rows make up the
// page; in both choices one of the two is the product.
struct Kind {
  int16_t fixed = kNone;
  int16_t listed = kNone;
  int32_t excludedSystemKind = 0;  // the products a side does not trade
};

// sh_dkbn 0 suppliers, 2 customers; SH_Sort 0 lists the products of one partner, 1 the partners
// of one product.
Kind ChooseKind(int32_t side, const ConditionReader& filters) {
  // Side 0 with SH_Sort 1 gives {kProduct, kSupplier, 0}: the suppliers of one product. The third
  // value matters to ProductList alone, so it stays 0 when partners are listed.
  const int16_t partner = side == 0 ? kSupplier : kCustomer;
  const int32_t sort = filters.ReadConditionNumber("SH_Sort");
  if (sort == 0)
    return {partner, kProduct, side == 0 ? 1 : 2};
  if (sort == 1)
    return {kProduct, partner, 0};
  ThrowNoList("SH_Sort", sort);
}

std::string ProductList(const Kind& kind, const ConditionReader& filters, int32_t date) {
  std::string text = CQCraftman::Format(
      "SELECT NSMSM.NSmsmOldID AS KeyOldID, NSMSM.NSmsmScd AS NPmsMstCode, "
      "NSMSM_HOJO2_OBJECT.ObjectName1 AS NPmsMei, NSMSM.NSmsmHyo AS NPmsHyo, NSMSM.NSmsmGen AS "
      "NPmsGen, NSMSM.NSmsmBai1 AS NPmsBai1, NSMSM.NSmsmBai2 AS NPmsBai2, NSMSM.NSmsmBai3 AS "
      "NPmsBai3, NSMSM.NSmsmBai4 AS NPmsBai4, NSMSM.NSmsmBai5 AS NPmsBai5, NSMSM.NSmsmStan AS "
      "NPmsSitan, NSMSM.NSmsmMkbn AS NPmsMkbn, NSMSM.NSmsmTketa AS NPmsTketa, NSMSM.NSmsmZkbn AS "
      "NPmsZkbn "
      "FROM NSmsm NSMSM "
      "INNER JOIN Hojo2 NSMSM_HOJO2 ON  ( NSMSM_HOJO2.Hojo2H2GroupCode = NSMSM.NSmsmGroupCode ) "
      "AND ( NSMSM_HOJO2.Hojo2MasterOldID = NSMSM.NSmsmOldID ) "
      "INNER JOIN Object NSMSM_HOJO2_OBJECT ON  ( NSMSM_HOJO2_OBJECT.ObjectOldID = "
      "NSMSM_HOJO2.Hojo2ObjectOldID ) AND ( NSMSM_HOJO2_OBJECT.ObjectStartDate <= %ld AND %ld < "
      "NSMSM_HOJO2_OBJECT.ObjectEndDate ) ",
      date, date);
  // The class joins must stand before the WHERE; they bring the aliases NSMSM_NEMS_SKBN1 to 3 that
  // the range condition below names.
  text += MakeClassJoins(filters, date, "NSMSM_NEMS_SKBN", "NSMSM.NSmsmNEmsS");
  // Both validity tests are half-open: a row that starts on the date is in, one that ends on it is
  // out.
  AppendFormat(text,
               "WHERE ( NSMSM.NSmsmSyskbn <> %d ) "
               "AND ( NSMSM.NSmsmStartDate <= %ld AND %ld < NSMSM.NSmsmEndDate)"
               "AND ( NSMSM.NSmsmRealStartDate <= %ld AND %ld < NSMSM.NSmsmRealEndDate ) ",
               kind.excludedSystemKind, date, date, date, date);
  return text +
         BuildRangeCondition(filters, {"NSMSM.NSmsmScd",
                                       "NSMSM_HOJO2_OBJECT.ObjectName1",
                                       {"NSMSM_NEMS_SKBN1.NEmsCode", "NSMSM_NEMS_SKBN2.NEmsCode",
                                        "NSMSM_NEMS_SKBN3.NEmsCode"}});
}

// A partner list joins the name record only when a name is asked for: it shows no long name.
std::string MasterList(const Kind& kind, const ConditionReader& filters, int32_t date) {
  if (kind.listed == kProduct)
    return ProductList(kind, filters, date);
  // Both partner lists supply the columns the outer select reads from JYUN, with NULL for those a
  // partner does not have. NPmsTketa and NPmsMkbn are left out, since with a fixed product they
  // come from BETU.
  if (kind.listed == kCustomer) {
    return MakePartnerMasterList(
        filters, date, true,
        "SELECT NTMSM.NTmsmOldID AS KeyOldID, NTMSM.NTmsmTcd AS NPmsMstCode, "
        "NTMSM.NTmsmShortName AS NPmsMei, NTMSM.NTmsmBno AS NPmsHyo, NTMSM.NTmsmKake AS NPmsGen, "
        "NULL AS NPmsBai1, NULL AS NPmsBai2, NULL AS NPmsBai3, NULL AS NPmsBai4, NULL AS "
        "NPmsBai5, NULL AS NPmsSitan, NULL AS NPmsZkbn ",
        false);
  }
  return MakePartnerMasterList(
      filters, date, false,
      "SELECT NRMSM.NRmsmOldID AS KeyOldID, NRMSM.NRmsmRcd AS NPmsMstCode, NRMSM.NRmsmShortName "
      "AS NPmsMei, NULL AS NPmsHyo, NULL AS NPmsGen, NULL AS NPmsBai1, NULL AS NPmsBai2, NULL AS "
      "NPmsBai3, NULL AS NPmsBai4, NULL AS NPmsBai5, NULL AS NPmsSitan, NULL AS NPmsZkbn ",
      false);
}

// The prices of side K registered for the fixed master M, valid at the date.
std::string PriceRows(const Kind& kind, int32_t date, int32_t side, int32_t fixed) {
  std::string text;
  // KeyOldID takes the listed side of the price row: NPmsNTmsmOldID for a fixed product, for
  // suppliers as well as customers, otherwise the product column. It has to match the KeyOldID of
  // the master list.
  if (kind.fixed == kProduct) {
    text =
        "SELECT NPMS_NSMSM.NSmsmScd AS KeyCode, NPMS_NSMSM.NSmsmTketa AS NPmsTketa, "
        "NPMS_NSMSM.NSmsmMkbn AS NPmsMkbn, NPMS.NPmsNTmsmOldID AS KeyOldID, ";
  } else if (kind.fixed == kSupplier) {
    text = "SELECT NPMS_NRMSM.NRmsmRcd\tAS KeyCode, NPMS.NPmsNSmsmOldID\tAS KeyOldID, ";
  } else {
    text = "SELECT NPMS_NTMSM.NTmsmTcd AS KeyCode, NPMS.NPmsNSmsmOldID AS KeyOldID, ";
  }
  text +=
      "NPMS.NPmsID, NPMS.NPmsDkbn, NPMS.NPmsNTmsmOldID, NPMS.NPmsNSmsmOldID, NPMS.NPmsCode, "
      "NPMS.NPmsTanka, NPMS.NPmsOldID, NPMS.NPmsEndHistoryFlg, NPMS.NPmsStartDate, "
      "NPMS.NPmsEndDate, NPMS.NPmsRealStartDate, NPMS.NPmsRealEndDate "
      "FROM NPms NPMS ";
  const std::string productJoin = CQCraftman::Format(
      "INNER JOIN NSmsm NPMS_NSMSM ON  ( NPMS_NSMSM.NSmsmOldID = NPMS.NPmsNSmsmOldID ) "
      "AND ( NPMS_NSMSM.NSmsmStartDate <= %ld AND %ld < NPMS_NSMSM.NSmsmEndDate ) ",
      date, date);
  AppendFixedMasterRows(text, {"NPMS", "NPms"}, {kProduct, productJoin, "NPMS_NSMSM.NSmsmOldID"},
                        kind.fixed, side, date, fixed);
  return text;
}

// `productAlias` supplies NPmsTketa and NPmsMkbn: the product list, or the price row of the fixed
// product.
void AddSelectList(CQCraftman& q, const std::string& top, std::string_view partner,
                   std::string_view product, std::string_view productAlias) {
  // ISNULL makes NPmsConditionFlg 0 for a master without a price and the old ID of the listed
  // master otherwise. The text ends in an open parenthesis, which AppendDerivedTables continues.
  q.AddConditionFormat(
      kConnectorNone,
      "SELECT %sBETU.NPmsID, BETU.NPmsDkbn, %s AS NPmsNTmsmOldID, %s AS NPmsNSmsmOldID, "
      "JYUN.NPmsMstCode, JYUN.NPmsMei, JYUN.NPmsHyo, JYUN.NPmsGen, JYUN.NPmsBai1, JYUN.NPmsBai2, "
      "JYUN.NPmsBai3, JYUN.NPmsBai4, JYUN.NPmsBai5, JYUN.NPmsSitan, JYUN.NPmsZkbn, %s.NPmsTketa, "
      "%s.NPmsMkbn, BETU.NPmsCode, BETU.NPmsTanka, ISNULL( BETU.KeyOldID, 0 ) AS "
      "NPmsConditionFlg, BETU.NPmsOldID, BETU.NPmsEndHistoryFlg, BETU.NPmsStartDate, "
      "BETU.NPmsEndDate, BETU.NPmsRealStartDate, BETU.NPmsRealEndDate FROM (",
      top, partner, product, productAlias, productAlias);
}

}  // namespace

std::string MakePriceRegistrationList(ado::RecordsetPtr filterRecordset,
                                      const ConditionReader& state) {
  // The state is read before the filters, so an error in the side shows before the filter
  // recordset is touched.
  const ListSide list = ReadListSide(state);
  const ConditionReader filters{std::move(filterRecordset)};
  const Kind kind = ChooseKind(list.side, filters);

  const std::string masters = MasterList(kind, filters, list.date);
  const std::string rows =
      PriceRows(kind, list.date, list.side, state.ReadConditionNumber("sh_mstoldid"));
  const std::string top = RowLimit(state);
  const bool productFixed = kind.fixed == kProduct;
  // The price rows select NPmsTketa and NPmsMkbn only for a fixed product; otherwise the product
  // list has them. The wrong alias would name a column its table lacks.
  const std::string_view productAlias = productFixed ? "BETU" : "JYUN";

  const ListedOldIds ids = ChooseListedOldIds(filters, state, "SH_NPms", productFixed,
                                              "BETU.NPmsNTmsmOldID", "BETU.NPmsNSmsmOldID");
  CQCraftman q;
  AddSelectList(q, top, ids.partner, ids.other, productAlias);
  AppendDerivedTables(q, ids.everyMaster, masters, rows);
  AddPageAndOrder(q, state, "JYUN.NPmsMstCode");
  return q.GetText();
}

}  // namespace qgen

#include "server/arrangement/common/HanTehaiLayouts.h"

#include <span>

#include "platform/schema/EmptyLayouts.h"
#include "server/arrangement/common/ArrangementCall.h"

namespace nuvhantehai {
namespace {

using nuvschema::FieldDefinition;

constexpr int32_t kAttributes = ado::adFldUpdatable | ado::adFldIsNullable;

constexpr FieldDefinition kHeader[] = {
    {"HanTehaiResult", 4, kAttributes, ado::adInteger},
    {"HanTehaiID", 4, kAttributes, ado::adInteger},
    {"HanTehaiDkbn", 2, kAttributes, ado::adSmallInt},
    {"HanTehaiYmd1", 4, kAttributes, ado::adInteger},
    {"HanTehaiYmd2", 4, kAttributes, ado::adInteger},
    {"HanTehaiDenno", 4, kAttributes, ado::adInteger},
    {"HanTehaiTanOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaiEmployeeCode", 13, kAttributes, ado::adWChar},
    {"HanTehaiMatch2PersonName", 61, kAttributes, ado::adWChar},
    {"HanTehaiBmnOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaiSoshikiCode", 6, kAttributes, ado::adWChar},
    {"HanTehaiSoshikiName", 40, kAttributes, ado::adWChar},
    {"HanTehaiPj1ID", 4, kAttributes, ado::adInteger},
    {"HanTehaiPj1Code", 16, kAttributes, ado::adWChar},
    {"HanTehaiPj1Name", 40, kAttributes, ado::adWChar},
    {"HanTehaiPj2ID", 4, kAttributes, ado::adInteger},
    {"HanTehaiPj2Code", 16, kAttributes, ado::adWChar},
    {"HanTehaiPj2Name", 40, kAttributes, ado::adWChar},
    {"HanTehaiPj3ID", 4, kAttributes, ado::adInteger},
    {"HanTehaiPj3Code", 16, kAttributes, ado::adWChar},
    {"HanTehaiPj3Name", 40, kAttributes, ado::adWChar},
    {"HanTehaiNSmsmOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaiNsmsmScd", 13, kAttributes, ado::adWChar},
    {"HanTehaiMei", 40, kAttributes, ado::adWChar},
    {"HanTehaiSKeta", 2, kAttributes, ado::adSmallInt},
    {"HanTehaiNEmsSoOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaiNEmsCode", 5, kAttributes, ado::adWChar},
    {"HanTehaiSuryo", 8, kAttributes, ado::adCurrency},
    {"HanTehaiTani", 4, kAttributes, ado::adWChar},
    {"HanTehaiRuikei", 8, kAttributes, ado::adCurrency},
    {"HanTehaiInputDate", 4, kAttributes, ado::adInteger},
    {"HanTehaiInputUserID", 32, kAttributes, ado::adWChar},
    {"HanTehaiUpdateTime", 8, kAttributes, ado::adDBTimeStamp},
    {"HanTehaiProgramClass", 5, kAttributes, ado::adWChar},
    {"HanTehaiVendorType", 2, kAttributes, ado::adSmallInt},
    {"HanTehaiCheckDate", 4, kAttributes, ado::adInteger},
    {"HanTehaiCheckUserID", 32, kAttributes, ado::adWChar},
    {"HanTehaiInt1", 4, kAttributes, ado::adInteger},
    {"HanTehaiInt2", 4, kAttributes, ado::adInteger},
    {"HanTehaiInt3", 4, kAttributes, ado::adInteger},
    {"HanTehaiInt4", 4, kAttributes, ado::adInteger},
    {"HanTehaiInt5", 4, kAttributes, ado::adInteger},
    {"HanTehaiMoney1", 8, kAttributes, ado::adCurrency},
    {"HanTehaiMoney2", 8, kAttributes, ado::adCurrency},
    {"HanTehaiMoney3", 8, kAttributes, ado::adCurrency},
    {"HanTehaiMoney4", 8, kAttributes, ado::adCurrency},
    {"HanTehaiMoney5", 8, kAttributes, ado::adCurrency},
    {"HanTehaiChar1", 64, kAttributes, ado::adWChar},
    {"HanTehaiChar2", 128, kAttributes, ado::adWChar},
    {"HanTehaiChar3", 256, kAttributes, ado::adWChar},
};

constexpr FieldDefinition kDetail[] = {
    {"HanTehaidNJuchID", 4, kAttributes, ado::adInteger},
    {"HanTehaidNJucdID", 4, kAttributes, ado::adInteger},
    {"HanTehaidYmd1", 4, kAttributes, ado::adInteger},
    {"HanTehaidYmd2", 4, kAttributes, ado::adInteger},
    {"HanTehaidDenno", 4, kAttributes, ado::adInteger},
    {"HanTehaidEda", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidNSmsmOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaidNSmsmScd", 13, kAttributes, ado::adWChar},
    {"HanTehaidMei", 40, kAttributes, ado::adWChar},
    {"HanTehaidSketa", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidNEmsSoOldID", 4, kAttributes, ado::adInteger},
    {"HanTehaidNEmsCode", 5, kAttributes, ado::adWChar},
    {"HanTehaidIri", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidTani", 4, kAttributes, ado::adWChar},
    {"HanTehaidSuryo", 8, kAttributes, ado::adCurrency},
    {"HanTehaidSuryo2", 8, kAttributes, ado::adCurrency},
    {"HanTehaidSuryo3", 8, kAttributes, ado::adCurrency},
    {"HanTehaidKomi", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidTax", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidTanka", 8, kAttributes, ado::adCurrency},
    {"HanTehaidTketa", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidHyo", 8, kAttributes, ado::adCurrency},
    {"HanTehaidLink1OldID", 4, kAttributes, ado::adInteger},
    {"HanTehaidNRmsmRcd", 13, kAttributes, ado::adWChar},
    {"HanTehaidMatchPersonLastName", 40, kAttributes, ado::adWChar},
    {"HanTehaidMatchPerson1stName", 20, kAttributes, ado::adWChar},
    {"HanTehaidUpdateJournalNum", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidDenku", 2, kAttributes, ado::adSmallInt},
    {"HanTehaidRuikei", 8, kAttributes, ado::adCurrency},
    {"HanTehaidNJuchTax", 2, kAttributes, ado::adSmallInt},
};

constexpr FieldDefinition kOrderHeader[] = {
    {"NJuchResult", 4, kAttributes, ado::adInteger},
    {"NJuchID", 4, kAttributes, ado::adInteger},
    {"NJuchDkbn", 2, kAttributes, ado::adSmallInt},
    {"NJuchDenku", 2, kAttributes, ado::adSmallInt},
    {"NJuchKamoku", 2, kAttributes, ado::adSmallInt},
    {"NJuchYmd1", 4, kAttributes, ado::adInteger},
    {"NJuchYmd2", 4, kAttributes, ado::adInteger},
    {"NJuchDenno", 4, kAttributes, ado::adInteger},
    {"NJuchLink1OldID", 4, kAttributes, ado::adInteger},
    {"NJuchNTmsmTcd", 13, kAttributes, ado::adWChar},
    {"NJuchMatchPersonLastName", 40, kAttributes, ado::adWChar},
    {"NJuchMatchPerson1stName", 20, kAttributes, ado::adWChar},
    {"NJuchContactZipCode", 8, kAttributes, ado::adWChar},
    {"NJuchContactAddress1", 70, kAttributes, ado::adWChar},
    {"NJuchContactTav", 40, kAttributes, ado::adWChar},
    {"NJuchContactTel", 51, kAttributes, ado::adWChar},
    {"NJuchContactFax", 51, kAttributes, ado::adWChar},
    {"NJuchContactEMail", 50, kAttributes, ado::adWChar},
    {"NJuchNTmsmKeisyo", 6, kAttributes, ado::adWChar},
    {"NJuchNTmsmBno", 2, kAttributes, ado::adSmallInt},
    {"NJuchNTmsmKake", 2, kAttributes, ado::adSmallInt},
    {"NJuchNTmsmKan", 2, kAttributes, ado::adSmallInt},
    {"NJuchNTmsmHasu", 2, kAttributes, ado::adSmallInt},
    {"NJuchNTmsmOcdOldID", 4, kAttributes, ado::adInteger},
    {"NJuchNTmsmOcd", 13, kAttributes, ado::adWChar},
    {"NJuchNMithID", 4, kAttributes, ado::adInteger},
    {"NJuchNMithDenno", 4, kAttributes, ado::adInteger},
    {"NJuchTanmei", 28, kAttributes, ado::adWChar},
    {"NJuchTanOldID", 4, kAttributes, ado::adInteger},
    {"NJuchEmployeeCode", 13, kAttributes, ado::adWChar},
    {"NJuchMatch2PersonName", 61, kAttributes, ado::adWChar},
    {"NJuchBmnOldID", 4, kAttributes, ado::adInteger},
    {"NJuchSoshikiCode", 6, kAttributes, ado::adWChar},
    {"NJuchSoshikiName", 40, kAttributes, ado::adWChar},
    {"NJuchTekOldID", 4, kAttributes, ado::adInteger},
    {"NJuchCykOldID", 4, kAttributes, ado::adInteger},
    {"NJuchNTmsm3Tcd", 13, kAttributes, ado::adWChar},
    {"NJuchMatch3PersonLastName", 40, kAttributes, ado::adWChar},
    {"NJuchMatch3Person1stName", 20, kAttributes, ado::adWChar},
    {"NJuchTekmei", 34, kAttributes, ado::adWChar},
    {"NJuchKingaku1", 8, kAttributes, ado::adCurrency},
    {"NJuchKingaku2", 8, kAttributes, ado::adCurrency},
    {"NJuchKingaku3", 8, kAttributes, ado::adCurrency},
    {"NJuchKingaku4", 8, kAttributes, ado::adCurrency},
    {"NJuchFusenFlag", 2, kAttributes, ado::adSmallInt},
    {"NJuchInputDate", 4, kAttributes, ado::adInteger},
    {"NJuchInputUserID", 32, kAttributes, ado::adWChar},
    {"NJuchUpdateTime", 8, kAttributes, ado::adDBTimeStamp},
    {"NJuchProgramClass", 5, kAttributes, ado::adWChar},
    {"NJuchTax", 2, kAttributes, ado::adSmallInt},
    {"NJuchMark", 2, kAttributes, ado::adSmallInt},
    {"NJuchPj2ID", 4, kAttributes, ado::adInteger},
    {"NJuchPj2Code", 16, kAttributes, ado::adWChar},
    {"NJuchPj2Name", 40, kAttributes, ado::adWChar},
    {"NJuchPj3ID", 4, kAttributes, ado::adInteger},
    {"NJuchPj3Code", 16, kAttributes, ado::adWChar},
    {"NJuchPj3Name", 40, kAttributes, ado::adWChar},
    {"NJuchInt1", 4, kAttributes, ado::adInteger},
    {"NJuchInt2", 4, kAttributes, ado::adInteger},
    {"NJuchInt3", 4, kAttributes, ado::adInteger},
    {"NJuchInt4", 4, kAttributes, ado::adInteger},
    {"NJuchInt5", 4, kAttributes, ado::adInteger},
    {"NJuchMoney1", 8, kAttributes, ado::adCurrency},
    {"NJuchMoney2", 8, kAttributes, ado::adCurrency},
    {"NJuchMoney3", 8, kAttributes, ado::adCurrency},
    {"NJuchMoney4", 8, kAttributes, ado::adCurrency},
    {"NJuchMoney5", 8, kAttributes, ado::adCurrency},
    {"NJuchChar1", 64, kAttributes, ado::adWChar},
    {"NJuchChar2", 128, kAttributes, ado::adWChar},
    {"NJuchChar3", 256, kAttributes, ado::adWChar},
    {"NJuchVendorType", 2, kAttributes, ado::adSmallInt},
    {"NJuchConditionClass", 2, kAttributes, ado::adSmallInt},
    {"NJuchCheckDate", 4, kAttributes, ado::adInteger},
    {"NJuchCheckUserID", 32, kAttributes, ado::adWChar},
    {"NJuchCloseDate", 4, kAttributes, ado::adInteger},
    {"NJuchCloseUserID", 32, kAttributes, ado::adWChar},
    {"NJuchMotoDenpYmd", 4, kAttributes, ado::adInteger},
};

constexpr FieldDefinition kOrderLine[] = {
    {"NJucdID", 4, kAttributes, ado::adInteger},
    {"NJucdDkbn", 2, kAttributes, ado::adSmallInt},
    {"NJucdNHedID", 4, kAttributes, ado::adInteger},
    {"NJucdEda", 2, kAttributes, ado::adSmallInt},
    {"NJucdNSmsmOldID", 4, kAttributes, ado::adInteger},
    {"NJucdNSmsmScd", 13, kAttributes, ado::adWChar},
    {"NJucdMkbn", 2, kAttributes, ado::adSmallInt},
    {"NJucdNSmsmZkbn", 2, kAttributes, ado::adSmallInt},
    {"NJucdTax", 2, kAttributes, ado::adSmallInt},
    {"NJucdTaxRate", 8, kAttributes, ado::adCurrency},
    {"NJucdKomi", 2, kAttributes, ado::adSmallInt},
    {"NJucdTketa", 2, kAttributes, ado::adSmallInt},
    {"NJucdSketa", 2, kAttributes, ado::adSmallInt},
    {"NJucdMei", 40, kAttributes, ado::adWChar},
    {"NJucdKikaku", 36, kAttributes, ado::adWChar},
    {"NJucdColor", 7, kAttributes, ado::adWChar},
    {"NJucdSize", 7, kAttributes, ado::adWChar},
    {"NJucdNEmsSoOldID", 4, kAttributes, ado::adInteger},
    {"NJucdNEmsCode", 5, kAttributes, ado::adWChar},
    {"NJucdIri", 2, kAttributes, ado::adSmallInt},
    {"NJucdHako", 2, kAttributes, ado::adSmallInt},
    {"NJucdSuryo", 8, kAttributes, ado::adCurrency},
    {"NJucdTani", 4, kAttributes, ado::adWChar},
    {"NJucdTanka", 8, kAttributes, ado::adCurrency},
    {"NJucdGentan", 8, kAttributes, ado::adCurrency},
    {"NJucdKingaku", 8, kAttributes, ado::adCurrency},
    {"NJucdGenka", 8, kAttributes, ado::adCurrency},
    {"NJucdBiko", 20, kAttributes, ado::adWChar},
    {"NJucdBaitan", 8, kAttributes, ado::adCurrency},
    {"NJucdBaika", 8, kAttributes, ado::adCurrency},
    {"NJucdMark", 2, kAttributes, ado::adSmallInt},
    {"NJucdHyo", 8, kAttributes, ado::adCurrency},
    {"NJucdHyo2", 8, kAttributes, ado::adCurrency},
    {"NJucdArari", 8, kAttributes, ado::adCurrency},
    {"NJucdSotozei", 8, kAttributes, ado::adCurrency},
    {"NJucdUchizei", 8, kAttributes, ado::adCurrency},
    {"NJucdHasu", 8, kAttributes, ado::adCurrency},
    {"NJucdLinkID", 4, kAttributes, ado::adInteger},
    {"NJucdSumiFlg", 2, kAttributes, ado::adSmallInt},
    {"NJucdFusenFlag", 2, kAttributes, ado::adSmallInt},
    {"NJucdFusenString", 30, kAttributes, ado::adWChar},
    {"NJucdInputDate", 4, kAttributes, ado::adInteger},
    {"NJucdUpdateTime", 8, kAttributes, ado::adDBTimeStamp},
    {"NJucdProgramClass", 5, kAttributes, ado::adWChar},
    {"NJucdZan", 8, kAttributes, ado::adCurrency},
    {"NJucdRuikei", 8, kAttributes, ado::adCurrency},
    {"NJucdJHZan", 8, kAttributes, ado::adCurrency},
    {"NJucdPj1ID", 4, kAttributes, ado::adInteger},
    {"NJucdPj1Code", 16, kAttributes, ado::adWChar},
    {"NJucdPj1Name", 40, kAttributes, ado::adWChar},
    {"NJucdPj2ID", 4, kAttributes, ado::adInteger},
    {"NJucdPj2Code", 16, kAttributes, ado::adWChar},
    {"NJucdPj2Name", 40, kAttributes, ado::adWChar},
    {"NJucdPj3ID", 4, kAttributes, ado::adInteger},
    {"NJucdPj3Code", 16, kAttributes, ado::adWChar},
    {"NJucdPj3Name", 40, kAttributes, ado::adWChar},
    {"NJucdInt1", 4, kAttributes, ado::adInteger},
    {"NJucdInt2", 4, kAttributes, ado::adInteger},
    {"NJucdInt3", 4, kAttributes, ado::adInteger},
    {"NJucdInt4", 4, kAttributes, ado::adInteger},
    {"NJucdInt5", 4, kAttributes, ado::adInteger},
    {"NJucdMoney1", 8, kAttributes, ado::adCurrency},
    {"NJucdMoney2", 8, kAttributes, ado::adCurrency},
    {"NJucdMoney3", 8, kAttributes, ado::adCurrency},
    {"NJucdMoney4", 8, kAttributes, ado::adCurrency},
    {"NJucdMoney5", 8, kAttributes, ado::adCurrency},
    {"NJucdChar1", 64, kAttributes, ado::adWChar},
    {"NJucdChar2", 128, kAttributes, ado::adWChar},
    {"NJucdChar3", 256, kAttributes, ado::adWChar},
    {"NJucdVendorType", 2, kAttributes, ado::adSmallInt},
    {"NJucdConditionClass", 2, kAttributes, ado::adSmallInt},
    {"NJucdHanExphID", 4, kAttributes, ado::adInteger},
    {"NJucdSItem1", 8, kAttributes, ado::adCurrency},
    {"NJucdSItem2", 8, kAttributes, ado::adCurrency},
    {"NJucdSItem3", 8, kAttributes, ado::adCurrency},
    {"NJucdUItem1", 8, kAttributes, ado::adCurrency},
    {"NJucdUItem2", 8, kAttributes, ado::adCurrency},
    {"NJucdUItem3", 8, kAttributes, ado::adCurrency},
    {"NJucdSuryo2", 8, kAttributes, ado::adCurrency},
    {"NJucdSuryo3", 8, kAttributes, ado::adCurrency},
    {"NJucdHaraiRuikei", 8, kAttributes, ado::adCurrency},
    {"NJucdSumiFlgType", 2, kAttributes, ado::adSmallInt},
    {"NJucdNSmsmKomi", 2, kAttributes, ado::adSmallInt},
    {"NJucdTaxCode", 4, kAttributes, ado::adWChar},
    {"NJucdNSmsmReducedTaxHan", 2, kAttributes, ado::adSmallInt},
    {"NJucdTaxRateShi", 8, kAttributes, ado::adCurrency},
    {"NJucdNSmsmReducedTaxShi", 2, kAttributes, ado::adSmallInt},
    {"NJucdTaxCodeKbn", 2, kAttributes, ado::adSmallInt},
};

constexpr FieldDefinition kBusinessResult[] = {
    {"HResult", 4, kAttributes, ado::adInteger},
    {"Message", 1024, kAttributes, ado::adWChar},
};

ado::RecordsetPtr Make(const ArrangementCall& call, std::span<const FieldDefinition> fields) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeRecordsetFromDefinition(fields, rows)) || !rows)
    call.Refuse(HANTEHAI_E_CREATE_SCHEMA, kTextEmptySchema);
  return rows;
}

}  // namespace

ado::RecordsetPtr MakeHeaderRecordset(const ArrangementCall& call) {
  return Make(call, kHeader);
}

ado::RecordsetPtr MakeDetailRecordset(const ArrangementCall& call) {
  return Make(call, kDetail);
}

ado::RecordsetPtr MakeOrderHeaderRecordset(const ArrangementCall& call) {
  return Make(call, kOrderHeader);
}

ado::RecordsetPtr MakeOrderLineRecordset(const ArrangementCall& call) {
  return Make(call, kOrderLine);
}

ado::RecordsetPtr MakeBusinessResultRecordset(const ArrangementCall& call) {
  return Make(call, kBusinessResult);
}

ado::RecordsetPtr MakeStoredHeaderRecordset(const ArrangementCall& call) {
  ado::RecordsetPtr rows;
  if (com::FAILED(nuvschema::MakeEmptyRecordset("HanTehai", rows)) || !rows)
    call.Refuse(HANTEHAI_E_CREATE_SCHEMA, kTextEmptySchema);
  return rows;
}

}  // namespace nuvhantehai

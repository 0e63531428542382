#include "platform/schema/RecordRows.h"

#include "platform/schema/RecordFields.h"

namespace nuvschema {
namespace {

// Field tables: column name and member, in the column order of the tables.

namespace ndf {
using R = NDfLineRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NDfID", &R::NDfID},
    {"NDfDkbn", &R::NDfDkbn},
    {"NDfNHedID", &R::NDfNHedID},
    {"NDfY", &R::NDfY},
    {"NDfM", &R::NDfM},
    {"NDfD", &R::NDfD},
    {"NDfEda", &R::NDfEda},
    {"NDfNSmsmOldID", &R::NDfNSmsmOldID},
    {"NDfMkbn", &R::NDfMkbn},
    {"NDfTax", &R::NDfTax},
    {"NDfTaxRate", &R::NDfTaxRate},
    {"NDfKomi", &R::NDfKomi},
    {"NDfTketa", &R::NDfTketa},
    {"NDfSketa", &R::NDfSketa},
    {"NDfMei", &R::NDfMei},
    {"NDfKikaku", &R::NDfKikaku},
    {"NDfColor", &R::NDfColor},
    {"NDfSize", &R::NDfSize},
    {"NDfNEmsSoOldID", &R::NDfNEmsSoOldID},
    {"NDfKu", &R::NDfKu},
    {"NDfIri", &R::NDfIri},
    {"NDfHako", &R::NDfHako},
    {"NDfSuryo", &R::NDfSuryo},
    {"NDfTani", &R::NDfTani},
    {"NDfTanka", &R::NDfTanka},
    {"NDfGentan", &R::NDfGentan},
    {"NDfKingaku", &R::NDfKingaku},
    {"NDfGenka", &R::NDfGenka},
    {"NDfBiko", &R::NDfBiko},
    {"NDfBaitan", &R::NDfBaitan},
    {"NDfBaika", &R::NDfBaika},
    {"NDfMark", &R::NDfMark},
    {"NDfHyo", &R::NDfHyo},
    {"NDfHyo2", &R::NDfHyo2},
    {"NDfArari", &R::NDfArari},
    {"NDfSotozei", &R::NDfSotozei},
    {"NDfUchizei", &R::NDfUchizei},
    {"NDfHasu", &R::NDfHasu},
    {"NDfNJucdID", &R::NDfNJucdID},
    {"NDfSumiFlg", &R::NDfSumiFlg},
    {"NDfKo", &R::NDfKo},
    {"NDfDfID", &R::NDfDfID},
    {"NDfAccountOldID", &R::NDfAccountOldID},
    {"NDfTaxCode", &R::NDfTaxCode},
    {"NDfFusenFlag", &R::NDfFusenFlag},
    {"NDfFusenString", &R::NDfFusenString},
    {"NDfInputDate", &R::NDfInputDate},
    {"NDfTankaDT", &R::NDfTankaDT},
    {"NDfConditionClass", &R::NDfConditionClass},
    {"NDfUpdateTime", &R::NDfUpdateTime},
    {"NDfProgramClass", &R::NDfProgramClass},
    {"NDfLink1OldID", &R::NDfLink1OldID},
    {"NDfPj1ID", &R::NDfPj1ID},
    {"NDfPj2ID", &R::NDfPj2ID},
    {"NDfPj3ID", &R::NDfPj3ID},
    {"NDfInt1", &R::NDfInt1},
    {"NDfInt2", &R::NDfInt2},
    {"NDfInt3", &R::NDfInt3},
    {"NDfInt4", &R::NDfInt4},
    {"NDfInt5", &R::NDfInt5},
    {"NDfMoney1", &R::NDfMoney1},
    {"NDfMoney2", &R::NDfMoney2},
    {"NDfMoney3", &R::NDfMoney3},
    {"NDfMoney4", &R::NDfMoney4},
    {"NDfMoney5", &R::NDfMoney5},
    {"NDfChar1", &R::NDfChar1},
    {"NDfChar2", &R::NDfChar2},
    {"NDfChar3", &R::NDfChar3},
    {"NDfVendorType", &R::NDfVendorType},
    {"NDfSiji", &R::NDfSiji},
    {"NDfHanExphID", &R::NDfHanExphID},
    {"NDfSItem1", &R::NDfSItem1},
    {"NDfSItem2", &R::NDfSItem2},
    {"NDfSItem3", &R::NDfSItem3},
    {"NDfUItem1", &R::NDfUItem1},
    {"NDfUItem2", &R::NDfUItem2},
    {"NDfUItem3", &R::NDfUItem3},
    {"NDfNSykdID", &R::NDfNSykdID},
    {"NDfTaxRateShi", &R::NDfTaxRateShi},
};
}  // namespace ndf

namespace ndfh {
using R = NDfhHeaderRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NDfhID", &R::NDfhID},
    {"NDfhDkbn", &R::NDfhDkbn},
    {"NDfhDenku", &R::NDfhDenku},
    {"NDfhKamoku", &R::NDfhKamoku},
    {"NDfhYmd1", &R::NDfhYmd1},
    {"NDfhYmd2", &R::NDfhYmd2},
    {"NDfhDenno", &R::NDfhDenno},
    {"NDfhLink1OldID", &R::NDfhLink1OldID},
    {"NDfhNMithID", &R::NDfhNMithID},
    {"NDfhNJuchID", &R::NDfhNJuchID},
    {"NDfhTanmei", &R::NDfhTanmei},
    {"NDfhTanOldID", &R::NDfhTanOldID},
    {"NDfhBmnOldID", &R::NDfhBmnOldID},
    {"NDfhTekOldID", &R::NDfhTekOldID},
    {"NDfhCykOldID", &R::NDfhCykOldID},
    {"NDfhTekmei", &R::NDfhTekmei},
    {"NDfhKingaku1", &R::NDfhKingaku1},
    {"NDfhKingaku2", &R::NDfhKingaku2},
    {"NDfhKingaku3", &R::NDfhKingaku3},
    {"NDfhKingaku4", &R::NDfhKingaku4},
    {"NDfhTax", &R::NDfhTax},
    {"NDfhBunrui", &R::NDfhBunrui},
    {"NDfhDenkun", &R::NDfhDenkun},
    {"NDfhKoza", &R::NDfhKoza},
    {"NDfhDfhID", &R::NDfhDfhID},
    {"NDfhFusenFlag", &R::NDfhFusenFlag},
    {"NDfhInputDate", &R::NDfhInputDate},
    {"NDfhInputUserID", &R::NDfhInputUserID},
    {"NDfhAccountDate", &R::NDfhAccountDate},
    {"NDfhPrevID", &R::NDfhPrevID},
    {"NDfhOldID", &R::NDfhOldID},
    {"NDfhInputDateTime", &R::NDfhInputDateTime},
    {"NDfhConditionClass", &R::NDfhConditionClass},
    {"NDfhUpdateTime", &R::NDfhUpdateTime},
    {"NDfhYunyu", &R::NDfhYunyu},
    {"NDfhProgramClass", &R::NDfhProgramClass},
    {"NDfhPj2ID", &R::NDfhPj2ID},
    {"NDfhPj3ID", &R::NDfhPj3ID},
    {"NDfhRequestFlg", &R::NDfhRequestFlg},
    {"NDfhInt1", &R::NDfhInt1},
    {"NDfhInt2", &R::NDfhInt2},
    {"NDfhInt3", &R::NDfhInt3},
    {"NDfhInt4", &R::NDfhInt4},
    {"NDfhInt5", &R::NDfhInt5},
    {"NDfhMoney1", &R::NDfhMoney1},
    {"NDfhMoney2", &R::NDfhMoney2},
    {"NDfhMoney3", &R::NDfhMoney3},
    {"NDfhMoney4", &R::NDfhMoney4},
    {"NDfhMoney5", &R::NDfhMoney5},
    {"NDfhChar1", &R::NDfhChar1},
    {"NDfhChar2", &R::NDfhChar2},
    {"NDfhChar3", &R::NDfhChar3},
    {"NDfhVendorType", &R::NDfhVendorType},
    {"NDfhCheckDate", &R::NDfhCheckDate},
    {"NDfhCheckUserID", &R::NDfhCheckUserID},
    {"NDfhHoho", &R::NDfhHoho},
    {"NDfhNSykhID", &R::NDfhNSykhID},
    {"NDfhKijun", &R::NDfhKijun},
    {"NDfhYmd3", &R::NDfhYmd3},
    {"NDfhDfhID2", &R::NDfhDfhID2},
};
}  // namespace ndfh

namespace njucd {
using R = OrderLineRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NJucdID", &R::NJucdID},
    {"NJucdDkbn", &R::NJucdDkbn},
    {"NJucdNHedID", &R::NJucdNHedID},
    {"NJucdEda", &R::NJucdEda},
    {"NJucdNSmsmOldID", &R::NJucdNSmsmOldID},
    {"NJucdMkbn", &R::NJucdMkbn},
    {"NJucdTax", &R::NJucdTax},
    {"NJucdTaxRate", &R::NJucdTaxRate},
    {"NJucdKomi", &R::NJucdKomi},
    {"NJucdTketa", &R::NJucdTketa},
    {"NJucdSketa", &R::NJucdSketa},
    {"NJucdMei", &R::NJucdMei},
    {"NJucdKikaku", &R::NJucdKikaku},
    {"NJucdColor", &R::NJucdColor},
    {"NJucdSize", &R::NJucdSize},
    {"NJucdNEmsSoOldID", &R::NJucdNEmsSoOldID},
    {"NJucdIri", &R::NJucdIri},
    {"NJucdHako", &R::NJucdHako},
    {"NJucdSuryo", &R::NJucdSuryo},
    {"NJucdTani", &R::NJucdTani},
    {"NJucdTanka", &R::NJucdTanka},
    {"NJucdGentan", &R::NJucdGentan},
    {"NJucdKingaku", &R::NJucdKingaku},
    {"NJucdGenka", &R::NJucdGenka},
    {"NJucdBiko", &R::NJucdBiko},
    {"NJucdBaitan", &R::NJucdBaitan},
    {"NJucdBaika", &R::NJucdBaika},
    {"NJucdMark", &R::NJucdMark},
    {"NJucdHyo", &R::NJucdHyo},
    {"NJucdHyo2", &R::NJucdHyo2},
    {"NJucdArari", &R::NJucdArari},
    {"NJucdSotozei", &R::NJucdSotozei},
    {"NJucdUchizei", &R::NJucdUchizei},
    {"NJucdHasu", &R::NJucdHasu},
    {"NJucdLinkID", &R::NJucdLinkID},
    {"NJucdSumiFlg", &R::NJucdSumiFlg},
    {"NJucdFusenFlag", &R::NJucdFusenFlag},
    {"NJucdFusenString", &R::NJucdFusenString},
    {"NJucdInputDate", &R::NJucdInputDate},
    {"NJucdUpdateTime", &R::NJucdUpdateTime},
    {"NJucdProgramClass", &R::NJucdProgramClass},
    {"NJucdZan", &R::NJucdZan},
    {"NJucdRuikei", &R::NJucdRuikei},
    {"NJucdVendorType", &R::NJucdVendorType},
    {"NJucdPj1ID", &R::NJucdPj1ID},
    {"NJucdPj2ID", &R::NJucdPj2ID},
    {"NJucdPj3ID", &R::NJucdPj3ID},
    {"NJucdInt1", &R::NJucdInt1},
    {"NJucdInt2", &R::NJucdInt2},
    {"NJucdInt3", &R::NJucdInt3},
    {"NJucdInt4", &R::NJucdInt4},
    {"NJucdInt5", &R::NJucdInt5},
    {"NJucdMoney1", &R::NJucdMoney1},
    {"NJucdMoney2", &R::NJucdMoney2},
    {"NJucdMoney3", &R::NJucdMoney3},
    {"NJucdMoney4", &R::NJucdMoney4},
    {"NJucdMoney5", &R::NJucdMoney5},
    {"NJucdChar1", &R::NJucdChar1},
    {"NJucdChar2", &R::NJucdChar2},
    {"NJucdChar3", &R::NJucdChar3},
    {"NJucdConditionClass", &R::NJucdConditionClass},
    {"NJucdSuryo2", &R::NJucdSuryo2},
    {"NJucdSItem1", &R::NJucdSItem1},
    {"NJucdSItem2", &R::NJucdSItem2},
    {"NJucdSItem3", &R::NJucdSItem3},
    {"NJucdUItem1", &R::NJucdUItem1},
    {"NJucdUItem2", &R::NJucdUItem2},
    {"NJucdUItem3", &R::NJucdUItem3},
    {"NJucdSuryo3", &R::NJucdSuryo3},
    {"NJucdHaraiRuikei", &R::NJucdHaraiRuikei},
    {"NJucdSumiFlgType", &R::NJucdSumiFlgType},
    {"NJucdTaxCode", &R::NJucdTaxCode},
    {"NJucdTaxRateShi", &R::NJucdTaxRateShi},
};
}  // namespace njucd

namespace nmon {
using R = NMonRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NMonKkbn", &R::NMonKkbn},
    {"NMonDkbn", &R::NMonDkbn},
    {"NMonOldID", &R::NMonOldID},
    {"NMonOldID2", &R::NMonOldID2},
    {"NMonYm", &R::NMonYm},
    {"NMonXuris", &R::NMonXuris},
    {"NMonXurig", &R::NMonXurig},
    {"NMonXuria", &R::NMonXuria},
    {"NMonXurij", &R::NMonXurij},
    {"NMonXuriz", &R::NMonXuriz},
    {"NMonUpdateTime", &R::NMonUpdateTime},
};
}  // namespace nmon

namespace customer {
using R = CustomerRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NTmsmOldID", &R::NTmsmOldID},
    {"NTmsmNEmsT1OldID", &R::NTmsmNEmsT1OldID},
    {"NTmsmNEmsT2OldID", &R::NTmsmNEmsT2OldID},
    {"NTmsmNEmsT3OldID", &R::NTmsmNEmsT3OldID},
    {"NTmsmEmployeeOldID", &R::NTmsmEmployeeOldID},
    {"NTmsmOcdOldID", &R::NTmsmOcdOldID},
};
}  // namespace customer

namespace supplier {
using R = SupplierRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NRmsmOldID", &R::NRmsmOldID},
    {"NRmsmNEmsR1OldID", &R::NRmsmNEmsR1OldID},
    {"NRmsmNEmsR2OldID", &R::NRmsmNEmsR2OldID},
    {"NRmsmNEmsR3OldID", &R::NRmsmNEmsR3OldID},
    {"NRmsmEmployeeOldID", &R::NRmsmEmployeeOldID},
    {"NRmsmOcdOldID", &R::NRmsmOcdOldID},
};
}  // namespace supplier

namespace product {
using R = ProductRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"NSmsmOldID", &R::NSmsmOldID},
    {"NSmsmNEmsS1OldID", &R::NSmsmNEmsS1OldID},
    {"NSmsmNEmsS2OldID", &R::NSmsmNEmsS2OldID},
    {"NSmsmNEmsS3OldID", &R::NSmsmNEmsS3OldID},
};
}  // namespace product

namespace entry {
using R = EntryEmployeeRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"SEEntryEmployeeOldID", &R::SEEntryEmployeeOldID},
    {"SEEntrySoshikiOldID", &R::SEEntrySoshikiOldID},
};
}  // namespace entry

namespace taxcode {
using R = nuvtools::TaxCodeRecord;
constexpr detail::RecordField<R> kFields[] = {
    {"TaxRateCode", &R::TaxRateCode},
    {"TaxRateName", &R::TaxRateName},
    {"TaxRateRate", &R::TaxRateRate},
    {"TaxRateCodeKbn", &R::TaxRateCodeKbn},
    {"TaxRateReducedFlg", &R::TaxRateReducedFlg},
    {"TaxRateStartDate", &R::TaxRateStartDate},
    {"TaxRateEndDate", &R::TaxRateEndDate},
};
}  // namespace taxcode

template <class R, size_t N>
std::span<const detail::RecordField<R>> Fields(const detail::RecordField<R> (&fields)[N]) {
  return fields;
}

}  // namespace

void FillNDfLineRecord(NDfLineRecord& record, const ado::Recordset& lineRow) {
  detail::FillFromRow(record, lineRow, Fields(ndf::kFields));
}

void FillNDfhHeaderRecord(NDfhHeaderRecord& record, const ado::Recordset& headerRow) {
  detail::FillFromRow(record, headerRow, Fields(ndfh::kFields));
}

void FillOrderLineRecord(OrderLineRecord& record, const ado::Recordset& orderLineRow) {
  detail::FillFromRow(record, orderLineRow, Fields(njucd::kFields));
}

void AppendNDfRows(ado::Recordset& lines, std::span<const NDfLineRecord> records) {
  for (const NDfLineRecord& record : records)
    detail::AppendAsRow(lines, record, Fields(ndf::kFields));
}

void AppendNDfhRow(ado::Recordset& headers, const NDfhHeaderRecord& record) {
  detail::AppendAsRow(headers, record, Fields(ndfh::kFields));
}

void AppendOrderLineRow(ado::Recordset& orderLines, const OrderLineRecord& record) {
  detail::AppendAsRow(orderLines, record, Fields(njucd::kFields));
}

void ReadNMonRecord(NMonRecord& record, const ado::Recordset& nmonRow) {
  detail::FillFromRow(record, nmonRow, Fields(nmon::kFields));
}

void AppendNMonRecord(ado::Recordset& nmonRows, const NMonRecord& record) {
  detail::AppendAsRow(nmonRows, record, Fields(nmon::kFields));
}

void FillCustomerRecord(CustomerRecord& record, const ado::Recordset& customerRow) {
  detail::FillFromRow(record, customerRow, Fields(customer::kFields));
}

void FillSupplierRecord(SupplierRecord& record, const ado::Recordset& supplierRow) {
  detail::FillFromRow(record, supplierRow, Fields(supplier::kFields));
}

void FillProductRecord(ProductRecord& record, const ado::Recordset& productRow) {
  detail::FillFromRow(record, productRow, Fields(product::kFields));
}

void FillEntryEmployeeRecord(EntryEmployeeRecord& record, const ado::Recordset& entryRow) {
  detail::FillFromRow(record, entryRow, Fields(entry::kFields));
}

int32_t FillTaxCodeRecords(std::span<nuvtools::TaxCodeRecord> records, ado::Recordset& rows) {
  rows.MoveFirst();
  int32_t filled = 0;
  for (nuvtools::TaxCodeRecord& record : records) {
    if (rows.IsEOF())
      break;
    detail::FillFromRow(record, rows, Fields(taxcode::kFields));
    ++filled;
    rows.MoveNext();
  }
  rows.MoveFirst();
  return filled;
}

std::vector<nuvtools::TaxCodeRecord> ReadTaxCodeRecords(ado::Recordset& rows) {
  std::vector<nuvtools::TaxCodeRecord> records(static_cast<size_t>(rows.RecordCount()));
  records.resize(static_cast<size_t>(FillTaxCodeRecords(records, rows)));
  return records;
}

}  // namespace nuvschema

#include "platform/components/ComponentCatalog.h"

#include "platform/components/company/BillingStatementComponent.h"
#include "platform/components/company/CompanyDataComponent.h"
#include "platform/components/company/CompanyInfoComponent.h"
#include "platform/components/company/CompanySettingsComponent.h"
#include "platform/components/company/CompanyTextComponent.h"
#include "platform/components/journal/JournalApprovalComponent.h"
#include "platform/components/journal/JournalApprovalExComponent.h"
#include "platform/components/journal/JournalLinkComponent.h"
#include "platform/components/journal/JournalSlipQueryComponent.h"
#include "platform/components/journal/JournalStatusComponent.h"
#include "platform/components/masters/AccountEntryComponent.h"
#include "platform/components/masters/AccountMasterComponent.h"
#include "platform/components/masters/ClassificationCodeComponent.h"
#include "platform/components/masters/CodeHistoryComponent.h"
#include "platform/components/masters/CustomerLookupComponent.h"
#include "platform/components/masters/CustomerMasterQueryComponent.h"
#include "platform/components/masters/DepartmentMasterComponent.h"
#include "platform/components/masters/EmployeeQueryComponent.h"
#include "platform/components/masters/EmployeeReaderComponent.h"
#include "platform/components/masters/EmployeeRecordComponent.h"
#include "platform/components/masters/LineCalculatorComponent.h"
#include "platform/components/masters/MasterCodeQueryComponent.h"
#include "platform/components/masters/PriceMasterComponent.h"
#include "platform/components/masters/ProductLookupComponent.h"
#include "platform/components/masters/ProductMasterComponent.h"
#include "platform/components/masters/ProjectMasterComponent.h"
#include "platform/components/masters/RateMasterComponent.h"
#include "platform/components/masters/SetMasterComponent.h"
#include "platform/components/masters/SupplierLookupComponent.h"
#include "platform/components/masters/SupplierMasterQueryComponent.h"
#include "platform/components/masters/TaxCodeMasterComponent.h"
#include "platform/components/masters/TaxCodeRateComponent.h"
#include "platform/components/masters/TaxRateListComponent.h"
#include "platform/components/masters/TaxRatePeriodComponent.h"
#include "platform/components/registration/BasicInfoComponent.h"
#include "platform/components/registration/MasterRegistrationComponent.h"
#include "platform/components/registration/PostalCodeLookupComponent.h"
#include "platform/components/services/ErrorLogWriter.h"
#include "platform/components/services/FormatInfoProvider.h"
#include "platform/components/services/PreWriteCheck.h"
#include "platform/components/services/ProgramLockService.h"
#include "platform/components/services/RecordLockComponent.h"
#include "platform/components/services/RecordLockService.h"
#include "platform/components/services/SystemUserComponent.h"
#include "platform/components/services/UserIdentityLookup.h"
#include "platform/components/services/UserKeyLookup.h"
#include "platform/components/statement/StatementQueryComponent.h"
#include "platform/components/statement/StatementWriterComponent.h"
#include "platform/components/stock/RelatedDataComponent.h"
#include "platform/components/stock/StockBalanceComponent.h"
#include "platform/components/stock/StockMasterComponent.h"
#include "platform/components/stock/StockValuationComponent.h"
#include "platform/components/tables/ArrangementTableComponent.h"
#include "platform/components/tables/BalanceTableComponent.h"
#include "platform/components/tables/ChecklistReaderComponent.h"
#include "platform/components/tables/EstimateReaderComponent.h"
#include "platform/components/tables/EstimateSlipTableComponent.h"
#include "platform/components/tables/NMonTableComponent.h"
#include "platform/components/tables/OrderSlipTableComponent.h"
#include "platform/components/tables/SalesSlipTableComponent.h"
#include "platform/components/tables/ShipmentSlipTableComponent.h"
#include "platform/components/tables/SlipNumberTableComponent.h"

namespace components {
namespace {

constexpr CatalogEntry kEntries[] = {
    EntryOf<UserIdentityLookup>(),
    EntryOf<ErrorLogWriter>(),
    EntryOf<ProgramLockService>(),
    EntryOf<UserKeyLookup>(),
    EntryOf<RecordLockService>(),
    EntryOf<FormatInfoProvider>(),
    EntryOf<SalesSlipTableComponent>(),
    EntryOf<ChecklistReaderComponent>(),
    EntryOf<OrderSlipTableComponent>(),
    EntryOf<ShipmentSlipTableComponent>(),
    EntryOf<SlipNumberTableComponent>(),
    EntryOf<EstimateSlipTableComponent>(),
    EntryOf<ArrangementTableComponent>(),
    EntryOf<NMonTableComponent>(),
    EntryOf<TaxRatePeriodComponent>(),
    EntryOf<SetMasterComponent>(),
    EntryOf<StockValuationComponent>(),
    EntryOf<BalanceTableComponent>(),
    EntryOf<CompanySettingsComponent>(),
    EntryOf<AccountMasterComponent>(),
    EntryOf<ProjectMasterComponent>(),
    EntryOf<TaxCodeMasterComponent>(),
    EntryOf<CustomerMasterQueryComponent>(),
    EntryOf<SupplierMasterQueryComponent>(),
    EntryOf<CustomerLookupComponent>(),
    EntryOf<SupplierLookupComponent>(),
    EntryOf<ProductMasterComponent>(),
    EntryOf<ProductLookupComponent>(),
    EntryOf<PriceMasterComponent>(),
    EntryOf<RateMasterComponent>(),
    EntryOf<AccountEntryComponent>(),
    EntryOf<ClassificationCodeComponent>(),
    EntryOf<DepartmentMasterComponent>(),
    EntryOf<EmployeeQueryComponent>(),
    EntryOf<EmployeeReaderComponent>(),
    EntryOf<EmployeeRecordComponent>(),
    EntryOf<MasterCodeQueryComponent>(),
    EntryOf<LineCalculatorComponent>(),
    EntryOf<CodeHistoryComponent>(),
    EntryOf<CompanyDataComponent>(),
    EntryOf<CompanyInfoComponent>(),
    EntryOf<TaxCodeRateComponent>(),
    EntryOf<TaxRateListComponent>(),
    EntryOf<SystemUserComponent>(),
    EntryOf<BillingStatementComponent>(),
    EntryOf<StatementQueryComponent>(),
    EntryOf<StatementWriterComponent>(),
    EntryOf<CompanyTextComponent>(),
    EntryOf<PreWriteCheck>(),
    EntryOf<JournalLinkComponent>(),
    EntryOf<JournalStatusComponent>(),
    EntryOf<JournalSlipQueryComponent>(),
    EntryOf<JournalApprovalComponent>(),
    EntryOf<JournalApprovalExComponent>(),
    EntryOf<StockBalanceComponent>(),
    EntryOf<StockMasterComponent>(),
    EntryOf<RelatedDataComponent>(),
    EntryOf<BasicInfoComponent>(),
    EntryOf<MasterRegistrationComponent>(),
    EntryOf<PostalCodeLookupComponent>(),
    EntryOf<EstimateReaderComponent>(),
    EntryOf<RecordLockComponent>(),
};

}  // namespace

std::span<const CatalogEntry> ComponentCatalog::Entries() {
  return kEntries;
}

std::vector<com::ClassRegistration> CatalogRegistrations(std::span<const CatalogEntry> entries) {
  std::vector<com::ClassRegistration> classes;
  for (const CatalogEntry& entry : entries) {
    classes.push_back({.clsid = entry.info.clsid,
                       .progId = ComponentCall::ProgIdOf(entry.info.name),
                       .description = "NUVO " + std::string(entry.info.name)});
  }
  return classes;
}

com::HRESULT CatalogClassObject(std::span<const CatalogEntry> entries, const com::CLSID& clsid,
                                const com::IID& iid, void** out) {
  for (const CatalogEntry& entry : entries) {
    if (entry.info.clsid == clsid)
      return entry.factory(iid, out);
  }
  if (out != nullptr)
    *out = nullptr;
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace components

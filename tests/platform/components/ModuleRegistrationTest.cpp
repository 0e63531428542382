/*
 * Creates components by their class id and checks the status for each way this can go. A class may
 * be missing from the registry, registered and served by the module, registered but unknown to the
 * module, or served without the interface asked for, and each failure has its own status. The main
 * test goes through a hand-written list of class and interface pairs, then through the component
 * catalog to check the registered names.
 */
#include <gtest/gtest.h>

#include "ComponentsFixture.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/components/ComponentCatalog.h"
#include "platform/components/interfaces/CompanyInterfaces.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/JournalInterfaces.h"
#include "platform/components/interfaces/MasterCodeInterfaces.h"
#include "platform/components/interfaces/MasterInterfaces.h"
#include "platform/components/interfaces/ServiceInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/components/interfaces/StockInterfaces.h"
#include "support/TempHome.h"

namespace {

using namespace components;

// Uses a plain TEST because the fixture of the other tests sets up a home in which the components
// are registered. The temporary home has to exist before the creation call and outlive it, since
// the class is looked up there.
TEST(ComponentModule, UnregisteredClassGivesTheRegistrysCreationError) {
  nuvo_test::TempHome home;  // nothing registered in this home
  com::ComPtr<ITableQueryFactory> tables;
  EXPECT_EQ(com::CreateInstance(kClsidSalesSlipTableComponent, tables), com::REGDB_E_CLASSNOTREG);
  // After a failed creation the pointer must be empty, so a caller can test the pointer as well as
  // the status.
  EXPECT_FALSE(tables);
}

// Adds nothing to the fixture. It only gives these tests a suite name of their own.
class ComponentModuleTest : public nuvo_test::ComponentsFixture {};

TEST_F(ComponentModuleTest, EveryComponentIsCreatedByItsClsidWithTheInterfacesCallersAskFor) {
  // One pair to try. A class that offers several interfaces has one row for each of them, as
  // kClsidSlipTableComponent has four.
  struct Row {
    com::CLSID clsid;
    com::IID iid;
  };
  // The list is kept by hand: a class or interface added to the module is covered by the first
  // loop only once it has a row here. The loop over the catalog further down picks up new entries
  // by itself.
  const Row rows[] = {
      {kClsidUserIdentityLookup, IUserIdentityLookup::kIid},
      {kClsidErrorLogWriter, IErrorLogWriter::kIid},
      {kClsidProgramLockService, IProgramLockService::kIid},
      {kClsidUserKeyLookup, IUserKeyLookup::kIid},
      {kClsidRecordLockService, IRecordLockService::kIid},
      {kClsidSlipTableComponent, ITableQueryFactory::kIid},
      {kClsidSlipTableComponent, IRecordWriter::kIid},
      {kClsidSlipTableComponent, ISlipState::kIid},
      {kClsidSlipTableComponent, ISlipNumberSearch::kIid},
      {kClsidOrderLineComponent, IRecordWriter::kIid},
      {kClsidOrderSlipTableComponent, IOrderLineQuery::kIid},
      {kClsidShipmentSlipComponent, IRecordWriter::kIid},
      {kClsidNumberingTableComponent, IRecordWriter::kIid},
      {kClsidEstimateSlipTableComponent, ITableQueryFactory::kIid},
      {kClsidArrangementTableComponent, ITableQueryFactory::kIid},
      {kClsidNMonTableComponent, IRecordWriter::kIid},
      {kClsidNMonTableComponent, INMonSlipTotals::kIid},
      {kClsidNMonTableComponent, INMonKeyReader::kIid},
      {kClsidTaxRatePeriodComponent, ITableQueryFactory::kIid},
      {kClsidSetMasterComponent, ITableQueryFactory::kIid},
      {kClsidStockValuationComponent, ITableQueryFactory::kIid},
      {kClsidMasterQueryComponent, IMasterQuery::kIid},
      {kClsidAccountMasterComponent, IMasterQuery::kIid},
      {kClsidProjectMasterComponent, IMasterQuery::kIid},
      {kClsidTaxCodeMasterComponent, IMasterQuery::kIid},
      {kClsidCustomerMasterQueryComponent, ICustomerPeriodReader::kIid},
      {kClsidSupplierMasterQueryComponent, ISupplierPeriodReader::kIid},
      {kClsidCustomerLookupComponent, ICustomerLookup::kIid},
      {kClsidSupplierLookupComponent, ISupplierLookup::kIid},
      {kClsidProductMasterComponent, IProductReader::kIid},
      {kClsidProductMasterComponent, IMasterQuery::kIid},
      {kClsidProductLookupComponent, IProductLookup::kIid},
      {kClsidPriceMasterComponent, IPriceMasterReader::kIid},
      {kClsidRateMasterComponent, IRateMasterReader::kIid},
      {kClsidAccountEntryComponent, IAccountEntryReader::kIid},
      {kClsidStockMasterComponent, IStockMasterReader::kIid},
      {kClsidWarehouseMasterComponent, IWarehouseReader::kIid},
      {kClsidClassificationCodeComponent, ITableQueryFactory::kIid},
      {kClsidEntryEmployeeComponent, IMasterQuery::kIid},
      {kClsidEmployeeQueryComponent, IEmployeeQuery::kIid},
      {kClsidEmployeeQueryComponent, IMasterQuery::kIid},
      {kClsidEmployeeReaderComponent, IEmployeeReader::kIid},
      {kClsidEmployeeRecordComponent, IEmployeeRecordReader::kIid},
      {kClsidMasterCodeQueryComponent, IMasterCodeQuery::kIid},
      {kClsidCompanyDataComponent, ICompanyData::kIid},
      {kClsidCompanyInfoComponent, ICompanyInfo::kIid},
      {kClsidTaxCodeRateComponent, ITaxCodeRate::kIid},
      {kClsidSystemUserComponent, ISystemUser::kIid},
      {kClsidBillingStatementComponent, IBillingStatement::kIid},
      {kClsidPreWriteCheck, IPreWriteCheck::kIid},
      {kClsidJournalLinkComponent, IJournalLink::kIid},
      {kClsidJournalStatusComponent, IJournalStatus::kIid},
      {kClsidJournalSlipQueryComponent, IMasterQuery::kIid},
      {kClsidJournalApprovalComponent, IJournalApproval::kIid},
      {kClsidJournalApprovalExComponent, IJournalApprovalEx::kIid},
      {kClsidStockBalanceComponent, IStockBalanceSlip::kIid},
      {kClsidStockBalanceComponent, IStockBalanceDelta::kIid},
      {kClsidRelatedDataComponent, IRelatedData::kIid},
  };
  for (const Row& row : rows) {
    // The failures of all rows would look alike, so the trace names the class and the interface
    // that were being tried.
    SCOPED_TRACE(::testing::Message() << row.clsid << " " << row.iid);
    // The interface asked for changes from row to row, but the pointer can stay an IUnknown,
    // because COM interfaces begin with its methods. The object is released at the end of each
    // pass.
    com::ComPtr<com::IUnknown> object;
    ASSERT_EQ(com::CreateInstance(row.clsid, row.iid, object.put_void()), com::S_OK);
    EXPECT_TRUE(object);
  }
  // Every component of the catalog is registered under its ProgID.
  for (const CatalogEntry& entry : ComponentCatalog::Entries()) {
    // Declared inside the loop, so a lookup that fails cannot pass on the id found for the entry
    // before.
    com::CLSID found{};
    // The way goes from the catalog name to the ProgID and from there to the class id, which must
    // be the entry's own. Two classes registered under the same ProgID would show up here, since
    // the name can lead to only one of them.
    EXPECT_EQ(com::ClsidFromProgId(ComponentCall::ProgIdOf(entry.info.name), found), com::S_OK);
    EXPECT_EQ(found, entry.info.clsid) << entry.info.name;
  }
}

TEST_F(ComponentModuleTest, AClassTheModuleDoesNotServeIsNotAvailable) {
  constexpr com::CLSID kStranger = com::MakeGuid("{5D0B3BB4-2C3B-4C46-9C7A-0D6F3B0A9E11}");
  // The unknown class is registered with the path of the real module. The registry lookup then
  // succeeds and the module itself has to refuse the class. Without this step the call would
  // already end at the registry with REGDB_E_CLASSNOTREG, as in the first test.
  ASSERT_EQ(com::RegisterClasses(NUVO_COMPONENTS_MODULE_PATH,
                                 {{.clsid = kStranger, .progId = "NUVOCMP.Stranger.1"}}),
            com::S_OK);
  com::ComPtr<com::IUnknown> object;
  EXPECT_EQ(com::CreateInstance(kStranger, com::IUnknown::kIid, object.put_void()),
            com::CLASS_E_CLASSNOTAVAILABLE);
}

TEST_F(ComponentModuleTest, AComponentRefusesAnInterfaceItDoesNotHave) {
  // The class is a real one and can be created through ITableQueryFactory, as the list above
  // shows. Only the interface is wrong, so the status has to differ from that of a missing class.
  com::ComPtr<IRecordWriter> writer;
  EXPECT_EQ(com::CreateInstance(kClsidTaxRatePeriodComponent, writer), com::E_NOINTERFACE);
}

}  // namespace

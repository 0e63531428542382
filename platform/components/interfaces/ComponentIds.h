// Class ids of the outside components. Components are known by CLSID; where the servers know one
// component under two names, both names are given here for the one CLSID.
#pragma once

#include "platform/com/Guid.h"

namespace components {

using com::CLSID;
using com::MakeGuid;

// Identity, log and locks.
constexpr CLSID kClsidUserIdentityLookup = MakeGuid("{D2BEEF83-ED23-40D4-B55A-3D1C47530F61}");
constexpr CLSID kClsidErrorLogWriter = MakeGuid("{7A8E60B1-D1C9-43CE-8C11-AD576377BB76}");
constexpr CLSID kClsidProgramLockService = MakeGuid("{F5032167-A542-4BAE-A5F5-76055E8B09F0}");
constexpr CLSID kClsidUserKeyLookup = MakeGuid("{4D5995EF-2452-4CCF-94EB-4B3EBD04F26B}");
constexpr CLSID kClsidRecordLockService = MakeGuid("{3F990B79-E5EA-4672-8007-93D9DDFAF0EC}");
constexpr CLSID kClsidFormatInfoProvider =
    MakeGuid("{E0F3E969-A1FD-47BF-930E-9C9EDEBA8F45}");  // caller numbers, format information
constexpr CLSID kClsidCallerNumberComponent = kClsidFormatInfoProvider;

// Slip tables.
constexpr CLSID kClsidSalesSlipTableComponent =
    MakeGuid("{6945E9CC-282D-4DC2-8187-A53E07C7547F}");  // 2004, 2005, 2030, 2031
constexpr CLSID kClsidSlipTableComponent = kClsidSalesSlipTableComponent;
// The checklist screens' reader of approval rows and slips (ChecklistReaderComponent).
constexpr CLSID kClsidChecklistReader = MakeGuid("{022DDDDF-0F2F-49D9-9E78-D0BADD9754B2}");
constexpr CLSID kClsidOrderSlipTableComponent =
    MakeGuid("{B6F84768-9C1A-4BD8-8F83-6FA065B309CB}");  // 2009, 2010
constexpr CLSID kClsidOrderLineComponent = kClsidOrderSlipTableComponent;
constexpr CLSID kClsidShipmentSlipTableComponent =
    MakeGuid("{D3C2A423-8C0F-4262-96C4-9F10E1636A48}");  // 2043, 2044
constexpr CLSID kClsidShipmentSlipComponent = kClsidShipmentSlipTableComponent;
constexpr CLSID kClsidSlipNumberTableComponent =
    MakeGuid("{1BB90D3E-7FE9-46B9-B74F-9F2F10F466A2}");  // 2003
constexpr CLSID kClsidNumberingTableComponent = kClsidSlipNumberTableComponent;
constexpr CLSID kClsidEstimateSlipTableComponent =
    MakeGuid("{BE3EF26A-606D-4F58-89DE-11A140EE3F7D}");  // 2012, 2013
constexpr CLSID kClsidArrangementTableComponent =
    MakeGuid("{A13BC01F-C18C-496B-9AC5-9F5823FBA7FD}");  // 2042
constexpr CLSID kClsidNMonTableComponent = MakeGuid("{8DBCA976-EF05-4CB7-909B-B6F7E517D53D}");
constexpr CLSID kClsidTaxRatePeriodComponent =
    MakeGuid("{99E7BEC6-3270-47B4-87AC-E4D8938E6301}");  // 2021 NTaxRate
constexpr CLSID kClsidSetMasterComponent =
    MakeGuid("{2BDFD21C-E51B-4E41-9CED-338BB17E5EC4}");  // 2016 NSet, set master query
constexpr CLSID kClsidStockValuationComponent =
    MakeGuid("{A9CA76AE-6516-4840-925A-BBE336D13DB7}");  // 2045 NZkkn2, stock valuation query
constexpr CLSID kClsidBalanceTableComponent =
    MakeGuid("{5E0EA7D6-1915-435D-A5D6-0E8C8934E000}");  // 2025 NZan, carried-over balances

// Masters.
constexpr CLSID kClsidCompanySettingsComponent =
    MakeGuid("{E6C773FF-D10B-48E2-B193-13325E2B77FF}");  // query 19
constexpr CLSID kClsidMasterQueryComponent = kClsidCompanySettingsComponent;
constexpr CLSID kClsidAccountMasterComponent =
    MakeGuid("{3AF02D4B-DF11-413F-AB81-F845DCA913AF}");  // query 45
constexpr CLSID kClsidProjectMasterComponent =
    MakeGuid("{A5CFEE5D-1EAE-4934-9BA7-5699F9C14DC7}");  // query 86
constexpr CLSID kClsidTaxCodeMasterComponent =
    MakeGuid("{7376DB55-7953-49F6-99E7-95AAE1825BAE}");  // query 21
constexpr CLSID kClsidCustomerMasterQueryComponent =
    MakeGuid("{DBA092F0-D57B-4BA0-B52D-C8BCC86C9617}");  // query 61
constexpr CLSID kClsidSupplierMasterQueryComponent =
    MakeGuid("{9850DBE4-908E-47B1-9D40-B9D6F642C873}");  // query 62
constexpr CLSID kClsidCustomerLookupComponent =
    MakeGuid("{E5378388-4586-46DF-A475-E4C51BEBE706}");  // customer reader
constexpr CLSID kClsidSupplierLookupComponent =
    MakeGuid("{F83BF828-471E-4F18-9642-2297259E44B8}");  // supplier reader
constexpr CLSID kClsidProductLookupComponent =
    MakeGuid("{B31CAC00-8816-4876-AA2C-081BFD717767}");  // product lookup reader
constexpr CLSID kClsidAccountEntryComponent =
    MakeGuid("{C983F404-36AC-47B6-A911-5FCA0099CC40}");  // HKKmkEntry, account item entry reader
constexpr CLSID kClsidProductMasterComponent =
    MakeGuid("{07CF996B-F252-4BE2-A1AC-0FE87B3A4A89}");  // query 63, product reader
constexpr CLSID kClsidPriceMasterComponent =
    MakeGuid("{28E7E5C4-C87C-49F3-B859-A539B4FDCB77}");  // NPms, price master reader
constexpr CLSID kClsidRateMasterComponent =
    MakeGuid("{D1231AB1-CB03-4BE3-9FD2-4B450E281EED}");  // Kake, rate master reader
constexpr CLSID kClsidClassificationCodeComponent =
    MakeGuid("{22E29E1F-72CA-4A2C-B8B1-50809479D6FC}");  // 2006 NEms, warehouse reader
constexpr CLSID kClsidWarehouseMasterComponent = kClsidClassificationCodeComponent;
constexpr CLSID kClsidDepartmentMasterComponent =
    MakeGuid("{7D54D110-0BB3-49DE-81A4-4050C6A61585}");  // query 32 departments, 37 entry employees
constexpr CLSID kClsidEntryEmployeeComponent = kClsidDepartmentMasterComponent;
constexpr CLSID kClsidEmployeeQueryComponent =
    MakeGuid("{0507EDAB-A65F-4C3A-80C0-DEC7965691C1}");  // employees and their departments
constexpr CLSID kClsidCodeHistoryComponent =
    MakeGuid("{041B48F6-F965-4D1C-B09C-C86B923BAA54}");  // query 70 code lengths
constexpr CLSID kClsidEmployeeReaderComponent =
    MakeGuid("{347B1CB2-92DA-4F18-9C26-7780964FACBA}");  // employee reader
constexpr CLSID kClsidEmployeeRecordComponent =
    MakeGuid("{D582F894-5D73-492F-A871-9FA126F5D5E5}");  // employee reader of the slip screens
constexpr CLSID kClsidMasterCodeQueryComponent =
    MakeGuid("{5FCFEAAB-A1AA-49E3-A9D7-2D1AF9A64F35}");  // partners and products by code
constexpr CLSID kClsidCompanyDataComponent = MakeGuid("{AFB0CB2B-28B8-48FD-BBF9-E9B8759ED8FB}");
constexpr CLSID kClsidCompanyInfoComponent = MakeGuid("{DAA2FF1A-F2DB-4B63-BF18-27715D339E41}");
constexpr CLSID kClsidTaxCodeRateComponent = MakeGuid("{CACC02C5-DD96-4B52-A174-89A4FC72E969}");
constexpr CLSID kClsidSystemUserComponent = MakeGuid("{6046E078-B902-40C1-A5DC-73D932DC20A0}");
constexpr CLSID kClsidBillingStatementComponent =
    MakeGuid("{A366D73B-DD8C-4503-BCBA-7CFB56C18A35}");
constexpr CLSID kClsidStatementQueryComponent =
    MakeGuid("{20E0F62C-EDF5-431F-BCDF-F239FC50CF95}");  // the statements' parties and tax rows
constexpr CLSID kClsidStatementWriter =
    MakeGuid("{CB1266BE-F419-4388-B1F0-C2F149F49B6A}");  // NSst, NSstRate: stored statements
constexpr CLSID kClsidCompanyTextComponent =
    MakeGuid("{D48C282C-F46B-4B15-A0E0-1C26F7D11738}");  // the own company's printed texts

// Checks, journal links, stock and related data.
constexpr CLSID kClsidPreWriteCheck = MakeGuid("{FDBA82A1-C85F-4BD0-9168-3D07A82B98FE}");
constexpr CLSID kClsidJournalLinkComponent = MakeGuid("{43F38728-8141-43F5-BD8C-AAF65E40A90F}");
constexpr CLSID kClsidJournalStatusComponent = MakeGuid("{CC5FB2F6-5AC1-4060-8D2C-EBF23E2225E3}");
constexpr CLSID kClsidJournalSlipQueryComponent =
    MakeGuid("{BF1022D9-4A93-420D-A636-C917A934F377}");  // query 38
constexpr CLSID kClsidJournalApprovalComponent = MakeGuid("{4639A51F-85F4-4912-9F50-C0A4E8588C2D}");
constexpr CLSID kClsidJournalApprovalExComponent =
    MakeGuid("{1FDFE194-CD7B-4B35-9558-DB6CE948BD9A}");
constexpr CLSID kClsidStockMasterComponent =
    MakeGuid("{C0A82BBD-1882-4A7D-873C-9A29A3285774}");  // NZms, stock master reader
constexpr CLSID kClsidStockBalanceComponent = MakeGuid("{AF8036C8-52F7-4020-9278-B1D0CD5AD316}");
constexpr CLSID kClsidRelatedDataComponent = MakeGuid("{C82F6F8D-A630-4515-9267-E4FC4192A294}");

}  // namespace components

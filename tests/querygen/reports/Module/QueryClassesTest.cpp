// Every query class the NuvQGenHan module registers: its registration, its COM face and one text
// built from an all-empty condition row. The classes are taken from the registry after the
// module registered itself, so a class added to the module without a row here fails the test.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using win::Registry;
using win::RegistryRoot;

constexpr auto kRoot = RegistryRoot::ClassesRoot;

// One condition row with every condition field of the module's classes, each NULL: numbers read
// as 0, texts as the empty text.
ado::RecordsetPtr AllEmptyRow() {
  static const char* const kFields[] = {
      "SH_Code_End",
      "SH_Code_Start",
      "SH_Kbn1_End",
      "SH_Kbn1_Start",
      "SH_Kbn2_End",
      "SH_Kbn2_Start",
      "SH_Kbn3_End",
      "SH_Kbn3_Start",
      "SH_Mei",
      "SH_NPms",
      "SH_Sort",
      "sh_allrecord",
      "sh_approvaltype",
      "sh_as2da_code",
      "sh_as2da_date",
      "sh_as2da_flg",
      "sh_as2da_id",
      "sh_as2da_oldid",
      "sh_as2da_oldid2",
      "sh_basecode",
      "sh_baseinner",
      "sh_betsuid",
      "sh_betu_type",
      "sh_betusyukei_type",
      "sh_bumcodefrom",
      "sh_bumcodeto",
      "sh_bunruino",
      "sh_card",
      "sh_cash",
      "sh_chargefrom",
      "sh_chargeto",
      "sh_closeddenp",
      "sh_codefrom",
      "sh_codeto",
      "sh_contractno1",
      "sh_contractno2",
      "sh_contractno3",
      "sh_contractno4",
      "sh_contractno5",
      "sh_contractno6",
      "sh_contractno7",
      "sh_contractno8",
      "sh_contractnofrom",
      "sh_contractto",
      "sh_createshipment",
      "sh_createzaiko",
      "sh_customercode",
      "sh_deleteafterrequest",
      "sh_denpend",
      "sh_denpkbn",
      "sh_denpstart",
      "sh_direction",
      "sh_dispmode",
      "sh_dispranking",
      "sh_dispsshohin",
      "sh_dkbn",
      "sh_dsporder",
      "sh_enddate",
      "sh_enddateex",
      "sh_estimatebefore",
      "sh_evaluation",
      "sh_fromcode",
      "sh_getcount",
      "sh_goto_type",
      "sh_gotoid",
      "sh_hani1from_type",
      "sh_hani1to_type",
      "sh_hani2from_type",
      "sh_hani2to_type",
      "sh_hani3from_type",
      "sh_hani3to_type",
      "sh_hasu",
      "sh_hikiateorder",
      "sh_hinmei",
      "sh_hkbnfrom",
      "sh_hkbnto",
      "sh_hoho0",
      "sh_hoho1",
      "sh_hoho2",
      "sh_include_mityaku",
      "sh_includesekiso",
      "sh_inmoneydatefrom",
      "sh_inmoneydateto",
      "sh_inputdateflg",
      "sh_inputdispselect",
      "sh_inputsosiki",
      "sh_inquirycode",
      "sh_kake",
      "sh_kakegroupfrom",
      "sh_kakegroupmei",
      "sh_kakegroupto",
      "sh_kamoku_igai",
      "sh_kamoku_shire",
      "sh_kari",
      "sh_keiyaku",
      "sh_kkbn",
      "sh_kobetuorder",
      "sh_koumoku1_type",
      "sh_koumoku2_type",
      "sh_koumoku3_type",
      "sh_kuribi",
      "sh_locationfrom",
      "sh_locationto",
      "sh_mainchargefrom",
      "sh_mainchargeto",
      "sh_maxcount",
      "sh_mcl_classselect_s",
      "sh_mcl_nsmsm_scd_from",
      "sh_mcl_nsmsm_scd_to",
      "sh_mcl_standardday",
      "sh_monryprinttype",
      "sh_mstoldid",
      "sh_ndfhid",
      "sh_njuchid",
      "sh_nmithid",
      "sh_notrequest",
      "sh_notrequired",
      "sh_nsykhid",
      "sh_oldid",
      "sh_onlycustomerform",
      "sh_order",
      "sh_orderbefore",
      "sh_ordercodefrom",
      "sh_ordercodeto",
      "sh_orderdate",
      "sh_orderkbnfrom",
      "sh_orderkbnto",
      "sh_other",
      "sh_other2",
      "sh_other3",
      "sh_other4",
      "sh_proceedsend",
      "sh_proceedsend2",
      "sh_proceedsflg2",
      "sh_proceedsstart",
      "sh_proceedsstart2",
      "sh_prtorder",
      "sh_requestday",
      "sh_required",
      "sh_selectdenp",
      "sh_selectform1",
      "sh_selectinquirycode",
      "sh_selectprocessing",
      "sh_selectuser",
      "sh_shiirefrom",
      "sh_shiireto",
      "sh_shipmentbefore",
      "sh_shipmentdenp",
      "sh_shipmenttype",
      "sh_shohinfrom",
      "sh_shohinto",
      "sh_skbn1from",
      "sh_skbn1to",
      "sh_skbn2from",
      "sh_skbn2to",
      "sh_skbn3from",
      "sh_skbn3to",
      "sh_sokototal",
      "sh_soukofrom",
      "sh_soukoto",
      "sh_startdate",
      "sh_stddate",
      "sh_stock_type",
      "sh_stockday",
      "sh_stockend",
      "sh_stockstart",
      "sh_supplementtype",
      "sh_tehaiorder",
      "sh_tkbn1from",
      "sh_tkbn1to",
      "sh_tkbn2from",
      "sh_tkbn2to",
      "sh_tkbn3from",
      "sh_tkbn3to",
      "sh_tokuifrom",
      "sh_tokuito",
      "sh_transferday",
      "sh_updateafterrequest",
      "sh_vendorcode",
      "sh_zaikoorder",
  };
  ConditionRow row;
  for (const char* field : kFields)
    row.Null(field);
  return row.Build();
}

// Builds one text through the class's interface and reads it back; checks on the way that a new
// object holds the empty text and that Clear empties it again.
using TextCall =
    std::function<HRESULT(com::IUnknown* object, ado::Recordset* empty, std::string* text)>;

template <class I, class Call>
TextCall Through(Call call) {
  return [call](com::IUnknown* object, ado::Recordset* empty, std::string* text) -> HRESULT {
    com::ComPtr<I> query;
    HRESULT hr = object->QueryInterface(I::kIid, query.put_void());
    if (com::FAILED(hr))
      return hr;
    std::string before = "<not read>";
    hr = query->GetQueryString(&before);
    if (com::FAILED(hr) || !before.empty())
      return com::E_UNEXPECTED;
    hr = call(query.get(), empty);
    if (com::FAILED(hr))
      return hr;
    hr = query->GetQueryString(text);
    if (com::FAILED(hr))
      return hr;
    std::string cleared = "<not read>";
    if (query->Clear() != com::S_OK || query->GetQueryString(&cleared) != com::S_OK ||
        !cleared.empty()) {
      return com::E_UNEXPECTED;
    }
    return com::S_OK;
  };
}

struct QueryClassRow {
  com::CLSID clsid;
  const char* progId;
  const char* versionIndependentProgId;
  const char* description;
  com::IID iid;
  bool programmable;  // registers the empty "Programmable" key
  TextCall textCall;
};

template <class I>
QueryClassRow Row(const com::CLSID& clsid, const char* progId, const char* versionIndependent,
                  const char* description, bool programmable, TextCall call) {
  return {clsid, progId, versionIndependent, description, I::kIid, programmable, std::move(call)};
}

// One row per query class: how to get one text from it. The whole module holds 34 classes; each
// class added to it adds its row here.
std::vector<QueryClassRow> QueryClassRows() {
  using namespace nuvqgenhan;
  return {
      Row<INUVOHanParts>(kClsidNUVOHanParts, kProgIdNUVOHanParts,
                         kVersionIndependentProgIdNUVOHanParts, kDescriptionNUVOHanParts, true,
                         Through<INUVOHanParts>([](INUVOHanParts* q, ado::Recordset* c) {
                           return q->SetHanPartsSlipCondition(c);
                         })),
      Row<INUVOKakeLedger>(kClsidNUVOKakeLedger, kProgIdNUVOKakeLedger,
                           kVersionIndependentProgIdNUVOKakeLedger, kDescriptionNUVOKakeLedger,
                           true,
                           Through<INUVOKakeLedger>([](INUVOKakeLedger* q, ado::Recordset* c) {
                             return q->SetCondition(c);
                           })),
      Row<INUVOKakeRegist>(kClsidNUVOKakeRegist, kProgIdNUVOKakeRegist,
                           kVersionIndependentProgIdNUVOKakeRegist, kDescriptionNUVOKakeRegist,
                           true,
                           Through<INUVOKakeRegist>([](INUVOKakeRegist* q, ado::Recordset* c) {
                             return q->SetCondition(c, c);
                           })),
      Row<INUVONPmsLedger>(kClsidNUVONPmsLedger, kProgIdNUVONPmsLedger,
                           kVersionIndependentProgIdNUVONPmsLedger, kDescriptionNUVONPmsLedger,
                           false,
                           Through<INUVONPmsLedger>([](INUVONPmsLedger* q, ado::Recordset* c) {
                             return q->SetCondition(c);
                           })),
      Row<INUVONPmsRegist>(kClsidNUVONPmsRegist, kProgIdNUVONPmsRegist,
                           kVersionIndependentProgIdNUVONPmsRegist, kDescriptionNUVONPmsRegist,
                           false,
                           Through<INUVONPmsRegist>([](INUVONPmsRegist* q, ado::Recordset* c) {
                             return q->SetCondition(c, c);
                           })),
      Row<INUVOSlipRegist>(kClsidNUVOSlipRegist, kProgIdNUVOSlipRegist,
                           kVersionIndependentProgIdNUVOSlipRegist, kDescriptionNUVOSlipRegist,
                           false,
                           Through<INUVOSlipRegist>([](INUVOSlipRegist* q, ado::Recordset* c) {
                             return q->SetOldNDfErrorCountCondition(2, c);
                           })),
      Row<INUVONZkknTotal>(kClsidNUVONZkknTotal, kProgIdNUVONZkknTotal,
                           kVersionIndependentProgIdNUVONZkknTotal, kDescriptionNUVONZkknTotal,
                           false,
                           Through<INUVONZkknTotal>([](INUVONZkknTotal* q, ado::Recordset* c) {
                             return q->SetDataCondition(c);
                           })),
      Row<INUVONZmsCalculation>(
          kClsidNUVONZmsCalculation, kProgIdNUVONZmsCalculation,
          kVersionIndependentProgIdNUVONZmsCalculation, kDescriptionNUVONZmsCalculation, false,
          Through<INUVONZmsCalculation>(
              [](INUVONZmsCalculation* q, ado::Recordset*) { return q->SetCondition(0); })),
      Row<INUVONZmsLedger>(kClsidNUVONZmsLedger, kProgIdNUVONZmsLedger,
                           kVersionIndependentProgIdNUVONZmsLedger, kDescriptionNUVONZmsLedger,
                           false,
                           Through<INUVONZmsLedger>([](INUVONZmsLedger* q, ado::Recordset* c) {
                             return q->SetCondition(c);
                           })),
      Row<INUVONZmsRegist>(kClsidNUVONZmsRegist, kProgIdNUVONZmsRegist,
                           kVersionIndependentProgIdNUVONZmsRegist, kDescriptionNUVONZmsRegist,
                           false,
                           Through<INUVONZmsRegist>([](INUVONZmsRegist* q, ado::Recordset* c) {
                             return q->SetCondition(1, c);
                           })),
      Row<INUVOStockCount>(kClsidNUVOStockCount, kProgIdNUVOStockCount,
                           kVersionIndependentProgIdNUVOStockCount, kDescriptionNUVOStockCount,
                           false,
                           Through<INUVOStockCount>([](INUVOStockCount* q, ado::Recordset* c) {
                             return q->SetCondition(c, 0);
                           })),
      Row<INUVOStockRanking>(
          kClsidNUVOStockRanking, kProgIdNUVOStockRanking,
          kVersionIndependentProgIdNUVOStockRanking, kDescriptionNUVOStockRanking, false,
          Through<INUVOStockRanking>(
              [](INUVOStockRanking* q, ado::Recordset* c) { return q->SetCondition(c, c); })),
      // An empty form of the stock rows gives no summary; the warning count takes the empty row.
      Row<INUVOStockSummary>(
          kClsidNUVOStockSummary, kProgIdNUVOStockSummary,
          kVersionIndependentProgIdNUVOStockSummary, kDescriptionNUVOStockSummary, false,
          Through<INUVOStockSummary>([](INUVOStockSummary* q, ado::Recordset* c) {
            return q->SetConditionWarnning(c, c);
          })),
      Row<INUVOStocktaking>(kClsidNUVOStocktaking, kProgIdNUVOStocktaking,
                            kVersionIndependentProgIdNUVOStocktaking, kDescriptionNUVOStocktaking,
                            false,
                            Through<INUVOStocktaking>([](INUVOStocktaking* q, ado::Recordset* c) {
                              return q->SetCondition(c, c);
                            })),
  };
}

class QueryClasses : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(com::RegisterModule(qgen_test::kModulePath), com::S_OK); }

  // The classes the registry names with this module as their server.
  static std::vector<com::RegisteredClass> ModuleClasses() {
    const std::string module =
        std::filesystem::path(qgen_test::kModulePath).lexically_normal().string();
    std::vector<com::RegisteredClass> classes;
    for (const com::RegisteredClass& c : com::ListRegisteredClasses()) {
      if (c.modulePath == module)
        classes.push_back(c);
    }
    return classes;
  }

  nuvo_test::TempHome home_;
};

const QueryClassRow* FindRow(const std::vector<QueryClassRow>& rows, const com::CLSID& clsid) {
  for (const QueryClassRow& row : rows) {
    if (row.clsid == clsid)
      return &row;
  }
  return nullptr;
}

TEST_F(QueryClasses, EveryRegisteredClassIsCreatedByProgIdAndBuildsATextFromAnEmptyRow) {
  const std::vector<QueryClassRow> rows = QueryClassRows();
  const std::vector<com::RegisteredClass> classes = ModuleClasses();
  EXPECT_EQ(classes.size(), rows.size()) << "each class of the module has one row here";
  const ado::RecordsetPtr empty = AllEmptyRow();
  for (const com::RegisteredClass& registered : classes) {
    SCOPED_TRACE(registered.progId);
    const QueryClassRow* row = FindRow(rows, registered.clsid);
    ASSERT_NE(row, nullptr) << "no text-building call for " << registered.progId;
    EXPECT_EQ(registered.progId, row->progId);
    EXPECT_EQ(registered.description, row->description);

    com::ComPtr<com::IUnknown> object;
    ASSERT_EQ(com::CreateInstance(row->progId, com::IUnknown::kIid, object.put_void()), com::S_OK);
    com::ComPtr<com::ISupportErrorInfo> errorInfo;
    ASSERT_EQ(object->QueryInterface(com::ISupportErrorInfo::kIid, errorInfo.put_void()),
              com::S_OK);
    EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(row->iid), com::S_OK);
    EXPECT_EQ(errorInfo->InterfaceSupportsErrorInfo(com::IUnknown::kIid), com::S_FALSE);
    com::ComPtr<com::IDispatch> dispatch;
    EXPECT_EQ(object->QueryInterface(com::IDispatch::kIid, dispatch.put_void()),
              com::E_NOINTERFACE);

    std::string text;
    ASSERT_EQ(row->textCall(object.get(), empty.get(), &text), com::S_OK);
    EXPECT_NE(text, "");
  }
  for (const QueryClassRow& row : rows) {
    const bool registered = std::any_of(classes.begin(), classes.end(),
                                        [&](const auto& c) { return c.clsid == row.clsid; });
    EXPECT_TRUE(registered) << row.progId << " is not registered by the module";
  }
}

TEST_F(QueryClasses, RegisterBothProgIdsTheirTypeLibraryAndThreadingModel) {
  const std::string module =
      std::filesystem::path(qgen_test::kModulePath).lexically_normal().string();
  for (const QueryClassRow& row : QueryClassRows()) {
    SCOPED_TRACE(row.progId);
    const std::string clsid = row.clsid.ToString();
    const std::string classKey = "CLSID\\" + clsid;
    struct Key {
      std::string key;
      std::string name;
      std::string value;
    };
    const Key keys[] = {
        {row.progId, "", row.description},
        {std::string(row.progId) + "\\CLSID", "", clsid},
        {row.versionIndependentProgId, "", row.description},
        {std::string(row.versionIndependentProgId) + "\\CLSID", "", clsid},
        {std::string(row.versionIndependentProgId) + "\\CurVer", "", row.progId},
        {classKey, "", row.description},
        {classKey + "\\ProgID", "", row.progId},
        {classKey + "\\VersionIndependentProgID", "", row.versionIndependentProgId},
        {classKey + "\\InprocServer32", "", module},
        {classKey + "\\InprocServer32", "ThreadingModel", "Both"},
        {classKey + "\\TypeLib", "", "{64B4B363-A800-4DF5-9F7A-FA2ED74FDD83}"},
    };
    for (const Key& key : keys) {
      SCOPED_TRACE(key.key + " " + key.name);
      EXPECT_EQ(Registry::GetString(kRoot, key.key, key.name), key.value);
    }
    EXPECT_EQ(Registry::KeyExists(kRoot, classKey + "\\Programmable"), row.programmable);
    EXPECT_EQ(std::string(row.progId), std::string(row.versionIndependentProgId) + ".1");
  }
}

TEST_F(QueryClasses, UnregisteringRemovesEveryClass) {
  ASSERT_EQ(com::UnregisterModule(qgen_test::kModulePath), com::S_OK);
  EXPECT_TRUE(ModuleClasses().empty());
  for (const QueryClassRow& row : QueryClassRows()) {
    SCOPED_TRACE(row.progId);
    EXPECT_FALSE(Registry::KeyExists(kRoot, row.progId));
    EXPECT_FALSE(Registry::KeyExists(kRoot, row.versionIndependentProgId));
    com::ComPtr<com::IUnknown> object;
    EXPECT_EQ(com::CreateInstance(row.progId, com::IUnknown::kIid, object.put_void()),
              com::CO_E_CLASSSTRING);
  }
  EXPECT_TRUE(Registry::KeyExists(kRoot, "CLSID"));
}

}  // namespace

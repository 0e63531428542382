// Every query class the NuvQGenHan module registers: its registration, its COM face and one text
// built from an all-empty condition row. The classes are taken from the registry after the
// module registered itself, so a class added to the module without a row here fails the test.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/ErrorInfo.h"
#include "platform/win/Registry.h"
#include "tests/querygen/reports/common/ClassChecks.h"
#include "tests/querygen/reports/common/QueryClassTest.h"

namespace {

using com::HRESULT;
using qgen_test::ConditionRow;
using win::Registry;

using qgen_test::kClassesRoot;

// One condition row with the condition fields of the module's classes, each NULL: numbers read as
// 0, texts as the empty text.
ConditionRow AllEmpty() {
  static const char* const kFields[] = {
      "HanTehaiID",
      "NAzuhSoukoF",
      "NAzuhSoukoT",
      "NDfhDenku",
      "NDfhTyakuniType",
      "NSmsmScd",
      "NYsnDkbn",
      "NYsnEntry",
      "NYsnFrom",
      "NYsnFromEx",
      "NYsnHaniFrom1",
      "NYsnHaniFrom2",
      "NYsnHaniFrom3",
      "NYsnHaniFrom4",
      "NYsnHaniTo1",
      "NYsnHaniTo2",
      "NYsnHaniTo3",
      "NYsnHaniTo4",
      "NYsnKkbn",
      "NYsnKmk1",
      "NYsnKmk2",
      "NYsnKmk3",
      "NYsnKmk4",
      "NYsnMasterFrom",
      "NYsnMasterTo",
      "NYsnTo",
      "NYsnToEx",
      "NYsnYkbn",
      "sh_allrecord",
      "sh_approvaltype",
      "sh_as2da_code",
      "sh_as2da_date",
      "sh_as2da_flg",
      "sh_as2da_id",
      "sh_as2da_oldid",
      "sh_as2da_oldid2",
      "sh_bankoldid",
      "sh_basecode",
      "sh_baseinner",
      "sh_beforemonth",
      "sh_betsuid",
      "sh_betu_type",
      "sh_betu_type_customer",
      "sh_betu_type_goods",
      "sh_betuitiran_type",
      "sh_betumeisai_type",
      "sh_betumeisai_type_customer",
      "sh_betumeisai_type_goods",
      "sh_betusyukei_type",
      "sh_betusyukei_type_customer",
      "sh_betusyukei_type_goods",
      "sh_bumcodefrom",
      "sh_bumcodeto",
      "sh_bunruino",
      "sh_card",
      "sh_cash",
      "sh_chargefrom",
      "sh_chargeto",
      "sh_closeddenp",
      "SH_Code_End",
      "SH_Code_Start",
      "sh_codefrom",
      "sh_codeto",
      "sh_collectiondate",
      "sh_contangodate",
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
      "sh_customerfrom",
      "sh_customerto",
      "sh_customertotal",
      "sh_deleteafterrequest",
      "sh_deliveryflg",
      "sh_denku0",
      "sh_denku1",
      "sh_denku2",
      "sh_denku3",
      "sh_denku4",
      "sh_denku5",
      "sh_denku6",
      "sh_denpend",
      "sh_denpkbn",
      "sh_denpstart",
      "sh_direct",
      "sh_direction",
      "sh_dispcard",
      "sh_dispcash",
      "sh_dispcashincome",
      "sh_dispcheck",
      "sh_dispcontract",
      "sh_dispdiscount",
      "sh_dispdummydelivery",
      "sh_dispfukusyu",
      "sh_dispinsideproject",
      "sh_dispkakekai",
      "sh_dispkakeproceeds",
      "sh_dispmode",
      "sh_dispnote",
      "sh_dispothers",
      "sh_dispothers2",
      "sh_dispothers3",
      "sh_dispothers4",
      "sh_disppayment",
      "sh_dispranking",
      "sh_dispsetoff",
      "sh_dispsshohin",
      "sh_dkbn",
      "sh_draftdatefrom",
      "sh_draftdateto",
      "sh_draftflg",
      "sh_dsporder",
      "sh_enddate",
      "sh_enddateex",
      "sh_endmasterdate",
      "sh_endym",
      "sh_endym_a",
      "sh_endym_b",
      "sh_endymex",
      "sh_estimatebefore",
      "sh_evaluation",
      "sh_fromcode",
      "sh_furiday",
      "sh_furidisptype",
      "sh_getcount",
      "sh_gettaxmeisai",
      "sh_goto_denpyo_type_customer",
      "sh_goto_meisai_type_goods",
      "sh_goto_syukei_type_customer",
      "sh_goto_syukei_type_goods",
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
      "sh_includeotherdenp",
      "sh_includesekiso",
      "sh_inmoneydatefrom",
      "sh_inmoneydateto",
      "sh_inmoneydisp",
      "sh_inputdateflg",
      "sh_inputdispselect",
      "sh_inputsosiki",
      "sh_inquiry",
      "sh_inquirycode",
      "sh_inquiryoldid",
      "sh_intaxout",
      "sh_item_agreement",
      "sh_item_cancel",
      "sh_item_estimatezan",
      "sh_item_moneyratio",
      "sh_item_proceeedratio",
      "sh_item_suuratio",
      "sh_jyun_type",
      "sh_kake",
      "sh_kakegroupfrom",
      "sh_kakegroupmei",
      "sh_kakegroupto",
      "sh_kamoku_igai",
      "sh_kamoku_shire",
      "sh_kari",
      "SH_Kbn1_End",
      "SH_Kbn1_Start",
      "SH_Kbn2_End",
      "SH_Kbn2_Start",
      "SH_Kbn3_End",
      "SH_Kbn3_Start",
      "sh_keitype",
      "sh_keiyaku",
      "sh_kkbn",
      "sh_kmk",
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
      "sh_mcl_nrmsm_rcd_from",
      "sh_mcl_nrmsm_rcd_to",
      "sh_mcl_nsmsm_scd_from",
      "sh_mcl_nsmsm_scd_to",
      "sh_mcl_ntmsm_tcd_from",
      "sh_mcl_ntmsm_tcd_to",
      "sh_mcl_standardday",
      "SH_Mei",
      "sh_moneyin",
      "sh_monryprinttype",
      "sh_monthsmb",
      "sh_mstoldid",
      "sh_ndfhid",
      "sh_njuchid",
      "sh_nkn",
      "sh_nmithid",
      "sh_nocollection",
      "sh_nopayment",
      "sh_notrequest",
      "sh_notrequired",
      "sh_nozandaka",
      "SH_NPms",
      "sh_nsykhid",
      "sh_ocdoldid",
      "sh_oldid",
      "sh_oldid_bmn",
      "sh_oldid_obmn",
      "sh_oldid_okbn1",
      "sh_oldid_okbn2",
      "sh_oldid_okbn3",
      "sh_oldid_otan",
      "sh_oldid_tan",
      "sh_oldid_tbmn",
      "sh_oldid_tkbn1",
      "sh_oldid_tkbn2",
      "sh_oldid_tkbn3",
      "sh_oldid_tms",
      "sh_oldid_ttan",
      "sh_onlycustomerform",
      "sh_order",
      "sh_orderbefore",
      "sh_ordercodefrom",
      "sh_ordercodeto",
      "sh_orderdate",
      "sh_orderdispmode",
      "sh_orderkbnfrom",
      "sh_orderkbnto",
      "sh_other",
      "sh_other2",
      "sh_other3",
      "sh_other4",
      "sh_paper_no",
      "sh_paper_type",
      "sh_paymentday",
      "sh_paymoneydate",
      "sh_proceedsend",
      "sh_proceedsend2",
      "sh_proceedsflg2",
      "sh_proceedsstart",
      "sh_proceedsstart2",
      "sh_prtorder",
      "sh_regist_type",
      "sh_requestcode_from",
      "sh_requestcode_to",
      "sh_requestday",
      "sh_requestrecord",
      "sh_required",
      "sh_selectcreatemode",
      "sh_selectdenp",
      "sh_selectform1",
      "sh_selectinquirycode",
      "sh_selectprocessing",
      "sh_selectuser",
      "sh_shiirefrom",
      "sh_shiireto",
      "sh_shipdispmode",
      "sh_shipment",
      "sh_shipmentbefore",
      "sh_shipmentdenp",
      "sh_shipmentfrom",
      "sh_shipmentto",
      "sh_shipmenttype",
      "sh_shohinfrom",
      "sh_shohinoldid",
      "sh_shohinto",
      "sh_skbn1from",
      "sh_skbn1to",
      "sh_skbn2from",
      "sh_skbn2to",
      "sh_skbn3from",
      "sh_skbn3to",
      "sh_sokototal",
      "SH_Sort",
      "sh_soukofrom",
      "sh_soukooldid",
      "sh_soukoto",
      "sh_startdate",
      "sh_startdateex",
      "sh_startym",
      "sh_startym_a",
      "sh_startym_b",
      "sh_startymex",
      "sh_stddate",
      "sh_stock_type",
      "sh_stockday",
      "sh_stockend",
      "sh_stockstart",
      "sh_stopzandaka",
      "sh_sumi_flg",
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
      "sh_type",
      "sh_updateafterrequest",
      "sh_uriagedispmode",
      "sh_vendorcode",
      "sh_vendortotal",
      "sh_ym",
      "sh_zaikoorder",
      "SijiFrom",
      "SijiNEmsOldID",
      "SijiOrder",
      "SijiTo",
      "SijiYmd",
  };
  ConditionRow row;
  for (const char* field : kFields)
    row.Null(field);
  return row;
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
QueryClassRow ModuleRow(const com::CLSID& clsid, const char* progId, const char* versionIndependent,
                        const char* description, bool programmable, TextCall call) {
  return {clsid, progId, versionIndependent, description, I::kIid, programmable, std::move(call)};
}

// The classes of the module as the product counts them: 34, each NUVODA.NUVO<Name> but the daily
// list, NuvDA.NUVODailyList.
constexpr size_t kQueryClassCount = 34;

// One row per query class: how to get one text from it.
std::vector<QueryClassRow> QueryClassRows() {
  using namespace nuvqgenhan;
  return {
      ModuleRow<INUVOActual>(kClsidNUVOActual, kProgIdNUVOActual,
                             kVersionIndependentProgIdNUVOActual, kDescriptionNUVOActual, false,
                             Through<INUVOActual>([](INUVOActual* q, ado::Recordset* c) {
                               return q->SetCondition(c, 2);
                             })),
      ModuleRow<INUVOAddress>(kClsidNUVOAddress, kProgIdNUVOAddress,
                              kVersionIndependentProgIdNUVOAddress, kDescriptionNUVOAddress, false,
                              Through<INUVOAddress>([](INUVOAddress* q, ado::Recordset* c) {
                                return q->SetInvoiceCondition(c);
                              })),
      // A balance list groups on keys of the billing party (the empty row's 0, the slip's
      // department, has no column there): the row with the billing party and no second key.
      ModuleRow<INUVOBalance>(
          kClsidNUVOBalance, kProgIdNUVOBalance, kVersionIndependentProgIdNUVOBalance,
          kDescriptionNUVOBalance, false,
          Through<INUVOBalance>([](INUVOBalance* q, ado::Recordset*) {
            const ado::RecordsetPtr row =
                AllEmpty().Short("sh_goto_type", 17).Short("sh_betu_type", 21).Build();
            return q->SetSalesCondition(row.get());
          })),
      ModuleRow<INUVOBudget>(kClsidNUVOBudget, kProgIdNUVOBudget,
                             kVersionIndependentProgIdNUVOBudget, kDescriptionNUVOBudget, false,
                             Through<INUVOBudget>([](INUVOBudget* q, ado::Recordset* c) {
                               return q->SetBudgetCompCondition(2, c);
                             })),
      ModuleRow<INUVOClaimGlow>(kClsidNUVOClaimGlow, kProgIdNUVOClaimGlow,
                                kVersionIndependentProgIdNUVOClaimGlow, kDescriptionNUVOClaimGlow,
                                false,
                                Through<INUVOClaimGlow>([](INUVOClaimGlow* q, ado::Recordset* c) {
                                  return q->SetCondition(c, 20240331);
                                })),
      ModuleRow<INUVOClaimList>(kClsidNUVOClaimList, kProgIdNUVOClaimList,
                                kVersionIndependentProgIdNUVOClaimList, kDescriptionNUVOClaimList,
                                false,
                                Through<INUVOClaimList>([](INUVOClaimList* q, ado::Recordset* c) {
                                  return q->SetCondition(c, 2);
                                })),
      // Two periods to compare: an empty one is refused.
      ModuleRow<INUVOComparison>(
          kClsidNUVOComparison, kProgIdNUVOComparison, kVersionIndependentProgIdNUVOComparison,
          kDescriptionNUVOComparison, false,
          Through<INUVOComparison>([](INUVOComparison* q, ado::Recordset*) {
            const ado::RecordsetPtr row =
                AllEmpty().Long("sh_endym_a", 202403).Long("sh_endym_b", 202303).Build();
            return q->SetCondition(2, row.get());
          })),
      // A daily list with no slip class ticked is refused: the empty row with the credit slips.
      ModuleRow<INUVODailyList>(
          kClsidNUVODailyList, kProgIdNUVODailyList, kVersionIndependentProgIdNUVODailyList,
          kDescriptionNUVODailyList, false,
          Through<INUVODailyList>([](INUVODailyList* q, ado::Recordset*) {
            const ado::RecordsetPtr row = AllEmpty().Short("sh_dispkakeproceeds", 1).Build();
            return q->SetCondition(2, row.get());
          })),
      ModuleRow<INUVODetaileList>(
          kClsidNUVODetaileList, kProgIdNUVODetaileList, kVersionIndependentProgIdNUVODetaileList,
          kDescriptionNUVODetaileList, false,
          Through<INUVODetaileList>(
              [](INUVODetaileList* q, ado::Recordset* c) { return q->SetSalesCondition(c); })),
      ModuleRow<INUVOLedger>(kClsidNUVOLedger, kProgIdNUVOLedger,
                             kVersionIndependentProgIdNUVOLedger, kDescriptionNUVOLedger, false,
                             Through<INUVOLedger>([](INUVOLedger* q, ado::Recordset* c) {
                               return q->SetDitlCondition(c);
                             })),
      ModuleRow<INUVOMonthly>(kClsidNUVOMonthly, kProgIdNUVOMonthly,
                              kVersionIndependentProgIdNUVOMonthly, kDescriptionNUVOMonthly, false,
                              Through<INUVOMonthly>([](INUVOMonthly* q, ado::Recordset* c) {
                                return q->SetCondition(2, c, c);
                              })),
      ModuleRow<INUVONMonRegist>(
          kClsidNUVONMonRegist, kProgIdNUVONMonRegist, kVersionIndependentProgIdNUVONMonRegist,
          kDescriptionNUVONMonRegist, false,
          Through<INUVONMonRegist>(
              [](INUVONMonRegist* q, ado::Recordset* c) { return q->SetRemoveCondition(c); })),
      ModuleRow<INUVONYsnRegist>(
          kClsidNUVONYsnRegist, kProgIdNUVONYsnRegist, kVersionIndependentProgIdNUVONYsnRegist,
          kDescriptionNUVONYsnRegist, false,
          Through<INUVONYsnRegist>(
              [](INUVONYsnRegist* q, ado::Recordset* c) { return q->SetDetailCondition(0, c); })),
      ModuleRow<INUVONZanRegist>(
          kClsidNUVONZanRegist, kProgIdNUVONZanRegist, kVersionIndependentProgIdNUVONZanRegist,
          kDescriptionNUVONZanRegist, false,
          Through<INUVONZanRegist>(
              [](INUVONZanRegist* q, ado::Recordset* c) { return q->SetGetProcCondition(c); })),
      // A ranking with no slip class chosen is refused: the empty row with the credit slips.
      ModuleRow<INUVORankingList>(
          kClsidNUVORankingList, kProgIdNUVORankingList, kVersionIndependentProgIdNUVORankingList,
          kDescriptionNUVORankingList, false,
          Through<INUVORankingList>([](INUVORankingList* q, ado::Recordset*) {
            const ado::RecordsetPtr row = AllEmpty().Short("sh_dispkakeproceeds", 1).Build();
            return q->SetSalesCondition(row.get());
          })),
      ModuleRow<INUVOReceipt>(kClsidNUVOReceipt, kProgIdNUVOReceipt,
                              kVersionIndependentProgIdNUVOReceipt, kDescriptionNUVOReceipt, false,
                              Through<INUVOReceipt>([](INUVOReceipt* q, ado::Recordset* c) {
                                return q->SetCondition(c, 20240229);
                              })),
      ModuleRow<INUVORequest>(kClsidNUVORequest, kProgIdNUVORequest,
                              kVersionIndependentProgIdNUVORequest, kDescriptionNUVORequest, false,
                              Through<INUVORequest>([](INUVORequest* q, ado::Recordset* c) {
                                return q->SetMirrorHeadCondition(c);
                              })),
      ModuleRow<INUVOSchedule>(kClsidNUVOSchedule, kProgIdNUVOSchedule,
                               kVersionIndependentProgIdNUVOSchedule, kDescriptionNUVOSchedule,
                               false,
                               Through<INUVOSchedule>([](INUVOSchedule* q, ado::Recordset* c) {
                                 return q->SetCondition(c, 2);
                               })),
      ModuleRow<INUVOSummaryList>(
          kClsidNUVOSummaryList, kProgIdNUVOSummaryList, kVersionIndependentProgIdNUVOSummaryList,
          kDescriptionNUVOSummaryList, false,
          Through<INUVOSummaryList>(
              [](INUVOSummaryList* q, ado::Recordset* c) { return q->SetSalesCondition(c); })),
      // The months the figures compare: without them the call is refused.
      ModuleRow<INUVOThisMonth>(kClsidNUVOThisMonth, kProgIdNUVOThisMonth,
                                kVersionIndependentProgIdNUVOThisMonth, kDescriptionNUVOThisMonth,
                                false,
                                Through<INUVOThisMonth>([](INUVOThisMonth* q, ado::Recordset*) {
                                  const ado::RecordsetPtr row = AllEmpty()
                                                                    .Long("sh_beforemonth", 202402)
                                                                    .Long("sh_endym", 202403)
                                                                    .Long("sh_endymex", 202303)
                                                                    .Build();
                                  return q->SetCondition(2, row.get());
                                })),
      ModuleRow<INUVOHanParts>(kClsidNUVOHanParts, kProgIdNUVOHanParts,
                               kVersionIndependentProgIdNUVOHanParts, kDescriptionNUVOHanParts,
                               true,
                               Through<INUVOHanParts>([](INUVOHanParts* q, ado::Recordset* c) {
                                 return q->SetHanPartsSlipCondition(c);
                               })),
      ModuleRow<INUVOKakeLedger>(
          kClsidNUVOKakeLedger, kProgIdNUVOKakeLedger, kVersionIndependentProgIdNUVOKakeLedger,
          kDescriptionNUVOKakeLedger, true,
          Through<INUVOKakeLedger>(
              [](INUVOKakeLedger* q, ado::Recordset* c) { return q->SetCondition(c); })),
      ModuleRow<INUVOKakeRegist>(
          kClsidNUVOKakeRegist, kProgIdNUVOKakeRegist, kVersionIndependentProgIdNUVOKakeRegist,
          kDescriptionNUVOKakeRegist, true,
          Through<INUVOKakeRegist>(
              [](INUVOKakeRegist* q, ado::Recordset* c) { return q->SetCondition(c, c); })),
      ModuleRow<INUVONPmsLedger>(
          kClsidNUVONPmsLedger, kProgIdNUVONPmsLedger, kVersionIndependentProgIdNUVONPmsLedger,
          kDescriptionNUVONPmsLedger, false,
          Through<INUVONPmsLedger>(
              [](INUVONPmsLedger* q, ado::Recordset* c) { return q->SetCondition(c); })),
      ModuleRow<INUVONPmsRegist>(
          kClsidNUVONPmsRegist, kProgIdNUVONPmsRegist, kVersionIndependentProgIdNUVONPmsRegist,
          kDescriptionNUVONPmsRegist, false,
          Through<INUVONPmsRegist>(
              [](INUVONPmsRegist* q, ado::Recordset* c) { return q->SetCondition(c, c); })),
      ModuleRow<INUVOSlipRegist>(
          kClsidNUVOSlipRegist, kProgIdNUVOSlipRegist, kVersionIndependentProgIdNUVOSlipRegist,
          kDescriptionNUVOSlipRegist, false,
          Through<INUVOSlipRegist>([](INUVOSlipRegist* q, ado::Recordset* c) {
            return q->SetOldNDfErrorCountCondition(2, c);
          })),
      ModuleRow<INUVONZkknTotal>(
          kClsidNUVONZkknTotal, kProgIdNUVONZkknTotal, kVersionIndependentProgIdNUVONZkknTotal,
          kDescriptionNUVONZkknTotal, false,
          Through<INUVONZkknTotal>(
              [](INUVONZkknTotal* q, ado::Recordset* c) { return q->SetDataCondition(c); })),
      ModuleRow<INUVONZmsCalculation>(
          kClsidNUVONZmsCalculation, kProgIdNUVONZmsCalculation,
          kVersionIndependentProgIdNUVONZmsCalculation, kDescriptionNUVONZmsCalculation, false,
          Through<INUVONZmsCalculation>(
              [](INUVONZmsCalculation* q, ado::Recordset*) { return q->SetCondition(0); })),
      ModuleRow<INUVONZmsLedger>(
          kClsidNUVONZmsLedger, kProgIdNUVONZmsLedger, kVersionIndependentProgIdNUVONZmsLedger,
          kDescriptionNUVONZmsLedger, false,
          Through<INUVONZmsLedger>(
              [](INUVONZmsLedger* q, ado::Recordset* c) { return q->SetCondition(c); })),
      ModuleRow<INUVONZmsRegist>(
          kClsidNUVONZmsRegist, kProgIdNUVONZmsRegist, kVersionIndependentProgIdNUVONZmsRegist,
          kDescriptionNUVONZmsRegist, false,
          Through<INUVONZmsRegist>(
              [](INUVONZmsRegist* q, ado::Recordset* c) { return q->SetCondition(1, c); })),
      ModuleRow<INUVOStockCount>(
          kClsidNUVOStockCount, kProgIdNUVOStockCount, kVersionIndependentProgIdNUVOStockCount,
          kDescriptionNUVOStockCount, false,
          Through<INUVOStockCount>(
              [](INUVOStockCount* q, ado::Recordset* c) { return q->SetCondition(c, 0); })),
      // A stock ranking needs its keys: the empty row with the product and the warehouse.
      ModuleRow<INUVOStockRanking>(
          kClsidNUVOStockRanking, kProgIdNUVOStockRanking,
          kVersionIndependentProgIdNUVOStockRanking, kDescriptionNUVOStockRanking, false,
          Through<INUVOStockRanking>([](INUVOStockRanking* q, ado::Recordset*) {
            const ado::RecordsetPtr row =
                AllEmpty().Short("sh_goto_type", 20).Short("sh_betu_type", 15).Build();
            return q->SetCondition(row.get(), row.get());
          })),
      // An empty form of the stock rows gives no summary; the warning count takes the empty row.
      ModuleRow<INUVOStockSummary>(
          kClsidNUVOStockSummary, kProgIdNUVOStockSummary,
          kVersionIndependentProgIdNUVOStockSummary, kDescriptionNUVOStockSummary, false,
          Through<INUVOStockSummary>([](INUVOStockSummary* q, ado::Recordset* c) {
            return q->SetConditionWarnning(c, c);
          })),
      ModuleRow<INUVOStocktaking>(
          kClsidNUVOStocktaking, kProgIdNUVOStocktaking, kVersionIndependentProgIdNUVOStocktaking,
          kDescriptionNUVOStocktaking, false,
          Through<INUVOStocktaking>(
              [](INUVOStocktaking* q, ado::Recordset* c) { return q->SetCondition(c, c); })),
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
  EXPECT_EQ(classes.size(), kQueryClassCount) << "the module registers every query class";
  EXPECT_EQ(rows.size(), kQueryClassCount);
  const ado::RecordsetPtr empty = AllEmpty().Build();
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
    com::SetErrorInfo(std::nullopt);
    const HRESULT hr = row->textCall(object.get(), empty.get(), &text);
    const std::optional<com::ErrorInfo> error = com::GetErrorInfo();
    EXPECT_EQ(hr, com::S_OK) << (error ? error->description : std::string("no error information"));
    EXPECT_NE(text, "");
  }
  for (const QueryClassRow& row : rows) {
    const bool registered = std::any_of(classes.begin(), classes.end(),
                                        [&](const auto& c) { return c.clsid == row.clsid; });
    EXPECT_TRUE(registered) << row.progId << " is not registered by the module";
  }
}

TEST_F(QueryClasses, HaveIdsOfTheirOwnAndTheModulesProgIdPrefix) {
  const std::vector<QueryClassRow> rows = QueryClassRows();
  int nuvDA = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].progId);
    const std::string progId = rows[i].progId;
    if (progId.starts_with("NuvDA.NUVO"))
      ++nuvDA;
    else
      EXPECT_TRUE(progId.starts_with("NUVODA.NUVO"));
    for (size_t j = i + 1; j < rows.size(); ++j) {
      EXPECT_NE(rows[i].clsid, rows[j].clsid) << rows[j].progId;
      EXPECT_NE(rows[i].iid, rows[j].iid) << rows[j].progId;
    }
  }
  EXPECT_EQ(nuvDA, 1) << "the daily list alone keeps the NuvDA prefix";
}

TEST_F(QueryClasses, RegisterBothProgIdsTheirTypeLibraryAndThreadingModel) {
  for (const QueryClassRow& row : QueryClassRows()) {
    SCOPED_TRACE(row.progId);
    qgen_test::ExpectRegistered(
        {row.clsid, nullptr, row.progId, row.versionIndependentProgId, row.description});
    EXPECT_EQ(
        Registry::KeyExists(kClassesRoot, "CLSID\\" + row.clsid.ToString() + "\\Programmable"),
        row.programmable);
    EXPECT_EQ(std::string(row.progId), std::string(row.versionIndependentProgId) + ".1");
  }
}

TEST_F(QueryClasses, UnregisteringRemovesEveryClass) {
  ASSERT_EQ(com::UnregisterModule(qgen_test::kModulePath), com::S_OK);
  EXPECT_TRUE(ModuleClasses().empty());
  for (const QueryClassRow& row : QueryClassRows()) {
    SCOPED_TRACE(row.progId);
    EXPECT_FALSE(Registry::KeyExists(kClassesRoot, row.progId));
    EXPECT_FALSE(Registry::KeyExists(kClassesRoot, row.versionIndependentProgId));
    com::ComPtr<com::IUnknown> object;
    EXPECT_EQ(com::CreateInstance(row.progId, com::IUnknown::kIid, object.put_void()),
              com::CO_E_CLASSSTRING);
  }
  EXPECT_TRUE(Registry::KeyExists(kClassesRoot, "CLSID"));
}

}  // namespace

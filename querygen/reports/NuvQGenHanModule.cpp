// The exports of the NuvQGenHan module: its class factories and its registration. Each query class
// is one row of QueryClasses().
#include "platform/classes/ModuleServer.h"
#include "querygen/reports/Actual/Actual.h"
#include "querygen/reports/Address/Address.h"
#include "querygen/reports/Balance/Balance.h"
#include "querygen/reports/Budget/Budget.h"
#include "querygen/reports/ClaimGlow/ClaimGlow.h"
#include "querygen/reports/ClaimList/ClaimList.h"
#include "querygen/reports/Comparison/Comparison.h"
#include "querygen/reports/DailyList/DailyList.h"
#include "querygen/reports/DetaileList/DetaileList.h"
#include "querygen/reports/HanParts/HanParts.h"
#include "querygen/reports/KakeLedger/KakeLedger.h"
#include "querygen/reports/KakeRegist/KakeRegist.h"
#include "querygen/reports/Ledger/Ledger.h"
#include "querygen/reports/Monthly/Monthly.h"
#include "querygen/reports/NMonRegist/NMonRegist.h"
#include "querygen/reports/NPmsLedger/NPmsLedger.h"
#include "querygen/reports/NPmsRegist/NPmsRegist.h"
#include "querygen/reports/NYsnRegist/NYsnRegist.h"
#include "querygen/reports/NZanRegist/NZanRegist.h"
#include "querygen/reports/NZkknTotal/NZkknTotal.h"
#include "querygen/reports/NZmsCalculation/NZmsCalculation.h"
#include "querygen/reports/NZmsLedger/NZmsLedger.h"
#include "querygen/reports/NZmsRegist/NZmsRegist.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/RankingList/RankingList.h"
#include "querygen/reports/Receipt/Receipt.h"
#include "querygen/reports/Request/Request.h"
#include "querygen/reports/Schedule/Schedule.h"
#include "querygen/reports/SlipRegist/SlipRegist.h"
#include "querygen/reports/StockCount/StockCount.h"
#include "querygen/reports/StockRanking/StockRanking.h"
#include "querygen/reports/StockSummary/StockSummary.h"
#include "querygen/reports/Stocktaking/Stocktaking.h"
#include "querygen/reports/SummaryList/SummaryList.h"
#include "querygen/reports/ThisMonth/ThisMonth.h"
#include "querygen/reports/common/ModuleObjects.h"

using com::HRESULT;

namespace {

std::vector<com::ModuleClass> QueryClasses() {
  using namespace nuvqgenhan;
  return {
      {{.clsid = kClsidNUVOSlipRegist,
        .progId = kProgIdNUVOSlipRegist,
        .description = kDescriptionNUVOSlipRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOSlipRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CSlipRegist>},
      {{.clsid = kClsidNUVOSummaryList,
        .progId = kProgIdNUVOSummaryList,
        .description = kDescriptionNUVOSummaryList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOSummaryList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CSummaryList>},
      {{.clsid = kClsidNUVORankingList,
        .progId = kProgIdNUVORankingList,
        .description = kDescriptionNUVORankingList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVORankingList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CRankingList>},
      {{.clsid = kClsidNUVOReceipt,
        .progId = kProgIdNUVOReceipt,
        .description = kDescriptionNUVOReceipt,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOReceipt,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CReceipt>},
      {{.clsid = kClsidNUVOActual,
        .progId = kProgIdNUVOActual,
        .description = kDescriptionNUVOActual,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOActual,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CActual>},
      {{.clsid = kClsidNUVOAddress,
        .progId = kProgIdNUVOAddress,
        .description = kDescriptionNUVOAddress,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOAddress,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CAddress>},
      {{.clsid = kClsidNUVOBalance,
        .progId = kProgIdNUVOBalance,
        .description = kDescriptionNUVOBalance,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOBalance,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CBalance>},
      {{.clsid = kClsidNUVOClaimGlow,
        .progId = kProgIdNUVOClaimGlow,
        .description = kDescriptionNUVOClaimGlow,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOClaimGlow,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CClaimGlow>},
      {{.clsid = kClsidNUVOClaimList,
        .progId = kProgIdNUVOClaimList,
        .description = kDescriptionNUVOClaimList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOClaimList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CClaimList>},
      {{.clsid = kClsidNUVORequest,
        .progId = kProgIdNUVORequest,
        .description = kDescriptionNUVORequest,
        .versionIndependentProgId = kVersionIndependentProgIdNUVORequest,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CRequest>},
      {{.clsid = kClsidNUVOLedger,
        .progId = kProgIdNUVOLedger,
        .description = kDescriptionNUVOLedger,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOLedger,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CLedger>},
      {{.clsid = kClsidNUVONZanRegist,
        .progId = kProgIdNUVONZanRegist,
        .description = kDescriptionNUVONZanRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONZanRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNZanRegist>},
      {{.clsid = kClsidNUVODailyList,
        .progId = kProgIdNUVODailyList,
        .description = kDescriptionNUVODailyList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVODailyList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CDailyList>},
      {{.clsid = kClsidNUVOSchedule,
        .progId = kProgIdNUVOSchedule,
        .description = kDescriptionNUVOSchedule,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOSchedule,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CSchedule>},
      {{.clsid = kClsidNUVOMonthly,
        .progId = kProgIdNUVOMonthly,
        .description = kDescriptionNUVOMonthly,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOMonthly,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CMonthly>},
      {{.clsid = kClsidNUVOComparison,
        .progId = kProgIdNUVOComparison,
        .description = kDescriptionNUVOComparison,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOComparison,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CComparison>},
      {{.clsid = kClsidNUVOBudget,
        .progId = kProgIdNUVOBudget,
        .description = kDescriptionNUVOBudget,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOBudget,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CBudget>},
      {{.clsid = kClsidNUVONMonRegist,
        .progId = kProgIdNUVONMonRegist,
        .description = kDescriptionNUVONMonRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONMonRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNMonRegist>},
      {{.clsid = kClsidNUVONYsnRegist,
        .progId = kProgIdNUVONYsnRegist,
        .description = kDescriptionNUVONYsnRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONYsnRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNYsnRegist>},
      {{.clsid = kClsidNUVOThisMonth,
        .progId = kProgIdNUVOThisMonth,
        .description = kDescriptionNUVOThisMonth,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOThisMonth,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CThisMonth>},
      {{.clsid = kClsidNUVONZkknTotal,
        .progId = kProgIdNUVONZkknTotal,
        .description = kDescriptionNUVONZkknTotal,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONZkknTotal,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNZkknTotal>},
      {{.clsid = kClsidNUVONZmsCalculation,
        .progId = kProgIdNUVONZmsCalculation,
        .description = kDescriptionNUVONZmsCalculation,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONZmsCalculation,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNZmsCalculation>},
      {{.clsid = kClsidNUVONZmsLedger,
        .progId = kProgIdNUVONZmsLedger,
        .description = kDescriptionNUVONZmsLedger,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONZmsLedger,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNZmsLedger>},
      {{.clsid = kClsidNUVONZmsRegist,
        .progId = kProgIdNUVONZmsRegist,
        .description = kDescriptionNUVONZmsRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONZmsRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNZmsRegist>},
      {{.clsid = kClsidNUVOStockCount,
        .progId = kProgIdNUVOStockCount,
        .description = kDescriptionNUVOStockCount,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOStockCount,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CStockCount>},
      {{.clsid = kClsidNUVOStockRanking,
        .progId = kProgIdNUVOStockRanking,
        .description = kDescriptionNUVOStockRanking,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOStockRanking,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CStockRanking>},
      {{.clsid = kClsidNUVOStockSummary,
        .progId = kProgIdNUVOStockSummary,
        .description = kDescriptionNUVOStockSummary,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOStockSummary,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CStockSummary>},
      {{.clsid = kClsidNUVOStocktaking,
        .progId = kProgIdNUVOStocktaking,
        .description = kDescriptionNUVOStocktaking,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOStocktaking,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CStocktaking>},
      {{.clsid = kClsidNUVOHanParts,
        .progId = kProgIdNUVOHanParts,
        .description = kDescriptionNUVOHanParts,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOHanParts,
        .typeLib = kLibIdNuvQGenHan,
        .programmable = true},
       &com::GetFactoryFor<qgen::CHanParts>},
      {{.clsid = kClsidNUVOKakeLedger,
        .progId = kProgIdNUVOKakeLedger,
        .description = kDescriptionNUVOKakeLedger,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOKakeLedger,
        .typeLib = kLibIdNuvQGenHan,
        .programmable = true},
       &com::GetFactoryFor<qgen::CKakeLedger>},
      {{.clsid = kClsidNUVOKakeRegist,
        .progId = kProgIdNUVOKakeRegist,
        .description = kDescriptionNUVOKakeRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVOKakeRegist,
        .typeLib = kLibIdNuvQGenHan,
        .programmable = true},
       &com::GetFactoryFor<qgen::CKakeRegist>},
      {{.clsid = kClsidNUVONPmsLedger,
        .progId = kProgIdNUVONPmsLedger,
        .description = kDescriptionNUVONPmsLedger,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONPmsLedger,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNPmsLedger>},
      {{.clsid = kClsidNUVONPmsRegist,
        .progId = kProgIdNUVONPmsRegist,
        .description = kDescriptionNUVONPmsRegist,
        .versionIndependentProgId = kVersionIndependentProgIdNUVONPmsRegist,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CNPmsRegist>},
      {{.clsid = kClsidNUVODetaileList,
        .progId = kProgIdNUVODetaileList,
        .description = kDescriptionNUVODetaileList,
        .versionIndependentProgId = kVersionIndependentProgIdNUVODetaileList,
        .typeLib = kLibIdNuvQGenHan},
       &com::GetFactoryFor<qgen::CDetaileList>},
  };
}

// An address inside this library for ModulePathOf. Internal linkage on purpose: an exported name
// could be bound to a definition in another file loaded before us.
const char kAnchor = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] HRESULT DllGetClassObject(const com::CLSID& clsid,
                                                         const com::IID& iid, void** out) {
  return com::ModuleGetClassObject(QueryClasses, clsid, iid, out);
}

[[gnu::visibility("default")]] HRESULT DllCanUnloadNow() {
  return qgen::ModuleObject::CanUnloadNow();
}

[[gnu::visibility("default")]] HRESULT DllRegisterServer() {
  return com::ModuleRegister(QueryClasses, &kAnchor);
}

[[gnu::visibility("default")]] HRESULT DllUnregisterServer() {
  return com::ModuleUnregister(QueryClasses);
}

}  // extern "C"

// The exports of the NuvQGenHan module: its class factories and its registration. Each query class
// is one row of QueryClasses().
#include "platform/com/ModuleServer.h"
#include "querygen/reports/HanParts/HanParts.h"
#include "querygen/reports/KakeLedger/KakeLedger.h"
#include "querygen/reports/KakeRegist/KakeRegist.h"
#include "querygen/reports/NPmsLedger/NPmsLedger.h"
#include "querygen/reports/NPmsRegist/NPmsRegist.h"
#include "querygen/reports/NZkknTotal/NZkknTotal.h"
#include "querygen/reports/NZmsCalculation/NZmsCalculation.h"
#include "querygen/reports/NZmsLedger/NZmsLedger.h"
#include "querygen/reports/NZmsRegist/NZmsRegist.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/SlipRegist/SlipRegist.h"
#include "querygen/reports/StockCount/StockCount.h"
#include "querygen/reports/StockRanking/StockRanking.h"
#include "querygen/reports/StockSummary/StockSummary.h"
#include "querygen/reports/Stocktaking/Stocktaking.h"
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

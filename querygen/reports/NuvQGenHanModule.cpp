// The exports of the NuvQGenHan module: its class factories and its registration. Each query class
// is one row of kClassRows.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/ModuleExports.h"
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

namespace {

using namespace nuvqgenhan;

// One query class as its interface header names it, and its factory.
struct ClassRow {
  // Refers to the constant of the interface header instead of copying it. The rows are constexpr,
  // so whatever is bound here must have static storage; a temporary or a local GUID would not
  // compile. ModuleClasses copies the value out of the row.
  const com::CLSID& clsid;
  // The three texts are views and own nothing. They must point at constants that live as long as
  // the module, which is why ModuleClasses makes std::string copies before handing them on.
  std::string_view progId;
  // Stands before the description in a row. The texts are all string views, so two of them swapped
  // in a row would still compile and register the class under the wrong text; keep the order
  // CLSID, ProgID, version-independent ProgID, description, factory.
  std::string_view versionIndependentProgId;
  std::string_view description;
  // Each row stores the address of its own instance of com::GetFactoryFor, so the template
  // argument is the one place that ties a CLSID to the C++ class behind it. The CLSID and the
  // class in a row have to belong together: the compiler cannot notice a mismatch, and a caller
  // would then get an object of another class. The class id is no parameter, because choosing the
  // row has already settled it.
  com::HRESULT (*factory)(const com::IID& iid, void** out);
  // Last in the struct and with a default, so a row may simply end after its factory and gets
  // false. A new field placed before it would shift the positional values of the rows.
  bool programmable = false;  // the class key carries the empty "Programmable" key
};

// Names the sixth value of a row, which would otherwise be a bare true. HanParts, KakeLedger and
// KakeRegist set it; the other rows leave it out. The table below is constexpr as well, so it is
// complete before any dynamic initialisation runs and can be read at any time after loading. A new
// query class needs its header included above and a row at the place where it is to be registered.
constexpr bool kProgrammable = true;

// The module's classes in the order they are registered.
constexpr ClassRow kClassRows[] = {
    {kClsidNUVOSlipRegist, kProgIdNUVOSlipRegist, kVersionIndependentProgIdNUVOSlipRegist,
     kDescriptionNUVOSlipRegist, &com::GetFactoryFor<qgen::CSlipRegist>},
    {kClsidNUVOSummaryList, kProgIdNUVOSummaryList, kVersionIndependentProgIdNUVOSummaryList,
     kDescriptionNUVOSummaryList, &com::GetFactoryFor<qgen::CSummaryList>},
    {kClsidNUVORankingList, kProgIdNUVORankingList, kVersionIndependentProgIdNUVORankingList,
     kDescriptionNUVORankingList, &com::GetFactoryFor<qgen::CRankingList>},
    {kClsidNUVOReceipt, kProgIdNUVOReceipt, kVersionIndependentProgIdNUVOReceipt,
     kDescriptionNUVOReceipt, &com::GetFactoryFor<qgen::CReceipt>},
    {kClsidNUVOActual, kProgIdNUVOActual, kVersionIndependentProgIdNUVOActual,
     kDescriptionNUVOActual, &com::GetFactoryFor<qgen::CActual>},
    {kClsidNUVOAddress, kProgIdNUVOAddress, kVersionIndependentProgIdNUVOAddress,
     kDescriptionNUVOAddress, &com::GetFactoryFor<qgen::CAddress>},
    {kClsidNUVOBalance, kProgIdNUVOBalance, kVersionIndependentProgIdNUVOBalance,
     kDescriptionNUVOBalance, &com::GetFactoryFor<qgen::CBalance>},
    {kClsidNUVOClaimGlow, kProgIdNUVOClaimGlow, kVersionIndependentProgIdNUVOClaimGlow,
     kDescriptionNUVOClaimGlow, &com::GetFactoryFor<qgen::CClaimGlow>},
    {kClsidNUVOClaimList, kProgIdNUVOClaimList, kVersionIndependentProgIdNUVOClaimList,
     kDescriptionNUVOClaimList, &com::GetFactoryFor<qgen::CClaimList>},
    {kClsidNUVORequest, kProgIdNUVORequest, kVersionIndependentProgIdNUVORequest,
     kDescriptionNUVORequest, &com::GetFactoryFor<qgen::CRequest>},
    {kClsidNUVOLedger, kProgIdNUVOLedger, kVersionIndependentProgIdNUVOLedger,
     kDescriptionNUVOLedger, &com::GetFactoryFor<qgen::CLedger>},
    {kClsidNUVONZanRegist, kProgIdNUVONZanRegist, kVersionIndependentProgIdNUVONZanRegist,
     kDescriptionNUVONZanRegist, &com::GetFactoryFor<qgen::CNZanRegist>},
    {kClsidNUVODailyList, kProgIdNUVODailyList, kVersionIndependentProgIdNUVODailyList,
     kDescriptionNUVODailyList, &com::GetFactoryFor<qgen::CDailyList>},
    {kClsidNUVOSchedule, kProgIdNUVOSchedule, kVersionIndependentProgIdNUVOSchedule,
     kDescriptionNUVOSchedule, &com::GetFactoryFor<qgen::CSchedule>},
    {kClsidNUVOMonthly, kProgIdNUVOMonthly, kVersionIndependentProgIdNUVOMonthly,
     kDescriptionNUVOMonthly, &com::GetFactoryFor<qgen::CMonthly>},
    {kClsidNUVOComparison, kProgIdNUVOComparison, kVersionIndependentProgIdNUVOComparison,
     kDescriptionNUVOComparison, &com::GetFactoryFor<qgen::CComparison>},
    {kClsidNUVOBudget, kProgIdNUVOBudget, kVersionIndependentProgIdNUVOBudget,
     kDescriptionNUVOBudget, &com::GetFactoryFor<qgen::CBudget>},
    {kClsidNUVONMonRegist, kProgIdNUVONMonRegist, kVersionIndependentProgIdNUVONMonRegist,
     kDescriptionNUVONMonRegist, &com::GetFactoryFor<qgen::CNMonRegist>},
    {kClsidNUVONYsnRegist, kProgIdNUVONYsnRegist, kVersionIndependentProgIdNUVONYsnRegist,
     kDescriptionNUVONYsnRegist, &com::GetFactoryFor<qgen::CNYsnRegist>},
    {kClsidNUVOThisMonth, kProgIdNUVOThisMonth, kVersionIndependentProgIdNUVOThisMonth,
     kDescriptionNUVOThisMonth, &com::GetFactoryFor<qgen::CThisMonth>},
    {kClsidNUVONZkknTotal, kProgIdNUVONZkknTotal, kVersionIndependentProgIdNUVONZkknTotal,
     kDescriptionNUVONZkknTotal, &com::GetFactoryFor<qgen::CNZkknTotal>},
    {kClsidNUVONZmsCalculation, kProgIdNUVONZmsCalculation,
     kVersionIndependentProgIdNUVONZmsCalculation, kDescriptionNUVONZmsCalculation,
     &com::GetFactoryFor<qgen::CNZmsCalculation>},
    {kClsidNUVONZmsLedger, kProgIdNUVONZmsLedger, kVersionIndependentProgIdNUVONZmsLedger,
     kDescriptionNUVONZmsLedger, &com::GetFactoryFor<qgen::CNZmsLedger>},
    {kClsidNUVONZmsRegist, kProgIdNUVONZmsRegist, kVersionIndependentProgIdNUVONZmsRegist,
     kDescriptionNUVONZmsRegist, &com::GetFactoryFor<qgen::CNZmsRegist>},
    {kClsidNUVOStockCount, kProgIdNUVOStockCount, kVersionIndependentProgIdNUVOStockCount,
     kDescriptionNUVOStockCount, &com::GetFactoryFor<qgen::CStockCount>},
    {kClsidNUVOStockRanking, kProgIdNUVOStockRanking, kVersionIndependentProgIdNUVOStockRanking,
     kDescriptionNUVOStockRanking, &com::GetFactoryFor<qgen::CStockRanking>},
    {kClsidNUVOStockSummary, kProgIdNUVOStockSummary, kVersionIndependentProgIdNUVOStockSummary,
     kDescriptionNUVOStockSummary, &com::GetFactoryFor<qgen::CStockSummary>},
    {kClsidNUVOStocktaking, kProgIdNUVOStocktaking, kVersionIndependentProgIdNUVOStocktaking,
     kDescriptionNUVOStocktaking, &com::GetFactoryFor<qgen::CStocktaking>},
    {kClsidNUVOHanParts, kProgIdNUVOHanParts, kVersionIndependentProgIdNUVOHanParts,
     kDescriptionNUVOHanParts, &com::GetFactoryFor<qgen::CHanParts>, kProgrammable},
    {kClsidNUVOKakeLedger, kProgIdNUVOKakeLedger, kVersionIndependentProgIdNUVOKakeLedger,
     kDescriptionNUVOKakeLedger, &com::GetFactoryFor<qgen::CKakeLedger>, kProgrammable},
    {kClsidNUVOKakeRegist, kProgIdNUVOKakeRegist, kVersionIndependentProgIdNUVOKakeRegist,
     kDescriptionNUVOKakeRegist, &com::GetFactoryFor<qgen::CKakeRegist>, kProgrammable},
    {kClsidNUVONPmsLedger, kProgIdNUVONPmsLedger, kVersionIndependentProgIdNUVONPmsLedger,
     kDescriptionNUVONPmsLedger, &com::GetFactoryFor<qgen::CNPmsLedger>},
    {kClsidNUVONPmsRegist, kProgIdNUVONPmsRegist, kVersionIndependentProgIdNUVONPmsRegist,
     kDescriptionNUVONPmsRegist, &com::GetFactoryFor<qgen::CNPmsRegist>},
    {kClsidNUVODetaileList, kProgIdNUVODetaileList, kVersionIndependentProgIdNUVODetaileList,
     kDescriptionNUVODetaileList, &com::GetFactoryFor<qgen::CDetaileList>},
};

// Turns the table into the list that the platform's module code works with: registration data and
// factory for each class, in table order. Each call builds a new vector with its own strings, so a
// caller may keep or change the result without touching the table. Running out of memory leaves
// this function as an exception.
std::vector<com::ModuleClass> ModuleClasses() {
  std::vector<com::ModuleClass> classes;
  // The size comes from the table itself, so a new row needs no count to be adjusted, and the
  // strings are not moved about by a growing vector.
  classes.reserve(std::size(kClassRows));
  for (const ClassRow& row : kClassRows) {
    // The inner braces fill the registration data, and the factory follows as the second member.
    // The fields are named here, which matters because the description comes before the
    // version-independent ProgID, the reverse of their order in ClassRow. Designated initialisers
    // must keep the declaration order of the target struct. The type library id is the same for
    // each class, so it is no column of the table.
    classes.push_back({{.clsid = row.clsid,
                        .progId = std::string(row.progId),
                        .description = std::string(row.description),
                        .versionIndependentProgId = std::string(row.versionIndependentProgId),
                        .typeLib = kLibIdNuvQGenHan,
                        .programmable = row.programmable},
                       row.factory});
  }
  return classes;
}

// S_OK once no object of the module lives.
com::HRESULT ModuleCanUnloadNow() {
  // The count of living objects is kept by ModuleObject and not here, so a query class has to take
  // part in that count; otherwise the module could be unloaded while a caller still holds one of
  // its objects.
  return qgen::ModuleObject::CanUnloadNow();
}

}  // namespace

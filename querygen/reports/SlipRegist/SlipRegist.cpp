#include "querygen/reports/SlipRegist/SlipRegist.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/SlipRegist/ArchiveChecks.h"
#include "querygen/reports/SlipRegist/AutoMakingQuery.h"
#include "querygen/reports/SlipRegist/CheckListQueries.h"
#include "querygen/reports/SlipRegist/LastPriceQueries.h"
#include "querygen/reports/SlipRegist/LastSlipQueries.h"
#include "querygen/reports/SlipRegist/NextPrevFamilyQueries.h"
#include "querygen/reports/SlipRegist/NextPrevSalesQueries.h"
#include "querygen/reports/SlipRegist/SlipFlagStatements.h"
#include "querygen/reports/SlipRegist/StockQueries.h"
#include "querygen/reports/SlipRegist/proc/SlipProcQueries.h"

namespace qgen {

using com::HRESULT;
using nuvqgenhan::INUVOSlipRegist;

namespace {

// The reader holds its own reference to the recordset for the length of the call; it throws
// E_POINTER for a null one.
ConditionReader Reader(ado::Recordset* condition) {
  return ConditionReader(ado::RecordsetPtr(condition));
}

}  // namespace

CSlipRegist::CSlipRegist() : m_query(INUVOSlipRegist::kIid, nuvqgenhan::kProgIdNUVOSlipRegist) {}

CSlipRegist::~CSlipRegist() = default;

HRESULT CSlipRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == INUVOSlipRegist::kIid ? com::S_OK : com::S_FALSE;
}

HRESULT CSlipRegist::Clear() {
  m_query.Clear();
  return com::S_OK;
}

HRESULT CSlipRegist::GetQueryString(std::string* pbstrQuery) {
  return m_query.CopyTo(pbstrQuery);
}

// ---- Processing selections ----------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                            ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return qproc::SetNDfGetProcCondition(nNDfhDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

HRESULT CSlipRegist::SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return qproc::SetNJucGetProcCondition(nNJuchDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

HRESULT CSlipRegist::SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return qproc::SetNMitGetProcCondition(nNMithDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

HRESULT CSlipRegist::SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return m_query.Replace([&] {
    return qproc::SetNSykGetProcCondition(nNSykhDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

// ---- Flag updates -------------------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfConditionClassNDfhCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                       int16_t nConditionClass,
                                                       std::string_view NDfhProgramClass) {
  return m_query.Replace([&] {
    return MakeNDfhConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfhProgramClass);
  });
}

HRESULT CSlipRegist::SetNDfConditionClassNDfCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                      int16_t nConditionClass,
                                                      std::string_view NDfProgramClass) {
  return m_query.Replace([&] {
    return MakeNDfConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfProgramClass);
  });
}

HRESULT CSlipRegist::SetNDfFusenCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                          int16_t NDfFusenFlag, std::string_view NDfFusenString,
                                          std::string_view NDfProgramClass) {
  return m_query.Replace([&] {
    return MakeFusenUpdate(kNDfFusenColumns, NDfDkbn, NDfhID, NDfEda, NDfFusenFlag, NDfFusenString,
                           NDfProgramClass);
  });
}

HRESULT CSlipRegist::SetNJucFusenCondition(int16_t NJucDkbn, int32_t NJuchID, int16_t NJucEda,
                                           int16_t NJucFusenFlag, std::string_view NJucFusenString,
                                           std::string_view NJucProgramClass) {
  return m_query.Replace([&] {
    return MakeFusenUpdate(kNJucFusenColumns, NJucDkbn, NJuchID, NJucEda, NJucFusenFlag,
                           NJucFusenString, NJucProgramClass);
  });
}

HRESULT CSlipRegist::SetNMitFusenCondition(int16_t NMitDkbn, int32_t NMithID, int16_t NMitEda,
                                           int16_t NMitFusenFlag, std::string_view NMitFusenString,
                                           std::string_view NMitProgramClass) {
  return m_query.Replace([&] {
    return MakeFusenUpdate(kNMitFusenColumns, NMitDkbn, NMithID, NMitEda, NMitFusenFlag,
                           NMitFusenString, NMitProgramClass);
  });
}

HRESULT CSlipRegist::SetNSykFusenCondition(int16_t NSykDkbn, int32_t NSykhID, int16_t NSykEda,
                                           int16_t NSykFusenFlag, std::string_view NSykFusenString,
                                           std::string_view NSykProgramClass) {
  return m_query.Replace([&] {
    return MakeFusenUpdate(kNSykFusenColumns, NSykDkbn, NSykhID, NSykEda, NSykFusenFlag,
                           NSykFusenString, NSykProgramClass);
  });
}

HRESULT CSlipRegist::SetNDfSumiFlgCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                            int16_t NDfSumiFlg, std::string_view NDfProgramClass) {
  return m_query.Replace(
      [&] { return MakeNDfSumiFlgUpdate(NDfDkbn, NDfhID, NDfEda, NDfSumiFlg, NDfProgramClass); });
}

HRESULT CSlipRegist::SetNDfhRequestFlgCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                int16_t NDfhRequestFlg,
                                                std::string_view NDfhProgramClass,
                                                int16_t /*NDfhVenderType*/,
                                                std::string_view /*bstrIdentity*/) {
  return m_query.Replace(
      [&] { return MakeNDfhRequestFlgUpdate(NDfhDkbn, NDfhID, NDfhRequestFlg, NDfhProgramClass); });
}

HRESULT CSlipRegist::SetPackageUpdateRequestFlgCondition(ado::Recordset* pCondition,
                                                         int16_t nRequestFlg,
                                                         std::string_view NDfhProgramClass,
                                                         int16_t /*NDfhVenderType*/,
                                                         std::string_view /*bstrIdentity*/) {
  return m_query.Replace([&] {
    return MakePackageRequestFlgUpdate(Reader(pCondition), nRequestFlg, NDfhProgramClass);
  });
}

// ---- Last slips and slip numbers ----------------------------------------------------------------

HRESULT CSlipRegist::SetNDfLastSlipCondition(int16_t nDkbn, int32_t bOld) {
  return m_query.Replace([&] { return MakeNDfLastSlipQuery(nDkbn, bOld); });
}

HRESULT CSlipRegist::SetNJucLastSlipCondition(int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNJucLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNMitLastSlipCondition(int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNMitLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNAzuLastSlipCondition(int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNAzuLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNSykLastSlipCondition(int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNSykLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetHanTehaiLastSlipCondition() {
  return m_query.Replace([] { return MakeHanTehaiLastSlipQuery(); });
}

HRESULT CSlipRegist::SetNDfNextUnusedDennoCondition(int32_t lDenno, int16_t nNDfDkbn,
                                                    int16_t nNDfhDenku) {
  return m_query.Replace([&] { return MakeNDfNextUnusedDennoQuery(lDenno, nNDfDkbn, nNDfhDenku); });
}

HRESULT CSlipRegist::SetNAzuNextUnusedDennoCondition(int32_t lDenno, int16_t nNAzuDkbn) {
  return m_query.Replace([&] { return MakeNAzuNextUnusedDennoQuery(lDenno, nNAzuDkbn); });
}

HRESULT CSlipRegist::SetNDfFirstSlipNoCondition(int16_t nKbn) {
  return m_query.Replace([&] { return MakeNDfFirstSlipNoQuery(nKbn); });
}

HRESULT CSlipRegist::SetNDfUsedAccountSlipCondition(int16_t nKbn) {
  return m_query.Replace([&] { return MakeNDfUsedAccountQuery(nKbn); });
}

HRESULT CSlipRegist::SetNDfUsedAccountSlipInPeriodCondition(int16_t nKbn, int32_t lStdDate) {
  return m_query.Replace([&] { return MakeNDfUsedAccountInPeriodQuery(nKbn, lStdDate); });
}

// ---- Last prices --------------------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfLastPriceCondition(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                              int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID) {
  return m_query.Replace(
      [&] { return MakeNDfLastPriceQuery(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID); });
}

HRESULT CSlipRegist::SetNDfLastPriceCondition2(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                               int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID,
                                               int16_t /*nType*/, int32_t lCount) {
  return m_query.Replace([&] {
    return MakeNDfLastPriceQuery2(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID, lCount);
  });
}

HRESULT CSlipRegist::SetNDfLastPriceCondition3(int16_t nNDfDkbn, int32_t lNDfhLink1OldID,
                                               int32_t lNDfNSmsmOldID, int16_t /*nType*/,
                                               int32_t lCount) {
  return m_query.Replace(
      [&] { return MakeNDfLastPriceQuery3(nNDfDkbn, lNDfhLink1OldID, lNDfNSmsmOldID, lCount); });
}

// ---- Check lists and deletion tables ------------------------------------------------------------

HRESULT CSlipRegist::SetNDfOneCheckListHeader(int16_t nNDfhDkbn, int32_t lNDfhID) {
  return m_query.Replace([&] { return MakeNDfOneCheckListHeader(nNDfhDkbn, lNDfhID); });
}

HRESULT CSlipRegist::SetNJucOneCheckListHeader(int16_t nNJuchDkbn, int32_t lNJuchID) {
  return m_query.Replace([&] { return MakeNJucOneCheckListHeader(nNJuchDkbn, lNJuchID); });
}

HRESULT CSlipRegist::SetNMitOneCheckListHeader(int16_t nNMithDkbn, int32_t lNMithID) {
  return m_query.Replace([&] { return MakeNMitOneCheckListHeader(nNMithDkbn, lNMithID); });
}

HRESULT CSlipRegist::SetNSykOneCheckListHeader(int16_t nNSykhDkbn, int32_t lNSykhID) {
  return m_query.Replace([&] { return MakeNSykOneCheckListHeader(nNSykhDkbn, lNSykhID); });
}

HRESULT CSlipRegist::SetNJucDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNJucDeletionTable(Reader(pCondition), nDkbn); });
}

HRESULT CSlipRegist::SetNMitDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNMitDeletionTable(Reader(pCondition), nDkbn); });
}

HRESULT CSlipRegist::SetNSykDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return m_query.Replace([&] { return MakeNSykDeletionTable(Reader(pCondition), nDkbn); });
}

// ---- Archive and unsettled slip checks ----------------------------------------------------------

HRESULT CSlipRegist::IsTempNDfDenpExist(int32_t lMoveDate) {
  return m_query.Replace([&] { return MakeTempNDfDenpQuery(lMoveDate); });
}

HRESULT CSlipRegist::MityakuNDfDenpCount(int32_t lMoveDate) {
  return m_query.Replace([&] { return MakeMityakuNDfDenpCountQuery(lMoveDate); });
}

HRESULT CSlipRegist::SetOldNDfErrorCountCondition(int16_t NSstDkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeOldNDfErrorCountQuery(NSstDkbn, Reader(pCondition)); });
}

// ---- Next and previous slips --------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                 int32_t bOld, int32_t bNext) {
  return m_query.Replace(
      [&] { return MakeNDfNextPrevQuery(Reader(pCondition), nDkbn, bOld, bNext); });
}

HRESULT CSlipRegist::SetHanKanseiNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                       int32_t bOld, int32_t bNext) {
  return m_query.Replace(
      [&] { return MakeHanKanseiNextPrevQuery(Reader(pCondition), nDkbn, bOld, bNext); });
}

HRESULT CSlipRegist::SetNAzuNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return m_query.Replace([&] { return MakeNAzuNextPrevQuery(Reader(pCondition), nDkbn, bNext); });
}

HRESULT CSlipRegist::SetNJucNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return m_query.Replace([&] { return MakeNJucNextPrevQuery(Reader(pCondition), nDkbn, bNext); });
}

HRESULT CSlipRegist::SetNMitNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return m_query.Replace([&] { return MakeNMitNextPrevQuery(Reader(pCondition), nDkbn, bNext); });
}

HRESULT CSlipRegist::SetNSykNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return m_query.Replace([&] { return MakeNSykNextPrevQuery(Reader(pCondition), nDkbn, bNext); });
}

HRESULT CSlipRegist::SetHanTehaiNextPrevSlipCondition(ado::Recordset* pCondition, int32_t bNext) {
  return m_query.Replace([&] { return MakeHanTehaiNextPrevQuery(Reader(pCondition), bNext); });
}

// ---- Stock, order availability and automatic making ---------------------------------------------

HRESULT CSlipRegist::SetNDfSimultaneousArrivalCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeSimultaneousArrivalQuery(Reader(pCondition)); });
}

HRESULT CSlipRegist::SetNDfBookStockCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeBookStockQuery(Reader(pCondition)); });
}

HRESULT CSlipRegist::SetNJucMortgageOrderCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeMortgageOrderQuery(Reader(pCondition)); });
}

HRESULT CSlipRegist::SetNJucInventorySupplementCondition(ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeInventorySupplementQuery(Reader(pCondition)); });
}

HRESULT CSlipRegist::SetNDfAutoMakingCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return m_query.Replace([&] { return MakeAutoMakingQuery(nDkbn, Reader(pCondition)); });
}

}  // namespace qgen

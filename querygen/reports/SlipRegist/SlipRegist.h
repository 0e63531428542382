// CSlipRegist: the query class NUVODA.NUVOSlipRegist. Each text-building method builds its text
// afresh from its arguments and condition recordset (the concept files beside this one hold the
// texts), replaces the stored text with it and returns S_OK; a failure returns its HRESULT with
// error information and keeps the stored text (QueryClass). Between calls the object holds the
// last text and nothing else: no reference to a condition recordset survives a call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

class CSlipRegist : public QueryClass<CSlipRegist, nuvqgenhan::INUVOSlipRegist> {
 public:
  CSlipRegist();
  ~CSlipRegist() override;

  // INUVOSlipRegist (see NuvQGenHanInterfaces.h).
  com::HRESULT SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                      ado::Recordset* pCondition) override;
  com::HRESULT SetNDfLastPriceCondition(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                        int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID) override;
  com::HRESULT SetNDfLastPriceCondition2(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                         int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID,
                                         int16_t nType, int32_t lCount) override;
  com::HRESULT SetNDfLastPriceCondition3(int16_t nNDfDkbn, int32_t lNDfhLink1OldID,
                                         int32_t lNDfNSmsmOldID, int16_t nType,
                                         int32_t lCount) override;
  com::HRESULT SetNDfLastSlipCondition(int16_t nDkbn, int32_t bOld) override;
  com::HRESULT SetNDfNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn, int32_t bOld,
                                           int32_t bNext) override;
  com::HRESULT SetNDfFirstSlipNoCondition(int16_t nKbn) override;
  com::HRESULT SetNDfUsedAccountSlipCondition(int16_t nKbn) override;
  com::HRESULT SetNDfUsedAccountSlipInPeriodCondition(int16_t nKbn, int32_t lStdDate) override;
  com::HRESULT SetNDfConditionClassNDfhCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                 int16_t nConditionClass,
                                                 std::string_view NDfhProgramClass) override;
  com::HRESULT SetNDfConditionClassNDfCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                int16_t nConditionClass,
                                                std::string_view NDfProgramClass) override;
  com::HRESULT SetNDfFusenCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                    int16_t NDfFusenFlag, std::string_view NDfFusenString,
                                    std::string_view NDfProgramClass) override;
  com::HRESULT SetNDfAutoMakingCondition(int16_t nDkbn, ado::Recordset* pCondition) override;
  com::HRESULT SetNDfSimultaneousArrivalCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetNDfSumiFlgCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                      int16_t NDfSumiFlg,
                                      std::string_view NDfProgramClass) override;
  com::HRESULT SetNDfBookStockCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetOldNDfErrorCountCondition(int16_t NSstDkbn, ado::Recordset* pCondition) override;
  com::HRESULT IsTempNDfDenpExist(int32_t lMoveDate) override;
  com::HRESULT MityakuNDfDenpCount(int32_t lMoveDate) override;
  com::HRESULT SetNDfhRequestFlgCondition(int16_t NDfhDkbn, int32_t NDfhID, int16_t NDfhRequestFlg,
                                          std::string_view NDfhProgramClass, int16_t NDfhVenderType,
                                          std::string_view bstrIdentity) override;
  com::HRESULT SetNDfNextUnusedDennoCondition(int32_t lDenno, int16_t nNDfDkbn,
                                              int16_t nNDfhDenku) override;
  com::HRESULT SetNDfOneCheckListHeader(int16_t nNDfhDkbn, int32_t lNDfhID) override;
  com::HRESULT SetHanKanseiNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                 int32_t bOld, int32_t bNext) override;
  com::HRESULT SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override;
  com::HRESULT SetNJucLastSlipCondition(int16_t nDkbn) override;
  com::HRESULT SetNJucFusenCondition(int16_t NJucDkbn, int32_t NJuchID, int16_t NJucEda,
                                     int16_t NJucFusenFlag, std::string_view NJucFusenString,
                                     std::string_view NJucProgramClass) override;
  com::HRESULT SetNJucNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override;
  com::HRESULT SetNJucDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override;
  com::HRESULT SetNJucMortgageOrderCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetNJucInventorySupplementCondition(ado::Recordset* pCondition) override;
  com::HRESULT SetNJucOneCheckListHeader(int16_t nNJuchDkbn, int32_t lNJuchID) override;
  com::HRESULT SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override;
  com::HRESULT SetNMitLastSlipCondition(int16_t nDkbn) override;
  com::HRESULT SetNMitFusenCondition(int16_t NMitDkbn, int32_t NMithID, int16_t NMitEda,
                                     int16_t NMitFusenFlag, std::string_view NMitFusenString,
                                     std::string_view NMitProgramClass) override;
  com::HRESULT SetNMitNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override;
  com::HRESULT SetNMitDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override;
  com::HRESULT SetNAzuLastSlipCondition(int16_t nDkbn) override;
  com::HRESULT SetNAzuNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override;
  com::HRESULT SetPackageUpdateRequestFlgCondition(ado::Recordset* pCondition, int16_t nRequestFlg,
                                                   std::string_view NDfhProgramClass,
                                                   int16_t NDfhVenderType,
                                                   std::string_view bstrIdentity) override;
  com::HRESULT SetNAzuNextUnusedDennoCondition(int32_t lDenno, int16_t nNAzuDkbn) override;
  com::HRESULT SetNMitOneCheckListHeader(int16_t nNMithDkbn, int32_t lNMithID) override;
  com::HRESULT SetHanTehaiLastSlipCondition() override;
  com::HRESULT SetHanTehaiNextPrevSlipCondition(ado::Recordset* pCondition, int32_t bNext) override;
  com::HRESULT SetNSykFusenCondition(int16_t NSykDkbn, int32_t NSykhID, int16_t NSykEda,
                                     int16_t NSykFusenFlag, std::string_view NSykFusenString,
                                     std::string_view NSykProgramClass) override;
  com::HRESULT SetNSykLastSlipCondition(int16_t nDkbn) override;
  com::HRESULT SetNSykNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override;
  com::HRESULT SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override;
  com::HRESULT SetNSykOneCheckListHeader(int16_t nNSykhDkbn, int32_t lNSykhID) override;
  com::HRESULT SetNSykDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override;
};

}  // namespace qgen

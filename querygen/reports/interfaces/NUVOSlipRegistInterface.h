// The interface of the query class NUVODA.NUVOSlipRegist: slip navigation, slip numbers, prices,
// check lists, flag updates and the processing selections of the four slip families. Included
// through NuvQGenHanInterfaces.h, whose common contract every method keeps.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Guid.h"
#include "platform/com/HResult.h"
#include "platform/com/Unknown.h"
#include "querygen/reports/interfaces/QueryTextInterface.h"

namespace nuvqgenhan {

using com::HRESULT;

inline constexpr com::CLSID kClsidNUVOSlipRegist =
    com::MakeGuid("{AB29E7F9-5D7F-4679-A58A-26198316339B}");
inline constexpr char kProgIdNUVOSlipRegist[] = "NUVODA.NUVOSlipRegist.1";
inline constexpr char kVersionIndependentProgIdNUVOSlipRegist[] = "NUVODA.NUVOSlipRegist";
inline constexpr char kDescriptionNUVOSlipRegist[] = "NUVO SlipRegist Class";

// Short arguments are slip kinds, classes, flags and selectors; long arguments ids, numbers and
// dates (yyyymmdd). The texts of the UPDATE methods change data when the caller runs them; every
// other method gives a SELECT.
class INUVOSlipRegist : public QueryTextInterface {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{2F6E56B2-E6B2-4498-AB86-89B4A569BE1D}");

  // A processing selection chosen by nType (the selections of the slip processing runs).
  virtual HRESULT SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                         ado::Recordset* pCondition) = 0;
  // Price history of a product for a party on sales-family slips, newest first.
  virtual HRESULT SetNDfLastPriceCondition(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                           int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID) = 0;
  virtual HRESULT SetNDfLastPriceCondition2(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                            int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID,
                                            int16_t nType, int32_t lCount) = 0;
  virtual HRESULT SetNDfLastPriceCondition3(int16_t nNDfDkbn, int32_t lNDfhLink1OldID,
                                            int32_t lNDfNSmsmOldID, int16_t nType,
                                            int32_t lCount) = 0;
  // The newest sales-family slip of a kind (bOld not 0: the archive table).
  virtual HRESULT SetNDfLastSlipCondition(int16_t nDkbn, int32_t bOld) = 0;
  // The next (bNext not 0) or previous sales slip under the search conditions of pCondition.
  virtual HRESULT SetNDfNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                              int32_t bOld, int32_t bNext) = 0;
  // The earliest journal date (nKbn 0, 1, 2; E_INVALIDARG for any other value).
  virtual HRESULT SetNDfFirstSlipNoCondition(int16_t nKbn) = 0;
  // Accounts used by journals since the introduction date (nKbn 1 sales, 2 purchase side).
  virtual HRESULT SetNDfUsedAccountSlipCondition(int16_t nKbn) = 0;
  virtual HRESULT SetNDfUsedAccountSlipInPeriodCondition(int16_t nKbn, int32_t lStdDate) = 0;
  // UPDATE: the state of one sales slip's header, or of all its lines.
  virtual HRESULT SetNDfConditionClassNDfhCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                    int16_t nConditionClass,
                                                    std::string_view NDfhProgramClass) = 0;
  virtual HRESULT SetNDfConditionClassNDfCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                   int16_t nConditionClass,
                                                   std::string_view NDfProgramClass) = 0;
  // UPDATE: the sticky note of one sales slip line.
  virtual HRESULT SetNDfFusenCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                       int16_t NDfFusenFlag, std::string_view NDfFusenString,
                                       std::string_view NDfProgramClass) = 0;
  // The slips an automatic making run makes new sales slips from.
  virtual HRESULT SetNDfAutoMakingCondition(int16_t nDkbn, ado::Recordset* pCondition) = 0;
  // Sales (sh_denpkbn 50) or shipment (25) lines whose arrival is recorded with them.
  virtual HRESULT SetNDfSimultaneousArrivalCondition(ado::Recordset* pCondition) = 0;
  // UPDATE: NDfSumiFlg of one sales slip line, or of all its lines for NDfEda -1.
  virtual HRESULT SetNDfSumiFlgCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                         int16_t NDfSumiFlg, std::string_view NDfProgramClass) = 0;
  // The stock rows of one warehouse with their book quantities.
  virtual HRESULT SetNDfBookStockCondition(ado::Recordset* pCondition) = 0;
  // How many parties lack a statement reaching sh_startdate (NSstDkbn 0 supplier, 2 customer).
  virtual HRESULT SetOldNDfErrorCountCondition(int16_t NSstDkbn, ado::Recordset* pCondition) = 0;
  // Slip kinds that still have temporary slips up to lMoveDate.
  virtual HRESULT IsTempNDfDenpExist(int32_t lMoveDate) = 0;
  // How many sales slips up to lMoveDate still lack their arrival date.
  virtual HRESULT MityakuNDfDenpCount(int32_t lMoveDate) = 0;
  // UPDATE: the request flag of one sales slip. NDfhVenderType and bstrIdentity are not used.
  virtual HRESULT SetNDfhRequestFlgCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                             int16_t NDfhRequestFlg,
                                             std::string_view NDfhProgramClass,
                                             int16_t NDfhVenderType,
                                             std::string_view bstrIdentity) = 0;
  // The first unused sales-family slip number from lDenno on.
  virtual HRESULT SetNDfNextUnusedDennoCondition(int32_t lDenno, int16_t nNDfDkbn,
                                                 int16_t nNDfhDenku) = 0;
  // The check-list header row of one sales slip (kind 95: a completion slip).
  virtual HRESULT SetNDfOneCheckListHeader(int16_t nNDfhDkbn, int32_t lNDfhID) = 0;
  // The next or previous completion slip.
  virtual HRESULT SetHanKanseiNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                    int32_t bOld, int32_t bNext) = 0;
  // A processing selection chosen by nType (the selections of the slip processing runs).
  virtual HRESULT SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                          ado::Recordset* pCondition) = 0;
  virtual HRESULT SetNJucLastSlipCondition(int16_t nDkbn) = 0;
  // UPDATE: the sticky note of one order-received slip line.
  virtual HRESULT SetNJucFusenCondition(int16_t NJucDkbn, int32_t NJuchID, int16_t NJucEda,
                                        int16_t NJucFusenFlag, std::string_view NJucFusenString,
                                        std::string_view NJucProgramClass) = 0;
  virtual HRESULT SetNJucNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                               int32_t bNext) = 0;
  // Order-received slips of a kind up to a cut-off date, for a deletion run.
  virtual HRESULT SetNJucDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
  // Open order-received lines against which orders are placed with suppliers.
  virtual HRESULT SetNJucMortgageOrderCondition(ado::Recordset* pCondition) = 0;
  // Stock rows that call for replenishment.
  virtual HRESULT SetNJucInventorySupplementCondition(ado::Recordset* pCondition) = 0;
  virtual HRESULT SetNJucOneCheckListHeader(int16_t nNJuchDkbn, int32_t lNJuchID) = 0;
  // A processing selection chosen by nType (the selections of the slip processing runs).
  virtual HRESULT SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                          ado::Recordset* pCondition) = 0;
  virtual HRESULT SetNMitLastSlipCondition(int16_t nDkbn) = 0;
  // UPDATE: the sticky note of one estimate line.
  virtual HRESULT SetNMitFusenCondition(int16_t NMitDkbn, int32_t NMithID, int16_t NMitEda,
                                        int16_t NMitFusenFlag, std::string_view NMitFusenString,
                                        std::string_view NMitProgramClass) = 0;
  virtual HRESULT SetNMitNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                               int32_t bNext) = 0;
  virtual HRESULT SetNMitDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
  virtual HRESULT SetNAzuLastSlipCondition(int16_t nDkbn) = 0;
  virtual HRESULT SetNAzuNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                               int32_t bNext) = 0;
  // UPDATE: the request flag of one party's sales slips in the period of pCondition.
  // NDfhVenderType and bstrIdentity are not used.
  virtual HRESULT SetPackageUpdateRequestFlgCondition(ado::Recordset* pCondition,
                                                      int16_t nRequestFlg,
                                                      std::string_view NDfhProgramClass,
                                                      int16_t NDfhVenderType,
                                                      std::string_view bstrIdentity) = 0;
  virtual HRESULT SetNAzuNextUnusedDennoCondition(int32_t lDenno, int16_t nNAzuDkbn) = 0;
  virtual HRESULT SetNMitOneCheckListHeader(int16_t nNMithDkbn, int32_t lNMithID) = 0;
  virtual HRESULT SetHanTehaiLastSlipCondition() = 0;
  virtual HRESULT SetHanTehaiNextPrevSlipCondition(ado::Recordset* pCondition, int32_t bNext) = 0;
  // UPDATE: the sticky note of one shipment slip line.
  virtual HRESULT SetNSykFusenCondition(int16_t NSykDkbn, int32_t NSykhID, int16_t NSykEda,
                                        int16_t NSykFusenFlag, std::string_view NSykFusenString,
                                        std::string_view NSykProgramClass) = 0;
  virtual HRESULT SetNSykLastSlipCondition(int16_t nDkbn) = 0;
  virtual HRESULT SetNSykNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                               int32_t bNext) = 0;
  // A processing selection chosen by nType (the selections of the slip processing runs).
  virtual HRESULT SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                          ado::Recordset* pCondition) = 0;
  virtual HRESULT SetNSykOneCheckListHeader(int16_t nNSykhDkbn, int32_t lNSykhID) = 0;
  virtual HRESULT SetNSykDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) = 0;
};

}  // namespace nuvqgenhan

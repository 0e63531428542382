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
#include "querygen/builder/ConditionReader.h"
#include "querygen/reports/NuvQGenHanInterfaces.h"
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
#include "querygen/reports/common/QueryClass.h"

namespace qgen {

// No method reads the stored text or another method's result, so calls need no order and the last
// successful one wins. Each builder call sits in a lambda handed to Store, and Condition() runs
// inside that lambda too, so a failure while reading the recordset takes the same path as one in
// the builder. The lambdas capture by reference: Store has to run them before the method returns,
// because the arguments and string views they use end with the call.
class CSlipRegist : public QueryClass<CSlipRegist, nuvqgenhan::INUVOSlipRegist> {
 public:
  // The base receives the ProgID. The class adds no fields of its own, so nothing else needs
  // setting up here.
  CSlipRegist() : QueryClass(nuvqgenhan::kProgIdNUVOSlipRegist) {}

  // INUVOSlipRegist (see NuvQGenHanInterfaces.h).
  com::HRESULT SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                      ado::Recordset* pCondition) override {
    // The four GetProc methods (NDf, NJuc, NMit, NSyk) hand the recordset itself to qproc, wrapped
    // in a RecordsetPtr, where the other methods with a condition pass a ConditionReader. The
    // qualified name is needed: the builder has the same name as this method, and an unqualified
    // call would find the member first.
    return Store([&] {
      return qproc::SetNDfGetProcCondition(nNDfhDkbn, nType, ado::RecordsetPtr(pCondition));
    });
  }
  com::HRESULT SetNDfLastPriceCondition(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                        int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID) override {
    // The four numbers go through in interface order. Two are 16-bit and two 32-bit integers that
    // convert into each other silently, so a swapped pair would still compile.
    return Store([&] {
      return MakeNDfLastPriceQuery(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID);
    });
  }
  // nType is part of the interface but has no effect: its name is commented out and the builder
  // gets the other five arguments. Two calls that differ just in nType give the same text.
  com::HRESULT SetNDfLastPriceCondition2(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                         int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID,
                                         int16_t /*nType*/, int32_t lCount) override {
    return Store([&] {
      return MakeNDfLastPriceQuery2(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID, lCount);
    });
  }
  // This variant has no nNDfhDenku to pass on, and again nType is ignored. lCount reaches the
  // builder as it came, with no range check at this level.
  com::HRESULT SetNDfLastPriceCondition3(int16_t nNDfDkbn, int32_t lNDfhLink1OldID,
                                         int32_t lNDfNSmsmOldID, int16_t /*nType*/,
                                         int32_t lCount) override {
    return Store(
        [&] { return MakeNDfLastPriceQuery3(nNDfDkbn, lNDfhLink1OldID, lNDfNSmsmOldID, lCount); });
  }
  // bOld is an integer flag from the interface and is handed on unconverted. The NJuc, NMit, NAzu
  // and NSyk counterparts take just the division.
  com::HRESULT SetNDfLastSlipCondition(int16_t nDkbn, int32_t bOld) override {
    return Store([&] { return MakeNDfLastSlipQuery(nDkbn, bOld); });
  }
  com::HRESULT SetNDfNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn, int32_t bOld,
                                           int32_t bNext) override {
    // bOld and bNext are neighbouring int32_t flags, so exchanging them compiles without a warning
    // and asks for a different slip. Keep the order the same in the interface, here and in the
    // builder.
    return Store([&] { return MakeNDfNextPrevQuery(Condition(pCondition), nDkbn, bOld, bNext); });
  }
  com::HRESULT SetNDfFirstSlipNoCondition(int16_t nKbn) override {
    return Store([&] { return MakeNDfFirstSlipNoQuery(nKbn); });
  }
  com::HRESULT SetNDfUsedAccountSlipCondition(int16_t nKbn) override {
    return Store([&] { return MakeNDfUsedAccountQuery(nKbn); });
  }
  // Differs from the method above by lStdDate, which goes to a separate builder. The two texts are
  // therefore made in two places, and a change to one does not reach the other.
  com::HRESULT SetNDfUsedAccountSlipInPeriodCondition(int16_t nKbn, int32_t lStdDate) override {
    return Store([&] { return MakeNDfUsedAccountInPeriodQuery(nKbn, lStdDate); });
  }
  com::HRESULT SetNDfConditionClassNDfhCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                 int16_t nConditionClass,
                                                 std::string_view NDfhProgramClass) override {
    // This method and the next have the same parameter types, so the builder called is what tells
    // them apart: here the NDfh one, there the NDf one. Both are given NDfhID as the key, never a
    // line number.
    return Store([&] {
      return MakeNDfhConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfhProgramClass);
    });
  }
  com::HRESULT SetNDfConditionClassNDfCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                int16_t nConditionClass,
                                                std::string_view NDfProgramClass) override {
    return Store([&] {
      return MakeNDfConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfProgramClass);
    });
  }
  com::HRESULT SetNDfFusenCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                    int16_t NDfFusenFlag, std::string_view NDfFusenString,
                                    std::string_view NDfProgramClass) override {
    return Store([&] {
      // One builder serves the NDf, NJuc, NMit and NSyk versions of this method, and the column
      // set in the first argument is what fits it to the tables. A set from another family would
      // compile and yield a statement for the wrong tables, so the prefix of the set must match
      // the prefix of the method.
      return MakeFusenUpdate(kNDfFusenColumns, NDfDkbn, NDfhID, NDfEda, NDfFusenFlag,
                             NDfFusenString, NDfProgramClass);
    });
  }
  com::HRESULT SetNDfAutoMakingCondition(int16_t nDkbn, ado::Recordset* pCondition) override {
    // The builder takes the division before the condition, the reverse of the next/previous
    // builders.
    return Store([&] { return MakeAutoMakingQuery(nDkbn, Condition(pCondition)); });
  }
  com::HRESULT SetNDfSimultaneousArrivalCondition(ado::Recordset* pCondition) override {
    // The builder refuses a condition whose sh_denpkbn is neither 50 nor 25, or whose
    // sh_inputsosiki is neither 0 nor 1. With sh_denpkbn 30, for example, the caller gets a
    // failure code and the text of the previous call is still stored.
    return Store([&] { return MakeSimultaneousArrivalQuery(Condition(pCondition)); });
  }
  com::HRESULT SetNDfSumiFlgCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                      int16_t NDfSumiFlg,
                                      std::string_view NDfProgramClass) override {
    return Store(
        [&] { return MakeNDfSumiFlgUpdate(NDfDkbn, NDfhID, NDfEda, NDfSumiFlg, NDfProgramClass); });
  }
  com::HRESULT SetNDfBookStockCondition(ado::Recordset* pCondition) override {
    // The condition must carry the Siji fields: SijiYmd, SijiOrder, SijiNEmsOldID, SijiFrom and
    // SijiTo. The other stock queries read sh_ fields instead, so their recordsets do not fit
    // here.
    return Store([&] { return MakeBookStockQuery(Condition(pCondition)); });
  }
  com::HRESULT SetOldNDfErrorCountCondition(int16_t NSstDkbn, ado::Recordset* pCondition) override {
    return Store([&] { return MakeOldNDfErrorCountQuery(NSstDkbn, Condition(pCondition)); });
  }
  // In spite of the name, the return value does not say whether a slip exists. S_OK means that the
  // text was built and stored; the answer comes from running that text.
  com::HRESULT IsTempNDfDenpExist(int32_t lMoveDate) override {
    return Store([&] { return MakeTempNDfDenpQuery(lMoveDate); });
  }
  // As above, the HRESULT is not the count. The count is a result of the stored query.
  com::HRESULT MityakuNDfDenpCount(int32_t lMoveDate) override {
    return Store([&] { return MakeMityakuNDfDenpCountQuery(lMoveDate); });
  }
  // The last two parameters are unnamed because the text does not depend on them. They stay in the
  // signature, since the override has to match the interface.
  com::HRESULT SetNDfhRequestFlgCondition(int16_t NDfhDkbn, int32_t NDfhID, int16_t NDfhRequestFlg,
                                          std::string_view NDfhProgramClass,
                                          int16_t /*NDfhVenderType*/,
                                          std::string_view /*bstrIdentity*/) override {
    return Store([&] {
      return MakeNDfhRequestFlgUpdate(NDfhDkbn, NDfhID, NDfhRequestFlg, NDfhProgramClass);
    });
  }
  com::HRESULT SetNDfNextUnusedDennoCondition(int32_t lDenno, int16_t nNDfDkbn,
                                              int16_t nNDfhDenku) override {
    // lDenno is a 32-bit number followed by two 16-bit codes. The NAzu counterpart has a single
    // code, because its builder takes no nNDfhDenku.
    return Store([&] { return MakeNDfNextUnusedDennoQuery(lDenno, nNDfDkbn, nNDfhDenku); });
  }
  com::HRESULT SetNDfOneCheckListHeader(int16_t nNDfhDkbn, int32_t lNDfhID) override {
    return Store([&] { return MakeNDfOneCheckListHeader(nNDfhDkbn, lNDfhID); });
  }
  com::HRESULT SetHanKanseiNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                 int32_t bOld, int32_t bNext) override {
    // Same argument shape as SetNDfNextPrevSlipCondition, including both flags, but with a builder
    // of its own. A change to the NDf search does not carry over to this one.
    return Store(
        [&] { return MakeHanKanseiNextPrevQuery(Condition(pCondition), nDkbn, bOld, bNext); });
  }
  com::HRESULT SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override {
    return Store([&] {
      return qproc::SetNJucGetProcCondition(nNJuchDkbn, nType, ado::RecordsetPtr(pCondition));
    });
  }
  com::HRESULT SetNJucLastSlipCondition(int16_t nDkbn) override {
    return Store([&] { return MakeNJucLastSlipQuery(nDkbn); });
  }
  com::HRESULT SetNJucFusenCondition(int16_t NJucDkbn, int32_t NJuchID, int16_t NJucEda,
                                     int16_t NJucFusenFlag, std::string_view NJucFusenString,
                                     std::string_view NJucProgramClass) override {
    return Store([&] {
      return MakeFusenUpdate(kNJucFusenColumns, NJucDkbn, NJuchID, NJucEda, NJucFusenFlag,
                             NJucFusenString, NJucProgramClass);
    });
  }
  com::HRESULT SetNJucNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override {
    // No bOld here: the NJuc, NMit, NAzu and NSyk searches take the division and then bNext. Code
    // copied from the NDf version must drop the flag in the middle.
    return Store([&] { return MakeNJucNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
  }
  com::HRESULT SetNJucDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeNJucDeletionTable(Condition(pCondition), nDkbn); });
  }
  com::HRESULT SetNJucMortgageOrderCondition(ado::Recordset* pCondition) override {
    // The builder treats each sh_inputsosiki other than 2 as the supplier's staff and raises no
    // error for it, unlike the simultaneous-arrival query, which accepts just 0 and 1.
    return Store([&] { return MakeMortgageOrderQuery(Condition(pCondition)); });
  }
  com::HRESULT SetNJucInventorySupplementCondition(ado::Recordset* pCondition) override {
    // Takes the same sh_orderdate and sh_supplementtype fields as the mortgage-order query, but
    // starts from the stock rows rather than from order lines.
    return Store([&] { return MakeInventorySupplementQuery(Condition(pCondition)); });
  }
  com::HRESULT SetNJucOneCheckListHeader(int16_t nNJuchDkbn, int32_t lNJuchID) override {
    return Store([&] { return MakeNJucOneCheckListHeader(nNJuchDkbn, lNJuchID); });
  }
  com::HRESULT SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override {
    return Store([&] {
      return qproc::SetNMitGetProcCondition(nNMithDkbn, nType, ado::RecordsetPtr(pCondition));
    });
  }
  com::HRESULT SetNMitLastSlipCondition(int16_t nDkbn) override {
    return Store([&] { return MakeNMitLastSlipQuery(nDkbn); });
  }
  com::HRESULT SetNMitFusenCondition(int16_t NMitDkbn, int32_t NMithID, int16_t NMitEda,
                                     int16_t NMitFusenFlag, std::string_view NMitFusenString,
                                     std::string_view NMitProgramClass) override {
    return Store([&] {
      return MakeFusenUpdate(kNMitFusenColumns, NMitDkbn, NMithID, NMitEda, NMitFusenFlag,
                             NMitFusenString, NMitProgramClass);
    });
  }
  com::HRESULT SetNMitNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override {
    return Store([&] { return MakeNMitNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
  }
  com::HRESULT SetNMitDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeNMitDeletionTable(Condition(pCondition), nDkbn); });
  }
  com::HRESULT SetNAzuLastSlipCondition(int16_t nDkbn) override {
    return Store([&] { return MakeNAzuLastSlipQuery(nDkbn); });
  }
  com::HRESULT SetNAzuNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override {
    return Store([&] { return MakeNAzuNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
  }
  // The slips to update are described by the recordset instead of one division and ID as in
  // SetNDfhRequestFlgCondition. The last two parameters are ignored here as well.
  com::HRESULT SetPackageUpdateRequestFlgCondition(ado::Recordset* pCondition, int16_t nRequestFlg,
                                                   std::string_view NDfhProgramClass,
                                                   int16_t /*NDfhVenderType*/,
                                                   std::string_view /*bstrIdentity*/) override {
    return Store([&] {
      return MakePackageRequestFlgUpdate(Condition(pCondition), nRequestFlg, NDfhProgramClass);
    });
  }
  com::HRESULT SetNAzuNextUnusedDennoCondition(int32_t lDenno, int16_t nNAzuDkbn) override {
    return Store([&] { return MakeNAzuNextUnusedDennoQuery(lDenno, nNAzuDkbn); });
  }
  com::HRESULT SetNMitOneCheckListHeader(int16_t nNMithDkbn, int32_t lNMithID) override {
    return Store([&] { return MakeNMitOneCheckListHeader(nNMithDkbn, lNMithID); });
  }
  com::HRESULT SetHanTehaiLastSlipCondition() override {
    // The capture list is empty because there is no argument to pass: this text is the same on
    // each call.
    return Store([] { return MakeHanTehaiLastSlipQuery(); });
  }
  com::HRESULT SetHanTehaiNextPrevSlipCondition(ado::Recordset* pCondition,
                                                int32_t bNext) override {
    // HanTehai slips are searched without a division, so bNext follows the condition directly.
    return Store([&] { return MakeHanTehaiNextPrevQuery(Condition(pCondition), bNext); });
  }
  com::HRESULT SetNSykFusenCondition(int16_t NSykDkbn, int32_t NSykhID, int16_t NSykEda,
                                     int16_t NSykFusenFlag, std::string_view NSykFusenString,
                                     std::string_view NSykProgramClass) override {
    return Store([&] {
      return MakeFusenUpdate(kNSykFusenColumns, NSykDkbn, NSykhID, NSykEda, NSykFusenFlag,
                             NSykFusenString, NSykProgramClass);
    });
  }
  com::HRESULT SetNSykLastSlipCondition(int16_t nDkbn) override {
    return Store([&] { return MakeNSykLastSlipQuery(nDkbn); });
  }
  com::HRESULT SetNSykNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                            int32_t bNext) override {
    return Store([&] { return MakeNSykNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
  }
  com::HRESULT SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                       ado::Recordset* pCondition) override {
    return Store([&] {
      return qproc::SetNSykGetProcCondition(nNSykhDkbn, nType, ado::RecordsetPtr(pCondition));
    });
  }
  com::HRESULT SetNSykOneCheckListHeader(int16_t nNSykhDkbn, int32_t lNSykhID) override {
    return Store([&] { return MakeNSykOneCheckListHeader(nNSykhDkbn, lNSykhID); });
  }
  com::HRESULT SetNSykDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) override {
    return Store([&] { return MakeNSykDeletionTable(Condition(pCondition), nDkbn); });
  }
};

}  // namespace qgen

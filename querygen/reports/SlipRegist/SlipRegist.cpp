/*
 * Answers each request for a slip statement by passing Store a lambda that builds the text, and
 * returns the HRESULT that Store gives back. The methods hold no SQL of their own and run none:
 * the wording of a statement belongs to the free function named in the lambda. Search conditions
 * arrive as an ADO recordset and are wrapped inside the lambda, either as a RecordsetPtr for the
 * processing selections or through Condition for the other builders. A change to a statement
 * therefore belongs in the builder function, a change to a parameter here as well.
 */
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

// The base class receives the program id of this query object; the constructor sets nothing else.
CSlipRegist::CSlipRegist() : QueryClass(nuvqgenhan::kProgIdNUVOSlipRegist) {}

CSlipRegist::~CSlipRegist() = default;

// ---- Processing selections ----------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfGetProcCondition(int16_t nNDfhDkbn, int16_t nType,
                                            ado::Recordset* pCondition) {
  // The lambda captures the parameters by reference, so it is valid only while this call is
  // running; it must not be kept for later. The RecordsetPtr is created inside it, which puts that
  // step under Store together with the building of the text.
  return Store([&] {
    return qproc::SetNDfGetProcCondition(nNDfhDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

// The kind and nType are passed on unchecked, as in the other three processing selections, so a
// value without meaning has to be dealt with in qproc.
HRESULT CSlipRegist::SetNJucGetProcCondition(int16_t nNJuchDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return Store([&] {
    return qproc::SetNJucGetProcCondition(nNJuchDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

// Takes the bare recordset pointer like its neighbours, because the qproc functions expect a
// RecordsetPtr and not a ConditionReader.
HRESULT CSlipRegist::SetNMitGetProcCondition(int16_t nNMithDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return Store([&] {
    return qproc::SetNMitGetProcCondition(nNMithDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

HRESULT CSlipRegist::SetNSykGetProcCondition(int16_t nNSykhDkbn, int16_t nType,
                                             ado::Recordset* pCondition) {
  return Store([&] {
    return qproc::SetNSykGetProcCondition(nNSykhDkbn, nType, ado::RecordsetPtr(pCondition));
  });
}

// ---- Flag updates -------------------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfConditionClassNDfhCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                       int16_t nConditionClass,
                                                       std::string_view NDfhProgramClass) {
  // Changes the header row alone. The lines keep their state until
  // SetNDfConditionClassNDfCondition is called for the same slip.
  return Store([&] {
    return MakeNDfhConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfhProgramClass);
  });
}

// NDfhID is still the id of the header; the statement compares it with the lines' NDfNHedID and so
// reaches every line of the slip.
HRESULT CSlipRegist::SetNDfConditionClassNDfCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                      int16_t nConditionClass,
                                                      std::string_view NDfProgramClass) {
  return Store([&] {
    return MakeNDfConditionClassUpdate(NDfhDkbn, NDfhID, nConditionClass, NDfProgramClass);
  });
}

// The line number is always part of the WHERE clause here. The value -1 has no special meaning,
// unlike in SetNDfSumiFlgCondition, and would simply look for a line numbered -1.
HRESULT CSlipRegist::SetNDfFusenCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                          int16_t NDfFusenFlag, std::string_view NDfFusenString,
                                          std::string_view NDfProgramClass) {
  return Store([&] {
    // The note comes before the program class. Both are string views, so swapping them would
    // compile and store each text in the other's column.
    return MakeFusenUpdate(kNDfFusenColumns, NDfDkbn, NDfhID, NDfEda, NDfFusenFlag, NDfFusenString,
                           NDfProgramClass);
  });
}

// The four sticky-note methods differ in the column constant they pass; it has to fit the family
// whose header id is given, because the id is looked up in that family's line table.
HRESULT CSlipRegist::SetNJucFusenCondition(int16_t NJucDkbn, int32_t NJuchID, int16_t NJucEda,
                                           int16_t NJucFusenFlag, std::string_view NJucFusenString,
                                           std::string_view NJucProgramClass) {
  return Store([&] {
    return MakeFusenUpdate(kNJucFusenColumns, NJucDkbn, NJuchID, NJucEda, NJucFusenFlag,
                           NJucFusenString, NJucProgramClass);
  });
}

// The constant also hides that the estimate lines name their header id NMitdNMithID instead of
// following the pattern of the other families.
HRESULT CSlipRegist::SetNMitFusenCondition(int16_t NMitDkbn, int32_t NMithID, int16_t NMitEda,
                                           int16_t NMitFusenFlag, std::string_view NMitFusenString,
                                           std::string_view NMitProgramClass) {
  return Store([&] {
    return MakeFusenUpdate(kNMitFusenColumns, NMitDkbn, NMithID, NMitEda, NMitFusenFlag,
                           NMitFusenString, NMitProgramClass);
  });
}

HRESULT CSlipRegist::SetNSykFusenCondition(int16_t NSykDkbn, int32_t NSykhID, int16_t NSykEda,
                                           int16_t NSykFusenFlag, std::string_view NSykFusenString,
                                           std::string_view NSykProgramClass) {
  return Store([&] {
    return MakeFusenUpdate(kNSykFusenColumns, NSykDkbn, NSykhID, NSykEda, NSykFusenFlag,
                           NSykFusenString, NSykProgramClass);
  });
}

HRESULT CSlipRegist::SetNDfSumiFlgCondition(int16_t NDfDkbn, int32_t NDfhID, int16_t NDfEda,
                                            int16_t NDfSumiFlg, std::string_view NDfProgramClass) {
  return Store(
      [&] { return MakeNDfSumiFlgUpdate(NDfDkbn, NDfhID, NDfEda, NDfSumiFlg, NDfProgramClass); });
}

// The last two parameters are unnamed because they do not affect the statement. Calls that differ
// only in them produce the same text.
HRESULT CSlipRegist::SetNDfhRequestFlgCondition(int16_t NDfhDkbn, int32_t NDfhID,
                                                int16_t NDfhRequestFlg,
                                                std::string_view NDfhProgramClass,
                                                int16_t /*NDfhVenderType*/,
                                                std::string_view /*bstrIdentity*/) {
  return Store(
      [&] { return MakeNDfhRequestFlgUpdate(NDfhDkbn, NDfhID, NDfhRequestFlg, NDfhProgramClass); });
}

HRESULT CSlipRegist::SetPackageUpdateRequestFlgCondition(ado::Recordset* pCondition,
                                                         int16_t nRequestFlg,
                                                         std::string_view NDfhProgramClass,
                                                         int16_t /*NDfhVenderType*/,
                                                         std::string_view /*bstrIdentity*/) {
  // The rows are not named by a slip id: party, side and period come from the sh_ fields of the
  // recordset, and one statement can change many slips. Slips whose NDfhConditionClass is not 1
  // are left alone.
  return Store([&] {
    return MakePackageRequestFlgUpdate(Condition(pCondition), nRequestFlg, NDfhProgramClass);
  });
}

// ---- Last slips and slip numbers ----------------------------------------------------------------

HRESULT CSlipRegist::SetNDfLastSlipCondition(int16_t nDkbn, int32_t bOld) {
  // Only this last-slip method takes bOld, which it hands on as a number without turning it into a
  // bool.
  return Store([&] { return MakeNDfLastSlipQuery(nDkbn, bOld); });
}

HRESULT CSlipRegist::SetNJucLastSlipCondition(int16_t nDkbn) {
  return Store([&] { return MakeNJucLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNMitLastSlipCondition(int16_t nDkbn) {
  return Store([&] { return MakeNMitLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNAzuLastSlipCondition(int16_t nDkbn) {
  return Store([&] { return MakeNAzuLastSlipQuery(nDkbn); });
}

HRESULT CSlipRegist::SetNSykLastSlipCondition(int16_t nDkbn) {
  return Store([&] { return MakeNSykLastSlipQuery(nDkbn); });
}

// The lambda captures nothing, since this query has neither a kind nor any other input.
HRESULT CSlipRegist::SetHanTehaiLastSlipCondition() {
  return Store([] { return MakeHanTehaiLastSlipQuery(); });
}

// The slip number comes first and the kind second, the reverse of the usual order in this class.
// The number is 32 bits wide and the kind 16, so swapped arguments may be narrowed without an
// error.
HRESULT CSlipRegist::SetNDfNextUnusedDennoCondition(int32_t lDenno, int16_t nNDfDkbn,
                                                    int16_t nNDfhDenku) {
  return Store([&] { return MakeNDfNextUnusedDennoQuery(lDenno, nNDfDkbn, nNDfhDenku); });
}

// Has no counterpart to nNDfhDenku, so the number search for custody slips depends on the number
// and the kind alone.
HRESULT CSlipRegist::SetNAzuNextUnusedDennoCondition(int32_t lDenno, int16_t nNAzuDkbn) {
  return Store([&] { return MakeNAzuNextUnusedDennoQuery(lDenno, nNAzuDkbn); });
}

HRESULT CSlipRegist::SetNDfFirstSlipNoCondition(int16_t nKbn) {
  return Store([&] { return MakeNDfFirstSlipNoQuery(nKbn); });
}

HRESULT CSlipRegist::SetNDfUsedAccountSlipCondition(int16_t nKbn) {
  return Store([&] { return MakeNDfUsedAccountQuery(nKbn); });
}

// Adds a reference date to the question of SetNDfUsedAccountSlipCondition; the two use separate
// builder functions, so a rule common to both has to be changed twice.
HRESULT CSlipRegist::SetNDfUsedAccountSlipInPeriodCondition(int16_t nKbn, int32_t lStdDate) {
  return Store([&] { return MakeNDfUsedAccountInPeriodQuery(nKbn, lStdDate); });
}

// ---- Last prices --------------------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfLastPriceCondition(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                              int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID) {
  // The last two arguments are both 32-bit ids, first that of NDfhLink1OldID and then that of
  // NDfNSmsmOldID. The compiler cannot notice if they are exchanged.
  return Store(
      [&] { return MakeNDfLastPriceQuery(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID); });
}

// nType is accepted but has no effect; lCount is the only input this variant has beyond those of
// SetNDfLastPriceCondition.
HRESULT CSlipRegist::SetNDfLastPriceCondition2(int16_t nNDfDkbn, int16_t nNDfhDenku,
                                               int32_t lNDfhLink1OldID, int32_t lNDfNSmsmOldID,
                                               int16_t /*nType*/, int32_t lCount) {
  return Store([&] {
    return MakeNDfLastPriceQuery2(nNDfDkbn, nNDfhDenku, lNDfhLink1OldID, lNDfNSmsmOldID, lCount);
  });
}

// Leaves out nNDfhDenku, so this variant cannot tell slips apart by that value. nType is ignored
// here too.
HRESULT CSlipRegist::SetNDfLastPriceCondition3(int16_t nNDfDkbn, int32_t lNDfhLink1OldID,
                                               int32_t lNDfNSmsmOldID, int16_t /*nType*/,
                                               int32_t lCount) {
  return Store(
      [&] { return MakeNDfLastPriceQuery3(nNDfDkbn, lNDfhLink1OldID, lNDfNSmsmOldID, lCount); });
}

// ---- Check lists and deletion tables ------------------------------------------------------------

HRESULT CSlipRegist::SetNDfOneCheckListHeader(int16_t nNDfhDkbn, int32_t lNDfhID) {
  // The four check list headers each take the kind and the header id of a single slip, without a
  // recordset.
  return Store([&] { return MakeNDfOneCheckListHeader(nNDfhDkbn, lNDfhID); });
}

HRESULT CSlipRegist::SetNJucOneCheckListHeader(int16_t nNJuchDkbn, int32_t lNJuchID) {
  return Store([&] { return MakeNJucOneCheckListHeader(nNJuchDkbn, lNJuchID); });
}

HRESULT CSlipRegist::SetNMitOneCheckListHeader(int16_t nNMithDkbn, int32_t lNMithID) {
  return Store([&] { return MakeNMitOneCheckListHeader(nNMithDkbn, lNMithID); });
}

HRESULT CSlipRegist::SetNSykOneCheckListHeader(int16_t nNSykhDkbn, int32_t lNSykhID) {
  return Store([&] { return MakeNSykOneCheckListHeader(nNSykhDkbn, lNSykhID); });
}

// Unlike the check list headers above, the deletion tables take their selection from a recordset.
// Condition is called inside the lambda, and its result lives until the builder function has
// returned the text.
HRESULT CSlipRegist::SetNJucDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeNJucDeletionTable(Condition(pCondition), nDkbn); });
}

HRESULT CSlipRegist::SetNMitDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeNMitDeletionTable(Condition(pCondition), nDkbn); });
}

HRESULT CSlipRegist::SetNSykDeletionTableCondition(ado::Recordset* pCondition, int16_t nDkbn) {
  return Store([&] { return MakeNSykDeletionTable(Condition(pCondition), nDkbn); });
}

// ---- Archive and unsettled slip checks ----------------------------------------------------------

HRESULT CSlipRegist::IsTempNDfDenpExist(int32_t lMoveDate) {
  // Despite the form of the name, the return value does not say whether such slips exist. It is
  // the HRESULT of Store; the answer comes from running the stored query.
  return Store([&] { return MakeTempNDfDenpQuery(lMoveDate); });
}

// Likewise returns no count, only the HRESULT for having prepared the counting query.
HRESULT CSlipRegist::MityakuNDfDenpCount(int32_t lMoveDate) {
  return Store([&] { return MakeMityakuNDfDenpCountQuery(lMoveDate); });
}

// Here the kind comes before the recordset, while the deletion table and next/previous methods
// have it after.
HRESULT CSlipRegist::SetOldNDfErrorCountCondition(int16_t NSstDkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeOldNDfErrorCountQuery(NSstDkbn, Condition(pCondition)); });
}

// ---- Next and previous slips --------------------------------------------------------------------

HRESULT CSlipRegist::SetNDfNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                 int32_t bOld, int32_t bNext) {
  // bOld and bNext are adjacent and of the same type, so mind their order. With bOld 0 and bNext 1
  // the query looks in the current tables for the nearest higher NDfhOldID; with 1 and 0 it looks
  // in the old tables for the nearest lower one.
  return Store([&] { return MakeNDfNextPrevQuery(Condition(pCondition), nDkbn, bOld, bNext); });
}

// Takes the same arguments as the sales version, but finds only slips with NDfhHoho 1.
HRESULT CSlipRegist::SetHanKanseiNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                       int32_t bOld, int32_t bNext) {
  return Store(
      [&] { return MakeHanKanseiNextPrevQuery(Condition(pCondition), nDkbn, bOld, bNext); });
}

// There is no bOld from here on: the choice between current and old tables exists only for the two
// methods above.
HRESULT CSlipRegist::SetNAzuNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return Store([&] { return MakeNAzuNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
}

// The kind does more than filter: 80 brings in the customer conditions, 85 the supplier
// conditions, and with another kind any party fields in the recordset are ignored.
HRESULT CSlipRegist::SetNJucNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return Store([&] { return MakeNJucNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
}

// The customer conditions apply whatever kind is passed, as they do for shipments below.
HRESULT CSlipRegist::SetNMitNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return Store([&] { return MakeNMitNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
}

HRESULT CSlipRegist::SetNSykNextPrevSlipCondition(ado::Recordset* pCondition, int16_t nDkbn,
                                                  int32_t bNext) {
  return Store([&] { return MakeNSykNextPrevQuery(Condition(pCondition), nDkbn, bNext); });
}

// Takes no kind, because the arrangement query does not filter by one.
HRESULT CSlipRegist::SetHanTehaiNextPrevSlipCondition(ado::Recordset* pCondition, int32_t bNext) {
  return Store([&] { return MakeHanTehaiNextPrevQuery(Condition(pCondition), bNext); });
}

// ---- Stock, order availability and automatic making ---------------------------------------------

HRESULT CSlipRegist::SetNDfSimultaneousArrivalCondition(ado::Recordset* pCondition) {
  // This and the next three methods have no parameter besides the recordset, so whatever varies
  // between calls has to be in its fields.
  return Store([&] { return MakeSimultaneousArrivalQuery(Condition(pCondition)); });
}

HRESULT CSlipRegist::SetNDfBookStockCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeBookStockQuery(Condition(pCondition)); });
}

HRESULT CSlipRegist::SetNJucMortgageOrderCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeMortgageOrderQuery(Condition(pCondition)); });
}

HRESULT CSlipRegist::SetNJucInventorySupplementCondition(ado::Recordset* pCondition) {
  return Store([&] { return MakeInventorySupplementQuery(Condition(pCondition)); });
}

// The only method of this group with a kind, which stands before the recordset here and in the
// builder function.
HRESULT CSlipRegist::SetNDfAutoMakingCondition(int16_t nDkbn, ado::Recordset* pCondition) {
  return Store([&] { return MakeAutoMakingQuery(nDkbn, Condition(pCondition)); });
}

}  // namespace qgen

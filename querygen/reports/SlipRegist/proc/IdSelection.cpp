/*
 * Writes a head, appends the class, kind and id tests, and ends with the slip and line order.
 * Estimates, shipments and plain orders share one routine that takes its texts from a record.
 * Sales slips have their own builder, because their conditions need a WHERE and the statement is
 * wrapped in an archive union before it is sorted. Orders by arrangement have their own head and
 * fixed kind and share the id test and the order text.
 */
#include "querygen/reports/SlipRegist/proc/IdSelection.h"

#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

// All members are string views filled by position, so two swapped entries would still compile and
// show up only in the SQL. idField names the condition value to read, idColumn the database column
// it is compared with.
struct IdFamily {
  std::string_view head;
  std::string_view classColumn;
  std::string_view kindColumn;
  std::string_view idField;
  std::string_view idColumn;
  std::string_view order;
};

constexpr IdFamily kOrderIds{
    "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = NJucdNHedID "
    ") ",
    "NJuchConditionClass",
    "NJuchDkbn",
    "sh_njuchid",
    "NJuchID",
    "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda "};

constexpr IdFamily kEstimateIds{
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = NMitdNMithID "
    ") ",
    "NMithConditionClass",
    "NMithDkbn",
    "sh_nmithid",
    "NMithID",
    "ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda "};

constexpr IdFamily kShipmentIds{
    "SELECT NSYKH.*, NSYKD.*, CASE WHEN NSykdMkbn != 7 THEN NSykdEda ELSE 10000 - NSykdTaxRate END "
    "AS NSykdEdaEx, CASE WHEN LEN(NSykdTaxCode) = 2 THEN Right(NSykdTaxCode,1) ELSE '' END AS "
    "NSykdTaxCodeRight FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID ) ",
    "NSykhConditionClass",
    "NSykhDkbn",
    "sh_nsykhid",
    "NSykhID",
    "ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEdaEx, NSykdTaxCodeRight DESC "};

// An id of 0 adds no text, so a missing id widens the selection instead of emptying it. A caller
// that wants a single slip must make sure the field is set.
void AddIdCondition(CQCraftman& q, const ConditionReader& condition, std::string_view field,
                    std::string_view column) {
  if (condition.ReadConditionNumber(field) == 0)
    return;
  q.AddCompare(qgen::kConnectorAnd, qgen::kOpEqual, column, condition.ReadConditionNumber(field));
}

void BuildPlainIdSelection(const IdFamily& family, CQCraftman& q, int16_t kind,
                           const ConditionReader& condition) {
  // The head ends inside the ON clause of an inner join, where a further AND filters just as a
  // WHERE would; that is why the class test can begin with AND.
  q.Append(family.head);
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, family.classColumn, 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, family.kindColumn, kind);
  AddIdCondition(q, condition, family.idField, family.idColumn);
  q.Append(family.order);
}

}  // namespace

void BuildNDfIdSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  q.Append(NDfProcessHeadWithLineOrder());
  // This test is written for every kind and id, so it can open the WHERE and the later ones can
  // rely on AND.
  q.AddShortCompare(qgen::kConnectorWhere, qgen::kOpEqual, "NDfhConditionClass", 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, "NDfhDkbn", kind);
  if (kind == 70) {
    // A slip between two warehouses is read by its issuing lines.
    q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NDfDkbn", 71);
  }
  AddIdCondition(q, condition, "sh_ndfhid", "NDfhID");
  // The union is made after the last condition, so that both halves carry the same tests, and
  // before ORDER BY, which may stand only once, behind the whole union.
  WrapArchiveUnion(q);
  q.Append("ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEdaEx, NDfTaxCodeRight DESC");
}

void BuildNJucIdSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildPlainIdSelection(kOrderIds, q, kind, condition);
}

// The orders are reached through NJuchNMithID, which here holds the id of the arrangement slip.
// The value of sh_njuchid is therefore compared with HanTehaiID, and one id can return several
// orders.
void BuildNJucIdSelectionByArrangement(CQCraftman& q, int16_t /*kind*/,
                                       const ConditionReader& condition) {
  q.Append(
      "SELECT NJUCH.*, NJUCD.* FROM HanTehai INNER JOIN NJuch NJUCH ON  ( HanTehaiID = "
      "NJuchNMithID AND NJuchDenno > 0 ) INNER JOIN NJucd NJUCD ON  ( NJuchID = NJucdNHedID ) ");
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NJuchConditionClass", 1);
  // Arrangement purchase orders are stored as kind 85.
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, "NJuchDkbn", 85);
  AddIdCondition(q, condition, "sh_njuchid", "HanTehaiID");
  q.Append(kOrderIds.order);
}

void BuildNMitIdSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildPlainIdSelection(kEstimateIds, q, kind, condition);
}

void BuildNSykIdSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildPlainIdSelection(kShipmentIds, q, kind, condition);
}

}  // namespace qproc

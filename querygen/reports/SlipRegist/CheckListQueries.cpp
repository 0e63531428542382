/*
 * Builds two sorts of slip statement: the head row of one slip, found by kind and id, and the list
 * of slips that a deletion run works through. Order, shipment and estimate slips share one path
 * for the head row, while sales slips add a completion flag and the archive tables. The deletion
 * lists start with the same steps, and only the shipment list puts a condition of its own between
 * the number range and the ordering. No state is kept between calls.
 */
#include "querygen/reports/SlipRegist/CheckListQueries.h"

#include <string_view>

#include "querygen/builder/ArchiveUnion.h"
#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/CheckListHeads.h"

namespace qgen {

namespace {

// `select` has to come without a WHERE, since the kind condition opens it and the id condition
// follows with AND.
std::string OneCheckListHeader(std::string_view select, std::string_view kindColumn,
                               std::string_view idColumn, int16_t kind, int32_t id) {
  CQCraftman q;
  q.Append(select);
  q.AddShortCompare(kConnectorWhere, kOpEqual, kindColumn, kind);
  q.AddCompare(kConnectorAnd, kOpEqual, idColumn, id);
  return q.GetText();
}

// The slips of a deletion run: `select` up to its date bound, formatted with the kind and the
// cut-off date (cutOffField), then the slip-number range, sh_denpend read before sh_denpstart.
void StartDeletionTable(CQCraftman& q, const ConditionReader& condition,
                        std::string_view cutOffField, FormatString<int16_t, int32_t> select,
                        int16_t kind, std::string_view numberColumn) {
  // The cut-off date is read ahead of the number range because it is formatted into `select`,
  // whose %d takes the kind and whose %ld takes the date.
  const int32_t cutOff = condition.ReadConditionNumber(cutOffField);
  // No connector is asked for, because `select` already carries its WHERE; the number range then
  // continues that condition with AND.
  q.AddConditionFormat<int16_t, int32_t>(kConnectorNone, select, kind, cutOff);
  const int32_t to = condition.ReadConditionNumber("sh_denpend");
  const int32_t from = condition.ReadConditionNumber("sh_denpstart");
  // AddRange takes from before to, the reverse of the reading order. Both are int32_t, so a swap
  // would compile and turn the range round.
  q.AddRange(kConnectorAnd, numberColumn, from, to);
}

// A deletion run's slips with no condition of their own, in `orderBy`'s order.
std::string DeletionTable(const ConditionReader& condition, std::string_view cutOffField,
                          FormatString<int16_t, int32_t> select, int16_t kind,
                          std::string_view numberColumn, std::string_view orderBy) {
  CQCraftman q;
  StartDeletionTable(q, condition, cutOffField, select, kind, numberColumn);
  // The ordering closes the statement, so a list that needs a further condition cannot be built
  // through this function.
  q.Append(orderBy);
  return q.GetText();
}

}  // namespace

std::string MakeNDfOneCheckListHeader(int16_t kind, int32_t id) {
  // Kind 95 is not looked up under its own number: 95 gives NDfhDkbn = 10 with NDfhHoho = 1, while
  // 10 gives NDfhDkbn = 10 with NDfhHoho = 0, so the two never find the same slip.
  const bool completion = kind == 95;
  CQCraftman q;
  q.Append(qproc::kNDfCheckListHead);
  q.AddShortCompare(kConnectorWhere, kOpEqual, "NDfhDkbn", completion ? int16_t{10} : kind);
  q.AddShortCompare(kConnectorAnd, kOpEqual, "NDfhHoho", completion ? int16_t{1} : int16_t{0});
  q.AddCompare(kConnectorAnd, kOpEqual, "NDfhID", id);
  // Wrapped last, so that the text handed over already holds all three conditions.
  WrapArchiveUnion(q);
  return q.GetText();
}

std::string MakeNJucOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(qproc::kNJucCheckListHead, "NJuchDkbn", "NJuchID", kind, id);
}

std::string MakeNSykOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(qproc::kNSykCheckListHead, "NSykhDkbn", "NSykhID", kind, id);
}

std::string MakeNMitOneCheckListHeader(int16_t kind, int32_t id) {
  return OneCheckListHeader(qproc::kNMitCheckListHead, "NMithDkbn", "NMithID", kind, id);
}

std::string MakeNJucDeletionTable(const ConditionReader& condition, int16_t kind) {
  return DeletionTable(condition, "sh_orderbefore",
                       "SELECT NJuchID, NJuchKamoku, NJuchNMithID, NJuchLink1OldID, NJuchCloseDate "
                       "FROM NJuch WHERE ( NJuchDkbn = %d ) AND ( NJuchYmd1 <= %ld ) ",
                       kind, "NJuchDenno", "ORDER BY NJuchID ");
}

std::string MakeNMitDeletionTable(const ConditionReader& condition, int16_t kind) {
  return DeletionTable(
      condition, "sh_estimatebefore",
      "SELECT NMithID FROM NMith WHERE ( NMithDkbn = %d ) AND ( NMithYmd1 <= %ld ) ", kind,
      "NMithDenno", "ORDER BY NMithID ");
}

std::string MakeNSykDeletionTable(const ConditionReader& condition, int16_t kind) {
  // Uses StartDeletionTable directly, because the extra condition must stand after the number
  // range and before ORDER BY.
  CQCraftman q;
  StartDeletionTable(q, condition, "sh_shipmentbefore",
                     "SELECT NSykhID, NSykhNMithID, NSykhDenpEndDateFlg, NSykhNJuchID, "
                     "NSykhCloseUserID FROM NSykh WHERE ( NSykhDkbn = %d ) AND ( NSykhYmd1 <= "
                     "%ld ) ",
                     kind, "NSykhDenno");
  // Kind 25 may keep only the slips not finished yet; the switches are read only for it, and the
  // second only when the first is 0.
  if (kind == 25 && condition.ReadConditionNumber("sh_closeddenp") == 0 &&
      condition.ReadConditionNumber("sh_shipmentdenp") == 0) {
    // With either switch other than 0 this piece is left out, and finished slips of kind 25 stay
    // in the list too.
    q.Append("AND ( NSykhDenpEndDateFlg = '0' ) ");
  }
  q.Append("ORDER BY NSykhID ");
  return q.GetText();
}

}  // namespace qgen

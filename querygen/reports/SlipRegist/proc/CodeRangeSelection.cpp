/*
 * Builds the SELECT text that picks slip lines by date, number, department, staff, product and
 * party ranges, for four slip families. Each public function hands its constant family record to
 * one shared routine, which writes head, slip conditions, master joins, code conditions, closing
 * and sort in that order. The record supplies the column names and, through three function
 * pointers, whatever depends on the slip kind. The text grows in the caller's CQCraftman, and the
 * slip conditions go on from the ON clause of the head instead of opening a WHERE.
 */
#include "querygen/reports/SlipRegist/proc/CodeRangeSelection.h"

#include <string>
#include <string_view>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/QCraftman.h"
#include "querygen/reports/SlipRegist/proc/CodeRanges.h"
#include "querygen/reports/SlipRegist/proc/ProcConditionBlocks.h"
#include "querygen/reports/SlipRegist/proc/SalesProcessColumns.h"

namespace qproc {
namespace {

// Decides what is done to the statement before the sort is added. kArchiveUnion also makes the
// builder take its head from NDfProcessHead().
enum class Closing { kArchiveUnion, kEnclose, kNone };

struct CodeRangeFamily {
  // Ignored for a family whose closing is kArchiveUnion, which is why kSales leaves it blank.
  std::string_view head;
  std::string_view headerAlias;
  std::string_view detailAlias;
  std::string_view classColumn;
  std::string_view kindColumn;
  std::string_view dateColumn;
  std::string_view numberColumn;
  std::string_view departmentColumn;
  std::string_view staffColumn;
  std::string_view productColumn;
  std::string_view partyColumn;
  Closing closing;
  std::string_view order;
  // The party master of a slip kind (null: none), and whether the kind joins and tests products.
  const CodeRange* (*party)(int16_t kind);
  // Kept apart from productCondition because a kind may join products without testing them. The
  // reverse must not occur: the test would name a master that is not in the statement.
  bool (*productJoin)(int16_t kind);
  bool (*productCondition)(int16_t kind);
};

// NDfhLink1OldID is matched to the customer master for some kinds and to the supplier master for
// others, so the kind has to settle which one. Kind 70 gets null, and with it neither a party join
// nor a party test.
const CodeRange* SalesParty(int16_t kind) {
  switch (kind) {
    case 30:
    case 50:
    case 60:
      return &kCustomerCodes;
    case 10:
    case 20:
      return &kSupplierCodes;
    default:
      return nullptr;
  }
}

bool SalesProductJoin(int16_t kind) {
  return kind == 10 || kind == 30 || kind == 50 || kind == 70;
}

// Lines of a slip between two warehouses are joined to their product but not tested on it.
bool SalesProductCondition(int16_t kind) {
  return kind == 10 || kind == 30 || kind == 50;
}

// A kind other than 80 and 85, such as 86, has no party range but still gets the product join and
// test, because this family uses EveryKind for both.
const CodeRange* OrderParty(int16_t kind) {
  if (kind == 80)
    return &kCustomerCodes;
  if (kind == 85)
    return &kSupplierCodes;
  return nullptr;
}

const CodeRange* CustomerParty(int16_t /*kind*/) {
  return &kCustomerCodes;
}

bool EveryKind(int16_t /*kind*/) {
  return true;
}

constexpr CodeRangeFamily kSales{std::string_view(),
                                 "NDFH",
                                 "NDF",
                                 "NDfhConditionClass",
                                 "NDfhDkbn",
                                 "NDfhYmd1",
                                 "NDfhDenno",
                                 "NDfhBmnOldID",
                                 "NDfhTanOldID",
                                 "NDfNSmsmOldID",
                                 "NDfhLink1OldID",
                                 Closing::kArchiveUnion,
                                 "ORDER BY NDfhYmd1, NDfhDenno, NDfhOldID, NDfEda ",
                                 SalesParty,
                                 SalesProductJoin,
                                 SalesProductCondition};

constexpr CodeRangeFamily kOrderRanges{
    "SELECT NJUCH.*, NJUCD.* FROM NJuch NJUCH INNER JOIN NJucd NJUCD ON  ( NJuchID = NJucdNHedID "
    ") ",
    "NJUCH",
    "NJUCD",
    "NJuchConditionClass",
    "NJuchDkbn",
    "NJuchYmd1",
    "NJuchDenno",
    "NJuchBmnOldID",
    "NJuchTanOldID",
    "NJucdNSmsmOldID",
    "NJuchLink1OldID",
    Closing::kEnclose,
    "ORDER BY NJuchYmd1, NJuchDenno, NJuchID, NJucdEda ",
    OrderParty,
    EveryKind,
    EveryKind};

constexpr CodeRangeFamily kEstimateRanges{
    "SELECT NMITH.*, NMITD.* FROM NMith NMITH INNER JOIN NMitd NMITD ON  ( NMithID = NMitdNMithID "
    ") ",
    "NMITH",
    "NMITD",
    "NMithConditionClass",
    "NMithDkbn",
    "NMithYmd1",
    "NMithDenno",
    "NMithBmnOldID",
    "NMithTanOldID",
    "NMitdNSmsmOldID",
    "NMithNTmsmOldID",
    Closing::kEnclose,
    "ORDER BY NMithYmd1, NMithDenno, NMithID, NMitdEda ",
    CustomerParty,
    EveryKind,
    EveryKind};

constexpr CodeRangeFamily kShipmentRanges{
    "SELECT NSYKH.*, NSYKD.* FROM NSykh NSYKH INNER JOIN NSykd NSYKD ON  ( NSykhID = NSykdNHedID "
    ") ",
    "NSYKH",
    "NSYKD",
    "NSykhConditionClass",
    "NSykhDkbn",
    "NSykhYmd1",
    "NSykhDenno",
    "NSykhBmnOldID",
    "NSykhTanOldID",
    "NSykdNSmsmOldID",
    "NSykhLink1OldID",
    Closing::kNone,
    "ORDER BY NSykhYmd1, NSykhDenno, NSykhID, NSykdEda ",
    CustomerParty,
    EveryKind,
    EveryKind};

void BuildCodeRangeSelection(const CodeRangeFamily& family, CQCraftman& q, int16_t kind,
                             const ConditionReader& condition) {
  // Set before the joins below, as the masters are dated by it. The slip date is passed with its
  // header alias so that each slip's own date can serve when sh_enddate is 0.
  ApplyReferenceDate(q, condition, "sh_enddate",
                     CQCraftman::QualifyColumn(family.headerAlias, family.dateColumn));
  q.Append(family.closing == Closing::kArchiveUnion ? NDfProcessHead() : family.head);
  // These conditions extend the ON clause that ends the head. A WHERE opened here would break the
  // statement, because the master joins are still to come.
  q.AddShortCompare(qgen::kConnectorAnd, qgen::kOpEqual, family.classColumn, 1);
  AddSlipKindMatch(q, qgen::kConnectorAnd, family.kindColumn, kind);
  AddSlipDateRange(q, condition, qgen::kConnectorAnd, family.dateColumn, "sh_startdate",
                   "sh_enddate");
  AddSlipNumberRange(q, condition, family.numberColumn);

  // In the sales family, for example, kind 60 gets customers but no products, kind 20 suppliers
  // but no products, and kind 10 both suppliers and products.
  const CodeRange* party = family.party(kind);
  const bool productJoin = family.productJoin(kind);
  const bool productCondition = family.productCondition(kind);
  AddCodeRangeJoin(q, condition, kDepartmentCodes, family.headerAlias, family.departmentColumn);
  AddCodeRangeJoin(q, condition, kStaffCodes, family.headerAlias, family.staffColumn);
  if (productJoin)
    AddCodeRangeJoin(q, condition, kProductCodes, family.detailAlias, family.productColumn);
  if (party != nullptr)
    AddCodeRangeJoin(q, condition, *party, family.headerAlias, family.partyColumn);

  // The code conditions follow all the joins and repeat the guards used there, so that none names
  // a master that was not joined.
  if (party != nullptr)
    AddCodeRangeCondition(q, condition, *party);
  if (productCondition)
    AddCodeRangeCondition(q, condition, kProductCodes);
  AddCodeRangeCondition(q, condition, kStaffCodes);
  AddCodeRangeCondition(q, condition, kDepartmentCodes);

  switch (family.closing) {
    case Closing::kArchiveUnion:
      WrapArchiveUnion(q);
      break;
    case Closing::kEnclose: {
      // The text is copied first because Init clears it before it is written back between
      // brackets. The sort is added later and so stands outside them: ( SELECT ... ) ORDER BY ...
      const std::string statement = q.GetText();
      q.Init();
      q.Append("( ");
      q.Append(statement);
      q.Append(") ");
      break;
    }
    case Closing::kNone:
      break;
  }
  q.Append(family.order);
}

}  // namespace

void BuildNDfCodeRangeSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildCodeRangeSelection(kSales, q, kind, condition);
}

void BuildNJucCodeRangeSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildCodeRangeSelection(kOrderRanges, q, kind, condition);
}

void BuildNMitCodeRangeSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildCodeRangeSelection(kEstimateRanges, q, kind, condition);
}

void BuildNSykCodeRangeSelection(CQCraftman& q, int16_t kind, const ConditionReader& condition) {
  BuildCodeRangeSelection(kShipmentRanges, q, kind, condition);
}

}  // namespace qproc

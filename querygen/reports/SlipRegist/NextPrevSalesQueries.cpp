/*
 * Builds the statements that find the slip before or after the current one for sales, completion
 * and custody slips. The two sales-type functions share a start step, which prepares the builder
 * up to the select list, and a condition step; each then adds its own joins, the conditions that
 * use them and the ordering. The custody function follows the same sequence on another builder,
 * but picks its joins by number according to which condition fields are filled. Every call works
 * on a local builder and returns its text.
 */
#include "querygen/reports/SlipRegist/NextPrevSalesQueries.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/ConditionSwitches.h"
#include "querygen/builder/NAzuQCraftman.h"
#include "querygen/builder/NDfQCraftman.h"
#include "querygen/reports/SlipRegist/NextPrevBlocks.h"

namespace qgen {

namespace {

constexpr int16_t kProductJoin = 39;

// Steps 1 to 7 shared by sales and completion slips: each master joined at the slip's own date.
void StartSalesQuery(CNDfQCraftman& q, const ConditionReader& condition, int16_t kind,
                     int32_t old) {
  q.SetStdDateColumn("HEAD.NDfhYmd1");
  // The catalogue takes the reference date when it is built, so it comes after it.
  q.BuildJoinCatalogue();
  q.AddSlipKind(kind);
  // Has to precede BuildSelectFromTables, since the switch decides whether the current or the old
  // tables are written there.
  q.SetUseOldTables(old);
  const std::vector<int16_t> classes = ReadConditionClasses(condition, "NDfhConditionClass");
  q.BuildSelectFromTables("TOP 1 NDfhOldID AS NDfhOldID ", classes);
}

// Adds the conditions that need no product, party or warehouse join from the callers. The builder
// must already have been through StartSalesQuery.
void AddSalesStepConditions(CNDfQCraftman& q, const ConditionReader& condition, int32_t next,
                            bool arrival) {
  // Steps on NDfhOldID for current and old tables alike, the same column that StartSalesQuery
  // selects and the callers sort by.
  NextPrevKeyStep(q, condition, "NDfhOldID", "NDfhOldID", next);
  NextPrevSlipClassFilter(q, condition);
  NextPrevSlipDateRange(q, condition, "NDfhYmd1", "NDfhYmd1T", "NDfhYmd1F");
  NextPrevSlipNumberRange(q, condition, "NDfhDenno", "NDfhDennoT", "NDfhDennoF");
  NextPrevLineTextMatch(q, condition, "NDfMei");
  NextPrevInputDateRange(q, condition, "NDfhInputDate", "NDfhInputDateT", "NDfhInputDateF");
  NextPrevInputUserMatch(q, condition, "NDfhInputUserID");
  if (arrival)
    NextPrevArrivalFilter(q, condition);
  NextPrevApprovalFilter(q, condition, "NDfhCheckDate", "NDfhApprovalType");
}

// Asked once for the join and once for the condition, so a kind added here gets both and neither
// is left without the other.
bool HasProductCode(int16_t kind) {
  return kind == 10 || kind == 30 || kind == 50 || kind == 70;
}

}  // namespace

std::string MakeNDfNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t old,
                                 int32_t next) {
  CNDfQCraftman q;
  StartSalesQuery(q, condition, kind, old);
  AddSalesStepConditions(q, condition, next, kind == 50);

  const bool supplier = kind == 10 || kind == 20;
  const bool customer = kind == 30 || kind == 50 || kind == 60;
  // For a kind that is neither supplier nor customer, such as 70, this falls to kCustomer but is
  // not used, because each party call is guarded by the two flags.
  const PartySide side = supplier ? PartySide::kSupplier : PartySide::kCustomer;
  // Product and party are independent choices. Kind 20 has a party but no product code, kind 70
  // has product and warehouse but no party, and kind 10 has product and party.
  if (HasProductCode(kind))
    NextPrevProductCodeJoin(q, condition, kProductJoin);
  if (supplier || customer) {
    NextPrevPartyCodeJoin(q, condition, side);
    NextPrevPartyNameJoin(q, condition, side, "NdfhTmei");
  } else if (kind == 70) {
    NextPrevWarehouseRangesJoin(q, condition);
  }

  // Repeats the branches of the join block above; a change to one has to be made in the other.
  if (supplier || customer) {
    NextPrevPartyCodeCondition(q, condition, side);
    NextPrevPartyNameCondition(q, condition, side, "NdfhTmei");
  } else if (kind == 70) {
    NextPrevWarehouseRangesCondition(q, condition);
  }
  if (HasProductCode(kind))
    NextPrevProductCodeCondition(q, condition, "DITL_NSMSM_SCD", "NSmsmScd");

  NextPrevOrdering(q, "NDfhOldID", next);
  return q.GetText();
}

std::string MakeHanKanseiNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t old,
                                       int32_t next) {
  CNDfQCraftman q;
  StartSalesQuery(q, condition, kind, old);
  // This is the only condition that the plain sales query does not have, and it applies to every
  // kind.
  q.AddQualifiedShortCompare(kConnectorAnd, kOpEqual, "HEAD", "NDfhHoho", 1);
  // The arrival filter stays off even for kind 50, where MakeNDfNextPrevQuery turns it on.
  AddSalesStepConditions(q, condition, next, false);
  // Another kind gets the common conditions alone, and its product and party fields are not used
  // here.
  if (kind == 10) {
    NextPrevProductCodeJoin(q, condition, kProductJoin);
    NextPrevPartyCodeJoin(q, condition, PartySide::kSupplier);
    NextPrevPartyNameJoin(q, condition, PartySide::kSupplier, "NdfhTmei");
    NextPrevPartyCodeCondition(q, condition, PartySide::kSupplier);
    NextPrevPartyNameCondition(q, condition, PartySide::kSupplier, "NdfhTmei");
    NextPrevProductCodeCondition(q, condition, "DITL_NSMSM_SCD", "NSmsmScd");
  }
  NextPrevOrdering(q, "NDfhOldID", next);
  return q.GetText();
}

std::string MakeNAzuNextPrevQuery(const ConditionReader& condition, int16_t kind, int32_t next) {
  CNAzuQCraftman q;
  q.SetStdDateColumn("HEAD.NAzuhNew");
  q.BuildJoinCatalogue();
  q.AddSlipKind(kind);
  // No condition classes are passed, unlike in the sales queries.
  q.BuildSelectFrom("TOP 1 NAzuhID AS NAzuhID ");

  NextPrevKeyStep(q, condition, "NAzuhID", "NAzuhID", next);
  NextPrevSlipNumberRange(q, condition, "NAzuhDenno", "NAzuhDennoT", "NAzuhDennoF");
  NextPrevInputDateRange(q, condition, "NAzuhInputDate", "NAzuhInputDateT", "NAzuhInputDateF");
  NextPrevInputUserMatch(q, condition, "NAzuhInputUserID");

  // Custody slips carry warehouse and product in the header; each field is read again for its
  // condition.
  {
    // One filled bound is enough to need the warehouse table; the join is left out only when both
    // are blank.
    auto [from, to] = condition.ReadConditionTextRange("NAzuhSoukoF", "NAzuhSoukoT");
    if (CQCraftman::AreBothBlank(&to, &from) == 0)
      q.UseJoin(60);
  }
  // Requests the listed joins when the field is filled. If a code and its name are both filled, 51
  // or 0 is requested twice, so UseJoin has to accept repeats.
  const auto useUnlessBlank = [&](std::string_view field, std::initializer_list<int16_t> joins) {
    std::string text = condition.ReadConditionText(field);
    if (CQCraftman::IsBlankText(&text) != 0)
      return;
    for (const int16_t join : joins)
      q.UseJoin(join);
  };
  useUnlessBlank("NAzuhNSmsmScd", {51});
  // A name needs the join of the code as well as two more, because the name is reached by way of
  // the master row.
  useUnlessBlank("NAzuhNSmsmMei", {51, 52, 53});
  useUnlessBlank("NAzuhNTmsmTcd", {0});
  useUnlessBlank("NAzuhNTmsmTmei", {0, 1, 2});

  {
    auto [from, to] = condition.ReadConditionTextRange("NAzuhSoukoF", "NAzuhSoukoT");
    // No blank test is made at this point; what an empty range contributes is left to
    // MakeTextRange and AppendCondition.
    q.AppendCondition(1, CQCraftman::MakeTextRange("HEAD_NEMS_SOKO.NEmsCode", from, to));
  }
  const auto appendText = [&](std::string_view field, int32_t op, std::string_view column) {
    std::string text = condition.ReadConditionText(field);
    q.AppendCondition(1, CQCraftman::MakeTextCompare(op, column, text));
  };
  // Codes have to match exactly, while the two names match on a part of the text. Each alias must
  // come from a join requested above.
  appendText("NAzuhNSmsmScd", kOpEqual, "HEAD_NSMSM_SCD.NSmsmScd");
  appendText("NAzuhNSmsmMei", kOpContains, "HEAD_NSMSM_HOJO2_OBJECT_MEI.ObjectName1");
  appendText("NAzuhNTmsmTcd", kOpEqual, "HEAD_NTMSM_TCD.NTmsmTcd");
  appendText("NAzuhNTmsmTmei", kOpContains, "HEAD_NTMSM_HOJO1_MATCH_TMEI.MatchPersonLastName");

  NextPrevOrdering(q, "NAzuhID", next);
  return q.GetText();
}

}  // namespace qgen

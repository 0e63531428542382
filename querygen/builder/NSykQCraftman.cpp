/*
 * Supplies the shipment columns to the slip machinery of CSlipQCraftman. The constructor hands
 * over the slip family and its key column overrides, BuildJoinCatalogue names the link columns,
 * and BuildSelectFrom writes the opening of a statement.
 */
#include "querygen/builder/NSykQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kShipmentOverrides[] = {
    {14, "DITL", "NSykdBiko", true},   {19, "HEAD", "NSykhYmd1", true},
    {27, "HEAD", "NSykhTekmei", true}, {47, "DITL", "NSykdPj1ID", false},
    {48, "DITL", "NSykdPj2ID", false}, {49, "DITL", "NSykdPj3ID", false},
};

}  // namespace

CNSykQCraftman::CNSykQCraftman() : CSlipQCraftman(kFamilyShipment, kShipmentOverrides) {}

CNSykQCraftman::~CNSykQCraftman() = default;

void CNSykQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // Each project has a single column that serves as its link and as its code, so both project
  // lists name the same columns.
  FillFamilyEntries({.customer = "NSykhLink1OldID",
                     .employee = "NSykhTanOldID",
                     .department = "NSykhBmnOldID",
                     .consignee = "NSykhCykOldID",
                     .product = "NSykdNSmsmOldID",
                     .warehouse = "NSykdNEmsSoOldID",
                     .projects = {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"},
                     .projectCodes = {"NSykdPj1ID", "NSykdPj2ID", "NSykdPj3ID"}});
}

const std::string& CNSykQCraftman::BuildSelectFrom(std::string_view selectList,
                                                   const std::vector<int16_t>& conditionClasses) {
  // StartSelect has to come first: the calls after it continue the statement it begins, in the
  // order of the SQL clauses.
  StartSelect(selectList);
  AppendHeadDetailFrom("NSykh", "NSykd", "NSykhID", "NSykdNHedID");
  AppendConditionClasses("NSykdConditionClass", "NSykhConditionClass", conditionClasses);
  AppendSlipKindLists("NsykdDkbn", "NSykhDkbn");
  return GetText();
}

}  // namespace qgen

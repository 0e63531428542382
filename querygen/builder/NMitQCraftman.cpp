/*
 * Adapts the shared slip builder to estimates, with one statement over header and detail lines and
 * another over headers alone. Both return the builder's own query text, which the next statement
 * started on the object replaces.
 */
#include "querygen/builder/NMitQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kEstimateOverrides[] = {
    {14, "DITL", "NMitdBiko", true},    {42, "HEAD", "NMithYmd1", true},
    {43, "HEAD", "NMithTekmei6", true}, {47, "DITL", "NMitdPj1ID", false},
    {48, "DITL", "NMitdPj2ID", false},  {49, "DITL", "NMitdPj3ID", false},
};

}  // namespace

CNMitQCraftman::CNMitQCraftman() : CSlipQCraftman(kFamilyEstimate, kEstimateOverrides) {}

CNMitQCraftman::~CNMitQCraftman() = default;

void CNMitQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  FillFamilyEntries({.customer = "NMithNTmsmOldID",
                     .employee = "NMithTanOldID",
                     .department = "NMithBmnOldID",
                     .product = "NMitdNSmsmOldID",
                     .warehouse = "NMitdNEmsSoOldID",
                     .projects = {"NMitdPj1ID", "NMitdPj2ID", "NMitdPj3ID"},
                     .projectCodes = {"NMitdPj1ID", "NMitdPj2ID", "NMitdPj3ID"}});
}

const std::string& CNMitQCraftman::BuildSelectFrom(std::string_view selectList,
                                                   const std::vector<int16_t>& conditionClasses) {
  StartSelect(selectList);
  AppendHeadDetailFrom("NMith", "NMitd", "NMithID", "NMitdNMithID");
  AppendConditionClasses("NMitdConditionClass", "NMithConditionClass", conditionClasses);
  AppendSlipKindLists("NMitdDkbn", "NMithDkbn");
  return GetText();
}

// The text is replaced directly instead of through StartSelect, so the used joins and the WHERE
// flag are reset by hand; otherwise marks from the previous statement would carry over. With no
// DITL in this statement, columns and joins that name that alias cannot be used.
const std::string& CNMitQCraftman::BuildSelectHead(std::string_view selectList) {
  ResetUsedJoins();
  ResetWhereFlag();
  ReplaceText(Format("SELECT %s FROM %s %s ", selectList, "NMith", "HEAD"));
  return GetText();
}

}  // namespace qgen

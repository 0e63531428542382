/*
 * Adapts the shared slip builder to custody slips by giving it their column names and the shape of
 * their FROM clause.
 */
#include "querygen/builder/NAzuQCraftman.h"

namespace qgen {
namespace {

constexpr KeyColumnOverride kCustodyOverrides[] = {
    {47, "DITL", "NAzudPj1ID", false},
    {48, "DITL", "NAzudPj2ID", false},
    {49, "DITL", "NAzudPj3ID", false},
};

}  // namespace

CNAzuQCraftman::CNAzuQCraftman() : CSlipQCraftman(kFamilyCustody, kCustodyOverrides) {}

CNAzuQCraftman::~CNAzuQCraftman() = default;

void CNAzuQCraftman::BuildJoinCatalogue() {
  CSlipQCraftman::BuildJoinCatalogue();
  // Only the customer and the project code columns are handed over; the remaining fields keep
  // their default values.
  FillFamilyEntries(
      {.customer = "NAzuhNTmsmOldID", .projectCodes = {"NAzudPj1ID", "NAzudPj2ID", "NAzudPj3ID"}});
}

const std::string& CNAzuQCraftman::BuildSelectFrom(std::string_view selectList) {
  StartSelect(selectList);
  AppendHeadDetailFrom("NAzuh", "NAzud", "NAzuhID", "NAzudNAzuhID");
  AppendSlipKindLists("NAzudDkbn", "NAzuhDkbn");
  return GetText();
}

}  // namespace qgen

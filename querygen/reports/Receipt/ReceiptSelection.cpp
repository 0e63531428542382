#include "querygen/reports/Receipt/ReceiptSelection.h"

#include "querygen/builder/ConditionReader.h"
#include "querygen/builder/SlipQCraftman.h"

namespace qgen {
namespace {

struct RangeFields {
  const char* kind;
  const char* from;
  const char* to;
};

constexpr RangeFields kRanges[] = {
    {"sh_koumoku1_type", "sh_hani1from_type", "sh_hani1to_type"},
    {"sh_koumoku2_type", "sh_hani2from_type", "sh_hani2to_type"},
    {"sh_koumoku3_type", "sh_hani3from_type", "sh_hani3to_type"},
};

}  // namespace

Key1Columns ReadKey1Columns(const CSlipQCraftman& builder, const ConditionReader& condition) {
  const int16_t kind = condition.ReadConditionLowShort("sh_goto_type");
  return Key1Columns{builder.GetOldIdColumn(kind), builder.GetIdColumn(kind),
                     builder.GetCodeColumn(kind)};
}

void AddReceiptKeyJoins(CSlipQCraftman& branch, const ConditionReader& condition) {
  for (const char* field :
       {"sh_goto_type", "sh_koumoku1_type", "sh_koumoku2_type", "sh_koumoku3_type"}) {
    const int16_t kind = condition.ReadConditionLowShort(field);
    if (kind != key::kProduct)
      branch.AddKeyJoins(kind);
  }
}

void AddReceiptSelection(CSlipQCraftman& branch, const ConditionReader& condition,
                         std::string_view warehouseOldId, std::string_view productOldId) {
  if (condition.ReadConditionNumber("sh_selectcreatemode") == 0) {
    branch.AppendCondition(1,
                           CQCraftman::MakeCompare(kOpEqual, warehouseOldId,
                                                   condition.ReadConditionNumber("sh_soukooldid")));
    branch.AppendCondition(
        1, CQCraftman::MakeCompare(kOpEqual, productOldId,
                                   condition.ReadConditionNumber("sh_shohinoldid")));
    return;
  }
  for (const RangeFields& range : kRanges) {
    const std::string column = branch.GetCodeColumn(condition.ReadConditionLowShort(range.kind));
    std::string to = condition.ReadConditionText(range.to);
    std::string from = condition.ReadConditionText(range.from);
    branch.AppendCondition(1, CQCraftman::MakeTextRange(column, from, to));
  }
}

}  // namespace qgen

#include "server/statement/print/PageLayouts.h"

#include <string>
#include <vector>

#include "platform/schema/EmptyLayouts.h"
#include "schemagen/columns/layouts.h"
#include "server/framework/ComFailure.h"

namespace nsst {
namespace {

std::string_view NameOf(PageLayout layout) {
  switch (layout) {
    case PageLayout::Header:
      return "PrBodyCount";
    case PageLayout::Body:
      return "PrLockFlg";
    case PageLayout::FormHeader:
      return "PrFormHeader";
    case PageLayout::FormBody:
      return "PrFormBody";
  }
  return "PrLockFlg";
}

// The page body's field names after PrLockFlg, its first, read once from the layout.
class StatementFields {
 public:
  StatementFields() {
    const ado::RecordsetPtr body = MakePageLayout(PageLayout::Body);
    for (int32_t i = 1; i < body->FieldCount(); ++i)
      names_.push_back(body->Field(i).name);
    // The views are taken once names_ is complete, so none is left dangling by its growth.
    views_.assign(names_.begin(), names_.end());
  }

  std::span<const std::string_view> views() const { return views_; }

 private:
  std::vector<std::string> names_;
  std::vector<std::string_view> views_;
};

}  // namespace

ado::RecordsetPtr MakePageLayout(PageLayout layout) {
  ado::RecordsetPtr made;
  framework::CheckComResult(nuvschema::MakeEmptyRecordset(NameOf(layout), made));
  return made;
}

std::span<const std::string_view> StatementBodyFields() {
  static const StatementFields fields;
  return fields.views();
}

std::span<const std::string_view> SlipDetailBodyFields() {
  return nuvschema::columns::kPrSlipDetailFields;
}

}  // namespace nsst

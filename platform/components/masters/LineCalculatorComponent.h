// The line calculator over the sales expressions (HanExph): a sales slip line's quantity
// worked out from its items by the expression its product names.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/LineCalculatorInterfaces.h"

namespace components {

class LineCalculatorComponent : public com::Object<LineCalculatorComponent, ILineCalculator> {
 public:
  static constexpr ComponentInfo kInfo{kClsidLineCalculator, "LineCalculator"};

  HRESULT Calculate(int16_t kind, ado::Recordset* line, const std::string& column, bool firstEntry,
                    ado::RecordsetPtr& answer) override;
};

}  // namespace components

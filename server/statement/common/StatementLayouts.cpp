/*
 * Makes empty recordsets by layout name, turning a failing result code into a thrown COM error.
 */
#include "server/statement/common/StatementLayouts.h"

#include "platform/schema/EmptyLayouts.h"
#include "server/framework/ComFailure.h"

namespace nsst {

ado::RecordsetPtr MakeStatementLayout(std::string_view layout) {
  ado::RecordsetPtr made;
  framework::CheckComResult(nuvschema::MakeEmptyRecordset(layout, made));
  return made;
}

}  // namespace nsst

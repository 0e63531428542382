/*
 * Writes a statement line in steps: the constructor adds and numbers the row, Set fills columns
 * and can be chained, and Write stores it.
 */
#include "server/statement/making/DetailLines.h"

#include "server/statement/common/FieldReading.h"

namespace nsst {

DetailLine::DetailLine(LineContext& context, int16_t lineKind) : context_(context) {
  context_.detail.addnew();
  StatementRun& run = context_.run;
  // Raised before it is stored, so after a reset to 0 the first line is number 1.
  ++run.lineCounter;
  context_.detail.set_value("NSstEda", com::Variant(run.lineCounter));
  context_.detail.set_value("NSstNMstOcdID", com::Variant(run.partyId));
  context_.detail.set_value("NSstNo", com::Variant(lineKind));
}

DetailLine& DetailLine::Set(std::string_view column, const com::Variant& value) {
  context_.detail.set_value(column, value);
  return *this;
}

DetailLine& DetailLine::SetPartyOldId() {
  return Set("NSstNMstOcdOldID", com::Variant(context_.run.partyOldId));
}

// Columns set after this call no longer belong to the stored row.
void DetailLine::Write() {
  context_.detail.update();
}

int16_t ConditionFlag(const LineContext& context, std::string_view field) {
  return Flag(*context.condition.get(), field);
}

}  // namespace nsst

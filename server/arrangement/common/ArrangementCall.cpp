/*
 * Passes a step's refusal to the business object, with the source location of the step itself.
 */
#include "server/arrangement/common/ArrangementCall.h"

#include "server/arrangement/common/HanTehaiBase.h"

namespace nuvhantehai {

void ArrangementCall::Refuse(com::HRESULT code, std::string_view message,
                             std::source_location where) const {
  base.Refuse(code, message, where);
}

}  // namespace nuvhantehai

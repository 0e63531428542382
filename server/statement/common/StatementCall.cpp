/*
 * Pairs a refusal's code with its catalogue text and passes on the place that refused.
 */
#include "server/statement/common/StatementCall.h"

#include "platform/resource/MessageCatalogue.h"

namespace nsst {

void Refuse(framework::ErrorText& errorText, com::HRESULT code, int32_t message,
            std::source_location where) {
  framework::RaiseStep(errorText, code, nvoresource::MessageText(message), where);
}

}  // namespace nsst

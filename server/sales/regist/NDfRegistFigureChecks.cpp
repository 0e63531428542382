/*
 * Hands the slip's header and lines, with the sales limits for each, to the framework's search and
 * has RaiseStep refuse the slip when a figure is found beyond its limit.
 */
#include "server/sales/regist/NDfRegistFigureChecks.h"

#include "platform/ado/Recordset.h"
#include "server/framework/SlipFigureLimits.h"
#include "server/sales/NDfRegistResults.h"
#include "server/sales/common/SalesFailures.h"
#include "server/sales/regist/NDfRegistCall.h"

namespace nuvndfregist::regist {

void CheckClientFigures(const RegistCall& call, const ado::Recordset& header,
                        ado::Recordset& lines) {
  const auto beyond = framework::FindFigureBeyond(header, framework::SalesHeaderFigures(), lines,
                                                  framework::SalesLineFigures());
  // One figure is reported per call, and its place picks the code.
  if (beyond)
    RaiseStep(call.errorText, beyond->onHeader ? NDFREG_E_HEAD_INFO : NDFREG_E_DITL_INFO,
              beyond->text);
}

}  // namespace nuvndfregist::regist

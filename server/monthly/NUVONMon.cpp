/*
 * Answers the two reads of the monthly totals: the stored rows of a key and the company's closing
 * day. Both take the same path: a read call is opened, the component created, the user context
 * required, then a query made and opened. Failures leave these steps as exceptions, so the lambdas
 * themselves return only S_OK.
 */
#include "server/monthly/NUVONMon.h"

#include <string>

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/MasterQueryNumbers.h"
#include "platform/database/TableNumbers.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/monthly/NMonQuery.h"
#include "server/monthly/NMonSupport.h"

namespace nmon {
namespace {

using com::HRESULT;
using framework::CheckComResult;

}  // namespace

HRESULT CNUVONMon::GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn, int16_t sDkbn,
                               int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                               ado::RecordsetPtr* ppNMon) {
  // The clearing wraps the call, so a null ppNMon is answered before RunCall starts and no vote is
  // cast.
  return framework::ClearedUntilSuccess(ppNMon, [&](ado::RecordsetPtr* rows) {
    return RunCall("GetNMonData", complus::Access::Read, [&] {
      auto tables =
          CreateComponent<components::ITableQueryFactory>(components::kClsidNMonTableComponent);
      const std::string userContext = callerContext();
      RequireUserContext(errorText(), userContext);
      components::QueryConditionsPtr query;
      CheckComResult(tables->CreateQuery(database::kTableNMon, query));
      // A success code with no query still has to stop here, because the next step dereferences
      // it.
      if (!query)
        throw framework::ComFailure(com::E_POINTER, std::nullopt);
      BuildNMonQuery(*query, enumKeyType, sKkbn, sDkbn, lOldID, lStartYm, lEndYm);
      CheckComResult(tables->Open(query.get(), userContext, 3, 3, 3, *rows));
      return com::S_OK;
    });
  });
}

HRESULT CNUVONMon::GetMonthlyDeadline(int16_t* psDate) {
  return framework::ClearedUntilSuccess(psDate, [&](int16_t* closingDay) {
    return RunCall("GetMonthlyDeadline", complus::Access::Read, [&] {
      auto settings =
          CreateComponent<components::IMasterQuery>(components::kClsidMasterQueryComponent);
      const std::string userContext = callerContext();
      RequireUserContext(errorText(), userContext);
      components::QueryConditionsPtr query;
      CheckComResult(settings->CreateQuery(components::kQueryCompanySettings, query));
      ado::RecordsetPtr rows;
      CheckComResult(settings->Open(query.get(), userContext, 3, 3, 1, rows));
      if (!rows)
        throw com::ComError(com::E_POINTER);
      if (HasNoRows(*rows))
        Refuse(errorText(), nuvnmon::NMON_E_NO_INFO, "情報の取得に失敗しました。");
      // Refuse never returns, so rows exist here; a cursor past the last one is brought back
      // because the closing day is read from the current row.
      if (rows->IsEOF())
        rows->MoveFirst();
      *closingDay = nuvtools::ShortValue(*rows, "CompLastShimekiriDate");
      return com::S_OK;
    });
  });
}

HRESULT CNUVONMon::InterfaceSupportsErrorInfo(const com::IID& iid) {
  // S_FALSE is a success code too, so callers have to compare with S_OK; INUVONMonCollection gets
  // S_FALSE although the class implements it.
  return iid == nuvnmon::INUVONMon::kIid ? com::S_OK : com::S_FALSE;
}

}  // namespace nmon

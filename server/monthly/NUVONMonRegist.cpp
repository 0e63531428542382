#include "server/monthly/NUVONMonRegist.h"

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "platform/resource/MessageCatalogue.h"
#include "platform/schema/RecordRows.h"
#include "platform/schema/SlipRecords.h"
#include "platform/tools/NumericValues.h"
#include "server/framework/ComFailure.h"
#include "server/framework/OrderTotals.h"
#include "server/framework/SlipFigureLimits.h"
#include "server/monthly/NMonDeletion.h"
#include "server/monthly/NMonExpand.h"
#include "server/monthly/NMonRowWrite.h"
#include "server/monthly/NMonSupport.h"
#include "server/monthly/SlipFilter.h"
#include "server/monthly/SlipTotalsRoad.h"

namespace nmon {
namespace {

using com::HRESULT;
using framework::CheckComResult;

constexpr int32_t kTotalBeyondMessage = 1805;  // "伝票の合計が計算できる範囲を超えています。"

// The header and detail arguments of a slip, checked: E_POINTER when missing, E_INVALIDARG when
// without rows. The header is left on its (first) row.
struct SlipArguments {
  ado::RecordsetPtr header;
  ado::RecordsetPtr detail;
};

SlipArguments TakeSlip(com::IDispatch* pHeader, com::IDispatch* pDetail) {
  SlipArguments slip{RecordsetArgument(pHeader), RecordsetArgument(pDetail)};
  RequireRows(slip.header.get());
  RequireRows(slip.detail.get());
  if (slip.header->IsBOF() || slip.header->IsEOF())
    slip.header->MoveFirst();
  return slip;
}

bool IsSlipTotalled(int16_t slipKind, const ado::Recordset& header) {
  return SlipCounts(slipKind, static_cast<int16_t>(nuvtools::LongValue(header, "NDfhDkbn")),
                    static_cast<int16_t>(nuvtools::LongValue(header, "NDfhDenku")));
}

}  // namespace

template <class Write>
HRESULT CNUVONMonRegist::RunSlipWrite(std::string_view method, int16_t sDkbn,
                                      com::IDispatch* pHeader, com::IDispatch* pDetail,
                                      Write&& write) {
  return RunCall(method, complus::Access::Write, [&] {
    SlipArguments slip = TakeSlip(pHeader, pDetail);
    if (!IsSlipTotalled(sDkbn, *slip.header))
      return com::S_OK;
    // A figure no slip may carry would be added to every total the slip moves.
    if (const auto beyond =
            framework::FindFigureBeyond(*slip.header, framework::SalesHeaderFigures(), *slip.detail,
                                        framework::SalesLineFigures())) {
      Refuse(errorText(), nuvnmon::NMON_E_INVALID_ROW, beyond->text);
    }
    // Nor a slip whose amount with its tax no slip total holds.
    if (!framework::OrderTotals{.amount = nuvtools::AmountValue(*slip.header, "NDfhKingaku1"),
                                .tax = nuvtools::AmountValue(*slip.header, "NDfhKingaku2")}
             .Fit())
      Refuse(errorText(), nuvnmon::NMON_E_INVALID_ROW,
             nvoresource::MessageText(kTotalBeyondMessage));
    return write(slip);
  });
}

const std::string& CNUVONMonRegist::GetCallerContext() {
  RequireUserContext(errorText(), callerContext());
  return callerContext();
}

HRESULT CNUVONMonRegist::WriteNMonFromDenpyoEX(int16_t sDkbn, com::IDispatch* pHeader,
                                               com::IDispatch* pDetail,
                                               nuvnmon::VariantBool bNormalUpdate) {
  return RunSlipWrite("WriteNMonFromDenpyoEX", sDkbn, pHeader, pDetail, [&](SlipArguments& slip) {
    CNMonExpand expansion(GetCallerContext());

    nuvschema::NDfhHeaderRecord header;
    nuvschema::FillNDfhHeaderRecord(header, *slip.header);
    if (expansion.Begin(sDkbn, header) != 0)
      return com::S_OK;
    const int32_t headerWord = static_cast<uint16_t>(header.NDfhDenku);
    bool anyCounted = false;
    ado::Recordset& detail = *slip.detail;
    // The totals need nine of a line's columns, not the hundreds it has.
    const nuvschema::NDfLineRows lines(detail, CNMonExpand::kLineColumns);
    // Every line sets the same columns, the others stay zero.
    nuvschema::NDfLineRecord line{};
    for (detail.MoveFirst(); !detail.IsEOF(); detail.MoveNext()) {
      lines.FillColumns(line, detail);
      if (expansion.AddLine(line, headerWord) == 0)
        anyCounted = true;
    }
    if (!anyCounted)
      return com::S_OK;

    expansion.Finish();
    auto totals =
        CreateComponent<components::INMonSlipTotals>(components::kClsidNMonTableComponent);
    const int32_t sign = bNormalUpdate != 0 ? 1 : -1;
    ado::RecordsetPtr changes;
    expansion.Produce(changes, sign);
    // Added by the database to the stored rows, never read and written back, so that savers of
    // one month side by side lose nothing and meet only at their commits. The stored billing
    // partner stays. A take-back removes the rows it leaves with nothing (EmptiedTotals.h), a key
    // not stored yet included.
    int32_t options =
        components::INMonSlipTotals::kAddProfit | components::INMonSlipTotals::kKeepBilling;
    if (sign == -1)
      options |= components::INMonSlipTotals::kRemoveEmptied;
    CheckComResult(totals->AddToNMonRows(callerContext(), changes.get(), options));
    return com::S_OK;
  });
}

HRESULT CNUVONMonRegist::WriteNMonFromDenpyo(int16_t sDkbn, com::IDispatch* pHeader,
                                             com::IDispatch* pDetail,
                                             nuvnmon::VariantBool bNormalUpdate) {
  return RunSlipWrite("WriteNMonFromDenpyo", sDkbn, pHeader, pDetail, [&](SlipArguments& slip) {
    ado::RecordsetPtr condition = MakeSlipCondition(*slip.header);
    auto reader = CreateComponent<nuvnmon::INUVONMon>(nuvnmon::kClsidNUVONMon);
    auto writer = CreateComponent<nuvnmon::INUVONMonRegist>(nuvnmon::kClsidNUVONMonRegist);
    const std::string& userContext = GetCallerContext();

    const SlipTotalsKey key = ReadSlipTotalsKey(userContext, *reader, sDkbn, *slip.header);
    // Any true value adds, as on the other road: a caller's TRUE of 1 must not take a slip back.
    const bool add = bNormalUpdate != 0;
    const LineSums sums = WriteLineTotals(*writer, add, key, *slip.detail, *condition);
    WriteHeaderTotals(*writer, add, key, *slip.header, *condition, sums);
    if (!add)
      RemoveEmptiedSlipRows(userContext, key, *slip.detail, *condition);
    return com::S_OK;
  });
}

HRESULT CNUVONMonRegist::WriteNMonData(com::IDispatch* pNData,
                                       nuvnmon::NMonUpdateTypeEnum enumUpdateType,
                                       nuvnmon::NMonExpandTypeEnum enumExpandType,
                                       com::IDispatch* pSiji,
                                       nuvnmon::VariantBool vbClearInnerTax) {
  return RunCall("WriteNMonData", complus::Access::Write, [&] {
    ado::RecordsetPtr given = RecordsetArgument(pNData);
    if (!given)
      throw com::ComError(com::E_POINTER);
    const std::string userContext = callerContext();
    RequireUserContext(errorText(), userContext);
    ado::RecordsetPtr siji = RecordsetArgument(pSiji);
    WriteNMonRow(userContext, given.get(), enumUpdateType, enumExpandType, siji.get(),
                 vbClearInnerTax != 0, errorText());
    return com::S_OK;
  });
}

HRESULT CNUVONMonRegist::DeleteNMonData(com::IDispatch* pSiji) {
  return RunCall("DeleteNMonData", complus::Access::Write, [&] {
    ado::RecordsetPtr condition = RecordsetArgument(pSiji);
    if (!condition)
      throw com::ComError(com::E_POINTER);
    DeleteNMonRows(callerContext(), *condition, errorText());
    return com::S_OK;
  });
}

HRESULT CNUVONMonRegist::InterfaceSupportsErrorInfo(const com::IID& iid) {
  return iid == nuvnmon::INUVONMonRegist::kIid ? com::S_OK : com::S_FALSE;
}

}  // namespace nmon

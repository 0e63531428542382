#include "server/monthly/NUVONMonWrap.h"

namespace nmon {
namespace {

using com::HRESULT;

// Every attempt of a call on the one inner object made for it; every failure is tried again.
constexpr framework::FrontSetup kSetup{.writer = nuvnmon::kClsidNUVONMonRegist,
                                       .reader = nuvnmon::kClsidNUVONMon,
                                       .reportCallContext = true};

}  // namespace

CNUVONMonWrap::CNUVONMonWrap() : CFrontBase(kIdentity, kSetup) {}

HRESULT CNUVONMonWrap::GetNMonData(nuvnmon::NMonKeyTypeEnum enumKeyType, int16_t sKkbn,
                                   int16_t sDkbn, int32_t lOldID, int32_t lStartYm, int32_t lEndYm,
                                   ado::RecordsetPtr* ppNMon) {
  // The out value reads as none also when no reader can be made to set it.
  if (ppNMon != nullptr)
    *ppNMon = nullptr;
  return ReadOnceAsIs([&](nuvnmon::INUVONMon& reader) {
    return reader.GetNMonData(enumKeyType, sKkbn, sDkbn, lOldID, lStartYm, lEndYm, ppNMon);
  });
}

HRESULT CNUVONMonWrap::GetMonthlyDeadline(int16_t* psDate) {
  if (psDate != nullptr)
    *psDate = 0;
  return ReadOnceAsIs(
      [&](nuvnmon::INUVONMon& reader) { return reader.GetMonthlyDeadline(psDate); });
}

}  // namespace nmon

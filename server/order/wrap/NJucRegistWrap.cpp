#include "server/order/wrap/NJucRegistWrap.h"

namespace nuvnjucregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVONJucRegist,
    .reader = kClsidNUVONJucRead,
    .policy = {.freshInnerPerAttempt = true, .retryable = &CNJucRegistWrap::Retryable}};

}  // namespace

CNJucRegistWrap::CNJucRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNJucRegistWrap::~CNJucRegistWrap() = default;

const framework::ComponentIdentity& CNJucRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{
      kClsidNUVONJucRegistWrap, kProgIdNUVONJucRegistWrap, "NuvNJucRegistWrap"};
  return identity;
}

bool CNJucRegistWrap::Retryable(HRESULT hr) {
  return framework::RetryableUnlessRefused(
      hr, hr >= NJUCREG_E_MEMORY_ALLOC && hr <= NJUCREG_E_MST_NOT_EXIST_DEL, NJUCREG_E_PRG_LOCK);
}

}  // namespace nuvnjucregist

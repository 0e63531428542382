#include "server/shipment/wrap/NSykRegistWrap.h"

namespace nuvnsykregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own, and no state of a
// failed attempt can leak into the next.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVONSykRegist,
    .reader = kClsidNUVONSykRead,
    .policy = {.freshInnerPerAttempt = true, .retryable = &CNSykRegistWrap::Retryable}};

}  // namespace

CNSykRegistWrap::CNSykRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNSykRegistWrap::~CNSykRegistWrap() = default;

const framework::ComponentIdentity& CNSykRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{
      kClsidNUVONSykRegistWrap, kProgIdNUVONSykRegistWrap, "NuvNSykRegistWrap"};
  return identity;
}

bool CNSykRegistWrap::Retryable(HRESULT hr) {
  return framework::RetryableUnlessRefused(
      hr, hr >= NSYKREG_E_MEMORY_ALLOC && hr <= NSYKREG_E_MST_NOT_EXIST_DEL, NSYKREG_E_PRG_LOCK);
}

}  // namespace nuvnsykregist

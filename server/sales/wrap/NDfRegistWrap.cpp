#include "server/sales/wrap/NDfRegistWrap.h"

namespace nuvndfregist {
namespace {

using com::HRESULT;

// A new inner object per attempt: each attempt is a transaction of its own.
constexpr framework::FrontSetup kSetup{
    .writer = kClsidNUVONDfRegist,
    .reader = kClsidNUVONDfRead,
    .policy = {.freshInnerPerAttempt = true, .retryable = &CNDfRegistWrap::Retryable}};

}  // namespace

CNDfRegistWrap::CNDfRegistWrap() : CFrontBase(Identity(), kSetup) {}
CNDfRegistWrap::~CNDfRegistWrap() = default;

const framework::ComponentIdentity& CNDfRegistWrap::Identity() {
  static const framework::ComponentIdentity identity{kClsidNUVONDfRegistWrap,
                                                     kProgIdNUVONDfRegistWrap, "NuvNDfRegistWrap"};
  return identity;
}

bool CNDfRegistWrap::Retryable(HRESULT hr) {
  // The module's codes are refusals of the slip, the input or the caller; only a program lock
  // held elsewhere may pass. The approval's rights refusal lies outside the enumeration.
  const bool ownCode =
      (hr >= NDFREG_E_MEMORY_ALLOC && hr <= NDFREG_E_APPROVE_DUP) || hr == NDFREG_E_APPROVE_RIGHT;
  return framework::RetryableUnlessRefused(hr, ownCode, NDFREG_E_PRG_LOCK);
}

}  // namespace nuvndfregist

#include "client/order/MasterAccess.h"

#include "client/common/MasterKeys.h"
#include "client/slipkit/CompanyLookups.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace j5240 {

using enum nuvclient::masters::MasterKind;

void MasterAccess::MakeMaster(int k) {
  masters_.at(k - 1) = std::make_unique<nuvclient::CNUVOMaster2>(c_.programId);
}

bool MasterAccess::MakeReader(int k) {
  com::ComPtr<components::IMasterReader>& reader = readers_.at(k - 1);
  reader = nullptr;
  return com::SUCCEEDED(com::CreateInstance(components::kClsidMasterReader, reader)) && reader;
}

int MasterAccess::CreateMasterAccess(int32_t& message) {
  MakeMaster(1);
  MakeMaster(2);
  if (!MakeReader(1) || !MakeReader(2) || !MakeReader(4)) {
    message = kNoReaderMessage;
    return 0;
  }
  MakeMaster(3);
  if (!MakeReader(3)) {
    message = kNoReaderMessage;
    return 0;
  }
  if (ReadCompanyTerm() != 0) {
    message = kNoTermMessage;
    return 0;
  }
  MakeMaster(4);
  MakeMaster(5);
  if (LoadMasters() != 0) {
    message = kNoMastersMessage;
    return 0;
  }
  return 1;
}

int MasterAccess::LoadMasters() {
  const int32_t from = c_.dataStartDate();
  const int32_t to = latestTermEnd_;
  // The reference objects report their own failures when they are used.
  const auto loadMaster = [&](int k, int32_t kind) {
    if (nuvclient::CNUVOMaster2* m = master(k); m != nullptr) {
      try {
        m->LoadMaster(kind, from, to);
      } catch (const com::ComError&) {
      }
    }
  };
  const auto loadReader = [&](int k, int32_t kind, int32_t a, int32_t b) {
    components::IMasterReader* r = reader(k);
    if (r == nullptr)
      throw com::ComError(com::E_POINTER);
    com::ThrowIfFailedWithInfo(r->LoadMaster(kind, a, b));
  };
  try {
    loadMaster(1, c_.orderReceived ? kMasterCustomer : kMasterSupplier);
    loadMaster(2, kMasterEmployee);
    loadReader(1, kMasterDepartment, from, to);
    loadReader(2, kMasterRemarks, from, to);
    loadReader(4, kMasterWarehouse, from, to);
    loadMaster(3, kMasterProduct);
    loadReader(3, kMasterTaxRate, 0, 0);
    loadMaster(4, kMasterProject);
    loadMaster(5, kMasterCustomer);
    return 0;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return 2;
  }
}

int MasterAccess::ReadCompanyTerm() {
  // The last of several equal end dates is the term kept.
  return slipkit::ReadLatestTermEndDate(latestTermEnd_, c_.showComError);
}

}  // namespace j5240

#include "client/shipment/MasterAccess.h"

#include <algorithm>
#include <initializer_list>

#include "client/common/MasterKeys.h"
#include "client/slipkit/CompanyLookups.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace j9460 {
namespace {

using enum nuvclient::masters::MasterKind;

constexpr char kProgramName[] = "J9460";

// One object to load: a master reference object or a reader, its place and what it is loaded
// for (the two values 0 meaning the term's span).
struct LoadStep {
  bool reader = false;
  int place = 0;
  int32_t kind = 0;
  bool fixedSpan = false;
  int32_t a = 0;
  int32_t b = 0;
};

constexpr LoadStep kLoadOrder[] = {
    {false, 1, kMasterCustomer},  {false, 2, kMasterEmployee},
    {true, 1, kMasterDepartment}, {true, 2, kMasterRemarks},
    {true, 4, kMasterWarehouse},  {false, 3, kMasterProduct},
    {false, 4, kMasterProject},   {true, 3, kMasterTaxRate, true, 0, 0},
};

}  // namespace

bool MasterAccess::CreateMasterAccess(int32_t& message) {
  const auto remakeMasters = [&](std::initializer_list<int> places) {
    for (int k : places)
      masters_[static_cast<size_t>(k - 1)] =
          std::make_unique<nuvclient::CNUVOMaster2>(kProgramName);
  };
  const auto remakeReaders = [&](std::initializer_list<int> places) {
    for (int k : places) {
      com::ComPtr<components::IMasterReader>& reader = readers_[static_cast<size_t>(k - 1)];
      reader = nullptr;
      if (com::FAILED(com::CreateInstance(components::kClsidMasterReader, reader)) || !reader)
        return false;
    }
    return true;
  };
  remakeMasters({1, 2});
  if (!remakeReaders({1, 2, 4})) {
    message = kNoReaderMessage;
    return false;
  }
  remakeMasters({3, 4});
  if (!remakeReaders({3})) {
    message = kNoReaderMessage;
    return false;
  }
  if (LoadTermEndDate() != 0) {
    message = kNoTermMessage;
    return false;
  }
  if (LoadMasters() != 0) {
    message = kNoMastersMessage;
    return false;
  }
  return true;
}

int MasterAccess::LoadTermEndDate() {
  // The last of several equal end dates is the term kept.
  return slipkit::ReadLatestTermEndDate(latestTermEnd_, showComError_);
}

int MasterAccess::LoadMasters() {
  try {
    for (const LoadStep& step : kLoadOrder) {
      const int32_t a = step.fixedSpan ? step.a : 0;
      const int32_t b = step.fixedSpan ? step.b : latestTermEnd_;
      if (!step.reader) {
        // A master object that was not made is passed over.
        if (nuvclient::CNUVOMaster2* m = master(step.place); m != nullptr)
          m->LoadMaster(step.kind, a, b);
        continue;
      }
      components::IMasterReader* r = reader(step.place);
      if (r == nullptr)
        throw com::ComError(com::E_POINTER);
      com::ThrowIfFailedWithInfo(r->LoadMaster(step.kind, a, b));
    }
    return 0;
  } catch (const com::ComError& error) {
    showComError_(error);
    return 2;
  }
}

}  // namespace j9460

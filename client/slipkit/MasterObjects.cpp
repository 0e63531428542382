/*
 * Builds the reference objects and readers, then loads them step by step from the screen's table.
 * Create runs the stages in order and turns the first failure into a message number. ReadTermEnd
 * must come before Load, because latestTermEnd_ is the upper date of each step without a fixed
 * span.
 */
#include "client/slipkit/MasterObjects.h"

#include "client/slipkit/CompanyLookups.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"

namespace slipkit {

// The size of masters_ is read from c_, which works because c_ is declared before it; members are
// initialised in declaration order.
MasterObjects::MasterObjects(Context context)
    : c_(std::move(context)), masters_(static_cast<size_t>(c_.masterCount)), readers_(4) {}

bool MasterObjects::MakeReader(int k) {
  com::ComPtr<components::IMasterReader>& reader = readers_.at(static_cast<size_t>(k - 1));
  // The old reader is released first, so a failed creation leaves null and not a reader from the
  // previous set-up.
  reader = nullptr;
  return com::SUCCEEDED(com::CreateInstance(components::kClsidMasterReader, reader)) && reader;
}

bool MasterObjects::Create(int32_t& message) {
  for (auto& master : masters_)
    master = std::make_unique<nuvclient::CNUVOMaster2>(c_.programId);
  for (int k : {1, 2, 4, 3}) {
    if (!MakeReader(k)) {
      message = kNoReaderMessage;
      return false;
    }
  }
  if (ReadTermEnd() != 0) {
    message = kNoTermMessage;
    return false;
  }
  if (Load() != 0) {
    message = kNoMastersMessage;
    return false;
  }
  return true;
}

int MasterObjects::ReadTermEnd() {
  // The last of several equal end dates is the term kept.
  return ReadLatestTermEndDate(latestTermEnd_, c_.showComError);
}

void MasterObjects::LoadStepped(const LoadStep& step, int32_t from) {
  const int32_t a = step.fixedSpan ? step.a : from;
  const int32_t b = step.fixedSpan ? step.b : latestTermEnd_;
  if (step.reader) {
    components::IMasterReader* r = reader(step.place);
    // A missing reader is raised as a COM error, so Load shows it and returns 2. Reader failures
    // stop the load whatever masterFailureStops says.
    if (r == nullptr)
      throw com::ComError(com::E_POINTER);
    com::ThrowIfFailedWithInfo(r->LoadMaster(step.kind, a, b));
    return;
  }
  // A reference object that was not made is passed over.
  nuvclient::CNUVOMaster2* m = master(step.place);
  if (m == nullptr)
    return;
  try {
    m->LoadMaster(step.kind, a, b);
  } catch (const com::ComError&) {
    // Without the rethrow the error ends here, unshown, and Load goes on with the next step.
    if (c_.masterFailureStops)
      throw;
  }
}

// Steps done before a failure are not undone, so a result of 2 can leave some objects loaded.
int MasterObjects::Load() {
  const int32_t from = c_.loadFrom ? c_.loadFrom() : 0;
  try {
    for (const LoadStep& step : c_.loadOrder)
      LoadStepped(step, from);
    return 0;
  } catch (const com::ComError& error) {
    c_.showComError(error);
    return 2;
  }
}

}  // namespace slipkit

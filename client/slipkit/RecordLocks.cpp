/*
 * Takes and releases numbered record locks through a component created anew for each call. The
 * number Lock returns is what Unlock later needs, so the caller has to keep it.
 */
#include "client/slipkit/RecordLocks.h"

#include <exception>
#include <string>

#include "client/slipkit/Components.h"
#include "platform/com/Text.h"
#include "platform/com/Variant.h"
#include "platform/components/interfaces/RecordLockInterfaces.h"
#include "platform/win/Folders.h"

namespace slipkit {

namespace {

com::ComPtr<components::IRecordLock> LockComponent() {
  return CreateComponent<components::IRecordLock>(components::kClsidRecordLock);
}

}  // namespace

LockAnswer RecordLocks::Lock(std::string_view table, int32_t id) const {
  com::Variant info, number;
  int16_t locked = 0;
  com::ThrowIfFailedWithInfo(LockComponent()->LockRecord(std::string(table), id, programId_,
                                                         computerName_, info, number, locked));
  // An empty or null number becomes 0, the value Unlock skips without creating a component.
  return {locked != 0, number.IsEmpty() || number.IsNull() ? 0 : number.ToI4()};
}

std::string RecordLocks::ScreenComputerName() {
  try {
    std::u16string name = com::text::ToUtf16(win::ComputerName());
    // The limit counts UTF-16 units, so the cut comes after the conversion: a 20-unit name keeps
    // its first 15.
    if (name.size() > 15)
      name.resize(15);
    return com::text::FromUtf16(name);
  } catch (const std::exception&) {
    return {};
  }
}

void RecordLocks::Unlock(int32_t number) const {
  if (number == 0)
    return;
  com::ThrowIfFailedWithInfo(LockComponent()->UnlockRecord(number));
}

}  // namespace slipkit

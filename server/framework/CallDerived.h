// What a business call derives from the masters and settings it reads (the answer of a check over
// the masters a slip names, the company's tax codes), kept for its later steps and for the
// business objects called inside it (another server's, in a module of its own): the call's
// database session keeps it beside the rows it came from and drops it as it drops them
// (database::ReadCache::KeepDerived: when the call writes one of the tables, when a savepoint is
// rolled back, when the call gives up its snapshot to wait). So a server called once per purchase
// order of an arrangement slip checks the masters they share once.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace framework {

// The value kept under `key` in the running call's transaction; null when none is, or outside a
// call.
std::shared_ptr<const void> FindDerivedInCall(std::string_view key);
// Keeps `value` under `key` for the running call, derived from rows of `tables` alone (nothing
// kept outside a call).
void KeepDerivedInCall(std::string key, std::initializer_list<std::string_view> tables,
                       std::shared_ptr<const void> value);

// The T kept under `key`, else `derive()`, kept then. `derive` reads only `tables`; what it throws
// is not kept. `key` names its maker and T ("<module>.<what>|<inputs>"): no other maker keeps a
// value of another type under it.
template <class T, class Derive>
std::shared_ptr<const T> DerivedInCall(std::string key,
                                       std::initializer_list<std::string_view> tables,
                                       Derive&& derive) {
  if (std::shared_ptr<const void> kept = FindDerivedInCall(key))
    return std::static_pointer_cast<const T>(std::move(kept));
  auto value = std::make_shared<const T>(std::forward<Derive>(derive)());
  KeepDerivedInCall(std::move(key), tables, value);
  return value;
}

}  // namespace framework

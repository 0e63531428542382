/*
 * Turns a result code into readable text. DescribeHResult looks the code up in a fixed table first
 * and, on a miss, composes a numbered message whose form depends on whether the code lies in the
 * range the servers number themselves. The one-argument ComError constructor calls it to obtain
 * what(), so a bare code still carries a message. A compile-time check keeps the table and the
 * server range apart.
 */
#include "platform/com/HResult.h"

#include <cstdio>
#include <iterator>

namespace com {
namespace {

// Interface-defined codes from 0x0200 on belong to the servers (each numbers its result codes
// from there, and two servers use the same value for different faults), so the system knows no
// text for them.
constexpr uint32_t kFirstServerCode = 0x80040200;
constexpr uint32_t kLastServerCode = 0x8004FFFF;

// Compared as unsigned, because a failure HRESULT is negative as int32_t and would never reach the
// bounds. REGDB_E_CLASSNOTREG (0x80040154) and E_UNEXPECTED (0x8000FFFF) both lie below the range,
// so they may have a table entry.
constexpr bool IsServerCode(HRESULT hr) {
  const auto code = static_cast<uint32_t>(hr);
  return code >= kFirstServerCode && code <= kLastServerCode;
}

struct KnownCode {
  HRESULT hr;
  const char* text;
};

constexpr KnownCode kKnownCodes[] = {
    {S_OK, "Success."},
    {S_FALSE, "Success (false)."},
    {E_NOTIMPL, "Not implemented."},
    {E_NOINTERFACE, "No such interface supported."},
    {E_POINTER, "Invalid pointer."},
    {E_ABORT, "Operation aborted."},
    {E_FAIL, "Unspecified error."},
    {E_UNEXPECTED, "Catastrophic failure."},
    {E_ACCESSDENIED, "Access is denied."},
    {E_OUTOFMEMORY, "Not enough memory."},
    {E_INVALIDARG, "The parameter is incorrect."},
    {MakeHResult(0x80070070), "There is not enough space on the disk."},
    {CLASS_E_NOAGGREGATION, "Class does not support aggregation."},
    {CLASS_E_CLASSNOTAVAILABLE, "Class is not available from this module."},
    {REGDB_E_CLASSNOTREG, "Class not registered."},
    {REGDB_E_READREGDB, "Could not read the registry."},
    {REGDB_E_WRITEREGDB, "Could not write the registry."},
    {CO_E_CLASSSTRING, "Invalid class string."},
    {CO_E_DLLNOTFOUND, "The module of the class was not found."},
    {CO_E_ERRORINDLL, "The module of the class could not be loaded."},
    {DISP_E_TYPEMISMATCH, "Type mismatch."},
    {DISP_E_OVERFLOW, "Out of present range."},
    {DISP_E_BADVARTYPE, "Bad variable type."},
    {DISP_E_BADINDEX, "Invalid index."},
    {DISP_E_DIVBYZERO, "Division by zero."},
    {DISP_E_PARAMNOTFOUND, "Parameter not found."},
    {DISP_E_ARRAYISLOCKED, "Memory is locked."},
    {ADO_E_INVALIDARGUMENT,
     "Arguments are of the wrong type, are out of acceptable range, or are in conflict with one "
     "another."},
    {ADO_E_NOCURRENTRECORD,
     "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
     "requires a current record."},
    {ADO_E_ILLEGALOPERATION, "Operation is not allowed in this context."},
    {ADO_E_ITEMNOTFOUND,
     "Item cannot be found in the collection corresponding to the requested "
     "name or ordinal."},
    {ADO_E_FEATURENOTAVAILABLE,
     "Object or provider is not capable of performing requested "
     "operation."},
    {ADO_E_DATACONVERSION, "Application uses a value of the wrong type for the current operation."},
    {ADO_E_OBJECTCLOSED, "Operation is not allowed when the object is closed."},
    {ADO_E_OBJECTOPEN, "Operation is not allowed when the object is open."},
    {ADO_E_FIELDSUPDATEFAILED, "The value does not fit the field."},
};

// Evaluated at compile time over the whole table, so adding an entry from the server range stops
// the build.
constexpr bool NoTextForAServerCode() {
  for (const auto& known : kKnownCodes) {
    if (IsServerCode(known.hr))
      return false;
  }
  return true;
}
static_assert(NoTextForAServerCode(), "a server's own code must not get a system text");

}  // namespace

std::string ComError::DescribeHResult(HRESULT hr) {
  for (const auto& known : kKnownCodes) {
    if (known.hr == hr)
      return known.text;
  }
  const auto code = static_cast<uint32_t>(hr);
  // The longest text, "Unknown error 0x" with eight hex digits, takes 24 characters.
  char buffer[48];
  // The first code of the range is left out, so it reads "Unknown error 0x80040200" and not
  // "IDispatch error #0". 0x80040205 gives #5, and the last code, 0x8004FFFF, gives #65023.
  if (IsServerCode(hr) && code != kFirstServerCode) {
    std::snprintf(buffer, sizeof buffer, "IDispatch error #%u", code - kFirstServerCode);
  } else {
    std::snprintf(buffer, sizeof buffer, "Unknown error 0x%X", code);
  }
  return buffer;
}

}  // namespace com

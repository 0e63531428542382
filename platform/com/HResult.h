// Result codes as COM gives them: a 32-bit value whose top bit marks failure.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace com {

using HRESULT = int32_t;

constexpr HRESULT MakeHResult(uint32_t value) {
  return static_cast<HRESULT>(value);
}

constexpr bool SUCCEEDED(HRESULT hr) {
  return hr >= 0;
}
constexpr bool FAILED(HRESULT hr) {
  return hr < 0;
}

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = MakeHResult(0x80004001);
constexpr HRESULT E_NOINTERFACE = MakeHResult(0x80004002);
constexpr HRESULT E_POINTER = MakeHResult(0x80004003);
constexpr HRESULT E_ABORT = MakeHResult(0x80004004);
constexpr HRESULT E_FAIL = MakeHResult(0x80004005);
constexpr HRESULT E_UNEXPECTED = MakeHResult(0x8000FFFF);
constexpr HRESULT E_ACCESSDENIED = MakeHResult(0x80070005);
constexpr HRESULT E_OUTOFMEMORY = MakeHResult(0x8007000E);
constexpr HRESULT E_INVALIDARG = MakeHResult(0x80070057);

constexpr HRESULT CLASS_E_NOAGGREGATION = MakeHResult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeHResult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = MakeHResult(0x80040154);
constexpr HRESULT REGDB_E_READREGDB = MakeHResult(0x80040150);
constexpr HRESULT REGDB_E_WRITEREGDB = MakeHResult(0x80040151);
constexpr HRESULT CO_E_CLASSSTRING = MakeHResult(0x800401F3);
constexpr HRESULT CO_E_DLLNOTFOUND = MakeHResult(0x8004015F);
constexpr HRESULT CO_E_ERRORINDLL = MakeHResult(0x800401F9);

constexpr HRESULT DISP_E_TYPEMISMATCH = MakeHResult(0x80020005);
constexpr HRESULT DISP_E_OVERFLOW = MakeHResult(0x8002000A);
constexpr HRESULT DISP_E_BADVARTYPE = MakeHResult(0x80020008);
constexpr HRESULT DISP_E_BADINDEX = MakeHResult(0x8002000B);
constexpr HRESULT DISP_E_DIVBYZERO = MakeHResult(0x80020012);
constexpr HRESULT DISP_E_PARAMNOTFOUND = MakeHResult(0x80020004);
constexpr HRESULT DISP_E_ARRAYISLOCKED = MakeHResult(0x8002000D);

// ADO's errors (facility 0x0A, codes of ErrorValueEnum).
constexpr HRESULT ADO_E_INVALIDARGUMENT = MakeHResult(0x800A0BB9);      // adErrInvalidArgument
constexpr HRESULT ADO_E_NOCURRENTRECORD = MakeHResult(0x800A0BCD);      // adErrNoCurrentRecord
constexpr HRESULT ADO_E_ILLEGALOPERATION = MakeHResult(0x800A0C93);     // adErrIllegalOperation
constexpr HRESULT ADO_E_ITEMNOTFOUND = MakeHResult(0x800A0CC1);         // adErrItemNotFound
constexpr HRESULT ADO_E_FEATURENOTAVAILABLE = MakeHResult(0x800A0CB3);  // adErrFeatureNotAvailable
constexpr HRESULT ADO_E_DATACONVERSION = MakeHResult(0x800A0D5D);       // adErrDataConversion
constexpr HRESULT ADO_E_OBJECTCLOSED = MakeHResult(0x800A0E78);         // adErrObjectClosed
constexpr HRESULT ADO_E_OBJECTOPEN = MakeHResult(0x800A0E79);           // adErrObjectOpen
constexpr HRESULT ADO_E_FIELDSUPDATEFAILED =
    MakeHResult(0x800A0CFB);  // value does not fit the field

// The exception a failing step throws inside a module; the COM boundary turns it back into
// the HRESULT and error information. `what()` is the description, or, for an error raised with
// its code alone, the code's system message text.
class ComError : public std::runtime_error {
 public:
  ComError(HRESULT hr, const std::string& description)
      : std::runtime_error(description), hr_(hr), described_(true) {}
  // An error without a description of its own, as COM raises a bare code.
  explicit ComError(HRESULT hr)
      : std::runtime_error(DescribeHResult(hr)), hr_(hr), described_(false) {}

  HRESULT hr() const { return hr_; }
  // False for an error raised with its code alone: what() is then only the system's text.
  bool HasDescription() const { return described_; }

  // The system message text of a code, as the standard COM error object composes it: a fixed
  // English text for the standard codes above; "IDispatch error #n" for 0x80040201 to 0x8004FFFF
  // (n = the code minus 0x80040200), the range where the servers number their own result codes,
  // which the system has no text for; "Unknown error 0x…" (hex, no leading zeros) otherwise.
  static std::string DescribeHResult(HRESULT hr);

 private:
  HRESULT hr_;
  bool described_;
};

// Throws ComError(hr) when hr is a failure code.
inline void ThrowIfFailed(HRESULT hr) {
  if (FAILED(hr))
    throw ComError(hr);
}

}  // namespace com

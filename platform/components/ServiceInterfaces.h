// Interfaces of the outside service components: caller identity, the error log and the
// program lock. Each reports failure by HRESULT with error information.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/ComPtr.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"

namespace components {

using com::HRESULT;

// The user-context string of an account (the first argument of every data call) and the
// account's rights per program.
class IUserIdentityLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6F440638-F86C-480E-A04F-6A78F552E931}");

  // Rights of an account for a program number: bit 0 may change, bit 1 may approve.
  virtual HRESULT GetRights(const std::string& account, int32_t programNumber,
                            const std::string& text, int32_t& flags) = 0;
  virtual HRESULT GetUserContext(const std::string& account, std::string& userContext) = 0;
};

// One entry of the error log per call: the code, its source, the system's message text for the
// code, the description and the call context.
class IErrorLogWriter : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{EB73975C-69D4-4243-B6BD-674D86ABFD48}");

  virtual HRESULT WriteLog(HRESULT hr, const std::string& source, const std::string& systemMessage,
                           const std::string& description, const std::string& context) = 0;
};

// Program locks, held in the database so that every process sees them.
class IProgramLockService : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{9E1D1D40-EA61-4115-955D-1676DDD019EA}");

  // answer: -1 granted (lockNumber = VT_I4 number above 0), 0 busy (held by another owner),
  // anything else refused; holderInfo receives a recordset naming the holding program and user
  // when the lock is held by another owner.
  virtual HRESULT RequestLock(int32_t userKey, const std::string& programId,
                              const std::string& text, com::Variant& holderInfo,
                              com::Variant& lockNumber, int16_t& answer) = 0;
  virtual HRESULT ReleaseLock(int32_t lockNumber) = 0;
};

// The 32-bit key of an account.
class IUserKeyLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6F87503B-4CD9-489B-A667-B6A6EE9C1E19}");

  virtual HRESULT GetUserKey(const std::string& account, int32_t& key) = 0;
};

}  // namespace components

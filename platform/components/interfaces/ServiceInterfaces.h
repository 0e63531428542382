// Interfaces of the outside service components: caller identity, the error log, the program and
// record locks and the check before a slip is written. Each reports failure by HRESULT with
// error information.
//
// Locks are kept in a lock store of their own beside the database (ServiceStore.h): a lock
// request commits at once, on a connection of its own, so that other processes see it while
// the caller's business call is still open and the call's rollback does not take it back. A
// lock names its holder by host, boot, process id and process start time; a lock whose process
// is gone (or whose process id now belongs to another process), whose lease has run out, or
// whose database connection is gone, is taken over by the next request.
#pragma once

#include <cstdint>
#include <string>

#include "platform/ado/Recordset.h"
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

  // Rights of an account (a SysUserID) for a program number: bit 0 may change, bit 1 may
  // approve; from UserAuthority (the program's row, else the row of program 0), 0 for an
  // account without rights. `text` is accepted and not used.
  virtual HRESULT GetRights(const std::string& account, int32_t programNumber,
                            const std::string& text, int32_t& flags) = 0;
  // "Account=<account>"; never empty. E_INVALIDARG for an empty account name.
  virtual HRESULT GetUserContext(const std::string& account, std::string& userContext) = 0;
};

// One entry of the error log per call: the code, its source, the system's message text for the
// code, the description and the call context. The entry goes to the table ErrorLog of the
// service store and, as a block of lines a person can read, to <NUVO_HOME>/Logs/error.log
// (UTF-8; see ErrorLogWriter.h). A failure of either answers a failing HRESULT.
class IErrorLogWriter : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{EB73975C-69D4-4243-B6BD-674D86ABFD48}");

  virtual HRESULT WriteLog(HRESULT hr, const std::string& source, const std::string& systemMessage,
                           const std::string& description, const std::string& context) = 0;
};

// The second text of IProgramLockService::RequestLock with which a server saving slips asks for a
// program's id (its own program's, or a linked program's whose slips it changes): such savers
// hold the id side by side. Any other text (the empty one: a master deletion) asks to hold the id
// alone.
inline constexpr char kShareWithSavers[] = "SHARED";

// Program locks. The holder is a process and a user key; the same holder asking again is granted
// another lock number (a body that locks the id it already holds does not wait for itself).
// Holders that asked with kShareWithSavers hold an id side by side; any other holder holds it
// alone. A request to hold an id alone that savers keep out is not starved by savers coming one
// after another: for a few seconds after each such refusal, savers of other owners are refused
// too, so those holding the id finish and the request, made again, is granted.
class IProgramLockService : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{9E1D1D40-EA61-4115-955D-1676DDD019EA}");

  // answer: -1 granted (lockNumber = VT_I4 number above 0, holderInfo EMPTY), 0 busy (held by
  // another owner, unless both it and this request share: holderInfo = a recordset of one row,
  // fields PlockProgramID, PlockUserKey, PlockComputerName (the holder's host), PlockProcessID,
  // PlockTime (OLE date); lockNumber EMPTY). No other answer is given. E_INVALIDARG for an empty
  // program id or one longer than 32 characters; a lock store failure answers its HRESULT with
  // error information.
  virtual HRESULT RequestLock(int32_t userKey, const std::string& programId,
                              const std::string& text, com::Variant& holderInfo,
                              com::Variant& lockNumber, int16_t& answer) = 0;
  // Releases the lock of that number: S_OK; S_FALSE when no such lock is held (released
  // before, or taken over after its holder died); E_ACCESSDENIED when the lock belongs to
  // another live process.
  virtual HRESULT ReleaseLock(int32_t lockNumber) = 0;
};

// Two program locks of one holder asked for together, in one transaction of the lock store: both
// are granted or neither is. Each is weighed as IProgramLockService::RequestLock weighs it, the
// first before the second.
class IProgramLockPair : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{FFCB12B5-955B-43BA-A604-C6426DAD131B}");

  // answer: -1 both granted (firstNumber, secondNumber = VT_I4 numbers above 0, holderInfo
  // EMPTY); 0 one of them busy, neither held: refusedSecond -1 when it was the second (else 0),
  // holderInfo its holder as RequestLock answers it, both numbers EMPTY. E_INVALIDARG as
  // RequestLock for either id.
  virtual HRESULT RequestLocks(int32_t userKey, const std::string& firstId,
                               const std::string& secondId, const std::string& text,
                               com::Variant& holderInfo, com::Variant& firstNumber,
                               com::Variant& secondNumber, int16_t& answer,
                               int16_t& refusedSecond) = 0;
};

// The 32-bit key of an account: the user's SysUserKey when the account is a system user with
// a key above 0 (keys of the user master lie below 0x40000000), else a stable key made from the
// account name, at or above 0x40000000. E_INVALIDARG for an empty name.
class IUserKeyLookup : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{6F87503B-4CD9-489B-A667-B6A6EE9C1E19}");

  virtual HRESULT GetUserKey(const std::string& account, int32_t& key) = 0;
};

// What the servers and the print images ask about a caller (FormatInfoProvider): the format of a
// print for an account, and the caller number of a user context.
class IFormatInfoProvider : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{035D4B5F-408B-42B7-9FAB-7499E244F97C}");

  // The format recordset of print format `formatId` for `account`: one row, FormatID (the id)
  // and FormatAccount (the account); `option` (callers pass -1) is accepted and not used.
  // E_INVALIDARG for an empty account.
  virtual HRESULT GetFormatInfo(const std::string& account, int32_t formatId, int32_t option,
                                ado::RecordsetPtr& format) = 0;
  // The caller number of the account a user-context string names ("Account=<account>", as
  // IUserIdentityLookup::GetUserContext makes it): the account's user key (IUserKeyLookup), so
  // never 0. The shipment server hands it to the project class switches as the answer of a
  // switch that is not set. E_INVALIDARG for a context that names no account.
  virtual HRESULT GetCallerNumber(const std::string& userContext, int32_t& number) = 0;
};

// Record locks that a screen holds on the slips it edits ("NDfh", "NJuch", "Dfh" rows). A
// record is held by one holder (process, program id and computer name) at a time; the same
// holder locking it again gets another number.
class IRecordLockService : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{BBE6C3D5-0759-47E9-9DD9-E827B8F0B5DB}");

  // result: 1 locked (lockNumber = VT_I4 above 0, lockInfo EMPTY); 0 held by someone else
  // (lockInfo = a recordset of one row: RlockTable, RlockRecordID, RlockProgramID,
  // RlockComputerName, RlockProcessID, RlockTime; lockNumber VT_I4 0). E_INVALIDARG for an
  // empty table name or one longer than 32 characters.
  virtual HRESULT LockRecord(const std::string& table, int32_t recordId,
                             const std::string& programId, const std::string& computerName,
                             com::Variant& lockInfo, com::Variant& lockNumber, int16_t& result) = 0;
  // As IProgramLockService::ReleaseLock.
  virtual HRESULT UnlockRecord(int32_t lockNumber) = 0;
};

// The check before a slip is written or deleted: S_OK when the company is set up for writing
// slips (its settings row exists) and the caller has a user context; a failing HRESULT with
// error information otherwise, which the caller passes on unchanged.
class IPreWriteCheck : public com::IDispatch {
 public:
  static constexpr com::IID kIid = com::MakeGuid("{F4431B50-B8D6-43A5-B9CE-79CF9B794A0D}");

  virtual HRESULT Check(const std::string& userContext) = 0;
};

}  // namespace components

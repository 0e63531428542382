// CFrontBase: the base of every retrying front (the class clients call when they want a failed
// write tried again). It is the COM object answering the front's interfaces and
// ISupportErrorInfo, and it holds the roads the front's methods take to their inner objects
// (framework::RetryingFront), so that a front declares only its methods, each a call of the
// inner method of the same name through one road:
//
//   class CFooWrap : public framework::CFrontBase<CFooWrap, IFooRegist, IFooRead, IFooWrap> {
//    public:
//     CFooWrap() : CFrontBase(kIdentity, kSetup) {}
//     com::HRESULT DeleteSlip(int32_t id) override {
//       return Retry([&](IFooRegist& inner) { return inner.DeleteSlip(id); });
//     }
//   };
//
//   road            inner object                  attempts         a failing inner call
//   Retry           the setup's writer, as Inner  the policy's     its COM error (its code and
//                                                                  the error information it set)
//   RetryAsIs       the same                      the policy's     its code as it is
//   RetryRead       a new reader                  the policy's     its COM error
//   ReadOnce        a new reader                  one              its COM error
//   ReadOnceAsIs    a new reader                  one              its code as it is
//
// A call that ends well answers the inner method's own success code on every road (S_FALSE, "no
// earlier price", is an answer a client reads). ValueOnSuccess holds an out value back until the
// call has ended well.
//
// On the retrying roads and ReadOnce an inner object that cannot be made gives the creation's code
// without a report; on ReadOnceAsIs the creation's failure is a COM error. A COM error that ends
// a call is reported (ReportError: logged and set as the thread's error information) and its code
// is the answer; any other exception gives E_FAIL. The front reads and writes nothing itself,
// runs no business call of its own (it must be called outside one) and casts no vote.
#pragma once

#include <optional>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/com/Unknown.h"
#include "server/framework/BusinessObject.h"
#include "server/framework/ComFailure.h"
#include "server/framework/MethodArguments.h"
#include "server/framework/RetryingFront.h"

namespace framework {

// Where a front's calls go and how it retries and reports.
struct FrontSetup {
  com::CLSID writer;  // the class of the writes (Retry, RetryAsIs)
  com::CLSID reader;  // the class of the reads (ReadOnce, ReadOnceAsIs)
  RetryingFront::Policy policy;
  // The log's call context of a report: none, or the original caller and the front's module
  // name (identity().moduleName) with no method.
  bool reportCallContext = false;
};

template <class Self, class Writer, class Reader, class FrontInterface, class... MoreInterfaces>
class CFrontBase
    : public com::Object<Self, FrontInterface, MoreInterfaces..., com::ISupportErrorInfo>,
      public CBusinessObject {
 public:
  // ISupportErrorInfo: S_OK for the front's first interface, S_FALSE for any other.
  com::HRESULT InterfaceSupportsErrorInfo(const com::IID& iid) override {
    return iid == FrontInterface::kIid ? com::S_OK : com::S_FALSE;
  }

 protected:
  // `identity` must outlive the object (a class constant).
  CFrontBase(const ComponentIdentity& identity, const FrontSetup& setup)
      : CBusinessObject(identity), setup_(setup) {}

  // `attempt(Inner&)` answers an HRESULT; Inner is the writer's interface unless named.
  template <class Inner = Writer, class Attempt>
  com::HRESULT Retry(Attempt&& attempt) {
    return RetryChecked<Inner>(setup_.writer, attempt);
  }

  template <class Inner = Writer, class Attempt>
  com::HRESULT RetryAsIs(Attempt&& attempt) {
    return RetryingFront::Run<Inner>(setup_.writer, setup_.policy, attempt, Reporter());
  }

  // `read(Reader&)` answers an HRESULT.
  template <class Read>
  com::HRESULT RetryRead(Read&& read) {
    return RetryChecked<Reader>(setup_.reader, read);
  }

  template <class Read>
  com::HRESULT ReadOnce(Read&& read) {
    return RetryingFront::Once(
        [&]() -> com::HRESULT {
          com::ComPtr<Reader> inner;
          const com::HRESULT created = com::CreateInstance(setup_.reader, inner);
          if (com::FAILED(created))
            return created;
          if (!inner)
            return com::E_POINTER;
          const com::HRESULT hr = read(*inner);
          CheckComResult(hr);
          return hr;
        },
        Reporter());
  }

  template <class Read>
  com::HRESULT ReadOnceAsIs(Read&& read) {
    return RetryingFront::Once(
        [&]() -> com::HRESULT {
          com::ComPtr<Reader> inner;
          CheckComResult(com::CreateInstance(setup_.reader, inner));
          if (!inner)
            throw ComFailure(com::E_POINTER, std::nullopt);
          return read(*inner);
        },
        Reporter());
  }

  // A call whose inner method hands back a value through `out`: E_POINTER for a null `out`;
  // `call(T*)` (a road) is given a value of the front's own, and `out` is written only when the
  // call ends well, so that no failed attempt's value reaches the caller.
  template <class T, class Call>
  static com::HRESULT ValueOnSuccess(T* out, Call&& call) {
    return HandOutOnSuccess(out, std::forward<Call>(call));
  }

 private:
  // The policy's attempts of `attempt(Inner&)` on objects of `clsid`, a failing code taken as its
  // COM error.
  template <class Inner, class Attempt>
  com::HRESULT RetryChecked(const com::CLSID& clsid, Attempt& attempt) {
    return RetryingFront::Run<Inner>(
        clsid, setup_.policy,
        [&](Inner& inner) {
          const com::HRESULT hr = attempt(inner);
          CheckComResult(hr);
          return hr;
        },
        Reporter());
  }

  RetryingFront::Report Reporter() {
    return [this](const com::ComError& error) {
      if (!setup_.reportCallContext)
        return ReportError(error, "");
      // The front runs outside any business call: the caller is the account calls start with.
      return ReportError(
          error, FormatCallContext(context().OriginalCallerName(), identity().moduleName, ""));
    };
  }

  const FrontSetup setup_;
};

}  // namespace framework

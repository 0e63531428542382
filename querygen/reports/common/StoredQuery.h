// The text a query object holds between calls, and the COM boundary of its text-building
// methods: a method builds its text with a function that may throw (a recordset failure, a
// refused value, exhausted memory); Replace stores the text only when it was built whole and
// turns every failure into the method's HRESULT with this thread's error information.
#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

namespace qgen {

class StoredQuery {
 public:
  // iid and source name the interface and class in the error information of a failure.
  StoredQuery(const com::IID& iid, std::string_view source);
  StoredQuery(const StoredQuery&) = delete;
  StoredQuery& operator=(const StoredQuery&) = delete;

  // The empty text.
  void Clear();
  // E_POINTER for a null out, E_OUTOFMEMORY (out emptied) when the copy cannot be made.
  com::HRESULT CopyTo(std::string* out) const;

  // S_OK with the built text stored; on any failure the failure's code, the error information
  // set and the stored text left as it was. build() returns the finished text; an empty (or
  // blank) one is refused with E_INVALIDARG.
  template <class Build>
  com::HRESULT Replace(Build&& build) noexcept {
    try {
      std::string text = std::forward<Build>(build)();
      // An empty text stored with S_OK would be a failure the caller learns of only when the
      // database refuses to run it.
      if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        return Fail(com::E_INVALIDARG, "the conditions name no statement");
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_text.swap(text);
      return com::S_OK;
    } catch (...) {
      return Report(std::current_exception());
    }
  }

 private:
  com::HRESULT Report(std::exception_ptr failure) const noexcept;
  // Sets the error information and returns hr.
  com::HRESULT Fail(com::HRESULT hr, std::string_view description) const noexcept;

  const com::IID m_iid;
  const std::string m_source;
  mutable std::mutex m_mutex;  // guards m_text: a reader copies one whole text
  std::string m_text;
};

}  // namespace qgen

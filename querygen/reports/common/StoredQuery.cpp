#include "querygen/reports/common/StoredQuery.h"

#include <new>
#include <stdexcept>

#include "platform/com/ErrorInfo.h"

namespace qgen {

StoredQuery::StoredQuery(const com::IID& iid, std::string_view source)
    : m_iid(iid), m_source(source) {}

void StoredQuery::Clear() {
  std::string empty;
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_text.swap(empty);
}

com::HRESULT StoredQuery::CopyTo(std::string* out) const {
  if (out == nullptr)
    return com::E_POINTER;
  try {
    const std::lock_guard<std::mutex> lock(m_mutex);
    *out = m_text;
    return com::S_OK;
  } catch (const std::bad_alloc&) {
    out->clear();
    return com::E_OUTOFMEMORY;
  }
}

com::HRESULT StoredQuery::Report(std::exception_ptr failure) const noexcept {
  try {
    std::rethrow_exception(failure);
  } catch (const com::ComError& e) {
    // A thrown success code would read as success with the text not stored.
    return Fail(com::FAILED(e.hr()) ? e.hr() : com::E_UNEXPECTED, e.what());
  } catch (const std::bad_alloc&) {
    // No message is built when memory ran out; the code says it.
    return com::E_OUTOFMEMORY;
  } catch (const std::exception& e) {
    return Fail(com::E_FAIL, e.what());
  } catch (...) {
    return Fail(com::E_UNEXPECTED, "unexpected failure");
  }
}

com::HRESULT StoredQuery::Fail(com::HRESULT hr, std::string_view description) const noexcept {
  try {
    com::SetErrorInfo(com::ErrorInfo{m_iid, m_source, std::string(description)});
  } catch (...) {
    // The code alone still tells the caller.
  }
  return hr;
}

}  // namespace qgen

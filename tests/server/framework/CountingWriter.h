// A record writer that counts the calls it gets and hands them to the real writer it wraps (or,
// wrapping none, refuses them).
#pragma once

#include "platform/components/interfaces/DataInterfaces.h"

namespace framework_test {

class CountingWriter : public com::Object<CountingWriter, components::IRecordWriter> {
 public:
  // With no inner writer, each method answers E_NOTIMPL, which lets a test prove that a call got
  // through by the code it returns.
  explicit CountingWriter(components::RecordWriterPtr inner = nullptr) : inner_(std::move(inner)) {}

  com::HRESULT InsertRecords(const std::string& userContext, int32_t tableNumber,
                             ado::Recordset* rows, int32_t mode, int32_t count,
                             int32_t* newIds) override {
    // The count and the mode are taken before forwarding, so a refused or failed insert still
    // shows in inserts and lastMode.
    ++inserts;
    lastMode = mode;
    return inner_ ? inner_->InsertRecords(userContext, tableNumber, rows, mode, count, newIds)
                  : com::E_NOTIMPL;
  }
  com::HRESULT UpdateRecords(const std::string& userContext, int32_t tableNumber,
                             ado::Recordset* row) override {
    ++updates;
    return inner_ ? inner_->UpdateRecords(userContext, tableNumber, row) : com::E_NOTIMPL;
  }
  // Deletes are passed on without being counted, so inserts and updates both staying 0 does not
  // prove that the writer was left alone.
  com::HRESULT DeleteRecords(const std::string& userContext, int32_t tableNumber,
                             ado::Recordset* row) override {
    return inner_ ? inner_->DeleteRecords(userContext, tableNumber, row) : com::E_NOTIMPL;
  }

  int inserts = 0;
  int updates = 0;
  // Stays -1 until the first insert, then holds the mode of the latest one.
  int lastMode = -1;

 private:
  components::RecordWriterPtr inner_;
};

}  // namespace framework_test

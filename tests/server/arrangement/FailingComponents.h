// Components that fail at a chosen call, for the tests that inject a failure at each write step:
// each wraps the real component (made from its module past the test's override of its CLSID) and
// passes every call on, but the one named, which fails with E_FAIL and the error information
// "injected failure" without reaching the real one.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/classes/ClassRegistry.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/components/interfaces/SlipInterfaces.h"
#include "server/order/NuvNJucRegistInterfaces.h"

namespace hantehai_test {

// Which call fails: the `failAt`-th call (from 1) of method `method`, counted over every object
// the override makes; `calls` counts each method's calls.
struct Injection {
  std::string method;
  int failAt = 0;
  std::map<std::string, int> calls;

  // Counts a call of `name`; true (with the error information set) when it is the one to fail.
  bool Fails(std::string_view name) {
    const int n = ++calls[std::string(name)];
    if (name != method || n != failAt)
      return false;
    com::SetErrorInfo(com::ErrorInfo{com::GUID{}, "Injected", "injected failure"});
    return true;
  }
};

// The order slip server's registering class, with its run of orders' stock moves.
class FailingOrders : public com::Object<FailingOrders, nuvnjucregist::INUVONJucRegist,
                                         nuvnjucregist::IOrderStockRun> {
 public:
  FailingOrders(com::ComPtr<nuvnjucregist::INUVONJucRegist> real, Injection& injection)
      : real_(std::move(real)),
        run_(real_.As<nuvnjucregist::IOrderStockRun>()),
        injection_(injection) {}

  com::HRESULT GatherStock() override { return run_->GatherStock(); }
  com::HRESULT ApplyGatheredStock() override {
    if (injection_.Fails("ApplyGatheredStock"))
      return com::E_FAIL;
    return run_->ApplyGatheredStock();
  }

  com::HRESULT InsertNDenpyo(int16_t a, com::IDispatch* b, com::IDispatch* c, int16_t d,
                             std::string_view e, int16_t f, std::string_view g,
                             com::IDispatch** out) override {
    if (injection_.Fails("InsertNDenpyo"))
      return com::E_FAIL;
    // The second form of failure: an answer without the registered order.
    if (injection_.method == "InsertNDenpyo answers nothing" &&
        injection_.calls["InsertNDenpyo"] == injection_.failAt) {
      *out = nullptr;
      return com::S_OK;
    }
    return real_->InsertNDenpyo(a, b, c, d, e, f, g, out);
  }
  com::HRESULT DeleteNDenpyo(int32_t a, int16_t b, std::string_view c, int16_t d,
                             std::string_view e) override {
    return real_->DeleteNDenpyo(a, b, c, d, e);
  }
  com::HRESULT UpdateNFusen(int32_t a, int16_t b, int16_t c, int16_t d, std::string_view e,
                            std::string_view f, int16_t g, std::string_view h) override {
    return real_->UpdateNFusen(a, b, c, d, e, f, g, h);
  }
  com::HRESULT UpdateNDenpyo(int32_t a, int16_t b, com::IDispatch* c, com::IDispatch* d,
                             std::string_view e, int16_t f, std::string_view g) override {
    if (injection_.Fails("UpdateNDenpyo"))
      return com::E_FAIL;
    return real_->UpdateNDenpyo(a, b, c, d, e, f, g);
  }
  com::HRESULT GetNDenno(int16_t a, int16_t b, int32_t* c) override {
    return real_->GetNDenno(a, b, c);
  }
  com::HRESULT UpdateNDenno(int16_t a, int32_t b) override { return real_->UpdateNDenno(a, b); }
  com::HRESULT ApproveDenpyo(std::string_view a, int16_t b, int16_t c, int32_t d,
                             const com::Variant& e, std::string_view f) override {
    return real_->ApproveDenpyo(a, b, c, d, e, f);
  }
  com::HRESULT DeleteNDenpyo2(int32_t a, int16_t b, std::string_view c, int16_t d,
                              std::string_view e, int16_t f) override {
    if (injection_.Fails("DeleteNDenpyo2"))
      return com::E_FAIL;
    return real_->DeleteNDenpyo2(a, b, c, d, e, f);
  }
  com::HRESULT ApproveDenpyo2(std::string_view a, int16_t b, int16_t c, int32_t d,
                              const com::Variant& e, std::string_view f, std::string_view g,
                              std::string_view h, int16_t i, com::IDispatch** out) override {
    if (injection_.Fails("ApproveDenpyo2"))
      return com::E_FAIL;
    return real_->ApproveDenpyo2(a, b, c, d, e, f, g, h, i, out);
  }
  com::HRESULT CloseDenpyo(std::string_view a, int16_t b, int16_t c, int32_t d,
                           const com::Variant& e, std::string_view f, std::string_view g,
                           std::string_view h, int16_t i, com::IDispatch** out) override {
    return real_->CloseDenpyo(a, b, c, d, e, f, g, h, i, out);
  }
  com::HRESULT DeleteNDenpyo3(int32_t a, int16_t b, std::string_view c, int16_t d,
                              std::string_view e, int16_t f, int16_t g) override {
    return real_->DeleteNDenpyo3(a, b, c, d, e, f, g);
  }

 private:
  com::ComPtr<nuvnjucregist::INUVONJucRegist> real_;
  com::ComPtr<nuvnjucregist::IOrderStockRun> run_;
  Injection& injection_;
};

// A table component's query factory and record writer (the arrangement table, the numbering
// table), with the arrangement table's approval stamp.
class FailingTable
    : public com::Object<FailingTable, components::ITableQueryFactory, components::IRecordWriter,
                         components::IArrangementApproval> {
 public:
  FailingTable(com::ComPtr<components::ITableQueryFactory> real, Injection& injection)
      : queries_(std::move(real)),
        writer_(queries_.As<components::IRecordWriter>()),
        approval_(queries_.As<components::IArrangementApproval>()),
        injection_(injection) {}

  com::HRESULT GetRowQuery(int32_t n, components::QueryConditionsPtr& q) override {
    return queries_->GetRowQuery(n, q);
  }
  com::HRESULT GetCountQuery(int32_t n, components::QueryConditionsPtr& q) override {
    return queries_->GetCountQuery(n, q);
  }
  com::HRESULT Open(components::IQueryConditions* q, const std::string& u, int32_t a, int32_t b,
                    int32_t c, ado::RecordsetPtr& rows) override {
    return queries_->Open(q, u, a, b, c, rows);
  }
  com::HRESULT InsertRecords(const std::string& u, int32_t t, ado::Recordset* rows, int32_t m,
                             int32_t n, int32_t* ids) override {
    if (injection_.Fails("InsertRecords"))
      return com::E_FAIL;
    return writer_->InsertRecords(u, t, rows, m, n, ids);
  }
  com::HRESULT UpdateRecords(const std::string& u, int32_t t, ado::Recordset* row) override {
    if (injection_.Fails("UpdateRecords"))
      return com::E_FAIL;
    return writer_->UpdateRecords(u, t, row);
  }
  com::HRESULT DeleteRecords(const std::string& u, int32_t t, ado::Recordset* row) override {
    if (injection_.Fails("DeleteRecords"))
      return com::E_FAIL;
    return writer_->DeleteRecords(u, t, row);
  }
  com::HRESULT SetApproval(const std::string& u, int32_t id, const std::string& approver,
                           int32_t date) override {
    if (injection_.Fails("SetApproval"))
      return com::E_FAIL;
    return approval_->SetApproval(u, id, approver, date);
  }

 private:
  com::ComPtr<components::ITableQueryFactory> queries_;
  com::ComPtr<components::IRecordWriter> writer_;
  com::ComPtr<components::IArrangementApproval> approval_;
  Injection& injection_;
};

}  // namespace hantehai_test

// CNMonExpand: one saved slip turned into the monthly total rows it touches, as changes the
// database adds to the rows stored in NMon (INMonSlipTotals::AddToNMonRows). The expansion reads
// masters and writes nothing; it reads no stored totals either, so that savers of one month never
// wait for each other before their commit.
//
// For the slip's account kind and year-month, one slip feeds these rows (data kind: id):
//
//   10: the partner (NMonOldID2 = billing partner)   20: each product
//   0: the company (id 0)                            41, 42, 43: the products' classes (0 too)
//   31-33: the partner's classes                     34-36: the billing partner's classes
//   51: the partner's employee                       52: the billing partner's employee
//   71: that employee's department                   72: that employee's department
//   60: the slip's employee                          80: the slip's department
//
// Rows of 20 and 41-43 carry the lines' quantity, amount, gross profit, net amount and inner tax;
// the others the slip's amount, gross profit, net amount and inner tax and no quantity. Related
// rows whose id is 0 are left out (except 0 and 41-43), and so are the employee rows of a partner
// without an employee.
//
// Calling order: construct, Begin once, AddLine per detail row, Finish, Produce once.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ado/Recordset.h"
#include "platform/com/Currency.h"
#include "platform/components/interfaces/DataInterfaces.h"
#include "platform/schema/NMonRecord.h"
#include "platform/schema/RecordRows.h"
#include "schemagen/columns/slips.h"

namespace nuvschema {
struct NDfhHeaderRecord;
struct NDfLineRecord;
}  // namespace nuvschema

namespace nmon {

class CNMonExpand {
 public:
  // `userContext` goes to every outside call.
  explicit CNMonExpand(std::string userContext);
  virtual ~CNMonExpand();
  CNMonExpand(const CNMonExpand&) = delete;
  CNMonExpand& operator=(const CNMonExpand&) = delete;

  // Starts with the slip header: 0 when the slip counts (sales kind 50 of classification 0-4 or
  // 7-9, purchase kind 10 of classification 0-5, 8 or 9, NDfhDkbn equal to `kind`), 1 when it
  // does not (nothing else done). Asks NUVONMon for the closing day to find the year-month.
  // Throws the COM errors of NUVONMon and E_INVALIDARG for a slip date that is no date.
  int32_t Begin(int16_t kind, const nuvschema::NDfhHeaderRecord& header);
  // Adds one detail line: 0 when it counts (line kind 0-3, or 7 with NDfKomi 1), 1 when it is
  // skipped. The low 16 bits of `headerWord` are the slip's NDfhDenku.
  int32_t AddLine(const nuvschema::NDfLineRecord& line, int32_t headerWord);
  // The line columns AddLine reads: the caller may fill just these.
  static constexpr std::span<const std::string_view> kLineColumns =
      nuvschema::columns::kNDfMonthlyLine;
  // Expands to the related keys from the partner's and the products' masters at the slip date.
  // A second call does nothing. Throws E_INVALIDARG when the partner, its billing partner or a
  // named employee is not found, and the masters' COM errors.
  void Finish();
  // The slip's rows, one per key, with the slip's amounts times `sign` (1 or -1): products
  // (20), product classes (41-43), then the other kinds by data kind, each by id. A new NMon
  // recordset owned by the caller, on its first row; the caller has the database add each row
  // to the stored one of its key (a key not stored yet: a new row of these values).
  void Produce(ado::RecordsetPtr& changes, int32_t sign);

 private:
  using RecordMap = std::map<int32_t, nuvschema::NMonRecord>;

  // Stores `record` under `key`, or adds its five amounts to the one stored there.
  static void Accumulate(RecordMap& map, int32_t key, const nuvschema::NMonRecord& record);
  // A related row of data kind `code` and id `key` with the amounts of `source`.
  void AddExpansion(int32_t code, int32_t key, const nuvschema::NMonRecord& source);
  void ExpandPartner();
  void ExpandProductClasses();
  RecordMap* ClassMap(int32_t code);

  std::string userContext_;
  int32_t slipDate_ = 0;
  int16_t accountKind_ = 0;
  int32_t yearMonth_ = 0;
  int32_t slipEmployee_ = 0;
  int32_t slipDepartment_ = 0;
  com::Currency grossProfit_;  // over the counted lines, account kind 2 only
  com::Currency netAmount_;
  bool finished_ = false;

  RecordMap kinds_;     // data kinds 0, 10, 31-36, 51, 52, 60, 71, 72, 80, by data kind
  RecordMap products_;  // data kind 20, by product id
  RecordMap classes1_;  // data kinds 41, 42, 43, by class id
  RecordMap classes2_;
  RecordMap classes3_;
};

}  // namespace nmon

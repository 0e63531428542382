// The customer and product last looked up, kept whole beside the slip: the form fills the header
// or a line from them, and the line and tax arithmetic read their tax settings. A reader clears
// its snapshot first, so nothing of the previous master stays; a master text longer than its
// field is cut at the field's room, on a character boundary.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"
#include "client/slipkit/ProductRecord.h"
#include "platform/com/Currency.h"

namespace nuvrs {
class CWrapRs;
}

namespace j9460 {

using slipkit::FixedText;

struct CustomerRecord {
  int32_t NTmsmResult = 0;
  int32_t NTmsmTcdID = 0;
  FixedText<14> NTmsmTcd;
  int32_t NTmsmOldID = 0;
  FixedText<41> MatchPersonLastName;
  FixedText<21> MatchPerson1stName;
  FixedText<9> ContactZipCode;
  FixedText<71> ContactAddress1;
  FixedText<41> ContactAddress2;
  FixedText<52> ContactTel;
  FixedText<52> ContactFax;
  FixedText<51> ContactEMail;
  FixedText<30> Match2PersonName;
  int32_t EmployeeOldID = 0;
  FixedText<14> EmployeeCode;
  FixedText<62> Match3PersonName;
  int32_t SoshikiOldID = 0;
  FixedText<7> SoshikiCode;
  FixedText<41> SoshikiName;
  FixedText<7> NTmsmKeisyo;
  int16_t NTmsmBno = 0;
  int16_t NTmsmKake = 0;
  int16_t NTmsmKan = 0;  // 1 prices include tax, 2 tax on top, other: the product decides
  int32_t NTmsmOcdOldID = 0;
  FixedText<14> NTmsmOcd;
  int16_t NTmsmSmb = 0;
  int16_t NTmsmHasu = 0;
  int16_t NTmsmTax = 0;
  int16_t NTmsmKancyo = 0;
  int16_t NTmsmNJisya = 0;
  int16_t NTmsmNYosi2 = 0;
  int32_t NSstTo = 0;
};

// The product as a line takes it; a set component's boxes and quantity in NDfHako and NDfSuryo.
using ProductRecord = slipkit::ProductRecord;

// The current row of `rows` into `customer`, cleared first. A value the field cannot hold throws
// com::ComError; the snapshot is then left cleared, never half of two customers.
void ReadCustomerRecord(const nuvrs::CWrapRs& rows, CustomerRecord& customer);
// The current row of `rows` into `product`, cleared first: the texts of the goods (kind 0) and
// the prices of kinds 0 to 2 only. Failures as ReadCustomerRecord.
void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product);

}  // namespace j9460

// A customer or supplier as a slip screen keeps it after its lookup (layout NTmsmResult): the
// lookup's status code (0 usable), codes, contact, the person in charge and department, terms, and
// the end of the billing party's latest statement; texts in the room the slip header keeps them.
// A screen reads the columns its side uses; the others stay empty.
#pragma once

#include <cstdint>

#include "client/slipkit/FixedText.h"

namespace slipkit {

struct PartyRecord {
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

}  // namespace slipkit

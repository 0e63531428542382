// Result codes of the order slip server (its type library's NJUCREGHRESULTS). A failing step of
// the registering or the reading class stores its message text and throws one of these; the
// method frame returns it with the text as COM error information and writes no log entry.
//
//   code                         raised when
//   NJUCREG_E_MEMORY_ALLOC       the line work area cannot be had
//   NJUCREG_E_CREATE_IF          an outside component cannot be created
//   NJUCREG_E_RSCOUNT            a header or line recordset has no row; a slip still referred to
//   NJUCREG_E_HEAD_INFO          the slip is gone, approved, closed, not current or in a state
//                                that refuses the change
//   NJUCREG_E_DITL_INFO          the lines of a slip cannot be read
//   NJUCREG_E_CREATE_SCHEMA      an empty recordset of a named layout cannot be made
//   NJUCREG_E_GET_DENNO          no slip number can be drawn or set
//   NJUCREG_E_MST_NOT_EXIST      a master the slip names is not valid at its date; no such user
//   NJUCREG_E_INVALID_DATE       the slip date lies before the company's introduction date
//   NJUCREG_E_PRG_LOCK           the program lock of the slip family is held elsewhere; the
//                                caller lacks the right to approve or close
//   NJUCREG_E_DF_CONNECT         declared, never raised
//   NJUCREG_E_REPETITION_KEY     a typed slip number a stored slip of the kind carries
//   NJUCREG_E_MST_NOT_EXIST_DEL  the slip to delete names a master that does not exist
#pragma once

#include "platform/com/HResult.h"

namespace nuvnjucregist {

enum NJUCREGHRESULTS : com::HRESULT {
  NJUCREG_E_MEMORY_ALLOC = com::MakeHResult(0x80040200),
  NJUCREG_E_CREATE_IF = com::MakeHResult(0x80040201),
  NJUCREG_E_RSCOUNT = com::MakeHResult(0x80040202),
  NJUCREG_E_HEAD_INFO = com::MakeHResult(0x80040203),
  NJUCREG_E_DITL_INFO = com::MakeHResult(0x80040204),
  NJUCREG_E_CREATE_SCHEMA = com::MakeHResult(0x80040205),
  NJUCREG_E_GET_DENNO = com::MakeHResult(0x80040206),
  NJUCREG_E_MST_NOT_EXIST = com::MakeHResult(0x80040207),
  NJUCREG_E_INVALID_DATE = com::MakeHResult(0x80040208),
  NJUCREG_E_PRG_LOCK = com::MakeHResult(0x80040209),
  NJUCREG_E_DF_CONNECT = com::MakeHResult(0x8004020A),
  NJUCREG_E_REPETITION_KEY = com::MakeHResult(0x8004020B),
  NJUCREG_E_MST_NOT_EXIST_DEL = com::MakeHResult(0x8004020C),
};

}  // namespace nuvnjucregist

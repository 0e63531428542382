// Result codes of the sales slip server (its type library's NDFREGHRESULTS). A failing body
// stores its message text and throws one of these; the method frame returns it with the text as
// COM error information.
#pragma once

#include "platform/com/HResult.h"

namespace nuvndfregist {

enum NDFREGHRESULTS : com::HRESULT {
  NDFREG_E_MEMORY_ALLOC = com::MakeHResult(0x80040200),
  NDFREG_E_CREATE_IF = com::MakeHResult(0x80040201),
  NDFREG_E_RSCOUNT = com::MakeHResult(0x80040202),
  NDFREG_E_HEAD_INFO = com::MakeHResult(0x80040203),
  NDFREG_E_DITL_INFO = com::MakeHResult(0x80040204),
  NDFREG_E_CREATE_SCHEMA = com::MakeHResult(0x80040205),
  NDFREG_E_GET_DENNO = com::MakeHResult(0x80040206),
  NDFREG_E_MST_NOT_EXIST = com::MakeHResult(0x80040207),
  NDFREG_E_INVALID_DATE = com::MakeHResult(0x80040208),
  NDFREG_E_PRG_LOCK = com::MakeHResult(0x80040209),
  NDFREG_E_DF_CONNECT = com::MakeHResult(0x8004020A),
  NDFREG_E_REPETITION_KEY = com::MakeHResult(0x8004020B),
  NDFREG_E_NO_NATIONALTAX = com::MakeHResult(0x8004020C),
  NDFREG_E_DELETE_PARAM = com::MakeHResult(0x8004020D),
  NDFREG_E_MST_NOT_EXIST_DEL = com::MakeHResult(0x8004020E),
  NDFREG_E_INVALID_SIWAKE_DATE = com::MakeHResult(0x80040210),
  NDFREG_E_REQUESTFLG = com::MakeHResult(0x80040212),
  NDFREG_E_APPROVE_DUP = com::MakeHResult(0x80040213),
};

// Returned by the approval methods although the enumeration does not declare it: the journal
// slip's creator and the approving user are the same.
constexpr com::HRESULT NDFREG_E_SAME_JOURNAL_USER = com::MakeHResult(0x80040222);
// The approver lacks a right the approval needs, or is not the caller. The same code: a refusal
// of rights, which no retry changes (unlike NDFREG_E_PRG_LOCK).
constexpr com::HRESULT NDFREG_E_APPROVE_RIGHT = NDFREG_E_SAME_JOURNAL_USER;

}  // namespace nuvndfregist

// CChokInfo: what the direct-delivery destination dialog collects on its three pages about a new
// destination, gathered fresh for each press of the register button, checked by Validate and
// turned into the customer, partner and contact rows (ChokMasterRows.h). Texts are UTF-8.
//
// The customer's sales conditions (from employeeOldId on) are never filled by the dialog: a
// destination registered there starts with 0 or empty text in all of them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/Currency.h"

namespace nuvclient {

// The controls a failed check names (the dialog's and its pages' control ids).
namespace chokid {
constexpr int32_t kCode = 19112;  // the dialog's code; on the pages the person's telephone
                                  // and the honorific
constexpr int32_t kNames = 19231;
constexpr int32_t kAddress = 19232;
constexpr int32_t kPersonGrid = 19230;
constexpr int32_t kZipCode = 19207;
constexpr int32_t kTel = 19213;
constexpr int32_t kFax = 19214;
constexpr int32_t kWeb = 19215;
constexpr int32_t kMobile = 19218;
constexpr int32_t kEmail = 19219;
constexpr int32_t kPersonMobile = 19227;
constexpr int32_t kPersonEmail = 19228;
constexpr int32_t kPersonFax = 19229;
constexpr int32_t kDeliveryDays = 19113;
}  // namespace chokid

struct CChokInfo {
  int32_t tcdId = 0;
  int32_t oldId = 0;
  std::string code;
  int16_t personality = 0;  // 1 individual, 2 corporation
  std::string companyName, companyKana;
  std::string branchName, branchKana;
  std::string shortName, shortKana;
  std::string zipCode;
  std::string prefecture, prefectureKana;
  std::string city, cityKana;
  std::string street;
  std::string building, buildingKana;
  std::string tel, fax, web, mobile, email;
  std::string personLastName, personLastKana;
  std::string personFirstName, personFirstKana;
  std::string department, departmentKana;
  std::string post, postKana;
  std::string personTel, personFax, personMobile, personEmail;
  std::string honorific;
  int16_t deliveryDays = 0;  // -1: not given
  // The customer's sales conditions.
  int32_t employeeOldId = 0;
  int16_t bno = 0;
  int16_t kake = 0;
  std::string mise, tori;
  int16_t jsk = 0;
  int16_t kancyo = 0;
  int16_t kan = 0;
  int32_t ocdOldId = 0;
  int16_t smb = 0;
  int16_t kai1 = 0;
  int16_t kai2 = 0;
  com::Currency kaik;
  int16_t kaib = 0;
  int16_t kaih = 0;
  com::Currency yosin;
  int16_t hasu = 0;
  int16_t tax = 0;
  int16_t nYosi = 0;
  int16_t nJisya = 0;
  int16_t sYosi = 0;
  int16_t sJisya = 0;
  int32_t accountOldId = 0;
  // A partner taken over from the partner master (0: a new partner).
  int32_t matchId = 0;
  int32_t matchOldId = 0;
  int32_t startDate = 0;
  int32_t endDate = 0;

  void Clear() { *this = CChokInfo{}; }

  // True when the record may be registered at `referenceDate`; the first failed check throws
  // CInvalidException with its message and control. The permitted code length comes from the
  // basic-information component; its failure is thrown on as com::ComError.
  bool Validate(int32_t referenceDate) const;
  // The parts of Validate: the fields that must be typed, then the lengths with the permitted
  // code length given.
  void CheckRequired() const;
  void CheckLengths(int32_t codeLength) const;
};

// The length of `text` in bytes of the Japanese ANSI code page (a full-width character counts
// 2); a character that code page lacks counts as a full-width one.
size_t AnsiByteLength(const std::string& text);

}  // namespace nuvclient

#include "client/shipment/Snapshots.h"

#include "client/slipkit/RowReader.h"

namespace j9460 {

using slipkit::RowReader;

void ReadCustomerRecord(const nuvrs::CWrapRs& rows, CustomerRecord& customer) {
  customer = {};
  CustomerRecord c;
  const RowReader read(rows);
  read("NTmsmResult", c.NTmsmResult);
  read("NTmsmTcdID", c.NTmsmTcdID);
  read("NTmsmTcd", c.NTmsmTcd);
  read("NTmsmOldID", c.NTmsmOldID);
  read("MatchPersonLastName", c.MatchPersonLastName);
  read("MatchPerson1stName", c.MatchPerson1stName);
  read("ContactZipCode", c.ContactZipCode);
  read("ContactAddress1", c.ContactAddress1);
  read("ContactAddress2", c.ContactAddress2);
  read("ContactTel", c.ContactTel);
  read("ContactFax", c.ContactFax);
  read("ContactEMail", c.ContactEMail);
  read("Match2PersonName", c.Match2PersonName);
  read("EmployeeOldID", c.EmployeeOldID);
  read("EmployeeCode", c.EmployeeCode);
  read("Match3PersonName", c.Match3PersonName);
  read("SoshikiOldID", c.SoshikiOldID);
  read("SoshikiCode", c.SoshikiCode);
  read("SoshikiName", c.SoshikiName);
  read("NTmsmKeisyo", c.NTmsmKeisyo);
  read("NTmsmBno", c.NTmsmBno);
  read("NTmsmKake", c.NTmsmKake);
  read("NTmsmKan", c.NTmsmKan);
  read("NTmsmOcdOldID", c.NTmsmOcdOldID);
  read("NTmsmOcd", c.NTmsmOcd);
  read("NTmsmSmb", c.NTmsmSmb);
  read("NTmsmHasu", c.NTmsmHasu);
  read("NTmsmTax", c.NTmsmTax);
  read("NTmsmKancyo", c.NTmsmKancyo);
  read("NTmsmNJisya", c.NTmsmNJisya);
  read("NTmsmNYosi2", c.NTmsmNYosi2);
  read("NSstTo", c.NSstTo);
  customer = c;
}

void ReadProductRecord(const nuvrs::CWrapRs& rows, ProductRecord& product) {
  slipkit::ReadProductRecord(rows, product);
}

}  // namespace j9460

/*
 * Reads the slip classes from the name list component into memory, and answers lookups by code,
 * the one-line summary and the list of names from that copy. Before the first successful Load the
 * lookups give empty results.
 */
#include "client/sales/SlipDivisions.h"

#include "client/common/ComCheck.h"
#include "platform/ado/Recordset.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"
#include "platform/components/interfaces/NameListInterfaces.h"

namespace j6360 {
namespace {

using nuvclient::Check;

}  // namespace

void SlipDivisions::Load() {
  com::ComPtr<components::IOutsideList> list;
  Check(com::CreateInstance(components::kClsidNameList, list));
  ado::RecordsetPtr rows;
  Check(list->GetList(4, 0, components::IOutsideList::kSalesSlipClasses, 0, &rows));
  std::vector<Entry> read;
  // BOF and EOF together mean an empty recordset, on which MoveFirst would fail; the result is
  // then an empty list.
  if (rows && !(rows->IsBOF() && rows->IsEOF())) {
    for (rows->MoveFirst(); !rows->IsEOF() && read.size() < kEntries; rows->MoveNext()) {
      const com::Variant name = rows->GetValue("ListName");
      read.push_back({rows->GetValue("ListCode").ToI2(),
                      name.IsNull() || name.IsEmpty() ? std::string() : name.ToText()});
    }
  }
  // Replaced only after the whole read succeeded, so an exception above leaves the old entries
  // intact.
  entries_ = std::move(read);
}

std::string SlipDivisions::Find(int16_t code) const {
  for (const Entry& entry : entries_) {
    if (entry.code == code)
      return entry.name;
  }
  return {};
}

std::string SlipDivisions::Text() const {
  std::string text;
  for (const Entry& entry : entries_)
    text += std::to_string(entry.code) + "：" + entry.name + " ";
  // Codes 1 and 2 named A and B give "1：A 2：B": the blank after the last entry is cut, along with
  // any blanks ending its name.
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos)
    return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> SlipDivisions::Names() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_)
    names.push_back(entry.name);
  return names;
}

}  // namespace j6360

#include "client/common/NUVOMaster2.h"

#include "client/common/ComCheck.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/com/ErrorInfo.h"

namespace nuvclient {

CNUVOMaster2::CNUVOMaster2(std::string_view programId) : programId_(programId) {}

CNUVOMaster2::~CNUVOMaster2() {
  if (reader_)
    reader_->CloseRef();
}

components::IMasterReader& CNUVOMaster2::Reader() {
  if (!reader_)
    throw com::ComError(com::E_FAIL, "No master is loaded");
  return *reader_;
}

void CNUVOMaster2::LoadMaster(int32_t kind, int32_t a, int32_t b) {
  components::MasterReaderPtr reader;
  Check(com::CreateInstance(components::kClsidMasterReader, reader));
  Check(reader->LoadMaster(kind, a, b));
  if (reader_)
    reader_->CloseRef();
  reader_ = std::move(reader);
}

void CNUVOMaster2::ReleaseMaster() {
  if (reader_)
    reader_->CloseRef();
  reader_ = nullptr;
}

bool CNUVOMaster2::GetMaster(int32_t fieldKind, const com::Variant& key, int32_t date,
                             com::Variant* record) {
  ado::RecordsetPtr rows;
  Check(Reader().GetMasterRecords(fieldKind, key, date, com::Variant(), &rows));
  const bool found = rows && rows->RecordCount() > 0;
  if (record != nullptr)
    *record = found ? rows->ToVariant() : com::Variant();
  if (found)
    rows->MoveFirst();
  return found;
}

ado::RecordsetPtr CNUVOMaster2::GetMasterByGroupCode(int32_t fieldKind, const com::Variant& code,
                                                     const std::string& groupCode, int32_t) {
  ado::RecordsetPtr rows;
  Check(Reader().GetMasterRecords(fieldKind, code, 0, com::Variant(), &rows));
  std::vector<ado::FieldInfo> fields;
  for (int32_t f = 0; f < rows->FieldCount(); ++f)
    fields.push_back(rows->Field(f));
  ado::RecordsetPtr inClass = ado::MakeRecordset(fields);
  const int32_t classColumn = rows->FieldIndex("PjPjClassCode");
  for (rows->MoveFirst(); !rows->IsEOF(); rows->MoveNext()) {
    const com::Variant value = classColumn >= 0 ? rows->GetValue(classColumn) : com::Variant();
    if (value.vt() == com::VT_BSTR && value.bstr() == groupCode) {
      std::vector<com::Variant> copy(rows->RowValues().begin(), rows->RowValues().end());
      inClass->AppendRow(copy);
    }
  }
  inClass->MoveFirst();
  return inClass;
}

void CNUVOMaster2::SetTaxPayMode(int32_t mode) {
  Check(Reader().SetTaxPayMode(mode));
}

void CNUVOMaster2::SetWindowOption(int32_t option) {
  Check(Reader().SetWindowOption(option));
}

void CNUVOMaster2::ClearRefWndFilter() {
  Check(Reader().ClearFilter());
}

void CNUVOMaster2::AddRefWndFilter(const std::string& column, int32_t symbol,
                                   const com::Variant& value) {
  Check(Reader().SetFilter(column, symbol, value));
}

void CNUVOMaster2::AddRefWndBetweenFilter(const std::string& column, const com::Variant& low,
                                          const com::Variant& high) {
  Check(Reader().SetRangeFilter(column, low, high));
}

void CNUVOMaster2::SetRefWndValidDate(int32_t) {}

int32_t CNUVOMaster2::OpenRefWnd(int32_t fieldKind, const com::Variant& text, int32_t date,
                                 ui::HWND owner, ui::HWND requester) {
  int32_t result = 1;
  Check(Reader().OpenRef(fieldKind, text, date, ui::ToWParam(owner), ui::ToWParam(requester),
                         &result));
  return result;
}

int32_t CNUVOMaster2::OpenRefWndEx(int32_t fieldKind, const com::Variant& text, int32_t a,
                                   int32_t b, int32_t c, int32_t date, ui::HWND owner,
                                   ui::HWND requester) {
  int32_t result = 1;
  Check(Reader().OpenRefWithOptions(fieldKind, text, a, b, c, date, ui::ToWParam(owner),
                                    ui::ToWParam(requester), &result));
  return result;
}

void CNUVOMaster2::CloseRefWnd() {
  if (reader_)
    Check(reader_->CloseRef());
}

}  // namespace nuvclient

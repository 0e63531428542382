#include "platform/schema/EmptyLayouts.h"

#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/database/SchemaCatalogue.h"

namespace nuvschema {
namespace {

constexpr FieldDefinition kNMonKeyParameters[] = {
    {"sh_kkbn", 2},        {"sh_ym", 4},          {"sh_oldid_tms", 4},   {"sh_oldid_tkbn1", 4},
    {"sh_oldid_tkbn2", 4}, {"sh_oldid_tkbn3", 4}, {"sh_oldid_okbn1", 4}, {"sh_oldid_okbn2", 4},
    {"sh_oldid_okbn3", 4}, {"sh_oldid_ttan", 4},  {"sh_oldid_otan", 4},  {"sh_oldid_tan", 4},
    {"sh_oldid_tbmn", 4},  {"sh_oldid_obmn", 4},  {"sh_oldid_bmn", 4},
};

ado::DataType TypeOfWidth(int32_t byteWidth) {
  switch (byteWidth) {
    case 2:
      return ado::adSmallInt;
    case 4:
      return ado::adInteger;
    case 8:
      return ado::adCurrency;
    default:
      return ado::adEmpty;
  }
}

std::string LowerAscii(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

com::HRESULT MakeEmptyRecordset(std::string_view layoutName, ado::RecordsetPtr& out) {
  out = nullptr;
  try {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition* layout = catalogue.FindLayout(layoutName);
    if (layout == nullptr)
      return com::E_INVALIDARG;
    out = catalogue.EmptyRecordset(*layout);
  } catch (const com::ComError& e) {
    return e.hr();
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  }
  return com::S_OK;
}

com::HRESULT MakeRecordsetFromDefinition(std::span<const FieldDefinition> fields,
                                         ado::RecordsetPtr& out) {
  out = nullptr;
  if (fields.empty())
    return com::E_INVALIDARG;
  std::vector<ado::FieldInfo> infos;
  std::set<std::string> names;
  for (const FieldDefinition& field : fields) {
    const ado::DataType type =
        field.type != ado::adEmpty ? field.type : TypeOfWidth(field.byteWidth);
    if (field.name.empty() || type == ado::adEmpty || !names.insert(LowerAscii(field.name)).second)
      return com::E_INVALIDARG;
    infos.push_back({std::string(field.name), type, field.byteWidth, field.attributes});
  }
  try {
    out = ado::MakeRecordset(infos);
  } catch (const com::ComError& e) {
    return e.hr();
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  }
  return com::S_OK;
}

std::span<const FieldDefinition> NMonKeyParameterDefinition() {
  return kNMonKeyParameters;
}

com::HRESULT MakeNDenRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NDen", out);
}

com::HRESULT MakeNDfRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NDf", out);
}

com::HRESULT MakeNDfhRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NDfh", out);
}

com::HRESULT MakeNJucdRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NJucd", out);
}

com::HRESULT MakeNJuchRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NJuch", out);
}

com::HRESULT MakeNSykdRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NSykd", out);
}

com::HRESULT MakeNSykhRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NSykh", out);
}

com::HRESULT MakeNMonRecordset(ado::RecordsetPtr& out) {
  return MakeEmptyRecordset("NMon", out);
}

}  // namespace nuvschema

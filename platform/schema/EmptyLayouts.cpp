/*
 * Makes open recordsets without rows from either of two sources: a catalogue layout found by name,
 * or a table of field definitions handed in by the caller. The makers for single tables go through
 * the lookup by name. Both ways do their work inside Answered, which turns the expected exceptions
 * into result codes and keeps `out` null on failure. Definition tables that passed the checks are
 * remembered per thread, so repeated calls skip the checking.
 */
#include "platform/schema/EmptyLayouts.h"

#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/database/SchemaCatalogue.h"

namespace nuvschema {
namespace {

// No entry names a type, so the width decides: sh_kkbn becomes adSmallInt and the others
// adInteger.
constexpr FieldDefinition kNMonKeyParameters[] = {
    {"sh_kkbn", 2},        {"sh_ym", 4},          {"sh_oldid_tms", 4},   {"sh_oldid_tkbn1", 4},
    {"sh_oldid_tkbn2", 4}, {"sh_oldid_tkbn3", 4}, {"sh_oldid_okbn1", 4}, {"sh_oldid_okbn2", 4},
    {"sh_oldid_okbn3", 4}, {"sh_oldid_ttan", 4},  {"sh_oldid_otan", 4},  {"sh_oldid_tan", 4},
    {"sh_oldid_tbmn", 4},  {"sh_oldid_obmn", 4},  {"sh_oldid_bmn", 4},
};

// adEmpty stands for "no such type"; a width of 3, for example, ends as E_INVALIDARG in the
// caller.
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

// Changes only A to Z, whatever the locale; other bytes are compared as they are.
std::string LowerAscii(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// What `make` answers, with `out` null when it fails; an error it throws is answered as its code.
template <class Make>
com::HRESULT Answered(ado::RecordsetPtr& out, Make&& make) {
  // Cleared first so that a plain failure code from `make` also leaves null. The handlers clear it
  // again because `make` may have set it before throwing. Exceptions of other types pass through
  // to the caller.
  out = nullptr;
  try {
    return make();
  } catch (const com::ComError& e) {
    out = nullptr;
    return e.hr();
  } catch (const std::bad_alloc&) {
    out = nullptr;
    return com::E_OUTOFMEMORY;
  }
}

}  // namespace

com::HRESULT MakeEmptyRecordset(std::string_view layoutName, ado::RecordsetPtr& out) {
  return Answered(out, [&] {
    const auto& catalogue = database::SchemaCatalogue::Instance();
    const database::TableDefinition* layout = catalogue.FindLayout(layoutName);
    if (layout == nullptr)
      return com::E_INVALIDARG;
    out = catalogue.EmptyRecordset(*layout);
    return com::S_OK;
  });
}

com::HRESULT MakeRecordsetFromDefinition(std::span<const FieldDefinition> fields,
                                         ado::RecordsetPtr& out) {
  // The check for an empty table returns before Answered is reached, so `out` has to be cleared
  // here as well.
  out = nullptr;
  if (fields.empty())
    return com::E_INVALIDARG;
  // Definition tables are mostly constant tables made into a recordset call after call: the
  // checked fields of the last few are kept on the thread, found by the table's address and used
  // only while its entries are still the ones they were made from.
  struct Entry {
    // An owned copy, because the definition's name is only a view: the comparison must still work
    // when the caller has reused the same memory for other names.
    std::string name;
    int32_t byteWidth;
    int32_t attributes;
    ado::DataType type;
  };
  struct Made {
    const FieldDefinition* table = nullptr;
    std::vector<Entry> entries;
    ado::SharedFields fields;
  };
  constexpr size_t kMadeLimit = 16;
  // Being per thread, the list needs no lock. A table whose contents changed at the same address
  // matches no old entry and gets a new one beside it.
  thread_local std::vector<Made> made;
  const auto same = [&](const Made& m) {
    if (m.table != fields.data() || m.entries.size() != fields.size())
      return false;
    for (size_t i = 0; i < fields.size(); ++i) {
      const Entry& a = m.entries[i];
      const FieldDefinition& b = fields[i];
      // Compares the type as given, not as resolved: width 4 without a type and width 4 with
      // adInteger count as different, which costs only a new entry.
      if (a.name != b.name || a.byteWidth != b.byteWidth || a.attributes != b.attributes ||
          a.type != b.type) {
        return false;
      }
    }
    return true;
  };
  return Answered(out, [&] {
    // A match needs no checks, since only tables that passed them are kept. The recordset is still
    // made anew for each call; only the field list is reused.
    for (const Made& m : made) {
      if (same(m)) {
        out = ado::MakeRecordset(m.fields);
        return com::S_OK;
      }
    }
    std::vector<ado::FieldInfo> infos;
    std::set<std::string> names;
    for (const FieldDefinition& field : fields) {
      const ado::DataType type =
          field.type != ado::adEmpty ? field.type : TypeOfWidth(field.byteWidth);
      // Names are compared in lower case, so "sh_ym" and "SH_YM" in one table are refused as a
      // repeat.
      if (field.name.empty() || type == ado::adEmpty ||
          !names.insert(LowerAscii(field.name)).second) {
        return com::E_INVALIDARG;
      }
      infos.push_back({std::string(field.name), type, field.byteWidth, field.attributes});
    }
    Made entry{fields.data(), {}, ado::MakeFields(infos)};
    for (const FieldDefinition& field : fields) {
      entry.entries.push_back(
          {std::string(field.name), field.byteWidth, field.attributes, field.type});
    }
    // `out` is set before the entry is stored; if storing runs out of memory, Answered sets it
    // back to null and the call fails as a whole.
    out = ado::MakeRecordset(entry.fields);
    // A full list is emptied at once rather than one entry at a time: the 17th table starts a new
    // list, and the earlier ones are checked again at their next use.
    if (made.size() >= kMadeLimit)
      made.clear();
    made.push_back(std::move(entry));
    return com::S_OK;
  });
}

// The span views a constant array that lives as long as the program, so callers may keep it, and
// its fixed address lets repeated calls find the remembered fields.
std::span<const FieldDefinition> NMonKeyParameterDefinition() {
  return kNMonKeyParameters;
}

// Here and in the makers below, the layout name is looked up at run time: a name the catalogue
// lacks shows up as E_INVALIDARG, not as a build error.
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

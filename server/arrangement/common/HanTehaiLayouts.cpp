#include "server/arrangement/common/HanTehaiLayouts.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/schema/EmptyLayouts.h"
#include "server/arrangement/common/ArrangementCall.h"

namespace nuvhantehai {
namespace {

// `rows` as the schema library made it, or the refusal when it could not.
ado::RecordsetPtr Made(const ArrangementCall& call, com::HRESULT hr, ado::RecordsetPtr rows) {
  if (com::FAILED(hr) || !rows)
    call.Refuse(HANTEHAI_E_CREATE_SCHEMA, kTextEmptySchema);
  return rows;
}

// A layout of the catalogue as a definition table in the server's own types: texts fixed
// (adWChar), dates stamps (adDBTimeStamp), as its clients have always received them. Made once;
// empty when the catalogue cannot make the layout, which every maker then refuses.
class ServerLayout {
 public:
  explicit ServerLayout(std::string_view name) {
    ado::RecordsetPtr layout;
    if (com::FAILED(nuvschema::MakeEmptyRecordset(name, layout)) || !layout)
      return;
    // The entries name the fields by views of names_, which is not grown after.
    for (int32_t i = 0; i < layout->FieldCount(); ++i)
      names_.push_back(layout->Field(i).name);
    for (int32_t i = 0; i < layout->FieldCount(); ++i) {
      const ado::FieldInfo& field = layout->Field(i);
      fields_.push_back({names_[static_cast<size_t>(i)], field.definedSize, field.attributes,
                         ServerType(field.type)});
    }
    // Checked and indexed once: a slip's purchase orders take a recordset of a layout each.
    ado::RecordsetPtr made;
    if (com::SUCCEEDED(nuvschema::MakeRecordsetFromDefinition(fields_, made)) && made)
      shared_ = ado::FieldsOf(*made);
  }
  ServerLayout(const ServerLayout&) = delete;
  ServerLayout& operator=(const ServerLayout&) = delete;

  ado::RecordsetPtr Make(const ArrangementCall& call) const {
    if (shared_)
      return ado::MakeRecordset(shared_);
    ado::RecordsetPtr rows;
    const com::HRESULT hr = nuvschema::MakeRecordsetFromDefinition(fields_, rows);
    return Made(call, hr, std::move(rows));
  }

 private:
  static ado::DataType ServerType(ado::DataType type) {
    switch (type) {
      case ado::adVarWChar:
        return ado::adWChar;
      case ado::adDate:
        return ado::adDBTimeStamp;
      default:
        return type;
    }
  }

  std::vector<std::string> names_;
  std::vector<nuvschema::FieldDefinition> fields_;
  ado::SharedFields shared_;  // null when the fields could not be made
};

}  // namespace

ado::RecordsetPtr MakeHeaderRecordset(const ArrangementCall& call) {
  static const ServerLayout layout("HanTehaiResult");
  return layout.Make(call);
}

ado::RecordsetPtr MakeDetailRecordset(const ArrangementCall& call) {
  static const ServerLayout layout("HanTehaidNJuchID");
  return layout.Make(call);
}

ado::RecordsetPtr MakeOrderHeaderRecordset(const ArrangementCall& call) {
  static const ServerLayout layout("NJuchResult");
  return layout.Make(call);
}

ado::RecordsetPtr MakeOrderLineRecordset(const ArrangementCall& call) {
  static const ServerLayout layout("NJucdID");
  return layout.Make(call);
}

ado::RecordsetPtr MakeBusinessResultRecordset(const ArrangementCall& call) {
  static const ServerLayout layout("HResult");
  return layout.Make(call);
}

ado::RecordsetPtr MakeStoredHeaderRecordset(const ArrangementCall& call) {
  ado::RecordsetPtr rows;
  const com::HRESULT hr = nuvschema::MakeEmptyRecordset("HanTehai", rows);
  return Made(call, hr, std::move(rows));
}

}  // namespace nuvhantehai

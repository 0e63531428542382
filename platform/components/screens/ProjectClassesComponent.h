// The project classes of the project items (DetailListInterfaces.h), over PjClass: the classes
// by code, the first serving project item 1, the second item 2, the third item 3.
#pragma once

#include "platform/components/ComponentCall.h"
#include "platform/components/interfaces/DetailListInterfaces.h"

namespace components {

class ProjectClassesComponent
    : public com::Object<ProjectClassesComponent, IOutsideProjectClasses> {
 public:
  static constexpr ComponentInfo kInfo{kClsidOutsideProjectClasses, "ProjectClasses"};
  HRESULT GetProjectClasses(int32_t a, int32_t b, const std::string& c, const std::string& d,
                            ado::RecordsetPtr& rows) override;
};

}  // namespace components

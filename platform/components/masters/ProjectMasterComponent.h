// Projects (master query 86, Pj).
// Data only: the master query interface does the work.
#pragma once

#include "platform/components/interfaces/ComponentIds.h"
#include "platform/components/query/MasterQueries.h"

namespace components {

class ProjectMasterComponent
    : public com::Object<ProjectMasterComponent, MasterQueries<ProjectMasterComponent>> {
 public:
  static constexpr ComponentInfo kInfo{kClsidProjectMasterComponent, "ProjectMasterComponent"};
  static constexpr MasterQuerySpec kQueries[] = {{kQueryProjects, "Pj"}};
};

}  // namespace components

/*
 * Builds the module's component table at compile time and hands it out as a read-only view. The
 * module's exports reach the table through Entries, so a component left out of it is unknown to
 * them.
 */
#include "platform/components/screens/ScreenComponentCatalog.h"

#include "platform/components/screens/CompanyNameSourceComponent.h"
#include "platform/components/screens/DetailListOutputObject.h"
#include "platform/components/screens/DetailRowSourceComponent.h"
#include "platform/components/screens/InputConfigComponent.h"
#include "platform/components/screens/MasterReaderComponent.h"
#include "platform/components/screens/NameListComponent.h"
#include "platform/components/screens/PendingSlipListComponent.h"
#include "platform/components/screens/PrintSetupComponent.h"
#include "platform/components/screens/ProjectClassesComponent.h"
#include "platform/components/screens/SalesScreenComponents.h"
#include "platform/components/screens/SlipPrintOutputComponent.h"
#include "platform/components/screens/UserMasterComponent.h"

namespace components {
namespace {

// EntryOf is instantiated with the component class itself, so a new component needs its header
// included above as well as an entry here. The array takes its length from the list, so no count
// has to be kept in step.
constexpr CatalogEntry kScreenEntries[] = {
    EntryOf<PrintSetupComponent>(),      EntryOf<MasterReaderComponent>(),
    EntryOf<PendingSlipListComponent>(), EntryOf<InputConfigComponent>(),
    EntryOf<UserMasterComponent>(),      EntryOf<ProjectClassListComponent>(),
    EntryOf<ExpansionItemsComponent>(),  EntryOf<StockClosingComponent>(),
    EntryOf<SlipPrintOutputComponent>(), EntryOf<CompanyNameSourceComponent>(),
    EntryOf<NameListComponent>(),        EntryOf<DetailRowSourceComponent>(),
    EntryOf<ProjectClassesComponent>(),  EntryOf<DetailListOutputObject>(),
};

}  // namespace

// The span refers to the static array and copies nothing; it stays valid as long as the module is
// loaded.
std::span<const CatalogEntry> ScreenComponentCatalog::Entries() {
  return kScreenEntries;
}

}  // namespace components

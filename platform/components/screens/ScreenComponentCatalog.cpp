#include "platform/components/screens/ScreenComponentCatalog.h"

#include "platform/components/screens/CompanyNameSourceComponent.h"
#include "platform/components/screens/InputConfigComponent.h"
#include "platform/components/screens/MasterReaderComponent.h"
#include "platform/components/screens/NameListComponent.h"
#include "platform/components/screens/PendingSlipListComponent.h"
#include "platform/components/screens/PrintSetupComponent.h"
#include "platform/components/screens/SalesScreenComponents.h"
#include "platform/components/screens/SlipPrintOutputComponent.h"
#include "platform/components/screens/UserMasterComponent.h"

namespace components {
namespace {

template <class T>
constexpr CatalogEntry ScreenEntry() {
  return {T::kInfo, &com::GetFactoryFor<T>};
}

constexpr CatalogEntry kScreenEntries[] = {
    ScreenEntry<PrintSetupComponent>(),      ScreenEntry<MasterReaderComponent>(),
    ScreenEntry<PendingSlipListComponent>(), ScreenEntry<InputConfigComponent>(),
    ScreenEntry<UserMasterComponent>(),      ScreenEntry<ProjectClassListComponent>(),
    ScreenEntry<ExpansionItemsComponent>(),  ScreenEntry<StockClosingComponent>(),
    ScreenEntry<SlipPrintOutputComponent>(), ScreenEntry<CompanyNameSourceComponent>(),
    ScreenEntry<NameListComponent>(),
};

}  // namespace

std::span<const CatalogEntry> ScreenComponentCatalog::Entries() {
  return kScreenEntries;
}

}  // namespace components

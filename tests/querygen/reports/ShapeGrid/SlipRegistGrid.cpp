// The grid of the slip query class: navigation, numbering, flag updates and the processing
// selections, most of them driven by arguments alone.
#include "querygen/reports/NuvQGenHanInterfaces.h"
#include "tests/querygen/reports/ShapeGrid/ReportGrids.h"

namespace qgen_grid {

using namespace nuvqgenhan;  // the interfaces and their ProgIDs

namespace {

using I = INUVOSlipRegist;

// Line numbers: -1 (every line where a method knows it), 0, 1 and past 200.
std::vector<int32_t> Lines() {
  return {-2, -1, 0, 1, 201};
}

std::vector<MethodGrid> NavigationMethods() {
  using namespace values;
  return {
      Method<I>("SetNDfLastSlipCondition", 0, {Kinds(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfLastSlipCondition(a.Short(0), a.Long(1));
                }),
      Method<I>("SetNDfNextPrevSlipCondition", 1, {Kinds(), Flag(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1),
                                                        a.Long(2));
                }),
      Method<I>("SetHanKanseiNextPrevSlipCondition", 1, {Kinds(), Flag(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetHanKanseiNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1),
                                                              a.Long(2));
                }),
      Method<I>("SetNJucLastSlipCondition", 0, {Kinds()}, {},
                [](I* q, const CallArgs& a) { return q->SetNJucLastSlipCondition(a.Short(0)); }),
      Method<I>("SetNJucNextPrevSlipCondition", 1, {Kinds(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNJucNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1));
                }),
      Method<I>("SetNMitLastSlipCondition", 0, {Kinds()}, {},
                [](I* q, const CallArgs& a) { return q->SetNMitLastSlipCondition(a.Short(0)); }),
      Method<I>("SetNMitNextPrevSlipCondition", 1, {Kinds(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNMitNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1));
                }),
      Method<I>("SetNAzuLastSlipCondition", 0, {Kinds()}, {},
                [](I* q, const CallArgs& a) { return q->SetNAzuLastSlipCondition(a.Short(0)); }),
      Method<I>("SetNAzuNextPrevSlipCondition", 1, {Kinds(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNAzuNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1));
                }),
      Method<I>("SetHanTehaiLastSlipCondition", 0, {}, {},
                [](I* q, const CallArgs&) { return q->SetHanTehaiLastSlipCondition(); }),
      Method<I>("SetHanTehaiNextPrevSlipCondition", 1, {Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetHanTehaiNextPrevSlipCondition(a.rows[0], a.Long(0));
                }),
      Method<I>("SetNSykLastSlipCondition", 0, {Kinds()}, {},
                [](I* q, const CallArgs& a) { return q->SetNSykLastSlipCondition(a.Short(0)); }),
      Method<I>("SetNSykNextPrevSlipCondition", 1, {Kinds(), Flag()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNSykNextPrevSlipCondition(a.rows[0], a.Short(0), a.Long(1));
                }),
  };
}

std::vector<MethodGrid> NumberAndPriceMethods() {
  using namespace values;
  return {
      Method<I>("SetNDfLastPriceCondition", 0, {Kinds(), Selector(6), Ids(), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfLastPriceCondition(a.Short(0), a.Short(1), a.Long(2), a.Long(3));
                }),
      Method<I>("SetNDfLastPriceCondition2", 0,
                {Kinds(), Selector(6), Ids(), Ids(), Selector(3), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfLastPriceCondition2(a.Short(0), a.Short(1), a.Long(2), a.Long(3),
                                                      a.Short(4), a.Long(5));
                }),
      Method<I>("SetNDfLastPriceCondition3", 0, {Kinds(), Ids(), Ids(), Selector(3), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfLastPriceCondition3(a.Short(0), a.Long(1), a.Long(2), a.Short(3),
                                                      a.Long(4));
                }),
      Method<I>("SetNDfFirstSlipNoCondition", 0, {Selector(2)}, {},
                [](I* q, const CallArgs& a) { return q->SetNDfFirstSlipNoCondition(a.Short(0)); }),
      Method<I>(
          "SetNDfUsedAccountSlipCondition", 0, {Selector(2)}, {},
          [](I* q, const CallArgs& a) { return q->SetNDfUsedAccountSlipCondition(a.Short(0)); }),
      Method<I>("SetNDfUsedAccountSlipInPeriodCondition", 0, {Selector(2), Dates()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfUsedAccountSlipInPeriodCondition(a.Short(0), a.Long(1));
                }),
      Method<I>("SetNDfNextUnusedDennoCondition", 0, {Ids(), Kinds(), Selector(6)}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfNextUnusedDennoCondition(a.Long(0), a.Short(1), a.Short(2));
                }),
      Method<I>("SetNAzuNextUnusedDennoCondition", 0, {Ids(), Kinds()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNAzuNextUnusedDennoCondition(a.Long(0), a.Short(1));
                }),
      Method<I>("IsTempNDfDenpExist", 0, {Dates()}, {},
                [](I* q, const CallArgs& a) { return q->IsTempNDfDenpExist(a.Long(0)); }),
      Method<I>("MityakuNDfDenpCount", 0, {Dates()}, {},
                [](I* q, const CallArgs& a) { return q->MityakuNDfDenpCount(a.Long(0)); }),
      Method<I>("SetNDfOneCheckListHeader", 0, {Kinds(), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfOneCheckListHeader(a.Short(0), a.Long(1));
                }),
      Method<I>("SetNJucOneCheckListHeader", 0, {Kinds(), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNJucOneCheckListHeader(a.Short(0), a.Long(1));
                }),
      Method<I>("SetNMitOneCheckListHeader", 0, {Kinds(), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNMitOneCheckListHeader(a.Short(0), a.Long(1));
                }),
      Method<I>("SetNSykOneCheckListHeader", 0, {Kinds(), Ids()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNSykOneCheckListHeader(a.Short(0), a.Long(1));
                }),
  };
}

// A sticky note update of one slip family.
template <class F>
MethodGrid Fusen(std::string name, F f) {
  using namespace values;
  return Method<I>(std::move(name), 0, {Kinds(), Ids(), Lines(), Flag()}, {Texts(), Texts()},
                   [f](I* q, const CallArgs& a) {
                     return (q->*f)(a.Short(0), a.Long(1), a.Short(2), a.Short(3), a.Text(0),
                                    a.Text(1));
                   });
}

std::vector<MethodGrid> UpdateMethods() {
  using namespace values;
  return {
      Method<I>("SetNDfConditionClassNDfhCondition", 0, {Kinds(), Ids(), Selector(3)}, {Texts()},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfConditionClassNDfhCondition(a.Short(0), a.Long(1), a.Short(2),
                                                              a.Text(0));
                }),
      Method<I>("SetNDfConditionClassNDfCondition", 0, {Kinds(), Ids(), Selector(3)}, {Texts()},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfConditionClassNDfCondition(a.Short(0), a.Long(1), a.Short(2),
                                                             a.Text(0));
                }),
      Fusen("SetNDfFusenCondition", &I::SetNDfFusenCondition),
      Fusen("SetNJucFusenCondition", &I::SetNJucFusenCondition),
      Fusen("SetNMitFusenCondition", &I::SetNMitFusenCondition),
      Fusen("SetNSykFusenCondition", &I::SetNSykFusenCondition),
      Method<I>("SetNDfSumiFlgCondition", 0, {Kinds(), Ids(), Lines(), Flag()}, {Texts()},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfSumiFlgCondition(a.Short(0), a.Long(1), a.Short(2), a.Short(3),
                                                   a.Text(0));
                }),
      Method<I>("SetNDfhRequestFlgCondition", 0, {Kinds(), Ids(), Flag(), Flag()},
                {Texts(), Texts()},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfhRequestFlgCondition(a.Short(0), a.Long(1), a.Short(2), a.Text(0),
                                                       a.Short(3), a.Text(1));
                }),
      Method<I>("SetPackageUpdateRequestFlgCondition", 1, {Flag(), Flag()}, {Texts(), Texts()},
                [](I* q, const CallArgs& a) {
                  return q->SetPackageUpdateRequestFlgCondition(a.rows[0], a.Short(0), a.Text(0),
                                                                a.Short(1), a.Text(1));
                }),
  };
}

// A processing selection of one slip family: kind and type.
template <class F>
MethodGrid Proc(std::string name, F f) {
  using namespace values;
  return Method<I>(std::move(name), 1, {Kinds(), Selector(8)}, {}, [f](I* q, const CallArgs& a) {
    return (q->*f)(a.Short(0), a.Short(1), a.rows[0]);
  });
}

// A method of a kind and a condition row, in either order.
template <class F>
MethodGrid KindRow(std::string name, F f) {
  return Method<I>(std::move(name), 1, {values::Kinds()}, {},
                   [f](I* q, const CallArgs& a) { return (q->*f)(a.rows[0], a.Short(0)); });
}

template <class F>
MethodGrid RowAlone(std::string name, F f) {
  return Method<I>(std::move(name), 1, {}, {},
                   [f](I* q, const CallArgs& a) { return (q->*f)(a.rows[0]); });
}

std::vector<MethodGrid> SelectionMethods() {
  using namespace values;
  return {
      Proc("SetNDfGetProcCondition", &I::SetNDfGetProcCondition),
      Proc("SetNJucGetProcCondition", &I::SetNJucGetProcCondition),
      Proc("SetNMitGetProcCondition", &I::SetNMitGetProcCondition),
      Proc("SetNSykGetProcCondition", &I::SetNSykGetProcCondition),
      Method<I>("SetNDfAutoMakingCondition", 1, {Kinds()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetNDfAutoMakingCondition(a.Short(0), a.rows[0]);
                }),
      RowAlone("SetNDfSimultaneousArrivalCondition", &I::SetNDfSimultaneousArrivalCondition),
      RowAlone("SetNDfBookStockCondition", &I::SetNDfBookStockCondition),
      Method<I>("SetOldNDfErrorCountCondition", 1, {Kinds()}, {},
                [](I* q, const CallArgs& a) {
                  return q->SetOldNDfErrorCountCondition(a.Short(0), a.rows[0]);
                }),
      KindRow("SetNJucDeletionTableCondition", &I::SetNJucDeletionTableCondition),
      KindRow("SetNMitDeletionTableCondition", &I::SetNMitDeletionTableCondition),
      KindRow("SetNSykDeletionTableCondition", &I::SetNSykDeletionTableCondition),
      RowAlone("SetNJucMortgageOrderCondition", &I::SetNJucMortgageOrderCondition),
      RowAlone("SetNJucInventorySupplementCondition", &I::SetNJucInventorySupplementCondition),
  };
}

}  // namespace

ClassGrid SlipRegistGrid() {
  std::vector<MethodGrid> methods = NavigationMethods();
  for (auto part : {NumberAndPriceMethods(), UpdateMethods(), SelectionMethods()}) {
    for (MethodGrid& m : part)
      methods.push_back(std::move(m));
  }
  return Class<I>(kProgIdNUVOSlipRegist, std::move(methods));
}

}  // namespace qgen_grid

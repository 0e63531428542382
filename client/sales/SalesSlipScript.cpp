// nuvo-sales-slip: drives the sales slip screen from a script, without a desktop (run it with
// QT_QPA_PLATFORM=offscreen). It opens the screen in a main window of its own on the set-up site,
// in the name of the account that runs it, enters a slip of the sample company (a customer and two
// lines), registers it with the screen's register command, lets the background worker store it, and
// prints the notice the screen showed with the slip's number. Questions the screen asks go to
// standard error and are answered Yes, as the clerk registering the slip would.
//   nuvo-sales-slip [DATE [NUMBER]]     the sales date, yyyymmdd (default 20240620), and the
//                                       slip number typed (default 1; the site numbers by hand)
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "client/sales/FormCommands.h"
#include "client/sales/HeaderNavigation.h"
#include "client/sales/J6360Classes.h"
#include "client/sales/J6360Doc.h"
#include "client/sales/J6360Form.h"
#include "client/sales/J6360Resources.h"
#include "client/sales/RegistQueue.h"
#include "client/sales/SlipCommands.h"
#include "platform/sample/SampleCompany.h"
#include "platform/tools/HeapSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/MdiFrame.h"
#include "platform/ui/Messages.h"

namespace {

namespace sample = components::sample;
using com::Currency;

class AnswerYes : public ui::Interaction {
 public:
  int32_t MessageBox(const ui::MessageBoxRequest& request) override {
    std::fprintf(stderr, "%s: %s\n", request.caption.c_str(), request.text.c_str());
    return (request.type & ui::MB_TYPEMASK) == ui::MB_YESNO ? ui::IDYES : ui::IDOK;
  }
};

void PutLine(j6360::CJ6360Doc& doc, int n, int32_t product, const char* code, const char* name,
             int64_t quantity, int64_t price, const char* rate, const char* taxCode) {
  j6360::SalesSlipLine* line = doc.GetRowPtr(n);
  line->NDfNSmsmOldID = product;
  line->NDfNSmsmScd.AssignUtf8(code);
  line->NDfMei.AssignUtf8(name);
  line->NDfNEmsSoOldID = sample::kWarehouseMain;
  line->NDfSuryo = Currency::Int(quantity);
  line->NDfTanka = Currency::Int(price);
  line->NDfKingaku = Currency::Int(quantity * price);
  line->NDfTaxRate = Currency::Text(rate);
  line->NDfTax = 1;
  line->NDfTaxCode.AssignUtf8(taxCode);
  line->NDfTaxCodeKbn = 2;
  doc.UpdateRowUsed(n);
}

// The slip as the clerk leaves it on the form before pressing 登録: the slip number and the
// customer typed into the header, which is checked as the input leaves it for the lines.
void EnterSlip(j6360::J6360Form& view, int32_t date, int32_t number) {
  j6360::CJ6360Doc& doc = *view.GetDocument();
  view.ShowDefaultDates(date);
  auto& header = doc.working().header;
  header.NDfhLink1OldID = sample::kCustomerTokyo;
  header.NDfhNTmsmTcd.AssignUtf8("C001");
  header.NDfhTanOldID = sample::kEmployeeYamada;
  header.NDfhBmnOldID = sample::kDepartmentSales;
  header.NDfhTax = 1;
  view.SetDlgItemText(19101, std::to_string(number));
  view.SetDlgItemText(19099, "C001");
  view.headerNavigation().EnterHeaderField();
  view.headerNavigation().CheckHeaderAndItem();
  PutLine(doc, 0, sample::kProductNotebook, "P006", "ノート A4", 12, 150, "0.1", "10");
  PutLine(doc, 1, sample::kProductTea, "P002", "緑茶 500ml", 24, 110, "0.08", "18");
  doc.RecalcAllRows();
  doc.CalcTaxLines();
  header.NDfhKingaku1 = doc.SumRowAmounts();
  view.ShowRows(-1);
  view.ShowTotals();
}

int Run(int32_t date, int32_t number) {
  AnswerYes answers;
  ui::ScopedInteraction scope(answers);
  ui::CMDIFrameWnd mainFrame;
  if (!mainFrame.CreateMain("NUVO 販売管理")) {
    std::fprintf(stderr, "nuvo-sales-slip: cannot make the main window\n");
    return 1;
  }
  ui::AfxSetMainWnd(&mainFrame);
  mainFrame.MoveWindow(0, 0, 1280, 960);
  ui::CMultiDocTemplate screen(j6360::Resources(), j6360::kMenuId, j6360::J6360DocumentClass(),
                               ui::RuntimeClassOf<ui::CMDIChildWnd, ui::CFrameWnd>("CMDIChildWnd"),
                               j6360::J6360ViewClass());
  ui::CDocument* document = screen.OpenDocumentFile(nullptr);
  auto* view =
      document != nullptr ? dynamic_cast<j6360::J6360Form*>(document->GetFirstView()) : nullptr;
  if (view == nullptr) {
    std::fprintf(stderr, "nuvo-sales-slip: the sales slip screen did not open\n");
    return 1;
  }
  ui::Application::ProcessEvents();
  view->commands().defaultDate = date;
  EnterSlip(*view, date, number);
  view->SendMessage(ui::WM_COMMAND, j6360::kCmdRegist, 0);
  view->GetDocument()->queue().WaitUntilEmpty();
  ui::Application::ProcessEvents();
  const std::string notice = view->GetDlgItemText(19246);
  std::printf("sales slip screen: %s\n", notice.c_str());
  mainFrame.DestroyWindow();
  ui::Application::ProcessEvents();
  return notice.find("伝票番号[") != std::string::npos ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  nuvtools::KeepFreedHeapForNextCalls();
  if (argc > 3) {
    std::fprintf(stderr, "usage: nuvo-sales-slip [DATE [NUMBER]]\n");
    return 2;
  }
  const int32_t date = argc >= 2 ? std::atoi(argv[1]) : 20240620;
  const int32_t number = argc == 3 ? std::atoi(argv[2]) : 1;
  try {
    ui::Application app(argc, argv, "NUVO");
    return Run(date, number);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nuvo-sales-slip: %s\n", e.what());
    return 1;
  }
}

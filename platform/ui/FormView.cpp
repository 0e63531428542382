#include "platform/ui/FormView.h"

#include <QWidget>

namespace ui {

bool CFormView::Create(CWnd* parent, UINT id, CCreateContext* context) {
  if (!CView::Create(parent, id, context))
    return false;
  widget()->setAutoFillBackground(true);
  OnCreateControls();
  return true;
}

void CFormView::OnInitialUpdate() {
  UpdateData(false);
  CView::OnInitialUpdate();
}

void CFormView::OnCreateControls() {}

}  // namespace ui

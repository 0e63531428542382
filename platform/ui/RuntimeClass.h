// Classes the framework creates by itself: a document template makes its documents, frames and
// views from their runtime classes, as a screen's template names a document class, the host's
// frame class and a view class.
//
//   inline constexpr ui::ViewClass kSampleView = ui::RuntimeClassOf<CSampleView,
//   ui::CView>("CSampleView");
#pragma once

#include <memory>

namespace ui {

class CDocument;
class CFrameWnd;
class CView;
class CDocTemplate;

template <class Base>
struct RuntimeClass {
  const char* className;
  std::unique_ptr<Base> (*create)();
};

template <class T, class Base>
std::unique_ptr<Base> CreateRuntimeObject() {
  return std::make_unique<T>();
}

template <class T, class Base>
constexpr RuntimeClass<Base> RuntimeClassOf(const char* name) {
  return RuntimeClass<Base>{name, &CreateRuntimeObject<T, Base>};
}

using DocumentClass = RuntimeClass<CDocument>;
using FrameClass = RuntimeClass<CFrameWnd>;
using ViewClass = RuntimeClass<CView>;

// What a frame is being made for: the view class to put in it and the document it shows.
struct CCreateContext {
  const ViewClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

}  // namespace ui

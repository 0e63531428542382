/*
 * Builds the file-name field as one Qt widget of a label, a line edit and a browse button. The
 * text lives in the line edit alone; caption, filter and mode are stored as given and turned into
 * dialog terms when Browse runs. A click on the button and a program's call take the same path:
 * the request is filled from the current state, and a chosen path goes back into the line edit.
 * The widget's height decides between a one-line and a two-line layout.
 */
#include "platform/ui/controls/FileControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

#include "platform/ui/Interaction.h"
#include "platform/ui/controls/ControlWidgets.h"

namespace ui::detail {
namespace {

// "desc\0pattern\0...\0" as Qt's filter: "desc (p1 p2);;...".
std::string QtFilterOf(std::string_view filter) {
  std::vector<std::string_view> parts;
  // An empty part, which the second NUL produces, ends the list; a last part without its NUL still
  // counts.
  while (!filter.empty()) {
    const size_t nul = filter.find('\0');
    const std::string_view part = filter.substr(0, nul);
    if (part.empty())
      break;
    parts.push_back(part);
    if (nul == std::string_view::npos)
      break;
    filter.remove_prefix(nul + 1);
  }
  std::string out;
  // A description left without a pattern is dropped. "Text\0*.txt;*.csv\0\0" becomes "Text (*.txt
  // *.csv)".
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    std::string patterns(parts[i + 1]);
    for (char& c : patterns)
      c = c == ';' ? ' ' : c;
    if (!out.empty())
      out += ";;";
    out += std::string(parts[i]) + " (" + patterns + ")";
  }
  return out;
}

// The caption as a window title: its access key ("(&Y)" at the end, or a lone "&") is the
// field's, not the title's; "&&" is an ampersand.
std::string TitleOf(std::string_view caption) {
  if (caption.size() >= 4 && caption.substr(caption.size() - 4, 2) == "(&" && caption.back() == ')')
    caption.remove_suffix(4);
  std::string title;
  for (size_t i = 0; i < caption.size(); ++i) {
    // The character after "&" is taken as it stands, so "&Open" gives "Open"; an "&" at the very
    // end stays.
    if (caption[i] == '&' && i + 1 < caption.size())
      ++i;
    title += caption[i];
  }
  return title;
}

class FileWidget : public MakerControlWidget<QWidget, INuvFileControl> {
 public:
  FileWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
    layout_ = new QGridLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    caption_ = new QLabel(this);
    name_ = new QLineEdit(this);
    browse_ = new QToolButton(this);
    browse_->setText(QStringLiteral("..."));
    caption_->setBuddy(name_);
    Arrange(false);
    setFocusProxy(name_);
    setFocusPolicy(Qt::StrongFocus);
    QObject::connect(browse_, &QToolButton::clicked, this, [this] { Browse(); });
  }

  std::string GetText() const override { return FromQString(name_->text()); }
  void SetText(std::string_view text) override { name_->setText(ToQString(text)); }
  std::string GetCaption() const override { return caption_text_; }
  void SetCaption(std::string_view caption) override {
    caption_text_ = std::string(caption);
    caption_->setText(ToQString(caption));
  }
  void SetFilter(std::string_view filter) override { filter_ = std::string(filter); }
  std::string GetFilter() const override { return filter_; }
  void SetMode(int32_t mode) override { mode_ = mode; }
  int32_t GetMode() const override { return mode_; }
  bool Browse() override {
    FileDialogRequest request;
    request.owner = Owner() ? Owner()->GetSafeHwnd() : HWND{};
    request.save = mode_ != kOpenFile;
    request.title = TitleOf(caption_text_);
    request.initialPath = GetText();
    request.filter = QtFilterOf(filter_);
    const auto chosen = CurrentInteraction().FileDialog(request);
    if (!chosen)
      return false;
    SetText(*chosen);
    return true;
  }
  bool BrowseHasFocus() const override { return browse_->hasFocus(); }

 protected:
  // A control given the height of two lines shows its caption above the name, so a form that
  // places it in a narrow column still leaves the path its width.
  void resizeEvent(QResizeEvent* event) override {
    const int twoLines =
        caption_->sizeHint().height() + layout_->verticalSpacing() + name_->sizeHint().height();
    const bool stacked = event->size().height() >= twoLines;
    if (stacked != stacked_)
      Arrange(stacked);
    MakerControlWidget::resizeEvent(event);
  }

 private:
  void Arrange(bool stacked) {
    stacked_ = stacked;
    // Removing a widget only gives up its cell; on the first call, from the constructor, there is
    // nothing to remove.
    for (QWidget* widget : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(name_),
                            static_cast<QWidget*>(browse_)})
      layout_->removeWidget(widget);
    // One line: caption, name and button in columns 0, 1 and 2 of row 0. Stacked: the caption
    // spans columns 0 and 1, with name and button below it in row 1.
    const int row = stacked ? 1 : 0;
    const int column = stacked ? 0 : 1;
    layout_->addWidget(caption_, 0, 0, 1, stacked ? 2 : 1);
    layout_->addWidget(name_, row, column);
    layout_->addWidget(browse_, row, column + 1);
    // Each column is set, so the stretch from the other arrangement is cleared and only the name
    // grows.
    for (int c = 0; c < 3; ++c)
      layout_->setColumnStretch(c, c == column ? 1 : 0);
    // The empty row 2 takes spare height and keeps the fields at the top.
    layout_->setRowStretch(2, 1);
  }

  QGridLayout* layout_;
  bool stacked_ = false;
  QLabel* caption_;
  QLineEdit* name_;
  QToolButton* browse_;
  std::string caption_text_;
  // Holds NULs inside, so its length must travel with it; read as a C string it would end after
  // the first description.
  std::string filter_;
  int32_t mode_ = kSaveFile;
};

}  // namespace

MadeControl MakeFileControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<FileWidget>(owner, parent);
}

}  // namespace ui::detail

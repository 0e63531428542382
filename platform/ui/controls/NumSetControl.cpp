/*
 * Shows two line edits with a "～" label between them and holds the from and to values typed there.
 * Typed text stays in its edit until Commit checks it and copies it into values_; this happens on
 * a navigation key and again when the part loses the focus. SetValue is the other way in, with a
 * check of its own. Both parts hand their keys and focus changes back to the field through
 * callbacks that carry the part's index, and the field turns the focus changes into events for its
 * owner.
 */
#include "platform/ui/controls/NumSetControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <array>
#include <functional>

#include "platform/ui/controls/ControlWidgets.h"

namespace ui::detail {
namespace {

// One part of the range; keys and focus go to the field.
class PartEdit : public QLineEdit {
 public:
  using KeyHandler = std::function<bool(QKeyEvent*)>;
  using FocusHandler = std::function<void(bool)>;
  PartEdit(QWidget* parent, KeyHandler keys, FocusHandler focus)
      : QLineEdit(parent), keys_(std::move(keys)), focus_(std::move(focus)) {}

 protected:
  bool event(QEvent* e) override {
    // Tab has to be caught here, because QWidget::event uses it to move the focus before
    // keyPressEvent would see it.
    if (QKeyEvent* key = TabKeyPressOf(e); key != nullptr && keys_(key))
      return true;
    return QLineEdit::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (!keys_(e))
      QLineEdit::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    // The base class runs first, so the line edit has finished its own focus handling before the
    // field's callback changes its text or fires events.
    QLineEdit::focusInEvent(e);
    focus_(true);
  }
  void focusOutEvent(QFocusEvent* e) override {
    QLineEdit::focusOutEvent(e);
    focus_(false);
  }

 private:
  KeyHandler keys_;
  FocusHandler focus_;
};

class NumSetWidget : public MakerControlWidget<QWidget, INuvNumSetControl> {
 public:
  NumSetWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int32_t i = 0; i < 2; ++i) {
      parts_[static_cast<size_t>(i)] = new PartEdit(
          this, [this, i](QKeyEvent* e) { return OnKey(i, e); },
          [this, i](bool gained) { OnFocus(i, gained); });
      parts_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight);
      layout->addWidget(parts_[static_cast<size_t>(i)], 1);
      if (i == 0)
        layout->addWidget(new QLabel(QStringLiteral("～"), this));
    }
    // Focus given to the field as a whole lands in the from part.
    setFocusProxy(parts_[0]);
    setFocusPolicy(Qt::StrongFocus);
    // Must come after the loop, since it installs a validator on both parts.
    SetDigits(8);
  }

  std::string GetText() const override { return {}; }
  void SetText(std::string_view) override {}

  com::Currency GetMinValue() const override { return min_; }
  // New bounds count for later checks only; the values already held are not tested here.
  void SetMinValue(com::Currency value) override { min_ = value; }
  com::Currency GetMaxValue() const override { return max_; }
  void SetMaxValue(com::Currency value) override { max_ = value; }
  int32_t GetDigits() const override { return digits_; }
  void SetDigits(int32_t digits) override {
    // Held between 1 and 18: 0 becomes 1 and 25 becomes 18. With 8 the pattern is [0-9]{0,8}, so
    // an empty part is acceptable while a sign or a decimal point cannot be typed.
    digits_ = std::clamp(digits, 1, 18);
    const QRegularExpression pattern(QStringLiteral("[0-9]{0,%1}").arg(digits_));
    for (PartEdit* part : parts_)
      part->setValidator(new QRegularExpressionValidator(pattern, part));
  }
  int32_t GetSetting(int32_t dispid) const override {
    return dispid == kSetting5 ? setting5_ : dispid == kSetting6 ? setting6_ : 0;
  }
  void SetSetting(int32_t dispid, int32_t value) override {
    (dispid == kSetting5 ? setting5_ : setting6_) = value;
  }
  com::Currency GetValue(int32_t index) const override {
    return values_[static_cast<size_t>(CheckIndex(index))];
  }
  void SetValue(int32_t index, com::Currency value) override {
    const int32_t i = CheckIndex(index);
    // 0 stands for an empty part and passes even though the default minimum is 1. The other part
    // is not compared, so a caller may set from and to in either order.
    if (value.raw() != 0 && !InRange(value))
      throw COleDispatchException(com::DISP_E_OVERFLOW, "the value is outside the field's range");
    values_[static_cast<size_t>(i)] = value;
    Show(i);
  }
  bool GetPartFlag(int32_t index) const override {
    return parts_[static_cast<size_t>(CheckIndex(index))]->isEnabled();
  }
  void SetPartFlag(int32_t index, bool on) override {
    parts_[static_cast<size_t>(CheckIndex(index))]->setEnabled(on);
  }

 private:
  static int32_t CheckIndex(int32_t index) {
    if (index != kFrom && index != kTo)
      throw COleDispatchException(com::DISP_E_BADINDEX, "a number range has parts 0 and 1");
    return index;
  }
  bool InRange(com::Currency value) const { return value >= min_ && value <= max_; }
  void Show(int32_t i) {
    // 0 is shown as an empty part, matching Commit, which reads an empty part as 0.
    const com::Currency v = values_[static_cast<size_t>(i)];
    parts_[static_cast<size_t>(i)]->setText(v.raw() == 0 ? QString() : ToQString(v.ToText()));
  }
  // Reads a part's text; false (nothing changed) when the value is outside the range or would
  // put the from value above the to value (an empty part is no bound and never reversed).
  bool Commit(int32_t i) {
    const QString text = parts_[static_cast<size_t>(i)]->text();
    com::Currency value;
    if (!text.isEmpty() && com::FAILED(com::Currency::FromText(FromQString(text), value)))
      return false;
    // A typed "0" skips this check and the next one, and Show then blanks the part.
    if (value.raw() != 0 && !InRange(value))
      return false;
    // 1 - i is the other part. With 100 held as the to value, a typed from value of 500 is
    // refused, while 100 itself is accepted because equal ends are allowed.
    const com::Currency other = values_[static_cast<size_t>(1 - i)];
    if (value.raw() != 0 && other.raw() != 0 && (i == kFrom ? value > other : value < other))
      return false;
    values_[static_cast<size_t>(i)] = value;
    Show(i);
    return true;
  }

  bool OnKey(int32_t i, QKeyEvent* e) {
    PartEdit* part = parts_[static_cast<size_t>(i)];
    // With text selected neither end counts as reached, so Left and Right then stay with the line
    // edit.
    const bool atStart = !part->hasSelectedText() && part->cursorPosition() == 0;
    const bool atEnd = !part->hasSelectedText() && part->cursorPosition() == part->text().size();
    const auto key = NavigationKeyOf(*e, atStart, atEnd);
    if (!key)
      return false;
    // The value is committed before the focus moves, so a refused one keeps the caret in this
    // part. The key counts as handled even then, or the line edit would act on it too.
    if (!Commit(i)) {
      QApplication::beep();
      part->selectAll();
      return true;
    }
    // From the from part forward gives 1 and backward -1; from the to part forward gives 2 and
    // backward 0. Only -1 and 2 leave the field and are reported to the parent.
    const int32_t target = i + (key->forward ? 1 : -1);
    if (target == kFrom || target == kTo) {
      // Between the two parts the field moves by itself.
      parts_[static_cast<size_t>(target)]->setFocus(Qt::TabFocusReason);
      return true;
    }
    if (Owner() != nullptr && ReportNavigationKey(Owner(), *key))
      return true;
    // Left and Right are absent here: when the parent does not move the input, they are spent
    // without moving the focus.
    if (key->vk == VK_TAB || key->vk == VK_RETURN || key->vk == VK_UP || key->vk == VK_DOWN)
      focusNextPrevChild(key->forward);
    return true;
  }
  void OnFocus(int32_t i, bool gained) {
    CWnd* owner = Owner();
    if (gained) {
      // Kept for the comparison on leaving. By then a navigation key has already committed the new
      // text, so values_ alone could not show that the part changed.
      atFocus_[static_cast<size_t>(i)] = values_[static_cast<size_t>(i)];
      if (owner != nullptr)
        FireControlEvent<NumSetEvents::FocusGained>(*owner, i);
      return;
    }
    if (!Commit(i))
      Show(i);  // taken away by the mouse: the last value comes back
    if (owner == nullptr)
      return;
    FireControlEvent<NumSetEvents::FocusLost>(*owner, i);
    // The owner is asked for again because the FocusLost handler has run in between and may have
    // changed things. The part's value is also compared only now, after that handler.
    if (Owner() != nullptr && values_[static_cast<size_t>(i)] != atFocus_[static_cast<size_t>(i)])
      FireControlEvent<NumSetEvents::ValueChanged>(*Owner(), i);
  }

  std::array<PartEdit*, 2> parts_{};
  std::array<com::Currency, 2> values_{};
  std::array<com::Currency, 2> atFocus_{};
  // Raw amounts count in steps of 1/kScale, hence the factor. The defaults run from 1 to 99999999,
  // the largest number that fits the default 8 digits.
  com::Currency min_ = com::Currency::FromRaw(1 * com::Currency::kScale);
  com::Currency max_ = com::Currency::FromRaw(99999999 * com::Currency::kScale);
  int32_t digits_ = 8;
  int32_t setting5_ = 0;
  int32_t setting6_ = 0;
};

}  // namespace

MadeControl MakeNumSetControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<NumSetWidget>(owner, parent);
}

}  // namespace ui::detail

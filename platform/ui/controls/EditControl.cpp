/*
 * A one-line edit field that holds its text to a set of rules while it is typed. The setters write
 * into one EditRules object, which the validator reads at each edit, so a changed rule counts from
 * the next edit on. Keys go to the owner window first; a navigation key or the loss of focus then
 * ends the input, which may fill a code with zeros before the owner hears of it.
 */
#include "platform/ui/controls/EditControl.h"

#include <QLineEdit>
#include <QValidator>

#include <map>

#include "platform/com/Text.h"
#include "platform/ui/KeyMap.h"
#include "platform/ui/controls/ControlWidgets.h"
#include "platform/ui/controls/InputRules.h"

namespace ui::detail {
namespace {

// The rules an edit field's text must keep while it is typed.
struct EditRules {
  int32_t kind = 0;
  std::string format;
  bool fillZero = false;
  // Keyed by limit kind; a kind never set reads as 0 through Limit, which adds no entry.
  std::map<int16_t, int32_t> limits;
  int32_t decimals = 0;
  int32_t maxBytes = 0;

  int32_t Limit(int16_t limitKind) const {
    const auto it = limits.find(limitKind);
    return it == limits.end() ? 0 : it->second;
  }

  // Judges the whole text, not the key just typed, and each rule in force must hold. It also sees
  // numbers that are still being typed, hence the partial-number tests.
  bool Accepts(const QString& text) const {
    const std::u16string wide(reinterpret_cast<const char16_t*>(text.utf16()),
                              static_cast<size_t>(text.size()));
    for (const char16_t c : wide) {
      if (!input::EditKindAccepts(kind, c))
        return false;
    }
    // With both number bits set only this rule applies, as kDecimal is looked at in the else
    // branch.
    if (kind & INuvEditControl::kNumber) {
      if (!input::IsPartialNumber(wide, decimals, Limit(INuvEditControl::kLimitDigits)))
        return false;
    } else if (kind & INuvEditControl::kDecimal) {
      // A decimal field with no decimals set takes up to 4, whereas a kNumber field with 0 is
      // given 0.
      if (!input::IsPartialNumber(wide, decimals > 0 ? decimals : 4, 0))
        return false;
    }
    if (const int32_t length = Limit(INuvEditControl::kLimitLength);
        length > 0 && wide.size() > static_cast<size_t>(length))
      return false;
    if (maxBytes > 0) {
      try {
        // Counted in code page bytes, not characters: with maxBytes 4 two kanji fit and a third is
        // refused. A text whose length cannot be worked out is refused too.
        if (com::text::Cp932Length(FromQString(text)) > static_cast<size_t>(maxBytes))
          return false;
      } catch (const com::text::TextError&) {
        return false;
      }
    }
    if (!format.empty()) {
      const QString mask = ToQString(format);
      if (text.size() > mask.size())
        return false;
      for (qsizetype i = 0; i < text.size(); ++i) {
        // Each position is compared alone, not the number as a whole: under the format "23" the
        // text "19" fails, since 9 is above 3. A format character that is no digit leaves its
        // position free.
        if (mask[i].isDigit() && (!text[i].isDigit() || text[i] > mask[i]))
          return false;
      }
    }
    return true;
  }
};

class RulesValidator : public QValidator {
 public:
  RulesValidator(const EditRules& rules, QObject* parent) : QValidator(parent), rules_(rules) {}
  State validate(QString& input, int&) const override {
    // A field for codes and numbers takes the full-width digits an input method sends as the
    // digits they are.
    if (rules_.kind != 0 && (rules_.kind & INuvEditControl::kAnyText) == 0) {
      std::u16string text(reinterpret_cast<const char16_t*>(input.utf16()),
                          static_cast<size_t>(input.size()));
      // The input is rewritten in place, so the text that is judged is also the one the field
      // keeps.
      if (input::NarrowFullWidthAscii(text))
        input = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    }
    // There is no Intermediate state, so every text on the way to the final one must itself pass
    // Accepts.
    return rules_.Accepts(input) ? Acceptable : Invalid;
  }

 private:
  // Refers to the widget's own rules rather than a copy; the setters must change that object for
  // the validator to notice.
  const EditRules& rules_;
};

class EditWidget : public MakerControlWidget<QLineEdit, INuvEditControl> {
 public:
  EditWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
    setValidator(new RulesValidator(rules_, this));
  }

  std::string GetText() const override { return FromQString(text()); }
  void SetText(std::string_view text) override { setText(ToQString(text)); }
  int32_t GetInputKind() const override { return rules_.kind; }
  // Like the other rule setters, this does not check again the text already in the field.
  void SetInputKind(int32_t kind) override { rules_.kind = kind; }
  std::string GetFormat() const override { return rules_.format; }
  void SetFormat(std::string_view format) override { rules_.format = std::string(format); }
  bool GetFillZero() const override { return rules_.fillZero; }
  void SetFillZero(bool on) override { rules_.fillZero = on; }
  int32_t GetLimit(int16_t kind) const override { return rules_.Limit(kind); }
  void SetLimit(int16_t kind, int32_t value) override { rules_.limits[kind] = value; }
  int32_t GetDecimals() const override { return rules_.decimals; }
  void SetDecimals(int32_t decimals) override { rules_.decimals = std::clamp(decimals, 0, 4); }
  int32_t GetImeMode() const override { return imeMode_; }
  void SetImeMode(int32_t mode) override {
    imeMode_ = mode;
    // Only mode 1 turns the input method off; the other modes differ just in what GetImeMode
    // returns.
    setAttribute(Qt::WA_InputMethodEnabled, mode != 1);
  }
  int32_t GetAlignment() const override { return alignment_; }
  void SetAlignment(int32_t alignment) override {
    alignment_ = alignment;
    setAlignment(alignment == 1   ? Qt::AlignRight | Qt::AlignVCenter
                 : alignment == 2 ? Qt::AlignHCenter | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
  }
  int32_t GetMaxBytes() const override { return rules_.maxBytes; }
  void SetMaxBytes(int32_t bytes) override { rules_.maxBytes = bytes; }
  void SetSel(int32_t start, int32_t end) override {
    const int length = static_cast<int>(text().size());
    const int from = std::clamp(start, 0, length);
    // A negative end means the end of the text: (2, -1) on "12345" selects "345".
    const int to = end < 0 ? length : std::clamp(end, 0, length);
    setSelection(from, to - from);
  }

 protected:
  // Qt uses Tab to move the focus before keyPressEvent would see it, so Tab has to be caught here.
  bool event(QEvent* e) override { return TabToKeyPress(e) || MakerControlWidget::event(e); }
  void keyPressEvent(QKeyEvent* e) override {
    CWnd* owner = Owner();
    if (owner == nullptr)
      return MakerControlWidget::keyPressEvent(e);
    if (const uint32_t vk = VirtualKeyOf(e->key()); vk != 0) {
      FireControlEvent<EditEvents::KeyDown>(*owner, static_cast<int32_t>(vk),
                                            ShiftStateOf(e->modifiers()), 0);
      if (Owner() == nullptr)  // the handler closed the window
        return;
    }
    // Read after the KeyDown handler has run, as it may have changed the text or the caret. With a
    // selection neither end counts as reached.
    const bool atStart = !hasSelectedText() && cursorPosition() == 0;
    const bool atEnd = !hasSelectedText() && cursorPosition() == text().size();
    if (const auto key = NavigationKeyOf(*e, atStart, atEnd)) {
      // Comes before the report, so that an owner reading the text on this key finds the zeros
      // filled in.
      EndInput();
      if (ReportNavigationKey(owner, *key))
        return;
      // Left and Right that the owner did not take fall through to move the caret; other
      // navigation keys move the focus.
      if (key->vk != VK_LEFT && key->vk != VK_RIGHT) {
        focusNextPrevChild(key->forward);
        return;
      }
    }
    MakerControlWidget::keyPressEvent(e);
  }
  void focusInEvent(QFocusEvent* e) override {
    MakerControlWidget::focusInEvent(e);
    if (Owner() != nullptr)
      FireControlEvent<EditEvents::FocusGained>(*Owner());
  }
  void focusOutEvent(QFocusEvent* e) override {
    MakerControlWidget::focusOutEvent(e);
    // After a navigation key this is the second call, which finds nothing left to fill.
    EndInput();
    if (Owner() != nullptr)
      FireControlEvent<EditEvents::FocusLost>(*Owner());
  }

 private:
  // The input ends: a code of digits is filled with zeros to its length.
  void EndInput() {
    const int32_t length = rules_.Limit(INuvEditControl::kLimitLength);
    const QString current = text();
    // An empty field stays empty instead of turning into a code of zeros.
    if (!rules_.fillZero || length <= 0 || current.isEmpty() || current.size() >= length)
      return;
    for (const QChar c : current) {
      // isDigit also accepts digits of other scripts; the comparison with '9' leaves just the
      // ASCII ones. A sign or a point stops the fill as well.
      if (!c.isDigit() || c.unicode() > u'9')
        return;
    }
    // With a length of 5, "42" gets three zeros and becomes "00042".
    setText(QString(length - current.size(), u'0') + current);
  }

  EditRules rules_;
  int32_t imeMode_ = 0;
  int32_t alignment_ = 0;
};

}  // namespace

MadeControl MakeEditControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<EditWidget>(owner, parent);
}

}  // namespace ui::detail

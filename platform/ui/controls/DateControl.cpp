#include "platform/ui/controls/DateControl.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "platform/tools/Dates.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/ControlWidgets.h"
#include "platform/ui/controls/DateInput.h"

namespace ui::detail {
namespace {

constexpr int32_t kLowestDate = 10101;
constexpr int32_t kHighestDate = 99991231;

class DateWidget : public MakerControlWidget<QLineEdit, INuvDateControl> {
 public:
  DateWidget(CWnd* owner, QWidget* parent) : MakerControlWidget(owner, parent) {
    // Digits, separators and the eras' letters and names; the text is read when input ends.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9/.\\-MTSHRmtshr明治大正昭和平成令 ]{0,16}")), this));
    QAction* drop = addAction(style()->standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
    drop->setToolTip(QStringLiteral("カレンダー"));
    QObject::connect(drop, &QAction::triggered, this, [this] { OpenCalendar(); });
  }

  std::string GetText() const override { return FromQString(text()); }
  void SetText(std::string_view) override {}  // the field shows its date only

  int32_t GetDate() const override { return date_; }
  bool SetDate(int32_t yyyymmdd) override {
    // The range binds what the clerk types; a program may show any day.
    if (yyyymmdd != 0 && !nuvtools::IsValidDate(yyyymmdd))
      return false;
    date_ = yyyymmdd;
    Show();
    return true;
  }
  int32_t GetDateStyle() const override { return style_; }
  void SetDateStyle(int32_t style) override {
    style_ = style;
    Show();
  }
  int32_t GetInputMode() const override { return inputMode_; }
  void SetInputMode(int32_t mode) override { inputMode_ = mode; }
  bool SetPartner(int32_t kind, HWND partner) override {
    if (kind == 0) {
      partnerKind_ = 0;
      partner_ = {};
      return true;
    }
    if ((kind != 1 && kind != 2) || PartnerOf(partner) == nullptr)
      return false;
    partnerKind_ = kind;
    partner_ = partner;
    return true;
  }
  bool SetRange(int32_t minDate, int32_t maxDate) override {
    if (minDate > maxDate || !nuvtools::IsValidDate(minDate) || !nuvtools::IsValidDate(maxDate))
      return false;
    min_ = minDate;
    max_ = maxDate;
    return true;
  }
  bool GetRange(int32_t* minDate, int32_t* maxDate) const override {
    if (minDate == nullptr || maxDate == nullptr)
      return false;
    *minDate = min_;
    *maxDate = max_;
    return true;
  }
  bool SetFocusPart(int32_t part) override {
    if (part < kPartYear || part > kPartWhole)
      return false;
    setFocus(Qt::OtherFocusReason);
    SelectPart(part);
    return true;
  }
  void SetOptionFlags(int32_t flags) override { optionFlags_ = flags; }

 protected:
  bool event(QEvent* e) override { return TabToKeyPress(e) || MakerControlWidget::event(e); }
  void keyPressEvent(QKeyEvent* e) override {
    // F4 or Alt+Down drops the calendar down, as the system's date fields do.
    if (e->key() == Qt::Key_F4 ||
        (e->key() == Qt::Key_Down && (e->modifiers() & Qt::AltModifier) != 0)) {
      OpenCalendar();
      return;
    }
    const bool atStart = !hasSelectedText() && cursorPosition() == 0;
    const bool atEnd = !hasSelectedText() && cursorPosition() == text().size();
    const auto key = NavigationKeyOf(*e, atStart, atEnd);
    if (!key || Owner() == nullptr)
      return MakerControlWidget::keyPressEvent(e);
    // Read before the commit shows the date again and so moves the caret to the end.
    const int32_t part = PartAtCursor();
    if (!Commit()) {
      Refuse(ParseDateInput(FromQString(text()), IsEra(), date_).has_value());
      return;
    }
    if (ReportNavigationKey(Owner(), *key))
      return;
    if (key->vk == VK_TAB || key->vk == VK_RETURN) {
      focusNextPrevChild(key->forward);
    } else if (key->vk == VK_UP || key->vk == VK_DOWN) {
      StepPart(part, key->vk == VK_UP ? 1 : -1);
    } else {
      MakerControlWidget::keyPressEvent(e);
    }
  }
  void focusInEvent(QFocusEvent* e) override {
    MakerControlWidget::focusInEvent(e);
    if (Owner() != nullptr)
      FireControlEvent<DateEvents::FocusGained>(*Owner());
  }
  void focusOutEvent(QFocusEvent* e) override {
    MakerControlWidget::focusOutEvent(e);
    // Into the field's own calendar: the input goes on.
    if (calendar_ != nullptr && calendar_->isVisible())
      return;
    // Taken away by the mouse: a text that is no date gives way to the last date.
    if (!Commit())
      Show();
    if (Owner() != nullptr)
      FireControlEvent<DateEvents::FocusLost>(*Owner());
  }

 private:
  static QDate QDateOf(int32_t yyyymmdd) {
    return QDate(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100);
  }
  // The calendar below the field, on the date shown (today when none), within the range.
  void OpenCalendar() {
    if (calendar_ == nullptr) {
      calendar_ = new QCalendarWidget(this);
      calendar_->setWindowFlags(Qt::Popup);
      calendar_->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
      calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
      QObject::connect(calendar_, &QCalendarWidget::activated, this,
                       [this](QDate date) { Pick(date); });
      QObject::connect(calendar_, &QCalendarWidget::clicked, this,
                       [this](QDate date) { Pick(date); });
    }
    calendar_->setDateRange(QDateOf(min_), QDateOf(max_));
    const QDate shown = date_ != 0 ? QDateOf(date_) : QDate::currentDate();
    calendar_->setSelectedDate(shown);
    calendar_->adjustSize();
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus(Qt::PopupFocusReason);
  }
  // A day picked in the calendar becomes the field's date, as if typed.
  void Pick(QDate day) {
    calendar_->hide();
    const int32_t picked = day.year() * 10000 + day.month() * 100 + day.day();
    if (InRange(picked) && picked != date_) {
      date_ = picked;
      FollowPartner();
    }
    Show();
    setFocus(Qt::PopupFocusReason);
    selectAll();
  }

  bool InRange(int32_t date) const {
    return nuvtools::IsValidDate(date) && date >= min_ && date <= max_;
  }
  void Show() { setText(ToQString(FormatDateField(date_, style_ == kEra))); }
  bool IsEra() const { return style_ == kEra; }

  // Reads the typed text; false (nothing changed) when it is no date in range.
  bool Commit() {
    const auto date = ParseDateInput(FromQString(text()), IsEra(), date_);
    if (!date || (*date != 0 && !InRange(*date)))
      return false;
    if (*date != date_) {
      date_ = *date;
      FollowPartner();
    }
    Show();
    return true;
  }
  // A typed text that is no date stays for the clerk to mend, who is told why: a day no
  // calendar has (20240231), or a date outside the field's range.
  void Refuse(bool outOfRange) {
    QApplication::beep();
    selectAll();
    MessageBoxRequest request;
    request.owner = Owner() != nullptr ? Owner()->GetSafeHwnd() : HWND{};
    request.text = outOfRange ? "日付が入力できる範囲を超えています。" : "日付が正しくありません。";
    request.type = MB_OK | MB_ICONEXCLAMATION;
    ShowMessageBox(request);
    // Back from the box the whole text is selected again, for the clerk to type the date anew.
    setFocus(Qt::OtherFocusReason);
    selectAll();
  }

  static INuvDateControl* PartnerOf(HWND hwnd) {
    CWnd* window = CWnd::FromHandle(hwnd);
    return window ? dynamic_cast<INuvDateControl*>(window->GetControlUnknown()) : nullptr;
  }
  // A from field never lies after its to field, nor the to field before its from field.
  void FollowPartner() {
    INuvDateControl* partner = PartnerOf(partner_);
    if (partner == nullptr || date_ == 0)
      return;
    const int32_t other = partner->GetDate();
    if (other == 0)
      return;
    if ((partnerKind_ == 1 && date_ > other) || (partnerKind_ == 2 && date_ < other))
      partner->SetDate(date_);  // the date was in this field's range
  }

  // The part (1 year, 2 month, 3 day) under the caret, as separated by "/".
  int32_t PartAtCursor() const {
    const QString t = text();
    const int pos = cursorPosition();
    int part = 1;
    for (int i = 0; i < pos && i < t.size(); ++i)
      part += t[i] == u'/' ? 1 : 0;
    return std::min(part, 3);
  }
  void SelectPart(int32_t part) {
    const QString t = text();
    if (part == kPartWhole || t.isEmpty()) {
      selectAll();
      return;
    }
    int start = 0;
    for (int p = 1; p < part; ++p) {
      const int slash = static_cast<int>(t.indexOf(u'/', start));
      if (slash < 0)
        return selectAll();
      start = slash + 1;
    }
    const int end = static_cast<int>(t.indexOf(u'/', start));
    setSelection(start, (end < 0 ? static_cast<int>(t.size()) : end) - start);
  }
  void StepPart(int32_t part, int32_t step) {
    if (date_ == 0)
      return;
    int32_t y = date_ / 10000;
    int32_t m = date_ / 100 % 100;
    int32_t d = date_ % 100;
    int32_t next = 0;
    if (part == 3) {
      next = nuvtools::AddDays(date_, step);
    } else {
      if (part == 1) {
        y += step;
      } else {
        m += step;
        if (m == 0) {
          m = 12;
          --y;
        } else if (m == 13) {
          m = 1;
          ++y;
        }
      }
      // The day stays, or becomes the month's last.
      while (d > 28 && !nuvtools::IsValidDate(y * 10000 + m * 100 + d))
        --d;
      next = y * 10000 + m * 100 + d;
    }
    if (!InRange(next))
      return;
    date_ = next;
    FollowPartner();
    Show();
    SelectPart(part);
  }

  int32_t date_ = 0;
  int32_t style_ = kWestern;
  int32_t inputMode_ = 0;
  int32_t partnerKind_ = 0;
  HWND partner_{};
  int32_t min_ = kLowestDate;
  int32_t max_ = kHighestDate;
  int32_t optionFlags_ = 0;
  QCalendarWidget* calendar_ = nullptr;  // owned by the field; made on first use
};

}  // namespace

MadeControl MakeDateControl(CWnd* owner, QWidget* parent) {
  return MakeControlOf<DateWidget>(owner, parent);
}

}  // namespace ui::detail

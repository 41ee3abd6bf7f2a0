#include "screen.h"

#include "program.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace velurio {

namespace {

QIcon iconNamed(const char* name)
{
    QIcon icon;
    if (name) {
        icon.addPixmap(Picture::load(QString::fromUtf8(name)).pixmap());
    } else {
        icon.addPixmap(Picture::load(QStringLiteral("window_icon_32")).pixmap());
        icon.addPixmap(Picture::load(QStringLiteral("window_icon_48")).pixmap());
    }
    return icon;
}

}  // namespace

Screen::Screen(const ScreenRecord& record) : QWidget(nullptr), id_(record.id), back_(toQColor(record.back))
{
    setWindowTitle(record.caption);
    setWindowIcon(iconNamed(record.icon));
    setGeometry(record.place.toPixels());
    if (record.picture)
        picture_ = Picture::load(QString::fromUtf8(record.picture));
}

void Screen::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void Screen::setFocusOrder(std::initializer_list<Control*> order)
{
    focusOrder_.assign(order);
}

// Tab and Shift+Tab go round the focus order. Qt's own tab chain is not used: it loses its
// way through a text box, whose focus lies in its inner editor.
bool Screen::focusNextPrevChild(bool next)
{
    if (focusOrder_.empty())
        return QWidget::focusNextPrevChild(next);
    const int count = int(focusOrder_.size());
    int current = next ? -1 : count;
    for (QWidget* widget = focusWidget(); widget && widget != this; widget = widget->parentWidget()) {
        const auto found = std::find(focusOrder_.begin(), focusOrder_.end(), widget);
        if (found != focusOrder_.end()) {
            current = int(found - focusOrder_.begin());
            break;
        }
    }
    for (int step = 1; step <= count; ++step) {
        Control* control = focusOrder_[((current + (next ? step : -step)) % count + count) % count];
        if (control->visible()) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}

void Screen::focusFirst()
{
    for (Control* control : focusOrder_) {
        if (control->visible()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Screen::ShowScreen(ScreenId target)
{
    if (Program::Show(target))
        hide();
}

void Screen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!picture_.isNull())
        painter.drawPixmap(0, 0, picture_.pixmap());
}

// A press where no control is keeps the moves on the screen while the button is held.
void Screen::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    Control::pointerMoved(*event, nullptr);
}

// A hidden screen keeps no window buffer of its own: most screens stay hidden for most of the
// run, and the next showing paints the whole window afresh anyway.
void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (QBackingStore* store = backingStore())
        store->resize(QSize());
}

void Screen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    CloseButton();
}

void Screen::CloseButton()
{
    Program::Show(ScreenId::Form6);
}

}  // namespace velurio

#include "screen.h"

#include "program.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPainter>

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

Screen::Screen(const ScreenSpec& spec) : QWidget(nullptr), id_(spec.id), back_(toQColor(spec.back))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(spec.caption);
    setWindowIcon(iconNamed(spec.icon));
    setGeometry(spec.place.toPixels());
    if (spec.picture)
        picture_ = Picture::load(QString::fromUtf8(spec.picture));
}

void Screen::setPicture(const Picture& picture)
{
    picture_ = picture;
    update();
}

void Screen::setFocusOrder(std::initializer_list<Control*> order)
{
    focusOrder_.assign(order);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        QWidget::setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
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

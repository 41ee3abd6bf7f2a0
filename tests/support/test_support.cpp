/*
 * Drives the program's screens with simulated mouse and key events and reads back what they did. A
 * test calls useProgramScreens first and then show, which waits for the window, since the mouse
 * helpers and key send their events to its native handle. Points are in window coordinates, which
 * pointOf works out from a control. Message boxes are answered by BoxCloser from a timer, while
 * the action that opened the box is still waiting.
 */
#include "test_support.h"

#include "start_up.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace velurio::testing {

QPoint pointOf(const Control& control)
{
    return pointOf(control, QPoint(control.width() / 2, control.height() / 2));
}

QPoint pointOf(const Control& control, QPoint offset)
{
    return control.mapTo(control.window(), offset);
}

void waitShown(Screen& screen)
{
    // A failed QVERIFY leaves only this helper; the failure is recorded, but the calling test goes
    // on.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
}

void click(Screen& screen, QPoint point)
{
    QTest::mouseMove(screen.windowHandle(), point);
    QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void press(Screen& screen, QPoint point)
{
    QTest::mouseMove(screen.windowHandle(), point);
    QTest::mousePress(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void moveTo(Screen& screen, QPoint point)
{
    QTest::mouseMove(screen.windowHandle(), point);
}

void release(Screen& screen, QPoint point)
{
    QTest::mouseRelease(screen.windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

void dragTo(Screen& screen, QPoint from, QPoint to)
{
    press(screen, from);
    // Four equal moves, so the drag passes through points in between: over 40 pixels it stops at
    // 10, 20, 30 and 40. The last step lands exactly on the target.
    for (int step = 1; step <= 4; ++step)
        moveTo(screen, from + (to - from) * step / 4);
    release(screen, to);
}

void key(Screen& screen, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(screen.windowHandle(), key, modifiers);
}

void type(Screen& screen, const QString& text)
{
    typeInto(QApplication::focusWidget() ? *QApplication::focusWidget() : screen, text);
}

void typeInto(QWidget& widget, const QString& text)
{
    for (const QChar character : text) {
        // Key code 0 with only the text set lets accented letters, and the halves of an emoji, be
        // typed without a matching key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&widget, &press);
        QApplication::sendEvent(&widget, &release);
    }
}

Control* focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit on an inner widget, such as the line edit of a text box, so the search
    // climbs to the enclosing Control; the result is null if there is none.
    while (focus && !qobject_cast<Control*>(focus))
        focus = focus->parentWidget();
    return qobject_cast<Control*>(focus);
}

BoxCloser::BoxCloser(Answer answer) : answer_(answer)
{
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Another modal widget, or a box not yet on screen, is left for the next tick 20 ms later.
        if (!box || !box->isVisible())
            return;
        BoxSeen seen{box->windowTitle(), box->text(), box->icon(), {}, {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // Recorded before whileOpen and the answer, so the callback already finds this box in the
        // list.
        seen_.push_back(seen);
        if (whileOpen)
            whileOpen();
        // Ok and Cancel need a box that has that button.
        switch (answer_) {
        case Answer::Ok: box->button(QMessageBox::Ok)->click(); break;
        case Answer::Cancel: box->button(QMessageBox::Cancel)->click(); break;
        case Answer::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
        case Answer::Enter: QTest::keyClick(box, Qt::Key_Return); break;
        case Answer::CloseButton: box->close(); break;
        }
    });
    timer_.start();
}

BoxCloser::~BoxCloser() = default;

namespace {
bool ended = false;
}

void useProgramScreens()
{
    startUp();
    // Clears the mark of an earlier test; the callback then only notes that the program wanted to
    // end, and the test process keeps running.
    ended = false;
    Program::setLeaveEventLoop([] { ended = true; });
}

bool programEnded()
{
    return ended;
}

Screen& show(ScreenId id)
{
    Screen* screen = Program::Show(id);
    if (!screen)
        qFatal("the program has no such screen");
    // Unlike in waitShown, a window that is not exposed in time does not fail the test here.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(screen);
    return *screen;
}

}  // namespace velurio::testing

#pragma once
// Real input for screen tests: mouse and keys go to the screen's window, so that Qt routes
// them by the pointer as a desktop does.

#include "screens.h"

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace velurio::testing {

// A point of a control, in its screen's coordinates (the control's centre unless given).
QPoint pointOf(const Control& control);
QPoint pointOf(const Control& control, QPoint offset);

void waitShown(Screen& screen);

void click(Screen& screen, QPoint point);
void press(Screen& screen, QPoint point);
void moveTo(Screen& screen, QPoint point);
void release(Screen& screen, QPoint point);
// Press, a few moves on the way, release.
void dragTo(Screen& screen, QPoint from, QPoint to);

void key(Screen& screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void type(Screen& screen, const QString& text);
// Key presses carrying the text, one a character, accents and ñ included.
void typeInto(QWidget& widget, const QString& text);

// Who has the keyboard focus: the control (a text box, not its inner editor) or null.
Control* focusedControl();

// What a modal message box showed, as the child saw it.
struct BoxSeen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Closes every modal message box that opens while it lives, with the given key or button,
// and records what each showed.
class BoxCloser {
public:
    enum class Answer { Ok, Cancel, Escape, Enter, CloseButton };
    explicit BoxCloser(Answer answer = Answer::Ok);
    ~BoxCloser();

    const std::vector<BoxSeen>& seen() const { return seen_; }
    // Called while a box stands, before it is answered.
    std::function<void()> whileOpen;

private:
    Answer answer_;
    std::vector<BoxSeen> seen_;
    QTimer timer_;
};

// The program's own screens, and its end recorded instead of leaving the event loop.
void useProgramScreens();
bool programEnded();

// A control of a screen by its name (`Label4`).
template <class Kind = Control>
Kind& control(const Screen& screen, const char* name)
{
    Kind* found = screen.findChild<Kind*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s on this screen", name);
    return *found;
}

// A screen of the program, shown as the program shows it, and exposed.
Screen& show(ScreenId id);

}  // namespace velurio::testing

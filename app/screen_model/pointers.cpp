/*
 * Builds each cursor at its first call, when the application that pixmaps need is running, and
 * hands out copies of it afterwards.
 */
#include "pointers.h"

#include "picture.h"

namespace velurio {

namespace {

QCursor centredCursor(const char* name)
{
    const Picture picture = Picture::load(QString::fromUtf8(name));
    return QCursor(picture.pixmap(), picture.size().width() / 2, picture.size().height() / 2);
}

}  // namespace

QCursor HandPointer()
{
    static const QCursor cursor = centredCursor("hand_pointer");
    return cursor;
}

QCursor PencilPointer()
{
    static const QCursor cursor = centredCursor("pencil_pointer");
    return cursor;
}

}  // namespace velurio

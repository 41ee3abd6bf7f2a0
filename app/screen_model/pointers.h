#pragma once
// The program's own mouse pointers; each acts at the centre of its 32 x 32 picture.

#include <QCursor>

namespace velurio {

QCursor HandPointer();
QCursor PencilPointer();

}  // namespace velurio

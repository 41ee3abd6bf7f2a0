#pragma once
// A picture object. Its identity is the object: loading always makes a new one, copying a
// Picture shares it, and two Pictures are equal only when they hold the same object.

#include <QPixmap>
#include <QString>
#include <memory>

namespace velurio {

class Picture {
public:
    Picture() = default;

    // A new picture object from one of the program's pictures ("classroom" for
    // :/pictures/classroom.svg), rendered for the desktop's device pixel ratio.
    static Picture load(const QString& name);
    static Picture fromPixmap(const QPixmap& pixmap);

    // A new picture object holding the given rectangle (logical pixels) of this one.
    Picture cut(const QRect& rect) const;

    bool isNull() const { return !pixmap_; }
    QSize size() const;
    const QPixmap& pixmap() const;

    friend bool operator==(const Picture& a, const Picture& b) { return a.pixmap_ == b.pixmap_; }

private:
    std::shared_ptr<const QPixmap> pixmap_;
};

// The picture rendered to an image at the given scale, for pictures built from others.
QImage renderPicture(const QString& name, qreal scale);

}  // namespace velurio

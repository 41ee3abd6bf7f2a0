/*
 * Draws figures into an image that matches the client area pixel for pixel, and paints that image
 * over the board. The drawing calls take twips, refit the image, convert to pixels, write through
 * clipped helpers and ask for a repaint of the part touched. Hiding drops the image, so the refit
 * has to come before any drawing. Fill style and colour are read when a circle or box is drawn;
 * later changes leave existing figures alone.
 */
#include "board_surface.h"

#include "board_printer.h"

#include <QEvent>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velurio {

namespace {

// Twips to the pixel they fall in, as the platform counts them: the fraction dropped.
int pixelOf(int twips) { return twips / kTwipsPerPixel; }
// Rounds down, where the int overload cuts toward zero: at 15 twips to the pixel, -7 becomes pixel
// -1 here and pixel 0 there.
int pixelOf(double twips) { return int(std::floor(twips / kTwipsPerPixel)); }

// The alpha is always 255, so the value can go into the premultiplied image without conversion.
QRgb rgbOf(Colour colour) { return toQColor(colour).rgb(); }

// The pixels between two corners, both included, whichever way round they are given.
QRect between(int x1, int y1, int x2, int y2)
{
    return {QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))};
}

}  // namespace

BoardSurface::BoardSurface(QWidget* board) : QWidget(board)
{
    setObjectName(QStringLiteral("BoardSurface"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A child widget doesn't follow its parent's size by itself; this brings the board's resize
    // events to eventFilter.
    board->installEventFilter(this);
    fitToClientArea();
}

int BoardSurface::clientWidth() const
{
    return parentWidget()->width() * kTwipsPerPixel;
}

int BoardSurface::clientHeight() const
{
    return parentWidget()->height() * kTwipsPerPixel;
}

bool BoardSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitToClientArea();
    return QWidget::eventFilter(watched, event);
}

// Follows the client area. Figures that still fit stay where they are; what a smaller
// window cuts off is gone, and growing it again shows only the back colour there.
void BoardSurface::fitToClientArea()
{
    const QSize area = parentWidget()->size();
    if (geometry() != QRect(QPoint(0, 0), area))
        setGeometry(QRect(QPoint(0, 0), area));
    if (figures_.size() == area)
        return;
    QImage fitted(area, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before the old figures are copied
    // into its top left corner.
    fitted.fill(Qt::transparent);
    if (!figures_.isNull()) {
        QPainter painter(&fitted);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, figures_);
    }
    figures_ = std::move(fitted);
}

void BoardSurface::showEvent(QShowEvent* event)
{
    // After hideEvent the image is null; Cls first makes one of the current size, then clears it.
    Cls();
    QWidget::showEvent(event);
}

// Hidden, the board holds no figures: the next showing begins empty, so their memory goes.
void BoardSurface::hideEvent(QHideEvent* event)
{
    figures_ = QImage();
    QWidget::hideEvent(event);
}

void BoardSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), figures_, event->rect());
}

void BoardSurface::plot(int x, int y, QRgb colour)
{
    // Pixels outside the image are dropped: a circle centred near an edge runs past it, and
    // writing there would leave the image's memory.
    if (x >= 0 && y >= 0 && x < figures_.width() && y < figures_.height())
        reinterpret_cast<QRgb*>(figures_.scanLine(y))[x] = colour;
}

void BoardSurface::span(int y, int fromX, int toX, QRgb colour)
{
    if (y < 0 || y >= figures_.height())
        return;
    fromX = std::max(fromX, 0);
    toX = std::min(toX, figures_.width() - 1);
    auto* row = reinterpret_cast<QRgb*>(figures_.scanLine(y));
    for (int x = fromX; x <= toX; ++x)
        row[x] = colour;
}

void BoardSurface::column(int x, int fromY, int toY, QRgb colour)
{
    for (int y = fromY; y <= toY; ++y)
        plot(x, y, colour);
}

void BoardSurface::rectangle(int x1, int y1, int x2, int y2, QRgb colour)
{
    for (int y = y1; y <= y2; ++y)
        span(y, x1, x2, colour);
}

void BoardSurface::Circle(double x, double y, int radius, Colour colour)
{
    fitToClientArea();
    const int cx = pixelOf(x);
    const int cy = pixelOf(y);
    const int r = pixelOf(radius);
    // Midpoint circle: one octant, mirrored. reach[d] is how far the outline reaches
    // sideways on the rows d above and below the centre.
    std::vector<std::pair<int, int>> octant;
    // The radius must not be negative, as it sizes this table. One under a pixel gives r = 0 and a
    // single dot.
    std::vector<int> reach(std::size_t(r) + 1, 0);
    // For r = 3 the steps are (3,0), (3,1), (2,2), which leaves reach as 3, 3, 2, 1: rows of 7, 7,
    // 5 and 3 pixels going out from the centre. The maximum matters where steps share a row: row 3
    // gets 0, then 1.
    for (int dx = r, dy = 0, error = 1 - r; dx >= dy; ++dy) {
        octant.emplace_back(dx, dy);
        reach[std::size_t(dy)] = std::max(reach[std::size_t(dy)], dx);
        reach[std::size_t(dx)] = std::max(reach[std::size_t(dx)], dy);
        if (error < 0) {
            error += 2 * dy + 3;
        } else {
            --dx;
            error += 2 * (dy - dx) + 3;
        }
    }
    // The fill comes before the outline, since its spans reach as far as the outline's own pixels
    // and would cover them.
    if (fillStyle_ == FillStyle::Solid) {
        const QRgb inside = rgbOf(fillColour_);
        for (int d = 0; d <= r; ++d) {
            span(cy - d, cx - reach[std::size_t(d)], cx + reach[std::size_t(d)], inside);
            span(cy + d, cx - reach[std::size_t(d)], cx + reach[std::size_t(d)], inside);
        }
    }
    const QRgb outline = rgbOf(colour);
    for (auto [dx, dy] : octant) {
        for (auto [px, py] : {std::pair{dx, dy}, std::pair{dy, dx}}) {
            plot(cx + px, cy + py, outline);
            plot(cx - px, cy + py, outline);
            plot(cx + px, cy - py, outline);
            plot(cx - px, cy - py, outline);
        }
    }
    update(QRect(cx - r, cy - r, 2 * r + 1, 2 * r + 1));
}

void BoardSurface::Line(int x1, int y1, int x2, int y2, Colour colour)
{
    fitToClientArea();
    const QRgb ink = rgbOf(colour);
    // Bresenham, both ends included.
    int x = pixelOf(x1);
    int y = pixelOf(y1);
    const int endX = pixelOf(x2);
    const int endY = pixelOf(y2);
    const int dx = std::abs(endX - x);
    const int dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1;
    const int stepY = y < endY ? 1 : -1;
    // dy is kept negative, so one error term serves both axes. From (0,0) to (3,1) it starts at 2
    // and the pixels are (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    // Taken before the loop, which moves x and y to the far end.
    const QRect bounds = between(x, y, endX, endY);
    for (;;) {
        plot(x, y, ink);
        if (x == endX && y == endY)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
    update(bounds);
}

void BoardSurface::Box(int x1, int y1, int x2, int y2, Colour colour)
{
    fitToClientArea();
    const QRect box = between(pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2));
    if (fillStyle_ == FillStyle::Solid)
        rectangle(box.left(), box.top(), box.right(), box.bottom(), rgbOf(fillColour_));
    // The frame goes over the fill, which covers the whole box, edges included.
    const QRgb ink = rgbOf(colour);
    span(box.top(), box.left(), box.right(), ink);
    span(box.bottom(), box.left(), box.right(), ink);
    column(box.left(), box.top(), box.bottom(), ink);
    column(box.right(), box.top(), box.bottom(), ink);
    update(box);
}

void BoardSurface::FilledBox(int x1, int y1, int x2, int y2, Colour colour)
{
    fitToClientArea();
    const QRect box = between(pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2));
    rectangle(box.left(), box.top(), box.right(), box.bottom(), rgbOf(colour));
    update(box);
}

void BoardSurface::PSet(int x, int y, Colour colour)
{
    fitToClientArea();
    plot(pixelOf(x), pixelOf(y), rgbOf(colour));
    update(pixelOf(x), pixelOf(y), 1, 1);
}

void BoardSurface::Cls()
{
    fitToClientArea();
    figures_.fill(Qt::transparent);
    update();
}

void BoardSurface::PrintForm()
{
    QWidget* board = window();
    // grab renders the board with its children, so the figures are in the picture. The message
    // appears only when printing reports failure, and exec waits until it is closed.
    if (PrintOnDefaultPrinter(board->grab().toImage(), board->windowTitle()))
        return;
    // A parent, not the child, reads this: nothing came out of the printer, and why.
    QMessageBox box(QMessageBox::Information, board->windowTitle(),
                    QStringLiteral("No se pudo imprimir el dibujo. Revisá que haya una impresora conectada."),
                    QMessageBox::Ok, board);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace velurio

#pragma once
// The drawing board's surface: the layer that its figures are drawn on, in twips over the
// whole client area. It lies in front of the labels and pictures and behind the buttons, and
// never takes the mouse, so what lies under a figure still takes its clicks.
//
// The figures live only on the window: each time the window is shown again (after it was
// hidden, or restored after minimising) the surface starts empty, as a window repainted
// without them would. The fill style and fill colour stay.

#include "screen_model/units.h"

#include <QImage>
#include <QWidget>

namespace velurio {

class BoardSurface : public QWidget {
    Q_OBJECT
public:
    enum class FillStyle { Transparent, Solid };

    explicit BoardSurface(QWidget* board);

    // The client area's current width and height, in twips.
    int clientWidth() const;
    int clientHeight() const;

    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour colour) { fillColour_ = colour; }

    // A circle's outline; its inside follows the fill style.
    void Circle(double x, double y, int radius, Colour colour);
    void Line(int x1, int y1, int x2, int y2, Colour colour);
    // A box between two opposite corners; its inside follows the fill style.
    void Box(int x1, int y1, int x2, int y2, Colour colour);
    // A box filled entirely with its own colour, whatever the fill style.
    void FilledBox(int x1, int y1, int x2, int y2, Colour colour);
    void PSet(int x, int y, Colour colour);
    // Clears every figure; the back colour, labels, pictures and buttons show in full.
    void Cls();
    // Prints the client area as it shows now, figures included, on the default printer.
    void PrintForm();

    // What the figures cover, one pixel a client-area pixel; transparent where none lies.
    const QImage& figures() const { return figures_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToClientArea();
    void span(int y, int fromX, int toX, QRgb colour);
    void column(int x, int fromY, int toY, QRgb colour);
    void plot(int x, int y, QRgb colour);
    void rectangle(int x1, int y1, int x2, int y2, QRgb colour);

    QImage figures_;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Colour fillColour_ = 0x00000000;
};

}  // namespace velurio

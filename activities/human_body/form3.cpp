#include "form3.h"

#include <QPainter>

namespace velurio {

namespace {

const QColor kSilhouetteGrey(0xc8, 0xc8, 0xc8);

}  // namespace

LayoutRow Form3::target(const char* name, Twips place)
{
    return {.name = name, .place = place};
}

LayoutRow Form3::piece(const char* name, Twips place, const char* picture)
{
    return {.name = name, .place = place, .picture = picture, .autoDrag = true, .dragIcon = "puzzle_drag_icon_32"};
}

// The board with the boy's flat grey silhouette on its panel. The silhouette is the shape of
// the pieces' own pictures set at their targets' places, so the placed pieces cover it.
Picture Form3::boardWithSilhouette(const std::array<Pair, 8>& pairs)
{
    const Picture board = Picture::load(QStringLiteral("puzzle_board"));
    QPixmap composed = board.pixmap();

    // Only where the targets lie: the rest of the board stays as drawn.
    QRect area;
    for (const Pair& pair : pairs)
        area |= pair.target.geometry();
    const qreal ratio = composed.devicePixelRatio();
    QImage silhouette(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    silhouette.setDevicePixelRatio(ratio);
    silhouette.fill(Qt::transparent);
    QPainter shape(&silhouette);
    for (const Pair& pair : pairs)
        shape.drawPixmap(pair.target.geometry().topLeft() - area.topLeft(), pair.piece.picture().pixmap());
    // Keep the pieces' coverage, paint it grey.
    shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shape.fillRect(QRect(QPoint(0, 0), area.size()), kSilhouetteGrey);
    shape.end();

    QPainter(&composed).drawImage(area.topLeft(), silhouette);
    return Picture::fromPixmap(composed);
}

Form3::Form3()
    : Screen({.id = ScreenId::Form3,
              .caption = QStringLiteral("Velurio- Cuerpo humano"),
              .place = {1665, 1245, 12285, 9600},
              .back = 0x00FFFF80})
{
    setPicture(boardWithSilhouette(pairs_));
    wireLink(Label1);
    for (const Pair& pair : pairs_)
        pair.target.onDragDrop = [this, &pair](Control& source) { Target_DragDrop(pair, source); };
}

void Form3::Target_DragDrop(const Pair& pair, Control& source)
{
    // 1. The target's own piece is recognised by its very picture.
    if (pictureOf(source) == pair.piece.picture()) {
        pair.target.setPicture(pair.piece.picture());
        pair.piece.hide();
    }
    // 2. Placed or not, the completion test runs.
    CompletionTest();
}

void Form3::CompletionTest()
{
    bool allPlaced = true;
    for (const Pair& pair : pairs_)
        if (pair.target.picture() != pair.piece.picture())
            allPlaced = false;
    if (allPlaced)
        SuccessBox(QStringLiteral("¡Felicitaciones, lo lograste!"), QStringLiteral("Rompecabezas"));
}

}  // namespace velurio

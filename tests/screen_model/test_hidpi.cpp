// On a high-density desktop pictures are rendered at its pixel ratio, keeping their sizes.

#include "support/test_support.h"
#include "raster/svg_raster.h"

#include <QApplication>
#include <QTest>

using namespace velurio;

// Loads pictures by name and compares their logical sizes with the pixels behind them. The first
// test needs an application ratio of 2, which nothing here sets; the second passes its own ratio
// to renderPicture.
class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void picturesAreRenderedAtTheDesktopsPixelRatio()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        const Picture arrow = Picture::load(QStringLiteral("forward_arrow"));
        QCOMPARE(arrow.size(), QSize(42, 41));
        QCOMPARE(arrow.pixmap().size(), QSize(84, 82));
        const Picture whole = Picture::load(QStringLiteral("classroom"));
        const Picture piece = whole.cut(QRect(331, 32, 202, 127));
        QCOMPARE(piece.size(), QSize(202, 127));
        // The cut is given in logical units, so its pixels sit at doubled numbers: 331, 32 becomes
        // 662, 64 and 202 by 127 becomes 404 by 254.
        QCOMPARE(piece.pixmap().toImage(), whole.pixmap().toImage().copy(QRect(662, 64, 404, 254)));
    }

    void atAnyOtherRatioPicturesAreDrawnFromTheirSvg()
    {
        const QImage drawn = renderPicture(QStringLiteral("handprints"), 1.5);
        QCOMPARE(drawn.size(), QSize(1200, 932));
        QCOMPARE(drawn.devicePixelRatio(), 1.5);
        QVERIFY(drawn == rasteriseSvg(QStringLiteral(":/pictures/handprints.svg"), 1.5));
    }
};

QTEST_MAIN(TestHiDpi)
#include "test_hidpi.moc"

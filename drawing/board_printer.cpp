#include "board_printer.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace velurio {

bool PrintOnDefaultPrinter(const QImage& picture, const QString& jobName)
{
    // Without any printer Qt would quietly make a PDF writer out of the QPrinter and call it
    // valid, so ask first; and only now, so that a printer plugged in later is found.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        return false;
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Keep the one-pixel lines and dots sharp: no lossy compression, no smoothing.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect page = painter.viewport();
    QRect target(QPoint(0, 0), picture.deviceIndependentSize().toSize().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    painter.drawImage(target, picture);
    return painter.end();
}

}  // namespace velurio

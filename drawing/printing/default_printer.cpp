// The printing module: Qt's print support and the print server's client library, loaded only
// when the drawing board first prints, so that neither lies on the way to the first frame.

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cups/cups.h>
#include <cstdlib>
#include <string_view>

namespace velurio {

namespace {

// Whether the default printer can take a job now. A stopped queue would hold the job and
// one that refuses jobs would drop it; either way nothing comes out, and Qt calls it printed.
bool DefaultPrinterTakesJobs()
{
    cups_dest_t* destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (!destination)
        return false;
    const char* state = cupsGetOption("printer-state", destination->num_options, destination->options);
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    const bool stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;
    const bool refusing = accepting && std::string_view(accepting) == "false";
    cupsFreeDests(1, destination);
    return !stopped && !refusing;
}

bool printOnDefaultPrinter(const QImage& picture, const QString& jobName)
{
    // Without any printer Qt would quietly make a PDF writer out of the QPrinter and call it
    // valid, so ask first; and only now, so that a printer plugged in later is found.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull() || !DefaultPrinterTakesJobs())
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

}  // namespace

}  // namespace velurio

extern "C" Q_DECL_EXPORT bool velurio_PrintOnDefaultPrinter(const QImage& picture, const QString& jobName)
{
    return velurio::printOnDefaultPrinter(picture, jobName);
}

#pragma once
// Printing a picture on the system's default printer, without a dialog.

#include <QImage>
#include <QString>

namespace velurio {

// Prints the picture as one landscape page, as large as fits, centred, under the given job
// name. False when there is no printer at all, when it is stopped or refuses jobs, or when
// the job fails.
bool PrintOnDefaultPrinter(const QImage& picture, const QString& jobName);

}  // namespace velurio

#include "mm_control.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <set>

namespace velurio {

namespace {

std::set<MMControl*>& devices()
{
    // Outlives every device, whenever the program ends.
    static auto* const all = new std::set<MMControl*>;
    return *all;
}

}  // namespace

MMControl::MMControl()
{
    devices().insert(this);
}

MMControl::~MMControl()
{
    devices().erase(this);
}

void MMControl::closeAll()
{
    for (MMControl* device : devices())
        device->close();
}

void MMControl::setCommand(const QString& command)
{
    if (command == QLatin1String("Open"))
        open();
    else if (command == QLatin1String("Play"))
        play();
    else if (command == QLatin1String("Prev") || command == QLatin1String("Stop"))
        stop();
    else if (command == QLatin1String("Close"))
        close();
}

void MMControl::open()
{
    close();
    if (deviceType_ != QLatin1String("WaveAudio"))
        return;
    const QFileInfo file(fileName_);
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return;  // a missing or empty cue is silence
    openedFile_ = file.absoluteFilePath();
    QTimer::singleShot(0, &pendingWork_, [this] { startSoundServerWork(); });
}

void MMControl::startSoundServerWork()
{
    // A fresh effect for every "Open": an effect that once failed to load stays failed.
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(openedFile_));
    if (playing_)
        effect_->play();
}

void MMControl::play()
{
    if (!isOpen())
        return;
    playing_ = true;
    if (effect_)
        effect_->play();
}

void MMControl::stop()
{
    playing_ = false;
    if (effect_)
        effect_->stop();
}

void MMControl::close()
{
    stop();
    effect_.reset();
    openedFile_.clear();
    // Work not yet started for the file just closed is dropped.
    QCoreApplication::removePostedEvents(&pendingWork_, QEvent::MetaCall);
}

}  // namespace velurio

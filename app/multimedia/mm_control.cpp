#include "mm_control.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <set>

namespace velurio {

namespace {

std::set<MMControl*>& devices()
{
    static std::set<MMControl*> all;
    return all;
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
        device->setCommand(QStringLiteral("Close"));
}

void MMControl::setCommand(const QString& command)
{
    if (command == QLatin1String("Open")) {
        open();
    } else if (command == QLatin1String("Play")) {
        if (effect_)
            effect_->play();
    } else if (command == QLatin1String("Prev") || command == QLatin1String("Stop")) {
        if (effect_)
            effect_->stop();
    } else if (command == QLatin1String("Close")) {
        effect_.reset();
    }
}

void MMControl::open()
{
    // A fresh effect every time: an effect that once failed to load stays failed.
    effect_.reset();
    if (deviceType_ != QLatin1String("WaveAudio"))
        return;
    const QFileInfo file(fileName_);
    if (!file.isFile() || !file.isReadable() || file.size() == 0)
        return;  // a missing or empty cue is silence
    effect_ = std::make_unique<QSoundEffect>();
    effect_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

}  // namespace velurio

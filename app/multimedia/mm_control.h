#pragma once
// The multimedia control: a sound device driven by three string properties. Setting
// Command carries the command out at once; nothing is read back and nothing is reported.

#include <QObject>
#include <QString>
#include <memory>

class QSoundEffect;

namespace velurio {

class MMControl {
public:
    MMControl();
    ~MMControl();
    MMControl(const MMControl&) = delete;
    MMControl& operator=(const MMControl&) = delete;

    void setDeviceType(const QString& deviceType) { deviceType_ = deviceType; }
    void setFileName(const QString& fileName) { fileName_ = fileName; }
    // "Prev", "Open", "Play", "Stop" or "Close"; anything else does nothing.
    void setCommand(const QString& command);

    QString deviceType() const { return deviceType_; }
    QString fileName() const { return fileName_; }

    // Whether a cue is open on this device.
    bool isOpen() const { return !openedFile_.isEmpty(); }

    // Closes every device of the program; a cue still sounding stops.
    static void closeAll();

private:
    void open();
    void play();
    void stop();
    void close();
    void startSoundServerWork();

    QString deviceType_;
    QString fileName_;
    QString openedFile_;
    bool playing_ = false;
    std::unique_ptr<QSoundEffect> effect_;
    // The sound server's own work (loading the audio back end, decoding) waits for the next
    // turn of the event loop, so that a screen is painted before its first cue is prepared.
    QObject pendingWork_;
};

}  // namespace velurio

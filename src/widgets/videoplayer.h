#pragma once

#include "core/moduleloader.h"

#include <QString>
#include <QtPlugin>
#include <functional>

class QObject;
class QWidget;

// One help-video player from the video module: a screen in a panel and the player behind it.
// Deleting it tears it down deliberately (stopped, then deleted, never while the media back end
// still builds its pipeline), so it is deleted while the panel still exists.
class VideoPlayer
{
public:
    enum class State { Stopped, Playing, Paused };

    virtual ~VideoPlayer() = default;

    // Opens file (closing what was open) and stops at its first frame, so that playing it
    // later starts at once.
    virtual bool open(const QString &file, QString *error) = 0;
    // Plays file from its beginning: opened first unless it is the open file; a restart asked
    // for while the file is still loading waits until it is loaded.
    virtual bool playFromStart(const QString &file, QString *error) = 0;

    virtual QString file() const = 0; // the open file, empty before the first
    virtual State state() const = 0;
    virtual qint64 position() const = 0; // in milliseconds
    virtual bool loading() const = 0;    // the open file is still being loaded
    virtual bool hasFrame() const = 0;   // a picture of the video is on the screen

    virtual QWidget *screen() const = 0; // vw_Video, laid out in the panel
    virtual QObject *player() const = 0; // mp_Video

    // Called on the GUI thread with the player's own words (possibly empty) when it fails.
    virtual void setErrorHandler(std::function<void(const QString &)> handler) = 0;
};

// The root of the video module.
class VideoModule
{
public:
    virtual ~VideoModule() = default;

    // Sets up the media back end, which scans its plugins on a machine's first run (seconds):
    // blocking, for a worker thread; once per process.
    virtual void prepareBackend() = 0;
    // Runs start on the GUI thread once a player may be made: the back end is set up and no
    // player torn down earlier is still loading. Never runs once context is gone.
    virtual void whenReady(QObject *context, std::function<void()> start) = 0;
    // A new player whose screen is added to panel's layout (its object names: vw_Video, mp_Video).
    virtual VideoPlayer *createPlayer(QWidget *panel) = 0;
};

Q_DECLARE_INTERFACE(VideoModule, "de.pelvar.Tarvolo.Video/1.0")

inline constexpr ModuleLoader::Module kVideoModule{"libtarvolo-video.so", "Video"};

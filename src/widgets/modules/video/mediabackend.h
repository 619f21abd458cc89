#pragma once

#include <QObject>
#include <functional>

class QMediaPlayer;

// What the help-video players of one run share: GStreamer is set up off the GUI thread before
// the first player exists, and no player is made while a retired one is still in GStreamer's
// hands.
namespace MediaBackend {

// Sets GStreamer up (blocking; once per process, from any thread).
void prepare();

// Runs start on the GUI thread once the media back end is ready and no retired player is
// settling: at once when that is so, later otherwise, and never if context is gone by then.
void whenReady(QObject *context, std::function<void()> start);

// Takes over a player that was still loading when its page went, with the objects it plays into
// and reads from (none of them with a parent): they are stopped and deleted once it has loaded.
void park(QMediaPlayer *player, QObject *screen, QObject *source);

} // namespace MediaBackend

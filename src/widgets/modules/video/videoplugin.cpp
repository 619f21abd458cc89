/*
 * Forwards back-end set-up and readiness to MediaBackend, and makes each player as a
 * HelpVideoPlayer on the given panel.
 */
#include "widgets/modules/video/videoplugin.h"

#include "widgets/modules/video/helpvideoplayer.h"
#include "widgets/modules/video/mediabackend.h"

void VideoPlugin::prepareBackend()
{
    MediaBackend::prepare();
}

void VideoPlugin::whenReady(QObject *context, std::function<void()> start)
{
    MediaBackend::whenReady(context, std::move(start));
}

VideoPlayer *VideoPlugin::createPlayer(QWidget *panel)
{
    return new HelpVideoPlayer(panel);
}

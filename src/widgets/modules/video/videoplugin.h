#pragma once

#include "widgets/videoplayer.h"

#include <QObject>

// The video module's root: Qt Multimedia lives behind it.
class VideoPlugin : public QObject, public VideoModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "de.pelvar.Tarvolo.Video/1.0")
    Q_INTERFACES(VideoModule)

public:
    void prepareBackend() override;
    void whenReady(QObject *context, std::function<void()> start) override;
    VideoPlayer *createPlayer(QWidget *panel) override;
};

#pragma once

#include "widgets/videoplayer.h"

class FrameView;
class QFile;
class QMediaPlayer;
class QVideoSink;

// The help video through Qt Multimedia: the player mp_Video shows through a video sink on the
// screen vw_Video and reads the file through a device (see setSource()).
class HelpVideoPlayer : public VideoPlayer
{
public:
    explicit HelpVideoPlayer(QWidget *panel);
    // Stops the player and deletes it; it waits (within a bound) until GStreamer has built the
    // pipeline it may be building.
    ~HelpVideoPlayer() override;

    bool open(const QString &file, QString *error) override;
    bool playFromStart(const QString &file, QString *error) override;

    QString file() const override { return m_file; }
    State state() const override;
    qint64 position() const override;
    bool loading() const override;
    bool hasFrame() const override;

    QWidget *screen() const override;
    QObject *player() const override;

    void setErrorHandler(std::function<void(const QString &)> handler) override;

private:
    bool setSource(const QString &file, QString *error);
    void restart();

    FrameView *m_screen;
    QVideoSink *m_sink;
    QMediaPlayer *m_player;
    QFile *m_source = nullptr; // what the player reads, open as long as it plays it
    QString m_file;
    bool m_played = false; // played since the file was opened
    bool m_restartPending = false;
    std::function<void(const QString &)> m_onError;
};

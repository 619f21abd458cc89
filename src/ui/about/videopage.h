#pragma once

#include <QWidget>

class QFile;
class QMediaPlayer;
class QVideoWidget;

// The page "Video": the help video plays into the panel p_Video, without controls. The player
// is made when the video is first played, not at program start, and once GStreamer is ready:
// the click that asks for the video never waits for GStreamer's set-up.
class VideoPage : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPage(QWidget *parent = nullptr);
    ~VideoPage() override;

    // Closes what is open and plays the file from its beginning (as soon as a player can be made).
    void playFromStart(const QString &file);
    // Stops the player and deletes it; called while the dialog is still whole, since it waits
    // (within a bound) until GStreamer has built the pipeline it may be building.
    void shutDown();

    QWidget *p_Video() const { return m_panel; }
    QMediaPlayer *mp_Video() const { return m_player; }

private:
    void createPlayer();
    void play();
    void restart();

    QWidget *m_panel;
    QVideoWidget *m_screen = nullptr;
    QMediaPlayer *m_player = nullptr;
    QFile *m_source = nullptr; // what the player reads, open as long as it plays it
    QString m_file;            // the file the last request named
    bool m_waitingForBackend = false;
    bool m_restartPending = false;
    bool m_shutDown = false;
};

#pragma once

#include <QWidget>
#include <memory>

class QLabel;
class QThread;
class VideoModule;
class VideoPlayer;

// The page "Video": the help video plays into the panel p_Video, without controls. The player
// comes from the video module, which is loaded (and GStreamer set up) on a worker thread when
// the dialog first opens with a video to show; the player then opens the file and stops at its
// first frame, so that the click that asks for the video only shows and plays it. Without the
// module the panel names what is missing.
class VideoPage : public QWidget
{
    Q_OBJECT

public:
    explicit VideoPage(QWidget *parent = nullptr);
    ~VideoPage() override;

    // Gets a player ready for file, unless one is made or being made already.
    void prepare(const QString &file);
    // Plays the file from its beginning (as soon as a player can be made).
    void playFromStart(const QString &file);
    // Deletes the player while the dialog is still whole: its tear-down waits (within a bound)
    // until GStreamer has built the pipeline it may be building.
    void shutDown();

    QWidget *p_Video() const { return m_panel; }
    // nullptr until the player is made
    VideoPlayer *mp_Video() const { return m_player.get(); }
    // the message in place of the player when the module cannot be loaded; nullptr otherwise
    QLabel *l_Videomodul() const { return m_missing; }

Q_SIGNALS:
    // The player is made and has its file (opened, or playing when asked for meanwhile).
    void playerReady();

private:
    enum class Phase { Idle, Loading, Ready, Missing, ShutDown };

    void load();
    void loaded(VideoModule *module, const QString &error);
    void createPlayer(VideoModule *module);
    void playerFailed(const QString &text);

    QWidget *m_panel;
    QLabel *m_missing = nullptr;
    std::unique_ptr<VideoPlayer> m_player;
    QThread *m_loader = nullptr;
    Phase m_phase = Phase::Idle;
    QString m_file;       // the file the last request named
    bool m_asked = false; // the video was asked for (not only prepared)
    QString m_heldError;  // a failure while only prepared, reported when it is asked for
};

#include "widgets/modules/video/helpvideoplayer.h"

#include "widgets/modules/video/frameview.h"
#include "widgets/modules/video/mediabackend.h"

#include <QEventLoop>
#include <QFile>
#include <QLayout>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <utility>

namespace {

// Bounds of the tear-down: a pipeline being built normally finishes in well under a second.
constexpr int kLoadLimitMs = 5000;
constexpr int kStopLimitMs = 2000;

// Runs the event loop (no user input) until done() holds or limitMs have passed; GStreamer
// reports its progress to the player through that loop.
template <typename Signal, typename Done>
bool waitUntil(QMediaPlayer *player, Signal signal, Done done, int limitMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QObject::connect(player, signal, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return done();
}

} // namespace

HelpVideoPlayer::HelpVideoPlayer(QWidget *panel)
{
    m_screen = new FrameView(panel);
    m_screen->setObjectName(QStringLiteral("vw_Video"));
    if (QLayout *layout = panel->layout())
        layout->addWidget(m_screen);
    m_sink = new QVideoSink(m_screen);
    // frames come on GStreamer's thread and are shown on the GUI thread
    QObject::connect(m_sink, &QVideoSink::videoFrameChanged, m_screen,
                     [screen = m_screen](const QVideoFrame &frame) { screen->setFrame(frame); });
    m_player = new QMediaPlayer(panel);
    m_player->setObjectName(QStringLiteral("mp_Video"));
    m_player->setVideoOutput(m_sink);
    QObject::connect(m_player, &QMediaPlayer::mediaStatusChanged, m_player,
                     [this](QMediaPlayer::MediaStatus status) {
                         if (m_restartPending && status != QMediaPlayer::LoadingMedia &&
                             status != QMediaPlayer::InvalidMedia &&
                             status != QMediaPlayer::NoMedia)
                             restart();
                     });
    QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player,
                     [this](QMediaPlayer::Error, const QString &text) {
                         if (m_onError)
                             m_onError(text);
                     });
}

HelpVideoPlayer::~HelpVideoPlayer()
{
    m_restartPending = false;
    QObject::disconnect(m_player, nullptr, m_player, nullptr);
    QMediaPlayer *player = m_player;
    // neither stopped nor deleted while GStreamer still builds the pipeline
    const bool loaded = waitUntil(
        player, &QMediaPlayer::mediaStatusChanged,
        [player] { return player->mediaStatus() != QMediaPlayer::LoadingMedia; }, kLoadLimitMs);
    if (!loaded) {
        // never block the tear-down: what is left is finished once it has loaded
        m_screen->hide();
        m_screen->setParent(nullptr);
        player->setParent(nullptr);
        if (m_source)
            m_source->setParent(nullptr);
        MediaBackend::park(player, m_screen, m_source);
        return;
    }
    player->stop();
    waitUntil(
        player, &QMediaPlayer::playbackStateChanged,
        [player] { return player->playbackState() == QMediaPlayer::StoppedState; }, kStopLimitMs);
    delete player;   // before its sink: a sink going first would reconfigure the pipeline
    delete m_screen; // with the sink
    delete m_source;
}

bool HelpVideoPlayer::setSource(const QString &file, QString *error)
{
    auto *source = new QFile(file);
    if (!source->open(QIODevice::ReadOnly)) {
        if (error)
            *error = source->errorString();
        delete source;
        return false;
    }
    // Read through a device, Qt's GStreamer back end feeds the pipeline from this thread, so
    // nothing streams before the event loop runs again. Given the file's URL, GStreamer's own
    // thread could reach the new decoder while setSource() still flushed the pipeline it had
    // just started: each thread then waited for a lock the other held, and the window froze for
    // good.
    m_player->setSourceDevice(source, QUrl::fromLocalFile(file));
    delete std::exchange(m_source, source);
    m_file = file;
    m_played = false;
    m_restartPending = false;
    return true;
}

bool HelpVideoPlayer::open(const QString &file, QString *error)
{
    if (!setSource(file, error))
        return false;
    // paused, GStreamer finds the type, loads demuxer and decoder and decodes the first frame
    // now rather than when the video is asked for
    m_player->pause();
    return true;
}

bool HelpVideoPlayer::playFromStart(const QString &file, QString *error)
{
    if (file != m_file) {
        if (!setSource(file, error))
            return false;
    } else if (m_played) {
        // A seek flushes the pipeline, which deadlocks the same way while it is still being
        // built: a restart asked for then waits until the video is loaded.
        if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
            m_restartPending = true;
        else
            restart();
        return true;
    }
    // opened and not played since: it stands at its beginning
    m_played = true;
    m_player->play();
    return true;
}

void HelpVideoPlayer::restart()
{
    m_restartPending = false;
    m_player->setPosition(0);
    m_player->play();
}

VideoPlayer::State HelpVideoPlayer::state() const
{
    switch (m_player->playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::Stopped;
}

qint64 HelpVideoPlayer::position() const
{
    return m_player->position();
}

bool HelpVideoPlayer::loading() const
{
    return m_player->mediaStatus() == QMediaPlayer::LoadingMedia;
}

bool HelpVideoPlayer::hasFrame() const
{
    return m_screen->hasFrame();
}

QWidget *HelpVideoPlayer::screen() const
{
    return m_screen;
}

QObject *HelpVideoPlayer::player() const
{
    return m_player;
}

void HelpVideoPlayer::setErrorHandler(std::function<void(const QString &)> handler)
{
    m_onError = std::move(handler);
}

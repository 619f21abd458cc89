#include "ui/about/videopage.h"

#include "ui/about/video_backend.h"
#include "widgets/errorreport.h"

#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <utility>

namespace {

// Bounds of the tear-down: a pipeline being built normally finishes in well under a second.
constexpr int kLoadLimitMs = 5000;
constexpr int kStopLimitMs = 2000;

const QString kCannotPlay = QStringLiteral("Das Video kann nicht abgespielt werden");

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

VideoPage::VideoPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stp_Video"));
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("p_Video"));
    auto *panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_panel);
}

VideoPage::~VideoPage()
{
    shutDown();
}

void VideoPage::playFromStart(const QString &file)
{
    if (m_shutDown)
        return;
    m_file = file;
    if (m_player) {
        play();
        return;
    }
    if (std::exchange(m_waitingForBackend, true))
        return; // the player, once made, plays the file named last
    VideoBackend::whenReady(this, [this] {
        m_waitingForBackend = false;
        if (m_shutDown)
            return;
        createPlayer();
        play();
    });
}

void VideoPage::createPlayer()
{
    // the screen with the player: a video widget already starts the media back end
    m_screen = new QVideoWidget;
    m_screen->setObjectName(QStringLiteral("vw_Video"));
    m_panel->layout()->addWidget(m_screen);
    m_player = new QMediaPlayer(this);
    m_player->setObjectName(QStringLiteral("mp_Video"));
    m_player->setVideoOutput(m_screen);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (m_restartPending && status != QMediaPlayer::LoadingMedia &&
                    status != QMediaPlayer::InvalidMedia && status != QMediaPlayer::NoMedia)
                    restart();
            });
    connect(
        m_player, &QMediaPlayer::errorOccurred, this, [](QMediaPlayer::Error, const QString &text) {
            ErrorReport::guarded([&] { ErrorReport::show(text.isEmpty() ? kCannotPlay : text); });
        });
}

void VideoPage::play()
{
    const QUrl url = QUrl::fromLocalFile(m_file);
    if (m_player->source() != url) {
        auto *source = new QFile(m_file, this);
        if (!source->open(QIODevice::ReadOnly)) {
            const QString reason = source->errorString();
            delete source;
            ErrorReport::show(kCannotPlay + QStringLiteral(": ") + reason);
            return;
        }
        // Read through a device, Qt's GStreamer back end feeds the pipeline from this thread, so
        // nothing streams before the event loop runs again. Given the file's URL, GStreamer's
        // own thread could reach the new decoder while setSource() still flushed the pipeline it
        // had just started: each thread then waited for a lock the other held, and the window
        // froze for good.
        m_player->setSourceDevice(source, url);
        delete std::exchange(m_source, source);
        m_restartPending = false;
        m_player->play();
        return;
    }
    // A seek flushes the pipeline, which deadlocks the same way while it is still being built:
    // a restart asked for then waits until the video is loaded.
    if (m_player->mediaStatus() == QMediaPlayer::LoadingMedia) {
        m_restartPending = true;
        return;
    }
    restart();
}

void VideoPage::restart()
{
    m_restartPending = false;
    m_player->setPosition(0);
    m_player->play();
}

void VideoPage::shutDown()
{
    m_shutDown = true;
    m_restartPending = false;
    if (!m_player)
        return;
    disconnect(m_player, nullptr, this, nullptr);
    QMediaPlayer *player = std::exchange(m_player, nullptr);
    QVideoWidget *screen = std::exchange(m_screen, nullptr);
    QFile *source = std::exchange(m_source, nullptr);
    // neither stopped nor deleted while GStreamer still builds the pipeline
    const bool loaded = waitUntil(
        player, &QMediaPlayer::mediaStatusChanged,
        [player] { return player->mediaStatus() != QMediaPlayer::LoadingMedia; }, kLoadLimitMs);
    if (!loaded) {
        // never block the tear-down: what is left is finished once it has loaded
        screen->hide();
        screen->setParent(nullptr);
        player->setParent(nullptr);
        source->setParent(nullptr);
        VideoBackend::park(player, screen, source);
        return;
    }
    player->stop();
    waitUntil(
        player, &QMediaPlayer::playbackStateChanged,
        [player] { return player->playbackState() == QMediaPlayer::StoppedState; }, kStopLimitMs);
    delete player; // before its screen: a screen going first would reconfigure the pipeline
    delete screen;
    delete source;
}

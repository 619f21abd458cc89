#include "ui/about/video_backend.h"

#include <QLibrary>
#include <QList>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

// The first use of GStreamer on a machine scans every plugin into its registry, which takes
// seconds. Done here, on a worker thread, the click that shows the video does not wait for it;
// Qt's media back end runs the same initialisation later and finds it done.
void initGStreamer()
{
    QLibrary gstreamer(QStringLiteral("gstreamer-1.0"), 0);
    using Init = int (*)(int *, char ***, void **);
    if (auto init = reinterpret_cast<Init>(gstreamer.resolve("gst_init_check")))
        init(nullptr, nullptr, nullptr);
}

class Backend : public QObject
{
public:
    enum class Setup { NotStarted, Running, Done };

    void whenReady(QObject *context, std::function<void()> start)
    {
        if (m_setup == Setup::Done && m_parked == 0) {
            start();
            return;
        }
        m_waiting.append({context, std::move(start)});
        if (m_setup == Setup::NotStarted)
            setUp();
    }

    void park(QMediaPlayer *player, QObject *screen, QObject *source)
    {
        ++m_parked;
        auto settled = std::make_shared<bool>(false);
        auto finish = [this, player, screen, source, settled] {
            if (std::exchange(*settled, true))
                return;
            // out of the player's own signal, so that deleting it is safe
            QTimer::singleShot(0, this, [this, player, screen, source] {
                player->stop();
                delete player;
                delete screen;
                delete source;
                --m_parked;
                runWaiting();
            });
        };
        connect(player, &QMediaPlayer::mediaStatusChanged, this,
                [finish](QMediaPlayer::MediaStatus status) {
                    if (status != QMediaPlayer::LoadingMedia)
                        finish();
                });
        if (player->mediaStatus() != QMediaPlayer::LoadingMedia)
            finish();
    }

private:
    void setUp()
    {
        m_setup = Setup::Running;
        QThread *worker = QThread::create(initGStreamer);
        connect(worker, &QThread::finished, this, [this, worker] {
            worker->deleteLater();
            m_setup = Setup::Done;
            runWaiting();
        });
        worker->start();
    }

    void runWaiting()
    {
        if (m_setup != Setup::Done || m_parked != 0)
            return;
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &[context, start] : waiting) {
            if (context)
                start();
        }
    }

    Setup m_setup = Setup::NotStarted;
    int m_parked = 0;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};

// Made on the GUI thread at first use and kept for the whole run: parked players and the set-up
// thread report to it until the process ends.
Backend &backend()
{
    static Backend *instance = new Backend;
    return *instance;
}

} // namespace

namespace VideoBackend {

void whenReady(QObject *context, std::function<void()> start)
{
    backend().whenReady(context, std::move(start));
}

void park(QMediaPlayer *player, QObject *screen, QObject *source)
{
    backend().park(player, screen, source);
}

} // namespace VideoBackend

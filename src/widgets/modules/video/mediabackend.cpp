#include "widgets/modules/video/mediabackend.h"

#include <QLibrary>
#include <QLibraryInfo>
#include <QList>
#include <QMediaPlayer>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <mutex>

namespace {

std::once_flag gstreamerOnce;
std::atomic<bool> gstreamerReady{false};

// The first use of GStreamer on a machine scans every plugin into its registry, which takes
// seconds. Done off the GUI thread, the click that shows the video does not wait for it; Qt's
// media back end runs the same initialisation later and finds it done.
void initGStreamer()
{
    std::call_once(gstreamerOnce, [] {
        QLibrary gstreamer(QStringLiteral("gstreamer-1.0"), 0);
        using Init = int (*)(int *, char ***, void **);
        if (auto init = reinterpret_cast<Init>(gstreamer.resolve("gst_init_check")))
            init(nullptr, nullptr, nullptr);
        // Qt's GStreamer back end with its libraries, mapped and relocated here rather than on
        // the GUI thread when the first player is made (which then finds it loaded)
        QLibrary backend(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/multimedia/libgstreamermediaplugin.so"));
        backend.load();
        gstreamerReady = true;
    });
}

class Backend : public QObject
{
public:
    void whenReady(QObject *context, std::function<void()> start)
    {
        if (gstreamerReady && m_parked == 0) {
            start();
            return;
        }
        m_waiting.append({context, std::move(start)});
        if (!gstreamerReady && !m_settingUp)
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
        m_settingUp = true;
        QThread *worker = QThread::create(initGStreamer);
        connect(worker, &QThread::finished, this, [this, worker] {
            worker->deleteLater();
            m_settingUp = false;
            runWaiting();
        });
        worker->start();
    }

    void runWaiting()
    {
        if (!gstreamerReady || m_parked != 0)
            return;
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &[context, start] : waiting) {
            if (context)
                start();
        }
    }

    bool m_settingUp = false;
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

namespace MediaBackend {

void prepare()
{
    initGStreamer();
}

void whenReady(QObject *context, std::function<void()> start)
{
    backend().whenReady(context, std::move(start));
}

void park(QMediaPlayer *player, QObject *screen, QObject *source)
{
    backend().park(player, screen, source);
}

} // namespace MediaBackend

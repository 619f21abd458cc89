#include "ui/about/videopage.h"

#include "core/moduleloader.h"
#include "widgets/errorreport.h"
#include "widgets/videoplayer.h"

#include <QLabel>
#include <QThread>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace {

// Loading the module and setting GStreamer up takes well under a second, except on a
// machine's first run (the plugin scan).
constexpr unsigned long kLoaderLimitMs = 20000;

const QString kCannotPlay = QStringLiteral("Das Video kann nicht abgespielt werden");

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

void VideoPage::prepare(const QString &file)
{
    if (m_phase != Phase::Idle)
        return;
    m_file = file;
    load();
}

void VideoPage::playFromStart(const QString &file)
{
    m_file = file;
    m_asked = true;
    switch (m_phase) {
    case Phase::Idle:
        load();
        return;
    case Phase::Loading: // the player, once made, plays the file named last
    case Phase::Missing: // the panel says why there is no video
    case Phase::ShutDown:
        return;
    case Phase::Ready:
        break;
    }
    if (!m_heldError.isEmpty()) {
        ErrorReport::show(std::exchange(m_heldError, QString()));
        return;
    }
    QString error;
    if (!m_player->playFromStart(file, &error))
        ErrorReport::show(kCannotPlay + QStringLiteral(": ") + error);
}

void VideoPage::load()
{
    m_phase = Phase::Loading;
    struct Result
    {
        VideoModule *module = nullptr;
        QString error;
    };
    const auto result = std::make_shared<Result>();
    QThread *loader = QThread::create([result] {
        result->module = ModuleLoader::load<VideoModule>(kVideoModule, &result->error);
        if (result->module)
            result->module->prepareBackend();
    });
    m_loader = loader;
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    connect(loader, &QThread::finished, this, [this, loader, result] {
        if (m_loader == loader)
            m_loader = nullptr;
        ErrorReport::guarded([&] { loaded(result->module, result->error); });
    });
    loader->start();
}

void VideoPage::loaded(VideoModule *module, const QString &error)
{
    if (m_phase != Phase::Loading)
        return;
    if (!module) {
        m_phase = Phase::Missing;
        m_missing = new QLabel(error);
        m_missing->setObjectName(QStringLiteral("l_Videomodul"));
        m_missing->setWordWrap(true);
        m_missing->setAlignment(Qt::AlignCenter);
        m_missing->setMargin(24);
        m_panel->layout()->addWidget(m_missing);
        if (m_panel->isVisible())
            m_missing->show(); // not only on the next turn of the event loop
        return;
    }
    module->whenReady(this,
                      [this, module] { ErrorReport::guarded([&] { createPlayer(module); }); });
}

void VideoPage::createPlayer(VideoModule *module)
{
    if (m_phase != Phase::Loading)
        return;
    m_player.reset(module->createPlayer(m_panel));
    m_phase = Phase::Ready;
    if (m_panel->isVisible())
        m_player->screen()->show(); // not only on the next turn of the event loop
    m_player->setErrorHandler(
        [this](const QString &text) { ErrorReport::guarded([&] { playerFailed(text); }); });
    QString error;
    const bool ok =
        m_asked ? m_player->playFromStart(m_file, &error) : m_player->open(m_file, &error);
    if (!ok)
        playerFailed(kCannotPlay + QStringLiteral(": ") + error);
    Q_EMIT playerReady();
}

void VideoPage::playerFailed(const QString &text)
{
    const QString shown = text.isEmpty() ? kCannotPlay : text;
    // a video only prepared for a click that may never come says nothing yet
    if (m_asked)
        ErrorReport::show(shown);
    else
        m_heldError = shown;
}

void VideoPage::shutDown()
{
    m_phase = Phase::ShutDown;
    // the module's loading is not left running into the end of the process
    if (m_loader)
        m_loader->wait(kLoaderLimitMs);
    m_player.reset();
}

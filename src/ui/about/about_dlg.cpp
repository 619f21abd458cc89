/*
 * Builds the about dialog around an AboutPager of four pages. It opens on the feedback page, whose
 * tab is bold, and answers that page's FeedbackContext calls from the other pages. Help video
 * playback needs settings.helpVideo and an existing video file. Every page change and start on the
 * video page restart it, while the first paint after each show only prepares the player.
 */
#include "ui/about/about_dlg.h"

#include "core/folders.h"
#include "ui/about/aboutpager.h"
#include "ui/about/programinfopage.h"
#include "ui/about/screenshotpage.h"
#include "ui/about/videopage.h"
#include "widgets/errorreport.h"
#include "widgets/tabpager.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

Tdlg_about::Tdlg_about(const StartupSettings &settings, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_settings(settings)
{
    setObjectName(QStringLiteral("dlg_about"));
    setWindowTitle(QStringLiteral("Über das Programm"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    m_pages = new AboutPager(this);
    m_pages->setObjectName(QStringLiteral("stp_about"));
    m_pages->setBoldTab(PageWunsch);
    QWidget *pages = pageHost(m_pages);
    m_bildschirmfoto = new ScreenshotPage(settings, pages);
    m_video = new VideoPage(pages);
    // The dialog passes itself as the FeedbackContext before all pages exist. This is sound
    // because the page's constructor only stores the reference.
    m_wunsch = new FeedbackPage(*this, pages);
    m_programm = new ProgramInfoPage(pages);
    m_pages->addTab(m_bildschirmfoto, QStringLiteral("Bildschirmfoto"));
    m_pages->addTab(m_video, QStringLiteral("Video"));
    m_pages->addTab(m_wunsch, QStringLiteral("Fehler/Wunsch"));
    m_pages->addTab(m_programm, QStringLiteral("Über das Programm"));
    m_pages->setCurrentIndex(PageWunsch);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    setFixedSize(667, 368);

    // connected after the first page is set: the creation is no page change
    connect(m_pages, &QTabWidget::currentChanged, this,
            [this] { ErrorReport::guarded([this] { stp_aboutChange(); }); });
}

Tdlg_about::~Tdlg_about()
{
    // the player goes first, while the dialog is still whole: its tear-down waits for GStreamer
    m_video->shutDown();
}

void Tdlg_about::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Armed on each show and consumed by the next paint, so the player is prepared once per
    // opening, though paints are frequent.
    m_prepareVideo = m_settings.helpVideo;
}

void Tdlg_about::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // std::exchange returns the flag and clears it in one step.
    if (!std::exchange(m_prepareVideo, false))
        return;
    const QString file = videoFile();
    if (QFileInfo(file).isFile())
        m_video->prepare(file);
}

void Tdlg_about::setMainWindow(QWidget *window)
{
    m_bildschirmfoto->setMainWindow(window);
}

QTabWidget *Tdlg_about::stp_about() const
{
    return m_pages;
}

void Tdlg_about::start(Page byRegister)
{
    m_pages->setCurrentIndex(byRegister);
    // When the page differs from the current one, setCurrentIndex has already raised
    // currentChanged, whose handler restarts the video as well.
    if (byRegister == PageVideo && m_settings.helpVideo && QFileInfo(videoFile()).isFile())
        m_video->playFromStart(videoFile());
    // Blocks until the dialog is closed.
    exec();
}

QString Tdlg_about::f_Verzeichnis(quint8 byTyp) const
{
    return programFolder(m_settings.programFile, byTyp);
}

QString Tdlg_about::videoFile() const
{
    return helpFolderFile(m_settings.programFile, QStringLiteral("pelvar.avi"));
}

void Tdlg_about::showProgramInfo(const ProgramInfo &info)
{
    m_programm->setInfo(info);
}

// For "Version: 1.2.3", the colon is at 7, so the text from 9 on gives "1.2.3". Without a colon,
// indexOf gives -1, so the text from the second character on is taken. At most 200 characters are
// kept.
void Tdlg_about::fillProgramFields(const ProgramInfo &info)
{
    // the bare number: from the second character after the first ":" on
    m_wunsch->setProgramFields(info.programName,
                               info.version.mid(info.version.indexOf(QLatin1Char(':')) + 2, 200),
                               info.modules);
}

void Tdlg_about::stp_aboutChange()
{
    // restarts on every page change, whichever page is now selected
    const QString file = videoFile();
    if (m_settings.helpVideo && QFileInfo(file).isFile())
        m_video->playFromStart(file);
}

QString Tdlg_about::screenshotPath() const
{
    // The path is whatever the screenshot page's folder field holds at the moment.
    return m_bildschirmfoto->e_Bildverzeichnis()->text();
}

void Tdlg_about::showScreenshotPage()
{
    m_pages->setCurrentIndex(PageBildschirmfoto);
}

QString Tdlg_about::productName() const
{
    return m_programm->l_ProductName()->text();
}

QString Tdlg_about::versionLabel() const
{
    return m_programm->l_Version()->text();
}

#include "ui/shell/dbm_f.h"

#include "core/showntext.h"
#include "core/versionline.h"
#include "net/mailcomponents.h"
#include "net/updatethread.h"
#include "net/webupdate.h"
#include "ui/update/update_fr.h"
#include "widgets/balloon.h"

#include <QLineEdit>
#include <QProgressBar>

Tf_dbm::Tf_dbm(const StartupSettings &settings, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("f_dbm"));
    using Kind = BalloonStyle::Kind;
    m_warnung = new BalloonStyle(Kind::Warnung, this);
    m_error = new BalloonStyle(Kind::Error, this);
    m_info = new BalloonStyle(Kind::Info, this);
    m_gueltig = new BalloonStyle(Kind::Gueltig, this);

    m_smtp = new MailClient(settings.mail, this);
    m_message = new MailMessage(this);

    // the check compares the stamp of the program that runs (or the one a test names)
    UpdateServerSettings update = settings.update;
    update.localFile = settings.programFile;
    m_wuUpdate = std::make_shared<TWebUpdate>(update);
}

void Tf_dbm::setUpdateFrame(Tfr_update *frame)
{
    m_updateFrame = frame;
}

void Tf_dbm::listenTo(TUpdateThread *check)
{
    // queued: the handlers run on the GUI thread, in the order the check reported
    connect(check, &TUpdateThread::statusLine, this, &Tf_dbm::wu_UpdateStatus);
    connect(check, &TUpdateThread::fileProgress, this, &Tf_dbm::wu_UpdateFileProgress);
    connect(check, &TUpdateThread::whatsNew, this, &Tf_dbm::wu_UpdateDownloadedWhatsNew);
}

void Tf_dbm::wu_UpdateStatus(const QString &StatusStr, int StatusCode, int ErrCode)
{
    Q_UNUSED(StatusCode);
    Q_UNUSED(ErrCode);
    Tfr_update *frame = m_updateFrame;
    if (!frame)
        return;
    // the line naming the server host is never shown
    if (!StatusStr.contains(QStringLiteral("Connect to host :")))
        frame->appendInfo(StatusStr);
    if (isVersionCompareLine(StatusStr)) {
        const VersionLineVersions v = versionsOfCompareLine(StatusStr);
        frame->le_Lokalversion()->setText(ShownText::line(v.local));
        frame->le_neue_Versionsnummer()->setText(ShownText::line(v.server));
    }
}

void Tf_dbm::wu_UpdateFileProgress(const QString &FileName, int Pos, int Size)
{
    Q_UNUSED(FileName);
    if (Tfr_update *frame = m_updateFrame) {
        frame->pb_Update()->setMaximum(Size);
        frame->pb_Update()->setValue(Pos);
    }
}

void Tf_dbm::wu_UpdateDownloadedWhatsNew(const QStringList &Text)
{
    // all lines in one step (bounded by the page), not a step per line
    if (Tfr_update *frame = m_updateFrame)
        frame->appendInfoLines(Text);
}

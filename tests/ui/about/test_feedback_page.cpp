// The page "Fehler/Wunsch" on its own, in a window that stands in for the dialog around it with
// a screenshot already taken and the program labels filled; it sends to a real aiosmtpd server.
#include "core/moduleloader.h"
#include "net/mailcomponents.h"
#include "support/guitest.h"
#include "support/smtppeer.h"
#include "ui/about/feedbackpage.h"
#include "widgets/messageboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using testsupport::kMailUser;
using testsupport::kSupport;
using testsupport::SmtpPeer;

namespace {

// The dialog's side of the page: labels as the status bar click fills them, and the path of
// the latest screenshot.
class Context : public QWidget, public FeedbackContext
{
public:
    explicit Context(int port)
        : client(testsupport::mailServerAt(port)), page(new FeedbackPage(*this))
    {
        resize(661, 340);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        // The page sends through this client and builds its mail in this message; both are members
        // of this window.
        page->setMailComponents(&client, &message);
    }

    QString screenshotPath() const override { return shot; }
    // Counts calls, so a test can check that the page never asked to switch to the screenshot
    // page.
    void showScreenshotPage() override { ++screenshotPageShown; }
    QString productName() const override { return QStringLiteral("tarvolo"); }
    QString versionLabel() const override { return QStringLiteral("Version: 1.0.0.0"); }

    // Empty until a test sets it; tests reassign it to stand for a newer screenshot.
    QString shot;
    int screenshotPageShown = 0;
    MailClient client;
    MailMessage message;
    FeedbackPage *page;
};

// Returns the bytes even if the file could not be written, so a test compares the attachment with
// what was meant to be on disk.
QByteArray writeShot(const QString &path, char seed)
{
    QByteArray bytes("\xFF\xD8\xFF\xE0", 4);
    for (int i = 0; i < 5000; ++i)
        bytes.append(char(seed + i * 31));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return bytes;
}

} // namespace

class TestFeedbackPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Clears the answerer set in init, so no automatic answer is left over for the next test.
    void cleanup() { MessageBoxes::setAnswerer({}); }
    void error_report_with_screenshot_taken_earlier();
    void second_mail_carries_the_one_screenshot_or_none();
    void screenshot_file_gone_ends_in_the_error_box();
};

void TestFeedbackPage::init()
{
    // The expected captions, texts and system messages below are all in German.
    testsupport::pinGermanLocale();
    // no start-up here to name the module folder
    ModuleLoader::setFolder(QStringLiteral(TARVOLO_MODULE_DIR));
    MessageBoxes::clearShown();
    // Every box is answered Ok at once and still recorded in shown(), so sending never waits for a
    // click.
    MessageBoxes::setAnswerer([](const MessageBoxInfo &) { return QMessageBox::Ok; });
}

void TestFeedbackPage::error_report_with_screenshot_taken_earlier()
{
    SmtpPeer peer(QStringLiteral("login"));
    // If the SMTP server did not start, its output is shown as the failure message.
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    QTemporaryDir dir;
    Context c(peer.port());
    // The path is set before the check box is clicked, so the page finds a screenshot that already
    // exists.
    c.shot = dir.filePath(QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    const QByteArray bytes = writeShot(c.shot, 3);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    FeedbackPage *page = c.page;
    page->cb_Modul()->addItems(
        {QStringLiteral("Register: Ausfallfaktoren"), QStringLiteral("Register: Urlaub")});
    // Index 1 selects the second entry, which ends up at the end of the subject.
    page->cb_Modul()->setCurrentIndex(1);
    QTest::mouseClick(page->rb_Fehler(), Qt::LeftButton);
    QTest::mouseClick(page->cb_Bildschirmfoto(), Qt::LeftButton);
    QVERIFY(page->cb_Bildschirmfoto()->isChecked());
    QVERIFY(MessageBoxes::shown().isEmpty()); // a screenshot exists: nothing is asked
    QCOMPARE(c.screenshotPageShown, 0);
    page->m_Beschreibung()->setPlainText(QStringLiteral("Urlaubstage falsch.\nGrüße"));
    // Sending finishes inside this click: the assertions below run without any wait.
    QTest::mouseClick(page->b_Versenden(), Qt::LeftButton);

    QCOMPARE(MessageBoxes::shown().size(), 1);
    QCOMPARE(MessageBoxes::shown()[0].caption, QStringLiteral("Hinweis"));
    QCOMPARE(MessageBoxes::shown()[0].text, QStringLiteral("Mail wurde versendet."));
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 1);
    const QJsonObject mail = mails[0];
    QCOMPARE(mail[u"auth_user"].toString(), kMailUser);
    QCOMPARE(mail[u"from"].toString(), kSupport);
    QCOMPARE(mail[u"to"].toString(), kSupport);
    // Subject made from the radio button's label, productName(), versionLabel() and the selected
    // module, separated by " - ".
    QCOMPARE(mail[u"subject"].toString(),
             QStringLiteral("Fehler: tarvolo - Version: 1.0.0.0 - Register: Urlaub"));
    QCOMPARE(mail[u"content_type"].toString(), QStringLiteral("multipart/mixed"));
    const QJsonArray parts = mail[u"parts"].toArray();
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts[0][u"content_type"].toString(), QStringLiteral("text/plain"));
    // CRLF is turned back into LF, since SMTP carries text lines ending in CRLF.
    QCOMPARE(parts[0][u"text"].toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
             QStringLiteral("Urlaubstage falsch.\nGrüße"));
    QCOMPARE(parts[1][u"content_type"].toString(), QStringLiteral("application/octet-stream"));
    QCOMPARE(parts[1][u"filename"].toString(),
             QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    // The attachment, once decoded from Base64, must be byte for byte the file that writeShot
    // wrote.
    QCOMPARE(QByteArray::fromBase64(parts[1][u"data_b64"].toString().toLatin1()), bytes);
}

void TestFeedbackPage::second_mail_carries_the_one_screenshot_or_none()
{
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    QTemporaryDir dir;
    Context c(peer.port());
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // The screenshot path is set after the window is shown, before the box is ticked.
    c.shot = dir.filePath(QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    writeShot(c.shot, 1);
    QTest::mouseClick(c.page->cb_Bildschirmfoto(), Qt::LeftButton);
    QTest::mouseClick(c.page->b_Versenden(), Qt::LeftButton);
    // a newer screenshot replaces the path: the next mail carries only that one
    c.shot = dir.filePath(QStringLiteral("Bildschirmfoto_20261211_120500.jpg"));
    const QByteArray newer = writeShot(c.shot, 2);
    // The check box is still ticked; the page reads the path again when sending, so this mail
    // carries only the newer file.
    QTest::mouseClick(c.page->b_Versenden(), Qt::LeftButton);
    QTest::mouseClick(c.page->cb_Bildschirmfoto(), Qt::LeftButton); // unchecked: nothing asked
    QTest::mouseClick(c.page->b_Versenden(), Qt::LeftButton);

    // One confirmation box for each of the three mails.
    QCOMPARE(MessageBoxes::shown().size(), 3);
    const auto mails = peer.messages();
    QCOMPARE(mails.size(), 3);
    QCOMPARE(mails[0][u"parts"].toArray().size(), 2);
    const QJsonArray second = mails[1][u"parts"].toArray();
    QCOMPARE(second.size(), 2);
    QCOMPARE(second[1][u"filename"].toString(),
             QStringLiteral("Bildschirmfoto_20261211_120500.jpg"));
    QCOMPARE(QByteArray::fromBase64(second[1][u"data_b64"].toString().toLatin1()), newer);
    // One part means the text only, with no attachment.
    QCOMPARE(mails[2][u"parts"].toArray().size(), 1);
}

void TestFeedbackPage::screenshot_file_gone_ends_in_the_error_box()
{
    SmtpPeer peer(QStringLiteral("login"));
    QVERIFY2(peer.isReady(), qPrintable(peer.output()));
    QTemporaryDir dir;
    Context c(peer.port());
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.shot = dir.filePath(QStringLiteral("Bildschirmfoto_20261211_120000.jpg"));
    writeShot(c.shot, 1);
    QTest::mouseClick(c.page->cb_Bildschirmfoto(), Qt::LeftButton);
    // The file is removed after the box was ticked, so the failure only shows up when sending.
    QVERIFY(QFile::remove(c.shot));
    QTest::mouseClick(c.page->b_Versenden(), Qt::LeftButton);
    QCOMPARE(MessageBoxes::shown().size(), 1);
    QCOMPARE(MessageBoxes::shown()[0].caption, QStringLiteral("Verbindungsfehler!"));
    QCOMPARE(MessageBoxes::shown()[0].text,
             QStringLiteral("Datei \"%1\" kann nicht geöffnet werden. Das System kann die "
                            "angegebene Datei nicht finden.")
                 .arg(c.shot));
    // Reading the file fails before anything reaches the server.
    QVERIFY(peer.messages().isEmpty());
    // No override cursor is left behind after the failure.
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestFeedbackPage)
#include "test_feedback_page.moc"

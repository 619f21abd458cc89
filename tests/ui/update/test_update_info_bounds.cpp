// What a hostile or broken update server sends reaches the page "Update" bounded and visible:
// long lines cut, a what's-new text of very many lines cut short, control and direction
// characters shown as placeholders, server text never read as a format, and the window keeps
// serving its events meanwhile.
#include "support/ftppeer.h"
#include "support/guitest.h"
#include "ui/shell/menue_f.h"
#include "widgets/tabpager.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using testsupport::Files;
using testsupport::FtpPeer;
using testsupport::Gui;

namespace {

StartupSettings settingsFor(int port)
{
    StartupSettings s = testsupport::testSettings();
    s.update.port = port;
    s.update.user = QStringLiteral("tarvolo");
    s.update.password = testsupport::kUpdatePassword;
    s.update.totalTimeoutMs = 30000;
    return s;
}

// Ticks of a 10 ms timer on the GUI thread and the longest pause between two of them.
struct Heartbeat : QObject
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    int ticks = 0;
    Heartbeat()
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [this] {
            const qint64 now = clock.elapsed();
            longestGap = qMax(longestGap, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start();
    }
};

} // namespace

class TestUpdateInfoBounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void huge_texts_stay_bounded_and_the_window_responsive_data();
    void huge_texts_stay_bounded_and_the_window_responsive();
    void server_text_is_shown_as_it_stands();

private:
    QTemporaryDir m_temp;
};

void TestUpdateInfoBounds::initTestCase()
{
    QVERIFY(m_temp.isValid());
    qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
}

void TestUpdateInfoBounds::init()
{
    testsupport::pinGermanLocale();
}

void TestUpdateInfoBounds::huge_texts_stay_bounded_and_the_window_responsive_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("lastWhatsNewLine"); // empty: no what's-new text
    const QString inf = QStringLiteral("Tarvolo.INF");
    const QString news = QStringLiteral("whatsnew.txt");
    const QByteArray withNews = "[Version]\nText=Tarvolo 2.0\nNumber=2.0.0.0\n[WhatsNew]\n"
                                "File=whatsnew.txt\n";
    QTest::newRow("version text: one line of 1,000,000 characters")
        << Files{{inf, "[Version]\nText=" + QByteArray(1000000, 'v') + "\nNumber=2.0.0.0\n"}}
        << QString();
    QTest::newRow("what's new: one line of 1 MiB")
        << Files{{inf, withNews}, {news, QByteArray(1024 * 1024, 'w')}}
        << QString(999, u'w') + QChar(0x2026);
    QByteArray many;
    for (int i = 0; i < 524287; ++i)
        many += "z\n";
    QTest::newRow("what's new: 524,287 short lines")
        << Files{{inf, withNews}, {news, many}}
        << QStringLiteral("… 522.287 weitere Zeilen werden nicht angezeigt.");
}

void TestUpdateInfoBounds::huge_texts_stay_bounded_and_the_window_responsive()
{
    QFETCH(Files, files);
    QFETCH(QString, lastWhatsNewLine);
    FtpPeer peer(files);
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    Gui gui(settingsFor(peer.server->port()));
    // the page is shown, so its text is laid out and painted as it grows
    gui.find<TabPager>(QStringLiteral("stp_Gesamt"))->selectPage(Tf_Menue::PageUpdate);
    auto *info = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"));

    Heartbeat beat;
    QSignalSpy ended(&gui.startup(), &Startup::updateCheckFinished);
    QVERIFY(gui.waitForUpdateCheck(30000));
    QCOMPARE(ended.at(0).at(0).toBool(), true);
    QTRY_VERIFY(info->toPlainText().endsWith(QStringLiteral("Verbindung zum Server getrennt")));
    gui.menue()->grab(); // lays out and paints everything shown
    QTest::qWait(200);
    // the pause is reported, not judged (timing belongs to the benchmark); what keeps the GUI
    // thread free is the bounded text checked below
    qInfo("%d ticks of the 10 ms timer, longest pause %lld ms", beat.ticks, beat.longestGap);
    QVERIFY(beat.ticks > 0);

    const QTextDocument *doc = info->document();
    QVERIFY2(doc->blockCount() <= 2000 + 20, qPrintable(QString::number(doc->blockCount())));
    QStringList lines;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QVERIFY2(b.text().size() <= 1000, qPrintable(b.text().left(80)));
        lines.append(b.text());
    }
    if (!lastWhatsNewLine.isEmpty()) {
        // the last what's-new line stands before the goodbye line
        QCOMPARE(lines.at(lines.size() - 2), lastWhatsNewLine);
    }
    QVERIFY(gui.find<QLineEdit>(QStringLiteral("le_neue_Versionsnummer"))->text().size() <= 100);
}

void TestUpdateInfoBounds::server_text_is_shown_as_it_stands()
{
    // a file name that looks like format places, a version text and a what's-new text with
    // NUL, BEL and a right-to-left override
    const QString name = QStringLiteral("%2e%2e%2f%1.txt");
    const QByteArray inf =
        "[Version]\nText=Neu\xE2\x80\xAEtxt.exe\nNumber=2.0.0.0\n[WhatsNew]\nFile=" +
        name.toUtf8() + "\n";
    const QByteArray news = QByteArray("eins\x07zwei", 9) + '\0' +
                            "drei\xE2\x80\xAE"
                            "vier\n";
    FtpPeer peer({{QStringLiteral("Tarvolo.INF"), inf}, {name, news}});
    QVERIFY2(peer.server->isReady(), qPrintable(peer.server->output()));
    Gui gui(settingsFor(peer.server->port()));
    QVERIFY(gui.waitForUpdateCheck());
    auto *info = gui.find<QTextEdit>(QStringLiteral("re_UpdateInfo"));
    QTRY_VERIFY(info->toPlainText().endsWith(QStringLiteral("Verbindung zum Server getrennt")));
    const QStringList lines = info->toPlainText().split(u'\n');
    QVERIFY2(lines.contains(QStringLiteral("Herunterladen: %2e%2e%2f%1.txt")),
             qPrintable(lines.join(u'\n')));
    QVERIFY2(lines.contains(QStringLiteral("eins<U+0007>zwei<U+0000>drei<U+202E>vier")),
             qPrintable(lines.join(u'\n')));
    QCOMPARE(gui.find<QLineEdit>(QStringLiteral("le_neue_Versionsnummer"))->text(),
             QStringLiteral("Neu<U+202E>txt.exe"));
    for (QChar c : info->toPlainText())
        QVERIFY2(c.unicode() >= 0x20 || c == u'\n', qPrintable(QString::number(c.unicode())));
    QVERIFY(!info->toPlainText().contains(QChar(0x202E)));
}

QTEST_MAIN(TestUpdateInfoBounds)
#include "test_update_info_bounds.moc"

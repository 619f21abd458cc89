/*
 * Feeds byte strings to ControlFile::parse and checks either the fields it reads or the exact
 * German error text it reports. Table-driven rows cover the INI syntax: sections, case, comments,
 * a BOM and line endings. They also cover the checks on values: four-part version numbers, bare
 * file names, file counts and SHA-256 digests. One test reads the control-file example straight
 * out of the README, so a change to either side breaks it. The last test ties ShownText's
 * hidden-character check to the file names the parser refuses.
 */
#include "core/controlfile.h"
#include "core/showntext.h"

#include <QFile>
#include <QTest>

// The update server's control file, read without network.
class TestControlFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void control_file_data();
    void control_file();
    void file_hashes_data();
    void file_hashes();
    void the_readmes_example_control_file_is_read();
    void zero_width_characters_are_invisible();
};

void TestControlFile::control_file_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");     // announced text, or the error when not ok
    QTest::addColumn<QString>("whatsNew"); // or "" when not ok
    QTest::addColumn<int>("files");

    // CRLF line endings, a leading comment line and all three sections; Date is read as the text
    // given.
    QTest::newRow("full") << QByteArray(
                                 "; comment\r\n[Version]\r\nText=Tarvolo 2.0\r\n"
                                 "Number=2.0.0.0\r\nDate=01/02/2027\r\n[WhatsNew]\r\n"
                                 "File=whatsnew.txt\r\n[Files]\r\nCount=1\r\nFile1=tarvolo\r\n"
                                 "Size1=1234\r\n")
                          << true << "Tarvolo 2.0"
                          << "whatsnew.txt" << 1;
    // Without Text, the version number is the announced text; spaces around = are dropped.
    QTest::newRow("keys and sections in any case, text defaults to the number")
        << QByteArray("[VERSION]\nnumber = 1.2.3.4\n") << true << "1.2.3.4"
        << "" << 0;
    // A UTF-8 byte order mark before the first section is skipped instead of being read as part of
    // the header.
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Version]\nNumber=1.0.0.1\n") << true
                         << "1.0.0.1"
                         << "" << 0;
    QTest::newRow("text full of colons")
        << QByteArray("[Version]\nText=:::::\nNumber=2.0.0.0\n") << true << ":::::"
        << "" << 0;
    // A ; or # preceded by whitespace starts a comment, after values and after section headers
    // alike; the lone ';' after news.txt leaves just the name.
    QTest::newRow("comments behind values and headers")
        << QByteArray("[Version]   ; the version\nText=Tarvolo 2.0   ; shown as Server\n"
                      "Number=2.0.0.0\t# compared\n[WhatsNew] # optional\nFile=news.txt ;\n")
        << true << "Tarvolo 2.0"
        << "news.txt" << 0;
    // Without whitespace before them, ; and # stay in the value, so Text keeps C#;2.
    QTest::newRow("; and # inside a value belong to it")
        << QByteArray("[Version]\nText=C#;2\nNumber=2.0.0.0\n") << true << "C#;2"
        << "" << 0;
    // The same rule holds for numbers: ';x' stays in the value, and the four-number check then
    // refuses it.
    QTest::newRow("; right behind a number is no comment")
        << QByteArray("[Version]\nNumber=2.0.0.0;x\n") << false
        << "Versionsnummer \"2.0.0.0;x\" besteht nicht aus vier Zahlen"
        << "" << 0;
    // An empty file has no syntax error, but it lacks the required Number in [Version].
    QTest::newRow("empty file") << QByteArray() << false << "keine Versionsnummer in [Version]"
                                << "" << 0;
    // Line numbers in errors count from 1.
    QTest::newRow("not INI at all") << QByteArray("<html>hello</html>") << false
                                    << "Zeile 1 ist kein Schlüssel=Wert in einem Abschnitt"
                                    << "" << 0;
    QTest::newRow("broken section header") << QByteArray("[Version\nNumber=1.0.0.0\n") << false
                                           << "Zeile 1 ist keine Abschnittsüberschrift"
                                           << "" << 0;
    QTest::newRow("key before any section") << QByteArray("Number=1.0.0.0\n") << false
                                            << "Zeile 1 ist kein Schlüssel=Wert in einem Abschnitt"
                                            << "" << 0;
    QTest::newRow("version not four numbers")
        << QByteArray("[Version]\nNumber=2.0\n") << false
        << "Versionsnummer \"2.0\" besteht nicht aus vier Zahlen"
        << "" << 0;
    QTest::newRow("version with colons")
        << QByteArray("[Version]\nNumber=1:2:3:4\n") << false
        << "Versionsnummer \"1:2:3:4\" besteht nicht aus vier Zahlen"
        << "" << 0;
    // The explicit length keeps the NUL bytes, which the constructor taking only a pointer would
    // cut off at the first NUL; NUL bytes make the data not text.
    QTest::newRow("binary") << QByteArray("[Version]\nNumber=1.0.0.0\n\0\0", 28) << false
                            << "keine Textdatei"
                            << "" << 0;
    // What's-new and licence names must be bare file names; relative paths with .. and absolute
    // paths are both refused.
    QTest::newRow("what's-new leaving its folder")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[WhatsNew]\nFile=../../etc/passwd\n") << false
        << "Neuigkeiten-Datei \"../../etc/passwd\" ist kein einfacher Dateiname"
        << "" << 0;
    QTest::newRow("licence leaving its folder")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[License]\nFile=/etc/shadow\n") << false
        << "Lizenz-Datei \"/etc/shadow\" ist kein einfacher Dateiname"
        << "" << 0;
    QTest::newRow("file count not a number")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[Files]\nCount=many\n") << false
        << "Dateianzahl \"many\" ist keine Zahl von 0 bis 1000"
        << "" << 0;
    // A count far beyond 1000 gets the same message as any count outside 0 to 1000.
    QTest::newRow("file count huge")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[Files]\nCount=99999999999\n") << false
        << "Dateianzahl \"99999999999\" ist keine Zahl von 0 bis 1000"
        << "" << 0;
    // Count=2 needs both File1 and File2; the missing File2 is read as empty text and refused as a
    // file name.
    QTest::newRow("listed file missing")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[Files]\nCount=2\nFile1=a\n") << false
        << "File2 \"\" ist kein einfacher Dateiname"
        << "" << 0;
}

void TestControlFile::control_file()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, whatsNew);
    QFETCH(int, files);
    QString error;
    const auto cf = ControlFile::parse(data, &error);
    // On failure cf holds nothing, so only the error text is checked.
    QCOMPARE(cf.has_value(), ok);
    if (!ok) {
        QCOMPARE(error, text);
        return;
    }
    QCOMPARE(cf->versionText, text);
    QCOMPARE(cf->whatsNewFile, whatsNew);
    QCOMPARE(cf->files.size(), files);
}

// The example in the README's section for distributors, read from the README itself, so that
// what distributors are told to write is what the program reads.
void TestControlFile::the_readmes_example_control_file_is_read()
{
    QFile readme(QStringLiteral(TARVOLO_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    // Finds the distributor section heading, then the first plain ``` fence after it; the fence
    // string "\n```\n" is 5 characters long.
    const qsizetype section =
        text.indexOf(QStringLiteral("\n## For distributors: the update server"));
    QVERIFY(section >= 0);
    const qsizetype open = text.indexOf(QStringLiteral("\n```\n"), section);
    QVERIFY(open >= 0);
    const qsizetype close = text.indexOf(QStringLiteral("\n```\n"), open + 5);
    QVERIFY(close > open);
    // Starts after the opening fence (open + 5) and takes close - open - 4 characters. The text
    // therefore runs up to and including the newline at close, and the example's last line keeps
    // its line break.
    const QString example = text.mid(open + 5, close - open - 4);
    QVERIFY2(example.contains(QStringLiteral("[Version]")), qPrintable(example));

    QString error;
    const auto cf = ControlFile::parse(example.toUtf8(), &error);
    QVERIFY2(cf, qPrintable(error));
    QCOMPARE(cf->versionText, QStringLiteral("Tarvolo 2.0"));
    QCOMPARE(cf->version.text(), QStringLiteral("2.0.0.0"));
    QCOMPARE(cf->date, QStringLiteral("01/02/2027"));
    QCOMPARE(cf->whatsNewFile, QStringLiteral("whatsnew.txt"));
    QCOMPARE(cf->licenseFile, QStringLiteral("license.txt"));
    QCOMPARE(cf->files.size(), 2);
    QCOMPARE(cf->files[0].name, QStringLiteral("tarvolo"));
    QCOMPARE(cf->files[0].size, 123456);
    QCOMPARE(cf->files[1].name, QStringLiteral("hilfe.tar.gz"));
    QCOMPARE(cf->files[1].size, -1);
}

void TestControlFile::file_hashes_data()
{
    QTest::addColumn<QByteArray>("hashLine");
    QTest::addColumn<QString>("error"); // empty: read
    // 64 'a' digits make a valid digest of 32 bytes.
    const QByteArray hex(64, 'a');
    // The key is Sha256 followed by the file's index 1; the adjacent literals join into
    // "Sha2561=".
    QTest::newRow("64 hex digits") << "Sha256"
                                      "1=" +
                                          hex
                                   << QString();
    // Key and hex digits are both accepted in upper case.
    QTest::newRow("upper case") << "SHA2561=" + hex.toUpper() << QString();
    // No hash line at all: parsing succeeds and the entry's sha256 stays empty.
    QTest::newRow("none given") << QByteArray() << QString();
    QTest::newRow("63 digits") << "Sha2561=" + hex.left(63)
                               << QStringLiteral("Sha2561 \"%1\" sind keine 64 Hexadezimalziffern")
                                      .arg(QString::fromLatin1(hex.left(63)));
    QTest::newRow("not hex")
        << "Sha2561=" + QByteArray(64, 'g')
        << QStringLiteral("Sha2561 \"%1\" sind keine 64 Hexadezimalziffern").arg(QString(64, u'g'));
}

void TestControlFile::file_hashes()
{
    QFETCH(QByteArray, hashLine);
    QFETCH(QString, error);
    QString why;
    // A one-file control file with the hash line appended; with an empty hashLine this adds an
    // empty line, which the parser must accept.
    const auto cf = ControlFile::parse(
        "[Version]\nNumber=2.0.0.0\n[Files]\nCount=1\nFile1=tarvolo\n" + hashLine + '\n', &why);
    QCOMPARE(cf.has_value(), error.isEmpty());
    if (!cf) {
        QCOMPARE(why, error);
        return;
    }
    const QByteArray expected =
        hashLine.isEmpty() ? QByteArray() : QByteArray::fromHex(hashLine.mid(8));
    QCOMPARE(cf->files[0].sha256, expected);
    // 32 bytes for a 64-digit digest, 0 when none was given.
    QCOMPARE(cf->files[0].sha256.size(), hashLine.isEmpty() ? 0 : 32);
}

void TestControlFile::zero_width_characters_are_invisible()
{
    // Zero width space, non-joiner, joiner, word joiner and the BOM as zero width no-break space.
    // Each must be flagged as hidden by ShownText and must make the file name refused.
    for (const char16_t c : {u'\u200B', u'\u200C', u'\u200D', u'\u2060', u'\uFEFF'}) {
        const QString name = QStringLiteral("liesmich") + QChar(c) + QStringLiteral(".txt");
        QVERIFY(ShownText::hasHidden(name));
        QString error;
        QVERIFY(!ControlFile::parse(
            "[Version]\nNumber=2.0.0.0\n[Files]\nCount=1\nFile1=" + name.toUtf8() + '\n', &error));
        QVERIFY2(error.contains(QStringLiteral("kein einfacher Dateiname")), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestControlFile)
#include "test_controlfile.moc"

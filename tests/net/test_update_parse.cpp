#include "core/controlfile.h"
#include "core/textpieces.h"
#include "core/version.h"
#include "core/versionline.h"
#include "net/webupdate.h"

#include <QFile>
#include <QTest>

// The text rules of the update page and the component, without windows or network.
class TestUpdateParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void piece_taking_data();
    void piece_taking();
    void versions_of_the_compare_line_data();
    void versions_of_the_compare_line();
    void version_compare_data();
    void version_compare();
    void control_file_data();
    void control_file();
    void the_readmes_example_control_file_is_read();
};

void TestUpdateParse::piece_taking_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("piece");
    const QString abc = QStringLiteral("abcdef");
    QTest::newRow("from 1, 3 chars") << abc << 1 << 3 << QStringLiteral("abc");
    QTest::newRow("middle") << abc << 3 << 2 << QStringLiteral("cd");
    QTest::newRow("start 0 counts as 1") << abc << 0 << 2 << QStringLiteral("ab");
    QTest::newRow("negative start counts as 1") << abc << -5 << 2 << QStringLiteral("ab");
    QTest::newRow("last char") << abc << 6 << 1 << QStringLiteral("f");
    QTest::newRow("start past the end") << abc << 7 << 1 << QString();
    QTest::newRow("count 0") << abc << 2 << 0 << QString();
    QTest::newRow("negative count") << abc << 2 << -1 << QString();
    QTest::newRow("count past the end stops") << abc << 4 << 100 << QStringLiteral("def");
    QTest::newRow("huge count") << abc << 1 << INT_MAX << abc;
    QTest::newRow("empty text") << QString() << 1 << 1 << QString();
}

void TestUpdateParse::piece_taking()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, piece);
    QCOMPARE(TextPieces::Copy(text, start, count), piece);
}

void TestUpdateParse::versions_of_the_compare_line_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("server");
    const QString path = QStringLiteral("/opt/tarvolo/tarvolo");
    QTest::newRow("as the component builds it")
        << TWebUpdate::versionCompareLine(path, QStringLiteral("1.0.0.0"),
                                          QStringLiteral("Tarvolo 2.0"), QStringLiteral("2.0.0.0"))
        << QStringLiteral("1.0.0.0") << QStringLiteral("Tarvolo 2.0");
    QTest::newRow("path with colons")
        << TWebUpdate::versionCompareLine(QStringLiteral("/a:b/c:d/tarvolo"),
                                          QStringLiteral("1.2.3.4"), QStringLiteral("1.3"),
                                          QStringLiteral("1.3.0.0"))
        << QStringLiteral("1.2.3.4") << QStringLiteral("1.3");
    QTest::newRow("program without a stamp")
        << TWebUpdate::versionCompareLine(path, QString(), QStringLiteral("2.0"),
                                          QStringLiteral("2.0.0.0"))
        << QString() << QStringLiteral("2.0");
    QTest::newRow("no colon within 100 characters leaves Server empty")
        << QStringLiteral("Version check : Version compare of %1:1.0.0.0 with %2:2.0.0.0")
               .arg(path, QString(100, u'x'))
        << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("colon as the 100th character")
        << QStringLiteral("Version check : Version compare of %1:1.0.0.0 with %2:2.0.0.0")
               .arg(path, QString(99, u'x'))
        << QStringLiteral("1.0.0.0") << QString(99, u'x');
    QTest::newRow("text full of colons: the part before the first")
        << TWebUpdate::versionCompareLine(path, QStringLiteral("1.0.0.0"), QStringLiteral("::a:b"),
                                          QStringLiteral("2.0.0.0"))
        << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("nothing behind with")
        << QStringLiteral("Version check : Version compare of x:1.0.0.0 with ")
        << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("no with at all names neither")
        << QStringLiteral("Version check : Version compare of x:1.0.0.0") << QString() << QString();
}

void TestUpdateParse::versions_of_the_compare_line()
{
    QFETCH(QString, line);
    QFETCH(QString, local);
    QFETCH(QString, server);
    QVERIFY(isVersionCompareLine(line));
    const VersionLineVersions v = versionsOfCompareLine(line);
    QCOMPARE(v.local, local);
    QCOMPARE(v.server, server);
}

void TestUpdateParse::version_compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "1.0.0.0"
                           << "1.0.0.0" << 0;
    QTest::newRow("build newer") << "1.0.0.1"
                                 << "1.0.0.0" << 1;
    QTest::newRow("minor older") << "1.0.9.9"
                                 << "1.1.0.0" << -1;
    QTest::newRow("numbers, not text: 10 > 9") << "1.10.0.0"
                                               << "1.9.0.0" << 1;
    QTest::newRow("major decides") << "2.0.0.0"
                                   << "1.65535.65535.65535" << 1;
    QTest::newRow("no stamp counts as 0.0.0.0") << "0.0.0.1"
                                                << "" << 1;
    QTest::newRow("missing file -1 counts as 0.0.0.0") << "0.0.0.0"
                                                       << "-1" << 0;
    QTest::newRow("three numbers are no version") << "1.0.0"
                                                  << "0.0.0.0" << 0;
    QTest::newRow("too large a number is no version") << "65536.0.0.0"
                                                      << "0.0.0.0" << 0;
}

void TestUpdateParse::version_compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(FourNumbers::compare(a, b), order);
    QCOMPARE(FourNumbers::compare(b, a), -order);
}

void TestUpdateParse::control_file_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");     // announced text, or the error when not ok
    QTest::addColumn<QString>("whatsNew"); // or "" when not ok
    QTest::addColumn<int>("files");

    QTest::newRow("full") << QByteArray(
                                 "; comment\r\n[Version]\r\nText=Tarvolo 2.0\r\n"
                                 "Number=2.0.0.0\r\nDate=01/02/2027\r\n[WhatsNew]\r\n"
                                 "File=whatsnew.txt\r\n[Files]\r\nCount=1\r\nFile1=tarvolo\r\n"
                                 "Size1=1234\r\n")
                          << true << "Tarvolo 2.0"
                          << "whatsnew.txt" << 1;
    QTest::newRow("keys and sections in any case, text defaults to the number")
        << QByteArray("[VERSION]\nnumber = 1.2.3.4\n") << true << "1.2.3.4"
        << "" << 0;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[Version]\nNumber=1.0.0.1\n") << true
                         << "1.0.0.1"
                         << "" << 0;
    QTest::newRow("text full of colons")
        << QByteArray("[Version]\nText=:::::\nNumber=2.0.0.0\n") << true << ":::::"
        << "" << 0;
    QTest::newRow("comments behind values and headers")
        << QByteArray("[Version]   ; the version\nText=Tarvolo 2.0   ; shown as Server\n"
                      "Number=2.0.0.0\t# compared\n[WhatsNew] # optional\nFile=news.txt ;\n")
        << true << "Tarvolo 2.0"
        << "news.txt" << 0;
    QTest::newRow("; and # inside a value belong to it")
        << QByteArray("[Version]\nText=C#;2\nNumber=2.0.0.0\n") << true << "C#;2"
        << "" << 0;
    QTest::newRow("; right behind a number is no comment")
        << QByteArray("[Version]\nNumber=2.0.0.0;x\n") << false
        << "Versionsnummer \"2.0.0.0;x\" besteht nicht aus vier Zahlen"
        << "" << 0;
    QTest::newRow("empty file") << QByteArray() << false << "keine Versionsnummer in [Version]"
                                << "" << 0;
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
    QTest::newRow("binary") << QByteArray("[Version]\nNumber=1.0.0.0\n\0\0", 28) << false
                            << "keine Textdatei"
                            << "" << 0;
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
    QTest::newRow("file count huge")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[Files]\nCount=99999999999\n") << false
        << "Dateianzahl \"99999999999\" ist keine Zahl von 0 bis 1000"
        << "" << 0;
    QTest::newRow("listed file missing")
        << QByteArray("[Version]\nNumber=2.0.0.0\n[Files]\nCount=2\nFile1=a\n") << false
        << "File2 \"\" ist kein einfacher Dateiname"
        << "" << 0;
}

void TestUpdateParse::control_file()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, whatsNew);
    QFETCH(int, files);
    QString error;
    const auto cf = ControlFile::parse(data, &error);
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
void TestUpdateParse::the_readmes_example_control_file_is_read()
{
    QFile readme(QStringLiteral(TARVOLO_README));
    QVERIFY2(readme.open(QIODevice::ReadOnly), qPrintable(readme.fileName()));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype section =
        text.indexOf(QStringLiteral("\n## For distributors: the update server"));
    QVERIFY(section >= 0);
    const qsizetype open = text.indexOf(QStringLiteral("\n```\n"), section);
    QVERIFY(open >= 0);
    const qsizetype close = text.indexOf(QStringLiteral("\n```\n"), open + 5);
    QVERIFY(close > open);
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

QTEST_GUILESS_MAIN(TestUpdateParse)
#include "test_update_parse.moc"

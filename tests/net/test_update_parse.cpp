/*
 * Data-driven Qt tests that run without windows or network and check three text rules: cutting a
 * piece out of a string, reading the local and server versions out of a version compare line, and
 * ordering four-number version strings. Each *_data slot fills a table whose named, typed columns
 * the matching slot reads back with QFETCH, so the names and types on both sides must agree.
 */
#include "core/textpieces.h"
#include "core/version.h"
#include "core/versionline.h"
#include "net/webupdate.h"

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
};

// Start counts from 1, so "abcdef" from 3 with 2 characters gives "cd". A start of 0 or below acts
// as 1, and a count of 0 or below gives an empty string.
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
    // 1 + INT_MAX exceeds int, so this row checks that a piece running to the text's end still
    // comes out whole.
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
    // The path has no colon of its own, so the only colons in these lines are the ones that end
    // the path and the server text.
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
    // The 100 x's put no colon within 100 characters after "with ", so Server stays empty while
    // Local is still read.
    QTest::newRow("no colon within 100 characters leaves Server empty")
        << QStringLiteral("Version check : Version compare of %1:1.0.0.0 with %2:2.0.0.0")
               .arg(path, QString(100, u'x'))
        << QStringLiteral("1.0.0.0") << QString();
    // With 99 x's the colon is the 100th character, the last one still searched, so Server is
    // exactly the 99 x's.
    QTest::newRow("colon as the 100th character")
        << QStringLiteral("Version check : Version compare of %1:1.0.0.0 with %2:2.0.0.0")
               .arg(path, QString(99, u'x'))
        << QStringLiteral("1.0.0.0") << QString(99, u'x');
    // The announced text "::a:b" starts with a colon, so the part before its first colon is empty.
    QTest::newRow("text full of colons: the part before the first")
        << TWebUpdate::versionCompareLine(path, QStringLiteral("1.0.0.0"), QStringLiteral("::a:b"),
                                          QStringLiteral("2.0.0.0"))
        << QStringLiteral("1.0.0.0") << QString();
    QTest::newRow("nothing behind with")
        << QStringLiteral("Version check : Version compare of x:1.0.0.0 with ")
        << QStringLiteral("1.0.0.0") << QString();
    // Even a line with no "with" must still pass isVersionCompareLine below, since every row is
    // checked with it.
    QTest::newRow("no with at all names neither")
        << QStringLiteral("Version check : Version compare of x:1.0.0.0") << QString() << QString();
}

void TestUpdateParse::versions_of_the_compare_line()
{
    QFETCH(QString, line);
    QFETCH(QString, local);
    QFETCH(QString, server);
    // Each row must first be recognised as a compare line; only then are its two versions
    // compared.
    QVERIFY(isVersionCompareLine(line));
    const VersionLineVersions v = versionsOfCompareLine(line);
    QCOMPARE(v.local, local);
    QCOMPARE(v.server, server);
}

void TestUpdateParse::version_compare_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    // order is -1, 0 or 1, matching the sign that compare returns.
    QTest::addColumn<int>("order");
    QTest::newRow("equal") << "1.0.0.0"
                           << "1.0.0.0" << 0;
    QTest::newRow("build newer") << "1.0.0.1"
                                 << "1.0.0.0" << 1;
    QTest::newRow("minor older") << "1.0.9.9"
                                 << "1.1.0.0" << -1;
    QTest::newRow("numbers, not text: 10 > 9") << "1.10.0.0"
                                               << "1.9.0.0" << 1;
    // A higher major number decides even against the largest minor, release and build (65535
    // each).
    QTest::newRow("major decides") << "2.0.0.0"
                                   << "1.65535.65535.65535" << 1;
    QTest::newRow("no stamp counts as 0.0.0.0") << "0.0.0.1"
                                                << "" << 1;
    QTest::newRow("missing file -1 counts as 0.0.0.0") << "0.0.0.0"
                                                       << "-1" << 0;
    QTest::newRow("three numbers are no version") << "1.0.0"
                                                  << "0.0.0.0" << 0;
    // 65536 is one above the largest allowed part, so the whole string is no version and counts as
    // 0.0.0.0.
    QTest::newRow("too large a number is no version") << "65536.0.0.0"
                                                      << "0.0.0.0" << 0;
}

void TestUpdateParse::version_compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    QCOMPARE(FourNumbers::compare(a, b), order);
    // Swapping the arguments must flip the sign, and 0 must stay 0.
    QCOMPARE(FourNumbers::compare(b, a), -order);
}

QTEST_GUILESS_MAIN(TestUpdateParse)
#include "test_update_parse.moc"

// Text from outside as the windows show it: visible, one line, bounded.
#include "core/showntext.h"

#include <QTest>

class TestShownText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void line_data();
    void line();
    void many_lines_end_with_how_many_were_left_out();
};

// Each row pairs raw text with what the windows must show. Control and direction characters become
// <U+XXXX> placeholders, and a tab becomes a blank. Percent signs and other text pass through
// unchanged.
void TestShownText::line_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain text and umlauts stay")
        << QStringLiteral("Grüße, 100 % – €") << QStringLiteral("Grüße, 100 % – €");
    // Sequences like %2e or %1 are neither URL-decoded nor treated as argument places, so they
    // arrive exactly as typed.
    QTest::newRow("format places stay as they are")
        << QStringLiteral("%2e%2e%2f%1") << QStringLiteral("%2e%2e%2f%1");
    QTest::newRow("NUL, BEL, CR, LF as their codes, tab as a blank")
        << QStringLiteral("a%1b\u0007c\r\nd\te").arg(QChar(0))
        << QStringLiteral("a<U+0000>b<U+0007>c<U+000D><U+000A>d e");
    QTest::newRow("DEL and a C1 control")
        << QStringLiteral("a\u007Fb\u0085c") << QStringLiteral("a<U+007F>b<U+0085>c");
    QTest::newRow("direction override, isolate and marks")
        << QStringLiteral("abc\u202Etxt.exe \u2066x\u2069 \u200Fy\u200E")
        << QStringLiteral("abc<U+202E>txt.exe <U+2066>x<U+2069> <U+200F>y<U+200E>");
    // A high surrogate with no low one after it is replaced by U+FFFD, not by a placeholder.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x' << QStringLiteral("\uFFFDx");
    QTest::newRow("exactly 1,000 characters stay whole")
        << QString(1000, u'x') << QString(1000, u'x');
    // 1,001 characters are over the bound, so 999 are kept and the ellipsis brings the result back
    // to 1,000.
    QTest::newRow("1,001 characters: cut with an ellipsis")
        << QString(1001, u'x') << QString(999, u'x') + QChar(0x2026);
    // 998 x plus two surrogate pairs is 1,002 units. Keeping 999 would end on half of the first
    // pair, so the cut falls back to 998 before the ellipsis.
    QTest::newRow("a pair of surrogates is never split")
        << QString(998, u'x') + QStringLiteral("\U0001F600\U0001F600")
        << QString(998, u'x') + QChar(0x2026);
    // The override alone turns into the eight-character <U+202E>, reaching 1,003 from 995. The
    // whole placeholder is dropped rather than cut, so 995 x remain.
    QTest::newRow("a placeholder is never split")
        << QString(995, u'x') + QStringLiteral("\u202Eyy") << QString(995, u'x') + QChar(0x2026);
}

void TestShownText::line()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QString got = ShownText::line(text);
    QCOMPARE(got, shown);
    // Every row, the long ones included, must stay within the bound the class exposes.
    QVERIFY(got.size() <= ShownText::kMaxLineLength);
    QCOMPARE(ShownText::line(got), got); // showing twice changes nothing
}

// lines() keeps the first 2,000 entries and adds one closing line with the count left out: 524,287
// − 2,000 = 522,287, printed with a German thousands dot and the plural. One left out takes the
// singular, and none left out adds no line, so the size stays 2,000.
void TestShownText::many_lines_end_with_how_many_were_left_out()
{
    QStringList text;
    for (int i = 0; i < 524287; ++i)
        text.append(QStringLiteral("z"));
    const QStringList shown = ShownText::lines(text, 2000);
    QCOMPARE(shown.size(), 2001);
    QCOMPARE(shown.last(), QStringLiteral("… 522.287 weitere Zeilen werden nicht angezeigt."));
    QCOMPARE(ShownText::lines(text.mid(0, 2001), 2000).last(),
             QStringLiteral("… 1 weitere Zeile wird nicht angezeigt."));
    QCOMPARE(ShownText::lines(text.mid(0, 2000), 2000).size(), 2000);
}

QTEST_APPLESS_MAIN(TestShownText)
#include "test_showntext.moc"

/*
 * Drives CommandLine::parse through a table of argument lists and checks the whole result. That
 * covers whether the program starts, which document it opens, the exit code and the texts for
 * standard output and standard error. Help and version texts are taken from CommandLine itself, so
 * the rows check which text is chosen, not its wording. Every error row ends with the same hint
 * pointing to --help, and exits with code 2.
 */
#include "core/commandline.h"

#include <QDir>
#include <QTest>

// What each call of `tarvolo …` asks for; the executable itself is run in tests/ui/shell.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("document"); // relative to the current folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString help = CommandLine::helpText();
    const QString version = CommandLine::versionText();
    // Appended to every error message below, so each error ends in exactly one newline.
    const QString hint = QStringLiteral(". Hilfe: tarvolo --help\n");

    QTest::newRow("nothing: a start without a file") << QStringList{} << true << "" << 0 << ""
                                                     << "";
    QTest::newRow("one file") << QStringList{"Betrieb 2027.tarvolo"} << true
                              << "Betrieb 2027.tarvolo" << 0 << ""
                              << "";
    QTest::newRow("a file in another folder")
        << QStringList{"../Kalkulationen/Müller.tarvolo"} << true
        << "../Kalkulationen/Müller.tarvolo" << 0 << ""
        << "";
    // After -- every argument is a file name, even one that starts with a dash.
    QTest::newRow("after --, a name with a dash is a file")
        << QStringList{"--", "-Entwurf.tarvolo"} << true << "-Entwurf.tarvolo" << 0 << ""
        << "";
    QTest::newRow("--help") << QStringList{"--help"} << false << "" << 0 << help << "";
    QTest::newRow("-h") << QStringList{"-h"} << false << "" << 0 << help << "";
    // --help wins over a file name, but not over an unknown option: in the later row the error is
    // given, with exit code 2, and no help.
    QTest::newRow("--help with a file: only the help")
        << QStringList{"a.tarvolo", "--help"} << false << "" << 0 << help << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << "" << 0 << version << "";
    QTest::newRow("unknown long option") << QStringList{"--drucken"} << false << "" << 2 << ""
                                         << "tarvolo: unbekannte Option „--drucken“" + hint;
    QTest::newRow("unknown short option") << QStringList{"-x"} << false << "" << 2 << ""
                                          << "tarvolo: unbekannte Option „-x“" + hint;
    QTest::newRow("unknown option beside --help: the error")
        << QStringList{"--help", "--drucken"} << false << "" << 2 << ""
        << "tarvolo: unbekannte Option „--drucken“" + hint;
    // An option that takes no value refuses the =value form; the message names the option without
    // the value.
    QTest::newRow("a value for an option without one")
        << QStringList{"--version=2"} << false << "" << 2 << ""
        << "tarvolo: die Option „--version“ nimmt keinen Wert an" + hint;
    // Only one document can be opened; the second name is quoted in the error.
    QTest::newRow("two files")
        << QStringList{"a.tarvolo", "b.tarvolo"} << false << "" << 2 << ""
        << "tarvolo: nur eine Datei kann geöffnet werden, „b.tarvolo“ ist eine zweite" + hint;
    // An empty argument is not skipped but refused.
    QTest::newRow("an empty file name") << QStringList{""} << false << "" << 2 << ""
                                        << "tarvolo: der Dateiname ist leer" + hint;
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, start);
    QFETCH(QString, document);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const CommandLine c =
        CommandLine::parse(QStringList{QStringLiteral("/usr/bin/tarvolo")} + arguments);
    QCOMPARE(c.start, start);
    // absolute and without "..", whatever the folder the program was started from
    const QString expected = document.isEmpty()
                                 ? QString()
                                 : QDir::cleanPath(QDir::current().absoluteFilePath(document));
    QCOMPARE(c.documentPath, expected);
    QCOMPARE(c.exitCode, exitCode);
    QCOMPARE(c.out, out);
    QCOMPARE(c.err, err);
    // an error is one line
    QVERIFY(c.err.isEmpty() || c.err.indexOf(QLatin1Char('\n')) == c.err.size() - 1);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"

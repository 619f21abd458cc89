/*
 * Turns the program's arguments into a CommandLine. QCommandLineParser reads --help, --version and
 * at most one file, and every failure becomes one German error line with exit status 2. Help and
 * version end the run with status 0 and text for stdout. A normal start carries the absolute
 * document path, or none. helpText is built from the same option table the parser uses, so the
 * listed names and descriptions match what is accepted.
 */
#include "core/commandline.h"

#include "build_config.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// the exit status of a wrong call, as getopt-based programs use it
constexpr int kUsageError = 2;

// One option's names, with the short name first, and its UTF-8 description; both the parser and
// the help read it.
struct OptionText
{
    QStringList names;
    const char *description;
};

const OptionText kHelp{{QStringLiteral("h"), QStringLiteral("help")},
                       "diese Hilfe anzeigen und beenden"};
const OptionText kVersion{{QStringLiteral("version")}, "Versionsinformation anzeigen und beenden"};

QString wrongCall(const QString &what)
{
    return QStringLiteral("tarvolo: ") + what + QStringLiteral(". Hilfe: tarvolo --help\n");
}

CommandLine refused(const QString &what)
{
    CommandLine c;
    c.start = false;
    c.exitCode = kUsageError;
    c.err = wrongCall(what);
    return c;
}

CommandLine answered(const QString &text)
{
    CommandLine c;
    c.start = false;
    c.out = text;
    return c;
}

QString quoted(const QString &s)
{
    return QStringLiteral("„") + s + QStringLiteral("“");
}

// "--version=1": QCommandLineParser says so only in English; the argument is found here
QString optionWithValue(const QStringList &arguments)
{
    // mid(1) skips the program's name; "--" ends the options, so a file named like "--a=b" after
    // it is not taken for an option.
    for (const QString &a : arguments.mid(1)) {
        if (a == QStringLiteral("--"))
            break;
        if (a.startsWith(QStringLiteral("--")) && a.contains(QLatin1Char('=')))
            return a;
    }
    return {};
}

} // namespace

QString CommandLine::helpText()
{
    QString options;
    for (const OptionText *o : {&kHelp, &kVersion}) {
        // "  -h, --help     …" and "      --version  …": the long names line up
        QString names = QStringLiteral("--") + o->names.last();
        // A short name gives the prefix "-h, " and no short name gives four blanks, both 4
        // characters wide, so "--help" and "--version" start in the same column; leftJustified(15)
        // then lines up the descriptions.
        names.prepend(o->names.size() > 1 ? QStringLiteral("-%1, ").arg(o->names.first())
                                          : QStringLiteral("    "));
        options += QStringLiteral("  ") + names.leftJustified(15) +
                   QString::fromUtf8(o->description) + QLatin1Char('\n');
    }
    return QStringLiteral("Aufruf: tarvolo [OPTION] [DATEI]\n"
                          "Kalkulationshilfe für Handwerksbetriebe: Ausfallfaktoren, Stundenlohn "
                          "und Urlaub.\n"
                          "\n"
                          "Mit DATEI öffnet Tarvolo die Kalkulation in dieser Datei (*.tarvolo),\n"
                          "ohne DATEI beginnt es mit einer leeren Kalkulation.\n"
                          "\n"
                          "Optionen:\n") +
           options +
           QStringLiteral("\n"
                          "Rückgabewert: 0, wenn das Programm regulär endet; 2 bei einem "
                          "falschen Aufruf.\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("Tarvolo " TARVOLO_VERSION "\n"
                          "Copyright © Die Tarvolo-Entwickler\n");
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(kHelp.names, QString::fromUtf8(kHelp.description));
    const QCommandLineOption version(kVersion.names, QString::fromUtf8(kVersion.description));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("DATEI"), QString());

    // The reasons are tried from the most to the least specific: an unknown option, then an option
    // given a value, then a general message.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString &name = unknown.first();
            // The parser reports names without dashes; a single letter was given as a short
            // option.
            const QString dashes = name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
            return refused(QStringLiteral("unbekannte Option ") + quoted(dashes + name));
        }
        const QString withValue = optionWithValue(arguments);
        if (!withValue.isEmpty())
            return refused(QStringLiteral("die Option ") + quoted(withValue.section('=', 0, 0)) +
                           QStringLiteral(" nimmt keinen Wert an"));
        return refused(QStringLiteral("falscher Aufruf"));
    }
    // When both options are given, help wins over version.
    if (parser.isSet(help))
        return answered(helpText());
    if (parser.isSet(version))
        return answered(versionText());

    const QStringList files = parser.positionalArguments();
    // A second file is named in the error instead of being ignored.
    if (files.size() > 1)
        return refused(QStringLiteral("nur eine Datei kann geöffnet werden, ") +
                       quoted(files.at(1)) + QStringLiteral(" ist eine zweite"));
    CommandLine c;
    if (files.size() == 1) {
        if (files.first().isEmpty())
            return refused(QStringLiteral("der Dateiname ist leer"));
        // absolute, so that what later opens or names the file does not depend on the
        // folder the program was started from
        c.documentPath = QFileInfo(files.first()).absoluteFilePath();
    }
    return c;
}

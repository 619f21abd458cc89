/*
 * Sets the German default locale on every call, then installs Qt's German translation at most once
 * while it lives, tracked by a static QPointer. Without an application object only the locale is
 * set; a translation that fails to load or install is deleted with a warning.
 */
#include "ui/shell/germanlocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

void useGermanLanguage()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    static QPointer<QTranslator> installed;
    if (installed || !QCoreApplication::instance())
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(QStringLiteral("qtbase_de"), folder) &&
        QCoreApplication::installTranslator(translator)) {
        installed = translator;
        return;
    }
    // the program still works, with Qt's own texts in English
    qWarning("Qt's German translation qtbase_de.qm is missing in %s (package "
             "qt6-translations-l10n)",
             qPrintable(folder));
    delete translator;
}

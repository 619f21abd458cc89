/*
 * Times encoding, saving and opening one filled business year in a temporary folder, runs + 1
 * times, and keeps all but the first. A failed save or open, or an empty encoding, prints the
 * message and returns empty figures, so nothing partial is reported.
 */
#include "document_figures.h"

#include "core/documentfile.h"
#include "core/documentformat.h"
#include "support/documentfixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace bench {

DocumentFigures measureDocumentFigures(int employees, int runs)
{
    DocumentFigures figures;
    // The folder and the file in it go when dir leaves scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Betrieb.tarvolo"));
    const DocumentTemplates templates = testsupport::documentTemplates();
    const BusinessYear year = testsupport::filledYear(templates, employees);
    QString message;
    for (int i = 0; i < runs + 1; ++i) {
        QElapsedTimer clock;
        clock.start();
        const QByteArray bytes = DocumentFormat::write(year);
        const double encodeMs = clock.nsecsElapsed() / 1e6;
        // Restarting the same timer before each call makes each figure cover that call alone.
        clock.start();
        const bool saved = DocumentFile::save(path, year, &message);
        const double saveMs = clock.nsecsElapsed() / 1e6;
        clock.start();
        const bool opened = DocumentFile::load(path, templates, &message).has_value();
        const double openMs = clock.nsecsElapsed() / 1e6;
        if (!saved || !opened || bytes.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return {};
        }
        // Run 0 has still been checked for failure before it is dropped.
        if (i == 0)
            continue; // warm-up
        figures.save << saveMs;
        figures.encode << encodeMs;
        figures.open << openMs;
    }
    return figures;
}

} // namespace bench

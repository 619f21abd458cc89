/*
 * Exercises DocumentFile::save and load against real files in one temporary directory. A saved
 * year reads back to its inputs and saves again to identical bytes. Each way a file can fail to
 * open or to be written yields one German sentence with the path and a reason. The data rows
 * choose their setup by the file name's prefix (ordner, pipe, gesperrt, schreibgeschuetzt), so
 * renaming a row's file changes what the test builds. Permission rows are skipped for root, who is
 * not bound by file modes.
 */
#include "core/documentfile.h"
#include "core/documentformat.h"
#include "support/documentfixture.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

class TestDocumentFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saved_file_opens_to_the_same_document_and_bytes();
    void unreadable_file_is_refused_data();
    void unreadable_file_is_refused();
    void failed_save_names_the_reason_and_keeps_the_old_file_data();
    void failed_save_names_the_reason_and_keeps_the_old_file();

private:
    // Built once from the fixture and used for every load, so all tests read against the same
    // pages.
    const DocumentTemplates m_templates = documentTemplates();
    QTemporaryDir m_dir;
};

void TestDocumentFile::saved_file_opens_to_the_same_document_and_bytes()
{
    const QString path = m_dir.filePath(QStringLiteral("Betrieb 2027.tarvolo"));
    // A year with two employees, saved under a name containing a space.
    const BusinessYear year = filledYear(m_templates, 2);
    QString message;
    QVERIFY2(DocumentFile::save(path, year, &message), qPrintable(message));
    QFile first(path);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    first.close();

    const auto opened = DocumentFile::load(path, m_templates, &message);
    QVERIFY2(opened, qPrintable(message));
    // Computed results are not saved, so the loaded year is compared with the inputs of the
    // original only.
    QCOMPARE(*opened, inputsOnly(year));

    // saving the opened document again replaces the file with the same bytes
    QVERIFY2(DocumentFile::save(path, *opened, &message), qPrintable(message));
    QFile second(path);
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), bytes);
    // The folder must hold just this one file, so save leaves no temporary copy behind. This
    // relies on this slot running first: Qt Test runs slots in declared order, and later slots add
    // files to m_dir.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QFileInfo(path).fileName()});
}

void TestDocumentFile::unreadable_file_is_refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written first unless empty
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing") << "fehlt.tarvolo" << QByteArray() << "Sie existiert nicht";
    QTest::newRow("folder missing")
        << "kein/Ordner.tarvolo" << QByteArray() << "Der Ordner existiert nicht";
    QTest::newRow("a folder") << "ordner.tarvolo" << QByteArray()
                              << "Das ist ein Ordner, keine Datei";
    QTest::newRow("a pipe") << "pipe.tarvolo" << QByteArray() << "Das ist keine gewöhnliche Datei";
    QTest::newRow("no permission")
        << "gesperrt.tarvolo" << QByteArray("{}") << "Keine Berechtigung";
    // a file of exactly the limit is read (and refused for what it holds); one byte more is not
    QTest::newRow("1 MiB + 1 byte")
        << "gross.tarvolo" << QByteArray(DocumentFormat::kMaxBytes + 1, ' ')
        << "Sie ist größer als 1 MiB und damit keine Tarvolo-Kalkulation";
    // At exactly kMaxBytes the spaces are read, and JSON parsing fails at column 1048576, which is
    // 1 MiB: the whole file got past the size check.
    QTest::newRow("exactly 1 MiB") << "genau.tarvolo" << QByteArray(DocumentFormat::kMaxBytes, ' ')
                                   << "Sie enthält kein gültiges JSON (Zeile 1, Spalte 1048576)";
    QTest::newRow("not a calculation") << "fremd.tarvolo" << QByteArray("{\"format\": \"x\"}")
                                       << "Sie ist keine Tarvolo-Kalkulation";
}

void TestDocumentFile::unreadable_file_is_refused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const QString path = m_dir.filePath(name);
    // Setup is chosen by name prefix: a folder at the path, a named pipe with mode 0600, or a file
    // with the row's content.
    if (name.startsWith(QLatin1String("ordner")))
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    if (name.startsWith(QLatin1String("pipe")))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (name.startsWith(QLatin1String("gesperrt"))) {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        // Leaves only the owner's write permission, so opening for reading fails with permission
        // denied.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QString message;
    QString origin = QStringLiteral("untouched");
    QVERIFY(!DocumentFile::load(path, m_templates, &message, &origin));
    // Every refusal is one sentence: the quoted path, a colon, the row's reason and a full stop.
    QCOMPARE(message,
             QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.").arg(path, reason));
}

void TestDocumentFile::failed_save_names_the_reason_and_keeps_the_old_file_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("folder missing") << "fehlt/neu.tarvolo"
                                    << "Der Ordner existiert nicht";
    // A folder already sits at the target path, and save must report that, not write into it.
    QTest::newRow("a folder of that name") << "ordner.tarvolo"
                                           << "Unter diesem Namen gibt es bereits einen Ordner";
    QTest::newRow("folder not writable") << "schreibgeschuetzt/alt.tarvolo"
                                         << "Keine Berechtigung";
}

void TestDocumentFile::failed_save_names_the_reason_and_keeps_the_old_file()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);

    const QString path = m_dir.filePath(name);
    // Written only for the schreibgeschuetzt row; the other rows have no old file to keep.
    const QByteArray old("die alte Kalkulation");
    if (name.startsWith(QLatin1String("ordner")))
        QVERIFY(QDir(m_dir.path()).mkpath(name));
    if (name.startsWith(QLatin1String("schreibgeschuetzt"))) {
        if (geteuid() == 0)
            QSKIP("root writes into every folder");
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("schreibgeschuetzt")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
        file.close();
        // Read and execute only: the old file stays readable, but no entry can be created in or
        // removed from the folder.
        QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("schreibgeschuetzt")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    QString message;
    QVERIFY(!DocumentFile::save(path, filledYear(m_templates, 1), &message));
    QCOMPARE(
        message,
        QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2.").arg(path, reason));
    if (name.startsWith(QLatin1String("schreibgeschuetzt"))) {
        const QString folder = QFileInfo(path).path();
        // writable again, so the temporary folder can be removed even when a check fails
        auto restore = qScopeGuard([folder] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        });
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        // Hidden files are listed too: after a failed save the folder holds only the untouched old
        // file, no temporary leftovers.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("alt.tarvolo")});
    }
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "test_documentfile.moc"

#include "core/fileversion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <elf.h>

// A program file's version note, read from files an update server could have sent: every
// offset and size in them is the file's own choice and must not make the reader overflow.
class TestFileVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void crafted_files_read_as_without_a_stamp_data();
    void crafted_files_read_as_without_a_stamp();
};

namespace {

// A 64-bit ELF header with one program header of type PT_NOTE.
QByteArray elfWithNote(quint64 phoff, quint16 phnum, quint64 noteOffset, quint64 noteSize)
{
    QByteArray data(4096, '\0');
    Elf64_Ehdr h{};
    std::memcpy(h.e_ident, ELFMAG, SELFMAG);
    h.e_ident[EI_CLASS] = ELFCLASS64;
    h.e_ident[EI_DATA] = ELFDATA2LSB;
    h.e_type = ET_DYN;
    h.e_phoff = phoff;
    h.e_phentsize = sizeof(Elf64_Phdr);
    h.e_phnum = phnum;
    std::memcpy(data.data(), &h, sizeof h);
    Elf64_Phdr p{};
    p.p_type = PT_NOTE;
    p.p_offset = noteOffset;
    p.p_filesz = noteSize;
    std::memcpy(data.data() + sizeof h, &p, sizeof p);
    // a note whose sizes reach far past the file
    const quint32 note[3] = {0xfffffff0u, 0xfffffff0u, 0x54565201u};
    std::memcpy(data.data() + 512, note, sizeof note);
    return data;
}

} // namespace

void TestFileVersion::crafted_files_read_as_without_a_stamp_data()
{
    QTest::addColumn<QByteArray>("data");
    const quint64 ph = sizeof(Elf64_Ehdr);
    QTest::newRow("note offset near the top of the range")
        << elfWithNote(ph, 1, 0x7ffffffffffffff0ull, 0x100);
    QTest::newRow("note size near the top of the range")
        << elfWithNote(ph, 1, 512, 0xfffffffffffffff0ull);
    QTest::newRow("program headers far past the end")
        << elfWithNote(0xfffffffffffff000ull, 1, 0, 0);
    QTest::newRow("more program headers than the file holds") << elfWithNote(ph, 0xffff, 512, 64);
    QTest::newRow("note sizes past the segment") << elfWithNote(ph, 1, 512, 64);
    QTest::newRow("cut after the header") << elfWithNote(ph, 1, 512, 64).left(70);
}

void TestFileVersion::crafted_files_read_as_without_a_stamp()
{
    QFETCH(QByteArray, data);
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("tarvolo")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    QCOMPARE(GetFileVersion(f.fileName()), QString());
}

QTEST_GUILESS_MAIN(TestFileVersion)
#include "test_fileversion.moc"

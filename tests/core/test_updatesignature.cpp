/*
 * Checks UpdateSignature::check against key pairs made at test time with testsupport::UpdateKey.
 * The control text signed with the key whose public half is passed is Valid, and each kind of
 * damage maps to its own Verdict. A null signature is Missing while an empty but present one is
 * Invalid, so null and empty are told apart. An empty public key or one that is not a key gives
 * NoKey whatever the signature. reason() must give text for every verdict except Valid.
 */
#include "core/updatesignature.h"
#include "support/updatekey.h"

#include <QTest>

using UpdateSignature::Verdict;

// The control file's signature, checked with a key made at test time.
class TestUpdateSignature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void verdicts_data();
    void verdicts();
};

namespace {
const QByteArray kControl = "[Version]\r\nNumber=2.0.0.0\r\n[Files]\r\nCount=0\r\n";
}

void TestUpdateSignature::verdicts_data()
{
    const testsupport::UpdateKey key(QStringLiteral(TARVOLO_UPDATE_SIGN));
    // Built from the same value as key, yet the row signed with it must fail, so each UpdateKey
    // holds its own pair.
    const testsupport::UpdateKey other(QStringLiteral(TARVOLO_UPDATE_SIGN));
    QVERIFY(key.isValid() && other.isValid());
    const QByteArray sig = key.sign(kControl);
    QVERIFY(!sig.isEmpty());

    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QString>("publicKey");
    QTest::addColumn<Verdict>("verdict");
    QTest::newRow("signed with the build's key")
        << kControl << sig << key.publicKey() << Verdict::Valid;
    // Replacing "2.0" with "9.0" changes a single byte of the signed text.
    QTest::newRow("one byte changed")
        << QByteArray(kControl).replace("2.0", "9.0") << sig << key.publicKey() << Verdict::Invalid;
    QTest::newRow("signed with another key")
        << kControl << other.sign(kControl) << key.publicKey() << Verdict::Invalid;
    QTest::newRow("no signature on the server")
        << kControl << QByteArray() << key.publicKey() << Verdict::Missing;
    QTest::newRow("empty signature file")
        << kControl << QByteArray("") << key.publicKey() << Verdict::Invalid;
    QTest::newRow("not base64") << kControl << QByteArray("!!!!") << key.publicKey()
                                << Verdict::Invalid;
    // The first 40 base64 characters are too short for a whole signature.
    QTest::newRow("signature cut short")
        << kControl << sig.left(40) << key.publicKey() << Verdict::Invalid;
    QTest::newRow("built without a key") << kControl << sig << QString() << Verdict::NoKey;
    QTest::newRow("a key that is none")
        << kControl << sig << QStringLiteral("abc") << Verdict::NoKey;
}

void TestUpdateSignature::verdicts()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, signature);
    QFETCH(QString, publicKey);
    QFETCH(Verdict, verdict);
    QCOMPARE(UpdateSignature::check(data, signature, publicKey), verdict);
    QCOMPARE(UpdateSignature::reason(verdict).isEmpty(), verdict == Verdict::Valid);
}

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "test_updatesignature.moc"

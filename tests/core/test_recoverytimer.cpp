/*
 * Tests RecoveryTimer. It emits due once the document has changed and then stayed untouched for
 * the quiet time, never sooner than the minimum gap after the previous due, and not at all if
 * documentClean comes first. isPending tells whether a due is still waiting. The short times of
 * 150 and 600 ms keep the tests quick, and the checks allow 5 ms below them.
 */
#include "core/recoverytimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The timing is checked from below only (never before the pause, never within the gap), so a
// slow machine cannot fail it; every wait is bounded.
class TestRecoveryTimer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copy_is_due_once_typing_pauses();
    void copies_keep_the_minimum_gap();
    void clean_document_is_not_copied();

private:
    static constexpr int kQuietMs = 150;
    static constexpr int kGapMs = 600;
};

void TestRecoveryTimer::copy_is_due_once_typing_pauses()
{
    RecoveryTimer timer(nullptr, kQuietMs, kGapMs);
    QSignalSpy due(&timer, &RecoveryTimer::due);
    QElapsedTimer sinceLastChange;
    // Five changes about 30 ms apart: each one restarts the pause, so due comes only after the
    // last change, and only once.
    for (int i = 0; i < 5; ++i) {
        timer.documentChanged();
        sinceLastChange.start();
        QTest::qWait(kQuietMs / 5);
    }
    QVERIFY(due.wait(5000));
    QVERIFY2(sinceLastChange.elapsed() >= kQuietMs - 5,
             qPrintable(QString::number(sinceLastChange.elapsed())));
    QCOMPARE(due.count(), 1);
    QVERIFY(!timer.isPending());
}

void TestRecoveryTimer::copies_keep_the_minimum_gap()
{
    RecoveryTimer timer(nullptr, kQuietMs, kGapMs);
    QSignalSpy due(&timer, &RecoveryTimer::due);
    timer.documentChanged();
    QVERIFY(due.wait(5000));
    QElapsedTimer sinceCopy;
    sinceCopy.start();
    // This change comes right after a due. The 150 ms pause would end long before the gap does, so
    // the 600 ms gap decides when the second due comes.
    timer.documentChanged();
    QVERIFY(due.wait(5000));
    QVERIFY2(sinceCopy.elapsed() >= kGapMs - 5, qPrintable(QString::number(sinceCopy.elapsed())));
    QCOMPARE(due.count(), 2);
}

void TestRecoveryTimer::clean_document_is_not_copied()
{
    RecoveryTimer timer(nullptr, kQuietMs, kGapMs);
    QSignalSpy due(&timer, &RecoveryTimer::due);
    timer.documentChanged();
    QVERIFY(timer.isPending());
    timer.documentClean(); // saved or discarded before the pause ended
    QVERIFY(!timer.isPending());
    // Three times the quiet time passes, and no due may arrive.
    QTest::qWait(kQuietMs * 3);
    QCOMPARE(due.count(), 0);
}

QTEST_GUILESS_MAIN(TestRecoveryTimer)
#include "test_recoverytimer.moc"

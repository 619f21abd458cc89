#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// When the recovery copy is written: once typing has paused for a while (2 s), and not more
// often than every few seconds (5 s), as long as the document has unsaved changes. The windows
// report each change and act on due().
class RecoveryTimer : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryTimer(QObject *parent = nullptr, int quietMs = 2000, int minimumGapMs = 5000);

    // The document changed (a keystroke, a choice): the copy is due after the next pause.
    void documentChanged();
    // The document was saved or discarded: nothing is due until it changes again.
    void documentClean();

    bool isPending() const { return m_timer.isActive(); }

Q_SIGNALS:
    // Write the copy now.
    void due();

private:
    void fire();

    QTimer m_timer;
    QElapsedTimer m_sinceWrite;
    int m_quietMs;
    int m_minimumGapMs;
};

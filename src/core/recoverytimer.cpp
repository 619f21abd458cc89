#include "core/recoverytimer.h"

#include <algorithm>

RecoveryTimer::RecoveryTimer(QObject *parent, int quietMs, int minimumGapMs)
    : QObject(parent), m_quietMs(quietMs), m_minimumGapMs(minimumGapMs)
{
    m_timer.setSingleShot(true);
    // a coarse timer may fire a few per cent early, which would cut the pause short
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryTimer::fire);
}

void RecoveryTimer::documentChanged()
{
    // every change starts the pause anew; the gap since the last copy is kept by fire()
    int wait = m_quietMs;
    if (m_sinceWrite.isValid())
        wait = std::max<qint64>(wait, m_minimumGapMs - m_sinceWrite.elapsed());
    m_timer.start(wait);
}

void RecoveryTimer::documentClean()
{
    m_timer.stop();
}

void RecoveryTimer::fire()
{
    if (m_sinceWrite.isValid() && m_sinceWrite.elapsed() < m_minimumGapMs) {
        m_timer.start(int(m_minimumGapMs - m_sinceWrite.elapsed()));
        return;
    }
    m_sinceWrite.start();
    Q_EMIT due();
}

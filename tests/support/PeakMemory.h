#pragma once
// The process's resident memory as Linux reports it, to hold a refused answer's peak
// against its cap. The peak is reset where the system allows it; where it does not,
// it still holds the start-up's peak, which is far below any answer worth measuring.
#include <QByteArray>
#include <QFile>

namespace testsupport {

namespace detail {
inline qint64 statusKb(const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
} // namespace detail

inline void ResetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// In bytes; -1 where the system does not tell.
inline qint64 CurrentMemory() { return detail::statusKb("VmRSS") * 1024; }
inline qint64 PeakMemory() { return detail::statusKb("VmHWM") * 1024; }

} // namespace testsupport

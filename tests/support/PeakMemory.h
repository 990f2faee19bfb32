#pragma once
// The process's resident memory as Linux reports it, to hold a refused answer's peak
// against its cap. The peak is reset where the system allows it; where it does not,
// it still holds the start-up's peak, which is far below any answer worth measuring.
#include <QByteArray>
#include <QFile>
#include <optional>

namespace testsupport {

namespace detail {
inline qint64 statusKb(const QByteArray& key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.startsWith(key + ':')) continue;
        bool ok = false;
        const qint64 kb = line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong(&ok);
        return ok && kb > 0 ? kb : -1;
    }
    return -1;
}

inline qint64 statusBytes(const QByteArray& key)
{
    const qint64 kb = statusKb(key);
    return kb > 0 ? kb * 1024 : -1;
}
} // namespace detail

inline void ResetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// In bytes; -1 where the system does not tell, which a check must refuse rather than
// take for a small peak.
inline qint64 CurrentMemory() { return detail::statusBytes("VmRSS"); }
inline qint64 PeakMemory() { return detail::statusBytes("VmHWM"); }

// How far the peak rose above the memory in use while work ran, in bytes; nothing
// when the system gives no reading, which a check must refuse.
template <typename Work>
std::optional<qint64> PeakGrowth(Work work)
{
    ResetPeakMemory();
    const qint64 before = CurrentMemory();
    work();
    const qint64 peak = PeakMemory();
    if (before < 0 || peak < 0) return std::nullopt;
    return peak - before;
}

} // namespace testsupport

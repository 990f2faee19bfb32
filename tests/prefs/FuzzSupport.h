/*
 * Produces damaged variants of a valid file by applying one or two random edits drawn from a
 * generator the caller owns and keeps between calls, so a fixed seed gives the same sequence of
 * variants on every run.
 */
#pragma once
// Seeded mutations of a valid file: the same run every time, so a failure can be replayed.
#include <QByteArray>
#include <random>

namespace prefstest {

inline QByteArray Mutate(QByteArray bytes, std::mt19937& rng)
{
    static const char* const kInserts[] = {"<", "&", ">", "</", "<x>", "\"", "&#0;", "&#x110000;", "&amp",
                                           "<![CDATA[", "]]>", "<!--", "\r", "<DuvaroZozido>", "</dkqtm>",
                                           "<PipeType name=\"0\">", "<Row>", "\xff\xfe"};
    // Returns a uniform value in [0, n-1]; n must be at least 1, which the empty check in the loop
    // guard ensures for every pick sized by the array.
    auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    const int steps = 1 + pick(2);
    for (int s = 0; s < steps && !bytes.isEmpty(); ++s) {
        int at = pick(int(bytes.size()));
        // Half the steps try to edit just before the next closing tag at or after the drawn
        // position, which damages a value rather than the structure around it.
        if (pick(2) == 0) {
            // Most of the time change a value, not the markup around it.
            const int close = int(bytes.indexOf("</", at));
            // A result of -1 (no later closing tag) or 0 skips this branch and draws a fresh
            // position for a general edit instead.
            if (close > 0) {
                // One time in four a markup fragment goes in; otherwise a run of 1 to 6 copies of
                // one character. The value alphabet has 18 characters, so pick(18) can reach each
                // of them.
                bytes.insert(close, pick(4) == 0 ? QByteArray(kInserts[pick(int(std::size(kInserts)))])
                                                 : QByteArray(1 + pick(6), " 0123456789.-xyz/e"[pick(18)]));
                continue;
            }
            at = pick(int(bytes.size()));
        }
        switch (pick(10)) {
        case 0: case 1: case 2: bytes[at] = " 0123456789.-xyz/<>&"[pick(20)]; break;
        case 3: bytes[at] = char(pick(256)); break;
        case 4: bytes.remove(at, 1 + pick(40)); break;
        case 5: bytes.insert(at, bytes.mid(pick(int(bytes.size())), 1 + pick(200))); break;
        case 6: case 7: bytes.insert(at, kInserts[pick(int(std::size(kInserts)))]); break;
        // Truncating at position 0 empties the array, and the loop guard then ends the remaining
        // steps.
        case 8: bytes.truncate(at); break;
        default: bytes.insert(at, char(pick(32))); break;
        }
    }
    return bytes;
}

} // namespace prefstest

#pragma once
// A row of parameter writes whose failures are not dropped: each write is
// made even after one fails, so that every value that can be written is, and
// the code that made them learns at the end whether every one took (a
// recalculation then answers that it failed, so the host keeps the object as
// it was instead of showing stale values beside new ones).

namespace Norvaskel {

class WriteTally {
public:
    void operator()(bool written) { m_all = m_all && written; }
    bool AllWritten() const { return m_all; }

private:
    bool m_all = true;
};

}  // namespace Norvaskel

#pragma once
// A value that copies share until one of them is written: the first write to
// a shared value copies it. Undo snapshots and the dialog log copy large
// values that mostly stay as they are. The engine runs on one thread.
#include <memory>

namespace StandIn {

template <class T>
class CopyOnWrite {
public:
    const T& Read() const { return m_value ? *m_value : Empty(); }
    // The value, this holder's own.
    T& Write() {
        if (!m_value)
            m_value = std::make_shared<T>();
        else if (m_value.use_count() > 1)
            m_value = std::make_shared<T>(*m_value);
        return *m_value;
    }
    void Reset() { m_value.reset(); }

    friend bool operator==(const CopyOnWrite& a, const CopyOnWrite& b) {
        return a.m_value == b.m_value || a.Read() == b.Read();
    }

private:
    static const T& Empty() {
        static const T kEmpty;
        return kEmpty;
    }

    std::shared_ptr<T> m_value;  // null: the empty value
};

}  // namespace StandIn

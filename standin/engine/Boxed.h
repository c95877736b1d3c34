#pragma once
// A value held in an allocation of its own that copies and compares as the
// value: a large member that few holders use costs the others one pointer.
// A box moved from reads as an empty value.
#include <memory>
#include <utility>

namespace StandIn {

template <class T>
class Boxed {
public:
    Boxed() = default;
    // Not explicit: a value is assigned to its box as to an unboxed member,
    // so a variant of boxed and plain values takes either alike.
    Boxed(T value) : m_value(std::make_unique<T>(std::move(value))) {}
    Boxed(const Boxed& other) : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr) {}
    Boxed(Boxed&&) noexcept = default;
    Boxed& operator=(const Boxed& other) {
        if (this != &other) m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    Boxed& operator=(Boxed&&) noexcept = default;
    ~Boxed() = default;

    const T& operator*() const { return m_value ? *m_value : Empty(); }
    T& operator*() {
        if (!m_value) m_value = std::make_unique<T>();
        return *m_value;
    }

    friend bool operator==(const Boxed& a, const Boxed& b) { return *a == *b; }

private:
    static const T& Empty() {
        static const T kEmpty;
        return kEmpty;
    }

    std::unique_ptr<T> m_value;  // null: the empty value
};

// The value a member holds, boxed or not.
template <class T>
T& Open(T& value) {
    return value;
}
template <class T>
T& Open(Boxed<T>& box) {
    return *box;
}
template <class T>
const T& Open(const Boxed<T>& box) {
    return *box;
}

// The type a member holds, boxed or not.
template <class T>
struct Unboxed {
    using type = T;
};
template <class T>
struct Unboxed<Boxed<T>> {
    using type = T;
};
template <class T>
using UnboxedT = typename Unboxed<T>::type;

}  // namespace StandIn

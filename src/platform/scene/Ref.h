#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vantor {

/// Base of whatever a Ref can point at. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    /// Unique, and rising in order of construction: a key for a repeatable order.
    std::uint64_t id() const { return id_; }
    static std::uint64_t nextId();

protected:
    Tracked();
    ~Tracked();
    void expireRefs() { *life_ = 0; }

private:
    template <class> friend class Ref;
    std::uint64_t id_;
    std::uint64_t* life_; ///< Holds `id_` while this lives. The cell itself is never freed.
};

[[noreturn]] void throwEmptyRef();

/// A weak link that reads as empty once its target is destroyed. Using an empty one throws.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Templates, so that a header can hold a Ref to a class that it only declares.
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (!target) return;
        life_ = target->Tracked::life_;
        id_ = target->Tracked::id_;
    }
    template <class U>
    requires(!requires { typename U::Target; }) && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    using Target = T;

    explicit operator bool() const { return life_ && *life_ == id_; }
    T* get() const { return *this ? target_ : nullptr; }
    T* operator->() const {
        if (!*this) throwEmptyRef();
        return target_;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    const std::uint64_t* life_ = nullptr;
    std::uint64_t id_ = 0;
};

} // namespace vantor

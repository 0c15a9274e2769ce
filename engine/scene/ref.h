#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace doors {

// What a Ref can point to: nodes and components.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> Life() const { return m_Life; }

protected:
    void EndLife() { m_Life.reset(); }

private:
    std::shared_ptr<void> m_Life = std::make_shared<char>();
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

// A weak handle: false once its object is gone. Using it then is a content fault.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Life(object ? object->Life() : std::weak_ptr<void>()) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    explicit operator bool() const { return !m_Life.expired(); }
    T* operator->() const {
        if (m_Life.expired()) ThrowDeadHandle(typeid(T));
        return m_Object;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* m_Object = nullptr;
    std::weak_ptr<void> m_Life;
};

// Code to run later, dropped if its owner is gone by then.
class Callback {
public:
    Callback() = default;
    Callback(Ref<Object> owner, std::function<void()> code) : m_Owner(std::move(owner)), m_Code(std::move(code)) {}

    explicit operator bool() const { return m_Code && m_Owner; }
    void operator()() const;

private:
    Ref<Object> m_Owner;
    std::function<void()> m_Code;
};

}  // namespace doors

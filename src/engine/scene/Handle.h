#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

class Object;

/// Names an object for as long as it lives, and nothing afterwards.
struct ObjectId {
    bool operator==(const ObjectId&) const = default;

    uint32_t Slot = 0;
    uint32_t Generation = 0;
};

/// The base of nodes and components: what a `Handle` can point to.
class Object {
public:
    virtual ~Object() { Retire(); }
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// True from the moment its destroy hooks have run; the memory lasts until the end of the frame.
    bool IsDestroyed() const { return Lookup(id) == nullptr; }

    static Object* Lookup(ObjectId id) {
        return id.Slot != 0 && slots[id.Slot].Generation == id.Generation ? slots[id.Slot].Target : nullptr;
    }

protected:
    Object();
    Object(const Object& original);

    /// Makes every handle to this object read as null.
    void Retire();

    /// While one lives, copies of objects take the identities reserved here, and copied handles follow them.
    class Duplication {
    public:
        Duplication() { current = this; }
        ~Duplication() { current = nullptr; }

        void Reserve(const Object& original);
        ObjectId Remap(ObjectId id) const;

        static inline Duplication* current = nullptr;

    private:
        std::vector<std::pair<ObjectId, ObjectId>> copies;
    };

private:
    template <class T>
    friend class Handle;

    struct Slot {
        Object* Target = nullptr;
        uint32_t Generation = 0;
        uint32_t NextFree = 0;
    };

    static ObjectId TakeSlot();
    static ObjectId Copied(ObjectId id) { return Duplication::current ? Duplication::current->Remap(id) : id; }
    [[noreturn]] static void ThrowNullHandle();

    // A bare array, never freed, so that handles in static storage can be read while the process exits.
    static inline Slot* slots = nullptr;

    ObjectId id;
};

/// A checked pointer to a node or a component: it reads as null once that has been destroyed. `T` may be incomplete
/// where the handle is only declared. Going through a null handle throws, which ends the running hook or routine with
/// an error in the log.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id(target ? static_cast<const Object*>(target)->Id() : ObjectId()) {}
    template <class U>
    requires std::derived_from<U, Object> && std::convertible_to<U*, T*> Handle(U& target)
        : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires(!std::same_as<U, T>) && std::convertible_to<U*, T*> Handle(const Handle<U>& other) : id(other.Id()) {}
    Handle(const Handle& other) : id(Object::Copied(other.id)) {}
    Handle& operator=(const Handle&) = default;

    T* Get() const { return static_cast<T*>(Object::Lookup(id)); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Object::Lookup(id) != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) Object::ThrowNullHandle();
        return target;
    }

    ObjectId Id() const { return id; }

private:
    ObjectId id;
};

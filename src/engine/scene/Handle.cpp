/*
 * Gives each object a numbered slot, through which handles look it up. Constructors claim a slot
 * and point it at the object. Retire empties it, raises its generation and chains it into a free
 * list, which TakeSlot uses up before it takes fresh slots or grows the array.
 */
#include "engine/scene/Handle.h"

#include <algorithm>
#include <stdexcept>

namespace {

uint32_t capacity = 0;
uint32_t used = 1; // Slot 0 stands for null.
uint32_t firstFree = 0;

} // namespace

Object::Object() : id(TakeSlot()) {
    slots[id.Slot].Target = this;
}

Object::Object(const Object& original) : id(Copied(original.id)) {
    // An unchanged id means that nothing was reserved for this copy, so it needs a slot of its
    // own; sharing one would take the original's handles away.
    if (id == original.id) id = TakeSlot();
    slots[id.Slot].Target = this;
}

ObjectId Object::TakeSlot() {
    if (const uint32_t slot = firstFree) {
        firstFree = slots[slot].NextFree;
        return {slot, slots[slot].Generation};
    }
    if (used >= capacity) {
        const uint32_t grown = std::max(capacity * 2, 4096u);
        Slot* larger = new Slot[grown];
        std::copy_n(slots, capacity, larger);
        delete[] slots;
        slots = larger;
        capacity = grown;
    }
    return {used++, 0};
}

void Object::Retire() {
    if (IsDestroyed()) return;
    // An old id {5, 0} no longer matches slot 5 at generation 1, even once another object uses
    // that slot.
    slots[id.Slot] = {nullptr, id.Generation + 1, firstFree};
    firstFree = id.Slot;
}

void Object::ThrowNullHandle() {
    throw std::logic_error("an object that is missing or destroyed was used");
}

void Object::Duplication::Reserve(const Object& original) {
    copies.emplace_back(original.id, TakeSlot());
}

ObjectId Object::Duplication::Remap(ObjectId id) const {
    for (const auto& [original, copy] : copies) {
        if (original == id) return copy;
    }
    return id;
}

/*
 * Builds the category flags from a single list: a first enumeration numbers the names from 0, and
 * a second shifts 1 by that number, so Animalia is 1, Insecta 2 and Aves 4. A name inserted before
 * others moves their bits; one added at the end moves none.
 */
#pragma once

#include <cstdint>

// clang-format off
/// The categories, from bit 0 upwards.
#define FOR_EACH_CATEGORY(F) \
    F(Animalia) F(Insecta) F(Aves) F(Mammalia) F(Reptilia) F(Rodentia) F(Chiroptera) F(Testudines) \
    F(Galliformes) F(Passeriformes) F(Formicidae) F(Lampyridae) F(Coccinellidae) F(Scarabaeidae) F(Apidae) \
    F(Chick) F(Leporidae) F(Felidae) F(Canidae) F(Sciuridae) F(Mustelidae) F(Chinchillidae) F(Erinaceidae) \
    F(Rhopalocera) F(Anatidae) F(Fra_terculaArctica) F(Strigidae) F(Spheniscidae) F(Suidae) F(Ursidae) \
    F(Ailuridae) F(Equidae) F(Cervidae) F(Macropodidae) F(Elephantidae) F(Phocidae) F(Vombatidae) F(Vulpes) \
    F(Canis) F(Felis) F(Passer) F(Coturnix) F(Gallus) F(Aegithalos) F(Ailuropoda)
// clang-format on

#define CATEGORY_BIT(name) name,
enum class CategoryBit { FOR_EACH_CATEGORY(CATEGORY_BIT) };
#undef CATEGORY_BIT

/// A friend's place in the animal kingdom, which collections match.
#define CATEGORY_FLAG(name) name = int64_t{1} << static_cast<int>(CategoryBit::name),
// The underlying type must be 64 bits wide: the 45 names reach bit 44.
enum class Flags_Category : int64_t { None = 0, FOR_EACH_CATEGORY(CATEGORY_FLAG) };
#undef CATEGORY_FLAG

constexpr Flags_Category operator|(Flags_Category a, Flags_Category b) {
    return static_cast<Flags_Category>(static_cast<int64_t>(a) | static_cast<int64_t>(b));
}

// A result of None means that the two sets share no category.
constexpr Flags_Category operator&(Flags_Category a, Flags_Category b) {
    return static_cast<Flags_Category>(static_cast<int64_t>(a) & static_cast<int64_t>(b));
}

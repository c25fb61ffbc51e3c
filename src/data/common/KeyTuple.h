#pragma once

/// A key that stays as it was made, with one or two values that change.
template <class K, class... Items>
struct KeyTuple;

template <class K, class T>
struct KeyTuple<K, T> {
    bool operator==(const KeyTuple&) const = default;

    K Key{};
    T Item{};
};

template <class K, class T1, class T2>
struct KeyTuple<K, T1, T2> {
    bool operator==(const KeyTuple&) const = default;

    K Key{};
    T1 Item1{};
    T2 Item2{};
};

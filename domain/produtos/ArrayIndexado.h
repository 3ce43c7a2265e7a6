#pragma once
// The language's "ReDim Preserve a(0 To n): Set a(n) = item" on a vector.

#include <cstdint>
#include <memory>
#include <vector>

#include <rt/Error.h>

template <class T>
void PoeNaPosicao(std::vector<std::shared_ptr<T>>& array, int32_t posicao, std::shared_ptr<T> item) {
    if (posicao < 0) rt::Raise(rt::errnum::SubscriptOutOfRange);
    array.resize(static_cast<std::size_t>(posicao) + 1);
    array[static_cast<std::size_t>(posicao)] = std::move(item);
}

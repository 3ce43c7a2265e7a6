#pragma once
// Hands out the next number of the outgoing invoice headers, a series the
// returned invoice headers share.

#include <rt/Object.h>

#include <cstdint>

class cMovimentoCabecalhoSaida : public rt::Object {
public:
    // With the store's prefix under replication; after its plain box, 1.
    int32_t ProximaSequencia();
};

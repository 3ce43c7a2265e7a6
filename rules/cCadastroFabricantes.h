#pragma once
// Inserts and changes manufacturers (cadastro_fabricante). No properties:
// every value comes as an argument. New manufacturers are numbered from
// the store's last code; an insert whose code was taken meanwhile, or that
// reports no row, is tried again with a new code, at most six attempts.

#include <rt/Object.h>

#include <cstdint>
#include <string_view>

class cCadastroFabricantes : public rt::Object {
public:
    // mCodigo is not used: the code comes from ProximaSequencia.
    bool Incluir(int32_t mEmpresa, int32_t mCodigo, std::string_view mNomeFabricante, int32_t mCodigoCidade,
                 std::string_view mNomeCidade, std::string_view mEstado, std::string_view mCep,
                 std::string_view mTelefone, std::string_view mFax);
    // Changes the manufacturer cEmpresa/cCodigo; mEmpresa is the
    // replication store, mCodigo is not used (the code never changes).
    bool Alterar(int32_t mEmpresa, int32_t mCodigo, std::string_view mNomeFabricante, int32_t mCodigoCidade,
                 std::string_view mNomeCidade, std::string_view mEstado, std::string_view mCep,
                 std::string_view mTelefone, std::string_view mFax, int32_t cEmpresa, int32_t cCodigo);
    // The store's last code plus 1 (1 for its first manufacturer). Codes
    // belong to a store (the key is store and code), so a central store
    // numbers the same way: the last code may already carry its prefix, and
    // putting the prefix in front again would only make the number grow.
    int32_t ProximaSequencia(int32_t pEmpresa);

private:
    int16_t tentativas_ = 0;
};

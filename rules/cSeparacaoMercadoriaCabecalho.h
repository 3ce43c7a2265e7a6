#pragma once
// One separation (picking) of the goods of one sale
// (separacao_mercadoria_cabecalho), numbered from its sequence. Its two
// moments are texts holding a date and time: the insert stores them as
// given, a change keeps only their day.

#include <rules/EntidadeComum.h>

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cSeparacaoMercadoriaCabecalho : public rt::Object {
public:
    int32_t PkCodigo = 0;
    int32_t FkCabecalhoorcamento = 0;  // the sale being separated
    std::string DataEntrada;
    std::string DataFinalizacao;
    std::string Status;

    // The store, kept in 16 bits: a value beyond them raises 6 (overflow).
    int32_t PkEmpresa() const { return pkEmpresa_; }
    void PkEmpresa(int32_t valor);

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir(int16_t& mEmpresa);
    bool Alterar(int16_t pEmpresa, int32_t pSequencia);
    // The header alone: its lines and stages stay.
    bool Excluir(int16_t pEmpresa, int32_t pSequencia);
    // With the store's prefix under replication; 1 after a failure.
    int32_t ProximaSequencia();

private:
    entidade::Colunas Colunas();
    int16_t pkEmpresa_ = 0;
};

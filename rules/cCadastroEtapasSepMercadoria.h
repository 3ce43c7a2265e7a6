#pragma once
// A stage of the goods separation (cadastro_etapas_separacao_mercadoria),
// numbered by the caller; Sequencia is its place in the separation.

#include <rules/EntidadeComum.h>

#include <rt/Object.h>

#include <cstdint>
#include <string>

class cCadastroEtapasSepMercadoria : public rt::Object {
public:
    int32_t PkCodigo = 0;
    std::string descricao;
    int16_t Sequencia = 0;

    // Reads the code and the name; Sequencia keeps its value.
    bool LocalizarCodigo(int32_t pSequencia);
    bool Incluir(int32_t mEmpresa);
    bool Alterar(int32_t pEmpresa, int32_t pCodigo);
    bool Excluir(int32_t pEmpresa, int32_t pCodigo);

private:
    entidade::Colunas Colunas();
};

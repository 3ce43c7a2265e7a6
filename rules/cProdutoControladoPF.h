#pragma once
// A product controlled by the Federal Police: one row of
// tb_produto_controlado_pf, numbered by the caller.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cProdutoControladoPF : public rt::Object {
public:
    int32_t PcpfId = 0;
    std::string PcpfProdFk;
    std::string PcpfUnidade;
    rt::Currency PcpfQuantidade;
    int32_t PcpfUsuarioFk = 0;
    rt::Date PcpfDataAlteracao;  // written as a date

    // pEmpresa takes no part in the read.
    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir(int32_t& mEmpresa);
    // The row PcpfId; pSequencia is not used.
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);

private:
    entidade::Colunas Colunas();
};

#pragma once
// A product on promotion on a price list (tb_promocao_lista_preco).
//
// A row is the product on the list from the promotion's first day: the
// methods that receive a key take the list from pSequencia and the product
// and first day from FkProduto and DatInicioPromocao, so they reach that
// one promotion and never every product of the list.

#include <rules/EntidadeComum.h>

#include <rt/Currency.h>
#include <rt/Date.h>
#include <rt/Object.h>

#include <cstdint>
#include <string>

class cListaPrecoPromocao : public rt::Object {
public:
    int32_t Empresa = 0;  // the replication store of Incluir
    std::string FkProduto;
    int32_t FkListaPrecos = 0;
    rt::Currency ValPromocaoVarejo;
    rt::Currency ValPromocaoAtacado;
    rt::Date DatInicioPromocao;   // written as a date
    rt::Date DatTerminoPromocao;  // written as a date

    bool LocalizarCodigo(int32_t pEmpresa, int32_t pSequencia);
    bool Incluir();
    bool Alterar(int32_t pEmpresa, int32_t pSequencia);
    bool Excluir(int32_t pEmpresa, int32_t pSequencia);

private:
    entidade::Colunas Colunas();
    std::string Chave(int32_t lista);
};

#pragma once
// The columns of an INSERT or the assignments of an UPDATE, each value
// written by cUtlGeral's literal procedures as it is added, so the code that
// builds a write reads like its statement:
//
//     ColunasSql c;
//     c.Numero("fk_empresa", empresa).Texto("observacoes", obs).Data("data_entrega", entrega);
//     gerente.InserirRecordset("tb_movimentacao", c.Colunas(), c.Valores(), empresa, false);
//     gerente.AlterarRecordset("tb_movimentacao", c.Atribuicoes(), condicao, empresa, false);

#include <rt/Currency.h>
#include <rt/Date.h>

#include <cstdint>
#include <string>
#include <string_view>

class ColunasSql {
public:
    ColunasSql& Numero(std::string_view coluna, int64_t valor);
    // 0 is written as Null (a code that refers to no row).
    ColunasSql& CodigoOuNulo(std::string_view coluna, int64_t codigo);
    ColunasSql& Valor(std::string_view coluna, const rt::Currency& valor);
    ColunasSql& Decimal(std::string_view coluna, double valor);
    ColunasSql& Texto(std::string_view coluna, std::string_view texto);
    // The zero date is written as Null.
    ColunasSql& Data(std::string_view coluna, const rt::Date& data);
    // The date with its time ('yyyy-mm-dd hh:nn:ss'); the zero date as Null.
    ColunasSql& DataHora(std::string_view coluna, const rt::Date& momento);
    ColunasSql& Logico(std::string_view coluna, bool valor);

    // "a, b, c" / "1, 'x', Null" / "a = 1, b = 'x', c = Null"
    const std::string& Colunas() const { return colunas_; }
    const std::string& Valores() const { return valores_; }
    const std::string& Atribuicoes() const { return atribuicoes_; }

private:
    ColunasSql& Acrescenta(std::string_view coluna, const std::string& literal);

    std::string colunas_;
    std::string valores_;
    std::string atribuicoes_;
};

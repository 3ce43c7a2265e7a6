#pragma once
// Bar-code layouts: a code printed by a weighing scale carries the product
// code and the net weight or the total price at fixed positions. These
// procedures read a layout and its fields from the database (tables kept
// outside this system) and take a field's value out of a decoded code.
// No trap: a failure reaches the caller.

#include <cstdint>
#include <string>
#include <vector>

namespace ModuloDeTipos {

struct TCampoCodigoBarras {
    std::string tabela;
    std::string campo;
    std::string rotulo;
};

struct TTipoCodigoBarras {
    int16_t codigo = 0;
    std::string descricao;
    std::string numero_digitos;
};

struct TConfiguracaoCodigoBarras {
    int16_t codigo = 0;
    std::string descricao;
    std::string identificadores;
    TTipoCodigoBarras TipoCodigo;
};

struct TInformacaoCodigoBarras {
    int16_t codigo = 0;
    std::string descricao;
    int16_t posicao_inicial = 0;
    int16_t posicao_final = 0;
    std::string tabela_referencia;
    std::string campo_referencia;
    std::string codigo_configuracao;
    std::string ValorLido;  // the field's digits, taken from a decoded code by the caller
    int16_t casas_decimais = 0;
    int32_t IndicadorValorTotal = 0;
};

// The catalogue of the fields a layout may use (indices 0 to 2) and the
// current layout.
std::vector<TCampoCodigoBarras>& CamposCodigoBarras();
TConfiguracaoCodigoBarras& ConfiguracaoAtual();

void CarregaCamposCodigoBarras();
// Reads the layout into the current layout; with no such layout it keeps
// what it held.
void CarregaConfiguracaoCodigoBarras(std::string& codigo);
// Replaces the caller's array with the layout's fields in description
// order, plus one empty entry at the end that no search matches.
void CarregaInformacoesCodigoBarras(int16_t& codigoConfiguracao, std::vector<TInformacaoCodigoBarras>& campos);
// The value of the field that feeds that table and column, scaled by its
// decimal places exactly and written in the regional number form; the
// default when no field feeds it or its digits are empty.
std::string ExtraiValorCodigoBarras(std::string& padrao, std::vector<TInformacaoCodigoBarras>& campos,
                                    std::string& tabela, std::string& campo);

} // namespace ModuloDeTipos

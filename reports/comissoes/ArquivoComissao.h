#pragma once
// The commission file for spreadsheets: the sales and returns of a period,
// one line each with the commission of its participants, named
// "Relatorio Comissao de <ddmmyyyy> até <ddmmyyyy>.csv" in the reports
// folder (an earlier file of the period is replaced).
//
// Each line: 18 fields of the sale, then one triple (code; name;
// commission) per participant, padded with empty triples up to three (more
// participants are all written). The CNPJ/CPF is always in quotes; the
// average price of a line of quantity 0 is 0 and the file goes on.

#include <reports/cArquivoCSV.h>

#include <rt/Date.h>

#include <string>

class LinhasRelatorio;
class dtoRelComissaoParticipante;
class dtoRelVendasComPartArquivo;

namespace arquivo_comissao {

// "Data;Nota Fiscal;...;Comissao_3;", exactly as the spreadsheets expect it.
extern const char* const kCabecalho;

std::string NomeArquivo(rt::Date inicio, rt::Date fim);
cLinhaCSV Linha(const dtoRelVendasComPartArquivo& linha);
// Writes the lines of linhas (dtoRelVendasComPartArquivo) as they come, for
// the request's period; a line that cannot be read raises, and no file is
// left (an earlier one of the name is kept).
cArquivoCSV::Gravado Grava(const dtoRelComissaoParticipante& pedido, LinhasRelatorio& linhas);
// The same with the request's Itens.
cArquivoCSV::Gravado Grava(const dtoRelComissaoParticipante& pedido);

} // namespace arquivo_comissao

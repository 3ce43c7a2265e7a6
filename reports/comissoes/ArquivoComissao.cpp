/*
 * Writes the commission report as a semicolon-separated file, one line per sale or return. Grava
 * names the file after the period, writes the heading and then pulls rows one at a time from a
 * LinhasRelatorio, turning each into text through Linha. The heading and Linha hold the column
 * order separately, so a column added or moved in one must change in the other.
 */
#include <reports/comissoes/ArquivoComissao.h>

#include <domain/comissao/cDPComissaoParticipante.h>
#include <domain/comissao/cDPMovimentoComissaoParticipante.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>

#include <rt/Format.h>

namespace arquivo_comissao {

namespace {

constexpr int kParticipantesNoCabecalho = 3;

std::string SemBarras(rt::Date d) {
    return rt::Format(rt::Variant(d), "ddmmyyyy");
}

} // namespace

// Eighteen columns of the movement come first, then three for each of kParticipantesNoCabecalho
// participants; a change to that constant needs a change here.
const char* const kCabecalho =
    "Data;Nota Fiscal;Vendedor;Grupo;Código Produto;Descrição Produto;Quantidade;Unidade;Vlr Unitário;"
    "Valor total;Preço Médio;Código Cliente; Nome Cliente;CNPJ/CPF;Município;Uf;País;Tipo Movimento;"
    "CodFuncComissao_1;NomeFuncComissao_1;Comissao_1;CodFuncComissao_2;NomeFuncComissao_2;Comissao_2;"
    "CodFuncComissao_3;NomeFuncComissao_3;Comissao_3;";

std::string NomeArquivo(rt::Date inicio, rt::Date fim) {
    return "Relatorio Comissao de " + SemBarras(inicio) + " até " + SemBarras(fim) + ".csv";
}

cLinhaCSV Linha(const dtoRelVendasComPartArquivo& r) {
    cLinhaCSV l;
    l.Texto(rt::Format(rt::Variant(r.Data), "dd/mm/yyyy"))
        .Texto(r.NumeroNF)
        .Texto(r.Vendedor)
        .Texto(r.GrupoProduto)
        .Texto(r.CodigoProduto)
        .Texto(r.DescricaoProduto)
        .Numero(r.Quantidade)
        .Texto(r.Unidade)
        .Numero(r.ValorUnitario)
        .Numero(r.ValorTotal)
        // A quantity of 0 has no average price.
        .Numero(r.Quantidade != 0 ? r.ValorTotal / r.Quantidade : 0.0)
        .Inteiro(r.CodigoCliente)
        .Texto(r.Cliente)
        .EntreAspas(r.CNPJ)
        .Texto(r.Municipio)
        .Texto(r.UF)
        .Texto(r.Pais)
        .Texto(r.VendaDevolucao == "V" ? "Venda" : "Devolução");
    int escritos = 0;
    for (const rt::Variant& v : *r.colComissoes()) {
        auto c = v.IsObject() ? v.AsObject<cDPMovimentoComissaoParticipante>() : nullptr;
        // Elements of another type are skipped without being counted, so they leave no gap between
        // participants.
        if (!c) continue;
        l.Inteiro(c->Participante()->Identificador)
            .Texto(c->Participante()->NomeParticipante)
            .Numero(rt::Round(c->ValorComissaoParticipante.ToDouble(), 4));
        ++escritos;
    }
    // Fills the participant columns left over: with one participant written, two groups of three
    // empty fields follow.
    for (; escritos < kParticipantesNoCabecalho; ++escritos) l.Texto("").Texto("").Texto("");
    return l;
}

cArquivoCSV::Gravado Grava(const dtoRelComissaoParticipante& pedido, LinhasRelatorio& linhas) {
    return cArquivoCSV::Grava(NomeArquivo(pedido.DataInicio, pedido.DataFinal), [&](cArquivoCSV& arquivo) {
        arquivo.Escreve(kCabecalho);
        // An Empty variant ends the reading. A value that isn't a row of the expected type is
        // passed over and the loop goes on.
        for (rt::Variant v = linhas.Proxima(); !v.IsEmpty(); v = linhas.Proxima()) {
            auto linha = v.IsObject() ? v.AsObject<dtoRelVendasComPartArquivo>() : nullptr;
            if (linha) arquivo.Escreve(Linha(*linha));
        }
    });
}

cArquivoCSV::Gravado Grava(const dtoRelComissaoParticipante& pedido) {
    // Feeds the request's own items through the same writer, so both overloads give the same
    // layout.
    LinhasDaColecao linhas(pedido.Itens(), true);
    return Grava(pedido, linhas);
}

} // namespace arquivo_comissao

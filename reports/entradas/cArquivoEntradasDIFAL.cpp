/*
 * Exports supplier groups to a CSV file, one row per invoice entry under a fixed title row. Grava
 * builds the file name from the two dates and passes cArquivoCSV::Grava a function that writes the
 * titles and then walks groups and entries in collection order. The group itself gets no row or
 * subtotal; supplier data is repeated on each row from the entry.
 */
#include <reports/entradas/cArquivoEntradasDIFAL.h>

#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPNotaEntradaDIFAL.h>

#include <rt/Error.h>
#include <rt/Strings.h>

namespace {

// The order of the calls is the order of the columns, 34 in all, and must match Cabecalho title by
// title. CFOP is written twice, as columns 7 and 16, because the titles name it twice.
cLinhaCSV LinhaDIFAL(const cDPNotaEntradaDIFAL& n) {
    cLinhaCSV l;
    l.Texto(n.Empresa).Inteiro(n.Sequencia).Inteiro(n.Numero).Texto(n.DataEmissao).Texto(n.DataEntrada);
    l.Numero(n.ValorOperacao).Inteiro(n.CFOP).Inteiro(n.CodFornecedor).Texto(n.Fornecedor).Texto(n.CNPJ).Texto(n.UF);
    l.Texto(n.CodigoProduto).Texto(n.NomeProduto).Inteiro(n.CodigoFaturamento).Texto(n.NomeFaturamento);
    l.Inteiro(n.CFOP).Texto(n.NCM).Texto(n.CST).Texto(n.CSTIPI).Texto(n.CSTPIS).Texto(n.Quantidade);
    l.Numero(n.BasePis).Numero(n.ValorPis).Numero(n.BaseCofins).Numero(n.ValorCofins);
    l.Numero(n.BaseSubstituicao).Numero(n.ValorSubstituicao).Numero(n.BaseICMS).Numero(n.AliqICMSOri);
    l.Numero(n.ValorICMS).Numero(n.BaseIpi).Numero(n.ValorIPI).Numero(n.Outras).Texto(n.ChaveAcesso);
    return l;
}

}  // namespace

const std::string& cArquivoEntradasDIFAL::Cabecalho() {
    // Built on the first call and kept, so the returned reference stays valid. The spaces around
    // some titles are part of the text written.
    static const std::string cabecalho =
        std::string(
            "Empresa;Sequência;Nota Fiscal;Data de Emissão;Data de Entrada;Valor Total;CFOP;Codigo;"
            "Fornecedor;CNPJ;UF;Código;Produto; ") +
        "Codigo;Forma de Faturamento;CFOP;NCM;CST; CST IPI; CST PIS; Quantidade; Base PIS; Valor PIS; Base COFINS; "
        "Valor COFINS; " +
        "Base Substr; Valor Substr; Base ICMS; Alíquota; Valor ICMS; Base IPI; Valor IPI; Outras Despesas; Chave de "
        "Acesso ";
    return cabecalho;
}

std::string cArquivoEntradasDIFAL::NomeArquivo(std::string_view dataInicial, std::string_view dataFinal) {
    // Slashes cannot stand in a file name, so 01/03/2024 becomes 01032024; a date without slashes
    // passes unchanged.
    return "Relatorio Entradas DIFAL de " + rt::Replace(dataInicial, "/", "") + " até " +
           rt::Replace(dataFinal, "/", "") + ".csv";
}

cArquivoCSV::Gravado cArquivoEntradasDIFAL::Grava(std::string_view dataInicial, std::string_view dataFinal,
                                                  const rt::Collection& grupos) {
    return cArquivoCSV::Grava(NomeArquivo(dataInicial, dataFinal), [&](cArquivoCSV& arquivo) {
        arquivo.Escreve(Cabecalho());
        // Collections count from 1, so the last index is Count() itself. With no groups, only the
        // title row is written.
        for (int32_t g = 1; g <= grupos.Count(); ++g) {
            auto grupo = grupos.Item(g).AsObject<cDPAgrupadorEntradasDIFAL>();
            // An object of another type stops the export with an error, after the titles and
            // earlier rows have already been passed to the file.
            if (!grupo) rt::Raise(rt::errnum::TypeMismatch);
            // A group without a collection is skipped just as an empty one adds no rows, and is
            // not an error.
            if (!grupo->Itens) continue;
            for (int32_t i = 1; i <= grupo->Itens->Count(); ++i) {
                auto nota = grupo->Itens->Item(i).AsObject<cDPNotaEntradaDIFAL>();
                if (!nota) rt::Raise(rt::errnum::TypeMismatch);
                arquivo.Escreve(LinhaDIFAL(*nota));
            }
        }
    });
}

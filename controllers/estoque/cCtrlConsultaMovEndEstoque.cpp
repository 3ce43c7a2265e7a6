/*
 * Reads the stock-address movements of a period and prints them. ObterMovimentacoes passes the
 * filters to the report mapper; Imprimir builds a header from the company data and sends it to the
 * report display with rows the caller supplies. Printing does not query the movements again, so
 * the period texts must match the filters those rows were read with.
 */
#include <controllers/estoque/cCtrlConsultaMovEndEstoque.h>

#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdRelatorios.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIDisplayRelatorios.h>
#include <domain/interfaces/cIMapRelatoriosEnderecoEstoque.h>
#include <domain/interfaces/cIUtilitariosCadastros.h>
#include <domain/relatorios/cDPRelatorio.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlConsultaMovEndEstoque, "Mirtox.cCtrlConsultaMovEndEstoque");

std::shared_ptr<rt::Collection> cCtrlConsultaMovEndEstoque::ObterMovimentacoes(
    std::shared_ptr<cDPFiltrosEnderecoEstoque>& DPFiltros) {
    return ProtegeChamada(Origem("ObterMovimentacoes"), std::shared_ptr<rt::Collection>(),
                          [&]() -> std::shared_ptr<rt::Collection> {
                              auto mapa = cCrdRelatorios().CrieMapRelatoriosEnderecoEstoque();
                              // Null, not an empty collection, is the answer without a mapper or
                              // after a failure.
                              return mapa ? mapa->ObterMovimentacoesAnalitico(DPFiltros) : nullptr;
                          });
}

void cCtrlConsultaMovEndEstoque::Imprimir(std::string& strDataInicial, std::string& strDataFinal,
                                          std::shared_ptr<rt::Collection>& colRegistros) {
    ProtegeChamada(Origem("Imprimir"), [&] {
        auto utilitarios = cCrdCadastros().CrieUtilitariosCadastros();
        auto empresa = utilitarios ? utilitarios->CarregaDominioProblemaEmpresa() : nullptr;
        auto cabecalho = std::make_shared<cDPRelatorio>();
        // Company data is optional: without it the name and version stay at their defaults and the
        // report is still printed.
        if (empresa) {
            cabecalho->Empresa = empresa->Nome;
            cabecalho->Versao = empresa->Versao;
        }
        // The texts are joined as they come, without parsing: "01/03" and "31/03" give "01/03 até
        // 31/03".
        cabecalho->Periodo = strDataInicial + " até " + strDataFinal;
        cabecalho->Relatorio = "Movimentações de Endereço de Estoque";
        if (auto display = cCrdRelatorios().CrieDisplayRelatorio())
            display->ImprimirMovimentacoesEnderecoEstoque(cabecalho, colRegistros);
    });
}

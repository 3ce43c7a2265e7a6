#pragma once
// Filter of the financial reports and of the financial lookups.

#include <string>

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <domain/Propriedades.h>

class cDPConsultasFinanceiro : public rt::Object {
public:
    // Out of line: inline, its members' construction and destruction were
    // compiled again in every unit that makes or drops one.
    cDPConsultasFinanceiro();
    ~cDPConsultasFinanceiro() override;

    // The codes or values chosen on the screen.
    prop::CriadoNaLeitura<rt::Collection> NotaPesquisa;
    prop::CriadoNaLeitura<rt::Collection> ObservacaoPesquisa;
    prop::CriadoNaLeitura<rt::Collection> Convenio;
    prop::CriadoNaLeitura<rt::Collection> Regiao;
    prop::CriadoNaLeitura<rt::Collection> Usuario;
    prop::CriadoNaLeitura<rt::Collection> Portador;
    prop::CriadoNaLeitura<rt::Collection> Cidade;
    prop::CriadoNaLeitura<rt::Collection> Documento;
    prop::CriadoNaLeitura<rt::Collection> Vendedor;
    prop::CriadoNaLeitura<rt::Collection> Funcionario;
    prop::CriadoNaLeitura<rt::Collection> Clientes;
    prop::CriadoNaLeitura<rt::Collection> Fornecedores;
    prop::CriadoNaLeitura<rt::Collection> Transportadoras;
    prop::CriadoNaLeitura<rt::Collection> CentroCusto;
    prop::CriadoNaLeitura<rt::Collection> ContaContabil;
    prop::CriadoNaLeitura<rt::Collection> Valores;

    std::string RelacaoPontoLocacao;  // location points chosen
    std::string Final;  // end of the period
    std::string Inicial;  // start of the period
    std::string Periodo;  // the date the period applies to: "Emissão", "Entrada", "Vencimento", ...
    std::string Status;  // "Pendentes" or "Baixados"
    std::string tipo;  // the grouping: "Geral", "Cliente", "Fornecedor", ...
    std::string Visualizacao;  // "Sintético" or "Analítico"
    std::string Criterio;  // lookup criterion
    std::string Campo;  // lookup field
    std::string Filtro;
    bool TipoString = false;  // the lookup value is text
    eConsultaCadastro Consulta{};
    bool Receber = false;  // receivables, else payables
    bool AgruparEmpresa = false;  // group by store

    bool ApenasDevolucao = false;
    bool PesquisaNormal = false;
    bool TodasOpcao = false;
    bool ApenasCredito = false;
    bool ApenasDescontados = false;
    bool ApenasVendas = false;
    bool ApenasLiqTitulos = false;
    bool ComDescontado = false;
    bool ComCredito = false;
    bool ComEndereco = false;
    bool ComLiquidada = false;
    bool ComPrevInativa = false;
    bool Observacao = false;
    bool BaixaDevolucao = false;
    bool DadosPagamento = false;
    bool ApenasFornecedores = false;
    bool ApenasTransportadoras = false;
    bool ApenasFuncionarios = false;
    bool ApenasRecebiveis = false;
    bool JuntarDataProrrogado = false;
    prop::CriadoNaLeitura<rt::Collection> GrupoProduto;  // product groups chosen
};

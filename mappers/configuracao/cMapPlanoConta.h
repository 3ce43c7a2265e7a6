#pragma once
// The chart of accounts (plano_conta): the account lookup, one account with
// its cost-centre split, the default accounts the parameters row names, the
// settlement-account check, and new accounts (one with its check digit on
// request, one per employee under the employees' group account).

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapPlanoContas.h>

#include <core/Enumeracoes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class cDPCentroCusto;
class cDPContaContabil;
class cDPContasPadrao;

class cMapPlanoConta : public cMapeador, public cIMapPlanoContas {
public:
    cMapPlanoConta();

    // From the logged company's parameters row. With bolContasReceber the
    // receivables accounts fill lngPKCodigo,
    // strPKContaJuros and strPKContaDesconto; otherwise the payables ones
    // (lngPKCodigo left alone). Then the credit account. False after the
    // message of the first account not set.
    bool VerificaContasContabilFinanceiro(bool& bolContasReceber, int32_t& lngPKCodigo, std::string& strPKContaJuros,
                                          std::string& strPKContaDesconto, int32_t& lngIDContaCredito) override;
    // Over PC, cDPPlanoConta keyed by reduced code.
    bool ObtemDadosPlanoContas(std::shared_ptr<dtoTelasConsulta>& dtoTelaCons) override;
    int32_t BuscaQuantPlanoConta() override;
    void PreencheComboPesquisaPlanoConta(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                         std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) override;
    // An empty Digito becomes the check digit of NumeroConta.
    bool InserirContaContabil(std::shared_ptr<cDPContaContabil>& cDPConta, int16_t& intEmpresa) override;
    // By reduced code when lngReduzida is given and not 0 (the logged
    // company's account, else one stored without a company), otherwise by
    // number.
    std::shared_ptr<cDPContaContabil> ObterContaContabil(std::string& strConta,
                                                         RefOpcional<int32_t> lngReduzida = {}) override;
    std::shared_ptr<cDPCentroCusto> ObterCentroCusto(int32_t& lngConta) override;
    // The accounts the logged company's parameters row names.
    std::shared_ptr<cDPContasPadrao> ObterContasPadrao() override;
    std::shared_ptr<cDPContaContabil> ObterContaPadraoCadastroPessoa(eTipoDefinicaoPessoa& eTipoDefPessoa) override;
    // The number of the account created, empty when none was.
    std::string ObterContaContabilFuncionario(std::string& strFuncionario, int16_t& intEmpresa) override;

    // A person's own account under the group account that intEmpresa's
    // parameters column colunaGrupo names (conta_contabil_funcionario,
    // conta_contabil_fornecedor, conta_contabil_cliente): the next number of
    // full length under the group, the next reduced code, the group's nature
    // and kind, strDescricao as its name. The number of the account created;
    // empty when there is no parameters row or group account, or the insert
    // failed (also after one retry when another workstation took the same
    // numbers in between), or the group is full (a box names it). The
    // reduced code is the company's next. Raises on a failed query: the
    // caller traps it under its own origin.
    std::string CrieContaNoGrupo(std::string_view colunaGrupo, const std::string& strDescricao, int16_t intEmpresa);

    // The company's accounts and those stored without a company (a chart
    // every company shares), on coluna, the chart's empresa column: reduced
    // codes repeat from one company to the next.
    static std::shared_ptr<cCondicao> ContasDaEmpresa(std::string_view coluna, int32_t empresa);

    // The check digit of an account number: its first eight digits (the
    // number zero-padded to eight) weighted 9 to 2; 11 - (sum mod 11), 10
    // giving 0 and 11 giving 1.
    static std::string CalculaDigitoConta(std::string_view strConta);
    // The digits of a number plus one, in decimal text of any length.
    static std::string SomaUm(std::string_view strNumero);
    // The next account number under a group: the group, zeros and "1" when
    // the highest account under it is not of full length; that highest + 1
    // otherwise.
    static std::string ProximaContaDoGrupo(std::string_view strGrupo, std::string_view strMaior, size_t tamanho);

private:
    // By reduced code when lngReduzida is not 0 (the logged company's),
    // otherwise by number.
    std::shared_ptr<cDPContaContabil> LeConta(const std::string& strConta, int32_t lngReduzida);
    // The condition of the logged company's parameters row: each company
    // names the default and settlement accounts of its own chart.
    std::string ParametrosDaEmpresa(std::string_view coluna = "fk_empresa");
    // The highest reduced code of the company's accounts, 0 for none: each
    // company numbers its own. A failed read raises.
    int32_t MaiorReduzidaDaEmpresa(int32_t empresa);
    std::shared_ptr<rt::Collection> ObterEsquemaCentrosCusto(const std::string& strConta);
};

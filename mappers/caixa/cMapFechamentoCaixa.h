#pragma once
// The reconciled closing of a register opening (abertura_caixa) and its
// reversal, with the reads the closing screen reconciles first.
//
// A closing moves each counted species out of the register's daily cash
// into the general cash of the bearer chosen for it, stores the figures per
// species, posts one journal entry per transfer, records the drawer left in
// the register, optionally carries it into the register's next opening,
// closes the opening and writes its audit row. Everything, the withdrawals
// and credits the entities write included, runs in one transaction on the
// shared connection: a closing that fails leaves no row of its own behind.
// The closing data row of each species keeps the keys of the withdrawal,
// the credit and the journal entry it made; the reversal removes exactly
// those, and refuses whole when it finds fewer than the closing made.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapFechamentoCaixa.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cDPContaContabil;
class cDPEmpresas;
class cDPFechamentoCaixaConciliado;

class cMapFechamentoCaixa : public cMapeador, public cIMapFechamentoCaixa {
public:
    cMapFechamentoCaixa();

    std::shared_ptr<rt::Collection> ObterCaixasDia(std::string& strData) override;
    std::shared_ptr<rt::Collection> ObterUsuariosCaixa(std::string& strData, int32_t& lngCaixa) override;
    std::shared_ptr<rt::Collection> ObterAberturasUsuario(std::string& strData, int32_t& lngCaixa,
                                                          int32_t& lngUsuario) override;
    std::string ObterNomeUsuario(int32_t& lngUsuario) override;
    std::shared_ptr<cDPCaixa> ObterCaixa(std::string& strData, int32_t& lngCaixa, int32_t& lngUsuario,
                                         std::string& strAbertura) override;
    std::shared_ptr<rt::Collection> ObterMovimentacoesCaixa(std::shared_ptr<cDPCaixa>& DPCaixa) override;
    std::shared_ptr<cDPRetorno> RealizarFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                        std::shared_ptr<rt::Collection>& colTransferencias,
                                                        std::string& strNomeUsuario,
                                                        bool& bolAtualizarProximoCaixa) override;
    std::shared_ptr<cDPRetorno> ExcluirFechamentoCaixa(std::shared_ptr<cDPCaixa>& DPCaixa,
                                                       std::shared_ptr<rt::Collection>& colTransferencias,
                                                       std::string& strNomeUsuario) override;

    // Not on the interface: the opening's debits in that account, as
    // cMovimentoCaixa objects used as holders, keyed "1", "2", ...
    std::shared_ptr<rt::Collection> ObterLancamentosTransferenciaCaixa(int32_t lngCaixa,
                                                                       std::shared_ptr<cDPContaContabil>& DPConta);

    // The species' description of the closing screen.
    static std::string ObterDescricaoEspecie(int32_t especie);

private:
    std::shared_ptr<cDPContaContabil> ObterContaCaixaDiario();
    std::shared_ptr<cDPContaContabil> ObterContaCaixaGeral(int32_t portador);
    bool RetirarTransferenciaCaixaDiario(const cDPCaixa& caixa, cDPFechamentoCaixaConciliado& t,
                                         const std::shared_ptr<cDPContaContabil>& conta);
    bool InserirDadosFechamentoCaixa(const cDPFechamentoCaixaConciliado& t);
    bool InserirTransferenciaCaixaGeral(const cDPCaixa& caixa, cDPFechamentoCaixaConciliado& t,
                                        const cDPEmpresas& empresa);
    bool InserirMovimentoContabil(const cDPCaixa& caixa, const cDPFechamentoCaixaConciliado& t);
    bool LancarGaveta(const cDPCaixa& caixa, const std::string& hora);
    bool AtualizarProximoCaixa(const cDPCaixa& caixa);
    bool FecharAberturaCaixa(const cDPCaixa& caixa, const std::string& hora);
    // The opening, locked, is still open (not closed from another
    // workstation since it was loaded).
    bool AindaAberta(const cDPCaixa& caixa);
    // Whether the opening's movements still come to the figures the screen
    // read (mudaram false when they were not read).
    bool MovimentosComoLidos(const cDPCaixa& caixa, bool& mudaram);
    bool InserirLogSenhas(const std::string& historico, const std::string& tela, const std::string& nomeUsuario);

    // The rows one species of a closing made.
    struct LancamentosDaEspecie;
    // The reversal's steps: the rows each species of the closing made,
    // found and locked first (false with recusa set when the undo is
    // refused), then removed by their keys.
    bool LocalizarLancamentos(const cDPCaixa& caixa, const std::shared_ptr<rt::Collection>& colTransferencias,
                              std::vector<LancamentosDaEspecie>& especies, std::string& recusa);
    bool ExcluirMovimentoContabil(const LancamentosDaEspecie& e);
    bool RemoverTransferenciasCaixas(const cDPCaixa& caixa, const LancamentosDaEspecie& e);
    bool RemoverTransferenciasCaixaGeral(const LancamentosDaEspecie& e);
    bool RemoverGaveta(const cDPCaixa& caixa);
    bool ExcluirDadosFechamentoCaixa(const cDPCaixa& caixa);
    bool ReabrirAberturaCaixa(const cDPCaixa& caixa);

    // Whether the store posts the closings: false only when the parameters
    // row exists and says no.
    bool ControlaContabil();
    // The caixa_fechado of the opening's movements, when it has some.
    bool MarcaMovimentos(const cDPCaixa& caixa, const char* situacao);
    std::shared_ptr<cDPEmpresas> EmpresaLogadaDados();
    std::string CondicaoAbertura(const std::string& strData, int32_t caixa);
    // The first column of every row of a query, as text.
    std::vector<std::string> Chaves(const std::string& sql);
    // Every row's column as text into a collection keyed from primeira.
    std::shared_ptr<rt::Collection> Textos(const std::string& sql, const char* coluna, int32_t primeira);

    template <class Passo>
    bool Etapa(const char* nome, Passo&& passo) {
        return Protege(nome, false, std::forward<Passo>(passo));
    }
};

#pragma once
// The transfer of receivables, with the money they stand for, from one
// bearer to another: per run of titles of one cash species it debits the
// origin's general cash and credits the destination's, posts the journal
// entry, records the transfer with its titles, moves every title to the
// destination and, when asked, settles them. Every title must still be the
// origin's with the balance it was picked with. The whole transfer, the audit
// rows of the settled titles included, is one transaction on the
// connection of the business-rule entities; the lookup runs on the shared
// connection.
//
// The entities' connection object is made by the first transfer and lives
// as long as the mapper; releasing it leaves the connection open for the
// host and every other holder.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapTransEspecieCaixa.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class cConexao;
class cDPContaContabil;
class cDPContasReceberTransferir;
class cDPEmpresas;
class cDPSaldoCaixa;

class cMapTransEspecieCaixa : public cMapeador, public cIMapTransEspecieCaixa {
public:
    cMapTransEspecieCaixa();
    ~cMapTransEspecieCaixa() override;

    std::shared_ptr<rt::Collection> ConsultarContasReceber(
        std::shared_ptr<cDPConsultaReceberPortador>& cDPConsulta) override;
    std::shared_ptr<cDPRetorno> TransferirEspecies(std::shared_ptr<rt::Collection>& colTitulos,
                                                   std::shared_ptr<cDPPortador>& cDPPortadorOrigem,
                                                   std::shared_ptr<cDPPortador>& cDPPortadorDestino,
                                                   int16_t& intEspecie, bool& bolBaixarTitulos) override;

    // The species of a document kind; 0 for a kind that is none.
    static int16_t ObterEspecie(int32_t tipo);

private:
    std::shared_ptr<rt::Collection> ObterValoresPorEspecie(const std::shared_ptr<rt::Collection>& titulos);
    std::shared_ptr<cDPContaContabil> ObterContaCaixaGeral(int32_t portador);
    bool RetirarTransferenciaCaixa(const cDPSaldoCaixa& grupo, const cDPPortador& origem, const cDPPortador& destino,
                                   const cDPEmpresas& empresa);
    bool InserirTransferenciaCaixa(const cDPSaldoCaixa& grupo, const cDPPortador& origem,
                                   const cDPPortador& destino, const cDPEmpresas& empresa, int16_t especie);
    bool InserirMovimentacaoContabil(const rt::Date& data, int32_t empresa, double total, const cDPPortador& origem,
                                     const cDPPortador& destino);
    bool InserirDadosTranferenciaPortadores(const cDPSaldoCaixa& grupo);
    // The picked title, locked, is still the origin's with the balance the
    // picker read; otherwise the refusal naming it.
    std::optional<std::string> TituloMudadoDesdeAEscolha(const cDPContasReceberTransferir& titulo,
                                                         const cDPPortador& origem);
    bool AtualizarPortadoresTitulos(const std::shared_ptr<rt::Collection>& titulos, const cDPPortador& destino,
                                    bool baixar);
    bool InserirLogSenhas(const cDPPortador& origem, const cDPPortador& destino);
    // The insert of a header row on the entities' connection, with its
    // replication row, in one unit; the key the database gave it.
    std::optional<int64_t> InsereCabecalho(const std::string& tabela, const std::string& colunas,
                                           const std::string& valores, const std::string& chave, int32_t empresa);
    // An audit row on the entities' connection, inside the transfer.
    bool Audita(const std::string& historico, const std::string& tela, const std::string& observacao);
    cConexao& Conexao();

    std::shared_ptr<cConexao> conexao_;
    int32_t numeroMovimento_ = 0;
    int32_t numeroDebito_ = 0;
    int32_t numeroCredito_ = 0;
};

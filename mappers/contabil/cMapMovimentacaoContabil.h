#pragma once
// The accounting journal: an entry's header (tb_movimento_contabil), its
// link to the movement it came from (tb_movimento_fiscal_movimento_contabil,
// none for a manual entry), its debit and credit lines
// (tb_movimento_conta_contabil) and each line's cost-centre shares
// (tb_movimento_centro_custo). Keys are given by the database and come back
// from the insert itself, on the mapper's connection.
//
// The mapper never begins a transaction: its caller does, commits after a
// save that succeeded, and treats it as ended after one that failed (the
// mapper has rolled it back). DefinirConexaoAtiva puts the mapper on the
// caller's connection (the business-rule entities' one) for the rest of its
// life; that connection stays the caller's and is never closed here.

#include <mappers/frame/cMapeador.h>

#include <domain/interfaces/cIMapMovimentacaoContabil.h>

#include <core/Enumeracoes.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class cDPMovimentoContabil;
class cDPMovimentoContabilItem;

class cMapMovimentacaoContabil : public cMapeador, public cIMapMovimentacaoContabil {
public:
    cMapMovimentacaoContabil();

    std::shared_ptr<cDPRetorno> InserirMovimentacaoContabil(std::shared_ptr<cDPMovimentoContabil>& cDPMovimentacao,
                                                            int16_t& intEmpresa) override;
    std::shared_ptr<cDPRetorno> AlterarMovimentacaoContabil(std::shared_ptr<cDPMovimentoContabil>& cDPMovimentacao,
                                                            int16_t& intEmpresa) override;
    std::shared_ptr<cDPRetorno> ExcluirMovimentacaoContabil(int32_t& lngCodigo, ETipoMovimento& enumTipo,
                                                            int16_t& intEmpresa) override;
    std::shared_ptr<cDPMovimentoContabil> ObterMovimentacaoContabil(int32_t& lngCodigo, ETipoMovimento& enumTipo,
                                                                    int16_t& intEmpresa) override;
    void DefinirConexaoAtiva(std::shared_ptr<ado::Connection>& cConexao) override;
    // The logged store's switch.
    bool VerificarUtilizacaoContabil() override;
    // The switch of the store named (the one whose movement is posted).
    bool UtilizaContabil(int32_t empresa);

    // The link code and origin column of a kind ("CG", identificador_caixa_geral);
    // nothing for a kind without a link form.
    struct FormaLigacao {
        const char* codigo;
        const char* coluna;
    };
    static std::optional<FormaLigacao> Ligacao(ETipoMovimento tipo);
    static ETipoMovimento ObterIndiceTipoMovimento(const std::string& codigo);

private:
    std::shared_ptr<cDPRetorno> InserirCabecalhoMovimentacao(cDPMovimentoContabil& mov, int16_t empresa);
    std::shared_ptr<cDPRetorno> InserirItensMovimentacao(cDPMovimentoContabil& mov, int16_t empresa);
    bool InserirMovimentacoesCC(const cDPMovimentoContabilItem& item, int64_t chaveItem, int16_t empresa);
    std::shared_ptr<rt::Collection> ObterItensMovimentacaoContabil(int32_t cabecalho);
    std::shared_ptr<rt::Collection> ObterMovimentacoesCC(int32_t item);
    // The store's entry found by origin (the other stores number their
    // movements the same), or nothing for a kind without a link form
    // (raises: the caller reports it).
    std::shared_ptr<cDPMovimentoContabil> LeMovimentacao(int32_t codigo, ETipoMovimento tipo, int16_t empresa);
    // Rolls back the transaction open on the mapper's connection, if any.
    void DesfazTransacao();
};

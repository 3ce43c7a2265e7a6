#pragma once
// The commission movements of the sale items: the participants' shares of
// an item's commission (from a differentiated commission's definition, or
// from the sale being returned), the save of a commission with its shares,
// the deletes, the readers of the maintenance screen and the reports, and
// the choice of a participant or a participant group by code or lookup.
// A new mapper is made for every call.
//
//     cCtrlMovimentoComissao ctrl;
//     mov->ColecaoComissaoParticipante(ctrl.GerarMovimentoComissaoDosParticipantes(mov, idComDif));
//     auto r = ctrl.SalvarMovimentoComissaoCompleto(mov);   // r->Mensagem says why when it failed

#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Collection.h>
#include <rt/Currency.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <vector>

class cDPComissaoGrupoParticipante;
class cDPMovimentoComissao;
class cDPRetorno;
class cDPRetornoConsulta;
class dtoRelComissaoParticipante;

class cCtrlMovimentoComissao : public rt::Object {
public:
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissao(std::shared_ptr<cDPMovimentoComissao>& DPMovCom);
    // Refused, with nothing written, when the movement has no participant
    // group. The shares are saved after the movement, under its key; shares
    // that fail leave the movement written and answer their failure.
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissaoCompleto(std::shared_ptr<cDPMovimentoComissao>& DPMovCom);
    std::shared_ptr<cDPRetorno> SalvarMovimentoComissaoParticipante(std::shared_ptr<rt::Collection>& Colecao,
                                                                    int32_t& lngIdMovCom);
    // cDPMovimentoComissaoParticipante under "1", "2", ...; each value the
    // commission times the percentage, kept to four decimals. Nothing (not a
    // partial collection) when a share cannot be computed.
    std::shared_ptr<rt::Collection> GerarMovimentoComissaoDosParticipantes(
        std::shared_ptr<cDPMovimentoComissao>& DPMovCom, int32_t& lngIdComDif);
    std::shared_ptr<rt::Collection> GerarMovimentoComissaoDosParticipantesDevolucao(
        std::shared_ptr<cDPMovimentoComissao>& DPMovCom);
    // The group the seller leads, or an empty group (Identificador 0).
    std::shared_ptr<cDPComissaoGrupoParticipante> ObterCadastroComissaoGrupoParticipantePeloVendedor(
        int32_t& lngIdentificador);
    std::shared_ptr<rt::Collection> ObterCadastroComissaoDefinicao(int32_t& lngIdentificador);
    std::shared_ptr<rt::Collection> ObterDefinicaoPelaComissaoDiferenciada(int32_t& lngIdentificador);
    // The mapper's answer as it comes (nothing stays nothing).
    std::shared_ptr<rt::Collection> ObterMovimentoComissaoVendas(std::shared_ptr<rt::Collection>& colFiltros);
    std::shared_ptr<cDPMovimentoComissao> ObterDPMovimentoComissaoVendas(int32_t& lngIdVenda);
    std::shared_ptr<cDPRetorno> ExcluirMovimentoComissaoParticipante(int32_t& lngIdMovComPart);
    std::shared_ptr<cDPRetorno> ExcluirMovimentoComissaoPeloIdVenda(int32_t& lngIdVenda);
    // Code 0 or less: the generic lookup dialog; otherwise the registration
    // with that code. Empty when none is found or chosen.
    std::shared_ptr<cDPRetornoConsulta> ConstultarCadastroComissaoParticipante(int32_t& lngIdPart);
    std::shared_ptr<cDPRetornoConsulta> ConstultarCadastroComissaoGrupoParticipante(int32_t& lngIdGrupoPart);
    std::shared_ptr<rt::Collection> ObterColecaoRelatorioComissaoParticipante(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio);
    // The report's lines as they stream from the mapper's cursor, counted
    // and their first block read; nothing when they could not be read (the
    // mapper told why).
    std::shared_ptr<LinhasRelatorio> ObterLinhasRelatorioComissaoParticipante(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio);
    // The sales without commission, and the file's lines, the same way.
    std::shared_ptr<LinhasRelatorio> ObterLinhasVendasNaoComissionadas(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio);
    std::shared_ptr<LinhasRelatorio> ObterLinhasDadosVendasComissaoArquivo(
        std::shared_ptr<dtoRelComissaoParticipante>& dtoRelatorio);
};

namespace comissao_participantes {

// The participant and the participant group chosen by code or lookup, shared
// by the movement and the registration controllers.
std::shared_ptr<cDPRetornoConsulta> EscolhaParticipante(int32_t lngIdPart);
std::shared_ptr<cDPRetornoConsulta> EscolhaGrupoParticipante(int32_t lngIdGrupoPart);

// The values of a commission's shares, in order: each the commission times
// its percentage, kept to four decimals (half to even); when the
// percentages make exactly 100 the last takes what the others left, so the
// shares add up to the commission.
std::vector<rt::Currency> ValoresDasPartes(rt::Currency comissao, const std::vector<rt::Currency>& percentuais);

}  // namespace comissao_participantes

#pragma once
// The controller of the sales-goal screens: the goal saved with its period
// and seller quotas and their items (each child under the key its parent was
// given), the quota delete after a question, the goal's totals recomputed as
// its kind asks, the goals, quotas and items read back, the measured sales,
// and the products, presentation groups, units and sellers the screens pick.
// A new mapper is made for every call.
//
//     cCtrlMetaVendas ctrl;
//     auto r = ctrl.SalvarMetaCompleta(meta);   // the first failed save, or the goal's own result

#include <core/Enumeracoes.h>

#include <rt/Collection.h>
#include <rt/Object.h>

#include <cstdint>
#include <memory>
#include <string>

class cCondicao;
class cDPMetaVendas;
class cDPMetaVendasCota;
class cDPRetorno;
class cDPRetornoConsulta;

class cCtrlMetaVendas : public rt::Object {
public:
    std::shared_ptr<cDPRetorno> SalvarMeta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas);
    // Asks first; No answers a blank refusal and deletes nothing.
    std::shared_ptr<cDPRetorno> ExcluirCota(int32_t& lngIdentificadorCota);
    // The saves are separate statements: every quota and item is tried even
    // after one failed, and the answer is the first failed save's, else the
    // goal's own (its key in CodigoRegistro).
    std::shared_ptr<cDPRetorno> SalvarMetaCompleta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas);
    // The quota's key is written into the argument before its items.
    std::shared_ptr<cDPRetorno> SalvarMetaVendaVendedor(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor,
                                                        int32_t& lngIdMeta);
    std::shared_ptr<cDPRetorno> SalvarMetaVendaPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor,
                                                       int32_t& lngIdMeta);
    // Period and seller quotas with their items; other kinds are skipped.
    // The first failed save's answer, else the last quota's; a success with
    // nothing said when there was nothing to save.
    std::shared_ptr<cDPRetorno> SalvarMetaVendaCotas(std::shared_ptr<rt::Collection>& Colecao,
                                                     int32_t& lngIdMetaVendas);
    // The first failed item's answer, else the last item's.
    std::shared_ptr<cDPRetorno> SalvarMetaVendasPeriodoItens(std::shared_ptr<rt::Collection>& Colecao,
                                                             int32_t& lngIdMetaPeriodo);
    std::shared_ptr<cDPRetorno> SalvarMetaVendasProdutos(std::shared_ptr<rt::Collection>& Colecao,
                                                         int32_t& lngIdMetaPeriodo);
    std::shared_ptr<cDPRetorno> SalvarMetaVendasVinculo(std::shared_ptr<rt::Collection>& Colecao);
    // Goal 0: chosen in the generic lookup first (the caller's variable
    // takes the key chosen).
    std::shared_ptr<cDPMetaVendas> ObterMetaVendas(int32_t& lngIdentificador);
    std::shared_ptr<cDPMetaVendas> ObterMetaVendasParaApuracao(std::shared_ptr<cDPMetaVendas>& DPMetaVendas);
    // The products with that code, limited by the condition when it is not
    // empty.
    std::shared_ptr<rt::Collection> ObterDadosCadastroProduto(std::string& strCodigo,
                                                              const std::shared_ptr<cCondicao>& condicao);
    std::shared_ptr<rt::Collection> ObterDadosCadastroProdutoPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota);
    std::shared_ptr<rt::Collection> ObterDadosCadastroGrupoApresentacaoPelaMovimentacao(
        std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota);
    std::shared_ptr<rt::Collection> ObterProdutosParaVinculo(std::string& strCodigo, std::string& strOpcao);
    std::shared_ptr<rt::Collection> ObterDadosCadastroGrupoProduto();
    std::shared_ptr<rt::Collection> ObterPeriodoGrupoApresentacao(std::shared_ptr<cDPMetaVendasCota>& DPCota);
    std::shared_ptr<rt::Collection> ObterDadosCadastroVendedor(std::string& strCodigo, eConsultaCadastro& eCadastro);
    // A number is the unit's code, anything else its abbreviation (case-blind);
    // empty opens the lookup.
    std::shared_ptr<cDPRetornoConsulta> ObterUnidade(std::string& strCodigo);
    std::shared_ptr<cDPRetornoConsulta> ObterGrupoApresentacao(std::string& strIdentificador);
    std::shared_ptr<rt::Collection> ObterMetaProdutos(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor);
    std::shared_ptr<rt::Collection> ObterMetaGrupoApresentacao(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor);
    std::shared_ptr<rt::Collection> ObterMetaPeriodoItens(std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodo,
                                                          ETipoMetaVenda& TipoMeta);
    // By presentation group for a goal of that kind, else by product.
    std::shared_ptr<cDPRetorno> CalcularTotalMeta(int32_t& lngIdMeta);
    std::shared_ptr<rt::Collection> ObterMetaVendaPeriodos(std::shared_ptr<cDPMetaVendas>& DPMetaVendas);
    std::shared_ptr<rt::Collection> ObterMetaVendaPeriodosPorItem(std::string& strIdCadastro,
                                                                  int32_t& lngIdMetaVendas);
};

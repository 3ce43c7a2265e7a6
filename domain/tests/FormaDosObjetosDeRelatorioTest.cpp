// Which child objects and collections of the document, fiscal, stock,
// report, goal, commission and production objects are created on first read,
// created by the constructor or none until set. One case reads the property
// on a fresh object, sets it to none and reads it again:
//   created on first read:  something, then a fresh something;
//   created by constructor: something, then none (a read never creates);
//   none until set:         none.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <domain/documentos/cDPAproveitamentoCredito.h>
#include <domain/comissao/dtoRelComissaoParticipante.h>
#include <domain/comissao/dtoRelVendasComPartArquivo.h>
#include <domain/documentos/cDPPedidoDados.h>
#include <domain/documentos/cDPVendaItem.h>
#include <domain/email/cDPEnvioEmail.h>
#include <domain/estoque/cDPGradeDadosDetCores.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/estoque/dtoRelBalanco.h>
#include <domain/financeiro/dtoExtratoFinanceiro.h>
#include <domain/financeiro/dtoTelaEmissaoRecibo.h>
#include <domain/fiscal/cDPAgrupadorEntradasDIFAL.h>
#include <domain/fiscal/cDPConfiguracaoDocumentoFiscal.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPParamEtiqueaZebra.h>
#include <domain/fiscal/cDPTomadorNfse.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/producao/cDPPedidoProducao.h>
#include <domain/producao/cDPProducaoItens.h>
#include <domain/relatorios/cDPAnaliseVendasNivelItem.h>
#include <domain/relatorios/cDPFiltrosVendas.h>
#include <domain/relatorios/cDPRelatorio.h>
#include <domain/relatorios/cDPResumoMovimento.h>
#include <domain/relatorios/dtoRelatorioEntrada.h>
#include <domain/relatorios/dtoTelaRelCurvaABCD.h>

namespace {

enum class FormaDoObjeto { CriadoNaLeitura, PeloConstrutor, NenhumAteDefinir };

// The two reads of a case; the first is held so that the second can never
// be a new object at the same address.
using Leituras = std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>;

struct Caso {
    const char* nome;
    FormaDoObjeto forma;
    // Reads the property of a fresh object, sets it to none, reads it again.
    std::function<Leituras()> leSetaLe;
};

// A property held as prop::CriadoNaLeitura / RefPai... (call syntax).
template <class Obj, class Prop>
std::function<Leituras()> Acessor(Prop Obj::*membro) {
    return [membro] {
        Obj objeto;
        std::shared_ptr<const void> primeira = (objeto.*membro)();
        (objeto.*membro)(nullptr);
        return Leituras{primeira, (objeto.*membro)()};
    };
}

// A property held as a plain shared_ptr (constructor-made or none until set).
template <class Obj, class T>
std::function<Leituras()> Ponteiro(std::shared_ptr<T> Obj::*membro) {
    return [membro] {
        Obj objeto;
        std::shared_ptr<const void> primeira = objeto.*membro;
        objeto.*membro = nullptr;
        return Leituras{primeira, objeto.*membro};
    };
}

class FormaDaPropriedade : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(FormaDaPropriedade, FollowsItsCreationRule) {
    const Caso& caso = GetParam();
    auto [primeira, segunda] = caso.leSetaLe();
    switch (caso.forma) {
        case FormaDoObjeto::CriadoNaLeitura:
            ASSERT_TRUE(primeira);
            ASSERT_TRUE(segunda);
            EXPECT_NE(primeira, segunda);
            break;
        case FormaDoObjeto::PeloConstrutor:
            EXPECT_TRUE(primeira);
            EXPECT_FALSE(segunda);
            break;
        case FormaDoObjeto::NenhumAteDefinir:
            EXPECT_FALSE(primeira);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaDaPropriedade,
    ::testing::Values(
        Caso{"AproveitamentoCredito_Titulos", FormaDoObjeto::PeloConstrutor,
             Ponteiro(&cDPAproveitamentoCredito::Titulos)},
        Caso{"AproveitamentoCredito_TitulosSelecionados", FormaDoObjeto::PeloConstrutor,
             Ponteiro(&cDPAproveitamentoCredito::TitulosSelecionados)},
        Caso{"AproveitamentoCredito_TituloCreditoUtilizado", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPAproveitamentoCredito::TituloCreditoUtilizado)},
        Caso{"VendaItem_DPMovimentoComissao", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPVendaItem::DPMovimentoComissao)},
        Caso{"VendaItem_ItensRastreabilidade", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPVendaItem::ItensRastreabilidade)},
        Caso{"VendaItem_AlturaLargura", FormaDoObjeto::NenhumAteDefinir, Ponteiro(&cDPVendaItem::AlturaLargura)},
        Caso{"EmissaoRecibo_colRecibos", FormaDoObjeto::CriadoNaLeitura, Acessor(&dtoTelaEmissaoRecibo::colRecibos)},
        Caso{"EmissaoRecibo_DPFinanceiro", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoTelaEmissaoRecibo::DPFinanceiro)},
        Caso{"ExtratoFinanceiro_DPParamSistema", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&dtoExtratoFinanceiro::DPParamSistema)},
        Caso{"ExtratoFinanceiro_DPEmpresa", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&dtoExtratoFinanceiro::DPEmpresa)},
        Caso{"ExtratoFinanceiro_colTitulos", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoExtratoFinanceiro::colTitulos)},
        Caso{"RelComissaoParticipante_VendasNaoComissionadas", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelComissaoParticipante::VendasNaoComissionadas)},
        Caso{"RelComissaoParticipante_Filtros", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelComissaoParticipante::Filtros)},
        Caso{"RelComissaoParticipante_Itens", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelComissaoParticipante::Itens)},
        Caso{"RelVendasComPartArquivo_colComissoes", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelVendasComPartArquivo::colComissoes)},
        Caso{"PedidoDados_Tecnico", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPPedidoDados::Tecnico)},
        Caso{"EmissaoNFSe_Itens", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Itens)},
        Caso{"EmissaoNFSe_Tomador", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Tomador)},
        Caso{"EmissaoNFSe_LocalPrestacao", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::LocalPrestacao)},
        Caso{"EmissaoNFSe_Template", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Template)},
        Caso{"EmissaoNFSe_Financeiro", FormaDoObjeto::NenhumAteDefinir, Ponteiro(&cDPEmissaoNFSe::Financeiro)},
        Caso{"EmailNFSe_Emaildestinatario", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPEmailNFSe::Emaildestinatario)},
        Caso{"TemplateNFSe_MensagensBoleto", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPTemplateNFSe::MensagensBoleto)},
        Caso{"TomadorNfse_TiposDocumentos", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPTomadorNfse::TiposDocumentos)},
        Caso{"EnvioEmail_Destinatarios", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPEnvioEmail::Destinatarios)},
        Caso{"EnvioEmail_DestinatariosOcultos", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPEnvioEmail::DestinatariosOcultos)},
        Caso{"EnvioEmail_EnderecosAnexos", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPEnvioEmail::EnderecosAnexos)},
        Caso{"ConfiguracaoDocumentoFiscal_NFCe", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPConfiguracaoDocumentoFiscal::ConfiguracaoNFCe)},
        Caso{"ConfiguracaoDocumentoFiscal_Proxy", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPConfiguracaoDocumentoFiscal::ConfiguracaoProxy)},
        Caso{"ParamEtiqueaZebra_Parametro", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPParamEtiqueaZebra::Parametro)},
        Caso{"AgrupadorEntradasDIFAL_Itens", FormaDoObjeto::PeloConstrutor,
             Ponteiro(&cDPAgrupadorEntradasDIFAL::Itens)},
        Caso{"GradeDadosDetCores_Produto", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPGradeDadosDetCores::Produto)},
        Caso{"GradeDadosDetCores_Itens", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPGradeDadosDetCores::Itens)},
        Caso{"Inventario_ItemInventario", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPInventario::ItemInventario)},
        Caso{"Inventario_ItemAltInventario", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPInventario::ItemAltInventario)},
        Caso{"Inventario_colConsertaEstoque", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPInventario::colConsertaEstoque)},
        Caso{"Inventario_FechamentoEstoque", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPInventario::FechamentoEstoque)},
        Caso{"Balanco_ItemBalanco", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPBalanco::ItemBalanco)},
        Caso{"RelBalanco_DPBalanco", FormaDoObjeto::CriadoNaLeitura, Acessor(&dtoRelBalanco::DPBalanco)},
        Caso{"RelBalanco_DPParamSistema", FormaDoObjeto::NenhumAteDefinir, Ponteiro(&dtoRelBalanco::DPParamSistema)},
        Caso{"PosicaoEstoqueItem_Lotes", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPPosicaoEstoqueItem::Lotes)},
        Caso{"PosicaoEstoqueItem_Enderecos", FormaDoObjeto::PeloConstrutor,
             Ponteiro(&cDPPosicaoEstoqueItem::Enderecos)},
        Caso{"PosicaoEstoqueItem_Rastreabilidades", FormaDoObjeto::PeloConstrutor,
             Ponteiro(&cDPPosicaoEstoqueItem::Rastreabilidades)},
        Caso{"ResumoMovimento_Itens", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPResumoMovimento::Itens)},
        Caso{"RelatorioEntrada_Filtros", FormaDoObjeto::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::Filtros)},
        Caso{"RelatorioEntrada_FiltrosDev", FormaDoObjeto::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::FiltrosDev)},
        Caso{"RelatorioEntrada_FiltrosTela", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelatorioEntrada::FiltrosTela)},
        Caso{"RelatorioEntrada_NotasFiscais", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelatorioEntrada::NotasFiscais)},
        Caso{"FiltrosVendas_Clientes", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPFiltrosVendas::Clientes)},
        Caso{"FiltrosVendas_Usuarios", FormaDoObjeto::PeloConstrutor, Ponteiro(&cDPFiltrosVendas::Usuarios)},
        Caso{"AnaliseVendasNivelItem_SubNivel", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPAnaliseVendasNivelItem::SubNivel)},
        Caso{"CurvaABCD_DPEmpresa", FormaDoObjeto::NenhumAteDefinir, Ponteiro(&dtoTelaRelCurvaABCD::DPEmpresa)},
        Caso{"CurvaABCD_DPParamSistema", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&dtoTelaRelCurvaABCD::DPParamSistema)},
        Caso{"CurvaABCD_colItensCurva", FormaDoObjeto::CriadoNaLeitura, Acessor(&dtoTelaRelCurvaABCD::colItensCurva)},
        Caso{"Relatorio_ColecaoFiltros", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPRelatorio::ColecaoFiltros)},
        Caso{"MetaVendas_ColecaoCotaVendedores", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPMetaVendas::ColecaoCotaVendedores)},
        Caso{"MetaVendas_ColecaoCotaPeriodos", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPMetaVendas::ColecaoCotaPeriodos)},
        Caso{"RelatorioMetaVendas_colFiltros", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&dtoRelatorioMetaVendas::colFiltros)},
        Caso{"RelatorioMetaVendas_DPMetaVendas", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&dtoRelatorioMetaVendas::DPMetaVendas)},
        Caso{"PedidoProducao_LotePrincipal", FormaDoObjeto::NenhumAteDefinir,
             Ponteiro(&cDPPedidoProducao::LotePrincipal)},
        Caso{"PedidoProducao_Etapas", FormaDoObjeto::CriadoNaLeitura, Acessor(&cDPPedidoProducao::Etapas)},
        Caso{"PedidoProducao_DPPedidoDados", FormaDoObjeto::CriadoNaLeitura,
             Acessor(&cDPPedidoProducao::DPPedidoDados)},
        Caso{"ProducaoItens_Lotes", FormaDoObjeto::NenhumAteDefinir, Ponteiro(&cDPProducaoItens::Lotes)}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(ConfiguracaoDocumentoFiscal, AChildReadOnAFreshConfigurationIsEmptyAndTheSameOnLaterReads) {
    cDPConfiguracaoDocumentoFiscal configuracao;
    EXPECT_EQ(configuracao.ConfiguracaoNFCe()->Numero, 0);
    auto nfce = configuracao.ConfiguracaoNFCe();
    nfce->Numero = 41;
    EXPECT_EQ(configuracao.ConfiguracaoNFCe(), nfce);
    EXPECT_EQ(configuracao.ConfiguracaoNFCe()->Numero, 41);
}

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

enum class Forma { CriadoNaLeitura, PeloConstrutor, NenhumAteDefinir };

// The two reads of a case; the first is held so that the second can never
// be a new object at the same address.
using Leituras = std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>;

struct Caso {
    const char* nome;
    Forma forma;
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
        case Forma::CriadoNaLeitura:
            ASSERT_TRUE(primeira);
            ASSERT_TRUE(segunda);
            EXPECT_NE(primeira, segunda);
            break;
        case Forma::PeloConstrutor:
            EXPECT_TRUE(primeira);
            EXPECT_FALSE(segunda);
            break;
        case Forma::NenhumAteDefinir:
            EXPECT_FALSE(primeira);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FormaDaPropriedade,
    ::testing::Values(
        Caso{"AproveitamentoCredito_Titulos", Forma::PeloConstrutor, Ponteiro(&cDPAproveitamentoCredito::Titulos)},
        Caso{"AproveitamentoCredito_TitulosSelecionados", Forma::PeloConstrutor,
             Ponteiro(&cDPAproveitamentoCredito::TitulosSelecionados)},
        Caso{"AproveitamentoCredito_TituloCreditoUtilizado", Forma::NenhumAteDefinir,
             Ponteiro(&cDPAproveitamentoCredito::TituloCreditoUtilizado)},
        Caso{"VendaItem_DPMovimentoComissao", Forma::CriadoNaLeitura, Acessor(&cDPVendaItem::DPMovimentoComissao)},
        Caso{"VendaItem_ItensRastreabilidade", Forma::CriadoNaLeitura, Acessor(&cDPVendaItem::ItensRastreabilidade)},
        Caso{"VendaItem_AlturaLargura", Forma::NenhumAteDefinir, Ponteiro(&cDPVendaItem::AlturaLargura)},
        Caso{"EmissaoRecibo_colRecibos", Forma::CriadoNaLeitura, Acessor(&dtoTelaEmissaoRecibo::colRecibos)},
        Caso{"EmissaoRecibo_DPFinanceiro", Forma::CriadoNaLeitura, Acessor(&dtoTelaEmissaoRecibo::DPFinanceiro)},
        Caso{"ExtratoFinanceiro_DPParamSistema", Forma::NenhumAteDefinir, Ponteiro(&dtoExtratoFinanceiro::DPParamSistema)},
        Caso{"ExtratoFinanceiro_DPEmpresa", Forma::NenhumAteDefinir, Ponteiro(&dtoExtratoFinanceiro::DPEmpresa)},
        Caso{"ExtratoFinanceiro_colTitulos", Forma::CriadoNaLeitura, Acessor(&dtoExtratoFinanceiro::colTitulos)},
        Caso{"RelComissaoParticipante_VendasNaoComissionadas", Forma::CriadoNaLeitura,
             Acessor(&dtoRelComissaoParticipante::VendasNaoComissionadas)},
        Caso{"RelComissaoParticipante_Filtros", Forma::CriadoNaLeitura, Acessor(&dtoRelComissaoParticipante::Filtros)},
        Caso{"RelComissaoParticipante_Itens", Forma::CriadoNaLeitura, Acessor(&dtoRelComissaoParticipante::Itens)},
        Caso{"RelVendasComPartArquivo_colComissoes", Forma::CriadoNaLeitura,
             Acessor(&dtoRelVendasComPartArquivo::colComissoes)},
        Caso{"PedidoDados_Tecnico", Forma::CriadoNaLeitura, Acessor(&cDPPedidoDados::Tecnico)},
        Caso{"EmissaoNFSe_Itens", Forma::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Itens)},
        Caso{"EmissaoNFSe_Tomador", Forma::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Tomador)},
        Caso{"EmissaoNFSe_LocalPrestacao", Forma::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::LocalPrestacao)},
        Caso{"EmissaoNFSe_Template", Forma::PeloConstrutor, Ponteiro(&cDPEmissaoNFSe::Template)},
        Caso{"EmissaoNFSe_Financeiro", Forma::NenhumAteDefinir, Ponteiro(&cDPEmissaoNFSe::Financeiro)},
        Caso{"EmailNFSe_Emaildestinatario", Forma::PeloConstrutor, Ponteiro(&cDPEmailNFSe::Emaildestinatario)},
        Caso{"TemplateNFSe_MensagensBoleto", Forma::NenhumAteDefinir, Ponteiro(&cDPTemplateNFSe::MensagensBoleto)},
        Caso{"TomadorNfse_TiposDocumentos", Forma::NenhumAteDefinir, Ponteiro(&cDPTomadorNfse::TiposDocumentos)},
        Caso{"EnvioEmail_Destinatarios", Forma::CriadoNaLeitura, Acessor(&cDPEnvioEmail::Destinatarios)},
        Caso{"EnvioEmail_DestinatariosOcultos", Forma::CriadoNaLeitura, Acessor(&cDPEnvioEmail::DestinatariosOcultos)},
        Caso{"EnvioEmail_EnderecosAnexos", Forma::CriadoNaLeitura, Acessor(&cDPEnvioEmail::EnderecosAnexos)},
        Caso{"ConfiguracaoDocumentoFiscal_NFCe", Forma::CriadoNaLeitura,
             Acessor(&cDPConfiguracaoDocumentoFiscal::ConfiguracaoNFCe)},
        Caso{"ConfiguracaoDocumentoFiscal_Proxy", Forma::CriadoNaLeitura,
             Acessor(&cDPConfiguracaoDocumentoFiscal::ConfiguracaoProxy)},
        Caso{"ParamEtiqueaZebra_Parametro", Forma::NenhumAteDefinir, Ponteiro(&cDPParamEtiqueaZebra::Parametro)},
        Caso{"AgrupadorEntradasDIFAL_Itens", Forma::PeloConstrutor, Ponteiro(&cDPAgrupadorEntradasDIFAL::Itens)},
        Caso{"GradeDadosDetCores_Produto", Forma::CriadoNaLeitura, Acessor(&cDPGradeDadosDetCores::Produto)},
        Caso{"GradeDadosDetCores_Itens", Forma::CriadoNaLeitura, Acessor(&cDPGradeDadosDetCores::Itens)},
        Caso{"Inventario_ItemInventario", Forma::CriadoNaLeitura, Acessor(&cDPInventario::ItemInventario)},
        Caso{"Inventario_ItemAltInventario", Forma::CriadoNaLeitura, Acessor(&cDPInventario::ItemAltInventario)},
        Caso{"Inventario_colConsertaEstoque", Forma::CriadoNaLeitura, Acessor(&cDPInventario::colConsertaEstoque)},
        Caso{"Inventario_FechamentoEstoque", Forma::NenhumAteDefinir, Ponteiro(&cDPInventario::FechamentoEstoque)},
        Caso{"Balanco_ItemBalanco", Forma::CriadoNaLeitura, Acessor(&cDPBalanco::ItemBalanco)},
        Caso{"RelBalanco_DPBalanco", Forma::CriadoNaLeitura, Acessor(&dtoRelBalanco::DPBalanco)},
        Caso{"RelBalanco_DPParamSistema", Forma::NenhumAteDefinir, Ponteiro(&dtoRelBalanco::DPParamSistema)},
        Caso{"PosicaoEstoqueItem_Lotes", Forma::CriadoNaLeitura, Acessor(&cDPPosicaoEstoqueItem::Lotes)},
        Caso{"PosicaoEstoqueItem_Enderecos", Forma::PeloConstrutor, Ponteiro(&cDPPosicaoEstoqueItem::Enderecos)},
        Caso{"PosicaoEstoqueItem_Rastreabilidades", Forma::PeloConstrutor,
             Ponteiro(&cDPPosicaoEstoqueItem::Rastreabilidades)},
        Caso{"ResumoMovimento_Itens", Forma::PeloConstrutor, Ponteiro(&cDPResumoMovimento::Itens)},
        Caso{"RelatorioEntrada_Filtros", Forma::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::Filtros)},
        Caso{"RelatorioEntrada_FiltrosDev", Forma::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::FiltrosDev)},
        Caso{"RelatorioEntrada_FiltrosTela", Forma::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::FiltrosTela)},
        Caso{"RelatorioEntrada_NotasFiscais", Forma::CriadoNaLeitura, Acessor(&dtoRelatorioEntrada::NotasFiscais)},
        Caso{"FiltrosVendas_Clientes", Forma::PeloConstrutor, Ponteiro(&cDPFiltrosVendas::Clientes)},
        Caso{"FiltrosVendas_Usuarios", Forma::PeloConstrutor, Ponteiro(&cDPFiltrosVendas::Usuarios)},
        Caso{"AnaliseVendasNivelItem_SubNivel", Forma::NenhumAteDefinir, Ponteiro(&cDPAnaliseVendasNivelItem::SubNivel)},
        Caso{"CurvaABCD_DPEmpresa", Forma::NenhumAteDefinir, Ponteiro(&dtoTelaRelCurvaABCD::DPEmpresa)},
        Caso{"CurvaABCD_DPParamSistema", Forma::NenhumAteDefinir, Ponteiro(&dtoTelaRelCurvaABCD::DPParamSistema)},
        Caso{"CurvaABCD_colItensCurva", Forma::CriadoNaLeitura, Acessor(&dtoTelaRelCurvaABCD::colItensCurva)},
        Caso{"Relatorio_ColecaoFiltros", Forma::CriadoNaLeitura, Acessor(&cDPRelatorio::ColecaoFiltros)},
        Caso{"MetaVendas_ColecaoCotaVendedores", Forma::CriadoNaLeitura, Acessor(&cDPMetaVendas::ColecaoCotaVendedores)},
        Caso{"MetaVendas_ColecaoCotaPeriodos", Forma::CriadoNaLeitura, Acessor(&cDPMetaVendas::ColecaoCotaPeriodos)},
        Caso{"RelatorioMetaVendas_colFiltros", Forma::NenhumAteDefinir, Ponteiro(&dtoRelatorioMetaVendas::colFiltros)},
        Caso{"RelatorioMetaVendas_DPMetaVendas", Forma::CriadoNaLeitura, Acessor(&dtoRelatorioMetaVendas::DPMetaVendas)},
        Caso{"PedidoProducao_LotePrincipal", Forma::NenhumAteDefinir, Ponteiro(&cDPPedidoProducao::LotePrincipal)},
        Caso{"PedidoProducao_Etapas", Forma::CriadoNaLeitura, Acessor(&cDPPedidoProducao::Etapas)},
        Caso{"PedidoProducao_DPPedidoDados", Forma::CriadoNaLeitura, Acessor(&cDPPedidoProducao::DPPedidoDados)},
        Caso{"ProducaoItens_Lotes", Forma::NenhumAteDefinir, Ponteiro(&cDPProducaoItens::Lotes)}),
    [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

TEST(ConfiguracaoDocumentoFiscal, AChildReadOnAFreshConfigurationIsEmptyAndTheSameOnLaterReads) {
    cDPConfiguracaoDocumentoFiscal configuracao;
    EXPECT_EQ(configuracao.ConfiguracaoNFCe()->Numero, 0);
    auto nfce = configuracao.ConfiguracaoNFCe();
    nfce->Numero = 41;
    EXPECT_EQ(configuracao.ConfiguracaoNFCe(), nfce);
    EXPECT_EQ(configuracao.ConfiguracaoNFCe()->Numero, 41);
}

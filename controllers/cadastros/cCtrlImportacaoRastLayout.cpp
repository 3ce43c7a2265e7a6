#include <controllers/cadastros/cCtrlImportacaoRastLayout.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapFornecedor.h>
#include <domain/interfaces/cIMapImportacaoRastLayout.h>
#include <domain/pessoas/cDPfornecedor.h>
#include <domain/produtos/cDPLayoutImportacaoRast.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <array>

COM_REGISTER_CLASS(cCtrlImportacaoRastLayout, "Mirtox.cCtrlImportacaoRastLayout");

namespace {
std::shared_ptr<cIMapImportacaoRastLayout> MapaImportacaoRastLayout() {
    return cCrdCadastros().CrieMapLayoutImpRast();
}

// By the kind's value (ETipoCampoLayoutImpRast).
constexpr std::array<const char*, 6> kNomesCampos = {"Codigo Produto", "Descrição Produto",     "Unidade",
                                                     "Identificador",  "Qtde. Rastreabilidade", "Qtde. Unidade"};
}  // namespace

std::shared_ptr<cDPRetorno> cCtrlImportacaoRastLayout::SalvarLayoutImportacao(
    std::shared_ptr<cDPLayoutImportacaoRast>& DPLayoutImp) {
    return ProtegeChamada(Origem("SalvarLayoutImportacao"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaImportacaoRastLayout();
        auto r = mapa ? mapa->SalvarLayoutImpRast(DPLayoutImp) : nullptr;
        if (r && r->Resultado) {
            auto campos = DPLayoutImp->Campos();
            int32_t chave = r->CodigoRegistro;
            r = mapa->SalvarLayoutImpRastCampos(campos, chave);
        }
        retorno_cadastro::MostraRetorno(r, "Layout salvo com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlImportacaoRastLayout::ExcluirLayout(int32_t lngIdentificador) {
    return ProtegeChamada(Origem("ExcluirLayout"), std::shared_ptr<cDPRetorno>(), [&] {
        if (cErros().Confirma("Deseja realmente excluir o Layout?") != dlg::vbYes)
            return std::make_shared<cDPRetorno>();
        auto mapa = MapaImportacaoRastLayout();
        auto r = mapa ? mapa->ExcluirLayoutImpRast(lngIdentificador) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Layout excluido com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlImportacaoRastLayout::SalvarLayoutCampos(std::shared_ptr<rt::Collection>& Colecao,
                                                                          int32_t lngIdLayout) {
    return ProtegeChamada(Origem("SalvarLayoutCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaImportacaoRastLayout();
        return mapa ? mapa->SalvarLayoutImpRastCampos(Colecao, lngIdLayout) : nullptr;
    });
}

std::shared_ptr<cDPLayoutImportacaoRast> cCtrlImportacaoRastLayout::ObterLayoutImpRast(int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("ObterLayoutImpRast"), std::shared_ptr<cDPLayoutImportacaoRast>(), [&] {
        if (lngIdentificador == 0) {
            auto escolhido = consulta_generica::Consulta(eConsultaCadastro::ConsultaLayoutImportacaoRastreabilidade);
            lngIdentificador = consulta_generica::CodigoEscolhido(escolhido);
        }
        auto mapa = MapaImportacaoRastLayout();
        return mapa ? mapa->ObterLayoutImpRast(lngIdentificador) : nullptr;
    });
}

std::shared_ptr<cDPLayoutImportacaoRast> cCtrlImportacaoRastLayout::ObterLayoutImpRastPeloFornecedor(
    int32_t lngIdentificador) {
    return ProtegeChamada(Origem("ObterLayoutImpRastPeloFornecedor"), std::shared_ptr<cDPLayoutImportacaoRast>(), [&] {
        auto mapa = MapaImportacaoRastLayout();
        return mapa ? mapa->ObterLayoutImpRastPeloFornecedor(lngIdentificador) : nullptr;
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlImportacaoRastLayout::ConsultarFornecedor(int32_t lngCodigoFornecedor) {
    return ProtegeChamada(Origem("ConsultarFornecedor"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        if (lngCodigoFornecedor == 0) return consulta_generica::Consulta(eConsultaCadastro::ConsultaFornecedor);
        auto mapa = cCrdCadastros().CrieMapFornecedor();
        std::string codigo = std::to_string(lngCodigoFornecedor);
        auto fornecedor = mapa ? mapa->ObterFornecedor(codigo) : nullptr;
        auto r = std::make_shared<cDPRetornoConsulta>();
        if (fornecedor) {
            r->Codigo = std::to_string(fornecedor->Codigo);
            r->Descricao = fornecedor->DPPessoa()->RazaoSocial;
        }
        return r;
    });
}

std::string cCtrlImportacaoRastLayout::ObterNomeCampo(int32_t lngCodigoCampo) {
    if (lngCodigoCampo < 0 || lngCodigoCampo >= static_cast<int32_t>(kNomesCampos.size())) return {};
    return kNomesCampos[static_cast<size_t>(lngCodigoCampo)];
}

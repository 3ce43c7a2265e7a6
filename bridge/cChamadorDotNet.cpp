// The bridge's frame (the company context and the log-in hand-over) and the
// outside screens.
#include <bridge/cChamadorDotNet.h>

#include <com/Registry.h>
#include <core/ProtegeChamada.h>
#include <domain/empresa/cDPParametrosSistema.h>

COM_REGISTER_CLASS(cChamadorDotNet, "Nubrel.cChamadorDotNet");

using pontonet::Crie;

cChamadorDotNet::cChamadorDotNet() = default;
cChamadorDotNet::~cChamadorDotNet() = default;

void cChamadorDotNet::InformeEmpresaContexto(const std::string& strEmpresa) {
    Crie("ContextoNet")->Define("EmpresaLogada", strEmpresa);
}

void cChamadorDotNet::PreparaAutenticacaoPontoNet(const std::string& nome_usuario, const std::string& Senha,
                                                  const std::string& Usuario, int32_t codigo_empresa,
                                                  const std::shared_ptr<cDPParametrosSistema>& DPParamSist) {
    ProtegeChamada(" - cIChamadorPontoNet_PreparaAutenticacaoPontoNet", [&] {
        auto contexto = Crie("ContextoNet");

        auto credencial = Crie("CredencialNet");
        credencial->Define("NomeUsuario", nome_usuario);
        credencial->DefineSegredo("Senha", Senha);
        credencial->Define("Usuario", Usuario);
        contexto->Define("CredencialAtual", credencial);
        contexto->Chama("ArmazeneItem", {"Credencial", credencial});

        auto empresa = Crie("EmpresaNet");
        empresa->Define("Codigo", std::to_string(codigo_empresa));
        contexto->Chama("ArmazeneItem", {"EmpresaLogada", empresa});

        if (!DPParamSist) rt::Raise(rt::errnum::ObjectNotSet);
        auto parametros = Crie("ParametroLegadoNet");
        parametros->Define("CasasDecimaisEstoque", DPParamSist->CasasDecimaisEstoque);
        parametros->Define("SeparadorCodigoProduto", DPParamSist->SeparadorCodigoProduto);
        parametros->Define("TrabalhaComSubCodigo", DPParamSist->TrabalhaComSubCodigo);
        parametros->Define("GravaReplCad", static_cast<int16_t>(DPParamSist->GravaReplCad ? -1 : 0));
        contexto->Chama("ArmazeneItem", {"ParametroLegado", parametros});

        InformeEmpresaContexto(std::to_string(codigo_empresa));

        pontonet::ComoExterno(Crie("InicializadorNet")->Chama("ObtenhaAmbiente"))->Chama("Inicie");
    });
}

// A screen of its own class, opened with "Show"; a slot keeps it until the
// member's next call.
void cChamadorDotNet::MostraTela(std::string_view classe, pontonet::Externo* slot) {
    pontonet::Externo tela = Crie(classe);
    if (slot) *slot = tela;
    tela->Chama("Show");
}

void cChamadorDotNet::TelaColetorEstoque() {
    ProtegeChamada(" - cIChamadorPontoNet_TelaColetorEstoque", [&] { MostraTela("TelaColetorEstoqueNet", nullptr); });
}

void cChamadorDotNet::TelaProcessamentoEstoque() {
    ProtegeChamada(" - cIChamadorPontoNet_TelaProcessamentoEstoque",
                   [&] { MostraTela("TelaProcessamentoEstoqueNet", nullptr); });
}

void cChamadorDotNet::TelaBalancoEstoque() {
    ProtegeChamada(" - cIChamadorPontoNet_TelaBalancoEstoque", [&] { MostraTela("TelaBalancoEstoqueNet", nullptr); });
}

void cChamadorDotNet::AbrirFormGeradorArquivoInteracao() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirFormGeradorArquivoInteracao",
                   [&] { MostraTela("TelaGeradorArquivoInteracaoNet", &telaGeradorArquivoInteracao_); });
}

void cChamadorDotNet::AbrirFormRelatorioBorderoCobranca() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirFormRelatorioBorderoCobranca",
                   [&] { MostraTela("TelaRelatorioBorderoCobrancaNet", &telaRelatorioBorderoCobranca_); });
}

void cChamadorDotNet::AbrirTelaCadastroCnaeServico() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaCadastroCnaeServico",
                   [&] { MostraTela("TelaCadastroCnaeServicoNet", &telaCadastroCnaeServico_); });
}

void cChamadorDotNet::AbrirFormsGeradorRelatorio() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirFormsGeradorRelatorio",
                   [&] { MostraTela("TelaGeradorRelatorioNet", &telaGeradorRelatorio_); });
}

void cChamadorDotNet::AbrirSPED() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirSPED", [&] { MostraTela("TelaSpedNet", &telaSped_); });
}

void cChamadorDotNet::AbrirTelaCentralControleNfse() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaCentralControleNfse",
                   [&] { MostraTela("TelaCentralControleNfseNet", &telaCentralControleNfse_); });
}

void cChamadorDotNet::AbrirModuloOticas() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirModuloOticas",
                   [&] { MostraTela("TelaModuloOticasNet", &telaModuloOticas_); });
}

void cChamadorDotNet::AbrirTelaManutencaoImpostos() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaManutencaoImpostos",
                   [&] { MostraTela("TelaManutencaoImpostosNet", &telaManutencaoImpostos_); });
}

// The screens the launcher opens, each by the operation of its name.
namespace {
void PeloLancador(std::string_view origem, std::string_view operacao) {
    ProtegeChamada(origem, [&] { Crie("LancadorTelasNet")->Chama(operacao); });
}
}  // namespace

void cChamadorDotNet::AbrirCadastroMetasVendas() {
    PeloLancador(" - AbrirCadastroMetasVendas", "AbrirCadastroMetasVendas");
}
void cChamadorDotNet::AbrirCadastroBemImobilizado() {
    PeloLancador(" - AbrirCadastroBemImobilizado", "AbrirCadastroBemImobilizado");
}
void cChamadorDotNet::AbrirCadastroUtilizacaoBem() {
    PeloLancador(" - AbrirCadastroUtilizacaoBem", "AbrirCadastroUtilizacaoBem");
}
void cChamadorDotNet::AbrirParcelamentoApropriacaoICMS() {
    PeloLancador(" - AbrirParcelamentoApropriacaoICMS", "AbrirParcelamentoApropriacaoICMS");
}
void cChamadorDotNet::AbrirCadastroEstruturaDRE() {
    PeloLancador(" - AbrirCadastroEstruturaDRE", "AbrirCadastroEstruturaDRE");
}
void cChamadorDotNet::AbrirRelatorioDRE() { PeloLancador(" - AbrirRelatorioDRE", "AbrirRelatorioDRE"); }
void cChamadorDotNet::AbrirCadastroContasContabeis() {
    PeloLancador(" - AbrirCadastroContasContabeis", "AbrirCadastroContasContabeis");
}
void cChamadorDotNet::AbrirCadastroCentrosCusto() {
    PeloLancador(" - AbrirCadastroCentrosCusto", "AbrirCadastroCentrosCusto");
}
void cChamadorDotNet::AbrirConfiguracaoContasPadrao() {
    PeloLancador(" - ConfiguracaoContasPadrao", "AbrirConfiguracaoContasPadrao");
}
void cChamadorDotNet::AbrirIntegracaoDominio() {
    PeloLancador(" - AbrirIntegracaoDominio", "AbrirIntegracaoDominio");
}
void cChamadorDotNet::AbrirCadastroConfigImpressao() {
    PeloLancador("cChamadorPontoNet - AbrirCadastroConfigImpressao", "AbrirCadastroConfigImpressao");
}

bool cChamadorDotNet::AbrirFormsLancamentoLacres() {
    return ProtegeChamada(" - cIChamadorPontoNet_AbrirFormsLancamentoLacres", false, [&] {
        lancadorLacres_ = Crie("LancadorTelasNet");
        return lancadorLacres_->Chama("AbrirFormsLancamentoLacres").ToBool();
    });
}

void cChamadorDotNet::AbrirTelaEmailCliente(int32_t& lngCodigoCliente) {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaEmailCliente", [&] {
        telasEmail_ = Crie("TelasEmailNet");
        telasEmail_->Chama("AbrirTelaEmailCliente", {lngCodigoCliente});
    });
}

void cChamadorDotNet::AbrirTelaEmailFornecedor(int32_t& lngCodigoFornecedor) {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaEmailFornecedor", [&] {
        telasEmail_ = Crie("TelasEmailNet");
        telasEmail_->Chama("AbrirTelaEmailFornecedor", {lngCodigoFornecedor});
    });
}

void cChamadorDotNet::AbrirTelaMDFe() {
    ProtegeChamada(" - cIChamadorPontoNet_AbrirTelaMDFe", [&] {
        telasMDFe_ = Crie("TelasEmailNet");
        telasMDFe_->Chama("AbrirTelaMDFe");
    });
}

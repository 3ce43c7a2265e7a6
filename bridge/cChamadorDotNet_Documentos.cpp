// Documents, e-mail, the database catalog, seals, the Java programs and the
// notices handed to the outside components.
#include <bridge/cChamadorDotNet.h>

#include <core/ProtegeChamada.h>
#include <domain/email/cDPEnvioEmail.h>
#include <domain/produtos/DtolancamentoAutomaticolacres.h>

#include <rt/Collection.h>
#include <rt/Convert.h>

using pontonet::Crie;

namespace {

// Where the two Java programs are installed on the workstations the
// components know; the launcher of this machine maps it to its own folder.
constexpr const char* kPastaJava = "C:\\tarvo\\Java\\";

void AdicionaCada(const pontonet::Externo& mensagem, std::string_view lista,
                  const std::shared_ptr<rt::Collection>& textos) {
    for (int32_t i = 1; i <= textos->Count(); ++i) mensagem->Adiciona(lista, rt::Variant(textos->Item(i).ToString()));
}

}  // namespace

std::string cChamadorDotNet::ObtenhaXMLNotaFiscalEletronica(const std::string& IdNfe) {
    servicoXmlNFe_ = Crie("ServicoXmlNFeNet");
    return servicoXmlNFe_->Chama("ObtenhaXml", {IdNfe}).ToString();
}

std::string cChamadorDotNet::ObtenhaXMLbase64(const std::string& IdNfe) {
    servicoXmlNFe_ = Crie("ServicoXmlNFeNet");
    return servicoXmlNFe_->Chama("ObtenhaXmlBase64", {IdNfe}).ToString();
}

std::string cChamadorDotNet::ObtenhaPDFbase64(const std::string& IdNfe) {
    servicoXmlNFe_ = Crie("ServicoXmlNFeNet");
    return servicoXmlNFe_->Chama("ObtenhaPdfBase64", {IdNfe}).ToString();
}

void cChamadorDotNet::SalvarArquivoXmlNFe(const std::string& arquivoXml, const std::string& enderecoArquivo,
                                          const std::string& strNomeArquivoXML) {
    ProtegeChamada(" - cIChamadorPontoNet_SalvarArquivoXmlNFe", [&] {
        Crie("GravadorXmlNFeNet")->Chama("Grave", {arquivoXml, enderecoArquivo, strNomeArquivoXML});
    });
}

void cChamadorDotNet::GerarPDFBoleto(std::string& strDiretorio, std::string& strHTML, std::string& strNumeroDocumento,
                                     std::string& strMargemSuperior) {
    ProtegeChamada(" - GerarPDFBoleto", [&] {
        Crie("GeradorPdfBoletoNet")
            ->Chama("GerePdf", {strDiretorio, strHTML, pontonet::SemBarras(strNumeroDocumento), strMargemSuperior});
    });
}

std::string cChamadorDotNet::EnviarEmail(std::shared_ptr<cDPEnvioEmail>& DPEmail) {
    return ProtegeChamada<std::string>(" - EnviarEmail", std::string(), [&] {
        auto enviador = Crie("EnviadorEmailNet");
        auto conta = Crie("ContaEmailNet");
        auto mensagem = Crie("MensagemEmailNet");
        if (!DPEmail) rt::Raise(rt::errnum::ObjectNotSet);
        conta->Define("Usuario", DPEmail->Usuario);
        conta->DefineSegredo("Senha", DPEmail->Senha);
        conta->Define("ServidorSmtp", DPEmail->ServidorSmtp);
        conta->Define("Porta", DPEmail->Porta);
        // "True"/"False" or a number (0 false); anything else fails here,
        // before anything is sent.
        conta->Define("SSL", rt::CBool(rt::Variant(DPEmail->SSL)));
        mensagem->Define("Assunto", DPEmail->Assunto);
        mensagem->Define("Corpo", DPEmail->Mensagem);
        AdicionaCada(mensagem, "Destinatarios", DPEmail->Destinatarios());
        AdicionaCada(mensagem, "DestinatariosOcultos", DPEmail->DestinatariosOcultos());
        AdicionaCada(mensagem, "Anexos", DPEmail->EnderecosAnexos());
        return enviador->Chama("Envie", {mensagem, conta}).ToString();
    });
}

void cChamadorDotNet::SalvarCatalagoBancoDeDados(const std::string& Identificador, const std::string& Descricao,
                                                 const std::string& Banco, const std::string& Servidor,
                                                 const std::string& Porta, const std::string& Usuario,
                                                 const std::string& Senha) {
    catalogoBanco_ = Crie("CatalogoBancoNet");
    entradaCatalogo_ = Crie("EntradaCatalogoNet");
    entradaCatalogo_->Define("Identificador", Identificador);
    entradaCatalogo_->Define("Descricao", Descricao);
    entradaCatalogo_->Define("Banco", Banco);
    entradaCatalogo_->Define("Porta", Porta);
    entradaCatalogo_->Define("Servidor", Servidor);
    entradaCatalogo_->DefineSegredo("Senha", Senha);
    entradaCatalogo_->Define("Usuario", Usuario);
    entradaCatalogo_->Define("TipoBanco", int32_t{1});
    entradaCatalogo_->Define("TipoConexao", int32_t{4});
    catalogoBanco_->Chama("Salve", {entradaCatalogo_});
}

void cChamadorDotNet::ExcluirBancoCatalogo(std::string& strIdentificador) {
    ProtegeChamada(" - ExcluirBancoCatalogo",
                   [&] { Crie("ExclusaoCatalogoNet")->Chama("Exclua", {strIdentificador}); });
}

bool cChamadorDotNet::LancamentoAutomaticoLacres(std::shared_ptr<DtolancamentoAutomaticolacres>& lancamentoLacres) {
    return ProtegeChamada(" - Err_cIChamadorPontoNet_LancamentoAutomaticoLacres", false, [&] {
        servicoLacres_ = Crie("ServicoLacresNet");
        lancamentoLacre_ = Crie("LancamentoLacreNet");
        if (!lancamentoLacres) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& d = *lancamentoLacres;
        for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, const std::string*>>{
                 {"CodigoFornecedor", &d.CodigoFornecedor},
                 {"CodigoCliente", &d.CodigoCliente},
                 {"CodigoProduto", &d.CodigoProduto},
                 {"CodigoUsuario", &d.CodigoUsuario},
                 {"Empresa", &d.Empresa},
                 {"NumeroPedido", &d.NumeroPedido},
                 {"PrecoConsumidor", &d.PrecoConsumidor},
                 {"QuantidadeAtual", &d.QuantidadeAtual},
                 {"QuantidadeDaNota", &d.QuantidadeDaNota},
                 {"QuantidadeEntrada", &d.QuantidadeEntrada},
                 {"QuantidadeSaida", &d.QuantidadeSaida},
                 {"Status", &d.Status},
                 {"DataEmissao", &d.DataEmissao},
                 {"HoraEmissao", &d.HoraEmissao},
                 {"Sequencia", &d.Sequencia}})
            lancamentoLacre_->Define(campo, *valor);
        servicoLacres_->Chama("Registre", {lancamentoLacre_});
        return true;
    });
}

void cChamadorDotNet::ExecutaEmissaoDanfe(const std::string& strCaminhoLogotipo, const std::string& strCaminhoPDF,
                                          const std::string& strTipoImpressao, const std::string& strXMLDistribuicao) {
    ProtegeChamada(" - cIChamadorPontoNet_ExecutaEmissaoDanfe", [&] {
        auto lancador = Crie("LancadorJavaNet");
        for (const std::string* a : {&strCaminhoLogotipo, &strCaminhoPDF, &strTipoImpressao, &strXMLDistribuicao})
            lancador->Chama("AdicioneArgumento", {*a});
        lancador->Chama("Execute", {"Quillet.jar", kPastaJava, true});
    });
}

void cChamadorDotNet::ExecutarGeradorRelatorios(const std::string& Usuario, int16_t nivel_acesso,
                                                int16_t empresa_logada) {
    ProtegeChamada(" - cIChamadorPontoNet_ExecutarGeradorRelatorios", [&] {
        auto lancador = Crie("LancadorJavaNet");
        lancador->Chama("AdicioneArgumento", {Usuario});
        lancador->Chama("AdicioneArgumento", {std::to_string(nivel_acesso)});
        lancador->Chama("AdicioneArgumento", {std::to_string(empresa_logada)});
        lancador->Chama("Execute", {"TarvoReportManager.jar", kPastaJava});
    });
}

void cChamadorDotNet::ApresenteToasterInfo(std::string& strMensagem) {
    ProtegeChamada(" - cIChamadorPontoNet_ApresenteToasterInfo",
                   [&] { Crie("NotificacaoNet")->Chama("ApresenteInformacao", {strMensagem}); });
}

void cChamadorDotNet::ApresenteToasterAlerta(std::string& strMensagem) {
    ProtegeChamada(" - cIChamadorPontoNet_ApresenteToasterAlerta",
                   [&] { Crie("NotificacaoNet")->Chama("ApresenteAlerta", {strMensagem}); });
}

void cChamadorDotNet::ApresenteToasterErro(std::string& strMensagem) {
    ProtegeChamada(" - cIChamadorPontoNet_ApresenteToasterErro",
                   [&] { Crie("NotificacaoNet")->Chama("ApresenteErro", {strMensagem}); });
}

// Lookups and queries answered by the outside components.
#include <bridge/cChamadorDotNet.h>

#include <core/ProtegeChamada.h>
#include <domain/cadastros/dtoConsultaCNPJReceita.h>
#include <domain/faturamento/dtoCnaeServico.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <rt/Convert.h>
#include <rt/Strings.h>

using pontonet::ComoExterno;
using pontonet::Crie;
using pontonet::Externo;

namespace {

std::vector<std::string> Textos(const rt::Variant& resposta) {
    std::vector<std::string> r;
    if (resposta.IsEmpty()) return r;
    for (const rt::Variant& v : ComoExterno(resposta)->Lista("Itens")) r.push_back(v.ToString());
    return r;
}

// The leading digits of a text as a number (0 when there are none).
int32_t DigitosIniciais(std::string_view texto) {
    return rt::CLng(rt::Variant(rt::Val(std::string(rt::LTrim(texto)))));
}

}  // namespace

Externo& cChamadorDotNet::ServicoCadastros() {
    servicoCadastros_ = Crie("ServicoCadastrosNet");
    return servicoCadastros_;
}

std::shared_ptr<cDPRetornoConsultaCadastro> cChamadorDotNet::ConsultarCadastro(eConsultaCadastroNet& eTipo) {
    return ProtegeChamada<std::shared_ptr<cDPRetornoConsultaCadastro>>(" - ConsultarCadastro", nullptr, [&] {
        auto resposta = ComoExterno(
            Crie("ConsultaCadastroNet")->Chama("AbraConsulta", {std::to_string(static_cast<int32_t>(eTipo))}));
        auto r = std::make_shared<cDPRetornoConsultaCadastro>();
        r->Codigo = resposta->Texto("Codigo");
        r->Descricao = resposta->Texto("Descricao");
        return r;
    });
}

std::shared_ptr<dtoConsultaCNPJReceita> cChamadorDotNet::AbrirConsultaCNPJReceita(std::string& strCNPJ) {
    return ProtegeChamada<std::shared_ptr<dtoConsultaCNPJReceita>>(" - AbrirConsultaCNPJReceita", nullptr, [&] {
        auto dto = std::make_shared<dtoConsultaCNPJReceita>();
        const rt::Variant resposta = Crie("LancadorTelasNet")->Chama("ConsulteCNPJReceita", {strCNPJ});
        if (!resposta.IsObject() || resposta.IsNothing()) return dto;
        auto r = ComoExterno(resposta);
        if (rt::Trim(r->Texto("RazaoSocial")).empty()) return dto;
        dto->CNPJ = r->Texto("CNPJ");
        dto->RazaoSocial = r->Texto("RazaoSocial");
        dto->NomeFantasia = r->Texto("NomeFantasia");
        dto->NaturezaJuridica = r->Texto("NaturezaJuridica");
        dto->AtividadeEconomicaPrimaria = r->Texto("AtividadeEconomicaPrimaria");
        dto->AtividadeEconomicaSecundaria = r->Texto("AtividadeEconomicaSecundaria");
        dto->NumeroDaInscricao = r->Texto("NumeroDaInscricao");
        dto->MatrizFilial = r->Texto("MatrizFilial");
        dto->SituacaoCadastral = r->Texto("SituacaoCadastral");
        dto->DataSituacaoCadastral = r->Texto("DataSituacaoCadastral");
        dto->MotivoSituacaoCadastral = r->Texto("MotivoSituacaoCadastral");
        dto->Endereco = r->Texto("Endereco");
        dto->Numero = r->Texto("Numero");
        dto->Bairro = r->Texto("Bairro");
        dto->Cidade = r->Texto("Cidade");
        dto->UF = r->Texto("UF");
        dto->CEP = r->Texto("CEP");
        dto->Complemento = r->Texto("Complemento");
        dto->Cnae = r->Texto("Cnae");
        dto->Email = r->Texto("Email");
        dto->Telefones = r->Texto("Telefones");
        dto->DataAbertura = r->Texto("DataAbertura");
        dto->SituacaoEspecial = r->Texto("SituacaoEspecial");
        dto->DataSituacaoEspecial = r->Texto("DataSituacaoEspecial");
        dto->EnteFederativoResponsavel = r->Texto("EnteFederativoResponsavel");
        return dto;
    });
}

rt::Variant cChamadorDotNet::ApresenteTelaMunicipiosSetec() {
    return ProtegeChamada<rt::Variant>(" - cIChamadorPontoNet_ApresenteTelaMunicipiosSetec", rt::Variant(), [&] {
        telaMunicipios_ = Crie("TelaMunicipiosNet");
        return rt::Variant(telaMunicipios_->Chama("Apresente").ToString());
    });
}

std::vector<std::shared_ptr<dtoCnaeServico>> cChamadorDotNet::ObtenhaCnaesServicoCadastrados() {
    using Lista = std::vector<std::shared_ptr<dtoCnaeServico>>;
    return ProtegeChamada<Lista>(" - cIChamadorPontoNet_ObtenhaCnaesServicoCadastrados", Lista{}, [&] {
        Lista r;
        for (const std::string& entrada : Textos(ServicoCadastros()->Chama("ObtenhaCnaesServico"))) {
            // "code,description[,...]": the description ends at a further comma.
            const std::vector<std::string> partes = rt::Split(entrada, ",");
            auto cnae = std::make_shared<dtoCnaeServico>();
            cnae->Codigo = DigitosIniciais(partes[0]);
            cnae->DescricaoCnaeServico = partes.size() > 1 ? partes[1] : std::string();
            r.push_back(cnae);
        }
        return r;
    });
}

std::vector<std::string> cChamadorDotNet::ObtenhaEmailsDoCliente(int32_t& lngCodigoCliente,
                                                                 eTipoEmailFornecedorCliente& TipoEmail) {
    using Lista = std::vector<std::string>;
    return ProtegeChamada<Lista>(" - cIChamadorPontoNet_ObtenhaEmailsDoCliente", Lista{}, [&] {
        return Textos(ServicoCadastros()->Chama(
            "ObtenhaEmailsCliente", {lngCodigoCliente, std::to_string(static_cast<int32_t>(TipoEmail))}));
    });
}

std::vector<std::string> cChamadorDotNet::ObtenhaEmailsDoFornecedor(int32_t& lngCodigoFornecedor,
                                                                    eTipoEmailFornecedorCliente& TipoEmail) {
    using Lista = std::vector<std::string>;
    return ProtegeChamada<Lista>(" - cIChamadorPontoNet_ObtenhaEmailsDoFornecedor", Lista{}, [&] {
        return Textos(ServicoCadastros()->Chama(
            "ObtenhaEmailsFornecedor", {lngCodigoFornecedor, std::to_string(static_cast<int32_t>(TipoEmail))}));
    });
}

void cChamadorDotNet::CalculeRetencaoServico(int32_t& lngSequencia) {
    ProtegeChamada(" - cIChamadorPontoNet_CalculeRetencaoServico",
                   [&] { ServicoCadastros()->Chama("CalculeRetencaoServico", {lngSequencia}); });
}

std::string cChamadorDotNet::ObtenhaRetencaoServico(int32_t& lngSequencia) {
    return ProtegeChamada<std::string>(" - cIChamadorPontoNet_ObtenhaRetencaoServico", std::string(), [&] {
        return ServicoCadastros()->Chama("ObtenhaRetencaoServico", {lngSequencia}).ToString();
    });
}

std::string cChamadorDotNet::ObterParametroXml(std::string& strNomeParametro, std::string& strNomeValorParametro) {
    return ProtegeChamada<std::string>(" - cIChamadorPontoNet_ObterParametroXml", std::string(), [&] {
        leitorParametroXml_ = Crie("LeitorParametroXmlNet");
        return leitorParametroXml_->Chama("ObtenhaParametro", {strNomeParametro, strNomeValorParametro}).ToString();
    });
}

std::shared_ptr<rt::Collection> cChamadorDotNet::ChamarAnaliseCompras(int32_t& lngCodigoCliente,
                                                                      int32_t& lngAnaliseComprasQtsMes,
                                                                      RefOpcional<int32_t> lngQuantidade) {
    return ProtegeChamada<std::shared_ptr<rt::Collection>>(" - ChamarAnaliseCompras", nullptr, [&] {
        const int32_t quantidade = lngQuantidade() > 0 ? lngQuantidade() : 8;
        auto resposta = ComoExterno(Crie("AnaliseComprasNet")
                                        ->Chama("ObtenhaHistorico", {lngCodigoCliente, lngAnaliseComprasQtsMes,
                                                                     quantidade}));
        auto r = std::make_shared<rt::Collection>();
        int32_t indice = 0;
        for (const rt::Variant& v : resposta->Lista("Entradas")) {
            auto entrada = ComoExterno(v);
            // The pair of texts: a variant holds no array here, so the entry is
            // a collection of the two texts in their order.
            auto par = std::make_shared<rt::Collection>();
            par->Add(rt::Variant(entrada->Texto("Campo1")));
            par->Add(rt::Variant(entrada->Texto("Campo2")));
            r->Add(rt::Variant(par), rt::Variant(std::to_string(indice++)));
        }
        return r;
    });
}

int32_t cChamadorDotNet::ObterUltimaEmpresaLogada() {
    return ProtegeChamada<int32_t>("cChamadorPontoNet - ObterUltimaEmpresaLogada", 0, [&] {
        const std::string empresa = Crie("UltimoAcessoNet")->Chama("ObtenhaUltimaEmpresa").ToString();
        // An empty store, or anything that is not a number, is a failure.
        if (!rt::IsNumeric(rt::Variant(empresa))) rt::Raise(rt::errnum::TypeMismatch);
        return rt::CLng(rt::Variant(empresa));
    });
}

bool cChamadorDotNet::AtualizarUltimaEmpresaLogada(int32_t& lngEmpresa) {
    return ProtegeChamada("cChamadorPontoNet - AtualizarUltimaEmpresaLogada", false, [&] {
        return Crie("UltimoAcessoNet")->Chama("AtualizeUltimaEmpresa", {std::to_string(lngEmpresa)}).ToBool();
    });
}

std::string cChamadorDotNet::ObterUltimoUsuarioLogado() {
    return ProtegeChamada<std::string>("cChamadorPontoNet - ObterUltimoUsuarioLogado", std::string(), [&] {
        return Crie("UltimoAcessoNet")->Chama("ObtenhaUltimoUsuario").ToString();
    });
}

bool cChamadorDotNet::AtualizarUltimoUsuarioLogado(std::string& strUsuario) {
    return ProtegeChamada("cChamadorPontoNet - AtualizarUltimoUsuarioLogado", false, [&] {
        return Crie("UltimoAcessoNet")->Chama("AtualizeUltimoUsuario", {strUsuario}).ToBool();
    });
}

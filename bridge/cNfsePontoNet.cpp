#include <bridge/cNfsePontoNet.h>

#include <core/ProtegeChamada.h>
#include <domain/fiscal/cDPEmailNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSe.h>
#include <domain/fiscal/cDPEmissaoNFSeItem.h>
#include <domain/fiscal/cDPLocalPrestacaoNFSe.h>
#include <domain/resultados/cDPRetorno.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Format.h>

COM_REGISTER_CLASS(cNfsePontoNet, "Nubrel.cNfsePontoNet");

using pontonet::Crie;
using pontonet::Externo;
using pontonet::TextoRegional;

namespace {

// No object with a constructor at file scope: loading the library runs no code.
constexpr std::string_view kClasseNfse = "cNfsePontoNet - ";

std::string DataRegional(rt::Date data) { return rt::FormatDateTime(rt::Variant(data), 2); }

Externo Registro(const Externo& registro) {
    // The record could not be built (already reported): the member fails on it.
    if (!registro) rt::Raise(rt::errnum::ObjectNotSet);
    return registro;
}

}  // namespace

cNfsePontoNet::cNfsePontoNet() = default;
cNfsePontoNet::~cNfsePontoNet() = default;

template <class R, class F>
R cNfsePontoNet::ComServico(std::string_view membro, R neutro, F&& corpo) {
    struct Libera {
        Externo& servico;
        ~Libera() { servico.reset(); }
    } libera{servico_};
    return ProtegeChamada<R>(std::string(kClasseNfse) + std::string(membro), std::move(neutro), [&] {
        servico_ = Crie("ServicoNFSeNet");
        return corpo();
    });
}

Externo cNfsePontoNet::AdaptarMovimentacao(const std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return ProtegeChamada<Externo>(std::string(kClasseNfse) + "AdaptarMovimentacao", nullptr, [&] {
        if (!dpNfse) rt::Raise(rt::errnum::ObjectNotSet);
        const cDPEmissaoNFSe& n = *dpNfse;
        auto r = Crie("MovimentacaoNFSeNet");
        r->Define("CodigoPrestador", n.CodigoPrestador);
        r->Define("CodigoTomador", n.CodigoTomador);
        r->Define("CodigoTransportadora", n.CodigoTransportadora);
        r->Define("CodigoVerificacaoRps", n.CodigoVerificaoRPS);
        r->Define("Competencia", DataRegional(n.Competencia));
        r->Define("Emissao", DataRegional(n.Emissao));
        r->Define("IndiceLocalPrestacao", std::to_string(n.IndiceLocalPrestacao));
        r->Define("NaturezaOperacao", n.NaturezaOperacao);
        r->Define("NumeroProcesso", n.NumeroProcesso);
        r->Define("OperacaoTributacao", n.OperacaoTributacao);
        r->Define("Numero", std::to_string(n.Numero));
        r->Define("PlacaVeiculo", n.PlacaVeiculo);
        r->Define("QtdItens", std::to_string(n.QtdItens));
        r->Define("Status", std::to_string(n.Status));
        r->Define("TipoFrete", std::to_string(n.TipoFrete));
        r->Define("ValorTotal", TextoRegional(n.ValorTotal));

        if (!n.LocalPrestacao) rt::Raise(rt::errnum::ObjectNotSet);
        const cDPLocalPrestacaoNFSe& l = *n.LocalPrestacao;
        auto local = Crie("LocalPrestacaoNet");
        local->Define("TipoLogradouro", l.TipoLogradouro);
        local->Define("Endereco", l.Endereco);
        local->Define("Numero", l.Numero);
        local->Define("Bairro", l.Bairro);
        local->Define("CEP", l.CEP);
        local->Define("Complemento", l.Complemento);
        local->Define("Estado", l.Estado);
        local->Define("CodigoCidade", l.CodigoCidade);
        r->Define("LocalPrestacao", local);

        if (n.Itens) {
            for (int32_t i = 1; i <= n.Itens->Count(); ++i) {
                // An element that is not a service line is a failure (13).
                const auto dp = n.Itens->Item(i).AsObject<cDPEmissaoNFSeItem>();
                if (!dp) rt::Raise(rt::errnum::ObjectNotSet);
                auto item = Crie("ItemNFSeNet");
                item->Define("CodigoServico", dp->CodigoServico);
                item->Define("DescricaoServico", dp->DescricaoServico);
                item->Define("Unidade", dp->Unidade);
                for (const auto& [campo, valor] : std::initializer_list<std::pair<const char*, double>>{
                         {"Desconto", dp->Desconto},
                         {"Quantidade", dp->Quantidade},
                         {"ValorCofins", dp->ValorCofins},
                         {"ValorCSLL", dp->ValorCSLL},
                         {"ValorINSS", dp->ValorINSS},
                         {"ValorIR", dp->ValorIR},
                         {"ValorISS", dp->ValorISS},
                         {"ValorLiquido", dp->ValorLiquido},
                         {"ValorPis", dp->ValorPis},
                         {"RetencoesFederais", dp->RetencoesFederais},
                         {"ValorTotal", dp->ValorTotal},
                         {"ValorUnitario", dp->ValorUnitario},
                         {"AliquotaCOFINS", dp->AliquotaCOFINS},
                         {"AliquotaCSLL", dp->AliquotaCSLL},
                         {"AliquotaINSS", dp->AliquotaINSS},
                         {"AliquotaIR", dp->AliquotaIR},
                         {"AliquotaISS", dp->AliquotaISS},
                         {"AliquotaPIS", dp->AliquotaPIS}})
                    item->Define(campo, TextoRegional(valor));
                r->Adiciona("Itens", item);
            }
        }
        return r;
    });
}

Externo cNfsePontoNet::AdaptarEmail(const std::shared_ptr<cDPEmailNFSe>& dpEmail) {
    return ProtegeChamada<Externo>(std::string(kClasseNfse) + "AdaptarEmail", nullptr, [&] {
        if (!dpEmail) rt::Raise(rt::errnum::ObjectNotSet);
        const cDPEmailNFSe& e = *dpEmail;
        auto r = Crie("EmailNFSeNet");
        if (e.Emaildestinatario)
            for (int32_t i = 1; i <= e.Emaildestinatario->Count(); ++i)
                r->Adiciona("Destinatarios", rt::Variant(e.Emaildestinatario->Item(i).ToString()));
        r->Define("NumeroRps", e.NumeroRps);
        r->Define("NumeroNota", e.NumeroNota);
        r->Define("Assunto", e.Assunto);
        r->Define("Mensagem", e.Mensagem);
        r->Define("Porta", e.Porta);
        r->Define("ServidorSmtp", e.ServidorSmtp);
        r->Define("Usuario", e.Usuario);
        r->DefineSegredo("Senha", e.Senha);
        r->Define("SSL", e.SSL);
        r->Define("PathNfse", e.PathNfse);
        r->Define("EnviarCopiaOculta", e.EnviarCopiaOculta);
        r->Define("ConfiguracaoBoleto", e.ConfiguracaoBoleto);
        return r;
    });
}

std::string cNfsePontoNet::ValidarInformacoesMovimentacao(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return ComServico<std::string>("ValidarInformacoesMovimentacao", std::string(), [&] {
        return servico_->Chama("ValidarInformacoesMovimentacao", {Registro(AdaptarMovimentacao(dpNfse))}).ToString();
    });
}

std::shared_ptr<cDPRetorno> cNfsePontoNet::CriaOuEdita(std::string_view membro,
                                                       std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return ComServico<std::shared_ptr<cDPRetorno>>(membro, nullptr, [&] {
        auto resposta = pontonet::ComoExterno(servico_->Chama(membro, {Registro(AdaptarMovimentacao(dpNfse))}));
        auto r = std::make_shared<cDPRetorno>();
        r->CodigoRegistro = rt::CLng(resposta->Le("Codigo"));
        r->Mensagem = resposta->Texto("Mensagem");
        r->Resultado = rt::CBool(resposta->Le("Resultado"));
        return r;
    });
}

std::shared_ptr<cDPRetorno> cNfsePontoNet::CriarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return CriaOuEdita("CriarNFSe", dpNfse);
}

std::shared_ptr<cDPRetorno> cNfsePontoNet::EditarNFSe(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return CriaOuEdita("EditarNFSe", dpNfse);
}

std::string cNfsePontoNet::Consultar(int32_t& lngMovimentacao, int16_t& intEmpresa, std::string& strSerie) {
    return ComServico<std::string>("Consultar", std::string(), [&] {
        return servico_->Chama("Consulte", {lngMovimentacao, intEmpresa, strSerie}).ToString();
    });
}

std::string cNfsePontoNet::EmitirNota(std::shared_ptr<cDPEmissaoNFSe>& dpNfse) {
    return ComServico<std::string>("EmitirNota", std::string(), [&] {
        return servico_->Chama("Emita", {Registro(AdaptarMovimentacao(dpNfse))}).ToString();
    });
}

std::string cNfsePontoNet::AbrirDANFe(int32_t& lngMovimentacao, int16_t& intEmpresa) {
    return ComServico<std::string>("AbrirDANFe", std::string(), [&] {
        return servico_->Chama("AbraDanfe", {lngMovimentacao, intEmpresa}).ToString();
    });
}

std::string cNfsePontoNet::AbrirRPS(int32_t& lngMovimentacao, int16_t& intEmpresa) {
    return ComServico<std::string>("AbrirRPS", std::string(), [&] {
        return servico_->Chama("AbraRps", {lngMovimentacao, intEmpresa}).ToString();
    });
}

bool cNfsePontoNet::GerarBoleto(std::string& strHTML, std::string& strNumero, std::string& strMargemSuperior) {
    return ComServico("GerarBoleto", false, [&] {
        servico_->Chama("GereBoletoPdf", {strHTML, pontonet::SemBarras(strNumero), strMargemSuperior});
        return true;
    });
}

std::string cNfsePontoNet::EnviarEmail(std::shared_ptr<cDPEmailNFSe>& dpEmailNfse) {
    // Not reported: the host shows the one text this member answers, the
    // sender's or the failure's.
    try {
        auto servico = Crie("ServicoCobrancaNet");
        return servico->Chama("EnvieEmailNFSe", {Registro(AdaptarEmail(dpEmailNfse))}).ToString();
    } catch (const rt::Error& e) {
        return e.Description();
    } catch (const std::exception& e) {
        return e.what();
    }
}

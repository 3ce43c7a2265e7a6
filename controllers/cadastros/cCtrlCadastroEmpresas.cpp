#include <controllers/cadastros/cCtrlCadastroEmpresas.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/cadastros/cCtrlCadCidades.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cMapLogSenhas.h>
#include <core/cUtlPessoa.h>
#include <creators/cCrdCadastros.h>
#include <domain/empresa/cDPEmpresas.h>
#include <domain/interfaces/cIMapCadEmpresas.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

#include <functional>
#include <utility>

COM_REGISTER_CLASS(cCtrlCadastroEmpresas, "Mirtox.cCtrlCadastroEmpresas");

namespace {

bool Branco(const std::string& s) { return rt::Trim(s).empty(); }

// TipoNFe of the contingency mode SCAN.
constexpr const char* kModoScan = "3";

// The checks between the state registration and the city, in order; the
// first that fails is shown.
const std::vector<std::pair<std::function<bool(const cDPEmpresas&)>, const char*>>& Checagens() {
    static const std::vector<std::pair<std::function<bool(const cDPEmpresas&)>, const char*>> checagens = {
        {[](const cDPEmpresas& e) { return Branco(e.Nome); }, "Informe a razão social da empresa!"},
        {[](const cDPEmpresas& e) { return Branco(e.Logradouro); },
         "Informe o Logradouro (Rua, Av., Alameda, Travessa, Via, etc)!"},
        {[](const cDPEmpresas& e) { return Branco(e.Numero); }, "Informe o numero oficial ou S/N (Sem Número)!"},
        {[](const cDPEmpresas& e) { return Branco(e.Bairro); }, "Informe o bairro!"},
        {[](const cDPEmpresas& e) { return e.CodCidade == 0; }, "Informe a cidade!"},
        {[](const cDPEmpresas& e) { return Branco(e.Estado); }, "Informe o Estado (Unidade da Federação)!"},
        {[](const cDPEmpresas& e) { return Branco(e.Cgc); }, "Informe o código CGC!"},
        {[](const cDPEmpresas& e) { return Branco(e.InscricaoEstadual); }, "Informe o código da Inscrição Estadual!"},
        // "Muncipal" as the screen has always shown it.
        {[](const cDPEmpresas& e) { return Branco(e.InscricaoMunicipal); }, "Informe o código da Inscrição Muncipal!"},
        {[](const cDPEmpresas& e) { return Branco(e.InscricaoJunta); },
         "Informe o código da Inscrição da JUNTA COMERCIAL!"},
        {[](const cDPEmpresas& e) {
             std::string contribuinte;
             return !cUtlPessoa().Valida_Inscricao(e.Estado, e.InscricaoEstadual, contribuinte);
         },
         "Inscrição Estadual Inválida!"},
        {[](const cDPEmpresas& e) { return Branco(e.TipoNFe); }, "Informe a modalidade de trabalho da NF-e!"},
        {[](const cDPEmpresas& e) { return Branco(e.SerieNfServico); }, "Preencha a Serie NF Servico"},
        {[](const cDPEmpresas& e) { return Branco(e.ModeloNfServico); }, "Preencha o Modelo da Nota de Serviço"},
        {[](const cDPEmpresas& e) {
             return rt::Trim(e.TipoNFe) == kModoScan && e.SerieNfe == 0 && e.NumeroContingencia == 0;
         },
         "Preencha a série e a númeração da NF-e em modo SCAN!"},
    };
    return checagens;
}

} // namespace

cCtrlCadastroEmpresas::~cCtrlCadastroEmpresas() = default;

bool cCtrlCadastroEmpresas::ValidaCampos(std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        if (!cDPEmpresa) rt::Raise(rt::errnum::ObjectNotSet);
        auto& e = *cDPEmpresa;
        std::string inscricao = rt::UCase(rt::Trim(e.InscricaoEstadual));
        bool temInscricao = false;
        if (!cUtlPessoa().IniciaValidacaoInscricaoEstadual(e.Estado, inscricao, temInscricao, 0)) return false;
        e.InscricaoEstadual = inscricao;

        bool valida = true;
        for (const auto& [falha, texto] : Checagens()) {
            if (falha(e)) {
                valida = passos_cadastro::Recusa(texto);
                break;
            }
        }
        // The city mapper has shown why; the digit check is not made then.
        if (valida) {
            const uint8_t usaNFe = rt::Val(rt::Trim(e.NotaFiscalEletronica)) == 1 ? 1 : 0;
            if (!cCtrlCadCidades().IniciaValidaCodCidadePais(e.CodCidade, usaNFe)) return false;
        }
        if (e.Cgc.size() > 11 && !cUtlPessoa().CalculaDigitoCGC(e.Cgc))
            valida = passos_cadastro::Recusa("Informe o código CGC!");
        return valida;
    });
}

bool cCtrlCadastroEmpresas::AtualTabe(uint8_t bytBuscaOrcamento, bool bolAlterar, int32_t lOrcamentoAnt,
                                      std::shared_ptr<cDPEmpresas>& cDPEmpresa) {
    return ProtegeChamada(Origem("AtualTabe"), false, [&] {
        if (!ValidaCampos(cDPEmpresa) || !passos_cadastro::ConfirmaGravacao(bolAlterar)) return false;
        bool numeracaoBD = bytBuscaOrcamento == 1 && lOrcamentoAnt != cDPEmpresa->Orcamento;
        auto colecao = std::make_shared<rt::Collection>();
        colecao->Add(rt::Variant(rt::ObjectPtr(cDPEmpresa)), rt::Variant(std::to_string(cDPEmpresa->Codigo)));
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        bool alterar = bolAlterar;
        return mapa && mapa->Salvar(colecao, alterar, numeracaoBD);
    });
}

bool cCtrlCadastroEmpresas::Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colRegistros) {
    return ProtegeChamada(Origem("Pesquisar"), false, [&] {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Codigo = std::to_string(lngCodigo);
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        const bool achou = mapa && mapa->ObtemDadosEmpresa(pedido, 0);
        colRegistros = pedido->colecao();
        return achou;
    });
}

bool cCtrlCadastroEmpresas::Excluir(int32_t lngCodigo, const std::string& strNome) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (lngCodigo <= 0) return passos_cadastro::Recusa("Escolha uma empresa para exclusão!");
        auto mapa = cCrdCadastros().CrieMapCadEmpresa();
        int32_t codigo = lngCodigo;
        std::string nome = strNome;
        return passos_cadastro::AvisaExclusao(mapa && mapa->Excluir(codigo, nome));
    });
}

rt::Variant cCtrlCadastroEmpresas::RegistraEntradaSaidanaTela(bool bolEntrada, int32_t lngEmpresa) {
    ProtegeChamada(Origem("RegistraEntradaSaidanaTela"), [&] {
        cMapLogSenhas().PersistiDadosLogSenha(bolEntrada ? "Acesso a Tela de Empresa" : "Sair da Tela de Empresa",
                                              "Cadastro de Empresa", lngEmpresa, 0, "");
    });
    return rt::Variant();
}

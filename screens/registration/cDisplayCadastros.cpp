#include <screens/registration/cDisplayCadastros.h>

#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <screens/registration/Senha.h>
#include <screens/registration/frm_consulta_cadastros.h>

#include <com/Registry.h>
#include <ui/Form.h>

COM_REGISTER_CLASS(cDisplayCadastros, "Fenrow.cDisplayCadastros");

namespace {

constexpr const char* kOrigem = "cDisplayCadastros - ";

std::string Origem(const char* membro) { return std::string(kOrigem) + membro; }

// The screen behind this member is not part of this build: the user is
// told, and the caller gets the member's neutral value.
void TelaIndisponivel(const char* membro) {
    ProtegeChamada(Origem(membro), [&] {
        cErros().Alerta(std::string("Esta tela ainda não está disponível nesta versão do sistema (") + membro + ").",
                        48);
    });
}

} // namespace

bool cDisplayCadastros::ConsultaFuncionario(bool, RefOpcional<std::shared_ptr<cDPFuncionario>>, bool,
                                            const std::string&) {
    TelaIndisponivel("ConsultaFuncionario");
    return false;
}

bool cDisplayCadastros::ConsultaLinhaProduto(bool, RefOpcional<std::shared_ptr<cDPLinhaProduto>>, bool) {
    TelaIndisponivel("ConsultaLinhaProduto");
    return false;
}

void cDisplayCadastros::CadastroLinhaProduto(uint8_t) { TelaIndisponivel("CadastroLinhaProduto"); }

bool cDisplayCadastros::ConsultaProdutos(bool, RefOpcional<std::shared_ptr<cDPProduto>>, bool, const std::string&) {
    TelaIndisponivel("ConsultaProdutos");
    return false;
}

bool cDisplayCadastros::ConsultaGrupoProduto(bool, RefOpcional<std::shared_ptr<cDPGrupo>>) {
    TelaIndisponivel("ConsultaGrupoProduto");
    return false;
}

bool cDisplayCadastros::ConsultaPortador(bool, RefOpcional<std::shared_ptr<cDPPortador>>) {
    TelaIndisponivel("ConsultaPortador");
    return false;
}

bool cDisplayCadastros::ConsultaPlanoContas(bool, RefOpcional<std::shared_ptr<cDPPlanoConta>>, bool) {
    TelaIndisponivel("ConsultaPlanoContas");
    return false;
}

bool cDisplayCadastros::ConsultaGrupoPessoa(bool, RefOpcional<std::shared_ptr<cDPGrupoPessoa>>, bool) {
    TelaIndisponivel("ConsultaGrupoPessoa");
    return false;
}

bool cDisplayCadastros::ConsultaCidade(bool, RefOpcional<std::shared_ptr<cDPCidades>>, bool, bool) {
    TelaIndisponivel("ConsultaCidade");
    return false;
}

bool cDisplayCadastros::ConsultaFabricante(bool, RefOpcional<std::shared_ptr<cDPFabricante>>, bool) {
    TelaIndisponivel("ConsultaFabricante");
    return false;
}

bool cDisplayCadastros::ConsultaEmpresa(bool, RefOpcional<std::shared_ptr<cDPEmpresas>>, bool) {
    TelaIndisponivel("ConsultaEmpresa");
    return false;
}

bool cDisplayCadastros::ConsultaFormaFat(bool, RefOpcional<std::shared_ptr<cDPFormaFaturamento>>, bool) {
    TelaIndisponivel("ConsultaFormaFat");
    return false;
}

bool cDisplayCadastros::ConsultaTransportadora(bool, RefOpcional<std::shared_ptr<cDPTransportadora>>, bool) {
    TelaIndisponivel("ConsultaTransportadora");
    return false;
}

bool cDisplayCadastros::Senha(std::shared_ptr<dtoTelaSenha>& TelaSenha) {
    return ProtegeChamada(Origem("Senha"), false, [&] {
        auto tela = ui::New<::Senha>();
        if (TelaSenha) tela->TelaSenha = TelaSenha;
        tela->Show(ui::Modality::Modal);
        TelaSenha = tela->TelaSenha;
        return TelaSenha && TelaSenha->Liberado;
    });
}

bool cDisplayCadastros::ConsultaCliente(bool, RefOpcional<std::shared_ptr<cDPCliente>>, bool) {
    TelaIndisponivel("ConsultaCliente");
    return false;
}

bool cDisplayCadastros::ObtemDadosPorDefinicaoPessoa(bool, RefOpcional<std::shared_ptr<cDPPessoa>>, bool) {
    TelaIndisponivel("ObtemDadosPorDefinicaoPessoa");
    return false;
}

bool cDisplayCadastros::ConsultaConvenio(bool, RefOpcional<std::shared_ptr<cDPConveniado>>, bool) {
    TelaIndisponivel("ConsultaConvenio");
    return false;
}

void cDisplayCadastros::ConsultaGerenciadorTEF() { TelaIndisponivel("ConsultaGerenciadorTEF"); }

int32_t cDisplayCadastros::ConsultaMarca() {
    TelaIndisponivel("ConsultaMarca");
    return 0;
}

void cDisplayCadastros::CadastroLacre(uint8_t) { TelaIndisponivel("CadastroLacre"); }

bool cDisplayCadastros::PesquisaLacrePelaOS(std::shared_ptr<dtoLacre>&, int32_t, int32_t) {
    TelaIndisponivel("PesquisaLacrePelaOS");
    return false;
}

void cDisplayCadastros::FechaTelas() {
    ProtegeChamada(Origem("FechaTelas"), [&] { ui::CloseForms("Fenrow"); });
}

bool cDisplayCadastros::chamaTelaCadastroFornecedorPeloXMLEntrada(bool&, std::shared_ptr<cDPfornecedor>&) {
    TelaIndisponivel("chamaTelaCadastroFornecedorPeloXMLEntrada");
    return false;
}

bool cDisplayCadastros::CadastroFornecedor() {
    TelaIndisponivel("CadastroFornecedor");
    return false;
}

std::string cDisplayCadastros::ConsultaFornecedor(RefOpcional<std::shared_ptr<cDPfornecedor>>) {
    TelaIndisponivel("ConsultaFornecedor");
    return {};
}

std::shared_ptr<cDPRetornoConsulta> cDisplayCadastros::ConsultasCadastros(eConsultaCadastro& eConsulta,
                                                                          RefOpcional<bool> bolMostrarInativo) {
    return ProtegeChamada(Origem("ConsultasCadastros"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        auto tela = ui::New<frm_consulta_cadastros>();
        tela->eConsulta = eConsulta;
        tela->bolMostrarInativos = bolMostrarInativo();
        tela->Show(ui::Modality::Modal);
        return tela->DPRetorno();
    });
}

void cDisplayCadastros::CadastroPOS() { TelaIndisponivel("CadastroPOS"); }

std::shared_ptr<cDPListaPrecoCliente> cDisplayCadastros::ConsultaListaPrecoCliente() {
    TelaIndisponivel("ConsultaListaPrecoCliente");
    return nullptr;
}

bool cDisplayCadastros::ObtemDadosCompletoPorDefinicaoPessoa(bool, RefOpcional<std::shared_ptr<cDPPessoa>>, bool) {
    TelaIndisponivel("ObtemDadosCompletoPorDefinicaoPessoa");
    return false;
}

#include <controllers/cadastros/cCtrlFormaFaturamento.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <domain/contabil/cDPContasPadrao.h>
#include <domain/faturamento/cDPFormaFaturamento.h>
#include <domain/faturamento/dtoFormaFaturamento.h>
#include <domain/interfaces/cIMapFormaFaturamento.h>
#include <domain/interfaces/cIMapPropTributacao.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlFormaFaturamento, "Mirtox.cCtrlFormaFaturamento");

namespace {

using Op = cCondicao::Operador;
using Como = cCondicao::Comparacao;

std::shared_ptr<cCondicao> Igual(const char* coluna, Como como, const std::string& valor) {
    return cColecaoMetaDados::CondicaoFixa(coluna, Op::Igual, como, valor);
}

bool RecusaComAlerta(const char* texto) { return passos_cadastro::Recusa(texto, dlg::vbExclamation); }

} // namespace

cCtrlFormaFaturamento::~cCtrlFormaFaturamento() = default;

bool cCtrlFormaFaturamento::VerificaSeJaExistePadraoPDVMarcado(int32_t lngCodigo) {
    return ProtegeChamada(Origem("VerificaSeJaExistePadraoPDVMarcado"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        return mapa && mapa->VerificaSeJaExistePadraoPDVMarcado(lngCodigo);
    });
}

bool cCtrlFormaFaturamento::ValidaCampos(const dtoFormaFaturamento& f) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        // The screen enables its box only when no other form is the
        // default: nothing to say here.
        if (f.PDVPadrao == 1 && VerificaSeJaExistePadraoPDVMarcado(f.Codigo)) return false;
        bool valida = true;
        if (rt::Trim(f.Descricao).empty())
            valida = RecusaComAlerta("Informe a Descrição do Documento");
        else if (f.Entradas == 1 && f.Saidas == 1)
            valida = RecusaComAlerta("Marque a opção como entrada ou saída");
        else if (!f.Alteracao && !passos_cadastro::InclusaoLiberadaNaReplicacao("Formas de Faturamento"))
            valida = RecusaComAlerta("Cadastro Não Liberado para Inclusão por Motivo de Replicação");
        else if (f.Entradas != 1 && f.Saidas != 1)
            valida = RecusaComAlerta("Marque a opção como entrada ou saída");
        // Whatever the checks gave, an edited form whose stock or transit
        // flag changed after it was used is told so as well.
        if (f.Alteracao) {
            auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
            int16_t empresa = f.Empresa, codigo = f.Codigo;
            uint8_t influencia = f.Influencia, transito = f.Transito;
            if (mapa && mapa->VerificaAlteracao(empresa, codigo, influencia, transito)) {
                RecusaComAlerta("Não é possível modificar as configurações desta forma de faturamento!");
                valida = passos_cadastro::Recusa("Inative-a e Cadastre uma nova forma de faturamento!");
            }
        }
        return valida;
    });
}

bool cCtrlFormaFaturamento::AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao,
                                           const std::shared_ptr<dtoFormaFaturamento>& dtoFormaFaturamento) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (!dtoFormaFaturamento) rt::Raise(rt::errnum::ObjectNotSet);
        const auto& f = *dtoFormaFaturamento;
        if (!ValidaCampos(f) || !passos_cadastro::ConfirmaGravacao(f.Alteracao)) return false;
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        bool alterar = f.Alteracao;
        return mapa && mapa->Salvar(colColecao, alterar);
    });
}

bool cCtrlFormaFaturamento::Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("Pesquisar"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        bool preenche = true, inativos = true;
        std::shared_ptr<cCondicao> semCondicao;
        return mapa && mapa->BuscaDadosFormaFaturamento(lngCodigo, preenche, colColecao, semCondicao, "", inativos);
    });
}

bool cCtrlFormaFaturamento::Excluir(const std::shared_ptr<dtoFormaFaturamento>& dtoFormaFaturamento) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (!dtoFormaFaturamento || dtoFormaFaturamento->Codigo <= 0)
            return passos_cadastro::Recusa("Escolha um registro para exclusão!");
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        int16_t codigo = dtoFormaFaturamento->Codigo;
        int32_t empresa = dtoFormaFaturamento->Empresa;
        std::string descricao = dtoFormaFaturamento->Descricao;
        return passos_cadastro::AvisaExclusao(mapa && mapa->Excluir(codigo, empresa, descricao));
    });
}

bool cCtrlFormaFaturamento::ConsultaGridTributacao(int32_t intCodigoFaturamento, const std::string& strEstado,
                                                   int32_t lngEmpresa, std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("ConsultaGridTributacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        std::shared_ptr<cCondicao> condicao =
            cCondicao::E(Igual("fk_formafaturamento", Como::Numero, std::to_string(intCodigoFaturamento)),
                         Igual("estado", Como::Texto, strEstado));
        condicao = cCondicao::E(condicao, Igual("pk_empresa", Como::Numero, std::to_string(lngEmpresa)));
        condicao = cColecaoMetaDados::OrdenadaFixa(condicao, "TCT.descricao");
        int32_t codigo = 0, empresa = lngEmpresa;
        bool preenche = true, concatena = false;
        return mapa && mapa->BuscaDadosPropTributacao(codigo, empresa, preenche, colColecao, condicao, &concatena);
    });
}

bool cCtrlFormaFaturamento::IniciaBuscaCFOPAgrupado(int32_t intCodigo, int32_t intEmpresa,
                                                    std::shared_ptr<rt::Collection>& colCFOP) {
    return ProtegeChamada(Origem("IniciaBuscaCFOPAgrupado"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        std::shared_ptr<cCondicao> condicao =
            cCondicao::E(Igual("fk_formafaturamento", Como::Numero, std::to_string(intCodigo)),
                         Igual("pk_empresa", Como::Numero, std::to_string(intEmpresa)));
        return mapa && mapa->BuscaCodigoCFOPAgrupado(colCFOP, condicao);
    });
}

bool cCtrlFormaFaturamento::ExcluirPropriedadesTributacao(int32_t lngCodPropTributacao, int32_t lngEmpresa,
                                                          const std::string& strDescricao) {
    return ProtegeChamada(Origem("ExcluirPropriedadesTributacao"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadPropTributacao();
        if (!mapa) return false;
        int32_t codigo = lngCodPropTributacao, empresa = lngEmpresa;
        std::string descricao = strDescricao;
        const passos_cadastro::VigiaFalha vigia;
        mapa->Excluir(codigo, empresa, descricao);
        return !vigia.Falhou();
    });
}

bool cCtrlFormaFaturamento::BuscaDPFormaFaturamento(std::shared_ptr<cDPFormaFaturamento>& cDPFormaFaturamento) {
    return ProtegeChamada(Origem("BuscaDPFormaFaturamento"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        return mapa && mapa->PreencheDPFormaFaturamento(cDPFormaFaturamento);
    });
}

std::shared_ptr<cDPContasPadrao> cCtrlFormaFaturamento::ObterContasPadrao(int16_t intForma) {
    return ProtegeChamada(Origem("ObterContasPadrao"), std::shared_ptr<cDPContasPadrao>(), [&] {
        auto mapa = cCrdCadastros().CrieMapFormaFaturamento();
        int32_t condicao = 0;
        return mapa ? mapa->ObterContasPadrao(intForma, condicao) : nullptr;
    });
}

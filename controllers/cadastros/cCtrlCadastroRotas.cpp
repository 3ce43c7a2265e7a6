/*
 * Checks, saves, deletes and loads routes around one request held in dtoCadRotas. AtualizaTabela
 * takes its yes or no and the wording of its question from that request, but the rows come in the
 * caller's collection, and the mapper receives both. The request must therefore be set before a
 * save or a delete, whereas Pesquisar needs none.
 */
#include <controllers/cadastros/cCtrlCadastroRotas.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cImapCadastroRotas.h>
#include <domain/pessoas/cDPCadastroRotas.h>
#include <domain/pessoas/dtoCadastroRotas.h>

#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroRotas, "Mirtox.cCtrlCadastroRotas");

cCtrlCadastroRotas::~cCtrlCadastroRotas() = default;

// Fills an unset dtoCadRotas and returns it by reference, so callers may dereference without a
// null test.
dtoCadastroRotas& cCtrlCadastroRotas::Pedido() {
    if (!dtoCadRotas) dtoCadRotas = std::make_shared<dtoCadastroRotas>();
    return *dtoCadRotas;
}

bool cCtrlCadastroRotas::ValidaCampos() {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        auto& pedido = Pedido();
        const auto& rota = *pedido.DPCadastroRotas();
        if (rt::Trim(rota.Descricao).empty()) return passos_cadastro::Recusa("Descrição da rota inválida!");
        // Quilometro is wrapped in a Variant for the numeric test; a text such as "abc" is refused
        // here, before the gate or the question.
        if (!rt::IsNumeric(rt::Variant(rota.Quilometro))) return passos_cadastro::Recusa("Valor do Km da rota inválido!");
        if (!pedido.Alterar && !passos_cadastro::InclusaoLiberada("Cadastro de Rotas"))
            return passos_cadastro::Recusa("Cadastro não liberado para Inclusão por Motivo de Replicação!");
        return true;
    });
}

bool cCtrlCadastroRotas::AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (!ValidaCampos() || !passos_cadastro::ConfirmaGravacao(Pedido().Alterar)) return false;
        auto mapa = cCrdCadastros().CrieMapCadastroRotas();
        return mapa && mapa->Salvar(colColecao, dtoCadRotas);
    });
}

bool cCtrlCadastroRotas::Excluir() {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        // Keys 0 and -3 are refused, 7 goes on to the mapper. This call to Pedido also ensures
        // that dtoCadRotas is set when it is handed over below.
        if (Pedido().DPCadastroRotas()->Codigo <= 0) return passos_cadastro::RecusaExclusao();
        auto mapa = cCrdCadastros().CrieMapCadastroRotas();
        return passos_cadastro::AvisaExclusao(mapa && mapa->ChamaExclusaoRegistro(dtoCadRotas));
    });
}

bool cCtrlCadastroRotas::Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("Pesquisar"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadastroRotas();
        return mapa && mapa->ObtemDadosCadastroRotas(lngCodigo, colColecao, nullptr);
    });
}

bool cCtrlCadastroRotas::IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos) {
    return ProtegeChamada(Origem("IniciaBuscaDados"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadastroRotas();
        // The key is read only when a mapper exists, so without one no empty request is created.
        return mapa && mapa->ObtemDadosCadastroRotas(Pedido().DPCadastroRotas()->Codigo, colTitulos, nullptr);
    });
}

/*
 * Works on one region request that the screen keeps in dtoCadRegiao, while the rows to save or
 * load travel in a collection passed to each call. Checks, the confirmation and the save follow
 * one another in AtualizaTabela, and each can end it with false. Methods read the request through
 * Pedido, which makes sure that there is one.
 */
#include <controllers/cadastros/cCtrlCadastroRegiao.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/interfaces/cIMapCadastroRegiao.h>
#include <domain/pessoas/cDPCadastroRegiao.h>
#include <domain/pessoas/dtoCadastroRegiao.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroRegiao, "Mirtox.cCtrlCadastroRegiao");

cCtrlCadastroRegiao::~cCtrlCadastroRegiao() = default;

// Creates the request on first use and stores it in the public field, so later calls see the same
// object. The reference is good only while dtoCadRegiao is not replaced.
dtoCadastroRegiao& cCtrlCadastroRegiao::Pedido() {
    if (!dtoCadRegiao) dtoCadRegiao = std::make_shared<dtoCadastroRegiao>();
    return *dtoCadRegiao;
}

bool cCtrlCadastroRegiao::ValidaCampos() {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        auto& pedido = Pedido();
        const auto& regiao = *pedido.DPCadastroRegiao();
        if (rt::Trim(regiao.Descricao).empty()) return passos_cadastro::Recusa("Descrição da região inválida!");
        // A change skips the gate, because && stops when Alterar is set.
        if (!pedido.Alterar && !passos_cadastro::InclusaoLiberadaNaReplicacao("Cadastro de Regiões"))
            return passos_cadastro::Recusa("Cadastro não liberado para Inclusão por Motivo de Replicação!");
        return true;
    });
}

bool cCtrlCadastroRegiao::AtualizaTabela(std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (!ValidaCampos() || !passos_cadastro::ConfirmaGravacao(Pedido().Alterar)) return false;
        auto mapa = cCrdCadastros().CrieMapCadastroRegiao();
        // dtoCadRegiao cannot be null here, since ValidaCampos has already gone through Pedido.
        // Calling the mapper before the checks would lose that.
        return mapa && mapa->Salvar(colColecao, dtoCadRegiao);
    });
}

bool cCtrlCadastroRegiao::Excluir() {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (Pedido().DPCadastroRegiao()->Codigo <= 0) return passos_cadastro::RecusaExclusao();
        auto mapa = cCrdCadastros().CrieMapCadastroRegiao();
        return passos_cadastro::AvisaExclusao(mapa && mapa->ChamaExclusaoRegistro(dtoCadRegiao));
    });
}

bool cCtrlCadastroRegiao::Pesquisar(int32_t lngCodigo, std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("Pesquisar"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadastroRegiao();
        // Searches by the key given and leaves the screen's request untouched, unlike
        // IniciaBuscaDados, which takes the key from it.
        return mapa && mapa->ObtemDadosCadastroRegiao(lngCodigo, colColecao, nullptr);
    });
}

bool cCtrlCadastroRegiao::IniciaBuscaDados(std::shared_ptr<rt::Collection>& colTitulos) {
    return ProtegeChamada(Origem("IniciaBuscaDados"), false, [&] {
        auto mapa = cCrdCadastros().CrieMapCadastroRegiao();
        return mapa && mapa->ObtemDadosCadastroRegiao(Pedido().DPCadastroRegiao()->Codigo, colTitulos, nullptr);
    });
}

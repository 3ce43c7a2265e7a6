/*
 * Checks, saves, deletes and loads card terminals, all through the request object that the caller
 * passes in. AtualizaTabela runs the check, then the question, then the mapper's save, and stops
 * at the first that says no. The public methods raise an error on a null request before they touch
 * it, and no request is kept between calls.
 */
#include <controllers/cadastros/cCtrlCadastroPOS.h>

#include <controllers/cadastros/PassosCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/cadastros/cDPCadastroPOS.h>
#include <domain/cadastros/dtoCadastroPOS.h>
#include <domain/interfaces/cIMapCadastroPOS.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Strings.h>

COM_REGISTER_CLASS(cCtrlCadastroPOS, "Mirtox.cCtrlCadastroPOS");

cCtrlCadastroPOS::~cCtrlCadastroPOS() = default;

bool cCtrlCadastroPOS::ValidaCampos(const dtoCadastroPOS& pedido) {
    return ProtegeChamada(Origem("ValidaCampos"), false, [&] {
        const auto& pos = *pedido.cDPCadPOS();
        // The terminal screen's own text for a missing description.
        if (rt::Trim(pos.Descricao).empty()) return passos_cadastro::Recusa("Descrição da região inválida!");
        // Trimmed first, so a serial number of blanks counts as missing.
        if (rt::Trim(pos.NumeroSerie).empty()) return passos_cadastro::Recusa("Número de série inválida!");
        return true;
    });
}

bool cCtrlCadastroPOS::AtualizaTabela(std::shared_ptr<dtoCadastroPOS>& pedido) {
    return ProtegeChamada(Origem("AtualizaTabela"), false, [&] {
        if (!pedido) rt::Raise(rt::errnum::ObjectNotSet);
        // The order matters: || asks the question only after the checks have passed, and Alterar
        // chooses its wording.
        if (!ValidaCampos(*pedido) || !passos_cadastro::ConfirmaGravacao(pedido->Alterar)) return false;
        auto mapa = cCrdCadastros().CrieMapCadPOS();
        return mapa && mapa->Salvar(pedido);
    });
}

bool cCtrlCadastroPOS::Excluir(std::shared_ptr<dtoCadastroPOS>& pedido) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        if (!pedido) rt::Raise(rt::errnum::ObjectNotSet);
        if (pedido->cDPCadPOS()->Codigo == 0) return passos_cadastro::RecusaExclusao();
        auto mapa = cCrdCadastros().CrieMapCadPOS();
        // The mapper gets the terminal alone, not the whole request. A missing mapper reaches
        // AvisaExclusao as false, like a failed delete.
        return passos_cadastro::AvisaExclusao(mapa && mapa->ChamaExclusaoRegistro(pedido->cDPCadPOS()));
    });
}

void cCtrlCadastroPOS::IniciaBuscaDados(std::shared_ptr<dtoCadastroPOS>& pedido) {
    ProtegeChamada(Origem("IniciaBuscaDados"), [&] {
        if (!pedido) rt::Raise(rt::errnum::ObjectNotSet);
        auto consulta = std::make_shared<dtoTelasConsulta>();
        // The query carries its key as text: terminal 12 is asked for as "12", and 0 as "0".
        consulta->Codigo = std::to_string(pedido->cDPCadPOS()->Codigo);
        auto mapa = cCrdCadastros().CrieMapCadPOS();
        if (mapa) mapa->ObtemDadosPOS(consulta);
        pedido->colecao(consulta->colecao());
    });
}

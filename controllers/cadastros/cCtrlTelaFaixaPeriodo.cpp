/*
 * Connects the delinquency-band screen to two mappers: the registration mapper reads and writes
 * the band definitions, and the finance mapper supplies the receivables that complete one. The
 * three writes share Grava, which handles the question, the write and the outcome box, so each of
 * them adds just its texts and its mapper call. Nothing is kept between calls; a band definition
 * travels in the caller's shared_ptr.
 */
#include <controllers/cadastros/cCtrlTelaFaixaPeriodo.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/financeiro/cDPFaixaPeriodoInadimplencia.h>
#include <domain/interfaces/cIMapCadFaixaPeriodo.h>
#include <domain/interfaces/cIMapFinanceiro.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

#include <functional>

COM_REGISTER_CLASS(cCtrlTelaFaixaPeriodo, "Mirtox.cCtrlTelaFaixaPeriodo");

namespace {
// The three box texts of one write. alterar, Excluir and incluir fill them by position, so
// swapping two fields here would still compile and would show the wrong box.
struct Textos {
    const char* pergunta;
    const char* sucesso;
    const char* falha;
};

// The question, then the mapper's write, then its outcome; No and Cancel
// leave everything as it was.
bool Grava(const Textos& t, const std::function<bool(cIMapCadFaixaPeriodo&)>& grava) {
    cErros erros;
    // The test is against vbYes because there are two ways to decline: a test for vbNo would let
    // Cancel go on to the write.
    if (erros.Confirma(t.pergunta, 0, true) != dlg::vbYes) return false;
    auto mapa = cCrdCadastros().CrieMapCadFaixaPeriodoInadimplencia();
    // A null mapper counts as a failed write: && stops before *mapa is evaluated, and the failure
    // text is shown.
    const bool feito = mapa && grava(*mapa);
    if (feito)
        erros.Alerta(t.sucesso, 64);
    else
        erros.Alerta(t.falha, 48);
    return feito;
}
}  // namespace

bool cCtrlTelaFaixaPeriodo::AtualizaGrid(std::shared_ptr<cColecaoMetaDados>&,
                                         std::vector<std::shared_ptr<cDPMetaDados>>&,
                                         std::shared_ptr<cDPFaixaPeriodoInadimplencia>&, std::string&) {
    return false;
}

std::shared_ptr<rt::Collection> cCtrlTelaFaixaPeriodo::retornaColecaoFaixaPeriodo() {
    return ProtegeChamada(Origem("retornaColecaoFaixaPeriodo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = cCrdCadastros().CrieMapCadFaixaPeriodoInadimplencia();
        return mapa ? mapa->retornaColecaoFaixaPeriodo() : nullptr;
    });
}

bool cCtrlTelaFaixaPeriodo::alterar(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return ProtegeChamada(Origem("alterar"), false, [&] {
        // The lambda captures DPFaixaPeriodo by reference, which holds because Grava runs it
        // before returning and stores it nowhere.
        return Grava(
            {"Deseja alterar o registro?", "Registro alterado com sucesso!", "Não foi possível alterar o registro!"},
            [&](cIMapCadFaixaPeriodo& m) { return m.Alterar(DPFaixaPeriodo); });
    });
}

bool cCtrlTelaFaixaPeriodo::Excluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        return Grava(
            {"Deseja excluir o registro?", "Registro excluido com sucesso!", "Não foi possível excluir o registro!"},
            [&](cIMapCadFaixaPeriodo& m) { return m.Excluir(DPFaixaPeriodo); });
    });
}

bool cCtrlTelaFaixaPeriodo::incluir(std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return ProtegeChamada(Origem("incluir"), false, [&] {
        return Grava(
            {"Deseja incluir o registro?", "Registro incluido com sucesso!", "Não foi possível incluir o registro!"},
            [&](cIMapCadFaixaPeriodo& m) { return m.Incluir(DPFaixaPeriodo); });
    });
}

void cCtrlTelaFaixaPeriodo::obtenhaDPFaixaPeriodoCompleto(
    std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    ProtegeChamada(Origem("obtenhaDPFaixaPeriodoCompleto"), [&] {
        auto mapa = cCrdMovimento().CrieMapFinanceiro();
        // Without a mapper or a band definition this leaves without a message, and the void return
        // gives the caller no sign of it.
        if (!mapa || !DPFaixaPeriodo) return;
        DPFaixaPeriodo->colPeriodosFaixa(mapa->ObtemDadosInadimplenciaPorFaixaPeriodo(DPFaixaPeriodo));
    });
}

std::shared_ptr<cDPFaixaPeriodoInadimplencia> cCtrlTelaFaixaPeriodo::retornaDPFaixaPeriodoPreenchido(
    std::shared_ptr<cDPFaixaPeriodoInadimplencia>& DPFaixaPeriodo) {
    return ProtegeChamada(Origem("retornaDPFaixaPeriodoPreenchido"), std::shared_ptr<cDPFaixaPeriodoInadimplencia>(),
                          [&] {
                              auto mapa = cCrdCadastros().CrieMapCadFaixaPeriodoInadimplencia();
                              // A null answer can mean that no mapper was available, so the caller
                              // has to test the result before using it.
                              return mapa ? mapa->retornaDPFaixaPeriodo(DPFaixaPeriodo) : nullptr;
                          });
}

/*
 * Opens the licence screen and keeps the controlled products of a licence, using one mapper type
 * for lookup, listing, save and deletion. Salvar and Excluir both ask JaNaLicenca first but want
 * opposite answers: a save needs the product absent, a deletion needs it present. Apart from the
 * listing, which answers silently, the methods show their refusals through cErros.
 */
#include <controllers/cadastros/cCtrlProdutoLicencaPF.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/cadastros/cDPLicencaProdutoPF.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIMapLicencaProdutoPF.h>

#include <com/Registry.h>

COM_REGISTER_CLASS(cCtrlProdutoLicencaPF, "Mirtox.cCtrlProdutoLicencaPF");

namespace {
std::shared_ptr<cIMapLicencaProdutoPF> MapaProdutoLicencaPF() {
    return cCrdCadastros().CrieMapLicencaProdutoPF();
}

// The product is on the licence already (same controlled product, same licence).
bool JaNaLicenca(cIMapLicencaProdutoPF& mapa, std::shared_ptr<cDPLicencaProdutoPF>& l) {
    // Only the answer is given here; the caller chooses the message, because the same true blocks
    // a save and allows a deletion.
    return mapa.verificaExistenciaRegistro(l);
}
}  // namespace

bool cCtrlProdutoLicencaPF::abreTelaCadastro(int32_t IntCodigoCliente, std::string strLicenca,
                                             std::string strRazaoSocial) {
    // No fallback value is passed because the outcome of the body is not returned: the method
    // answers false even when the screen opened, so callers cannot use the result as a sign of
    // failure.
    ProtegeChamada(Origem("abreTelaCadastro"), [&] {
        if (!chamadas_controlador::PeloDisplayCadastros([&](cIDisplayCadastros& display) {
                return display.cadastroLicencaProdutoPF(IntCodigoCliente, strLicenca, strRazaoSocial);
            }))
            cErros().Alerta("Não foi possível abrir a tela de cadastro!", 16);
    });
    return false;
}

bool cCtrlProdutoLicencaPF::buscaProdutoControlado(std::shared_ptr<cDPLicencaProdutoPF>& DPProdutoPF) {
    return ProtegeChamada(Origem("buscaProdutoControlado"), false, [&] {
        auto mapa = MapaProdutoLicencaPF();
        // A mapper that could not be created and a code that was not found end in the same alert.
        if (mapa && mapa->buscaProdutoControladoPF(DPProdutoPF)) return true;
        cErros().Alerta("Código não localizado no cadastro de produtos controlados PF!", 48);
        return false;
    });
}

bool cCtrlProdutoLicencaPF::obtemProdutosPorLicencaPF(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return ProtegeChamada(Origem("obtemProdutosPorLicencaPF"), false, [&] {
        auto mapa = MapaProdutoLicencaPF();
        return mapa && mapa->obtemProdutosControladosPorLicenca(DPLicencaProdutoPF);
    });
}

bool cCtrlProdutoLicencaPF::Salvar(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        auto mapa = MapaProdutoLicencaPF();
        // The order matters: mapper and object are tested before CodigoProduto is read. A missing
        // mapper, object or code ends the save without any message.
        if (!mapa || !DPLicencaProdutoPF || DPLicencaProdutoPF->CodigoProduto.empty()) return false;
        cErros erros;
        // Looked up before the write, so a second save of the same product on the same licence
        // stops here with its own text instead of reaching the mapper.
        if (JaNaLicenca(*mapa, DPLicencaProdutoPF)) {
            // The leading blank is the message as the users know it.
            erros.Alerta(" Produto já inserido para esta licença!", 48);
            return false;
        }
        if (!mapa->Salvar(DPLicencaProdutoPF)) {
            erros.Alerta("Não foi possível Salvar o registro!", 48);
            return false;
        }
        erros.Alerta("Registro Salvo com Sucesso!", 64);
        return true;
    });
}

bool cCtrlProdutoLicencaPF::Excluir(std::shared_ptr<cDPLicencaProdutoPF>& DPLicencaProdutoPF) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        auto mapa = MapaProdutoLicencaPF();
        cErros erros;
        // JaNaLicenca stands last because it dereferences the mapper and needs a product to look
        // for. Unlike in Salvar, a missing mapper, object or code is shown, with the same text as
        // a product that is not on the licence.
        if (!mapa || !DPLicencaProdutoPF || DPLicencaProdutoPF->CodigoProduto.empty() ||
            !JaNaLicenca(*mapa, DPLicencaProdutoPF)) {
            erros.Alerta("Erros de validação encontrados!", 48);
            return false;
        }
        if (!mapa->Excluir(DPLicencaProdutoPF)) {
            erros.Alerta("Não foi possível Excluir o registro!", 48);
            return false;
        }
        erros.Alerta("Registro Excluido com Sucesso!", 64);
        return true;
    });
}

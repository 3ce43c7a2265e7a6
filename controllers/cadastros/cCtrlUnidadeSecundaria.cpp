/*
 * Finds, saves and deletes the secondary units of a product. The busca methods pass one question
 * to the mapper; obtenhaUnidadeSecundaria and obtenhaUSpeloCodBarras build on them, reloading the
 * product, searching for candidates and pointing the caller's shared_ptr at the unit found. That
 * parameter carries both request and answer, so the abbreviation or bar code must be filled in
 * before the call. The controller itself shows boxes in Salvar and for a unit that is not found.
 */
#include <controllers/cadastros/cCtrlUnidadeSecundaria.h>

#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdDisplayTelas.h>
#include <domain/interfaces/cIDisplayCadastros.h>
#include <domain/interfaces/cIDisplayMovimento.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/interfaces/cIMapUnidadeSecundaria.h>
#include <domain/produtos/cDPCodigoBarras.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/produtos/cDPUnidadeSecundaria.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>

COM_REGISTER_CLASS(cCtrlUnidadeSecundaria, "Mirtox.cCtrlUnidadeSecundaria");

namespace {
// The result can be null, so the callers test it before their first use of the mapper.
std::shared_ptr<cIMapUnidadeSecundaria> Mapa() {
    return cCrdCadastros().CrieMapUnidadeSecundaria();
}

// Another automatic unit of the product already reads this bar code (on a
// change, the unit itself does not count).
bool CodigoBarrasAutomaticoRepetido(cIMapUnidadeSecundaria& mapa, std::shared_ptr<cDPUnidadeSecundaria>& unidade,
                                    std::shared_ptr<cDPProduto>& produto, bool alterar) {
    // True is taken as "a repeat exists" and makes Salvar refuse the unit; do not read it as "the
    // code is unique".
    return mapa.verificaUnicidadeCodBarrasAutomatico(unidade, produto, alterar);
}
}  // namespace

// The display works on the caller's own shared_ptr, so product values read before this call, such
// as the sale price, may differ after it.
bool cCtrlUnidadeSecundaria::ObtemDadosProduto(std::shared_ptr<cDPProduto>& DPProduto) {
    return ProtegeChamada(Origem("ObtemDadosProduto"), false, [&] {
        // Held only for the load: the display is the registration library's.
        return chamadas_controlador::PeloDisplayCadastros(
            [&](cIDisplayCadastros& display) { return display.ConsultaProdutos(false, DPProduto, true, ""); });
    });
}

bool cCtrlUnidadeSecundaria::BuscaUnidadeSecundaria(std::shared_ptr<rt::Collection>& colColecao,
                                                    const std::shared_ptr<cDPProduto>& DPProduto,
                                                    std::string strSigla) {
    return ProtegeChamada(Origem("BuscaUnidadeSecundaria"), false, [&] {
        auto mapa = Mapa();
        // The mapper gets a local copy of the price, so the call cannot change the product's price
        // through this argument. DPProduto must not be null, since it is read before the mapper is
        // tested.
        rt::Currency preco = DPProduto->PrecoVenda;
        return mapa && mapa->ObtemUnidadeSecundaria(colColecao, DPProduto, strSigla, preco);
    });
}

std::shared_ptr<cDPUnidadeSecundaria> cCtrlUnidadeSecundaria::ObtenhaUnidadeSecundariaEspecifica(
    int32_t lngCodigoUnidadeSecundaria) {
    return ProtegeChamada(Origem("ObtenhaUnidadeSecundariaEspecifica"), std::shared_ptr<cDPUnidadeSecundaria>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObtenhaUnidadeSecundariaEspecifica(lngCodigoUnidadeSecundaria) : nullptr;
    });
}

bool cCtrlUnidadeSecundaria::buscaUSpeloCodBarras(std::shared_ptr<rt::Collection>& colColecao,
                                                  const std::shared_ptr<cDPProduto>& DPProduto,
                                                  std::string strCodigoBarras) {
    return ProtegeChamada(Origem("buscaUSpeloCodBarras"), false, [&] {
        auto mapa = Mapa();
        return mapa && mapa->obtenhaUSpeloCodBarras(colColecao, DPProduto, strCodigoBarras);
    });
}

bool cCtrlUnidadeSecundaria::buscaUnidadeMedida(std::shared_ptr<cDPUnidadeMedida>& DPUnidade) {
    return ProtegeChamada(Origem("buscaUnidadeMedida"), false, [&] {
        auto mapa = Mapa();
        return mapa && mapa->ObtenhaUnidadeMedida(DPUnidade);
    });
}

bool cCtrlUnidadeSecundaria::Salvar(std::shared_ptr<cDPProduto>& DPProduto,
                                    std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria, bool alterar) {
    return ProtegeChamada(Origem("Salvar"), false, [&] {
        auto mapa = Mapa();
        if (!mapa) return false;
        cErros erros;
        // Only units with Automatico equal to 1 need a unique bar code; for the others && skips
        // the query. The check precedes the question so that the user is not asked to confirm a
        // save that would then be refused.
        if (DPUnidadeSecundaria->Automatico == 1 &&
            CodigoBarrasAutomaticoRepetido(*mapa, DPUnidadeSecundaria, DPProduto, alterar)) {
            erros.Alerta("Já existe Unidade Secundária automática para esse código de barras!", 48);
            return false;
        }
        if (alterar) {
            if (erros.Confirma("Deseja Salvar Alteração do registro?") == dlg::vbNo) return false;
            // A failed write returns without a box from this controller and before the product is
            // marked as changed below. The insert branch keeps the same order.
            if (!mapa->Atualizar(DPProduto, DPUnidadeSecundaria)) return false;
            erros.Alerta("Registro Alterado com sucesso!", 64);
        } else {
            if (erros.Confirma("Deseja Salvar Inclusão do registro?") == dlg::vbNo) return false;
            if (!mapa->Inserir(DPProduto, DPUnidadeSecundaria)) return false;
            erros.Alerta("Registro incluido com sucesso!", 64);
        }
        // The product's change flag and its audit row; the unit is saved
        // whatever this answers.
        if (auto produtos = cCrdCadastros().CrieMapProduto()) {
            std::string tela = "Cadastro de Unidade Secundária";
            produtos->MarcarProdutoComoAlterado(DPProduto->Codigo, DPProduto->Descricao, tela);
        }
        return true;
    });
}

bool cCtrlUnidadeSecundaria::Excluir(std::shared_ptr<cDPProduto>& DPProduto,
                                     std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
    return ProtegeChamada(Origem("Excluir"), false, [&] {
        auto mapa = Mapa();
        // Unlike Salvar, this asks nothing, shows no outcome and does not mark the product as
        // changed, so a confirmation has to come from the caller.
        return mapa && mapa->ExcluirRegistro(DPProduto, DPUnidadeSecundaria);
    });
}

bool cCtrlUnidadeSecundaria::obtenhaUnidadeSecundaria(std::shared_ptr<cDPProduto>& DPProduto,
                                                      std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria,
                                                      bool bolValidacao) {
    return ProtegeChamada(Origem("obtenhaUnidadeSecundaria"), false, [&] {
        // The reload can overwrite the price the caller set. With 9.50 from the caller and 10.00
        // stored, the reload leaves 10.00 and the line after it puts 9.50 back. That must happen
        // before BuscaUnidadeSecundaria, which prices the units from PrecoVenda.
        const rt::Currency preco = DPProduto->PrecoVenda;
        if (!ObtemDadosProduto(DPProduto)) return false;
        DPProduto->PrecoVenda = preco;

        const std::string sigla = DPUnidadeSecundaria->DPUnidadeMedida()->Unidade;
        // For the product's main unit the answer is true with DPUnidadeSecundaria left as it came,
        // so true does not by itself mean that a secondary unit was loaded.
        if (sigla == DPProduto->DPUnidade()->Unidade) return true;

        auto candidatas = DPUnidadeSecundaria->colUnidadeSecundaria();
        if (!BuscaUnidadeSecundaria(candidatas, DPProduto, sigla)) {
            cErros().Alerta("Unidade " + sigla + " não localizada para o produto " + DPProduto->Codigo + "!", 48);
            return false;
        }
        // The candidates are stored on the request before any choice. With bolValidacao the method
        // ends right after, and the caller's pointer still refers to the request, not to one of
        // the candidates.
        DPUnidadeSecundaria->colUnidadeSecundaria(candidatas);
        if (bolValidacao) return true;

        if (candidatas->Count() < 2) {
            // A single candidate needs no choice. The numeric index is a position counted from 1,
            // whereas the text used further down is a key of the collection.
            DPUnidadeSecundaria = candidatas->ItemAs<cDPUnidadeSecundaria>(rt::Variant(int32_t{1}));
            return DPUnidadeSecundaria != nullptr;
        }
        auto movimento = cCrdDisplayTelas().CrieDisplayTelasMovimento();
        // The selection screen answers with the key of a candidate; a missing display gives an
        // empty key, which is then handled like a choice left without a pick.
        const std::string chave = movimento ? movimento->selecaoUndCodBarras(candidatas) : std::string();
        // A choice left without a pick names no candidate: nothing chosen,
        // nothing to report.
        if (chave.empty() || !candidatas->Exists(chave)) return false;
        DPUnidadeSecundaria = candidatas->ItemAs<cDPUnidadeSecundaria>(rt::Variant(chave));
        return DPUnidadeSecundaria != nullptr;
    });
}

bool cCtrlUnidadeSecundaria::obtenhaUSpeloCodBarras(std::shared_ptr<cDPProduto>& DPProduto,
                                                    std::shared_ptr<cDPUnidadeSecundaria>& DPUnidadeSecundaria) {
    return ProtegeChamada(Origem("obtenhaUSpeloCodBarras"), false, [&] {
        // The reloaded price stays in the product here, because the bar-code search takes no
        // price; obtenhaUnidadeSecundaria puts the caller's price back.
        if (!ObtemDadosProduto(DPProduto)) return false;
        auto candidatas = DPUnidadeSecundaria->colUnidadeSecundaria();
        if (!buscaUSpeloCodBarras(candidatas, DPProduto, DPUnidadeSecundaria->DPCodigoBarras()->CodigoBarras))
            return false;
        // A search can succeed and still bring no unit, so the count is tested before item 1 is
        // read. When several units match, the first is taken without asking the user.
        if (candidatas->Count() == 0) return false;
        DPUnidadeSecundaria = candidatas->ItemAs<cDPUnidadeSecundaria>(rt::Variant(int32_t{1}));
        return DPUnidadeSecundaria != nullptr;
    });
}

bool cCtrlUnidadeSecundaria::buscaCodigoBarras(std::shared_ptr<cDPProduto>& DPProduto,
                                               std::shared_ptr<rt::Collection>& colColecao) {
    return ProtegeChamada(Origem("buscaCodigoBarras"), false, [&] {
        auto mapa = Mapa();
        return mapa && mapa->obtemCodigoBarras(DPProduto, colColecao);
    });
}

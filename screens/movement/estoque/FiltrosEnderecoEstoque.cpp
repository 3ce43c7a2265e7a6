/*
 * Connects three pairs of code and description boxes to their lookups, and turns the typed codes
 * into one filter object. The constructor puts handlers on the boxes; from then on an Enter going
 * down runs the matching lookup, which fills, keeps or empties the pair. An address refused as a
 * number also raises a flag, which FicaAposRecusa reads and clears when a key comes up.
 * ObterDPFiltros reads the code boxes directly and does not depend on a lookup having run. The
 * handlers hold this object's address and the boxes are held by reference, so all must stay alive
 * while keys can arrive.
 */
#include <screens/movement/estoque/FiltrosEnderecoEstoque.h>

#include <controllers/estoque/ConsultasEnderecoEstoque.h>
#include <core/ProtegeChamada.h>
#include <core/cErros.h>
#include <domain/produtos/cDPEnderecoEstoque.h>
#include <domain/produtos/cDPFiltrosEnderecoEstoque.h>
#include <domain/produtos/cDPGrupo.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPRetornoConsultaCadastro.h>

#include <screens/registration/frame/NumeroNaCaixa.h>

#include <rt/Convert.h>
#include <rt/Strings.h>
#include <ui/Keys.h>

#include <cstdint>
#include <utility>

namespace {
// Shared by the Enter lookup and ObterDPFiltros, so both give the field the same name when a
// number is refused.
constexpr const char* kEndereco = "Endereço de Estoque";
}  // namespace

FiltrosEnderecoEstoque::FiltrosEnderecoEstoque(std::string tela, ui::TextBox& codigoGrupo,
                                               ui::TextBox& descricaoGrupo, ui::TextBox& codigoProduto,
                                               ui::TextBox& descricaoProduto, ui::TextBox& codigoEndereco,
                                               ui::TextBox& descricaoEndereco, Consultas consultas)
    : tela_(std::move(tela)),
      codigoGrupo_(codigoGrupo),
      descricaoGrupo_(descricaoGrupo),
      codigoProduto_(codigoProduto),
      descricaoProduto_(descricaoProduto),
      codigoEndereco_(codigoEndereco),
      descricaoEndereco_(descricaoEndereco),
      consultas_(std::move(consultas)) {
    codigoEndereco_.SetAlignment(ui::Alignment::Right);
    struct Filtro {
        ui::TextBox& codigo;
        ui::TextBox& descricao;
        void (FiltrosEnderecoEstoque::*pesquisa)();
    };
    // Enter looks the code up on the key going down; the screen moves the
    // focus on when it comes up.
    for (const Filtro& f : {Filtro{codigoGrupo_, descricaoGrupo_, &FiltrosEnderecoEstoque::PesquisarGrupoProduto},
                            Filtro{codigoProduto_, descricaoProduto_, &FiltrosEnderecoEstoque::PesquisarProduto},
                            Filtro{codigoEndereco_, descricaoEndereco_,
                                   &FiltrosEnderecoEstoque::PesquisarEnderecoEstoque}}) {
        f.descricao.SetLocked(true);
        f.descricao.SetTabStop(false);
        // The method pointer is copied into the handler because f belongs to a temporary list that
        // is gone once the loop ends.
        f.codigo.KeyDown = [this, pesquisa = f.pesquisa](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyReturn) (this->*pesquisa)();
        };
        // These captures refer to the text boxes themselves, not to f's members, so they outlast
        // the loop. Only an empty code clears the description: a code changed from one value to
        // another keeps the old description until Enter looks it up.
        f.codigo.LostFocus = [&codigo = f.codigo, &descricao = f.descricao] {
            if (codigo.Text().empty()) descricao.SetText("");
        };
    }
}

void FiltrosEnderecoEstoque::NaoEncontrado(ui::TextBox& codigo, ui::TextBox& descricao) {
    cErros().Alerta("Cadastro não encontrado!", 0);
    codigo.SetText("");
    descricao.SetText("");
}

void FiltrosEnderecoEstoque::PesquisarGrupoProduto() {
    ProtegeChamada(Origem("PesquisarGrupoProduto"), [&] {
        std::string codigo = codigoGrupo_.Text();
        if (codigo.empty()) {
            // A lookup that returns no choice leaves both boxes as they were.
            if (auto escolha = consultas_().ConsultarGrupoProduto()) {
                codigoGrupo_.SetText(escolha->Codigo);
                descricaoGrupo_.SetText(escolha->Descricao);
            }
        } else if (auto grupo = consultas_().ObterGrupoProduto(codigo)) {
            descricaoGrupo_.SetText(grupo->Nome);
        } else {
            NaoEncontrado(codigoGrupo_, descricaoGrupo_);
        }
    });
}

void FiltrosEnderecoEstoque::PesquisarProduto() {
    ProtegeChamada(Origem("PesquisarProduto"), [&] {
        std::string codigo = codigoProduto_.Text();
        if (codigo.empty()) {
            if (auto escolha = consultas_().ConsultarProduto()) {
                codigoProduto_.SetText(escolha->Codigo);
                descricaoProduto_.SetText(escolha->Descricao);
            }
            // Leaves only the lambda, so the empty code is never passed on to ObterProduto.
            return;
        }
        auto produto = consultas_().ObterProduto(codigo);
        // A product object with an empty Codigo counts as not found, just like a null one.
        if (produto && !produto->Codigo.empty())
            descricaoProduto_.SetText(produto->Descricao);
        else
            NaoEncontrado(codigoProduto_, descricaoProduto_);
    });
}

void FiltrosEnderecoEstoque::PesquisarEnderecoEstoque() {
    ProtegeChamada(Origem("PesquisarEnderecoEstoque"), [&] {
        const std::string texto = codigoEndereco_.Text();
        if (texto.empty()) {
            if (auto escolha = consultas_().ConsultarEnderecoEstoque()) {
                codigoEndereco_.SetText(escolha->Codigo);
                descricaoEndereco_.SetText(escolha->Descricao);
            }
            return;
        }
        // The address is a number: letters, a fraction or a code past the
        // column are named, with the focus back on the box.
        const auto lido = numero_caixa::Le(codigoEndereco_, numero_digitado::Inteiro(kEndereco, INT32_MIN, INT32_MAX));
        if (!lido.Aceita()) {
            // Remembered for the release of this same Enter, which arrives as a separate event
            // after this method has ended.
            recusouNoEnter_ = true;
            return;
        }
        // The limits given above are those of int32_t, so an accepted value fits the narrower
        // type.
        int32_t codigo = static_cast<int32_t>(lido.valor->ToInt64());
        if (auto endereco = consultas_().ObterEnderecoEstoque(codigo))
            descricaoEndereco_.SetText(endereco->Descricao);
        else
            NaoEncontrado(codigoEndereco_, descricaoEndereco_);
    });
}

std::shared_ptr<cDPFiltrosEnderecoEstoque> FiltrosEnderecoEstoque::ObterDPFiltros() const {
    return ProtegeChamada(Origem("ObterDPFiltros"), std::shared_ptr<cDPFiltrosEnderecoEstoque>(), [&] {
        auto filtros = std::make_shared<cDPFiltrosEnderecoEstoque>();
        filtros->CodigoGrupoProduto = codigoGrupo_.Text();
        const std::string endereco = rt::Trim(codigoEndereco_.Text());
        // Text that is blank or not numeric leaves the address filter unset and the other two
        // still count: with "abc" in the box, the caller gets a filter by group and product alone.
        if (!endereco.empty() && rt::IsNumeric(rt::Variant(endereco))) {
            const double lido = rt::CDbl(rt::Variant(endereco));
            // The range is tested on the double, before CLng has to fit the value into 32 bits.
            // For example, "3000000000" is numeric but above 2147483647, so the method returns
            // null here and CLng is not reached.
            if (!numero_caixa::Cabe(codigoEndereco_, lido, kEndereco, INT32_MIN, INT32_MAX))
                return std::shared_ptr<cDPFiltrosEnderecoEstoque>();
            filtros->CodigoEnderecoEstoque = rt::CLng(rt::Variant(endereco));
        }
        filtros->CodigoProduto = codigoProduto_.Text();
        return filtros;
    });
}

// The exchange stands left of the && so that the flag is cleared whichever key comes up. After a
// refusal, the release of another key returns false and uses the flag up; a later Enter is then
// judged afresh.
bool FiltrosEnderecoEstoque::FicaAposRecusa(int KeyCode) {
    return std::exchange(recusouNoEnter_, false) && KeyCode == ui::vbKeyReturn;
}

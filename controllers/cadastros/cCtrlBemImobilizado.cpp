/*
 * Looks up, checks, saves and deletes fixed assets, and resolves codes typed on the asset screen
 * to a code and a description. The record operations go through one mapper obtained in the
 * constructor; without it they give null or a failed outcome. InserirAlterar starts with
 * ValidarCampos, which in turn uses BuscarProduto, so a save can involve a product lookup as well.
 * The three Buscar methods share one template over the generic lookup controller and differ in the
 * kind, the text flag and the fields they copy.
 */
#include <controllers/cadastros/cCtrlBemImobilizado.h>

#include <controllers/cadastros/RetornoCadastro.h>
#include <controllers/comum/OrigemControlador.h>
#include <controllers/consultas/cCtrlConsultasCadastros.h>
#include <core/Enumeracoes.h>
#include <core/ProtegeChamada.h>
#include <creators/cCrdCadastros.h>
#include <domain/cadastros/cDPBemImobilizado.h>
#include <domain/contabil/cDPPlanoConta.h>
#include <domain/interfaces/cIMapBemImobilizado.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/resultados/cDPConsultasCadastros.h>
#include <domain/resultados/cDPRetornoConsulta.h>

#include <com/Registry.h>
#include <rt/Strings.h>

#include <functional>

COM_REGISTER_CLASS(cCtrlBemImobilizado, "Mirtox.cCtrlBemImobilizado");

namespace {

// TipoMercadoria of a component, which must name its main asset.
constexpr int16_t kComponente = 2;

// The first row of the generic lookup by exact code of one kind, turned
// into code and description; an empty answer when no row matched.
template <class T>
std::shared_ptr<cDPRetornoConsulta> PrimeiroPeloCodigo(
    eConsultaCadastro tipo, bool tipoTexto, const std::string& codigo,
    const std::function<void(const T&, cDPRetornoConsulta&)>& copia) {
    // The kind goes into the request and is also passed beside it; both are filled from tipo, so
    // the two cannot disagree.
    auto pedido = std::make_shared<cDPConsultasCadastros>();
    pedido->Campo = "Código";
    pedido->Criterio = "Igual";
    pedido->Filtro = codigo;
    pedido->Consulta = tipo;
    pedido->TipoString = tipoTexto;
    auto r = std::make_shared<cDPRetornoConsulta>();
    auto linhas = cCtrlConsultasCadastros().ObterCadastros(tipo, pedido);
    // A null collection and an empty one count alike as no match: the answer is then an object
    // with nothing copied into it, not a null pointer.
    if (!linhas || linhas->Count() == 0) return r;
    // Positions in the collection start at 1. Only the first row is used, and when ItemAs gives no
    // T the copy is skipped and the answer stays empty.
    if (auto primeira = linhas->ItemAs<T>(rt::Variant(1))) copia(*primeira, *r);
    return r;
}

} // namespace

cCtrlBemImobilizado::cCtrlBemImobilizado() {
    // An error here leaves mapa_ null, which is why the methods below test it before each use.
    ProtegeChamada(Origem("Class_Initialize"), [&] { mapa_ = cCrdCadastros().CrieMapBemImobilizado(); });
}

cCtrlBemImobilizado::~cCtrlBemImobilizado() = default;

std::shared_ptr<cDPBemImobilizado> cCtrlBemImobilizado::ObterRegistro(int32_t lngCodigo) {
    return ProtegeChamada(Origem("ObterRegistro"), std::shared_ptr<cDPBemImobilizado>(),
                          [&] { return mapa_ ? mapa_->ObterRegistro(lngCodigo) : nullptr; });
}

std::shared_ptr<rt::Collection> cCtrlBemImobilizado::ObterRegistros(std::string& strCampo, std::string& strCriterio,
                                                                    std::string& strFiltro) {
    return ProtegeChamada(Origem("ObterRegistros"), std::shared_ptr<rt::Collection>(), [&] {
        return mapa_ ? mapa_->ObterRegistros(strCampo, strCriterio, strFiltro) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlBemImobilizado::ValidarCampos(const std::shared_ptr<cDPBemImobilizado>& DPBem) {
    return ProtegeChamada(Origem("ValidarCampos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = retorno_cadastro::Valido();
        // A null DPBem is replaced by a default-built asset, so the checks below can read the
        // fields without testing the pointer each time.
        const cDPBemImobilizado vazio;
        const cDPBemImobilizado& b = DPBem ? *DPBem : vazio;
        auto vazia = [](const std::string& s) { return rt::Trim(s).empty(); };
        // The chain stops at the first refusal, so the result carries one message. The blank test
        // stands before the product lookup so that an empty box causes no query. The main asset
        // matters only for components: with TipoMercadoria 2 a blank CodigoBemPrincipal is
        // refused, with 1 the same blank goes on to the instalments check, where 0 is refused and
        // 1 passes.
        if (vazia(b.CodigoProduto))
            retorno_cadastro::Recusa(*r, "Código do Produto não preenchido!");
        // A code typed without the lookup ("-1", "12.5") would leave the
        // asset tied to no product.
        else if (auto p = BuscarProduto(rt::Trim(b.CodigoProduto)); !p || rt::Trim(p->Codigo).empty())
            retorno_cadastro::Recusa(*r, "Código do Produto não cadastrado!");
        else if (vazia(b.Descricao))
            retorno_cadastro::Recusa(*r, "Descrição não preenchida!");
        else if (vazia(b.CodigoConta))
            retorno_cadastro::Recusa(*r, "Código da Conta não preenchida!");
        else if (b.TipoMercadoria == kComponente && vazia(b.CodigoBemPrincipal))
            retorno_cadastro::Recusa(*r, "Código do Bem Principal não preenchida!");
        else if (b.NumeroParcelas <= 0)
            retorno_cadastro::Recusa(*r, "Número de parcelas deve ser maior que 0!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlBemImobilizado::InserirAlterar(const std::shared_ptr<cDPBemImobilizado>& DPBem) {
    return ProtegeChamada(Origem("InserirAlterar"), std::shared_ptr<cDPRetorno>(), [&] {
        auto r = ValidarCampos(DPBem);
        // A refusal goes back unchanged with its message. The null test covers a ValidarCampos
        // call that ended with its fallback value.
        if (!r || !r->Resultado) return r;
        // Codigo 0 or -1 inserts, 15 updates. The choice is fixed before the mapper runs, because
        // the mapper receives the same asset object and Gravacao needs to know afterwards which of
        // the two was done.
        const bool insercao = DPBem->Codigo <= 0;
        // This copies the pointer, not the asset: the mapper works on the caller's own object.
        auto bem = DPBem;
        const bool gravou = mapa_ && (insercao ? mapa_->InserirRegistro(bem) : mapa_->AlterarRegistro(bem));
        retorno_cadastro::Gravacao(*r, gravou, insercao);
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlBemImobilizado::Excluir(int32_t lngCodigo) {
    return ProtegeChamada(Origem("Excluir"), std::shared_ptr<cDPRetorno>(), [&] {
        // A missing mapper counts as a failed delete and gives the same message.
        return retorno_cadastro::Exclusao(mapa_ && mapa_->ExcluirRegistro(lngCodigo),
                                          "Não foi possível excluiro o registro!");
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlBemImobilizado::BuscarProduto(const std::string& strCodigo) {
    return ProtegeChamada(Origem("BuscarProduto"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        // The product code is looked up as text (the true argument), while the account and asset
        // codes below are not. It is copied as it stands, with no conversion.
        return PrimeiroPeloCodigo<cDPProduto>(eConsultaCadastro::ConsultaProduto, true, strCodigo,
                                              [](const cDPProduto& p, cDPRetornoConsulta& r) {
                                                  r.Codigo = p.Codigo;
                                                  r.Descricao = p.Descricao;
                                              });
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlBemImobilizado::BuscarContaContabil(const std::string& strCodigo) {
    return ProtegeChamada(Origem("BuscarContaContabil"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        // The code handed back is the numeric ContaReduzida written as text, so 41 becomes "41".
        return PrimeiroPeloCodigo<cDPPlanoConta>(eConsultaCadastro::ConsultaContaContabil, false, strCodigo,
                                                 [](const cDPPlanoConta& c, cDPRetornoConsulta& r) {
                                                     r.Codigo = std::to_string(c.ContaReduzida);
                                                     r.Descricao = c.Descricao;
                                                 });
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlBemImobilizado::BuscarBemPrincipal(const std::string& strCodigo) {
    return ProtegeChamada(Origem("BuscarBemPrincipal"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        // The main asset is itself a fixed asset, so the lookup runs over the same kind of record.
        // The number is turned into text only when a row matched, so an unknown code does not come
        // back as a converted 0.
        return PrimeiroPeloCodigo<cDPBemImobilizado>(eConsultaCadastro::ConsultaBemImobilizado, false, strCodigo,
                                                     [](const cDPBemImobilizado& b, cDPRetornoConsulta& r) {
                                                         r.Codigo = std::to_string(b.Codigo);
                                                         r.Descricao = b.Descricao;
                                                     });
    });
}

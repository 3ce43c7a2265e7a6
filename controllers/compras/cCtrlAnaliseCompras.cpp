/*
 * Answers the purchase analysis screen by passing its request to data mappers. The public calls
 * run inside ProtegeChamada, take a mapper from one of two creators, and turn a missing mapper
 * into a negative answer or no work at all. The group, supplier and manufacturer lists share
 * Lista, which puts the typed code in a separate query object and hands the resulting collection
 * back through the request. The two creators are the only state kept between calls, so the calls
 * need no particular order.
 */
#include <controllers/compras/cCtrlAnaliseCompras.h>

#include <controllers/comum/OrigemControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cColecaoMetaDados.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/compras/dtoTelaAnaliseCompras.h>
#include <domain/interfaces/cIMapGrupoProd.h>
#include <domain/interfaces/cIMapMovimentoEntradas.h>
#include <domain/interfaces/cIMapMovimentoSaidas.h>
#include <domain/interfaces/cIMapPedidoCompra.h>
#include <domain/interfaces/cIMapPessoa.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <rt/Variant.h>

COM_REGISTER_CLASS(cCtrlAnaliseCompras, "Mirtox.cCtrlAnaliseCompras");

namespace {
// The code the user typed: the value of the request's one comparison; no
// condition is no code (every row).
std::string CodigoDigitado(const dtoTelaAnaliseCompras& dto) {
    // A condition of any other shape is treated like a missing one: the code comes back empty and
    // nothing is raised. A comparison whose value is "12" gives "12".
    if (!dto.Condicao || dto.Condicao->Forma() != cCondicao::Tipo::Comparacao) return {};
    return dto.Condicao->Valor();
}

// A pick list: the mapper's rows for the code typed, in colGeral also when
// nothing was found.
template <class Busca>
rt::Variant Lista(const char* membro, std::shared_ptr<dtoTelaAnaliseCompras>& dtoTela, Busca&& busca) {
    // The answer has three states: True when the mapper found rows, False when it found none or
    // there is no mapper, Empty after an error. A null request is raised inside the guarded call,
    // so it also ends as Empty.
    return ProtegeChamada(Origem(membro), rt::Variant(), [&] {
        if (!dtoTela) rt::Raise(rt::errnum::ObjectNotSet);
        auto consulta = std::make_shared<dtoTelasConsulta>();
        consulta->Codigo = CodigoDigitado(*dtoTela);
        const bool achou = busca(consulta);
        // Runs whatever achou says, so a list left in the request by an earlier search does not
        // outlive one without rows. An error in busca skips this line and leaves colGeral as it
        // was.
        dtoTela->colGeral(consulta->colecao());
        return rt::Variant(achou);
    });
}
}  // namespace

// Defined here and not in the header: the unique_ptr members point to types the header only
// declares, and destroying them needs the full types included above.
cCtrlAnaliseCompras::cCtrlAnaliseCompras() = default;
cCtrlAnaliseCompras::~cCtrlAnaliseCompras() = default;

// Built on first use and then reused; the reference is valid as long as the controller lives.
cCrdCadastros& cCtrlAnaliseCompras::Cadastros() {
    if (!cadastros_) cadastros_ = std::make_unique<cCrdCadastros>();
    return *cadastros_;
}

cCrdMovimento& cCtrlAnaliseCompras::Movimento() {
    if (!movimento_) movimento_ = std::make_unique<cCrdMovimento>();
    return *movimento_;
}

void cCtrlAnaliseCompras::PreencheComboPesquisa(std::shared_ptr<cColecaoMetaDados>& colColecaoMetaDados,
                                                std::vector<std::shared_ptr<cDPMetaDados>>& cDPMetaDado) {
    ProtegeChamada(Origem("PreencheComboPesquisa"), [&] {
        // The parameter is a reference, so a caller that passed null gets the new collection back,
        // even when no mapper is there to fill it.
        if (!colColecaoMetaDados) colColecaoMetaDados = std::make_shared<cColecaoMetaDados>();
        if (auto mapa = Cadastros().CrieMapProduto()) mapa->PreencheComboPesquisaAnaliseCompras(colColecaoMetaDados, cDPMetaDado);
    });
}

bool cCtrlAnaliseCompras::PesquisaProdutos(Pedido& dtoTela) {
    return ProtegeChamada(Origem("PesquisaProdutos"), false, [&] {
        auto mapa = Cadastros().CrieMapProduto();
        // The test of mapa comes first, so a missing mapper gives false without being called; the
        // searches below rely on the same short circuit.
        return mapa && mapa->MontaConsultaAnaliseCompras(dtoTela);
    });
}

bool cCtrlAnaliseCompras::PesquisaPedidosComprasAberto(Pedido& dtoTela) {
    return ProtegeChamada(Origem("PesquisaPedidosComprasAberto"), false, [&] {
        auto mapa = Movimento().CrieMapPedidoCompra();
        return mapa && mapa->ObtemPedidoCompraEmAberto(dtoTela);
    });
}

bool cCtrlAnaliseCompras::PesquisaEntradas(Pedido& dtoTela) {
    return ProtegeChamada(Origem("PesquisaEntradas"), false, [&] {
        auto mapa = Movimento().CrieMapMovimentoEntradas();
        return mapa && mapa->MontaConsultaAnaliseCompras(dtoTela);
    });
}

bool cCtrlAnaliseCompras::RetornaValorVendaMesAno(Pedido& dtoTela) {
    return ProtegeChamada(Origem("RetornaValorVendaMesAno"), false, [&] {
        auto mapa = Movimento().CrieMapMovimentoSaidas();
        return mapa && mapa->RetornaValorVendaMesAno(dtoTela);
    });
}

rt::Variant cCtrlAnaliseCompras::MontaPesquisaDeFiltros(Pedido& dtoTela) {
    return ProtegeChamada(Origem("MontaPesquisaDeFiltros"), rt::Variant(), [&] {
        auto mapa = Cadastros().CrieMapProduto();
        return rt::Variant(mapa && mapa->MontaConsultaFiltrosAnaliseCompras(dtoTela));
    });
}

rt::Variant cCtrlAnaliseCompras::MontaPesquisaDeGrupos(Pedido& dtoTela) {
    return Lista("MontaPesquisaDeGrupos", dtoTela, [&](std::shared_ptr<dtoTelasConsulta>& consulta) {
        auto mapa = Cadastros().CrieMapGrupoProduto();
        return mapa && mapa->ObtemDadosGrupo(consulta, 0);
    });
}

rt::Variant cCtrlAnaliseCompras::MontaPesquisaDeFornecedor(Pedido& dtoTela) {
    return Lista("MontaPesquisaDeFornecedor", dtoTela, [&](std::shared_ptr<dtoTelasConsulta>& consulta) {
        auto mapa = Cadastros().CrieMapPessoa();
        return mapa && mapa->ObtemDadosFornecedor(consulta);
    });
}

rt::Variant cCtrlAnaliseCompras::MontaPesquisaDeFabricante(Pedido& dtoTela) {
    return Lista("MontaPesquisaDeFabricante", dtoTela, [&](std::shared_ptr<dtoTelasConsulta>& consulta) {
        auto mapa = Cadastros().CrieMapPessoa();
        return mapa && mapa->ObtemDadosFabricante(consulta);
    });
}

int32_t cCtrlAnaliseCompras::ObtemTotalProdutosCadastrados() {
    return ProtegeChamada(Origem("ObtemTotalProdutosCadastrados"), int32_t{0}, [&] {
        auto mapa = Cadastros().CrieMapProduto();
        int16_t todos = 0;
        // Zero also stands for a missing mapper or a trapped error, so it does not prove that no
        // product is registered.
        return mapa ? mapa->ObtemTotalProdutosCadastrados(todos) : 0;
    });
}

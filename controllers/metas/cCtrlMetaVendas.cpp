#include <controllers/metas/cCtrlMetaVendas.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
#include <controllers/comum/UnidadeControlador.h>
#include <core/ProtegeChamada.h>
#include <core/cCondicao.h>
#include <creators/cCrdCadastros.h>
#include <creators/cCrdMovimento.h>
#include <domain/interfaces/cIMapMetaVendas.h>
#include <domain/interfaces/cIMapProduto.h>
#include <domain/metas/cDPMetaVendas.h>
#include <domain/metas/cDPMetaVendasCota.h>
#include <domain/metas/cDPMetaVendasCotaItem.h>
#include <domain/metas/dtoRelatorioMetaVendas.h>
#include <domain/produtos/cDPGrupoApresentacao.h>
#include <domain/produtos/cDPUnidadeMedida.h>
#include <domain/resultados/cDPRetorno.h>
#include <domain/resultados/cDPRetornoConsulta.h>
#include <domain/resultados/dtoTelasConsulta.h>

#include <com/Registry.h>
#include <dlg/Dialogs.h>
#include <rt/Convert.h>

#include <functional>
#include <utility>

COM_REGISTER_CLASS(cCtrlMetaVendas, "Mirtox.cCtrlMetaVendas");

namespace {

std::shared_ptr<rt::Collection> OuVazia(std::shared_ptr<rt::Collection> c) {
    return c ? c : std::make_shared<rt::Collection>();
}

std::shared_ptr<cIMapMetaVendas> MapaMetaVendas() { return cCrdMovimento().CrieMapMetaVendas(); }

std::shared_ptr<cDPRetorno> Em_branco() { return std::make_shared<cDPRetorno>(); }

// A walk that had nothing to save: nothing failed.
std::shared_ptr<cDPRetorno> Nada() {
    auto nada = Em_branco();
    nada->Resultado = true;
    return nada;
}

bool Gravou(const std::shared_ptr<cDPRetorno>& r) { return r && r->Resultado; }

// A save that answered nothing has had its failure reported where it
// happened; the walk answers it as a blank failure.
std::shared_ptr<cDPRetorno> Falhou(const std::shared_ptr<cDPRetorno>& r) { return r ? r : Em_branco(); }

void GuardaItens(unidade_controlador::ChavesGuardadas& chaves, const std::shared_ptr<rt::Collection>& itens) {
    if (!itens) return;
    for (const rt::Variant& v : *itens)
        if (auto item = v.AsObject<cDPMetaVendasCotaItem>()) chaves.Guarda(item->IdentificadorCotaItem);
}

void GuardaCotas(unidade_controlador::ChavesGuardadas& chaves, const std::shared_ptr<rt::Collection>& cotas) {
    if (!cotas) return;
    for (const rt::Variant& v : *cotas) {
        auto cota = v.AsObject<cDPMetaVendasCota>();
        if (!cota) continue;
        chaves.Guarda(cota->IdentificadorCota);
        GuardaItens(chaves, cota->ColecaoItens());
    }
}

// A goal, its quotas and their items are stored as one unit: the first
// save that fails ends the walk and undoes every save before it, and the
// objects get back the keys they had, so that saving them again stores
// them once. desfeito runs when the unit is undone.
template <class Corpo>
std::shared_ptr<cDPRetorno> EmUmaUnidade(unidade_controlador::ChavesGuardadas& chaves, Corpo&& corpo,
                                         const std::function<void()>& desfeito = {}) {
    std::shared_ptr<cDPRetorno> r;
    const auto devolve = [&] {
        chaves.Devolve();
        if (desfeito) desfeito();
    };
    try {
        if (unidade_controlador::EmUnidade([&] {
                r = corpo();
                return Gravou(r);
            }))
            return r;
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
    return Falhou(r);
}

// One quota and then its items under the quota's key, as one unit.
template <class SalvaCota, class SalvaItensDaCota>
std::shared_ptr<cDPRetorno> CotaComItens(cDPMetaVendasCota& cota, SalvaCota&& salvaCota,
                                         SalvaItensDaCota&& salvaItens) {
    unidade_controlador::ChavesGuardadas chaves;
    chaves.Guarda(cota.IdentificadorCota);
    GuardaItens(chaves, cota.ColecaoItens());
    return EmUmaUnidade(chaves, [&] {
        auto r = salvaCota();
        if (!Gravou(r)) return Falhou(r);
        auto itens = cota.ColecaoItens();
        if (itens->Count() == 0) return r;
        int32_t id = r->CodigoRegistro;
        auto salvos = salvaItens(itens, id);
        return Gravou(salvos) ? r : Falhou(salvos);
    });
}

template <class Salva>
std::shared_ptr<cDPRetorno> SalvaItens(const std::shared_ptr<rt::Collection>& colecao, Salva&& salva) {
    unidade_controlador::ChavesGuardadas chaves;
    GuardaItens(chaves, colecao);
    return EmUmaUnidade(chaves, [&] {
        std::shared_ptr<cDPRetorno> ultimo;
        if (colecao) {
            for (const rt::Variant& v : *colecao) {
                auto item = v.AsObject<cDPMetaVendasCotaItem>();
                ultimo = salva(item);
                if (!Gravou(ultimo)) return Falhou(ultimo);
            }
        }
        return ultimo ? ultimo : Nada();
    });
}

}  // namespace

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMeta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("SalvarMeta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        auto r = mapa ? mapa->SalvarMetaVendas(DPMetaVendas) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Meta de vendas salva com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::ExcluirCota(int32_t& lngIdentificadorCota) {
    return ProtegeChamada(Origem("ExcluirCota"), std::shared_ptr<cDPRetorno>(), [&] {
        if (cErros().Confirma("Deseja realmente excluir a cota?", dlg::vbDefaultButton1) != dlg::vbYes)
            return Em_branco();
        auto mapa = MapaMetaVendas();
        auto r = mapa ? mapa->ExcluirMetaVendasCota(lngIdentificadorCota) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Cota excluida com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaCompleta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("SalvarMetaCompleta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        if (!mapa) return std::shared_ptr<cDPRetorno>();
        unidade_controlador::ChavesGuardadas chaves;
        chaves.Guarda(DPMetaVendas->IdentificadorMeta);
        // A new goal's save replaces its period quotas by its months.
        const auto periodosAntes = DPMetaVendas->ColecaoCotaPeriodos();
        GuardaCotas(chaves, periodosAntes);
        GuardaCotas(chaves, DPMetaVendas->ColecaoCotaVendedores());
        return EmUmaUnidade(
            chaves,
            [&] {
                auto meta = mapa->SalvarMetaVendas(DPMetaVendas);
                if (!Gravou(meta)) return Falhou(meta);
                DPMetaVendas->IdentificadorMeta = meta->CodigoRegistro;
                int32_t id = DPMetaVendas->IdentificadorMeta;
                auto periodos = DPMetaVendas->ColecaoCotaPeriodos();
                auto r = SalvarMetaVendaCotas(periodos, id);
                if (!Gravou(r)) return Falhou(r);
                auto vendedores = DPMetaVendas->ColecaoCotaVendedores();
                r = SalvarMetaVendaCotas(vendedores, id);
                return Gravou(r) ? meta : Falhou(r);
            },
            [&] { DPMetaVendas->ColecaoCotaPeriodos(periodosAntes); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaVendedor(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor, int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("SalvarMetaVendaVendedor"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        if (!mapa) return std::shared_ptr<cDPRetorno>();
        return CotaComItens(
            *DPMetaVendedor,
            [&] {
                auto r = mapa->SalvarMetaVendasVendedor(DPMetaVendedor, lngIdMeta);
                if (Gravou(r)) DPMetaVendedor->IdentificadorCota = r->CodigoRegistro;
                return r;
            },
            [&](std::shared_ptr<rt::Collection>& itens, int32_t& id) { return SalvarMetaVendasProdutos(itens, id); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor,
                                                                    int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("SalvarMetaVendaPeriodo"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        if (!mapa) return std::shared_ptr<cDPRetorno>();
        return CotaComItens(
            *DPMetaVendedor, [&] { return mapa->SalvarMetaVendasPeriodo(DPMetaVendedor, lngIdMeta); },
            [&](std::shared_ptr<rt::Collection>& itens, int32_t& id) { return SalvarMetaVendasPeriodoItens(itens, id); });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaCotas(std::shared_ptr<rt::Collection>& Colecao,
                                                                  int32_t& lngIdMetaVendas) {
    return ProtegeChamada(Origem("SalvarMetaVendaCotas"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        if (!mapa) return std::shared_ptr<cDPRetorno>();
        if (!Colecao) return Nada();
        unidade_controlador::ChavesGuardadas chaves;
        GuardaCotas(chaves, Colecao);
        return EmUmaUnidade(chaves, [&] {
            std::shared_ptr<cDPRetorno> ultima;
            for (const rt::Variant& v : *Colecao) {
                auto cota = v.AsObject<cDPMetaVendasCota>();
                const bool periodo = cota->ETipoCota == ETipoCota::CotaPeriodo;
                if (!periodo && cota->ETipoCota != ETipoCota::CotaVendedor) continue;
                ultima = periodo ? mapa->SalvarMetaVendasPeriodo(cota, lngIdMetaVendas)
                                 : mapa->SalvarMetaVendasVendedor(cota, lngIdMetaVendas);
                if (!Gravou(ultima)) return Falhou(ultima);
                cota->IdentificadorCota = ultima->CodigoRegistro;
                int32_t id = cota->IdentificadorCota;
                auto itens = cota->ColecaoItens();
                auto salvos =
                    periodo ? SalvarMetaVendasPeriodoItens(itens, id) : SalvarMetaVendasProdutos(itens, id);
                if (!Gravou(salvos)) return Falhou(salvos);
            }
            return ultima ? ultima : Nada();
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasPeriodoItens(std::shared_ptr<rt::Collection>& Colecao,
                                                                          int32_t& lngIdMetaPeriodo) {
    return ProtegeChamada(Origem("SalvarMetaVendasPeriodoItens"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        return SalvaItens(Colecao, [&](std::shared_ptr<cDPMetaVendasCotaItem>& item) {
            return mapa ? mapa->SalvarMetaVendasPeriodoItem(item, lngIdMetaPeriodo) : nullptr;
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasProdutos(std::shared_ptr<rt::Collection>& Colecao,
                                                                      int32_t& lngIdMetaPeriodo) {
    return ProtegeChamada(Origem("SalvarMetaVendasProdutos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        return SalvaItens(Colecao, [&](std::shared_ptr<cDPMetaVendasCotaItem>& item) {
            return mapa ? mapa->SalvarMetaVendaVendedorItem(item, lngIdMetaPeriodo) : nullptr;
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasVinculo(std::shared_ptr<rt::Collection>& Colecao) {
    return ProtegeChamada(Origem("SalvarMetaVendasVinculo"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = MapaMetaVendas();
        auto r = mapa ? mapa->SalvarVinculoProduto(Colecao) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Vínculo salvo com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPMetaVendas> cCtrlMetaVendas::ObterMetaVendas(int32_t& lngIdentificador) {
    return ProtegeChamada(Origem("ObterMetaVendas"), std::shared_ptr<cDPMetaVendas>(), [&] {
        if (lngIdentificador == 0) {
            auto escolhida = consulta_generica::Consulta(eConsultaCadastro::ConsultaMetaVendas);
            if (const int32_t codigo = consulta_generica::CodigoEscolhido(escolhida); codigo != 0)
                lngIdentificador = codigo;
        }
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendas(lngIdentificador) : nullptr;
    });
}

std::shared_ptr<cDPMetaVendas> cCtrlMetaVendas::ObterMetaVendasParaApuracao(
    std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("ObterMetaVendasParaApuracao"), std::shared_ptr<cDPMetaVendas>(), [&] {
        auto pedido = std::make_shared<dtoRelatorioMetaVendas>();
        pedido->DPMetaVendas(DPMetaVendas);
        pedido->DataInicial = DPMetaVendas->DataInicio;
        pedido->DataFinal = DPMetaVendas->DataEncerramento;
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterDadosRelatorioMetaVendas(pedido) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroProduto(std::string& strCodigo,
                                                                           const std::shared_ptr<cCondicao>& condicao) {
    return ProtegeChamada(Origem("ObterDadosCadastroProduto"), std::shared_ptr<rt::Collection>(), [&] {
        auto pedido = std::make_shared<dtoTelasConsulta>();
        pedido->Codigo = strCodigo;
        if (condicao && !condicao->Vazia()) pedido->Condicao = condicao;
        auto mapa = cCrdCadastros().CrieMapProduto();
        if (mapa) mapa->ObtemDadosProduto(pedido);
        return pedido->colecao();
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroProdutoPelaMovimentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
    return ProtegeChamada(Origem("ObterDadosCadastroProdutoPelaMovimentacao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return OuVazia(mapa ? mapa->ObterColecaoProdutosVendedorPelaMovimentacao(DPMetaVendasCota) : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroGrupoApresentacaoPelaMovimentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
    return ProtegeChamada(
        Origem("ObterDadosCadastroGrupoApresentacaoPelaMovimentacao"), std::shared_ptr<rt::Collection>(), [&] {
            auto mapa = MapaMetaVendas();
            return OuVazia(mapa ? mapa->ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(DPMetaVendasCota)
                                : nullptr);
        });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterProdutosParaVinculo(std::string& strCodigo,
                                                                          std::string& strOpcao) {
    return ProtegeChamada(Origem("ObterProdutosParaVinculo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return OuVazia(mapa ? mapa->ObterMetaVendasProdutosParaVinculo(strCodigo, strOpcao) : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroGrupoProduto() {
    return ProtegeChamada(Origem("ObterDadosCadastroGrupoProduto"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterColecaoGrupoProdutosVinculados() : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterPeriodoGrupoApresentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPCota) {
    return ProtegeChamada(Origem("ObterPeriodoGrupoApresentacao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterColecaoPeriodoGrupoApresentao(DPCota) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroVendedor(std::string& strCodigo,
                                                                            eConsultaCadastro& eCadastro) {
    return ProtegeChamada(Origem("ObterDadosCadastroVendedor"), std::shared_ptr<rt::Collection>(), [&] {
        return OuVazia(chamadas_controlador::CadastrosIguais(eCadastro, "Código", strCodigo, false));
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlMetaVendas::ObterUnidade(std::string& strCodigo) {
    return ProtegeChamada(Origem("ObterUnidade"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        const bool numero = rt::IsNumeric(rt::Variant(strCodigo));
        return chamadas_controlador::EscolhaCadastro<cDPUnidadeMedida>(
            eConsultaCadastro::ConsultaUnidade, strCodigo, numero ? "Código" : "Unidade", !numero,
            [](const cDPUnidadeMedida& u) { return std::pair{std::to_string(u.Codigo), u.Unidade}; });
    });
}

std::shared_ptr<cDPRetornoConsulta> cCtrlMetaVendas::ObterGrupoApresentacao(std::string& strIdentificador) {
    return ProtegeChamada(Origem("ObterGrupoApresentacao"), std::shared_ptr<cDPRetornoConsulta>(), [&] {
        return chamadas_controlador::EscolhaCadastro<cDPGrupoApresentacao>(
            eConsultaCadastro::ConsultaGrupoApresentacao, strIdentificador, "Identificador", false,
            [](const cDPGrupoApresentacao& g) { return std::pair{std::to_string(g.Identificador), g.Nome}; });
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaProdutos(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
    return ProtegeChamada(Origem("ObterMetaProdutos"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendaVendedorProduto(DPMetaVendedor) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaGrupoApresentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
    return ProtegeChamada(Origem("ObterMetaGrupoApresentacao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendaVendedorItem(DPMetaVendedor) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaPeriodoItens(std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodo,
                                                                       ETipoMetaVenda& TipoMeta) {
    return ProtegeChamada(Origem("ObterMetaPeriodoItens"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendasPeriodoItem(DPMetaPeriodo, TipoMeta) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::CalcularTotalMeta(int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("CalcularTotalMeta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto meta = ObterMetaVendas(lngIdMeta);
        auto mapa = MapaMetaVendas();
        if (!meta || !mapa) return std::shared_ptr<cDPRetorno>();
        int32_t id = meta->IdentificadorMeta;
        return meta->TipoMeta != static_cast<int16_t>(ETipoMetaVenda::produto)
                   ? mapa->CalcularMetaPorGrupoApresentacao(id)
                   : mapa->CalcularTotalMeta(id);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaVendaPeriodos(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("ObterMetaVendaPeriodos"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendasPeriodo(DPMetaVendas) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaVendaPeriodosPorItem(std::string& strIdCadastro,
                                                                               int32_t& lngIdMetaVendas) {
    return ProtegeChamada(Origem("ObterMetaVendaPeriodosPorItem"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = MapaMetaVendas();
        return mapa ? mapa->ObterMetaVendasPeriodoPorItem(strIdCadastro, lngIdMetaVendas) : nullptr;
    });
}

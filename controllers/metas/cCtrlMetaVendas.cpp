#include <controllers/metas/cCtrlMetaVendas.h>

#include <controllers/cadastros/ConsultaGenerica.h>
#include <controllers/cadastros/MostraRetorno.h>
#include <controllers/comum/ChamadasControlador.h>
#include <controllers/comum/OrigemControlador.h>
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

#include <utility>

COM_REGISTER_CLASS(cCtrlMetaVendas, "Mirtox.cCtrlMetaVendas");

namespace {

std::shared_ptr<rt::Collection> OuVazia(std::shared_ptr<rt::Collection> c) {
    return c ? c : std::make_shared<rt::Collection>();
}

std::shared_ptr<cIMapMetaVendas> Mapa() { return cCrdMovimento().CrieMapMetaVendas(); }

std::shared_ptr<cDPRetorno> Em_branco() { return std::make_shared<cDPRetorno>(); }

// The outcome of a walk of separate saves: the first one that failed is the
// answer, so that a later success does not hide it; a save that answered
// nothing (its failure reported where it happened) counts as a failure.
class Desfecho {
public:
    // True when the save worked.
    bool Conta(const std::shared_ptr<cDPRetorno>& r) {
        const bool gravou = r && r->Resultado;
        if (!gravou && !falha_) falha_ = r ? r : Em_branco();
        return gravou;
    }
    std::shared_ptr<cDPRetorno> Ou(std::shared_ptr<cDPRetorno> sucesso) const {
        if (falha_) return falha_;
        if (sucesso) return sucesso;
        auto nada = Em_branco();  // nothing to save, nothing failed
        nada->Resultado = true;
        return nada;
    }

private:
    std::shared_ptr<cDPRetorno> falha_;
};

template <class Salva>
std::shared_ptr<cDPRetorno> SalvaItens(const std::shared_ptr<rt::Collection>& colecao, Salva&& salva) {
    Desfecho desfecho;
    std::shared_ptr<cDPRetorno> ultimo;
    if (colecao) {
        for (const rt::Variant& v : *colecao) {
            auto item = v.AsObject<cDPMetaVendasCotaItem>();
            ultimo = salva(item);
            desfecho.Conta(ultimo);
        }
    }
    return desfecho.Ou(ultimo);
}

}  // namespace

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMeta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("SalvarMeta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        auto r = mapa ? mapa->SalvarMetaVendas(DPMetaVendas) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Meta de vendas salva com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::ExcluirCota(int32_t& lngIdentificadorCota) {
    return ProtegeChamada(Origem("ExcluirCota"), std::shared_ptr<cDPRetorno>(), [&] {
        if (cErros().Confirma("Deseja realmente excluir a cota?", dlg::vbDefaultButton1) != dlg::vbYes)
            return Em_branco();
        auto mapa = Mapa();
        auto r = mapa ? mapa->ExcluirMetaVendasCota(lngIdentificadorCota) : nullptr;
        retorno_cadastro::MostraRetorno(r, "Cota excluida com sucesso!");
        return r;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaCompleta(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("SalvarMetaCompleta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        auto meta = mapa ? mapa->SalvarMetaVendas(DPMetaVendas) : nullptr;
        if (!meta || !meta->Resultado) return meta;
        DPMetaVendas->IdentificadorMeta = meta->CodigoRegistro;
        int32_t id = DPMetaVendas->IdentificadorMeta;
        Desfecho desfecho;
        auto periodos = DPMetaVendas->ColecaoCotaPeriodos();
        desfecho.Conta(SalvarMetaVendaCotas(periodos, id));
        auto vendedores = DPMetaVendas->ColecaoCotaVendedores();
        desfecho.Conta(SalvarMetaVendaCotas(vendedores, id));
        return desfecho.Ou(meta);
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaVendedor(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor, int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("SalvarMetaVendaVendedor"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        auto r = mapa ? mapa->SalvarMetaVendasVendedor(DPMetaVendedor, lngIdMeta) : nullptr;
        if (!r || !r->Resultado) return r;
        DPMetaVendedor->IdentificadorCota = r->CodigoRegistro;
        auto itens = DPMetaVendedor->ColecaoItens();
        if (itens->Count() == 0) return r;
        int32_t id = r->CodigoRegistro;
        Desfecho desfecho;
        desfecho.Conta(SalvarMetaVendasProdutos(itens, id));
        return desfecho.Ou(r);
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaPeriodo(std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor,
                                                                    int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("SalvarMetaVendaPeriodo"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        auto r = mapa ? mapa->SalvarMetaVendasPeriodo(DPMetaVendedor, lngIdMeta) : nullptr;
        if (!r || !r->Resultado) return r;
        auto itens = DPMetaVendedor->ColecaoItens();
        if (itens->Count() == 0) return r;
        int32_t id = r->CodigoRegistro;
        Desfecho desfecho;
        desfecho.Conta(SalvarMetaVendasPeriodoItens(itens, id));
        return desfecho.Ou(r);
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendaCotas(std::shared_ptr<rt::Collection>& Colecao,
                                                                  int32_t& lngIdMetaVendas) {
    return ProtegeChamada(Origem("SalvarMetaVendaCotas"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        Desfecho desfecho;
        std::shared_ptr<cDPRetorno> ultima;
        if (!mapa || !Colecao) return desfecho.Ou(nullptr);
        for (const rt::Variant& v : *Colecao) {
            auto cota = v.AsObject<cDPMetaVendasCota>();
            const bool periodo = cota->ETipoCota == ETipoCota::CotaPeriodo;
            if (!periodo && cota->ETipoCota != ETipoCota::CotaVendedor) continue;
            ultima = periodo ? mapa->SalvarMetaVendasPeriodo(cota, lngIdMetaVendas)
                             : mapa->SalvarMetaVendasVendedor(cota, lngIdMetaVendas);
            if (!desfecho.Conta(ultima)) continue;
            cota->IdentificadorCota = ultima->CodigoRegistro;
            int32_t id = cota->IdentificadorCota;
            auto itens = cota->ColecaoItens();
            desfecho.Conta(periodo ? SalvarMetaVendasPeriodoItens(itens, id) : SalvarMetaVendasProdutos(itens, id));
        }
        return desfecho.Ou(ultima);
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasPeriodoItens(std::shared_ptr<rt::Collection>& Colecao,
                                                                          int32_t& lngIdMetaPeriodo) {
    return ProtegeChamada(Origem("SalvarMetaVendasPeriodoItens"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        return SalvaItens(Colecao, [&](std::shared_ptr<cDPMetaVendasCotaItem>& item) {
            return mapa ? mapa->SalvarMetaVendasPeriodoItem(item, lngIdMetaPeriodo) : nullptr;
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasProdutos(std::shared_ptr<rt::Collection>& Colecao,
                                                                      int32_t& lngIdMetaPeriodo) {
    return ProtegeChamada(Origem("SalvarMetaVendasProdutos"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
        return SalvaItens(Colecao, [&](std::shared_ptr<cDPMetaVendasCotaItem>& item) {
            return mapa ? mapa->SalvarMetaVendaVendedorItem(item, lngIdMetaPeriodo) : nullptr;
        });
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::SalvarMetaVendasVinculo(std::shared_ptr<rt::Collection>& Colecao) {
    return ProtegeChamada(Origem("SalvarMetaVendasVinculo"), std::shared_ptr<cDPRetorno>(), [&] {
        auto mapa = Mapa();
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
        auto mapa = Mapa();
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
        auto mapa = Mapa();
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
        auto mapa = Mapa();
        return OuVazia(mapa ? mapa->ObterColecaoProdutosVendedorPelaMovimentacao(DPMetaVendasCota) : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroGrupoApresentacaoPelaMovimentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendasCota) {
    return ProtegeChamada(
        Origem("ObterDadosCadastroGrupoApresentacaoPelaMovimentacao"), std::shared_ptr<rt::Collection>(), [&] {
            auto mapa = Mapa();
            return OuVazia(mapa ? mapa->ObterColecaoGrupoApresentacaoVendedorPelaMovimentacao(DPMetaVendasCota)
                                : nullptr);
        });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterProdutosParaVinculo(std::string& strCodigo,
                                                                          std::string& strOpcao) {
    return ProtegeChamada(Origem("ObterProdutosParaVinculo"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return OuVazia(mapa ? mapa->ObterMetaVendasProdutosParaVinculo(strCodigo, strOpcao) : nullptr);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterDadosCadastroGrupoProduto() {
    return ProtegeChamada(Origem("ObterDadosCadastroGrupoProduto"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObterColecaoGrupoProdutosVinculados() : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterPeriodoGrupoApresentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPCota) {
    return ProtegeChamada(Origem("ObterPeriodoGrupoApresentacao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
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
        auto mapa = Mapa();
        return mapa ? mapa->ObterMetaVendaVendedorProduto(DPMetaVendedor) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaGrupoApresentacao(
    std::shared_ptr<cDPMetaVendasCota>& DPMetaVendedor) {
    return ProtegeChamada(Origem("ObterMetaGrupoApresentacao"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObterMetaVendaVendedorItem(DPMetaVendedor) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaPeriodoItens(std::shared_ptr<cDPMetaVendasCota>& DPMetaPeriodo,
                                                                       ETipoMetaVenda& TipoMeta) {
    return ProtegeChamada(Origem("ObterMetaPeriodoItens"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObterMetaVendasPeriodoItem(DPMetaPeriodo, TipoMeta) : nullptr;
    });
}

std::shared_ptr<cDPRetorno> cCtrlMetaVendas::CalcularTotalMeta(int32_t& lngIdMeta) {
    return ProtegeChamada(Origem("CalcularTotalMeta"), std::shared_ptr<cDPRetorno>(), [&] {
        auto meta = ObterMetaVendas(lngIdMeta);
        auto mapa = Mapa();
        if (!meta || !mapa) return std::shared_ptr<cDPRetorno>();
        int32_t id = meta->IdentificadorMeta;
        return meta->TipoMeta != static_cast<int16_t>(ETipoMetaVenda::produto)
                   ? mapa->CalcularMetaPorGrupoApresentacao(id)
                   : mapa->CalcularTotalMeta(id);
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaVendaPeriodos(std::shared_ptr<cDPMetaVendas>& DPMetaVendas) {
    return ProtegeChamada(Origem("ObterMetaVendaPeriodos"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObterMetaVendasPeriodo(DPMetaVendas) : nullptr;
    });
}

std::shared_ptr<rt::Collection> cCtrlMetaVendas::ObterMetaVendaPeriodosPorItem(std::string& strIdCadastro,
                                                                               int32_t& lngIdMetaVendas) {
    return ProtegeChamada(Origem("ObterMetaVendaPeriodosPorItem"), std::shared_ptr<rt::Collection>(), [&] {
        auto mapa = Mapa();
        return mapa ? mapa->ObterMetaVendasPeriodoPorItem(strIdCadastro, lngIdMetaVendas) : nullptr;
    });
}

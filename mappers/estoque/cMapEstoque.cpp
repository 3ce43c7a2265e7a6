#include <mappers/estoque/cMapEstoque.h>

#include <mappers/estoque/cMapMovimentoConsignacao.h>
#include <mappers/frame/Campos.h>
#include <mappers/frame/ColunasSql.h>

#include <core/cMontadorUpdate.h>
#include <domain/estoque/cDPBalanco.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemBalanco.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/produtos/cDPEstoque.h>
#include <domain/produtos/cDPProduto.h>

#include <ado/Recordset.h>
#include <com/Registry.h>
#include <rt/Convert.h>
#include <rt/Format.h>
#include <rt/MessageLoop.h>
#include <rt/Strings.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <vector>

COM_REGISTER_CLASS(cMapEstoque, "Jarnel.cMapEstoque");

namespace {

// A batch of the quantities written back holds at most this many products.
constexpr int32_t kLote = 2001;
// The products a message names at most; the rest are counted.
constexpr size_t kMaisListados = 10;

std::string DataTexto(const rt::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", rt::Day(d), rt::Month(d), rt::Year(d));
    return texto;
}

std::string NaEmpresa(int32_t empresa) { return std::to_string(empresa); }

// " AND (...)" for a condition handed in, nothing for none.
std::string EComCondicao(const std::shared_ptr<const cCondicao>& c) {
    if (!c || c->Vazia()) return {};
    return " AND (" + c->Sql() + ")";
}

}  // namespace

cMapEstoque::cMapEstoque() : cMapeador("cMapEstoque", Nivel::Proprio) {}

rt::Date cMapEstoque::LeData(std::string_view texto) {
    std::vector<int> partes;
    for (const auto& parte : rt::Split(std::string(rt::Trim(texto)), "/")) {
        if (parte.empty()) return {};
        partes.push_back(static_cast<int>(rt::Val(parte)));
    }
    if (partes.size() == 2 && partes[0] >= 1 && partes[0] <= 12) return rt::DateSerial(partes[1], partes[0], 1);
    if (partes.size() == 3 && partes[1] >= 1 && partes[1] <= 12 && partes[0] >= 1 && partes[0] <= 31)
        return rt::DateSerial(partes[2], partes[1], partes[0]);
    return {};
}

void cMapEstoque::Fase(std::string texto, int32_t total) {
    strDescBarras_ = std::move(texto);
    lngRegistroTotal_ = total;
    lngRegistroUn_ = 0;
}

void cMapEstoque::RetornaDadosProgressBar(int32_t& lngRegistroTotal, int32_t& lngRegistroUn,
                                          std::string& strDescBarras) {
    lngRegistroTotal = lngRegistroTotal_;
    lngRegistroUn = lngRegistroUn_;
    strDescBarras = strDescBarras_;
}

bool cMapEstoque::ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
    return Protege("cIMapEstoque_ProcessaEstoqueNormal", false, [&] {
        auto& dto = prop::Definido(dtoTelaProcEstoque);
        strDescBarras_ = "Obtendo Produtos para Processamento";
        rt::Date dataInventario;
        if (!PreencheColecaoProcessamentoEstoque(dtoTelaProcEstoque, false, dto.Condicao, dataInventario)) return false;
        if (dataInventario.IsZero()) {
            dto.DataInicial = "01/1900";
        } else {
            if (!ValidaDataSaldoInicialLocalizado(dataInventario, LeData(dto.DataInicial))) return false;
            dto.DataInicial = DataTexto(rt::DateSerial(rt::Year(dataInventario), rt::Month(dataInventario) + 1, 1));
        }
        const std::string periodo = dto.DataInicial + " a " + dto.DataFinal;
        if (!Audita("Inicio Processamento Estoque Periodo " + periodo, "Processamento de Estoque", dto.Empresa))
            return false;
        // Without the lock row nothing would serialise two processings:
        // it is created (committed at once) before the transaction.
        Gerente().ExecutaNaoQuery(
            "INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo) SELECT 0, '0', '0' WHERE NOT EXISTS "
            "(SELECT 1 FROM estoque WHERE codigo_do_produto = '0') ON CONFLICT DO NOTHING");
        bool feito = false;
        {
            TransacaoPersistencia transacao(Gerente());
            feito = iniciaBlocoProcessamentoEstoque(dtoTelaProcEstoque);
            if (feito) transacao.Confirma();
            else transacao.Desfaz();
        }
        if (feito && !dto.ProcPeloInventario)
            Audita("Término Processamento Estoque Periodo " + periodo, "Processamento de Estoque", dto.Empresa);
        return feito;
    });
}

bool cMapEstoque::iniciaBlocoProcessamentoEstoque(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dto) {
    return Protege("iniciaBlocoProcessamentoEstoque", false, [&] {
        // The first statement: a second processing waits here until this
        // one commits or rolls back.
        Gerente().ExecutaNaoQuery("UPDATE estoque SET codigo_do_grupo = codigo_do_grupo WHERE codigo_do_produto = '0'");
        if (!CalculaSaldoAnteriorII(dto)) return false;
        if (dto->ProcPeloInventario) {
            strDescBarras_ = "Criando Inventário";
            return true;
        }
        return AtualizaEstoqueProcessado(dto);
    });
}

std::string cMapEstoque::SqlProdutos(const dtoTelaProcessamentoEstoque& dto, bool bolBuscaInativo,
                                     const std::shared_ptr<const cCondicao>& condicao) {
    cUtlGeral utl;
    const std::string empresa = NaEmpresa(dto.Empresa);
    return "SELECT PD.codigo, PD.custo_anterior, PD.custo_medio, PD.custo, PD.custo_medio_anterior, ES.quantidade, "
           "ES.producao, PD.ultimo_precocompra, TII.quantidade AS quantidadeinv, TFI.data_inventario, "
           "TFI.pk_inventario FROM produto PD "
           "INNER JOIN estoque ES ON ES.codigo_do_produto = PD.codigo "
           "LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo "
           "LEFT JOIN (SELECT fk_empresa, pk_inventario, data_inventario FROM tb_inventario WHERE fk_empresa = " +
           empresa + " AND data_inventario < " + utl.preparaData(LeData(dto.DataInicial)) +
           " AND situacao <> 3 ORDER BY data_inventario DESC LIMIT 1) TFI ON TRUE "
           "LEFT JOIN tb_item_inventario TII ON TII.fk_inventario = TFI.pk_inventario AND TII.fk_empresa = "
           "TFI.fk_empresa AND TII.fk_produto = PD.codigo "
           "WHERE COALESCE(PD.servico_produto, '') <> 'Serviço'" +
           std::string(bolBuscaInativo ? "" : " AND PD.inativo = 0") + " AND ES.empresa = " + empresa +
           EComCondicao(condicao) + " ORDER BY PD.subcodigo";
}

bool cMapEstoque::PreencheColecaoProcessamentoEstoque(
    const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque, bool bolBuscaInativo,
    const std::shared_ptr<const cCondicao>& strCondicao, rt::Date& dtaDataInventario) {
    return Protege("PreencheColecaoProcessamentoEstoque", false, [&] {
        auto& dto = prop::Definido(dtoTelaProcEstoque);
        auto rs = Consulta(SqlProdutos(dto, bolBuscaInativo, strCondicao));
        if (!rs) return false;
        if (!rs->Eof() && !bolBuscaInativo) {
            Fase(strDescBarras_, rs->RecordCount());
            dtaDataInventario = campo::Data(*rs, "data_inventario");
        }
        auto inventario = dto.DPInventario();
        for (; !rs->Eof(); rs->MoveNext()) {
            // Counted before the yield, so the screen sees the count reach
            // the total.
            if (!bolBuscaInativo) ++lngRegistroUn_;
            rt::DoEvents();
            auto item = std::make_shared<cDPItemInventario>();
            item->DPProduto()->Codigo = campo::Texto(*rs, "codigo");
            item->Quantidade = campo::Moeda(*rs, "quantidadeinv");
            item->PrecoCustoAnterior = campo::Moeda(*rs, "custo_anterior");
            item->PrecoCustoMedio = campo::Moeda(*rs, "custo_medio");
            item->PrecoCusto = campo::Moeda(*rs, "custo");
            item->PrecoCustoMedioAnterior = campo::Moeda(*rs, "custo_medio_anterior");
            item->QuantidadeProducao = campo::Moeda(*rs, "producao");
            item->PrecoCompra = campo::Moeda(*rs, "ultimo_precocompra");
            item->FkInventario = rt::Currency::FromRaw(int64_t{campo::Longo(*rs, "pk_inventario")} * 10000);
            if (dto.TelaInvetario) ObterCustoPosteriorVariacaoPreco(*item, LeData(dto.DataFinal));
            inventario->AdicioneItemInventario(item);
        }
        rs->Close();
        return true;
    });
}

void cMapEstoque::ObterCustoPosteriorVariacaoPreco(cDPItemInventario& item, const rt::Date& dataFinal) {
    // On a manager of its own: the product rows being walked stay open.
    cGerentePersistencia outro;
    auto rs = outro.ExecutaQuery("SELECT VP.codigo, VP.custo, VP.custo_medio FROM variacao_preco VP INNER JOIN "
                                 "produto PD ON PD.codigo = VP.codigo WHERE VP.data_alteracao > " +
                                     Utl().preparaData(dataFinal) + " AND " +
                                     Utl().sqlTexto("", 2, "VP.codigo = ", rt::Variant(item.DPProduto()->Codigo)) +
                                     " ORDER BY VP.data_alteracao, VP.horario",
                                 1);
    if (!rs) rt::Raise(rt::errnum::InvalidProcedureCall, "Não foi possível ler a variação de preço.");
    if (!rs->Eof()) {
        const rt::Currency custo = campo::Moeda(*rs, "custo");
        const rt::Currency medio = campo::Moeda(*rs, "custo_medio");
        if (custo > rt::Currency()) item.PrecoCusto = custo;
        if (medio > rt::Currency()) item.PrecoCustoMedio = medio;
    }
    rs->Close();
}

bool cMapEstoque::ValidaDataSaldoInicialLocalizado(const rt::Date& dtaDataLocalizada, const rt::Date& dtaDataInicial) {
    return Protege("ValidaDataSaldoInicialLocalizado", false, [&] {
        if (dtaDataLocalizada < dtaDataInicial) return true;
        Erros().Alerta("Saldo inicial de inventário localizado superior a data inicial informada!\nContate seu suporte",
                       64);
        return false;
    });
}

std::string cMapEstoque::SqlMovimentacao(const dtoTelaProcessamentoEstoque& dto) {
    cUtlGeral utl;
    const std::string empresa = NaEmpresa(dto.Empresa);
    const std::string periodo = " BETWEEN " + utl.preparaData(LeData(dto.DataInicial)) + " AND " +
                                utl.preparaData(LeData(dto.DataFinal));
    auto inventario = dto.DPInventario();
    // Open quotes and service orders: inside the period when the
    // inventory starts in 1900, else before the date the user gave.
    auto regraDaData = [&](const char* coluna) -> std::string {
        if (!dto.BuscaSaldoInicial) return {};
        if (inventario->DataInventario == rt::DateSerial(1900, 1, 1)) return std::string(" AND ") + coluna + periodo;
        return std::string(" AND ") + coluna + " < " + utl.preparaData(LeData(dto.DataInicialInformada));
    };
    std::string fontes =
        "SELECT codigo AS codigoproduto, 0 AS entrada, 0 AS saida FROM produto"
        " UNION ALL SELECT MN.codigo_do_produto, SUM(MN.quantidade), 0 FROM movimento_cabecalho_nota_fiscal_entrada "
        "MCNFE INNER JOIN movimento_nota_fiscal_entrada MN ON MN.empresa = MCNFE.empresa AND MN.sequencia = "
        "MCNFE.sequencia WHERE MCNFE.empresa = " + empresa + " AND MCNFE.data_de_entrada" + periodo +
        " AND COALESCE(MN.influencia_estoque, '') <> 'N' GROUP BY MN.codigo_do_produto"
        " UNION ALL SELECT MN.codigo_do_produto, SUM(MN.quantidade), 0 FROM "
        "movimento_cabecalho_nota_fiscal_devolvida MCD INNER JOIN movimento_nota_fiscal_devolvida MN ON MN.empresa "
        "= MCD.empresa AND MN.sequencia = MCD.sequencia WHERE MCD.empresa = " + empresa +
        " AND MCD.data_de_emissao" + periodo +
        " AND COALESCE(MN.influencia_estoque, '') <> 'N' GROUP BY MN.codigo_do_produto"
        // The company's own corrections; those stored before corrections
        // kept their company count for every company, as they always did.
        " UNION ALL SELECT CS.codigo, SUM(CS.quantidade), 0 FROM conserta_estoque CS WHERE (CS.empresa = " + empresa +
        " OR CS.empresa IS NULL) AND CS.data_emissao" + periodo + " GROUP BY CS.codigo"
        " UNION ALL SELECT MI.codigo_produto, SUM(MI.quantidade), 0 FROM (SELECT DISTINCT numero_pedido, "
        "nome_cliente, codigo_produto, data_pedido, quantidade, outros FROM movimento_industria WHERE empresa = " +
        empresa + " AND data_pedido" + periodo + " AND status = 'F') MI GROUP BY MI.codigo_produto"
        " UNION ALL SELECT MN.codigo_do_produto, 0, SUM(MN.quantidade) FROM movimento_nota_fiscal_saida MN WHERE "
        "MN.empresa = " + empresa + " AND MN.data_de_emissao" + periodo +
        " AND COALESCE(MN.influencia_estoque, '') <> 'N' GROUP BY MN.codigo_do_produto"
        " UNION ALL SELECT MC.fk_produto, 0, SUM(MC.quantidade) FROM tb_item_movimentacaoconsumo MC INNER JOIN "
        "tb_movimentacao_consumo MIC ON MC.fk_movimentacaoconsumo = MIC.pk_movimentacaoconsumo WHERE "
        "MIC.fk_empresa = " + empresa + " AND MIC.data_emissao" + periodo + " GROUP BY MC.fk_produto"
        " UNION ALL SELECT MI.codigo_mp, 0, SUM(COALESCE(MI.quantidade_mp, 0) + COALESCE(MI.qtd_perda, 0)) FROM "
        "movimento_industria MI WHERE MI.empresa = " + empresa +
        " AND COALESCE(MI.status, '') <> 'C' AND (MI.quantidade_mp > 0 OR MI.qtd_perda > 0) AND MI.data_pedido" +
        periodo + " GROUP BY MI.codigo_mp";
    if (dto.LerEntidadeOrcamento)
        fontes +=
            " UNION ALL SELECT MO.codigo_do_produto, 0, SUM(MO.quantidade) FROM movimento_orcamento MO INNER JOIN "
            "movimento_cabecalho_orcamento MCO ON MCO.empresa = MO.empresa AND MCO.numero_pedido = MO.numero_pedido "
            "WHERE MO.empresa = " +
            empresa + " AND MCO.status IN ('R', 'V', 'ES')" + regraDaData("MO.data_de_emissao") +
            " GROUP BY MO.codigo_do_produto"
            " UNION ALL SELECT MOS.cod_item, 0, SUM(MOS.quantidade) FROM movimento_cabecalho_servicos MCS INNER "
            "JOIN movimento_ordem_servicos MOS ON MOS.empresa = MCS.empresa AND MOS.numero_servico = "
            "MCS.numero_servico WHERE MCS.empresa = " + empresa +
            " AND MCS.status = 'EA' AND MOS.status = 'EA' AND MOS.opcao = 'P'" + regraDaData("MCS.data_abertura") +
            " GROUP BY MOS.cod_item";
    return
        "SELECT MV.codigoproduto, SUM(MV.entrada) AS quantidadeentrada, SUM(MV.saida) AS quantidade_saida FROM (" +
        fontes + ") MV INNER JOIN produto PD ON PD.codigo = MV.codigoproduto LEFT JOIN grupo GP ON GP.codigo = "
        "PD.codigo_grupo WHERE COALESCE(PD.servico_produto, '') <> 'Serviço'" + EComCondicao(dto.Condicao) +
        " GROUP BY MV.codigoproduto";
}

bool cMapEstoque::CalculaSaldoAnteriorII(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
    return Protege("CalculaSaldoAnteriorII", false, [&] {
        auto& dto = prop::Definido(dtoTelaProcEstoque);
        strDescBarras_ = "Processando movimentação do período " + dto.DataInicial + " a " + dto.DataFinal;
        auto inventario = dto.DPInventario();
        // A query of its own: the caller may be walking rows of the mapper's.
        cGerentePersistencia movimento;
        auto rs = movimento.ExecutaQuery(SqlMovimentacao(dto));
        if (!rs) return false;
        const std::string prefixo = std::to_string(inventario->Identificador);
        auto itens = inventario->ItemInventario();
        // The products the set lacks (the inactive ones) are loaded in one
        // read, not one per product.
        std::vector<std::shared_ptr<cCondicao>> faltantes;
        for (; !rs->Eof(); rs->MoveNext()) {
            const std::string codigo = campo::Texto(*rs, "codigoproduto");
            if (itens->Exists(prefixo + codigo)) continue;
            faltantes.push_back(cColecaoMetaDados::CondicaoFixa("PD.codigo", cCondicao::Operador::Igual,
                                                                cCondicao::Comparacao::Texto, codigo));
        }
        // Joined pairwise, so the condition stays shallow however many.
        while (faltantes.size() > 1) {
            std::vector<std::shared_ptr<cCondicao>> pares;
            for (size_t i = 0; i < faltantes.size(); i += 2)
                pares.push_back(i + 1 < faltantes.size() ? cCondicao::Ou(faltantes[i], faltantes[i + 1]) : faltantes[i]);
            faltantes.swap(pares);
        }
        if (!faltantes.empty()) {
            rt::Date ignorada;
            if (!PreencheColecaoProcessamentoEstoque(dtoTelaProcEstoque, true, faltantes.front(), ignorada))
                return false;
        }
        Fase(strDescBarras_, rs->RecordCount());
        // A product without a stock row of the company has no item. Without
        // a movement of its own here it has no stock to rebuild (every
        // product comes in through the base rows, those of other stores
        // too); with one, its stock would be lost: nothing is processed and
        // the user is told which products they are.
        std::vector<std::string> semEstoque;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            ++lngRegistroUn_;
            rt::DoEvents();
            const std::string codigo = campo::Texto(*rs, "codigoproduto");
            const rt::Currency entrada = campo::Moeda(*rs, "quantidadeentrada");
            const rt::Currency saida = campo::Moeda(*rs, "quantidade_saida");
            if (!itens->Exists(prefixo + codigo)) {
                if (entrada != rt::Currency() || saida != rt::Currency()) semEstoque.push_back(codigo);
                continue;
            }
            auto item = itens->ItemAs<cDPItemInventario>(rt::Variant(prefixo + codigo));
            item->Quantidade = item->Quantidade + (entrada - saida);
        }
        rs->Close();
        if (!semEstoque.empty()) {
            std::string lista;
            for (size_t i = 0; i < semEstoque.size() && i < kMaisListados; ++i)
                lista += (i ? ", " : "") + semEstoque[i];
            if (semEstoque.size() > kMaisListados) lista += " e outros " + std::to_string(semEstoque.size() - kMaisListados);
            Erros().Alerta("O estoque não foi processado: produtos com movimentação nesta empresa e sem registro de "
                           "estoque nela: " + lista + ".",
                           48);
            return false;
        }
        return true;
    });
}

bool cMapEstoque::GravaLote(cMontadorUpdate& montador, int32_t empresa) {
    const std::string sql = montador.MontaQuery();
    if (sql.empty()) return false;
    montador.Limpar();
    return Gerente().AlterarRecordset("", "", sql + " AND empresa = " + NaEmpresa(empresa), empresa, false);
}

bool cMapEstoque::AtualizaEstoqueProcessado(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dto) {
    return Protege("AtualizaEstoqueProcessado", false, [&] {
        auto itens = dto->DPInventario()->ItemInventario();
        Fase("Atualizando Estoque ", itens->Count());
        cMontadorUpdate montador;
        montador.Tabela = "estoque";
        int32_t noLote = 0;
        int32_t feitos = 0;
        for (const auto& elemento : *itens) {
            auto item = elemento.AsObject<cDPItemInventario>();
            ++lngRegistroUn_;
            ++feitos;
            rt::DoEvents();
            montador.AdicioneItem("codigo_do_produto", rt::CStr(rt::Variant(item->Quantidade)), "quantidade",
                                  item->DPProduto()->Codigo, eTipodeDados::Valor, eTipodeDados::Alfanumerico);
            if (++noLote >= kLote || feitos == itens->Count()) {
                if (!GravaLote(montador, dto->Empresa)) return false;
                noLote = 0;
            }
        }
        return true;
    });
}

bool cMapEstoque::ObtenhaEstoque(std::shared_ptr<cDPEstoque>& DPEstoque) {
    return Protege("cIMapEstoque_ObtenhaEstoque", false, [&] {
        auto& estoque = prop::Definido(DPEstoque);
        auto produto = estoque.cDPProduto();
        auto rs = Consulta("SELECT quantidade FROM estoque WHERE " +
                           Utl().sqlTexto("", 2, "codigo_do_produto = ", rt::Variant(produto->Codigo)) +
                           " AND empresa = " + NaEmpresa(produto->Empresa));
        if (!rs) return false;
        if (!rs->Eof()) estoque.Quantidade = campo::Moeda(*rs, "quantidade");
        rs->Close();
        return true;
    });
}

std::shared_ptr<ado::Recordset> cMapEstoque::ProdutosAtivos(const dtoTelaProcessamentoEstoque& dto,
                                                            std::string_view coluna) {
    return Consulta("SELECT " + std::string(coluna) + ", PD.codigo FROM produto PD INNER JOIN estoque ES ON "
                    "ES.codigo_do_produto = PD.codigo LEFT JOIN grupo GP ON GP.codigo = PD.codigo_grupo WHERE "
                    "PD.inativo = 0 AND COALESCE(PD.servico_produto, '') <> 'Serviço' AND ES.empresa = " +
                    NaEmpresa(dto.Empresa) + EComCondicao(dto.Condicao) + " ORDER BY PD.subcodigo");
}

bool cMapEstoque::PorProduto(const dtoTelaProcessamentoEstoque& dto, const char* coluna, const std::string& tipo,
                             const std::function<std::optional<double>(std::string&)>& calcula) {
    auto rs = ProdutosAtivos(dto, std::string("ES.") + coluna);
    if (!rs) return false;
    if (rs->Eof()) return true;
    if (!Audita("Inicio Processamento Estoque " + tipo + " Periodo " + dto.DataInicial + " a " + dto.DataFinal,
                "Processamento de Estoque " + tipo, dto.Empresa))
        return false;
    std::vector<std::string> codigos;
    for (; !rs->Eof(); rs->MoveNext()) codigos.push_back(campo::Texto(*rs, "codigo"));
    rs->Close();
    // No transaction and no lock: the rows written before a failure stay.
    for (auto& codigo : codigos) {
        rt::DoEvents();
        const auto quantidade = calcula(codigo);
        if (!quantidade) return false;
        ColunasSql c;
        c.Decimal(coluna, *quantidade);
        if (!Gerente().AlterarRecordset("estoque", c.Atribuicoes(),
                                        Utl().sqlTexto("", 2, "codigo_do_produto = ", rt::Variant(codigo)) +
                                            " AND empresa = " + NaEmpresa(dto.Empresa),
                                        dto.Empresa, false))
            return false;
    }
    return true;
}

bool cMapEstoque::ProcessaEstoqueIndustria(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
    return Protege("cIMapEstoque_ProcessaEstoqueIndustria", false, [&] {
        auto& dto = prop::Definido(dtoTelaProcEstoque);
        const rt::Date fim = LeData(dto.DataFinal);
        return PorProduto(dto, "producao", "Industria", [&](std::string& codigo) -> std::optional<double> {
            const rt::Variant producao = CalculaSaldoIndustria(fim, codigo, ComparacaoData::Ate, dto.Empresa);
            if (producao.IsEmpty()) return std::nullopt;
            return rt::CDbl(producao);
        });
    });
}

rt::Variant cMapEstoque::CalculaSaldoIndustria(const rt::Date& x_data, const std::string& x_codigo,
                                               ComparacaoData x_equacao, int32_t lngEmpresa) {
    return Protege("CalculaSaldoIndustria", rt::Variant(), [&] {
        const char* operador = "<=";
        switch (x_equacao) {
            case ComparacaoData::Ate: operador = "<="; break;
            case ComparacaoData::Antes: operador = "<"; break;
            case ComparacaoData::No: operador = "="; break;
            case ComparacaoData::Depois: operador = ">"; break;
            case ComparacaoData::APartir: operador = ">="; break;
        }
        cGerentePersistencia proprio;
        auto rs = proprio.ExecutaQuery("SELECT coalesce(sum(MI.quantidade_mp), 0) AS quantidade FROM "
                                       "movimento_industria MI WHERE MI.empresa = " + NaEmpresa(lngEmpresa) +
                                       " AND MI.status = 'A' AND " +
                                       Utl().sqlTexto("", 2, "MI.codigo_mp = ", rt::Variant(x_codigo)) +
                                       " AND MI.data_pedido " + operador + " " + Utl().preparaData(x_data));
        if (!rs) return rt::Variant();
        const rt::Variant quantidade = rs->Eof() ? rt::Variant(0.0) : rt::Variant(rt::CDbl((*rs)("quantidade")));
        rs->Close();
        return quantidade;
    });
}

bool cMapEstoque::ProcessaEstoqueTransito(const std::shared_ptr<dtoTelaProcessamentoEstoque>& dtoTelaProcEstoque) {
    return Protege("cIMapEstoque_ProcessaEstoqueTransito", false, [&] {
        auto& dto = prop::Definido(dtoTelaProcEstoque);
        cMapMovimentoConsignacao consignacao;
        return PorProduto(dto, "qtde_transito", "Transito", [&](std::string& codigo) -> std::optional<double> {
            // What is out on consignment (status 'T'); 0 when nothing is.
            double quantidade = 0;
            double valor = 0;
            std::string pedido;
            std::string zero = "0";
            bool calcula = true;
            uint8_t outras = 0;
            if (!consignacao.ValidaQuantidadeConsignacao(codigo, pedido, zero, quantidade, valor, dto.Empresa, calcula,
                                                         outras))
                return std::nullopt;
            return quantidade;
        });
    });
}

std::string cMapEstoque::PersistiDadosMovimentacaoAcertoEstoque(const cDPItemBalanco& item,
                                                                const rt::Currency& diferenca, int32_t empresa) {
    return Protege("PersistiDadosMovimentacaoAcertoEstoque", std::string(), [&] {
        auto produto = item.DPProduto();
        ColunasSql c;
        c.Texto("codigo", produto->Codigo)
            .Texto("descricao", produto->Descricao)
            .Texto("marca", produto->Marca)
            .Valor("quantidade_anterior", produto->DPEstoque()->Quantidade)
            .Valor("quantidade_atual", item.Contagem)
            .Valor("quantidade", diferenca)
            .Texto("motivo", "ACERTO DE ESTOQUE")
            .Texto("motivo_relatorio", "")
            .Data("data_emissao", rt::Today())
            .Texto("horario", rt::Format(rt::Now(), "hh:mm:ss"))
            .Texto("responsavel", std::to_string(item.DPUsuario()->Codigo))
            .Valor("custo", rt::Currency())
            .Numero("empresa", empresa);
        return "INSERT INTO conserta_estoque (" + c.Colunas() + ") VALUES (" + c.Valores() + ");";
    });
}

bool cMapEstoque::AtualizaAcertoEstoque(const std::shared_ptr<cDPBalanco>& DPBalanco) {
    return Protege("AtualizaAcertoEstoque", false, [&] { return AtualizaAcertoEstoqueDuploouContabil(DPBalanco); });
}

bool cMapEstoque::AtualizaAcertoEstoqueDuploouContabil(const std::shared_ptr<cDPBalanco>& DPBalanco) {
    return Protege("AtualizaAcertoEstoqueDuploouContabil", false, [&] {
        auto& balanco = prop::Definido(DPBalanco);
        const int32_t empresa = balanco.DPEmpresa()->Codigo;
        auto itens = balanco.ItemBalanco();
        lngRegistroTotal_ = itens->Count();
        lngRegistroUn_ = 0;
        cMontadorUpdate montador;
        montador.Tabela = "estoque";
        std::string correcoes;
        int32_t mudados = 0;
        int32_t vistos = 0;
        for (const auto& elemento : *itens) {
            auto item = elemento.AsObject<cDPItemBalanco>();
            ++lngRegistroUn_;
            ++vistos;
            rt::DoEvents();
            const rt::Currency diferenca = item->Contagem - item->DPProduto()->DPEstoque()->Quantidade;
            if (diferenca != rt::Currency()) {
                montador.AdicioneItem("codigo_do_produto", rt::CStr(rt::Variant(item->Contagem)), "quantidade",
                                      item->DPProduto()->Codigo, eTipodeDados::Valor, eTipodeDados::Alfanumerico);
                const std::string insercao = PersistiDadosMovimentacaoAcertoEstoque(*item, diferenca, empresa);
                if (insercao.empty()) return false;
                correcoes += insercao;
                ++mudados;
            }
            if ((mudados >= kLote || vistos == itens->Count()) && mudados > 0) {
                if (!GravaLote(montador, empresa)) return false;
                if (!Gerente().InserirRecordset("", "", correcoes, empresa, false)) return false;
                correcoes.clear();
                mudados = 0;
            }
        }
        return true;
    });
}

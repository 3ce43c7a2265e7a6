#include "RelatoriosEstoqueFixture.h"

#include <mappers/relatorios/estoque/cMapRelatorioPosicaoEstoque.h>

#include <core/InstrucoesEnviadas.h>
#include <domain/estoque/cDPInventario.h>
#include <domain/estoque/cDPItemInventario.h>
#include <domain/estoque/cDPPosicaoEstoqueAgrupador.h>
#include <domain/estoque/cDPPosicaoEstoqueItem.h>
#include <domain/estoque/dtoTelaProcessamentoEstoque.h>
#include <domain/interfaces/cIMapEstoque.h>
#include <domain/produtos/cDPLote.h>
#include <domain/produtos/cDPProduto.h>
#include <domain/produtos/cDPRastreabilidade.h>
#include <domain/produtos/cDPSaldoEnderecoEstoque.h>
#include <domain/relatorios/LinhasRelatorio.h>

#include <rt/Date.h>
#include <rt/Format.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The stock processing as the report relies on it: it keeps each request
// it was handed and fills its inventory items with the quantities given,
// one item per product code.
class ProcessamentoGravado : public cIMapEstoque {
public:
    explicit ProcessamentoGravado(std::map<std::string, double> quantidades) : quantidades_(std::move(quantidades)) {}

    bool ProcessaEstoqueNormal(std::shared_ptr<dtoTelaProcessamentoEstoque>& dto) override {
        pedidos.push_back(*dto);
        for (const auto& [codigo, quantidade] : quantidades_) {
            auto item = std::make_shared<cDPItemInventario>();
            item->DPProduto()->Codigo = codigo;
            item->Quantidade = rt::Currency::FromDouble(quantidade);
            dto->DPInventario()->AdicioneItemInventario(item);
        }
        return true;
    }

    std::vector<dtoTelaProcessamentoEstoque> pedidos;

private:
    std::map<std::string, double> quantidades_;
};

// The report with the recorded processing in place of the real one.
class PosicaoComProcessamentoGravado : public cMapRelatorioPosicaoEstoque {
public:
    explicit PosicaoComProcessamentoGravado(std::map<std::string, double> quantidades = {})
        : processamento(std::make_shared<ProcessamentoGravado>(std::move(quantidades))) {}
    std::shared_ptr<ProcessamentoGravado> processamento;

protected:
    std::shared_ptr<cIMapEstoque> CriaProcessamentoEstoque() override { return processamento; }
};

// "codigo estoque/movimentacao/diferenca" of each item, by key.
std::string ItensPosicao(const rt::Collection& itens) {
    std::string r;
    for (int32_t i = 1; i <= itens.Count(); ++i) {
        auto item = itens.ItemAs<cDPPosicaoEstoqueItem>(rt::Variant(std::to_string(i)));
        if (!r.empty()) r += " ";
        r += item->Codigo + "=" + Num(item->Estoque) + "/" + Num(item->Movimentacao) + "/" + Num(item->Diferenca);
    }
    return r;
}

// "codigo:descricao[itens](totais)" of each group, by key.
std::string Grupos(const rt::Collection& grupos) {
    std::string r;
    for (int32_t i = 1; i <= grupos.Count(); ++i) {
        auto g = grupos.ItemAs<cDPPosicaoEstoqueAgrupador>(rt::Variant(std::to_string(i)));
        if (!r.empty()) r += " | ";
        r += g->Codigo + ":" + g->Descricao + "[" + ItensPosicao(*g->Itens) + "](" + Num(g->EstoqueTotal) + "/" +
             Num(g->MovimentacaoTotal) + "/" + Num(g->DiferencaTotal) + ")";
    }
    return r;
}

// A stream gathered into the collection the materialised path gives: the
// items, or the groups with their items; each walk's count, asked before its
// first row, checked against the rows it gave.
std::shared_ptr<rt::Collection> Colhe(LinhasRelatorio& linhas) {
    auto colhidas = std::make_shared<rt::Collection>();
    const int32_t contadas = linhas.Count();
    for (rt::Variant v = linhas.Proxima(); !v.IsEmpty(); v = linhas.Proxima()) {
        if (auto grupo = std::dynamic_pointer_cast<cDPPosicaoEstoqueAgrupador>(v.AsObject<rt::Object>())) {
            EXPECT_NE(grupo->Linhas, nullptr);
            if (!grupo->Linhas) break;
            const int32_t itens = grupo->Linhas->Count();
            grupo->Itens = ColecaoDasLinhas(*grupo->Linhas);
            EXPECT_EQ(grupo->Itens->Count(), itens) << grupo->Descricao;
        }
        colhidas->Add(v, rt::Variant(std::to_string(colhidas->Count() + 1)));
    }
    EXPECT_EQ(colhidas->Count(), contadas);
    EXPECT_FALSE(linhas.Falhou());
    return colhidas;
}

class PosicaoEstoque : public RelatoriosEstoqueTest {
protected:
    // A principal supplier for A; B's principal is Beta; C has only a link
    // that is not principal; D none. Group 01 for A and B, C without a
    // group, D with an empty one; brand Acme for A and C, B none, D 0.
    void Cadastros() {
        Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'Alfa'), (2, 'Beta'); "
                  "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'); "
                  "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'Acme'); "
                  "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
                  "('A', 3, 1, 1), ('A', 3, 2, 0), ('B', 3, 2, 1), ('C', 3, 1, 0)");
        Produto("A", 4, "5", "01", "1");
        Produto("B", 3, "-2", "01", "NULL");
        Produto("C", 2, "0", "NULL", "1");
        Produto("D", 1, "", "", "0");
    }
};

TEST_F(PosicaoEstoque, NenhumDaItensSemConsultaDeAgrupamento) {
    Cadastros();
    PosicaoComProcessamentoGravado mapa;
    auto filtro = Filtro("Nenhum", "Numérica");
    GravadorInstrucoes gravador;
    auto itens = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(itens, nullptr);
    // By sub-code; D has no stock row and reads 0; without the analysis the
    // difference is the stock and the processing never runs.
    EXPECT_EQ(ItensPosicao(*itens), "D=0/0/0 C=0/0/0 B=-2/0/-2 A=5/0/5");
    EXPECT_TRUE(mapa.processamento->pedidos.empty());
    ASSERT_EQ(gravador.Instrucoes().size(), 1u);
    EXPECT_EQ(gravador.Instrucoes()[0].find("GROUP BY"), std::string::npos);
    EXPECT_EQ(itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("4"))->Unidade, "UN");

    filtro->TipoOrdem = "Alfabética";
    EXPECT_EQ(ItensPosicao(*mapa.ObterItensPosicaoEstoque(filtro)), "A=5/0/5 B=-2/0/-2 C=0/0/0 D=0/0/0");
}

TEST_F(PosicaoEstoque, GruposPorAgrupador) {
    Cadastros();
    struct Caso {
        const char* agrupador;
        const char* ordem;
        const char* grupos;
    } casos[] = {
        // A product with a principal supplier is never under "SEM FORNECEDOR",
        // even with another link; C's only link is not principal.
        {"Fornecedor", "Alfabética", "1:Alfa[A=5/0/5](5/0/5) | 2:Beta[B=-2/0/-2](-2/0/-2) | "
                                     "0:SEM FORNECEDOR[C=0/0/0 D=0/0/0](0/0/0)"},
        {"Fornecedor", "Numérica", "0:SEM FORNECEDOR[D=0/0/0 C=0/0/0](0/0/0) | 1:Alfa[A=5/0/5](5/0/5) | "
                                   "2:Beta[B=-2/0/-2](-2/0/-2)"},
        {"Grupo", "Alfabética", "01:Ferragens[A=5/0/5 B=-2/0/-2](3/0/3) | 0:SEM GRUPO[C=0/0/0 D=0/0/0](0/0/0)"},
        {"Marca", "Numérica", "0:SEM MARCA[D=0/0/0 B=-2/0/-2](-2/0/-2) | 1:Acme[C=0/0/0 A=5/0/5](5/0/5)"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.agrupador) + " " + caso.ordem);
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro(caso.agrupador, caso.ordem);
        auto grupos = mapa.ObterItensPosicaoEstoque(filtro);
        ASSERT_NE(grupos, nullptr);
        EXPECT_EQ(Grupos(*grupos), caso.grupos);
    }
    // Any other word: no query, no result.
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro("Cor");
    EXPECT_EQ(mapa.ObterItensPosicaoEstoque(filtro), nullptr);
}

TEST_F(PosicaoEstoque, FiltrosDasColecoesEQuantidades) {
    Cadastros();
    struct Caso {
        const char* nome;
        std::function<void(cDPFiltrosEstoque&)> prepara;
        const char* itens;
    } casos[] = {
        {"fornecedor principal", [](cDPFiltrosEstoque& f) { Adiciona(*f.Fornecedores, "1"); }, "A=5/0/5"},
        {"marca", [](cDPFiltrosEstoque& f) { Adiciona(*f.Marcas, "1"); }, "C=0/0/0 A=5/0/5"},
        {"produtos", [](cDPFiltrosEstoque& f) { Adiciona(*f.Produtos, "B"); Adiciona(*f.Produtos, "D"); },
         "D=0/0/0 B=-2/0/-2"},
        {"grupos", [](cDPFiltrosEstoque& f) { Adiciona(*f.Grupos, "01"); }, "B=-2/0/-2 A=5/0/5"},
        {"código com aspa", [](cDPFiltrosEstoque& f) { Adiciona(*f.Produtos, "X' OR '1'='1"); }, ""},
        {"negativas", [](cDPFiltrosEstoque& f) { f.ApenasQtdNegativadas = true; }, "B=-2/0/-2"},
        // D has no stock row: its quantity is null, not 0.
        {"zeradas", [](cDPFiltrosEstoque& f) { f.ApenasQtdZeradas = true; }, "C=0/0/0"},
        {"negativas e zeradas", [](cDPFiltrosEstoque& f) { f.ApenasQtdNegativadas = f.ApenasQtdZeradas = true; }, ""},
    };
    Db().Exec("UPDATE produto SET inativo = 1 WHERE codigo = 'C'");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro();
        caso.prepara(*filtro);
        auto itens = mapa.ObterItensPosicaoEstoque(filtro);
        ASSERT_NE(itens, nullptr);
        EXPECT_EQ(ItensPosicao(*itens), caso.itens);
    }
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro("Grupo");
    filtro->ApenasAtivos = true;
    EXPECT_EQ(Grupos(*mapa.ObterItensPosicaoEstoque(filtro)),
              "0:SEM GRUPO[D=0/0/0](0/0/0) | 01:Ferragens[B=-2/0/-2 A=5/0/5](3/0/3)");
    filtro->ApenasQtdNegativadas = filtro->ApenasQtdZeradas = true;
    EXPECT_EQ(mapa.ObterItensPosicaoEstoque(filtro)->Count(), 0);
}

TEST_F(PosicaoEstoque, GrupoSemItensSaiEAsChavesSeguem) {
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('01', 'Um'), ('02', 'Dois'), ('03', 'Tres')");
    Produto("A", 1, "3", "01");
    Produto("B", 2, "0", "02");
    Produto("C", 3, "4", "03");
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro("Grupo", "Numérica");
    filtro->ApenasComDiferenca = true;  // without the analysis: the stock itself
    auto grupos = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(grupos, nullptr);
    EXPECT_EQ(Grupos(*grupos), "01:Um[A=3/0/3](3/0/3) | 03:Tres[C=4/0/4](4/0/4)");
    EXPECT_EQ(Chaves(*grupos), "1,2");
}

TEST_F(PosicaoEstoque, LotesEnderecosERastreabilidade) {
    Produto("L", 1, "5", "01", "NULL", 1);
    Produto("N", 2, "5", "01", "NULL", 0);
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'Alfa'); "
              // Lot 77: the row of seq 1 is used up, so the price is seq 2's
              // (10) for both rows still in stock; an exit row and an empty
              // one never show. N does not control lots.
              "INSERT INTO movimento_lote (empresa, lote_seq, codigo_produto, codigo_fornecedor, numero_lote, "
              "data_fabricacao, data_vencimento, qtde_atual, preco_consumidor, status) VALUES "
              "(3, 1, 'L', 1, '77', '2026-01-01', '2027-01-01', 0, 5, 'E'), "
              "(3, 2, 'L', 1, '77', '2026-01-01', '2027-01-01', 2, 10, 'E'), "
              "(3, 3, 'L', 1, '77', '2026-01-01', '2027-01-01', 3, 12, 'I'), "
              "(3, 4, 'L', 1, '77', '2026-01-01', '2027-01-01', 9, 15, 'S'), "
              "(3, 5, 'L', 1, '55', '2026-02-01', '2026-06-30', 1, 8, 'E'), "
              "(3, 6, 'N', 1, '99', '2026-01-01', '2027-01-01', 4, 9, 'E'); "
              "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, "
              "'Prateleira'), (3, 2, 'Fundo'); "
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
              "(3, 2, 'L', 1.5), (3, 1, 'L', 3.5); "
              "INSERT INTO tb_rastreabilidade (fk_produto, identificador, descricao, quantidade_atual) VALUES "
              "('L', 'S-1', 'Serie 1', 1), ('N', 'S-9', 'Serie 9', 2)");
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro();
    auto itens = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(itens, nullptr);
    auto l = itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("1"));
    auto n = itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("2"));
    // Lots by expiry; addresses and traceability only when asked.
    std::string lotes;
    for (int32_t i = 1; i <= l->Lotes()->Count(); ++i) {
        auto lote = l->Lotes()->ItemAs<cDPLote>(rt::Variant(std::to_string(i)));
        lotes += lote->NumeroLote + " " + rt::Format(rt::Variant(lote->DataFabricacao), "dd/mm/yyyy") + "-" +
                 rt::Format(rt::Variant(lote->DataVencimento), "dd/mm/yyyy") + " " + Num(lote->QtdEstoque.ToDouble()) +
                 "x" + Num(lote->PrecoConsumidor.ToDouble()) + ";";
    }
    EXPECT_EQ(lotes, "55 01/02/2026-30/06/2026 1x8;77 01/01/2026-01/01/2027 2x10;77 01/01/2026-01/01/2027 3x10;");
    EXPECT_EQ(n->Lotes()->Count(), 0);
    EXPECT_EQ(l->Enderecos->Count(), 0);
    EXPECT_EQ(l->Rastreabilidades->Count(), 0);

    filtro->EnderecoEstoque = filtro->Rastreabilidade = true;
    itens = mapa.ObterItensPosicaoEstoque(filtro);
    l = itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("1"));
    ASSERT_EQ(l->Enderecos->Count(), 2);
    auto e1 = l->Enderecos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant("1"));
    auto e2 = l->Enderecos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant("2"));
    EXPECT_EQ(std::to_string(e1->CodigoEnderecoEstoque) + e1->DescricaoEnderecoEstoque + Num(e1->Saldo) + " " +
                  std::to_string(e2->CodigoEnderecoEstoque) + e2->DescricaoEnderecoEstoque + Num(e2->Saldo),
              "1Prateleira3.5 2Fundo1.5");
    ASSERT_EQ(l->Rastreabilidades->Count(), 1);
    auto r = l->Rastreabilidades->ItemAs<cDPRastreabilidade>(rt::Variant("1"));
    EXPECT_EQ(r->Identificador + " " + r->Descricao + " " + Num(r->QtdAtual), "S-1 Serie 1 1");
}

// The other store keeps the same lots of the product under its own store:
// they are not this store's stock; a lot written without its store still
// counts here.
TEST_F(PosicaoEstoque, LotesDaOutraLojaFicamFora) {
    Produto("L", 1, "5", "01", "NULL", 1);
    Db().Exec("INSERT INTO movimento_lote (empresa, codigo_produto, numero_lote, data_fabricacao, data_vencimento, "
              "qtde_atual, preco_consumidor, status) VALUES "
              "(3, 'L', '77', '2026-01-01', '2027-01-01', 2, 10, 'E'), "
              "(NULL, 'L', '55', '2026-02-01', '2026-06-30', 1, 8, 'E')");
    CopiaParaOutraLoja({"movimento_lote"});
    Db().Exec("UPDATE movimento_lote SET qtde_atual = 5, preco_consumidor = 99 WHERE empresa = 4");
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro();
    auto itens = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(itens, nullptr);
    auto l = itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("1"));
    std::string lotes;
    for (int32_t i = 1; i <= l->Lotes()->Count(); ++i) {
        auto lote = l->Lotes()->ItemAs<cDPLote>(rt::Variant(std::to_string(i)));
        lotes += lote->NumeroLote + " " + Num(lote->QtdEstoque.ToDouble()) + "x" +
                 Num(lote->PrecoConsumidor.ToDouble()) + ";";
    }
    EXPECT_EQ(lotes, "55 1x8;77 2x10;");
}

// Another store of the database keeps its own stock rows, principal
// suppliers and address balances of the same products: the report of store
// 3 lists each product once, with store 3's figures only.
TEST_F(PosicaoEstoque, OutraLojaNaoEntraNoRelatorio) {
    Cadastros();
    Db().Exec("INSERT INTO estoque (empresa, codigo_do_produto, codigo_do_grupo, quantidade) VALUES "
              "(4, 'A', '01', 100), (4, 'C', '01', 7); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('C', 4, 2, 1), ('A', 4, 2, 1); "
              "INSERT INTO tb_endereco_estoque (fk_empresa, pk_endereco_estoque, descricao) VALUES (3, 1, "
              "'Prateleira'); "
              "INSERT INTO tb_endereco_estoque_saldo (fk_empresa, fk_endereco_estoque, fk_produto, quantidade) VALUES "
              "(3, 1, 'A', 2), (4, 1, 'A', 50)");
    struct Caso {
        const char* agrupador;
        std::function<void(cDPFiltrosEstoque&)> prepara;
        const char* resultado;
    } casos[] = {
        {"Nenhum", [](cDPFiltrosEstoque&) {}, "D=0/0/0 C=0/0/0 B=-2/0/-2 A=5/0/5"},
        {"Nenhum", [](cDPFiltrosEstoque& f) { f.ApenasQtdZeradas = true; }, "C=0/0/0"},
        {"Nenhum", [](cDPFiltrosEstoque& f) { Adiciona(*f.Fornecedores, "2"); }, "B=-2/0/-2"},
        {"Fornecedor", [](cDPFiltrosEstoque&) {},
         "1:Alfa[A=5/0/5](5/0/5) | 2:Beta[B=-2/0/-2](-2/0/-2) | 0:SEM FORNECEDOR[C=0/0/0 D=0/0/0](0/0/0)"},
    };
    for (const auto& caso : casos) {
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro(caso.agrupador, "Alfabética");
        if (std::string(caso.agrupador) == "Nenhum") filtro->TipoOrdem = "Numérica";
        caso.prepara(*filtro);
        auto r = mapa.ObterItensPosicaoEstoque(filtro);
        ASSERT_NE(r, nullptr) << caso.resultado;
        EXPECT_EQ(std::string(caso.agrupador) == "Nenhum" ? ItensPosicao(*r) : Grupos(*r), caso.resultado);
    }
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro();
    filtro->EnderecoEstoque = true;
    auto itens = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(itens, nullptr);
    auto a = itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("4"));
    ASSERT_EQ(a->Codigo, "A");
    ASSERT_EQ(a->Enderecos->Count(), 1);
    EXPECT_EQ(Num(a->Enderecos->ItemAs<cDPSaldoEnderecoEstoque>(rt::Variant("1"))->Saldo), "2");
}

TEST_F(PosicaoEstoque, AnaliseDaMovimentacaoPeloProcessamento) {
    Cadastros();
    // The report of store 7, which holds the stock and suppliers of Cadastros.
    Db().Exec("UPDATE estoque SET empresa = 7 WHERE empresa = 3; UPDATE fornecedor_produtos SET empresa = 7");
    rt::ScopedClock relogio(rt::DateSerial(2026, 3, 9));
    // The processing gives A 2 and B -2; C and D are not covered.
    PosicaoComProcessamentoGravado mapa({{"A", 2}, {"B", -2}, {"Z", 7}});
    auto filtro = Filtro("Nenhum");
    filtro->Empresa("7");
    filtro->AnaliseMovimentacao = true;
    EXPECT_EQ(ItensPosicao(*mapa.ObterItensPosicaoEstoque(filtro)), "D=0/0/0 C=0/0/0 B=-2/-2/0 A=5/2/3");
    ASSERT_EQ(mapa.processamento->pedidos.size(), 1u);
    const auto& pedido = mapa.processamento->pedidos[0];
    EXPECT_EQ(pedido.DataInicial, "03/2026");
    EXPECT_EQ(pedido.DataFinal, "09/03/2026");
    EXPECT_EQ(pedido.Empresa, 7);
    EXPECT_TRUE(pedido.ProcPeloInventario);
    EXPECT_TRUE(pedido.LerEntidadeOrcamento);
    EXPECT_FALSE(pedido.BuscaSaldoInicial);

    // Only the differences; grouped, the processing still runs once.
    filtro->ApenasComDiferenca = true;
    EXPECT_EQ(ItensPosicao(*mapa.ObterItensPosicaoEstoque(filtro)), "A=5/2/3");
    filtro->Agrupador = "Fornecedor";
    filtro->ApenasComDiferenca = false;
    EXPECT_EQ(Grupos(*mapa.ObterItensPosicaoEstoque(filtro)),
              "0:SEM FORNECEDOR[D=0/0/0 C=0/0/0](0/0/0) | 1:Alfa[A=5/2/3](5/2/3) | 2:Beta[B=-2/-2/0](-2/-2/0)");
    EXPECT_EQ(mapa.processamento->pedidos.size(), 3u);
}

TEST_F(PosicaoEstoque, AnaliseComOProcessamentoDeEstoque) {
    // The real processing: no inventory, so from 1900 to today; the
    // incoming invoice of 4 units is the movement. The stock table is left
    // as it was and the start audit row written.
    rt::ScopedClock relogio(rt::DateSerial(2026, 3, 9));
    Produto("A", 1, "10");
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'); "
              "INSERT INTO movimento_cabecalho_nota_fiscal_entrada (empresa, sequencia, data_de_entrada) VALUES "
              "(3, 1, '2026-03-02'); INSERT INTO movimento_nota_fiscal_entrada (pk_codigo, empresa, sequencia, "
              "codigo_do_produto, quantidade, influencia_estoque) VALUES (1, 3, 1, 'A', 4, 'S')");
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro("Nenhum");
    filtro->AnaliseMovimentacao = true;
    auto itens = mapa.ObterItensPosicaoEstoque(filtro);
    ASSERT_NE(itens, nullptr);
    EXPECT_EQ(ItensPosicao(*itens), "A=10/4/6");
    EXPECT_EQ(Linhas("SELECT quantidade::numeric(19,1) FROM estoque WHERE empresa = 3"), "10.0");
    EXPECT_EQ(Linhas("SELECT historico, tela FROM log_senhas"),
              "Inicio Processamento Estoque Periodo 01/1900 a 09/03/2026,Processamento de Estoque");
}

TEST_F(PosicaoEstoque, ConsultaQueFalha) {
    Cadastros();
    // A table the report cannot read for the time of the test.
    struct Fora {
        testsupport::TestDatabase& db;
        std::string tabela;
        Fora(testsupport::TestDatabase& d, std::string t) : db(d), tabela(std::move(t)) {
            db.Exec("ALTER TABLE " + tabela + " RENAME TO " + tabela + "_fora");
        }
        ~Fora() { db.Exec("ALTER TABLE " + tabela + "_fora RENAME TO " + tabela); }
    };
    {
        // A failed traceability read leaves each item without its records,
        // reported once per product, and the report goes on.
        Fora fora(Db(), "tb_rastreabilidade");
        for (int i = 0; i < 4; ++i) caixas->ExpectInputBox("");
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro();
        filtro->Rastreabilidade = true;
        auto itens = mapa.ObterItensPosicaoEstoque(filtro);
        ASSERT_NE(itens, nullptr);
        EXPECT_EQ(ItensPosicao(*itens), "D=0/0/0 C=0/0/0 B=-2/0/-2 A=5/0/5");
        EXPECT_EQ(itens->ItemAs<cDPPosicaoEstoqueItem>(rt::Variant("1"))->Rastreabilidades->Count(), 0);
        EXPECT_EQ(caixas->Boxes().size(), 4u);
    }
    {
        // A failed grouping query gives no result.
        Fora fora(Db(), "tb_marca");
        caixas->Clear();
        caixas->ExpectInputBox("");
        cMapRelatorioPosicaoEstoque mapa;
        auto filtro = Filtro("Marca");
        EXPECT_EQ(mapa.ObterItensPosicaoEstoque(filtro), nullptr);
        EXPECT_EQ(caixas->Boxes().size(), 1u);
    }
}

TEST_F(PosicaoEstoque, UmSoGrupoDosProdutosSemGrupo) {
    // A group without a name and products without any group both read as
    // "SEM GRUPO": one group, not the same products listed twice, and the
    // product of the group without a name listed in it.
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('09', '')");
    Produto("A", 1, "1", "09");
    Produto("B", 2, "2", "NULL");
    cMapRelatorioPosicaoEstoque mapa;
    auto filtro = Filtro("Grupo");
    EXPECT_EQ(Grupos(*mapa.ObterItensPosicaoEstoque(filtro)), "0:SEM GRUPO[A=1/0/1 B=2/0/2](3/0/3)");
}

// A product whose supplier, group or brand the grouping query files under
// code 0 (its principal supplier without a name or gone, its group without
// a name or gone, its brand gone) is listed there, streamed or not: every
// product of the plain list is in the grouped one.
TEST_F(PosicaoEstoque, TodoProdutoDoGrupoZeroEstaNele) {
    Db().Exec("INSERT INTO fornecedor (codigo, razao_social) VALUES (1, 'Alfa'), (8, ''); "
              "INSERT INTO grupo (codigo, nome) VALUES ('01', 'Ferragens'), ('09', ''); "
              "INSERT INTO tb_marca (pk_marca, descricao) VALUES (1, 'Acme'); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('A', 3, 1, 1), ('B', 3, 8, 1), ('C', 3, 9, 1)");
    Produto("A", 1, "1", "01", "1");
    Produto("B", 2, "2", "09", "99");
    Produto("C", 3, "4", "77", "NULL");
    Produto("D", 4, "8", "NULL", "0");
    struct Caso {
        const char* agrupador;
        const char* grupos;
    } casos[] = {
        {"Fornecedor", "0:SEM FORNECEDOR[B=2/0/2 C=4/0/4 D=8/0/8](14/0/14) | 1:Alfa[A=1/0/1](1/0/1)"},
        {"Grupo", "0:SEM GRUPO[B=2/0/2 C=4/0/4 D=8/0/8](14/0/14) | 01:Ferragens[A=1/0/1](1/0/1)"},
        {"Marca", "0:SEM MARCA[B=2/0/2 C=4/0/4 D=8/0/8](14/0/14) | 1:Acme[A=1/0/1](1/0/1)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agrupador);
        auto filtro = Filtro(c.agrupador);
        cMapRelatorioPosicaoEstoque colecao, fluxo;
        EXPECT_EQ(Grupos(*colecao.ObterItensPosicaoEstoque(filtro)), c.grupos);
        auto linhas = fluxo.ObterLinhasPosicaoEstoque(filtro);
        ASSERT_NE(linhas, nullptr);
        EXPECT_EQ(Grupos(*Colhe(*linhas)), c.grupos);
    }
}

// The streamed rows are the collection's, whatever the grouping, order and
// analysis, with the items without a difference left out by the statement:
// the same groups in the same order with the same items and totals, over
// blocks of two rows. The fixture holds the grouping's odd cases: a
// product whose only supplier link is not principal (C), one with two
// principal suppliers (F, listed under both), a group without a name (E's,
// whose products "SEM GRUPO" lists), a brand 0 (D) and products without a
// stock row (D, E).
TEST_F(PosicaoEstoque, OFluxoDaOsMesmosItensQueAColecao) {
    LinhasPorBloco(2);
    struct Volta {
        ~Volta() { LinhasPorBloco(0); }
    } volta;
    Cadastros();
    Db().Exec("INSERT INTO grupo (codigo, nome) VALUES ('09', ''), ('02', 'Tintas'); "
              "INSERT INTO fornecedor_produtos (codigo_produto, empresa, codigo_fornecedor, principal) VALUES "
              "('F', 3, 1, 1), ('F', 3, 2, 1)");
    Produto("E", 5, "", "09", "1");
    Produto("F", 6, "1", "02", "1");
    Produto("G", 7, "0.0005", "02");
    Produto("H", 8, "7", "02");
    // The processing matches A, B (a difference of 0), F and H; Z is no
    // product.
    const std::map<std::string, double> processadas{{"A", 2}, {"B", -2}, {"F", 1}, {"H", 6.5}, {"Z", 7}};
    struct Analise {
        const char* nome;
        bool movimentacao, diferenca;
    };
    const Analise analises[] = {
        {"sem análise", false, false},
        {"só diferença, sem análise", false, true},
        {"análise", true, false},
        {"análise, só diferença", true, true},
    };
    for (const char* agrupador : {"Nenhum", "Fornecedor", "Grupo", "Marca"})
        for (const char* ordem : {"Numérica", "Alfabética"})
            for (const Analise& a : analises) {
                SCOPED_TRACE(std::string(agrupador) + ", " + ordem + ", " + a.nome);
                auto filtro = Filtro(agrupador, ordem);
                filtro->AnaliseMovimentacao = a.movimentacao;
                filtro->ApenasComDiferenca = a.diferenca;
                PosicaoComProcessamentoGravado colecao(processadas), fluxo(processadas);
                auto esperadas = colecao.ObterItensPosicaoEstoque(filtro);
                auto linhas = fluxo.ObterLinhasPosicaoEstoque(filtro);
                ASSERT_NE(esperadas, nullptr);
                ASSERT_NE(linhas, nullptr);
                auto colhidas = Colhe(*linhas);
                if (std::string(agrupador) == "Nenhum")
                    EXPECT_EQ(ItensPosicao(*colhidas), ItensPosicao(*esperadas));
                else
                    EXPECT_EQ(Grupos(*colhidas), Grupos(*esperadas));
                EXPECT_EQ(fluxo.processamento->pedidos.size(), a.movimentacao ? 1u : 0u);
            }
    // Only the differences, grouped: what the test reads, by hand.
    auto filtro = Filtro("Grupo", "Numérica");
    filtro->AnaliseMovimentacao = filtro->ApenasComDiferenca = true;
    PosicaoComProcessamentoGravado fluxo(processadas);
    auto linhas = fluxo.ObterLinhasPosicaoEstoque(filtro);
    ASSERT_NE(linhas, nullptr);
    EXPECT_EQ(Grupos(*Colhe(*linhas)), "01:Ferragens[A=5/2/3](5/2/3) | 02:Tintas[G=0.0005/0/0.0005 H=7/6.5/0.5](7.0005/6.5/0.5005)");
}

}  // namespace
